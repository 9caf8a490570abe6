// The casino: the segment draw and the chapter's amounts, the featured hero, and the four ways to
// spin, each paid with its segment's reward in one step, so the turn and the dialog only show it.
#include "shop/casino_view.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/current_user.hpp"
#include "progression/popup_unlock.hpp"
#include "progression/reward_fixture.hpp"

namespace kf::test {
namespace {

using engine::Prefs;
using Mission = ConfigDailyMissionRecord::TypeMission;
using Popup::ShowReward::ItemType;

// Checks the casino from the inside out: the reward table and its draw, the arithmetic of the
// wheel's turn, then a built CasinoView driven through its button handlers. The view tests compare
// wallets right after the tap or the video's answer, because that is when price and reward are
// booked; the steps run afterwards must change nothing. Video requests go to a hook that stores
// the callback, so each test decides when and how it is answered. The view's table, hero choice
// and hook are static, so the fixture sets them anew before each test.
int CasinoCount() { return DataManager::I().GetDailyMission(static_cast<int>(Mission::CASINO)).number; }

TEST(CasinoTable, WeightsOfNinetyNineAndTheTopOfTheDrawLandsOnTheLastSegment) {
    // These tests have no fixture to prepare the prefs, so they switch to the in-memory store
    // themselves before anything is read.
    engine::Prefs::UseMemory();
    const auto table = casino::BuildTable();
    ASSERT_EQ(table.size(), 8u);
    int sum = 0;
    for (const auto& s : table) sum += s.chance;
    EXPECT_EQ(sum, 99);
    EXPECT_EQ(casino::SegmentFor(table, 0.999f), 7);
    // A draw of exactly 1 stands at the very end of the summed weights, where a strict comparison
    // finds no segment; it must still give index 7 and not run past the table.
    EXPECT_EQ(casino::SegmentFor(table, 1.0f), 7);
    EXPECT_EQ(casino::SegmentFor(table, 0.0f), 0);
    // A point 25.5 along the 99 lies beyond the first segment's weight and within the second's.
    EXPECT_EQ(casino::SegmentFor(table, 25.5f / 99.0f), 1);
}

TEST(CasinoTable, ChapterThreeRaisesCoinsAndGemsAndThePrice) {
    engine::Prefs::UseMemory();
    // The chapter has to be set before BuildTable, which works out the amounts when it is called.
    // They are listed in wheel order, the same index that SegmentFor returns.
    DataManager::I().SetMapCurrent(3);
    std::vector<int> amounts;
    for (const auto& s : casino::BuildTable()) amounts.push_back(s.amount);
    EXPECT_EQ(amounts, (std::vector<int>{3500, 1, 5250, 17500, 7000, 87, 12250, 1}));
    EXPECT_EQ(casino::CoinSpinPrice(), 8750);
}

TEST(WheelTurnTest, EndsAtTheSegmentUnderThePointerAfterManyBackwardTurns) {
    // The fixed seed repeats the same draws on every run, so a failure can be reproduced.
    engine::Random rng(42);
    for (int k = 0; k < 8; ++k) {
        const WheelTurn t = WheelTurn::Draw(k, rng);
        EXPECT_GE(t.offset, -10);
        EXPECT_LE(t.offset, 9);
        EXPECT_GE(t.turns, 12);
        EXPECT_LE(t.turns, 17);
        // Modulo whole turns the wheel stops within the segment's half width of 45·k.
        const float rest = std::fmod(t.EndAngle() - 45.0f * k + 3600.0f * 4, 360.0f);
        // Folds the remainder to the nearer side of the segment, so 353 becomes -7 and not a large
        // miss. The 14400 added above keeps the argument of fmod positive for a backward turn of
        // up to 17 rounds, as fmod keeps the sign of its argument.
        const float off = rest > 180 ? rest - 360 : rest;
        EXPECT_LE(std::abs(off), 10.0f);
    }
    // The idle swing goes from -10 to 10 between 0 and 3 and is back at 6, so one full swing takes
    // 6.
    EXPECT_FLOAT_EQ(IdleSwingAngle(0), -10.0f);
    EXPECT_FLOAT_EQ(IdleSwingAngle(3), 10.0f);
    EXPECT_FLOAT_EQ(IdleSwingAngle(6), -10.0f);
}

class CasinoViewTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // The table is static and its amounts depend on the chapter, so one left by an earlier
        // test could carry the wrong prizes into this one.
        CasinoView::sConfigReward.clear();
        CasinoView::IdFromShop = -1;
        // The hook is in place before the view is built, so no request can go elsewhere. It keeps
        // only the latest callback, while placements keeps the name of each request.
        CasinoView::videoRequest = [this](const std::string& placement, std::function<void(bool)> done) {
            placements.push_back(placement);
            pendingVideo = std::move(done);
        };
        root = CasinoView::Build(canvas->transform());
        view = root->GetComponent<CasinoView>();
        view->Setup(nullptr);
        view->WalkedIn();
        Step(1);
    }
    void TearDown() override {
        // The hook captured this fixture's address and is static, so it must be dropped before the
        // fixture goes; a later call would reach a dead object.
        CasinoView::videoRequest = nullptr;
        CasinoView::sConfigReward.clear();
        RewardTest::TearDown();
    }
    // Lets the turn and the half second after it run.
    void FinishTurn() { Step(static_cast<int>((WheelTurn::kDuration + 0.6f) * 60) + 5); }
    static Wallet Plus(Wallet w, const Popup::ShowReward::CardData& c) { return w.With({c}); }

    engine::GameObject* root = nullptr;
    CasinoView* view = nullptr;
};

TEST_F(CasinoViewTest, ACoinSpinIsPaidAndCreditedAtTheTapAndTheDialogOnlyShowsIt) {
    // The gold is added before the snapshot, so start already holds enough for the price and only
    // the spin changes the wallet.
    DataManager::I().AddGold(20000, "test");
    const Wallet start = Wallet::Now();
    const int mission = CasinoCount();
    view->FreeSpin();
    EXPECT_TRUE(view->isSpinning);
    // The segment is drawn at the tap, so it can be read before the wheel has moved; the expected
    // reward is worked out from it.
    const int k = view->lastTurn().segment;
    Wallet paid = start;
    // Price and reward are checked together: the wallet must equal start minus CoinSpin plus the
    // card of the drawn segment.
    paid.gold -= view->CoinSpin;
    paid = Plus(paid, CasinoView::SpinCard(CasinoView::sConfigReward[static_cast<size_t>(k)]));
    EXPECT_EQ(Wallet::Now(), paid);
    EXPECT_EQ(CasinoCount(), mission + 1);
    EXPECT_FALSE(view->FreeButton->interactable());
    view->FreeSpin();  // no second spin while the wheel turns
    EXPECT_EQ(Wallet::Now(), paid);
    // This stops just after the turn but inside the half-second pause, the only moment when the
    // wheel rests and no dialog is open yet.
    Step(static_cast<int>(WheelTurn::kDuration * 60) + 3);
    // The wheel has stopped with the drawn segment under the pointer; the dialog follows.
    EXPECT_NEAR(view->RotateObject->localRotationZ(), view->lastTurn().EndAngle(), 0.01f);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    FinishTurn();
    EXPECT_FALSE(view->isSpinning);
    ASSERT_NE(dynamic_cast<BuyGoldDialog*>(DialogManager::CurrentDialog()), nullptr);
    Step(120);
    EXPECT_EQ(Wallet::Now(), paid);
    EXPECT_TRUE(view->FreeButton->interactable());
}

TEST_F(CasinoViewTest, AKillMidTurnKeepsTheRewardCreditedOnce) {
    DataManager::I().AddGold(20000, "test");
    view->FreeSpin();
    // Taken after the tap, so it already holds both the price and the reward; destroying the view
    // must neither undo nor repeat them.
    const Wallet paid = Wallet::Now();
    Step(60);
    engine::Destroy(root);
    // Gives anything left over from the turn ample time to run; a late callback would show up as a
    // dialog or a changed wallet.
    Step(600);
    EXPECT_EQ(Wallet::Now(), paid);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

TEST_F(CasinoViewTest, TheBackButtonIsIgnoredWhileTheWheelTurnsOrAVideoSpinWaits) {
    // Zero marks today's free spin as unused, so FreeSpin2 is sure to start the wheel.
    Prefs::SetInt("casinoview.free.today", 0);
    view->FreeSpin2();
    EXPECT_TRUE(view->IsBusy());
    view->OnBack();  // ignored: the turn goes on to its reward
    EXPECT_TRUE(view->isSpinning);
    FinishTurn();
    DialogManager::Hide();
    Step(30);
    view->AdsSpin();
    ASSERT_EQ(placements.size(), 1u);
    // The wheel is standing still here, so the view is busy only because a video is pending.
    EXPECT_TRUE(view->IsBusy());
    // A failed video must free the view again, or the player could neither spin nor leave.
    FinishVideo(false);
    EXPECT_FALSE(view->IsBusy());
    EXPECT_TRUE(view->FreeButton->interactable());
}

TEST_F(CasinoViewTest, TheFreeSpinIsOnceADay) {
    const Wallet start = Wallet::Now();
    view->FreeSpin2();
    EXPECT_EQ(Prefs::GetInt("casinoview.free.today"), 1);
    const Wallet paid = Wallet::Now();
    // The free spin costs nothing, so any difference is the reward; an equal wallet would mean a
    // segment that pays nothing.
    EXPECT_NE(paid, start);
    FinishTurn();
    DialogManager::Hide();
    Step(30);
    // The wheel has stopped and the dialog is closed, so the stored flag for today is what turns
    // this tap down.
    view->FreeSpin2();
    EXPECT_FALSE(view->isSpinning);
    EXPECT_EQ(Wallet::Now(), paid);
}

TEST_F(CasinoViewTest, VideoSpinsStopAtFiveADayAndPayOnlyForAWatchedVideo) {
    // The key counts spins used: starting at 4, one watched video makes it 5 and the text reads
    // 5/5.
    Prefs::SetInt("remaining.spin", 4);
    const Wallet start = Wallet::Now();
    view->AdsSpin();
    ASSERT_EQ(placements, std::vector<std::string>{"Casino"});
    EXPECT_EQ(Wallet::Now(), start);  // nothing before the video's answer
    ASSERT_TRUE(FinishVideo(true));
    EXPECT_EQ(Prefs::GetInt("remaining.spin"), 5);
    EXPECT_TRUE(view->isSpinning);
    EXPECT_NE(Wallet::Now(), start);
    EXPECT_EQ(view->txtRemaining->text, "5/5");
    FinishTurn();
    DialogManager::Hide();
    Step(30);
    view->AdsSpin();
    EXPECT_EQ(placements.size(), 1u);  // the sixth of the day asks for nothing
}

TEST_F(CasinoViewTest, TenSpinsTakeFourHundredFiftyGemsForTenCreditedCards) {
    DataManager::I().AddDiamond(500, "test");
    const Wallet start = Wallet::Now();
    const int mission = CasinoCount();
    view->SpinByGem();
    EXPECT_FALSE(view->isSpinning);  // the wheel does not turn
    auto* reveal = dynamic_cast<Popup::ShowReward::PopupShowReward*>(DialogManager::CurrentDialog());
    ASSERT_NE(reveal, nullptr);
    // Ten spins bought together count as ten for the daily mission, even though the wheel never
    // turns.
    EXPECT_EQ(CasinoCount(), mission + 10);
    const Wallet now = Wallet::Now();
    // Every card is one of the wheel's kinds (coins, gems or tickets), credited with the spend.
    const int won = (now.gold - start.gold) + (now.gem - start.gem + 450) + (now.ticket - start.ticket);
    // The sum adds the 450 gems spent back in to get the gross winnings. Ten cards of at least 1
    // each make at least 10, whatever was drawn.
    EXPECT_GE(won, 10);
    // Coins, gems and tickets are copied from the result, so the comparison below can fail only on
    // the other fields, which must stay as they were.
    Wallet expectedOthers = start;
    expectedOthers.gold = now.gold;
    expectedOthers.gem = now.gem;
    expectedOthers.ticket = now.ticket;
    EXPECT_EQ(now, expectedOthers);  // no hero fragments or other kinds
    Step(600);
    EXPECT_EQ(Wallet::Now(), now);  // the reveal credits nothing more
}

TEST_F(CasinoViewTest, TenSpinTicketSegmentsGiveTicketCards) {
    // The table has to be filled before it is indexed; index 1 is one of its ticket segments.
    CasinoView::EnsureTable();
    const auto card = CasinoView::TenSpinCard(CasinoView::sConfigReward[1]);
    EXPECT_EQ(card.itemType, ItemType::TICKET_SPIN);
    EXPECT_EQ(card.value, 1);
}

TEST_F(CasinoViewTest, TooFewGemsOrCoinsSpinNothing) {
    const Wallet start = Wallet::Now();
    const int mission = CasinoCount();
    // These guards make sure the starting wallet is below both prices; otherwise the refusals
    // below would prove nothing.
    ASSERT_LT(DataManager::I().diamond(), 450);
    ASSERT_LT(DataManager::I().gold(), view->CoinSpin);
    view->SpinByGem();
    view->FreeSpin();
    EXPECT_FALSE(view->isSpinning);
    EXPECT_EQ(Wallet::Now(), start);
    EXPECT_EQ(CasinoCount(), mission);
}

TEST_F(CasinoViewTest, TheFeaturedHeroIsTheShopsPickOrALockedCandidate) {
    // A hero passed in wins over the draw, so the random value plays no part here.
    EXPECT_EQ(casino::FeaturedHero(5, 0.0f), 5);
    // Sent by the hero shop with hero 5, which is no candidate of the draw; leaving forgets it.
    CasinoView::IdFromShop = 5;
    view->Setup(nullptr);
    EXPECT_EQ(view->ID_Hero, 5);
    view->WalkedOut();
    EXPECT_EQ(CasinoView::IdFromShop, -1);
    view->Setup(nullptr);
    // Without a choice from the shop the hero is drawn at random, so the test accepts each of the
    // four candidates.
    EXPECT_TRUE(view->ID_Hero == 2 || view->ID_Hero == 8 || view->ID_Hero == 11 || view->ID_Hero == 13)
        << view->ID_Hero;
    const auto& heroes = ConfigDataManager::configHeroData->records;
    for (int id : {2, 8, 11, 13}) heroes[static_cast<size_t>(id)].setUnlocked();
    // With all four candidates unlocked nothing is left to draw from, and the result is hero 13.
    // CheckFeatured then hides the area for an unlocked hero and moves the wheel into the room.
    EXPECT_EQ(casino::FeaturedHero(-1, 0.3f), 13);
    view->ID_Hero = 13;
    view->CheckFeatured();
    EXPECT_FALSE(view->objFeatured->activeSelf());
    EXPECT_EQ(view->rtfSpin->anchoredPosition.x, -160.0f);
    EXPECT_EQ(view->rtfSpin->anchoredPosition.y, 0.0f);
}

TEST_F(CasinoViewTest, TenTicketsUnlockTheFeaturedHeroInOneStep) {
    // Set by hand because Setup would draw one of several heroes at random.
    view->ID_Hero = 8;
    const auto& hero = ConfigDataManager::configHeroData->records[8];
    ASSERT_FALSE(hero.getUnlocked());
    DataManager::I().AddTicketSpin(9, "test");
    // Nine tickets are one short of the price, so the hero stays locked and no ticket is taken.
    view->UnlockFeatured();
    EXPECT_FALSE(hero.getUnlocked());
    EXPECT_EQ(DataManager::I().ticket_spin(), 9);
    DataManager::I().AddTicketSpin(1, "test");
    // The button appears as soon as the tenth ticket is added, without the view being set up
    // again.
    EXPECT_TRUE(view->objBtnGetFeatured->activeSelf());
    const int team[3] = {GameManager::I().player(), GameManager::I().player2(), GameManager::I().player3()};
    view->UnlockFeatured();
    EXPECT_TRUE(hero.getUnlocked());
    EXPECT_EQ(DataManager::I().ticket_spin(), 0);
    // The hero heads the team with the slot swap (it stood in none, so only the first slot moves).
    EXPECT_EQ(GameManager::I().player(), 8);
    EXPECT_EQ(GameManager::I().player2(), team[1]);
    EXPECT_EQ(GameManager::I().player3(), team[2]);
    auto* celebration = dynamic_cast<PopupUnlock*>(DialogManager::CurrentDialog());
    ASSERT_NE(celebration, nullptr);
    EXPECT_EQ(celebration->ID, 8);
    EXPECT_FALSE(celebration->isRankup);
    view->UnlockFeatured();  // already unlocked: no second spend
    EXPECT_EQ(DataManager::I().ticket_spin(), 0);
    // Once the celebration closes, the featured area, now done with, gives way to the wheel.
    EXPECT_TRUE(view->objFeatured->activeSelf());
    Step(60 * 5);
    celebration->OnBack();
    Step(30);
    EXPECT_FALSE(view->objFeatured->activeSelf());
    EXPECT_EQ(view->rtfSpin->anchoredPosition.x, -160.0f);
}

TEST_F(CasinoViewTest, AVideoSpinWaitsAMinuteForTheNextAndTheDaysLastWaitsForTomorrow) {
    StartClock();
    Step(2);
    struct Phase {
        int usedBefore;
        bool dayTimer;  // the countdown shows the time to the day change instead of the minute
    };
    // With 3 used, the spin is the fourth and the next waits a minute; with 4 used, it is the
    // fifth and last, and the wait runs to the day change.
    for (const Phase& phase : {Phase{3, false}, Phase{4, true}}) {
        Prefs::SetInt("remaining.spin", phase.usedBefore);
        const size_t asked = placements.size();
        view->AdsSpin();
        ASSERT_EQ(placements.size(), asked + 1);
        ASSERT_TRUE(FinishVideo(true));
        FinishTurn();
        DialogManager::Hide();
        Step(30);
        EXPECT_TRUE(view->videoNotReaddy->activeSelf());
        EXPECT_FALSE(view->videoReaddy->activeSelf());
        // The turn and the closing of the dialog use up part of the minute, so only the hours and
        // minutes are compared; the seconds depend on how long that took.
        const std::string shown = view->txtTimeCountdown->text;
        if (phase.dayTimer)
            EXPECT_EQ(shown, CurrentUser::main()->_OnedaySchedule->GetTimerMinutesAndHourAndSecond());
        else
            EXPECT_EQ(shown.substr(0, 6), "00:00:") << shown;  // under a minute left
        view->AdsSpin();                                       // during the wait: nothing is asked
        EXPECT_EQ(placements.size(), asked + 1);
        EXPECT_FALSE(view->IsBusy());
        // A full 60 seconds on top of the time already gone is sure to outlast the wait. It also
        // lets the next phase ask for its video, while in the last phase the button must stay
        // blocked.
        Step(60 * 60);  // the minute has passed
        EXPECT_EQ(view->videoReaddy->activeSelf(), !phase.dayTimer);
        EXPECT_EQ(view->videoNotReaddy->activeSelf(), phase.dayTimer);
    }
    // With the minute passed and spins left, the button asks for a video again.
    Prefs::SetInt("remaining.spin", 0);
    const size_t asked = placements.size();
    view->AdsSpin();
    EXPECT_EQ(placements.size(), asked + 1);
}

TEST_F(CasinoViewTest, OnAFourByThreeScreenTheWheelAreaShrinksAndTheTitleComesDown) {
    const engine::Vector2 wide = view->rtfTitle->anchoredPosition;
    EXPECT_FLOAT_EQ(view->tfMid->localScale().x, 1.0f);
    engine::Platform::SetScreenSize(960, 720);
    // The layout follows the screen size when the view is enabled, so it is switched off and on
    // after the change.
    root->SetActive(false);
    root->SetActive(true);
    // The screen size is global, so it is put back at once for the tests that follow; the view
    // keeps the layout it has just taken.
    engine::Platform::SetScreenSize(1280, 720);
    EXPECT_FLOAT_EQ(view->tfMid->localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(view->tfMid->localScale().y, 0.75f);
    EXPECT_EQ(view->rtfTitle->anchoredPosition.x, view->tabletTitlePos.x);
    EXPECT_EQ(view->rtfTitle->anchoredPosition.y, view->tabletTitlePos.y);
    EXPECT_NE(view->rtfTitle->anchoredPosition.y, wide.y);
    EXPECT_EQ(view->tfButtonBack->anchoredPosition.x, 59.0f);
}

TEST_F(CasinoViewTest, TheTicketCounterReadsItsText) {
    // Nothing on the view is called after this, so the text must follow the ticket count by
    // itself.
    DataManager::I().AddTicketSpin(3, "test");
    EXPECT_EQ(view->txtValueTicketCurrent->text, "<color=green>3</color>/10 TO GET");
}

}  // namespace
}  // namespace kf::test
