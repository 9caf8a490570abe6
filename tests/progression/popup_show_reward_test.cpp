// The reward reveal: cards one by one, the bonus card for a video, the summary, and the rule that
// a credited list is only shown — nothing a showing does or skips changes what the player got.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "progression/reward_grant.hpp"
#include "reward_fixture.hpp"

namespace kf::test {
namespace {

using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;
using Popup::ShowReward::PopupShowReward;
using Popup::ShowReward::RewardParams;

// Plays the reveal the way a player would: open a list, wait for the card to finish flipping,
// press next, and compare the wallet with a snapshot taken before the list was paid. The expected
// wallet is the snapshot plus the records, so both a missing payment and a double one fail the
// comparison.
class PopupShowRewardTest : public RewardTest {
protected:
    // Shows the list (as a payer that has credited it, when `credited`) and lets the first card open.
    PopupShowReward* Show(std::vector<CardData> list, bool credited = true) {
        params = std::make_shared<RewardParams>();
        params->listData = std::move(list);
        // Must come before the dialog is shown. The dialog pays a list that arrives uncredited,
        // and the grant is what keeps it from paying this one a second time.
        if (credited) GrantRewards(params->listData);
        DialogManager::Show(DialogIndex::PopupShowReward, params);
        auto* d = dynamic_cast<PopupShowReward*>(DialogManager::CurrentDialog());
        if (d) Flip(d);
        return d;
    }
    // Frames until the card on show has opened.
    static void Flip(PopupShowReward* d) {
        // isShow stays true while the card is flipping. The limit of 200 frames makes a card that
        // never opens fail the later checks instead of hanging the test.
        for (int i = 0; i < 200 && d->cardItem->isShow; ++i) Step(1);
    }
    static bool Next(PopupShowReward* d) { return d->btnNextCard->Press(); }
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        // Looks at the whole parent chain, so an active object under a hidden panel counts as not
        // shown. An empty reference counts as hidden too.
        return c && c->gameObject()->activeInHierarchy();
    }
    static int TilesShown(PopupShowReward* d) {
        int n = 0;
        for (auto& t : d->cardsItem2) n += Shown(t);
        return n;
    }
    std::vector<CardData> Three() {
        return {Record(ItemType::COIN, 0, 1200), Record(ItemType::HERO, 3, 4), Record(ItemType::STONE, 2, 1)};
    }
    // Shared with the dialog, which appends the bonus card to this same list. That is how a test
    // can read the bonus after the video.
    std::shared_ptr<RewardParams> params;
};

TEST_F(PopupShowRewardTest, AListOfOneGoesFromItsCardToTheSummaryWithoutAnOffer) {
    const Wallet before = Wallet::Now();
    auto* d = Show({Record(ItemType::GEM, 0, 30)});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->cardItem->txtAddValue->text, "x30");
    EXPECT_EQ(d->txtItemsRemaining->text, "0");
    // With a single card the remaining count is already 0, so the first press goes straight to the
    // summary and no video is offered.
    EXPECT_TRUE(Next(d));
    EXPECT_TRUE(Shown(d->objAllReward));
    EXPECT_FALSE(Shown(d->btnVideoAds));
    EXPECT_TRUE(placements.empty());
    EXPECT_EQ(TilesShown(d), 1);
    EXPECT_EQ(Wallet::Now(), before.With(params->listData));
}

TEST_F(PopupShowRewardTest, ThreeCardsThenTheOfferThenTheBonusCardCreditedOnceThenFourTiles) {
    const Wallet before = Wallet::Now();
    const std::vector<CardData> list = Three();
    auto* d = Show(list);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtItemsRemaining->text, "2");
    ASSERT_TRUE(Next(d));
    // Needed between presses, because next does nothing until the card has opened.
    Flip(d);
    EXPECT_EQ(d->cardItem->txtName->text, Popup::ShowReward::CardItem::ItemName(ItemType::HERO, 3));
    EXPECT_FALSE(Shown(d->btnVideoAds));
    ASSERT_TRUE(Next(d));
    Flip(d);
    EXPECT_EQ(d->txtItemsRemaining->text, "0");
    // The last card is open: the offer shows, the next button waits, the decline comes 2 s later.
    Step(1);
    EXPECT_TRUE(Shown(d->btnVideoAds));
    EXPECT_FALSE(d->btnNextCard->interactable());
    EXPECT_FALSE(Shown(d->txtNoThanks));
    // At 60 frames a second, 125 frames are just over the 2 s delay.
    Step(125);
    EXPECT_TRUE(Shown(d->txtNoThanks));
    EXPECT_EQ(Wallet::Now(), before.With(list));

    ASSERT_TRUE(d->btnVideoAds->Press());
    ASSERT_EQ(placements, std::vector<std::string>{"PopupShowReward"});
    // Copied before the first answer is delivered, so the same callback can be run again. The
    // second run must neither append a fifth record nor pay again.
    auto late = pendingVideo;  // the ad service might answer twice
    ASSERT_TRUE(FinishVideo(true));
    late(true);
    ASSERT_EQ(params->listData.size(), 4u);
    // The test doesn't fix what the bonus will be, so the expected wallet is built from the record
    // the dialog appended.
    const CardData bonus = params->listData.back();
    EXPECT_TRUE(bonus.isCredited);
    EXPECT_EQ(Wallet::Now(), before.With(list).With({bonus}));
    Flip(d);
    EXPECT_EQ(d->cardItem->txtAddValue->text, "x" + std::to_string(bonus.value));
    ASSERT_TRUE(Next(d));
    EXPECT_TRUE(Shown(d->objAllReward));
    EXPECT_EQ(TilesShown(d), 4);
    EXPECT_EQ(Wallet::Now(), before.With(list).With({bonus}));
}

TEST_F(PopupShowRewardTest, NextIsIgnoredWhileACardIsStillFlipping) {
    params = std::make_shared<RewardParams>();
    params->listData = Three();
    GrantRewards(params->listData);
    DialogManager::Show(DialogIndex::PopupShowReward, params);
    auto* d = dynamic_cast<PopupShowReward*>(DialogManager::CurrentDialog());
    ASSERT_NE(d, nullptr);
    // Doesn't go through the Show helper, which would wait for the card to open. Five frames in,
    // the first card is still flipping, so the press must leave the index at 0.
    Step(5);
    ASSERT_TRUE(d->cardItem->isShow);
    Next(d);
    EXPECT_EQ(d->numberCardCurrent, 0);
    Flip(d);
    Next(d);
    EXPECT_EQ(d->numberCardCurrent, 1);
}

TEST_F(PopupShowRewardTest, DecliningTheOfferLeadsToTheSummaryWithTheListAsPaid) {
    const Wallet before = Wallet::Now();
    const std::vector<CardData> list = Three();
    auto* d = Show(list);
    Next(d);
    Flip(d);
    Next(d);
    Flip(d);
    Step(130);
    ASSERT_TRUE(d->btnNoThanks->Press());
    EXPECT_TRUE(Shown(d->objAllReward));
    EXPECT_EQ(TilesShown(d), 3);
    EXPECT_TRUE(placements.empty());
    EXPECT_EQ(Wallet::Now(), before.With(list));
}

TEST_F(PopupShowRewardTest, AFailedVideoLeavesTheOfferAndPaysNothing) {
    const Wallet before = Wallet::Now();
    const std::vector<CardData> list = Three();
    auto* d = Show(list);
    Next(d);
    Flip(d);
    Next(d);
    Flip(d);
    Step(2);
    ASSERT_TRUE(d->btnVideoAds->Press());
    EXPECT_FALSE(d->btnVideoAds->Press());  // one request at a time: the button waits for the result
    EXPECT_EQ(placements.size(), 1u);
    ASSERT_TRUE(FinishVideo(false));
    EXPECT_TRUE(Shown(d->btnVideoAds));
    // The test itself has stepped just 2 frames since the card opened, far short of the 2 s delay:
    // a failed video brings up the decline along with the offer.
    EXPECT_TRUE(Shown(d->txtNoThanks));
    EXPECT_TRUE(d->btnVideoAds->interactable());
    EXPECT_EQ(params->listData.size(), 3u);
    EXPECT_EQ(Wallet::Now(), before.With(list));
}

TEST_F(PopupShowRewardTest, ClosingAfterTheFirstOfFiveCardsKeepsTheSpendAndTheWholeList) {
    const Wallet before = Wallet::Now();
    params = std::make_shared<RewardParams>();
    // Hero 1 appears twice on purpose of the sum: its two records must add up to 6 + 5 = 11
    // fragments, not overwrite one another.
    params->listData = {Record(ItemType::COIN, 0, 5000), Record(ItemType::HERO, 1, 6), Record(ItemType::HERO, 1, 5),
                        Record(ItemType::HERO, 7, 8), Record(ItemType::STONE, 5, 2)};
    {
        // The key and the whole list go into one commit before the dialog opens. Closing after the
        // first card therefore can't lose the four cards not yet seen.
        engine::Prefs::Transaction tx;
        DataManager::I().SpendEpicKey(1, "TabChestEpic");
        GrantRewards(params->listData);
        tx.Commit();
    }
    Wallet paid = before.With(params->listData);
    paid.epic -= 1;
    DialogManager::Show(DialogIndex::PopupShowReward, params);
    auto* d = dynamic_cast<PopupShowReward*>(DialogManager::CurrentDialog());
    ASSERT_NE(d, nullptr);
    Flip(d);
    // The back key waits for the summary.
    DialogManager::BackKeyRule(nullptr);
    EXPECT_EQ(DialogManager::CurrentDialog(), d);
    // Hide closes the dialog directly, past the rule that holds the back key until the summary.
    DialogManager::Hide(d);
    Step(10);
    EXPECT_TRUE(dm->dialogStack.empty());
    EXPECT_EQ(Wallet::Now(), paid);
}

TEST_F(PopupShowRewardTest, ARepeatedOpenEventShowsTheCardOnceAndPaysNothing) {
    const Wallet before = Wallet::Now();
    const std::vector<CardData> list = Three();
    auto* d = Show(list);
    Next(d);
    Flip(d);
    Next(d);
    int completions = 0;
    // The third card has not been flipped open yet, so the two events sent by hand below both
    // reach it during its showing. Only one may complete it.
    d->cardItem->OnShowComplete = [&] { ++completions; };
    engine::AnimationEvent open;
    open.name = d->cardItem->open_card;
    d->cardItem->HandleEvent(open);
    d->cardItem->HandleEvent(open);
    Flip(d);
    // Leaves time for a late second completion to turn up in the count.
    Step(100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Wallet::Now(), before.With(list));
}

TEST_F(PopupShowRewardTest, RecordsBeyondTheTilesHaveNoTileButArePaid) {
    std::vector<CardData> list;
    for (int i = 0; i < 13; ++i) list.push_back(Record(ItemType::COIN, 0, 100 + i));
    const Wallet before = Wallet::Now();
    auto* d = Show(list, false);
    ASSERT_NE(d, nullptr);
    // Jumps to the summary without going through the cards. The 13 coin records are worth 100 to
    // 112.
    d->OpenAllReward();
    EXPECT_EQ(TilesShown(d), static_cast<int>(d->cardsItem2.size()));
    // The last tile shows the record at index 10, x110, so there are 11 tiles. The records worth
    // 111 and 112 have no tile but are still in the wallet.
    EXPECT_EQ(d->cardsItem2.back()->txtValue->text, "x" + std::to_string(100 + 10));
    EXPECT_EQ(Wallet::Now(), before.With(list));
}

TEST_F(PopupShowRewardTest, AnUncreditedListIsPaidOnceEvenWhenTheDialogComesBackOnTop) {
    const Wallet before = Wallet::Now();
    const std::vector<CardData> list = Three();
    auto* d = Show(list, false);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Wallet::Now(), before.With(list));
    // A message over it, closed again: the reveal goes on and pays nothing more.
    DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>());
    DialogManager::Hide();
    EXPECT_EQ(DialogManager::CurrentDialog(), d);
    // Coming back on top must not restart the reveal: the index stays on the first card, and the
    // list, paid when first shown, isn't paid again.
    EXPECT_EQ(d->numberCardCurrent, 0);
    Next(d);
    Flip(d);
    EXPECT_EQ(d->numberCardCurrent, 1);
    EXPECT_EQ(Wallet::Now(), before.With(list));
}

TEST_F(PopupShowRewardTest, AVideoResultAfterTheShowingEndedIsIgnored) {
    struct Case {
        const char* how;
        bool reopen;      // a new showing of the pooled dialog instead of a plain close
        bool deactivate;  // taken off screen without closing (a scene change)
    };
    for (const Case& c :
         {Case{"closed", false, false}, Case{"shown again", true, false}, Case{"taken off screen", false, true}}) {
        const Wallet before = Wallet::Now();
        const std::vector<CardData> list = {Record(ItemType::COIN, 0, 10), Record(ItemType::GEM, 0, 2)};
        auto* d = Show(list);
        ASSERT_NE(d, nullptr) << c.how;
        Next(d);
        Flip(d);
        Step(2);
        ASSERT_TRUE(d->btnVideoAds->Press()) << c.how;
        // Takes the callback out so it can answer after the showing has ended. The explicit null
        // is needed because a moved-from callable isn't guaranteed to be empty.
        auto result = std::move(pendingVideo);
        pendingVideo = nullptr;
        if (c.deactivate)
            d->gameObject()->SetActive(false);
        else
            DialogManager::Hide(d);
        std::vector<CardData> second = {Record(ItemType::GEM, 0, 1)};
        if (c.reopen) Show(second);
        result(true);
        // The late result must add no bonus. When shown again, the gems are 2 from the first list
        // plus 1 from the second, and nothing for the video.
        Wallet expected = before.With(list);
        if (c.reopen) expected = expected.With(second);
        EXPECT_EQ(Wallet::Now(), expected) << c.how;
        if (c.reopen) DialogManager::Hide();
        // Deactivating doesn't close the dialog, so it is switched back on and hidden properly to
        // leave no open dialog behind.
        if (c.deactivate) {
            d->gameObject()->SetActive(true);
            DialogManager::Hide(d);
        }
        Step(2);
    }
}

TEST_F(PopupShowRewardTest, WithoutARewardListTheDialogGoesAndPaysNothing) {
    const Wallet before = Wallet::Now();
    // First the wrong type of params, then the right type with an empty list. In both cases the
    // dialog is off the stack as soon as Show returns.
    DialogManager::Show(DialogIndex::PopupShowReward, std::make_shared<MessageDialogParams>());
    EXPECT_TRUE(dm->dialogStack.empty());
    DialogManager::Show(DialogIndex::PopupShowReward, std::make_shared<RewardParams>());
    EXPECT_TRUE(dm->dialogStack.empty());
    EXPECT_EQ(Wallet::Now(), before);
}

TEST_F(PopupShowRewardTest, AHeroBarLeavesOutTheLaterRecordsOfTheSameHero) {
    DataManager::I().AddFragment(5, 10, "test");
    auto* d = Show({Record(ItemType::HERO, 5, 3), Record(ItemType::COIN, 0, 50), Record(ItemType::HERO, 5, 4)});
    ASSERT_NE(d, nullptr);
    // All records are credited before the first card opens: 10 + 3 + 4 = 17.
    ASSERT_EQ(DataManager::I().GetFragment(5), 17);
    const std::string first = d->cardItem->txtPogress->text;
    // The first card's bar subtracts the 4 fragments still to be revealed, 17 - 4 = 13. The last
    // card has no later record of this hero and shows the full 17.
    EXPECT_EQ(first.substr(0, first.find('/')), "13");
    Next(d);
    Flip(d);
    Next(d);
    Flip(d);
    const std::string last = d->cardItem->txtPogress->text;
    EXPECT_EQ(last.substr(0, last.find('/')), "17");
}

}  // namespace
}  // namespace kf::test
