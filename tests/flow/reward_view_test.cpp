// The single fights' result view: what a result shows and pays, the rating prompt's counter, where
// continue leads, one way out per showing, the revivals and the doubling video.
#include "flow/reward_view.hpp"

#include <gtest/gtest.h>

#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/message_dialog.hpp"
#include "menu_dialog_scene.hpp"

namespace kf {
namespace {

// Decide takes only the facts of a fight, so the whole rule table is checked without a scene. The
// rows fix the arithmetic: a perfect win with doubled gold turns 300 into 600 and gives a bonus of
// 10 although its bonus fact is 0, while a plain win drops its bonus fact of 7. A survival loss
// with reward is laid out as a win and doubles both numbers, 150 to 300 and 12 to 24.
TEST(RewardViewRules, WhatAResultShowsAndPays) {
    using L = RewardView::Layout;
    // The braces fill Facts by position, so a field added or moved there shifts every row without
    // a compile error where the types still convert. The trailing 50 is the same in all rows and
    // is not reflected in any expected column.
    struct Case {
        const char* name;
        RewardView::Facts f;
        L layout;
        int reward, bonus;
        bool continueOn, rematch, x2, revive, loseOffer;
    } cases[] = {
        // clang-format off
        //                                win    perf   surv   buff   gold bonus revive       layout  reward bonus cont  rematch x2   revive lose-offer
        {"perfect win, doubled gold",    {true,  true,  false, true,  300, 0,  false, 50}, L::Win,  600, 10, true,  false, true,  false, false},
        {"plain win",                    {true,  false, false, false, 300, 7,  false, 50}, L::Win,  300, 0,  true,  false, true,  false, false},
        {"survival loss without reward", {false, false, true,  false, 0,   12, false, 50}, L::Lose, 0,   0,  false, true,  true,  false, true},
        {"survival loss with reward",    {false, false, true,  true,  150, 12, false, 50}, L::Win,  300, 24, true,  false, true,  false, false},
        {"loss, revival used",           {false, false, false, false, 300, 12, false, 50}, L::Lose, 0,   0,  false, true,  true,  false, true},
        {"loss, revival open",           {false, false, false, false, 300, 12, true,  50}, L::Lose, 0,   0,  false, false, false, true,  false},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardView::Outcome o = RewardView::Decide(c.f);
        EXPECT_EQ(o.layout, c.layout);
        EXPECT_EQ(o.reward, c.reward);
        EXPECT_EQ(o.bonus, c.bonus);
        // The way to the main menu is expected in every outcome, which is why it has no column of
        // its own.
        EXPECT_TRUE(o.mainMenu);
        EXPECT_EQ(o.continueOn, c.continueOn);
        EXPECT_EQ(o.rematch, c.rematch);
        EXPECT_EQ(o.x2, c.x2);
        EXPECT_EQ(o.revive, c.revive);
        EXPECT_EQ(o.x2LoseOffer, c.loseOffer);
    }
}

// With false the mode picks the screen; with true the mode no longer matters and all five lead to
// the map. The later tests see both: OnContinue after an arcade win sets ArcadeView, OnMainMenu
// sets SelectMapView.
TEST(RewardViewRules, ContinueLeadsToTheModesOwnScreen) {
    struct Case {
        GameMode mode;
        ViewIndex view;
    } cases[] = {{GameMode::ARCADE, ViewIndex::ArcadeView},
                 {GameMode::VERSUS, ViewIndex::StoryModeView},
                 {GameMode::SURVIVAL, ViewIndex::ArcadeView},
                 {GameMode::TRANING, ViewIndex::VersusView},
                 {GameMode::TOURNAMENT, ViewIndex::VersusView}};
    for (const Case& c : cases) {
        EXPECT_EQ(RewardView::ContinueTarget(c.mode, false), c.view);
        EXPECT_EQ(RewardView::ContinueTarget(c.mode, true), ViewIndex::SelectMapView);
    }
}

// Drives a live view with its two outside effects, the video and the exit from the battle, caught
// by hooks. A test decides when and how a video ends through Answer and reads the exits from the
// leaves counter.
class RewardViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        layers = test::MakeMenuLayers();
        engine::Localization::SetLanguage("English");
        // The callback is kept instead of called, so the video counts as running until Answer.
        // There is room for one pending callback; a second request would replace it, but would
        // still show up in placements.
        RewardView::videoRequest = [this](const std::string& placement, std::function<void(bool)> done) {
            placements.push_back(placement);
            pendingVideo = std::move(done);
        };
        RewardView::leaveBattle = [this] { ++leaves; };
        auto& gm = GameManager::I();
        gm.gameMode = GameMode::ARCADE;
        gm.gameDifficult = GameDifficult::EASY;
        gm.isWin = true;
        gm.isPrefectWin = false;
        DataManager::I().saveData.ratingCounter = 20;  // no rating prompt unless a test asks
    }
    // Both hooks capture this and are static, so they must be cleared before the fixture is
    // destroyed, or a later call would reach a dead object.
    void TearDown() override {
        RewardView::videoRequest = nullptr;
        RewardView::leaveBattle = nullptr;
        pendingVideo = nullptr;
        TutorialScene::isTutorial = false;
        engine::Engine::I().Reset();
    }
    // Going through EmptyView first makes each call a new showing even when the result is already
    // the current view, which the rating test relies on in its loop. The result is null if another
    // view ended up current, so callers assert it.
    RewardView* Show() {
        ViewManager::SwitchView(ViewIndex::EmptyView);
        test::Step(10);
        ViewManager::SwitchView(ViewIndex::RewardView);
        test::Step(10);
        return dynamic_cast<RewardView*>(layers.views->currentView.Get());
    }
    // Looks at the button's own active flag, not at its parents, and treats an empty reference as
    // not shown.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
    static int Gold() { return DataManager::I().gold(); }
    // The member is emptied before the callback runs, so a new request made from inside the
    // callback would be kept and not wiped. With no video pending the assertion fails and ends
    // only this helper, not the calling test.
    void Answer(bool watched) {
        auto done = std::move(pendingVideo);
        pendingVideo = nullptr;
        ASSERT_TRUE(done);
        done(watched);
        test::Step(10);
    }
    test::MenuLayers layers;
    std::vector<std::string> placements;
    std::function<void(bool)> pendingVideo;
    int leaves = 0;
};

// The prompt comes at counts 0, 3, 6 and 9. A count of 12 is also divisible by three but lies past
// the limit of 11, so it neither asks nor moves on, and the 20 from SetUp stays quiet for the same
// reason.
TEST_F(RewardViewTest, TheRatingPromptComesOnEveryThirdWinUntilTwelve) {
    auto& save = DataManager::I().saveData;
    for (int start = 0; start <= 12; ++start) {
        SCOPED_TRACE(start);
        save.ratingCounter = start;
        RewardView* v = Show();
        ASSERT_NE(v, nullptr);
        BaseDialog* d = DialogManager::CurrentDialog();
        const bool asked = d && d->isShow && d->dialogID == DialogIndex::RatingDialog;
        EXPECT_EQ(asked, start % 3 == 0 && start <= 11);
        EXPECT_EQ(save.ratingCounter, start <= 11 ? start + 1 : start);
        // The prompt has to be gone before the next round, or it would be taken for a new one at a
        // count that should not ask.
        if (d && d->isShow) DialogManager::Hide(d);
        test::Step(20);
    }
    // A loss neither asks nor counts.
    GameManager::I().isWin = false;
    // A win at 3 would raise the counter to 4, so an unchanged 3 comes from the loss.
    save.ratingCounter = 3;
    Show();
    EXPECT_EQ(save.ratingCounter, 3);
}

// All calls after the first OnContinue run in the same frame, so the lock must be set inside the
// first call and not by a later update. The target stays ArcadeView because the ignored OnMainMenu
// never overwrites it.
TEST_F(RewardViewTest, TheFirstWayOutPaysOnceAndLeavesOnce) {
    RewardView* v = Show();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->LBL_REWARD->text, "x300");
    EXPECT_EQ(v->LBL_BONUS->text, "x0");
    const int before = Gold();
    v->OnContinue();
    v->OnContinue();
    v->OnMainMenu();
    v->OnReplay();
    v->OnRebornDiamond();
    v->OnReborn();
    v->X2();
    test::Step(5);
    EXPECT_EQ(Gold(), before + 300);
    EXPECT_EQ(leaves, 1);
    EXPECT_TRUE(placements.empty()) << "no video after a way out";
    EXPECT_EQ(GameManager::I().defaultViewIndex, static_cast<int>(ViewIndex::ArcadeView));
}

// Plays the offer twice, first refused and then watched. The refusal must give the button back and
// leave 300 untouched, otherwise the second X2 would have nothing to send.
TEST_F(RewardViewTest, TheDoublingVideoIsOneAtATimeAndPaysOnlyWhenWatched) {
    RewardView* v = Show();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(Shown(v->BTN_X2));
    EXPECT_EQ(v->txtX2->text, "X2 COIN");
    v->X2();
    EXPECT_FALSE(v->BTN_X2->interactable()) << "inactive while the video runs";
    v->X2();
    v->OnMainMenu();  // no way out while the video runs
    EXPECT_EQ(placements, (std::vector<std::string>{"X2_Win"}));
    Answer(false);
    EXPECT_TRUE(Shown(v->BTN_X2));
    EXPECT_TRUE(v->BTN_X2->interactable());
    EXPECT_EQ(v->LBL_REWARD->text, "x300");
    v->X2();
    Answer(true);
    EXPECT_FALSE(Shown(v->BTN_X2));
    EXPECT_EQ(v->LBL_REWARD->text, "x600");
    // Gold is read after the video was answered, so the full 600 must be paid on the way out and
    // none of it when the video ends.
    const int before = Gold();
    v->OnMainMenu();
    EXPECT_EQ(Gold(), before + 600);
    EXPECT_EQ(GameManager::I().defaultViewIndex, static_cast<int>(ViewIndex::SelectMapView));
}

// This is the table's row for a loss with the revival used, seen through the buttons: nothing is
// paid at first and the rematch replaces continue. The watched video puts 50 in the bonus, not in
// the reward, and leaving by rematch pays it.
TEST_F(RewardViewTest, ALossWithTheRevivalUsedOffersARematchAndTheVideoAddsTheLossBonus) {
    auto& gm = GameManager::I();
    gm.isWin = false;
    gm.gameMode = GameMode::VERSUS;
    RewardView* v = Show();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->layout(), RewardView::Layout::Lose);
    EXPECT_EQ(v->LBL_REWARD->text, "x0");
    EXPECT_TRUE(Shown(v->BTN_REMATCH));
    EXPECT_FALSE(Shown(v->BTN_CONTINUE));
    EXPECT_FALSE(Shown(v->BTN_REBORN));
    EXPECT_EQ(v->txtX2->text, "GET 50 COIN");
    v->X2();
    Answer(true);
    EXPECT_EQ(v->LBL_BONUS->text, "x50");
    const int before = Gold();
    v->OnReplay();
    EXPECT_EQ(Gold(), before + 50);
    EXPECT_EQ(gm.defaultViewIndex, static_cast<int>(ViewIndex::PrepareFightView));
}

// Tests both sides of the price: 199 is refused and keeps the gold, 199 + 1 = 200 is accepted and
// leaves 0. The exact totals need a save that starts with no gold.
TEST_F(RewardViewTest, TheCoinRevivalNeedsTwoHundredCoinsAndOpensTheCoinStoreOtherwise) {
    GameManager::I().isWin = false;
    DataManager& dm = DataManager::I();
    test::StubDialog("PopupIAP");
    dm.AddGold(199, "test");
    RewardView* v = Show();
    ASSERT_NE(v, nullptr);
    v->OnRebornDiamond();
    test::Step(20);
    EXPECT_EQ(dm.gold(), 199);
    auto* msg = test::ShownDialog<MessageDialog>();
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->msg->text, "Don't have enought coins!!");
    // A refusal must not use up the way out, or the second OnRebornDiamond below would be ignored.
    EXPECT_FALSE(v->changeScene);
    // The store is expected once the message has been closed, so the steps between let one dialog
    // go and the other arrive.
    DialogManager::Hide(msg);
    test::Step(20);
    BaseDialog* store = DialogManager::CurrentDialog();
    ASSERT_TRUE(store && store->isShow);
    EXPECT_EQ(store->dialogID, DialogIndex::PopupIAP);
    DialogManager::Hide(store);
    test::Step(20);

    dm.AddGold(1, "test");
    v->OnRebornDiamond();
    test::Step(10);
    EXPECT_EQ(dm.gold(), 0);
    EXPECT_EQ(layers.views->currentViewIndex, ViewIndex::EmptyView);
    v->OnMainMenu();  // no way out after the revival
    v->OnRebornDiamond();
    // A revival returns to the fight, so it switches to EmptyView without calling leaveBattle, and
    // a repeated call must not charge again.
    EXPECT_EQ(leaves, 0);
    EXPECT_EQ(dm.gold(), 0);
}

// The result leaves the screen as soon as the video is requested, and an unwatched video must
// bring it back with its exits usable.
TEST_F(RewardViewTest, AnUnwatchedRevivalVideoBringsTheResultBack) {
    GameManager::I().isWin = false;
    RewardView* v = Show();
    ASSERT_NE(v, nullptr);
    v->OnReborn();
    test::Step(10);
    EXPECT_EQ(placements, (std::vector<std::string>{"Reborn"}));
    EXPECT_EQ(layers.views->currentViewIndex, ViewIndex::EmptyView);
    v->OnMainMenu();  // the view is away: nothing
    EXPECT_EQ(leaves, 0);
    Answer(false);
    test::Step(10);
    EXPECT_EQ(layers.views->currentViewIndex, ViewIndex::RewardView);
    // The view is looked up again after the switch instead of trusting the earlier pointer.
    v = dynamic_cast<RewardView*>(layers.views->currentView.Get());
    ASSERT_NE(v, nullptr);
    // If this flag stayed set, the OnMainMenu below would be swallowed and the player would be
    // stuck on the result.
    EXPECT_FALSE(v->changeScene);
    EXPECT_TRUE(Shown(v->BTN_MAIN_MENU));
    v->OnMainMenu();
    EXPECT_EQ(leaves, 1);
}

}  // namespace
}  // namespace kf
