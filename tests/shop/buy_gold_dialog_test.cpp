// The single-reward dialog: it shows what the payer credited, credits only a video's extra (×2, or
// ×3 on every sixth offer), stops offering after seven videos a day, and pays nothing on its own
// for closing, flights or late answers.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "foundation/config_data_manager.hpp"
#include "progression/reward_fixture.hpp"
#include "progression/reward_grant.hpp"

namespace kf::test {
namespace {

using engine::Prefs;
using Popup::ShowReward::ItemType;

// Each test opens the dialog, plays the player's taps, and compares whole Wallet snapshots, so a
// stray change to another currency fails as well as a wrong amount. The video runs in two halves:
// Press records a placement in placements and leaves the answer callback in pendingVideo, and
// FinishVideo delivers the answer. Between the two a test can press again, close the dialog or
// keep the callback for later.
class BuyGoldDialogTest : public RewardTest {
protected:
    // A payer's coins: credited with the (free) grant, then shown.
    BuyGoldDialog* ShowCoins(int gold, bool isX2) {
        // The grant happens before Show, so a wallet snapshot taken before ShowCoins has to add
        // the gold itself to match what is held once the dialog is open.
        auto card = Record(ItemType::COIN, 0, gold);
        GrantReward(card, "test");
        auto p = std::make_shared<BuyGoldDialogParams>();
        p->gold = gold;
        p->isX2 = isX2;
        p->location = "test";
        p->isCredited = true;
        DialogManager::Show(DialogIndex::BuyGoldDialog, p);
        // The cast gives null when no dialog or one of another type is on top, which is why
        // callers assert on the result before using it.
        return dynamic_cast<BuyGoldDialog*>(DialogManager::CurrentDialog());
    }
    // This looks at the whole parent chain, so a button that is active itself but sits under a
    // hidden parent counts as not shown, as does an empty reference.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
};

TEST_F(BuyGoldDialogTest, CoinsWithTheOfferDoubleOnceByVideo) {
    const Wallet start = Wallet::Now();
    auto* d = ShowCoins(500, true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtX2->text, "X2");
    Step(120);  // the coins fly to the counter and credit nothing more
    Wallet paid = start;
    paid.gold += 500;
    EXPECT_EQ(Wallet::Now(), paid);
    EXPECT_TRUE(Shown(d->btnVideo));
    EXPECT_FALSE(Shown(d->btnClaim));
    ASSERT_TRUE(d->btnVideo->Press());
    EXPECT_FALSE(d->btnVideo->Press());  // one request at a time
    ASSERT_EQ(placements, std::vector<std::string>{"X2_COIN"});
    // A copy of the callback is kept so that the same answer can be given a second time after
    // FinishVideo has delivered the first.
    auto again = pendingVideo;
    ASSERT_TRUE(FinishVideo(true));
    again(true);  // a repeated answer pays nothing more
    paid.gold += 500;
    EXPECT_EQ(Wallet::Now(), paid);
    // The text shows credited plus extra, 500 + 500, although the video itself added only 500 to
    // the wallet.
    EXPECT_EQ(d->txtValue->text, "x1000");
    EXPECT_EQ(d->txtRemaining->text, "1/7");
    EXPECT_FALSE(Shown(d->btnVideo));
    EXPECT_TRUE(Shown(d->btnClaim));
    // Gives whatever the answer started on screen time to play out; the wallet must stay at start
    // + 1000.
    Step(120);
    EXPECT_EQ(Wallet::Now(), paid);
}

TEST_F(BuyGoldDialogTest, TheSixthOfferIsTripledAndOpeningsWithoutTheOfferDoNotCount) {
    struct Open {
        bool isX2;
        const char* label;
    };
    // Counting only the openings with isX2, the eighth entry is offer number six and gets X3, and
    // the ninth is back to X2. If plain openings counted too, the triple would fall on the sixth
    // entry, which has no offer.
    const Open opens[] = {{true, "X2"},     {true, "X2"}, {false, nullptr}, {true, "X2"}, {true, "X2"},
                          {false, nullptr}, {true, "X2"}, {true, "X3"},     {true, "X2"}};
    int n = 0;
    for (const Open& o : opens) {
        ++n;
        auto* d = ShowCoins(100, o.isX2);
        ASSERT_NE(d, nullptr);
        if (o.label) {
            EXPECT_EQ(d->txtX2->text, o.label) << "opening " << n;
            // The label is turned into a std::string because comparing two const char pointers
            // would compare addresses, not text.
            if (std::string(o.label) == "X3") {
                const int gold = DataManager::I().gold();
                ASSERT_TRUE(d->btnVideo->Press());
                ASSERT_TRUE(FinishVideo(true));
                // ShowCoins has already credited the first 100, so tripling adds only 200 more
                // while the dialog shows the full x300.
                EXPECT_EQ(DataManager::I().gold(), gold + 200);
                EXPECT_EQ(d->txtValue->text, "x300");
            }
        } else {
            EXPECT_FALSE(Shown(d->btnVideo)) << "opening " << n;
        }
        DialogManager::Hide(d);
        Step(1);
    }
}

TEST_F(BuyGoldDialogTest, TheSeventhVideoOfTheDayWithdrawsTheOffer) {
    // The key counts videos used, not videos left: one watched video makes the text read 1/7, so a
    // stored 7 means the day is used up.
    Prefs::SetInt(BuyGoldDialog::kRemainingKey, 7);
    auto* d = ShowCoins(200, true);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(Shown(d->btnVideo));
    EXPECT_TRUE(Shown(d->btnClaim));
    EXPECT_FALSE(d->objRemaining->activeInHierarchy());
    // Calling the handler directly goes past the hidden button, so the handler has to refuse by
    // itself; no placement may be asked for.
    d->OnX2Rward();
    EXPECT_TRUE(placements.empty());
}

TEST_F(BuyGoldDialogTest, HeroFragmentsAreCreditedBeforeTheCardShowsAndTheBarCountsThem) {
    const auto& heroes = ConfigDataManager::configHeroData->records;
    const auto& upgrade = ConfigDataManager::configHeroUpgrade->records.front();
    // Minus one marks "not found"; the loop keeps the first hero of each sort, and the assertions
    // below stop the test if the table lacks one.
    int locked = -1, unlocked = -1;
    for (int i = 0; i < static_cast<int>(heroes.size()); ++i) {
        if (heroes[static_cast<size_t>(i)].getUnlocked() && unlocked < 0) unlocked = i;
        if (!heroes[static_cast<size_t>(i)].getUnlocked() && locked < 0) locked = i;
    }
    ASSERT_GE(locked, 0);
    ASSERT_GE(unlocked, 0);
    struct Case {
        int id;
        int needed;
    };
    // The bar's target depends on the hero's state: an unlocked hero counts towards its next
    // upgrade, a locked one towards its unlock.
    for (const Case& c : {Case{unlocked, upgrade.GetFragmentUpgrade(unlocked)},
                          Case{locked, upgrade.GetFragmentUnlock(locked).value}}) {
        const int before = DataManager::I().GetFragment(c.id);
        auto p = std::make_shared<HeroFragmentDialogParams>();
        p->id = c.id;
        p->value = 3;
        p->location = "test";  // not credited by a payer: the dialog pays it once
        DialogManager::Show(DialogIndex::BuyGoldDialog, p);
        auto* d = dynamic_cast<BuyGoldDialog*>(DialogManager::CurrentDialog());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(DataManager::I().GetFragment(c.id), before + 3);
        EXPECT_EQ(d->txtPogress->text, std::to_string(before + 3) + "/" + std::to_string(c.needed)) << c.id;
        ASSERT_TRUE(d->btnVideo->Press());
        ASSERT_TRUE(FinishVideo(true));
        // Three fragments came with the opening and three with the video, so 6 in all; the check
        // after Hide shows that closing does not pay the first three again.
        EXPECT_EQ(DataManager::I().GetFragment(c.id), before + 6);
        EXPECT_EQ(d->txtPogress->text, std::to_string(before + 6) + "/" + std::to_string(c.needed)) << c.id;
        DialogManager::Hide(d);
        Step(1);
        EXPECT_EQ(DataManager::I().GetFragment(c.id), before + 6);
    }
}

TEST_F(BuyGoldDialogTest, TearingDownTheDialogsMidFlightKeepsTheAmountAsPaid) {
    const Wallet start = Wallet::Now();
    auto* d = ShowCoins(700, true);
    ASSERT_NE(d, nullptr);
    Step(10);                            // the coins are in the air
    // The layer is switched off and then destroyed while the flight is running, so its end is
    // never reached normally. The 700 was credited before the dialog opened, so it must be neither
    // lost nor paid twice.
    dm->gameObject()->SetActive(false);  // the dialog layer goes (scene change)
    engine::Destroy(dm->gameObject());
    Step(2);
    Wallet paid = start;
    paid.gold += 700;
    EXPECT_EQ(Wallet::Now(), paid);
}

TEST_F(BuyGoldDialogTest, AnUnknownRecordShowsNothingAndPaysNothing) {
    auto* first = ShowCoins(300, true);
    ASSERT_NE(first, nullptr);
    DialogManager::Hide(first);
    Step(1);
    const Wallet before = Wallet::Now();
    // These params are of a kind the dialog has no reward for. The checks on first show that the
    // 300 of the earlier opening is not left in the dialog, where it could be paid again.
    DialogManager::Show(DialogIndex::BuyGoldDialog, std::make_shared<MessageDialogParams>());
    EXPECT_TRUE(dm->dialogStack.empty());
    EXPECT_FALSE(first->hasReward());
    EXPECT_EQ(first->value, 0);
    Step(120);
    EXPECT_EQ(Wallet::Now(), before);
}

TEST_F(BuyGoldDialogTest, TheExitButtonComesAfterTwoSecondsOrAtOnceAfterAFailedVideo) {
    auto* d = ShowCoins(50, true);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(Shown(d->btnExit));
    // Sixty steps are one second, short of the two that bring the button by itself, so its
    // appearance below is due to the failed video.
    Step(60);
    EXPECT_FALSE(Shown(d->btnExit));
    ASSERT_TRUE(d->btnVideo->Press());
    ASSERT_TRUE(FinishVideo(false));
    EXPECT_TRUE(Shown(d->btnExit));
    EXPECT_TRUE(Shown(d->btnVideo));
}

TEST_F(BuyGoldDialogTest, AVideoAnswerAfterTheDialogClosedPaysNothing) {
    auto* d = ShowCoins(400, true);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->btnVideo->Press());
    // The callback is taken out of pendingVideo so that the test can deliver it after the dialog
    // has been hidden.
    auto result = std::move(pendingVideo);
    pendingVideo = nullptr;
    DialogManager::Hide(d);
    const Wallet before = Wallet::Now();
    result(true);
    EXPECT_EQ(Wallet::Now(), before);
    // An answer that pays nothing must not use up one of the day's videos either.
    EXPECT_EQ(Prefs::GetInt(BuyGoldDialog::kRemainingKey, 0), 0);
}

TEST_F(BuyGoldDialogTest, EachKindShowsItsAmountAndPlacement) {
    struct Case {
        std::shared_ptr<DialogParams> params;
        const char* placement;
    };
    auto stone = std::make_shared<StoneDialogParams>();
    stone->id = 3;
    stone->value = 2;
    stone->isX2 = true;
    stone->isCredited = true;
    auto ticket = std::make_shared<TicketSpinDialogParams>();
    ticket->value = 1;
    ticket->isCredited = true;
    auto epic = std::make_shared<EpicKeyDialogParams>();
    epic->value = 2;
    epic->isCredited = true;
    const Case cases[] = {{stone, "X2_STONE"}, {ticket, "X2_TICKET_SPIN"}, {epic, "X2_EPIC_KEY"}};
    for (const Case& c : cases) {
        placements.clear();
        DialogManager::Show(DialogIndex::BuyGoldDialog, c.params);
        auto* d = dynamic_cast<BuyGoldDialog*>(DialogManager::CurrentDialog());
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->btnVideo->Press());
        EXPECT_EQ(placements, std::vector<std::string>{c.placement});
        // Taken after the opening, so the difference is the video's extra alone. Three openings
        // stay short of the tripled sixth offer, so the extra equals the amount shown, for example
        // 2 more stones of id 3.
        const Wallet before = Wallet::Now();
        ASSERT_TRUE(FinishVideo(true));
        Wallet after = before;
        if (c.params == stone) after.stones[3] += 2;
        if (c.params == ticket) after.ticket += 1;
        if (c.params == epic) after.epic += 2;
        EXPECT_EQ(Wallet::Now(), after) << c.placement;
        DialogManager::Hide(d);
        Step(1);
    }
}

}  // namespace
}  // namespace kf::test
