// The tournament screen as the player meets it: the bracket drawn from the stored record, the
// ticket, the next fight, the outcome, and the winner's prize paid once per won tournament.
#include "menus/tounament_view.hpp"

#include <gtest/gtest.h>

#include "art/sprites.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "flow/booster_dialog.hpp"
#include "flow/menu_dialog_scene.hpp"
#include "menus/menu_templates.hpp"
#include "progression/progression_templates.hpp"

namespace kf {
namespace {

// Runs the screen on the menu layers with a video service the test controls. The templates are
// registered before a view is opened, and the language is fixed to English because the round and
// ticket labels are compared as English text.
class TournamentScreen : public ::testing::Test {
protected:
    void SetUp() override {
        layers = test::MakeMenuLayers();
        ProgressionTemplates::EnsureRegistered();
        MenuTemplates::EnsureRegistered();
        engine::Localization::SetLanguage("English");
        GameManager::I().gameMode = GameMode::TOURNAMENT;
        DataManager::I().LoadTournamentData();  // as the profile's load at start-up does
        // Stands in for the rewarded video: it notes the placement and keeps the callback, so the
        // test decides later whether the video was watched. The hook is static and holds this
        // fixture, which is why TearDown clears it.
        TounamentView::videoRequest = [this](const std::string& placement, std::function<void(bool)> done) {
            placements.push_back(placement);
            pendingVideo = std::move(done);
        };
    }
    void TearDown() override {
        TounamentView::videoRequest = nullptr;
        pendingVideo = nullptr;
        engine::Engine::I().Reset();
    }
    // Opens the screen as the main menu does and lets it walk in.
    TounamentView* Open() {
        ViewManager::SwitchView(ViewIndex::TournamentView);
        test::Step(30);
        auto* v = dynamic_cast<TounamentView*>(layers.views->currentView.Get());
        // Reports a failure but lets the test go on with a null pointer, so callers that use the
        // result at once assert on it themselves.
        EXPECT_TRUE(v);
        return v;
    }
    // Leaves for the main menu's empty stand-in and comes back.
    TounamentView* Reopen() {
        // Leaving first makes the next Open a real entry, which is how the tests see what a later
        // visit shows.
        ViewManager::SwitchView(ViewIndex::EmptyView);
        test::Step(30);
        return Open();
    }
    bool FinishVideo(bool watched) {
        // Takes the callback out and empties the field before running it, so a request made from
        // inside the callback would not be wiped afterwards. The result is false when no video was
        // asked for.
        auto done = std::move(pendingVideo);
        pendingVideo = nullptr;
        if (!done) return false;
        done(watched);
        return true;
    }
    // Looks at the object's own flag and not at its parents, so a child of a hidden panel may
    // still count as shown. A reference that is not set counts as hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& r) { return r.Get() && r.Get()->activeSelf(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& r) {
        return r.Get() && r.Get()->gameObject()->activeSelf();
    }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t.Get() ? t.Get()->text : ""; }
    static void Back() {
        engine::EventSystem::FeedBack();
        test::Step(1);
    }
    TournamentData& Data() { return DataManager::I().tournamentData; }
    // Plays the bracket on as the battle's end records it.
    void Record(std::initializer_list<bool> results) {
        for (bool win : results) DataManager::I().RecordTournamentResult(win);
    }

    test::MenuLayers layers;
    std::vector<std::string> placements;
    std::function<void(bool)> pendingVideo;
};

TEST_F(TournamentScreen, AFreshBracketShowsTheRoundOfSixteenAndHelpOnTheFirstVisitOnly) {
    TounamentView* v = Open();
    ASSERT_TRUE(v);
    for (auto& ref : v->tounaments[0].nodes) EXPECT_TRUE(Shown(ref.Get()->imgIcon));
    // Rounds 1 to 3 have no fighters yet, so neither their icons nor their lines may show.
    for (size_t r = 1; r < 4; ++r)
        for (auto& ref : v->tounaments[r].nodes) {
            EXPECT_FALSE(Shown(ref.Get()->imgIcon));
            EXPECT_FALSE(Shown(ref.Get()->imgLine));
        }
    EXPECT_TRUE(Shown(v->btnPlay));
    EXPECT_FALSE(Shown(v->btnRestart));
    EXPECT_FALSE(Shown(v->iconWiner));
    EXPECT_EQ(Text(v->txtRound), "ROUND OF 16");
    EXPECT_TRUE(Shown(v->objPopupHelp));
    // The back key closes the help before it leaves the screen.
    Back();
    EXPECT_FALSE(Shown(v->objPopupHelp));
    EXPECT_EQ(ViewManager::I().currentView.Get(), v);
    // The first visit has been used up, so the help stays closed on this one.
    v = Reopen();
    EXPECT_FALSE(Shown(v->objPopupHelp));
}

TEST_F(TournamentScreen, AfterARoundOfSixteenWinTheQuarterFinalIsFilledAndItsSecondSlotIsTheOpponent) {
    Record({true});
    // Reads the stored text instead of the live data, which proves that the result was saved when
    // it was recorded and not only kept in memory.
    EXPECT_EQ(TournamentData::FromJson(engine::Prefs::GetString(DataManager::kTournamentKey, ""))->roundCurrent, 1);
    TounamentView* v = Open();
    ASSERT_TRUE(v);
    const auto& r16 = v->tounaments[0].nodes;
    // The player holds slot 0, so a win draws the line from slot 0 and none from slot 1.
    EXPECT_TRUE(Shown(r16[0].Get()->imgLine));
    EXPECT_FALSE(Shown(r16[1].Get()->imgLine));
    // Slots k and k + 1 form a pair, from 2 and 3 up to 14 and 15. Two flags that differ mean that
    // exactly one side of each pair went through, whoever that was.
    for (size_t k = 2; k < 16; k += 2) EXPECT_NE(Shown(r16[k].Get()->imgLine), Shown(r16[k + 1].Get()->imgLine)) << k;
    for (auto& ref : v->tounaments[1].nodes) EXPECT_TRUE(Shown(ref.Get()->imgIcon));
    EXPECT_EQ(Text(v->txtRound), "QUARTER-FINAL");
    v->btnPlay.Get()->Press();
    test::Step(2);
    // The player stays in slot 0 of each round, so the next opponent is slot 1 of the round now
    // current. Play must hand that opponent's fighters to GameManager before the battle is
    // prepared.
    const TournamentNodeData& opponent = Data().rounds[1].nodes[1];
    EXPECT_EQ(GameManager::I().npc, opponent.CharId);
    EXPECT_EQ(GameManager::I().npc3, opponent.CharId3);
    EXPECT_TRUE(test::ShownDialog<BoosterDialog>());
}

TEST_F(TournamentScreen, ASemiFinalLossShowsYouLoseAndTheFinalsSecondSlotAsWinner) {
    Record({true, true, false});
    TounamentView* v = Open();
    ASSERT_TRUE(v);
    EXPECT_EQ(Text(v->txtRound), "YOU LOSE");
    EXPECT_TRUE(Shown(v->btnRestart));
    EXPECT_TRUE(Shown(v->objBlock));
    EXPECT_FALSE(Shown(v->btnPlay));
    // The bracket is played out even without the player, so the final has its fighters and a
    // champion can be named.
    for (auto& ref : v->tounaments[3].nodes) EXPECT_TRUE(Shown(ref.Get()->imgIcon));
    ASSERT_TRUE(Shown(v->iconWiner));
    // The winner shown is the fighter in the final's second slot. The picture is found through
    // GameManager's list of sprite names, indexed by the fighter's number.
    const int champion = Data().rounds[3].nodes[1].CharId;
    EXPECT_EQ(v->iconWiner.Get()->sprite().texture,
              art::Sprites::Get(GameManager::I().spriteChars[static_cast<size_t>(champion)]).texture);
    // The prize panel belongs to a tournament the player has won, so a loss shows the champion
    // without it.
    EXPECT_FALSE(Shown(v->objWin));
    // A new tournament starts from a fresh bracket.
    v->btnRestart.Get()->Press();
    test::Step(1);
    EXPECT_EQ(Data().roundCurrent, 0);
    EXPECT_TRUE(Shown(v->btnPlay));
    EXPECT_EQ(Text(v->txtRound), "ROUND OF 16");
    EXPECT_FALSE(Shown(v->tounaments[1].nodes[0].Get()->imgIcon));
}

TEST_F(TournamentScreen, WithoutTicketsThePlayButtonIsGreyStillAndInert) {
    DataManager::I().SetTournamentTicket(0);
    TounamentView* v = Open();
    ASSERT_TRUE(v);
    EXPECT_EQ(Text(v->txtTournamentTicket), "REMAINING 0/5");
    ASSERT_TRUE(v->imgBtnFight.Get());
    EXPECT_TRUE(v->imgBtnFight.Get()->locked);
    // The scale is taken now and again 20 steps later; if it has not moved, the button is not
    // pulsing.
    const engine::Vector3 scale = v->imgBtnFight.Get()->transform()->localScale();
    test::Step(20);
    EXPECT_EQ(v->imgBtnFight.Get()->transform()->localScale().x, scale.x);
    // Skips the greyed button and calls the action itself, which must also refuse to open the
    // dialog when no ticket is left.
    v->OnPlay();
    test::Step(2);
    EXPECT_FALSE(DialogManager::CurrentDialog());
}

// Starts each test on a won tournament with the prize panel up and nothing paid yet.
class TournamentPrize : public TournamentScreen {
protected:
    void SetUp() override {
        TournamentScreen::SetUp();
        // Marks the first visit as done, otherwise the help popup would open along with the prize
        // panel and take the first back press.
        engine::Prefs::SetInt(TounamentView::kFirstVisitKey, 1);
        Record({true, true, true, true});
        ASSERT_EQ(Data().ERoundCurrent(), ETounamentRound::Completed);
        v = Open();
        ASSERT_TRUE(v && Shown(v->objWin));
        // The balances are read after opening because the hero and the stone of the prize are
        // known only from the view. Everything paid later is measured against these values.
        gems = DataManager::I().diamond();
        fragments = DataManager::I().GetFragment(v->IDHero);
        stones = DataManager::I().GetStone(v->IDStone);
    }
    // Compares with the balances from SetUp and not with the last call, so the amounts are totals.
    // Repeating the same numbers later in a test proves that nothing more was paid.
    void ExpectPaid(int g, int f, int s) {
        EXPECT_EQ(DataManager::I().diamond() - gems, g);
        EXPECT_EQ(DataManager::I().GetFragment(v->IDHero) - fragments, f);
        EXPECT_EQ(DataManager::I().GetStone(v->IDStone) - stones, s);
    }
    static bool StoredTaken() {
        auto d = TournamentData::FromJson(engine::Prefs::GetString(DataManager::kTournamentKey, ""));
        return d && d->prizeTaken;
    }
    TounamentView* v = nullptr;
    int gems = 0, fragments = 0, stones = 0;
};

TEST_F(TournamentPrize, TakingPaysFiftyTenAndOneOnceAndLaterVisitsShowTheChampionOnly) {
    EXPECT_FALSE(Shown(v->objNoThanks));
    // The plain choice is held back at first and appears only after a wait, which these steps
    // cover.
    test::Step(125);
    EXPECT_TRUE(Shown(v->objNoThanks));
    v->btnNoThanks.Get()->Press();
    test::Step(1);
    ExpectPaid(50, 10, 1);
    EXPECT_TRUE(StoredTaken());
    EXPECT_FALSE(Shown(v->objWin));
    v = Reopen();
    EXPECT_TRUE(Shown(v->iconWiner));
    EXPECT_FALSE(Shown(v->objWin));
    // Still the same totals, so coming back to a finished tournament pays nothing again.
    ExpectPaid(50, 10, 1);
}

TEST_F(TournamentPrize, AWatchedVideoPaysDoubleOnceAndTheBackKeyAfterItPaysNothingMore) {
    v->btnX2Reward.Get()->Press();
    test::Step(1);
    ASSERT_EQ(placements, std::vector<std::string>{"TournamentView"});
    EXPECT_FALSE(v->btnX2Reward.Get()->interactable());
    // Calls the action past the disabled button, so the refusal has to come from the action
    // itself.
    v->OnX2Reward();  // a second tap while the video runs asks for nothing
    EXPECT_EQ(placements.size(), 1u);
    ASSERT_TRUE(FinishVideo(true));
    // Twice the plain prize of 50, 10 and 1, and stored as taken at once, before the panel has
    // closed.
    ExpectPaid(100, 20, 2);
    EXPECT_EQ(Text(v->txtValueGem), "x100");
    EXPECT_TRUE(StoredTaken());
    // The panel is still up for a second: the back key takes nothing more.
    ASSERT_TRUE(Shown(v->objWin));
    Back();
    ExpectPaid(100, 20, 2);
    // Enough for the delayed closing of the panel. The view must still be the current one, so the
    // back press above did not leave the screen either.
    test::Step(70);
    EXPECT_FALSE(Shown(v->objWin));
    EXPECT_EQ(ViewManager::I().currentView.Get(), v);
}

TEST_F(TournamentPrize, ASkippedVideoLeavesBothChoices) {
    v->OnX2Reward();
    ASSERT_TRUE(FinishVideo(false));
    ExpectPaid(0, 0, 0);
    EXPECT_TRUE(Shown(v->objWin));
    // A video that was not watched pays nothing and gives the button back, so the player can try
    // again or take the plain prize.
    EXPECT_TRUE(Shown(v->btnX2Reward));
    EXPECT_TRUE(v->btnX2Reward.Get()->interactable());
    EXPECT_TRUE(Shown(v->btnNoThanks));
    EXPECT_FALSE(StoredTaken());
}

// Neither leaving nor starting over may lose a prize that is still waiting. Each of them pays the
// plain amount first.
TEST_F(TournamentPrize, TheBackKeyOrRestartWithThePanelUpTakesThePrizeFirst) {
    Back();
    ExpectPaid(50, 10, 1);
    EXPECT_EQ(ViewManager::I().currentView.Get(), v);  // the first press only takes the prize
    v = Reopen();
    EXPECT_FALSE(Shown(v->objWin));
    // A new tournament clears the mark: its own win pays again.
    v->btnRestart.Get()->Press();
    test::Step(1);
    // Checked in the live data and in the stored text: a mark left behind in either could block
    // the prize of the next tournament.
    EXPECT_FALSE(Data().prizeTaken);
    EXPECT_FALSE(StoredTaken());
    // Four wins complete the new bracket, just as in SetUp, so the panel comes up a second time.
    Record({true, true, true, true});
    v = Reopen();
    EXPECT_TRUE(Shown(v->objWin));
    // Restart is called while the panel is open, so it has to pay the second 50 gems before it
    // replaces the bracket.
    v->OnRestart();
    EXPECT_EQ(DataManager::I().diamond() - gems, 100);  // two plain prizes, one per won tournament
}

}  // namespace
}  // namespace kf
