#pragma once
// The set-up screen of arcade and survival: every hero to pick one fighter, the picked hero large, a
// difficulty choice with the mode's coin reward for it, a stage button that cycles the arenas, the
// coin balance with the store, and a fight button. It shows whichever mode the game state holds.
// Back returns to the main menu.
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

class ArcadeView : public View {
public:
    engine::Ref<engine::Text> LBL_GOLD;
    engine::Ref<engine::Transform> fighterListContent;
    std::string characterItem = CharacterItem::kTemplate;
    std::vector<engine::Ref<CharacterItem>> fighterList;
    bool fighterListMade = false;
    int currentIndex = 0;
    int currentMap = 0;
    engine::Ref<engine::SkeletonGraphic> charImage;
    GameDifficult currentDifficult = GameDifficult::EASY;
    engine::Ref<engine::Button> btnSelectMode;
    engine::Ref<engine::Text> txtMode;
    engine::Ref<engine::GameObject> objSelectMode;
    std::vector<engine::Ref<engine::GameObject>> objModeActive;
    engine::Ref<engine::Text> txtReward, txtTitleMode;
    engine::Ref<engine::Button> btnShowIAP;
    engine::Ref<engine::Text> txtNameP1;
    engine::Ref<engine::Image> auraP1;  // the picked hero's rank aura
    engine::Ref<FxHero> fxHeroP1;
    engine::Ref<engine::RectTransform> tfP1, tfP2, tfButtonBack, tfCoin;

    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnBack() override;

    void InitFighterList();
    void CheckUnlockData();
    void OnChooseFighter(int chooseIndex);
    void OnChangeDifficult();
    void OnSelectDifficult(int dif);
    void OnShowReward();
    void OnChangeStage();
    void OnFight();

    static engine::GameObject* Build(engine::Transform* parent);

    void Start() override;
};

}  // namespace kf
