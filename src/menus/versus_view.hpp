#pragma once
// The two-sided pick of versus and training fights: the first side confirms, then the second, the
// arena is chosen from a row of stage buttons or cycled, a difficulty panel shows the mode's coin
// reward, and the start button goes live once both sides are confirmed. The fight uses the teams
// the game state already holds. Back returns to the first side's pick, or to the main menu.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "flow/game_manager.hpp"
#include "foundation/view.hpp"
#include "menus/character_item.hpp"

namespace kf::engine {
class SkeletonGraphic;
}

namespace kf {

class FxHero;

class VersusView : public View {
public:
    engine::Ref<engine::Text> LBL_GOLD;
    engine::Ref<engine::Transform> fighterListContent;
    std::string characterItem = CharacterItem::kTemplate;
    std::vector<engine::Ref<CharacterItem>> fighterList;
    bool fighterListMade = false;
    bool p1Choose = true;
    bool p2Choose = false;
    int currentIndex = 0;
    int currentMap = 0;
    engine::Ref<engine::SkeletonGraphic> P1Image, P2Image;
    engine::Ref<FxHero> fxHeroP1, fxHeroP2;
    engine::Ref<engine::Image> auraP1, auraP2;
    engine::Ref<engine::Text> txtNameP1, txtNameP2;
    engine::Ref<engine::Text> stageName;
    engine::Ref<engine::Text> txtSelectP1, txtSelectP2;
    GameDifficult currentDifficult = GameDifficult::EASY;
    engine::Ref<engine::Button> btnSelectMode;
    engine::Ref<engine::Text> txtMode;
    engine::Ref<engine::GameObject> objSelectMode;
    std::vector<engine::Ref<engine::GameObject>> objModeActive;
    engine::Ref<engine::Text> txtReward, txtTitleMode;
    // The confirm buttons' looks: [0] idle, [1] the side whose turn it is.
    engine::Color spriteButtonSelect[2] = {engine::Color::Hex(0x4a5a7a), engine::Color::Hex(0xffb23f)};
    // The stage row and the hero panel, moved in and out by their named states.
    engine::Ref<engine::GameObject> animSelectBackground;
    engine::Ref<engine::GameObject> animSeletHero;
    engine::Ref<engine::Image> skelButtonStart;
    engine::Ref<engine::Image> imgButtonSelectP1, imgButtonSelectP2;
    std::vector<engine::Ref<engine::GameObject>> imgSelectBackgroundActive;

    // Whether the start button shows live.
    bool startLive() const { return startLive_; }
    // The labels of the two confirm buttons as shown.
    std::string labelP1() const;
    std::string labelP2() const;

    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnBack() override;

    void InitFighterList();
    void CheckUnlockData() {}
    void OnChooseFighter(int) {}
    void ResetData();
    void OnSelectBackground(int index);
    void OnChangeStage();
    void OnChangeDifficult();
    void OnSelectDifficult(int dif);
    void OnShowReward();
    void OnP1ChooseDone();
    void OnP2ChooseDone();
    void StartGame();

    static engine::GameObject* Build(engine::Transform* parent);

    void Start() override;

private:
    void SetStartLive(bool live);
    void PlayHero(const char* state);
    void PlayBackground(const char* state);
    void SetSelectLabels(const char* p1Key, const char* p2Key);
    void SetButtonLooks(int p1, int p2);
    bool startLive_ = false;
    std::string keyP1_, keyP2_;
};

}  // namespace kf
