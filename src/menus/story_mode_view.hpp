#pragma once
// The story level's single-hero preview: every hero as a pickable item, the picked hero against the
// level's first enemy, a difficulty choice that is shown only, the level caption and the balances;
// its start button opens the booster dialog (a training fight starts at once). Back returns to the
// level map.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "flow/game_manager.hpp"
#include "foundation/view.hpp"
#include "menus/character_item.hpp"
#include "menus/mode_screen_parts.hpp"

namespace kf {

class TutorialView1;

class StoryModeView : public View {
public:
    // The guide's preference key.
    static constexpr const char* kGuideKey = "StoryModeView";

    engine::Ref<engine::Text> txtCoin, txtGem;
    engine::Ref<engine::Transform> fighterListContent;
    std::string characterItem = CharacterItem::kTemplate;
    std::vector<engine::Ref<CharacterItem>> fighterList;
    bool fighterListMade = false;
    engine::Ref<engine::SkeletonGraphic> P1Image, P2Image;
    engine::Ref<FxHero> fxHeroP1, fxHeroP2;
    engine::Ref<engine::Image> auraP1, auraP2;
    engine::Ref<engine::Text> txtNameP1, txtNameP2;
    GameDifficult currentDifficult = GameDifficult::EASY;
    engine::Ref<engine::Button> btnSelectMode;
    engine::Ref<engine::Text> txtMode;
    engine::Ref<engine::GameObject> objSelectMode;
    // The hero panel's animator: "moveout_selecthero" slides the list out of the way of the open
    // difficulty list, "movein_selecthero" brings it back.
    engine::Ref<engine::Animator> animSeletHero;
    int currentIndex = 0;
    engine::Color colorLock{0.45f, 0.45f, 0.5f, 1.0f};
    std::vector<engine::Ref<engine::Text>> txtDifs;
    bool isShowSelectDif = false;
    engine::Ref<engine::Transform> tfArrow;
    engine::Ref<engine::RectTransform> tfButtonBack, tfCoin;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<TutorialView1> tutorialView;
    engine::Ref<engine::GameObject> panelBlock;
    engine::Ref<engine::Image> imgRank;

    // Whether difficulty dif of the selected level is open (the unlock flag of chapter index 1).
    static bool IsDifficultOpen(int dif);
    // Maps a level number to an enemy fighter id (not used by the screen).
    static int GetFighter(int level);

    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    // The device back key and the back button: a running guide advances first.
    void OnBack() override;

    void InitFighterList();
    void CheckUnlockData();
    void OnChooseFighter(int chooseIndex);
    void OnChooserP2();
    void OnRefreshItem();
    void OnChangeDifficult();
    void OnSelectDifficult(int dif);
    void StartGame();
    void GoBack();

    static engine::GameObject* Build(engine::Transform* parent);

    void Start() override;

private:
    engine::Routine IEStart();
    void NextGuideStep();
    int itemListener_ = 0;
    bool listening_ = false;
};

}  // namespace kf
