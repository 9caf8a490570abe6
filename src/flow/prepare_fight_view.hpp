#pragma once
// The versus intro between the choice of heroes and the battle: the player's three heroes face the
// enemy's three fighters, "VS" plays with its music (a boss banner instead before a boss fight), and
// after a fixed pause the battle's loading cover takes over.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/view.hpp"

namespace kf {

class FxHero;

class PrepareFightView : public View {
public:
    static constexpr const char* kPlayerPath = "characters/DataAssets/Players/{0}";
    static constexpr const char* kEnemyPath = "characters/DataAssets/Enemys/{0}";
    static constexpr const char* kIdle = "idle_1_1";
    static constexpr float kBannerDelay = 0.5f;
    static constexpr float kHoldSeconds = 3.0f;
    static constexpr float kSideWidth = 600;  // what one side's trio needs across, names included

    // One fighter on show: its skeleton and the rank aura behind it.
    struct CharUI {
        engine::Ref<engine::SkeletonGraphic> skeleton;
        engine::Ref<FxHero> fxHero;
        engine::Ref<engine::Image> aura;  // the aura's glow, in the rank colour
        engine::Ref<engine::Text> txtName;
    };

    std::array<CharUI, 3> p1UIs;
    std::array<CharUI, 3> p2UIs;
    engine::Ref<engine::SkeletonGraphic> spineBoss;
    std::string bossIdle = "boss_idle";
    std::string bossStart = "boss_start";
    engine::Ref<engine::RectTransform> tfP1;
    engine::Ref<engine::RectTransform> tfP2;
    engine::Ref<engine::Camera> camP2;  // none: the enemy side is drawn by the canvas like the rest
    std::vector<engine::Ref<engine::Image>> iconSlotPlayers;
    std::vector<engine::Ref<engine::Image>> iconSlotNPCs;
    bool isBoss = false;

    void Start() override;
    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;

    engine::Routine Effect();
    void EnterBattle();

    // The boss banner's rig ("ui/Intro/BossBanner"), registered with the skeleton library.
    static void RegisterBossBanner();
    // The view's layout ("ui/View/PrepareFightView"), registered unless one is there already.
    static void RegisterTemplate();

private:
    void ShowFighter(CharUI& ui, int id, bool enemy);
    engine::GameObject* VsObject();
    engine::Ref<engine::GameObject> vs_;
    engine::RoutineHandle effect_;
};

}  // namespace kf
