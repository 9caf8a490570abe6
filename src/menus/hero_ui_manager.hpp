#pragma once
// The large animated portrait of one hero (team slots, main menu, hero shop, rank-up and unlock
// dialogs, casino): a skeleton in the UI whose skin shows the hero's rank form. Local mode loads
// the hero's own rig by id and plays one cycle; shared mode uses the one rig that holds every hero
// and picks skin and cycle by rank.
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf {

class HeroUIManager : public engine::Component {
public:
    // Skin names of one hero's own rig, one per form (index = rank-ups done).
    struct Skin {
        std::vector<std::string> skinsHero;
    };
    // Skin names of one hero inside the shared rig, one per form.
    struct SkinHero {
        std::vector<std::string> skinRankHero;
    };

    static constexpr const char* kLocalPath = "ui/HeroDataAsset/{0}";
    static constexpr const char* kSharedPath = "ui/HeroDataAsset/All";

    engine::Ref<engine::SkeletonGraphic> skeleton;
    std::vector<Skin> skins;             // by hero id (local mode)
    std::string animHero = "animation";  // local mode's cycle
    std::vector<SkinHero> skin;          // by hero id (shared mode)
    std::vector<std::string> anim;       // shared mode's cycle by rank (ERank value)

    // Shows the hero's current form and switches the portrait on.
    void OnShow(int idHero, bool useLocalSpine);
    // Shows the hero's next form (the rank-up preview); leaves the portrait's active state alone.
    void OnShowNextRank(int idHero, bool useLocalSpine);
    // Shared mode: new cycle and skin on the rig already assigned, shown this frame, nothing loaded.
    void OnShowRank(int idHero, int rank_anim, int rank_skin);
    // Local mode with a chosen form.
    void OnShowRank(int idHero, int rank_skin);
    // Local mode with the hero's last form.
    void OnShowRankMax(int idHero);

    // The art kit's skin and cycle names for every hero of the hero table (the portraits' layout
    // data); a portrait built by a screen's layout calls this once.
    void UseArtKitNames();
    // Rigs loaded so far by this portrait (a repeated show of the same hero loads nothing).
    int loadCount() const { return loadCount_; }

private:
    void ShowLocal(int idHero, int form);
    void ShowShared(int idHero, int form, int rank);
    bool LoadLocal(int idHero);
    // The skin at `form` of a list; past the end the last one, logged.
    static std::string Pick(const std::vector<std::string>& names, int form, int idHero);
    int loadCount_ = 0;
};

}  // namespace kf
