// The win popup: what a won story level pays and records, the video multiplier, the star flights
// into the star-reward bar, the hero card, and storing the stars and completion once per showing.
#include "flow/popup_win.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/rect_transform.hpp"
#include "engine/localization/localization.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/booster_dialog.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/fx_claim_star_reward.hpp"
#include "menu_dialog_scene.hpp"
#include "menus/popup_show_card_hero.hpp"
#include "progression/popup_show_reward.hpp"
#include "progression/progression_templates.hpp"
#include "services/analytics_manager.hpp"

namespace kf {
namespace {

// Shows the win popup for an easy versus level. Video requests from the popup and from the hero
// card end in one lambda, which notes the placement and keeps the answer callback, so that a test
// plays the part of the ad service.
class PopupWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        layers = test::MakeMenuLayers();
        ProgressionTemplates::EnsureRegistered();
        engine::Localization::SetLanguage("English");
        gm = &GameManager::I();
        gm->gameMode = GameMode::VERSUS;
        gm->SetDif(0);
        // The count is static and sets the multiplier, so wins from an earlier test would change
        // the X2 expected here.
        PopupWin::countWin = 0;
        PopupWin::videoRequest = [this](const std::string& placement, std::function<void(bool)> done) {
            placements.push_back(placement);
            pendingVideo = std::move(done);
        };
        PopupShowCardHero::videoRequest = PopupWin::videoRequest;
    }
    void TearDown() override {
        // Both static requests hold this fixture's pointer and must be cleared before it is
        // destroyed.
        PopupWin::videoRequest = nullptr;
        PopupShowCardHero::videoRequest = nullptr;
        pendingVideo = nullptr;
        engine::Engine::I().Reset();
    }
    // The selection is set before ShowWin because the popup pays the level it finds there. Showing
    // the popup then moves the selection on, so it has to be set again for each showing. Returns
    // null when no popup was made.
    PopupWin* Show(int level, int map) {
        SelectMapView::LevelSelected = level;
        SelectMapView::MapSelected = map;
        layers.views->ShowWin();
        test::Step(1);
        PopupWin* w = layers.views->_PopupWin ? layers.views->_PopupWin->GetComponent<PopupWin>() : nullptr;
        return w;
    }
    // Runs until the star flights and the "End" clip are done, closing the card and reward
    // dialogs as they come.
    void RunStars(PopupWin* w) {
        // The limit of 20 seconds ends the loop when the stars never finish; the caller's check of
        // starsDone then fails instead of the test hanging. The card is closed only once it is
        // ready, the reveal as soon as it shows.
        for (int i = 0; i < 60 * 20 && !w->starsDone(); ++i) {
            test::Step(1);
            if (auto* card = test::ShownDialog<PopupShowCardHero>(); card && card->isReadyClose) card->OnBack();
            if (auto* reveal = test::ShownDialog<Popup::ShowReward::PopupShowReward>()) DialogManager::Hide(reveal);
        }
    }
    // Answers the waiting video, or returns false when none was asked for. The callback is moved
    // out and the member cleared before the call, so a new request made by the answer is not
    // wiped.
    bool FinishVideo(bool watched) {
        auto done = std::move(pendingVideo);
        pendingVideo = nullptr;
        if (!done) return false;
        done(watched);
        return true;
    }

    test::MenuLayers layers;
    GameManager* gm = nullptr;
    std::vector<std::string> placements;
    std::function<void(bool)> pendingVideo;
};

TEST(PopupWinRules, TheSelectionMovesOnByDifficulty) {
    // Level 14 is the last of a map. On easy, 14 on map 2 leads to level 0 of map 3 by way of the
    // world map; on difficulty 1 the selection stays but the world map still opens. Map 10 is the
    // last, so nothing moves there and the world map stays closed.
    struct Case {
        int level, map, dif;
        int nextLevel, nextMap;
        bool backToWorldMap;
    } cases[] = {
        {0, 0, 0, 1, 0, false},  {13, 4, 1, 14, 4, false},   {14, 2, 0, 0, 3, true},     {14, 2, 1, 14, 2, true},
        {14, 9, 0, 0, 10, true}, {14, 10, 0, 14, 10, false}, {14, 10, 1, 14, 10, false},
    };
    for (const Case& c : cases) {
        auto a = PopupWin::NextSelection(c.level, c.map, c.dif);
        EXPECT_EQ(a.level, c.nextLevel) << c.level << "/" << c.map << " dif " << c.dif;
        EXPECT_EQ(a.map, c.nextMap) << c.level << "/" << c.map << " dif " << c.dif;
        EXPECT_EQ(a.backToWorldMap, c.backToWorldMap) << c.level << "/" << c.map << " dif " << c.dif;
    }
}

TEST(PopupWinRules, MultiplierAndRatingPrompt) {
    // The first argument tells a first win from a replay. A first win multiplies by 2, or by 3
    // when the count of wins reaches three; the replay gives 5.
    EXPECT_EQ(PopupWin::Multiplier(false, 0), 5);
    EXPECT_EQ(PopupWin::Multiplier(true, 2), 2);
    EXPECT_EQ(PopupWin::Multiplier(true, 3), 3);
    // Asked after won level 3, 9 or 14 while the counter is at most 11; never in the tutorial.
    EXPECT_TRUE(PopupWin::ShouldAskRating(false, 11, 9));
    // Each refusal breaks one condition: a counter one past the limit, a level that is not asked
    // about, and the tutorial with an otherwise fitting level and counter.
    EXPECT_FALSE(PopupWin::ShouldAskRating(false, 12, 9));
    EXPECT_FALSE(PopupWin::ShouldAskRating(false, 0, 6));
    EXPECT_FALSE(PopupWin::ShouldAskRating(true, 0, 3));
}

TEST_F(PopupWinTest, FirstEasyWinOfLevelZeroPaysAtOnceMovesOnAndStoresOnClose) {
    DataManager& dm = DataManager::I();
    dm.AddGold(1000, "test");
    // Summed over all 15 heroes, since the hero on the card is not known beforehand. The growth of
    // the sum must equal the card's own number.
    const int fragmentsBefore = [&] {
        int s = 0;
        for (int h = 0; h < 15; ++h) s += dm.GetFragment(h);
        return s;
    }();
    PopupWin* w = Show(0, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isFirstWin);
    EXPECT_EQ(w->txtCoin->text, "1000");  // the balance before this win's grant
    EXPECT_GT(w->coinReward, 0);
    EXPECT_EQ(dm.gold(), 1000 + w->coinReward);  // credited as the popup shows
    EXPECT_EQ(w->txtNext->text, "X2");
    ASSERT_GE(w->idHero, 0);
    int fragmentsAfter = 0;
    for (int h = 0; h < 15; ++h) fragmentsAfter += dm.GetFragment(h);
    EXPECT_EQ(fragmentsAfter - fragmentsBefore, w->valueHero);
    // The selection, the unlock and the current level move on as the popup shows, before any
    // button is pressed.
    EXPECT_EQ(SelectMapView::LevelSelected, 1);
    EXPECT_EQ(dm.OnGetUnlockLevel(1, 0, 0), 1);
    EXPECT_EQ(dm.LevelCurrent(), 1);

    // Read after the showing has paid, so whatever changes from here on comes from the choice or
    // the star flights.
    const int bar = dm.StarReward();
    const int gold = dm.gold();
    w->btnNoThank->Press();
    w->btnNoThank->Press();  // a double tap grants nothing more
    EXPECT_FALSE(w->btnX2->Press());
    RunStars(w);
    ASSERT_TRUE(w->starsDone());
    EXPECT_EQ(dm.gold(), gold);  // the flight only animates
    int earned = 0;
    for (bool s : w->isStars) earned += s ? 1 : 0;
    EXPECT_EQ(dm.StarReward(), bar + earned);
    // The stars are in the bar by now, but completion is stored only when the popup closes.
    EXPECT_FALSE(dm.GetCompletedLevel(0, 0, 0));
    w->gameObject()->SetActive(false);  // any way out
    EXPECT_TRUE(dm.GetCompletedLevel(0, 0, 0));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dm.GetStarLevel(0, 0, 0, i) > 0, w->isStars[i]) << i;
}

TEST_F(PopupWinTest, AReplayPaysATenthOffersX5AndNoCard) {
    DataManager& dm = DataManager::I();
    // A level completed beforehand makes this win a replay, which brings no hero card and the
    // fivefold offer.
    dm.SetCompletedLevel(3, 0, 1);
    PopupWin* w = Show(3, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isFirstWin);
    EXPECT_EQ(w->txtNext->text, "X5");
    EXPECT_LT(w->idHero, 0);
    EXPECT_FALSE(w->objHeroReward->activeSelf());
    // Asked while the level counts as completed, so this is already the reduced replay amount.
    const int tenth = gm->GetCoinReward(3, 1);
    EXPECT_EQ(w->coinReward, tenth);  // no talent learned
    const int gold = dm.gold();
    w->btnX2->Press();
    EXPECT_EQ(placements, std::vector<std::string>{"X2_Win"});
    EXPECT_FALSE(w->btnNoThank->Press());  // both inactive while the video plays
    ASSERT_TRUE(FinishVideo(true));
    // One share was paid at the showing, so the fivefold video adds only 5 - 1 = 4 more, while
    // coinReward shows the full five.
    EXPECT_EQ(dm.gold(), gold + 4 * tenth);  // the difference, once
    EXPECT_EQ(w->coinReward, 5 * tenth);
}

TEST_F(PopupWinTest, TheThirdWinSinceAVideoTriplesAndARefusedVideoLeavesTheChoice) {
    // The showing adds its own win, 2 + 1 = 3, which turns the offer into X3.
    PopupWin::countWin = 2;
    DataManager& dm = DataManager::I();
    PopupWin* w = Show(5, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtNext->text, "X3");
    const int gold = dm.gold();
    const int coins = w->coinReward;
    w->btnX2->Press();
    // A refused video pays nothing and leaves both ways open, so the button can be pressed again.
    ASSERT_TRUE(FinishVideo(false));
    EXPECT_EQ(dm.gold(), gold);
    EXPECT_FALSE(w->choiceMade());
    w->btnX2->Press();
    // A copy, because FinishVideo empties the member and the same answer is needed again below.
    auto late = pendingVideo;
    ASSERT_TRUE(FinishVideo(true));
    // One share is already paid, so tripling adds two.
    EXPECT_EQ(dm.gold(), gold + 2 * coins);
    EXPECT_EQ(PopupWin::countWin, 0);
    late(true);  // the ad service answering twice grants nothing
    EXPECT_EQ(dm.gold(), gold + 2 * coins);
}

TEST_F(PopupWinTest, AFullBarPaysTheEpicListAndRestarts) {
    DataManager& dm = DataManager::I();
    // One short of a full bar of 15: the first star fills it and the second starts the next one.
    dm.SetStarReward(14);
    dm.SetCompletedLevel(2, 0, 0);  // a replay: no card
    PopupWin* w = Show(2, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isStars[0] && w->isStars[1]);  // two stars without a fighter standing
    // The epic list may pay keys or gold, so the sum of both is compared. The win's own coins are
    // already in it.
    const int keys = dm.epickey() + dm.gold();
    w->btnNoThank->Press();
    RunStars(w);
    ASSERT_TRUE(w->starsDone());
    EXPECT_EQ(dm.StarReward(), 1);  // 15, the epic list, then 1
    EXPECT_GT(dm.epickey() + dm.gold(), keys);
}

TEST_F(PopupWinTest, StarsPopUpAndFallIntoTheBarAndAFullBarsChestFliesOutBeforeItsReveal) {
    DataManager& dm = DataManager::I();
    dm.SetStarReward(14);
    dm.SetCompletedLevel(2, 0, 0);  // a replay: no card
    PopupWin* w = Show(2, 0);
    ASSERT_NE(w, nullptr);
    w->btnNoThank->Press();
    // The two places the flights are measured against: the bar, where a star lands, and the
    // button, which marks where the chest opens.
    const engine::Vector3 bar = w->txtProgressStarReward->transform()->position();
    const engine::Vector3 button = w->objx2Button->transform()->position();
    float starPeak = 0;
    engine::Vector3 starLast{};
    bool starSeen = false, chestSeen = false, chestOpened = false;
    float chestPeak = 0;
    engine::Vector3 chestLast{};
    Popup::ShowReward::PopupShowReward* reveal = nullptr;
    // The flying objects live for only a few frames, so each step is sampled: the peaks keep the
    // largest scale and the last positions keep where each was seen last. The loop stops as soon
    // as the reveal opens.
    for (int i = 0; i < 60 * 20 && !reveal; ++i) {
        test::Step(1);
        if (engine::Transform* s = w->transform()->Find("FxUpStarReward")) {
            starSeen = true;
            starPeak = std::max(starPeak, s->localScale().x);
            starLast = s->position();
        }
        if (engine::Transform* c = w->transform()->Find("FxClaimStarReward")) {
            chestSeen = true;
            chestOpened = chestOpened || c->GetComponent<FxClaimStarReward>() != nullptr;
            chestPeak = std::max(chestPeak, c->localScale().x);
            chestLast = c->position();
        }
        reveal = test::ShownDialog<Popup::ShowReward::PopupShowReward>();
    }
    ASSERT_TRUE(starSeen);
    EXPECT_GT(starPeak, 2.0f) << "the star overshoots as it pops up";
    EXPECT_NEAR(starLast.x, bar.x, 40.0f) << "and lands on the bar";
    EXPECT_NEAR(starLast.y, bar.y, 40.0f);
    ASSERT_TRUE(chestSeen) << "a full bar sends its reward out";
    EXPECT_TRUE(chestOpened);
    EXPECT_GT(chestPeak, 3.0f) << "the chest grows as it flies";
    EXPECT_NEAR(chestLast.x, button.x, 1.0f) << "it opens in the middle of the popup";
    EXPECT_NEAR(chestLast.y, button.y, 1.0f);
    ASSERT_NE(reveal, nullptr) << "the reveal opens after the chest";
    // The second star has not been counted yet; it brings the bar to 1 once the reveal is closed.
    EXPECT_EQ(dm.StarReward(), 0) << "the epic list is paid before it flies";
    DialogManager::Hide(reveal);
    RunStars(w);
    ASSERT_TRUE(w->starsDone());
    EXPECT_EQ(w->transform()->Find("FxClaimStarReward"), nullptr) << "finishing the claim takes the chest away";
    EXPECT_EQ(dm.StarReward(), 1);
}

TEST_F(PopupWinTest, AStarStoredBeforeDoesNotFlyAgain) {
    DataManager& dm = DataManager::I();
    // Stores the first of the two stars this win earns, so the bar may grow by one only, 4 + 1 =
    // 5.
    dm.SetStarLevel(6, 0, 0, 0);
    dm.SetStarReward(4);
    PopupWin* w = Show(6, 0);
    ASSERT_NE(w, nullptr);
    w->btnNoThank->Press();
    RunStars(w);
    ASSERT_TRUE(w->starsDone());
    EXPECT_EQ(dm.StarReward(), 5);  // only the second star counts
}

TEST_F(PopupWinTest, ATutorialShowingCompletesNoLevelEvenWhenDestroyedAfterTheTutorialEnded) {
    DataManager& dm = DataManager::I();
    TutorialScene::isTutorial = true;
    SelectMapView::LevelSelected = 7;
    PopupWin* w = Show(7, 0);
    ASSERT_NE(w, nullptr);
    // Cleared while the popup still lives. It must remember that it was shown in the tutorial,
    // since the flag as it stands at destruction would let it complete a level.
    TutorialScene::isTutorial = false;
    engine::Destroy(w->gameObject());
    test::Step(1);
    EXPECT_FALSE(dm.GetCompletedLevel(0, 0, 0));
    EXPECT_FALSE(dm.GetCompletedLevel(7, 0, 0));
}

TEST_F(PopupWinTest, APopupGoneBeforeItsStarsFlewStillCountsThemOnceAndClearsTheWinRecord) {
    DataManager& dm = DataManager::I();
    // The record a battle leaves behind, from which the main menu would complete the win if the
    // popup did not.
    WinCache cache;
    cache.level = 8;
    cache.isWin = true;
    dm.CacheLevelWin(cache);
    dm.SetStarReward(3);
    PopupWin* w = Show(8, 0);
    ASSERT_NE(w, nullptr);
    int earned = 0;
    for (bool s : w->isStars) earned += s ? 1 : 0;
    engine::Destroy(w->gameObject());  // a scene change or a quit before any choice
    test::Step(1);
    // No star has flown, so destruction itself has to add them all to the bar.
    EXPECT_EQ(dm.StarReward(), 3 + earned);
    EXPECT_TRUE(dm.GetCompletedLevel(8, 0, 0));
    EXPECT_FALSE(dm.GetCacheLevelWin().isWin);  // the menu will not count them again
}

TEST_F(PopupWinTest, ReplayAndNextOpenTheBoosterDialogWithTheirRoad) {
    // The last level of map 2 on easy, so the next selection goes by way of the world map and the
    // dialog must be told so.
    PopupWin* w = Show(14, 2);
    ASSERT_NE(w, nullptr);
    w->OnNext();
    test::Step(1);
    auto* booster = test::ShownDialog<BoosterDialog>();
    ASSERT_NE(booster, nullptr);
    ASSERT_TRUE(booster->_params);
    EXPECT_EQ(booster->_params->eType, BoosterDialogParams::EType::NEXT);
    EXPECT_TRUE(booster->_params->isBackToWorldMap);
    // The dialog is handed the popup's own object.
    EXPECT_EQ(booster->_params->objDestroy.Get(), w->gameObject());
}

// The upgrade guide (armed by the first win of level 4) lifts the upgrade button where it stands,
// with a hand pointing at it, on a phone and on a 4:3 screen.
TEST_F(PopupWinTest, TheUpgradeGuidesHandPointsAtItsButtonOnAPhoneAndATablet) {
    for (const bool tablet : {false, true}) {
        engine::Platform::SetScreenSize(tablet ? 1024 : 1280, tablet ? 768 : 720);
        // Clears the guide's stored state, so that the second screen size can arm it again after
        // the first round.
        engine::Prefs::DeleteKey("TutorialSkill");
        PopupWin* w = Show(4, 0);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->tfHand.Get() && w->tfHand2.Get());
        w->btnNoThank->Press();
        RunStars(w);
        TutorialView1* guide = w->tutorialSkill.Get();
        ASSERT_TRUE(guide);
        engine::Transform* upgrade = guide->tfShowTuts.empty() ? nullptr : guide->tfShowTuts[0].Get();
        ASSERT_TRUE(upgrade);
        // The guide lifts the button by moving it under tfParent, which is what this loop waits
        // for, at most 120 steps or two seconds.
        for (int i = 0; i < 120 && upgrade->parent() != guide->tfParent.Get(); ++i) {
            engine::RectTransform::SyncTree(w->transform());  // laid out as a drawn frame is
            test::Step(1);
        }
        ASSERT_EQ(upgrade->parent(), guide->tfParent.Get()) << "the button is lifted in front of the guide";
        test::Step(10);
        EXPECT_TRUE(w->tfHand2->gameObject()->activeInHierarchy()) << tablet;
        // Each hand stands under its own button, which the content brings closer on a 4:3 screen.
        auto* button = dynamic_cast<engine::RectTransform*>(upgrade);
        ASSERT_TRUE(button);
        // Laid out once more after the last steps, so that both centres below are read from the
        // current layout.
        engine::RectTransform::SyncTree(w->transform());
        const engine::Vector2 at = button->worldCenter(), hand = w->tfHand2->worldCenter();
        EXPECT_NEAR(hand.x, at.x, 1.0f) << tablet;
        // Height grows upwards: the hand is centred on the button and hangs below it, by less than
        // 100 units on the tablet and 120 on the phone.
        EXPECT_LT(hand.y, at.y) << tablet;
        EXPECT_GT(hand.y, at.y - (tablet ? 100.0f : 120.0f)) << tablet;
        EXPECT_EQ(w->tfHand->anchoredPosition, PopupWin::HandAt(PopupWin::kHomeX, tablet));
        engine::Destroy(w->gameObject());
        // Drops the reference to the destroyed popup, so that the next round does not pick it up.
        layers.views->_PopupWin = nullptr;
        test::Step(1);
    }
    // The screen size belongs to the platform and not to the fixture, so it is put back for the
    // tests that follow.
    engine::Platform::SetScreenSize(1280, 720);
}

}  // namespace
}  // namespace kf
