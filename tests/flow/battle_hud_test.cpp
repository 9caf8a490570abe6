/*
 * Checks which stars a win earns, which popup follows the end of a fight, and how pausing, leaving
 * and stored wins behave around the battle HUD. The first two tests pass hand-made facts to static
 * functions and need no scene. The others share a fixture that builds a fresh battle, set the
 * match flags directly instead of waiting for the start sequence, and then drive it with back key
 * presses, calls on the views and stepped frames. Results are read from the match, the view
 * manager, the time scale and the stored data.
 */
#include "flow/battle_hud.hpp"

#include <gtest/gtest.h>

#include "flow/pause_view.hpp"
#include "flow_test_scene.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/win_cache.hpp"
#include "menus/help_view.hpp"
#include "menus/stats_and_settings_templates.hpp"

namespace kf {
namespace {

// The third star needs the whole team standing, the same test the win popup shows, so a win the
// menu completes from the stored record stores what the popup would have stored.
TEST(BattleHud, StarsForTimeAndTeam) {
    // The time star has an exclusive bound: 179 s earns it, 180 s does not. A tutorial fight earns
    // it whatever the time, as the 400 s row shows. The first star is expected in every row, so it
    // has no column here.
    struct Case {
        float time;
        bool tutorial;
        bool allRight;
        bool timeStar, teamStar;
    } cases[] = {
        {179.0f, false, true, true, true},  {180.0f, false, true, false, true},   {400.0f, true, true, true, true},
        {10.0f, false, false, true, false}, {400.0f, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto s = BattleHud::FightStars(c.time, c.tutorial, c.allRight);
        EXPECT_TRUE(s[0]);
        EXPECT_EQ(s[1], c.timeStar) << c.time;
        EXPECT_EQ(s[2], c.teamStar) << c.allRight;
    }
}

TEST(BattleHud, WhichPopupTheEndOpens) {
    using F = BattleHud::EndFacts;
    // Both optional panels are reported present, so a row that does not reach one is held back by
    // a rule and not by a missing panel.
    auto facts = [](GameMode m, bool win) {
        F f;
        f.mode = m;
        f.isWin = win;
        f.hasLuckyCards = f.hasFreeSpin = true;
        return f;
    };
    struct Case {
        F facts;
        EndRoute expected;
    };
    std::vector<Case> cases;
    cases.push_back({facts(GameMode::TOURNAMENT, true), EndRoute::TournamentWin});
    cases.push_back({facts(GameMode::TOURNAMENT, false), EndRoute::TournamentLose});
    // The lucky cards need a first win on a boss level outside the tutorial. The two copies below
    // each change one of those facts, and either change alone falls back to the plain win popup.
    F boss = facts(GameMode::VERSUS, true);
    boss.firstWin = boss.bossLevel = true;
    cases.push_back({boss, EndRoute::LuckyCardsThenWin});
    F again = boss;
    again.firstWin = false;
    cases.push_back({again, EndRoute::Win});
    F tutorialBoss = boss;
    tutorialBoss.tutorial = true;
    cases.push_back({tutorialBoss, EndRoute::Win});
    // The free spin depends on both rolls. With roll1 at 0.8, a roll2 of 0.69 still gives the
    // plain lose popup while 0.7 opens the spin, so 0.7 itself counts as a pass.
    F loss = facts(GameMode::VERSUS, false);
    loss.roll1 = 0.7f;
    cases.push_back({loss, EndRoute::Lose});
    loss.roll1 = 0.8f;
    loss.roll2 = 0.69f;
    cases.push_back({loss, EndRoute::Lose});
    loss.roll2 = 0.7f;
    cases.push_back({loss, EndRoute::FreeSpinThenLose});
    // Five spins already taken today block another one even though both rolls pass. The next case
    // copies `loss` again, not `spent`, so the absent panel is the only reason left there.
    F spent = loss;
    spent.freeSpinsToday = 5;
    cases.push_back({spent, EndRoute::Lose});
    F noPanel = loss;
    noPanel.hasFreeSpin = false;
    cases.push_back({noPanel, EndRoute::Lose});
    cases.push_back({facts(GameMode::ARCADE, true), EndRoute::Nothing});
    cases.push_back({facts(GameMode::SURVIVAL, false), EndRoute::Nothing});
    // A failure prints just the row's index, so count the push_back calls above to find the case.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(BattleHud::RouteFor(cases[i].facts), cases[i].expected) << i;
}

class BattleHudScene : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshFlowWorld();
        b = test::MakeFlowBattle();
    }
    // The tutorial flag and the time scale are global. A case that stops at a failed ASSERT while
    // paused would otherwise hand a time scale of 0 to the next test.
    void TearDown() override {
        TutorialScene::isTutorial = false;
        engine::Time::SetTimeScale(1);
        engine::Engine::I().Reset();
    }
    void PressBack() {
        engine::EventSystem::FeedBack();
        test::Step(1);
    }
    test::FlowBattle b;
};

TEST_F(BattleHudScene, OnlyAStoryWinIsKeptAsTheLevelsWin) {
    struct Case {
        GameMode mode;
        bool tutorial;
        bool win;
        bool cached;
    } cases[] = {{GameMode::VERSUS, false, true, true},
                 {GameMode::VERSUS, true, true, false},
                 {GameMode::TOURNAMENT, false, true, false},
                 {GameMode::ARCADE, false, true, false},
                 {GameMode::VERSUS, false, false, false}};
    // All rows share one scene, so the stored win is cleared first. Without that, the win of the
    // first row would still be there when the later rows expect none.
    for (const Case& c : cases) {
        DataManager::I().ClearCacheLevelWin();
        GameManager::I().gameMode = c.mode;
        TutorialScene::isTutorial = c.tutorial;
        b.match->fightTime = 30;
        b.hud->OnBattleEnd(c.win);
        EXPECT_EQ(DataManager::I().GetCacheLevelWin().isWin, c.cached) << static_cast<int>(c.mode) << c.tutorial;
    }
}

TEST_F(BattleHudScene, BackKeyOpensPauseOnlyInALiveFightAndResumesFromIt) {
    // During the start sequence the key does nothing.
    PressBack();
    test::Step(5);
    EXPECT_EQ(b.views->currentViewIndex, ViewIndex::EmptyView);
    b.match->isFighting = true;
    PressBack();
    test::Step(6);
    ASSERT_EQ(b.views->currentViewIndex, ViewIndex::PauseView);
    EXPECT_TRUE(b.match->pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The same key on the open pause view resumes, and the HUD does not open it again.
    PressBack();
    test::Step(10);
    EXPECT_FALSE(b.match->pause);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(b.views->currentViewIndex, ViewIndex::EmptyView);
    // Read after the resume, so the growth over the next thirty frames shows the fight clock
    // running again and not just time counted before the pause.
    const float before = b.match->fightTime;
    test::Step(30);
    EXPECT_EQ(b.views->currentViewIndex, ViewIndex::EmptyView);
    EXPECT_GT(b.match->fightTime, before);
}

TEST_F(BattleHudScene, BackKeyClosesAShownDialogInsteadOfPausing) {
    b.match->isFighting = true;
    auto params = std::make_shared<MessageDialogParams>();
    params->msg = "x";
    DialogManager::Show(DialogIndex::MessageDialog, params);
    test::Step(2);
    ASSERT_TRUE(DialogManager::CurrentDialog());
    PressBack();
    test::Step(6);
    // The dialog may be gone or merely hidden after the key press; both count as closed.
    EXPECT_FALSE(DialogManager::CurrentDialog() && DialogManager::CurrentDialog()->isShow);
    EXPECT_EQ(b.views->currentViewIndex, ViewIndex::EmptyView);
    EXPECT_FALSE(b.match->pause);
}

TEST_F(BattleHudScene, LeavingFromPauseFreezesTheFightAndNoKnockOutOpensAPopup) {
    GameManager::I().gameMode = GameMode::ARCADE;
    b.match->isFighting = true;
    PressBack();
    test::Step(6);
    ASSERT_EQ(b.views->currentViewIndex, ViewIndex::PauseView);
    auto* pause = engine::FindObjectOfType<PauseView>();
    ASSERT_TRUE(pause);
    pause->OnExit();
    EXPECT_TRUE(b.match->isLeaving());
    EXPECT_FALSE(b.match->isFighting);
    EXPECT_EQ(b.match->RebornCounter, InGameManager::sMaxReborn);  // a fall now offers no revive
    // A blow that was already flying knocks the enemy out during the exit.
    b.match->BattleEnd(true);
    b.gui->ActEndFight(true);
    // Eight seconds outlasts the end sequence: a normal won fight has opened its popup after
    // seven. A route of None here therefore means that nothing will open, not that it is still to
    // come.
    test::Step(60 * 8);
    EXPECT_FALSE(b.match->battleEnded());
    EXPECT_EQ(b.hud->lastRoute(), EndRoute::None);
    EXPECT_FALSE(b.hud->winImg.Get()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BattleHudScene, LeavingATournamentFightFromPauseStoresTheLossAtOnce) {
    GameManager::I().gameMode = GameMode::TOURNAMENT;
    // The bracket has to be loaded before the exit, which records the loss in it.
    DataManager::I().LoadTournamentData();
    b.match->isFighting = true;
    PressBack();
    test::Step(6);
    auto* pause = engine::FindObjectOfType<PauseView>();
    ASSERT_TRUE(pause);
    pause->OnExit();
    // Stored as the player leaves, before any advert: a kill now keeps the loss.
    auto stored = TournamentData::FromJson(engine::Prefs::GetString(DataManager::kTournamentKey, ""));
    // Parsed from the saved text and not taken from DataManager's memory, so the check passes only
    // if the loss was really written out.
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ERoundCurrent(), ETounamentRound::Lose);
    EXPECT_TRUE(stored->rounds[0].nodes[1].isWin);
}

TEST_F(BattleHudScene, AWonStoryFightOpensTheWinPopupAfterTheEndShots) {
    GameManager::I().gameMode = GameMode::VERSUS;
    b.match->isFighting = true;
    b.match->BattleEnd(true);
    b.gui->ActEndFight(true);
    // The popup comes between five and seven seconds after the end: at five the win image is up
    // but no route is chosen yet.
    test::Step(60 * 5);
    EXPECT_EQ(b.hud->lastRoute(), EndRoute::None);  // the camera shots still run
    EXPECT_TRUE(b.hud->winImg.Get()->activeSelf());
    test::Step(60 * 2);
    EXPECT_EQ(b.hud->lastRoute(), EndRoute::Win);
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

TEST_F(BattleHudScene, HelpOpensOverThePausedFightAndReturnsToIt) {
    StatsAndSettingsTemplates::EnsureRegistered();
    b.match->isFighting = true;
    PressBack();
    test::Step(6);
    auto* pause = engine::FindObjectOfType<PauseView>();
    ASSERT_TRUE(pause);
    pause->OnHelp();
    test::Step(10);
    auto* help = dynamic_cast<HelpView*>(b.views->currentView.Get());
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(b.match->pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    help->OnClose();
    test::Step(10);
    EXPECT_EQ(b.views->currentViewIndex, ViewIndex::PauseView);
    EXPECT_TRUE(b.match->pause);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Looked up again because the view was left and reopened in between, so the earlier pointer
    // may no longer be valid.
    pause = engine::FindObjectOfType<PauseView>();
    ASSERT_TRUE(pause);
    pause->OnResume();
    test::Step(10);
    EXPECT_FALSE(b.match->pause);
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

TEST_F(BattleHudScene, AStoredWinRecordOfTheWrongShapeReadsFreshAndTheNextWinReplacesIt) {
    // In order: an array where an object is expected, an object whose fields have the wrong types,
    // text that does not parse, and a bare number.
    const char* shapes[] = {"[1,2,3]", "{\"level\":\"four\",\"isWin\":\"yes\",\"isStars\":[true]}", "{not json", "17"};
    for (const char* text : shapes) {
        engine::Prefs::SetString("cache.win.level", text);
        WinCache before = DataManager::I().GetCacheLevelWin();
        EXPECT_FALSE(before.isWin) << text;
        GameManager::I().gameMode = GameMode::VERSUS;
        b.match->fightTime = 12;
        b.hud->OnBattleEnd(true);
        WinCache after = DataManager::I().GetCacheLevelWin();
        EXPECT_TRUE(after.isWin) << text;
        EXPECT_EQ(after.level, 0);
        EXPECT_EQ(after.map, 0);
        // Twelve seconds is well under the 180 s bound, so the time star is due beside the first
        // one. The third depends on the team's state and is left unchecked.
        EXPECT_TRUE(after.isStars[0] && after.isStars[1]) << text;
    }
}

}  // namespace
}  // namespace kf
