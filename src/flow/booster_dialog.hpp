#pragma once
// The dialog through which every battle except a training fight starts: what the story level pays,
// the three team slots filled from the owned heroes, the three boosters for the next fight (bought
// in the buy-booster dialog), and the play button that charges the entry (lives, or a ticket in the
// tournament) and starts the fight. Opened from a result popup it also prepares the replay or the
// next level, after an interstitial.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/dialog_params.hpp"

namespace kf {

class HeroUIManager;
class SelectHeroItem;
class TutorialView1;

// How a result popup reopens the booster dialog: a replay of the level or the next one.
class BoosterDialogParams : public DialogParams {
public:
    enum class EType { WORLDMAP = 0, REPLAY = 1, NEXT = 2 };
    EType eType = EType::WORLDMAP;
    engine::Ref<engine::GameObject> objDestroy;  // the popup that opened the dialog
    bool isBackToWorldMap = false;               // NEXT: the chapter is finished, back to the chapter map
    int PrevLevel = 0;                           // REPLAY: the level to select again (0 to 14)
    int PrevMap = 0;                             // REPLAY: the chapter to select again
};

class BoosterDialog : public BaseDialog {
public:
    enum class BoosterType { DMG = 0, HP = 1, KI = 2 };
    // One hero as the card order sees it.
    struct HeroInfo {
        int id = 0;
        int rank = 0;
        bool unlock = false;
    };

    static constexpr const char* kNotEnoughHeroKey = "Booster.NotEnoughHero";

    engine::Ref<engine::Button> btnPlay;
    std::string sprPlayNormal = "ui/btn_warm";
    std::string sprPlayGray = "ui/btn_locked";
    std::array<engine::Ref<engine::GameObject>, 3> objButtons;  // per booster: its buy button
    std::array<engine::Ref<engine::GameObject>, 3> objTicks;    // per booster: its tick
    engine::Ref<TutorialView1> tutorialView;
    std::shared_ptr<BoosterDialogParams> _params;
    std::shared_ptr<BoosterDialogParams> _paramsCache;
    std::vector<engine::Ref<engine::GameObject>> objStoryMode;
    engine::Ref<engine::Text> txtLevel;
    int LifeSpend = 5;
    engine::Ref<engine::Text> txtLifeSpend;
    engine::Ref<engine::GameObject> objTopUI;
    engine::Ref<engine::Text> txtRewardCoin;
    engine::Ref<engine::Text> txtRewardGem;
    engine::Ref<engine::Text> txtRewardHero;
    engine::Ref<engine::Text> txtBoosterDMG;
    engine::Ref<engine::Text> txtBoosterHp;
    engine::Ref<engine::GameObject> objInfoStar;
    engine::Ref<engine::GameObject> objLayoutReward;
    engine::Ref<engine::GameObject> objLabelReward;
    engine::Ref<engine::GameObject> objRewardHero;
    engine::Ref<engine::GameObject> objRewardCoin;
    engine::Ref<engine::GameObject> objRewardGem;
    std::array<engine::Ref<HeroUIManager>, 3> heroUIManagers;
    std::array<engine::Ref<engine::Button>, 3> btnChangeHeros;
    std::vector<engine::Ref<SelectHeroItem>> selectHeroItems;
    bool isChangeHero1 = false;
    bool isChangeHero2 = false;
    bool isChangeHero3 = false;
    engine::Color _colorHide{0, 0, 0, 0};
    std::array<std::string, 4> nameRound{"Tournament.Round", "Tournament.Quarter", "Tournament.Semi",
                                         "Tournament.Final"};
    bool _canPlay = false;
    int currentScene = -1;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    // Safe to run twice in a row (the dialog manager re-enters it when the buy-booster dialog that
    // reopened it goes away).
    void WalkIn() override;
    void WalkOut() override;

    void OnNext();
    void OnBack();
    void AdsBoost(int boostType);
    void OnBtnChange(int id);
    void OnClickHeroCard(SelectHeroItem* card);
    void UpdateUI();
    void CheckPlay();

    // The hero cards' order: unlocked before locked, higher rank first among the unlocked, the
    // table's order otherwise.
    static std::vector<HeroInfo> OrderHeroes(std::vector<HeroInfo> heroes);
    // (talent + base) × 100 as the captions print it: 20 and 30 with no talent, never 30.000002.
    static std::string BoostPercent(float talent, float base);
    // Lives the play button charges outside the tournament: 5 easy, 7 hard story; 20 otherwise.
    static int LivesFor(bool story, int dif);
    // The stored tournament round as a caption index, 0 to 3 (logged when out of range).
    static int RoundIndex(int storedRound);
    // The three enemies in a uniformly random order (first of three, then of the two left).
    static std::array<int, 3> Shuffle(std::array<int, 3> ids);

    // The dialog's layout ("ui/Dialog/BoosterDialog"), registered unless one is there already.
    static void RegisterTemplate();

private:
    void MarkSlot(int slot, bool empty);
    void SetSlotHero(int slot, int hero);
    int SlotHero(int slot) const;
    bool& SlotFlag(int slot);
    void AfterInterstitial(std::shared_ptr<BoosterDialogParams> params);
    bool charged_ = false;  // this showing has charged its entry
};

}  // namespace kf
