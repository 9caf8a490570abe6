#pragma once
// The popup over the battle scene after a won story fight (and at the end of the first-battle
// tutorial). It pays the win as it shows, in one commit: the level's progress and the next level's
// unlock, the plain coins (and the tutorial's gems) and the won hero fragments. A watched video
// adds the multiplied difference. The stars then fly into the star-reward bar, each stored with the
// bar's count in one commit; a full bar pays the epic list and empties the bar in one commit. When
// the popup goes away (home, replay, next, upgrade, a scene change) it stores the stars and the
// completion once per showing and clears the battle's win record.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "foundation/localize_mono.hpp"
#include "foundation/view_manager.hpp"

namespace kf::engine {
class Animator;
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace kf::engine

namespace kf {

class TutorialView1;

class PopupWin : public engine::Component, public IResultPopup {
public:
    static constexpr const char* kLocation = "PopupWin";
    static constexpr const char* kFxUpStarReward = "ui/Fx/FxUpStarReward";
    static constexpr const char* kFxClaimStarReward = "ui/Fx/FxClaimStarReward";
    // The longest the epic reward's opening may take before the reveal opens anyway.
    static constexpr float kClaimOpenLimit = 4.0f;

    std::vector<LocalizeMono> localizeMonos;
    engine::Ref<engine::Animator> anim;             // clips "Reward", "ShowStarReward" (event "UpStarReward"), "End"
    engine::Ref<engine::Text> txtCoin, txtDiamond;  // balances before this win's grant
    std::array<engine::Ref<engine::Image>, 3> imgStarsWin;
    engine::Ref<engine::Text> txtCoinReward;
    engine::Ref<engine::GameObject> objGemReward;
    engine::Ref<engine::Text> txtGemReward;
    engine::Ref<engine::Image> imgHero;
    engine::Ref<engine::GameObject> objHeroReward;
    engine::Ref<engine::Text> txtValueHero;
    int valueHero = 0;
    int idHero = -1;
    engine::Ref<engine::Image> imgProgressStarReward;
    engine::Ref<engine::Text> txtProgressStarReward;
    engine::Ref<engine::Transform> tfObjReward;
    // Templates of a star flying into the bar and of the epic reward flying out of a full bar.
    std::string objFxUpStarReward = kFxUpStarReward;
    std::string objFxClaimStarReward = kFxClaimStarReward;
    std::array<bool, 3> isStars{false, false, false};
    bool isFirstWin = false;
    int coinReward = 0;
    int gemReward = 0;
    int starsReward = 0;
    int LevelCurrent = 0;
    int MapCurrent = 0;
    bool isBackToWorldMap = false;
    engine::Ref<engine::Transform> tfTablet, tfButton;
    // The pointing hands of the home and upgrade guides, moved with their buttons on a 4:3 screen.
    engine::Ref<engine::RectTransform> tfHand, tfHand2;
    // Where a hand points up at the button at `buttonX` in the row of ways out, on a phone and on a
    // 4:3 screen (where the content shrinks); the home and upgrade buttons stand at these x.
    static engine::Vector2 HandAt(float buttonX, bool tablet);
    static constexpr float kHomeX = -285, kUpgradeX = -95;
    engine::Ref<engine::Text> txtNext;   // the multiplier on the video button
    engine::Ref<engine::Text> txtXCoin;  // coins after multiplication
    engine::Ref<engine::Image> imgCoin, imgGem;
    engine::Ref<engine::GameObject> objUpgradeHeroNote;
    engine::Ref<TutorialView1> tutorialView, tutorialGamePlay, tutorialSkill;
    int countStar = 0;
    bool isShowRate = false;
    engine::Ref<engine::GameObject> objIconVideo;
    engine::Ref<engine::GameObject> objx2Button;
    engine::Ref<engine::Button> btnX2, btnNoThank;
    std::vector<engine::Ref<engine::GameObject>> objEnd;  // the ways out, shown with "End"
    int starRequiteKey = 15;

    // Where the rewarded video is asked for; the ad service when not set (tests script it).
    inline static std::function<void(const std::string&, std::function<void(bool)>)> videoRequest;
    // Wins shown since the last successful multiplication (not stored).
    inline static int countWin = 0;

    // Where a won level moves the story selection.
    struct Advance {
        int level = 0;
        int map = 0;
        bool backToWorldMap = false;
    };
    static Advance NextSelection(int level, int map, int dif);
    // The video multiplier: 5 on a replay, else 3 from the third win since the last one, else 2.
    static int Multiplier(bool firstWin, int winsSinceVideo);
    // Whether some hero can be upgraded or unlocked now (the red dot on the upgrade button).
    static bool AnyHeroUpgradable();
    // Ask for a rating after this win (won level 3, 9 or 14 while the counter is at most 11).
    static bool ShouldAskRating(bool tutorial, int ratingCounter, int level);

    void Show() override;
    void OnX2();
    void OnNoThank();
    void OnHome();
    void OnReplay();
    void OnNext();
    void OnUpgrade();
    void OnShowCoinPacks();
    void OnShowGemPacks();
    // Raised by the "ShowStarReward" clip once per showing.
    void OnEventUpStarReward();

    bool shown() const { return claimPending_; }
    bool choiceMade() const { return choiceMade_; }
    bool starsDone() const { return starsDone_; }

    void OnDisable() override;
    void OnDestroy() override;

    // "ui/Popup/PopupWin" and its two flying effects, registered unless they are there already.
    static void RegisterTemplate();
    // A one-step screen guide over `root` that lifts `element` and shows the text of `key`; its
    // flag is the integer preference `viewname`. Shared with the lose popup.
    static TutorialView1* BuildGuide(engine::GameObject* root, engine::Transform* element, const char* viewname,
                                     const char* key, engine::Vector2 messageAt);

private:
    void Localize();
    void ShowReward();
    void ShowStarReward();
    void Claim();
    void Off();
    void SetChoiceButtons(bool on);
    void AfterChoice();
    engine::Routine CheckFreeCard();
    engine::Routine IEUpStarReward();
    engine::Routine FlyStar(int i);
    engine::Routine FlyClaim();

    bool tutorialAtShow_ = false;
    bool claimPending_ = false;  // a showing whose stars and completion are not stored yet
    bool choiceMade_ = false;    // x-N or no-thanks taken in this showing
    bool videoPending_ = false;
    bool starsStarted_ = false;
    bool starsDone_ = false;
    int showing_ = 0;  // counts showings, so a late video answer finds its own
    int multiplier_ = 2;
    engine::Ref<engine::GameObject> claimFx_;  // the epic reward on its way, until its reveal closes
};

}  // namespace kf
