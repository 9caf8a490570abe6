// The conversion dialog: the price by the target's rank, the exchange in one commit down to exact
// balances, one hero in both slots, the guided free first conversion that cannot be hidden, the
// tab a caller asks for (once), the video result that checks the fragments again; and the stone
// panel's prices, previews and refusals.
#include "progression/popup_convert.hpp"

#include <gtest/gtest.h>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/message_dialog.hpp"
#include "foundation/message_with_option_dialog.hpp"
#include "menus/message_shop_view_dialog.hpp"
#include "progression/gift_fixture.hpp"
#include "progression/merge_split_stone.hpp"

namespace kf::test {
namespace {

// Runs the hero fragment conversion and the stone panel inside the same dialog, comparing balances
// around each exchange. A test opens the dialog, sets exact balances, picks its heroes or stone
// and presses a button; the outcome is either a reward dialog or a refusal that leaves the wallet
// as it was. Two things outlive a dialog and steer the next opening: the static tab request, which
// the tear-down resets, and the stored guide state. Both must be set before the dialog is opened.
class ConvertTest : public GiftTest {
protected:
    void TearDown() override {
        PopupConvert::idTab = 0;
        GiftTest::TearDown();
    }
    // The dialog with its guide already done.
    PopupConvert* OpenConvert(bool guideDone = true) {
        // The guide state is written before the opening because an unfinished guide tops up
        // fragments at once and makes the first conversion free, which would upset the balances of
        // ordinary tests.
        if (guideDone) engine::Prefs::SetInt(PopupConvert::kGuideKey, TutorialView1::kDone);
        return Open<PopupConvert>(DialogIndex::PopupConvert);
    }
    // The first call of each pair chooses the slot, false for the source and true for the target;
    // the card picked next lands in that slot. Swapping the order would put a hero in the wrong
    // slot.
    static void Pick(PopupConvert* d, int a, int b) {
        d->OnSelectCardConvert(false);
        d->OnSelectCard(a);
        d->OnSelectCardConvert(true);
        d->OnSelectCard(b);
    }
    // Balances can only be changed by a difference, so the current amount is subtracted first:
    // going from 500 to 0 adds -500. The gem and fragment helpers work the same way.
    static void SetGold(int v) { DataManager::I().AddGold(v - DataManager::I().gold(), "cheat"); }
    static void SetGems(int v) { DataManager::I().AddDiamond(v - DataManager::I().diamond(), "cheat"); }
    static void SetFragments(int hero, int v) {
        DataManager::I().AddFragment(hero, v - DataManager::I().GetFragment(hero), "cheat");
    }
    static void SetStones(int kind, int v) {
        DataManager& d = DataManager::I();
        // Stones have separate calls for gaining and spending, so the sign picks the call. An
        // equal amount goes through the spending branch with 0.
        if (v > d.GetStone(kind))
            d.EarnStone(kind, v - d.GetStone(kind), "cheat");
        else
            d.SpendStone(kind, d.GetStone(kind) - v, "cheat");
    }
    static int RankOf(int hero) {
        return static_cast<int>(ConfigDataManager::configHeroData->records[static_cast<size_t>(hero)].getRank());
    }
    // Any other dialog on top, or none, gives an empty string, so a comparison with an expected
    // message fails instead of reading a null pointer.
    static std::string ShownMessage() {
        auto* m = dynamic_cast<MessageDialog*>(Shown());
        return m && m->msg.Get() ? m->msg->text : "";
    }
};

TEST_F(ConvertTest, ThePriceFollowsTheTargetsRank) {
    struct Case {
        int rank, price;
    };
    // Ranks 0 and 1 share the lowest price of 3000; from there each rank adds 1000, so rank 4
    // costs 6000 and rank 8 costs 10000.
    for (Case c : {Case{0, 3000}, Case{1, 3000}, Case{2, 4000}, Case{3, 5000}, Case{4, 6000}, Case{5, 7000},
                   Case{6, 8000}, Case{7, 9000}, Case{8, 10000}})
        EXPECT_EQ(PopupConvert::PriceForRank(c.rank), c.price) << c.rank;
}

TEST_F(ConvertTest, ExactBalancesReachZeroAndTheTargetGetsThreeInOneCommit) {
    PopupConvert* d = OpenConvert();
    ASSERT_NE(d, nullptr);
    const int a = 1, b = 2;
    // The price comes from the hero who receives the fragments, not from the one who gives them.
    const int price = PopupConvert::PriceForRank(RankOf(b));
    // Gold equal to the price and exactly five fragments test the boundary: a check that asked for
    // more than the cost would refuse here.
    SetGold(price);
    SetFragments(a, 5);
    SetFragments(b, 0);
    Pick(d, a, b);
    EXPECT_EQ(d->txtCoinConvert->text, std::to_string(price));
    EXPECT_EQ(d->txtNote->text, engine::Localization::Get("Convert.Desc", "5", d->cardConvert1.txtName->text, "3",
                                                          d->cardConvert2.txtName->text));
    d->OnConvertGold();
    EXPECT_EQ(DataManager::I().gold(), 0);
    EXPECT_EQ(DataManager::I().GetFragment(a), 0);
    EXPECT_EQ(DataManager::I().GetFragment(b), 3);
    ASSERT_NE(RewardDialog(), nullptr);
    EXPECT_EQ(RewardDialog()->typeItem, BuyGoldDialog::TypeItem::HERO);
    EXPECT_EQ(RewardDialog()->value, 3);
    CloseDialogs();

    // Again with nothing left: the fragment message, nothing spent.
    d = OpenConvert();
    // Gold is filled up again so that the empty fragment count is the only reason left to refuse.
    SetGold(price);
    Pick(d, a, b);
    d->OnConvertGold();
    EXPECT_NE(dynamic_cast<MessageShopViewDialog*>(DialogManager::CurrentDialog()), nullptr);
    EXPECT_EQ(DataManager::I().gold(), price);
}

TEST_F(ConvertTest, EmptySlotsAndShortCoinsChangeNothing) {
    PopupConvert* d = OpenConvert();
    ASSERT_NE(d, nullptr);
    SetFragments(3, 9);
    const Wallet before = Wallet::Now();
    d->OnConvertGold();
    EXPECT_EQ(ShownMessage(), engine::Localization::Get("Select the fragment hero A to convert"));
    CloseDialogs();
    d = OpenConvert();
    // Without choosing a slot first, the card goes to the source, which a newly opened dialog has
    // selected. The refusal therefore moves on to the second slot.
    d->OnSelectCard(3);
    d->OnConvertVideo();
    EXPECT_EQ(ShownMessage(), engine::Localization::Get("Select the fragment hero B to convert"));
    CloseDialogs();
    d = OpenConvert();
    Pick(d, 3, 4);
    // One coin under the price, set after the heroes are picked, so the balance has to be read
    // when the button is pressed.
    SetGold(PopupConvert::PriceForRank(RankOf(4)) - 1);
    const Wallet poor = Wallet::Now();
    d->OnConvertGold();
    EXPECT_NE(dynamic_cast<MessageWithOptionDialog*>(DialogManager::CurrentDialog()), nullptr);
    EXPECT_EQ(Wallet::Now(), poor);
    (void)before;
}

TEST_F(ConvertTest, OneHeroInBothSlotsLosesFiveAndGetsThree) {
    PopupConvert* d = OpenConvert();
    ASSERT_NE(d, nullptr);
    SetFragments(5, 7);
    SetGold(20000);
    Pick(d, 5, 5);
    d->OnConvertGold();
    // 7 - 5 + 3 = 5. Adding the three to a count read before the five were taken would give 10
    // instead.
    EXPECT_EQ(DataManager::I().GetFragment(5), 5);
}

TEST_F(ConvertTest, ASetUpEmptiesBothSlots) {
    PopupConvert* d = OpenConvert();
    ASSERT_NE(d, nullptr);
    Pick(d, 1, 2);
    DialogManager::Hide(d);
    Step(1);
    d = OpenConvert();
    EXPECT_EQ(d->cardConvert1.ID(), -1);
    EXPECT_EQ(d->cardConvert2.ID(), -1);
    // Plenty of gold leaves the empty source slot as the only possible refusal.
    SetGold(20000);
    d->OnConvertGold();
    EXPECT_EQ(ShownMessage(), engine::Localization::Get("Select the fragment hero A to convert"))
        << "the old heroes do not come back";
}

TEST_F(ConvertTest, TheGuidedFirstConversionIsFreeAndCannotBeHidden) {
    // One fragment is too few for a conversion, so the guide can be completed only because the
    // opening raises the count to 5, the exact amount one conversion takes.
    SetFragments(0, 1);
    SetGold(0);
    PopupConvert* d = OpenConvert(false);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(DataManager::I().GetFragment(0), 5) << "topped up for the guide";
    // The guide is not awaited by the opening itself; these frames give it time to start before it
    // is checked.
    Step(30);
    ASSERT_TRUE(d->IsTutorial());
    DialogManager::Hide();
    Step(1);
    EXPECT_EQ(DialogManager::CurrentDialog(), d) << "hiding is refused while the guide runs";
    Pick(d, 0, 1);
    EXPECT_EQ(d->txtCoinConvert->text, engine::Localization::Get("Free"));
    const int before1 = DataManager::I().GetFragment(1);
    d->OnConvertGold();
    EXPECT_EQ(DataManager::I().gold(), 0) << "nothing paid";
    EXPECT_EQ(DataManager::I().GetFragment(0), 0);
    EXPECT_EQ(DataManager::I().GetFragment(1), before1 + 3);
    // The free conversion also ends the guide, and the stored state keeps later openings from
    // offering it again.
    EXPECT_EQ(engine::Prefs::GetInt(PopupConvert::kGuideKey, 0), TutorialView1::kDone);
}

TEST_F(ConvertTest, TheGuideWaitsWhenTheDialogOpensOnAStoneTab) {
    // With a stone tab requested the guide must neither run nor be marked as done. The opening
    // also uses up the request, so the second one lands on the conversion tab, where the guide
    // starts.
    PopupConvert::idTab = 1;
    PopupConvert* d = OpenConvert(false);
    ASSERT_NE(d, nullptr);
    Step(30);
    EXPECT_FALSE(d->IsTutorial());
    DialogManager::Hide(d);
    Step(1);
    d = OpenConvert(false);
    Step(30);
    EXPECT_TRUE(d->IsTutorial()) << "the next opening on the conversion tab runs it";
}

TEST_F(ConvertTest, ACallersTabOpensOnceThenTheConversionTab) {
    PopupConvert::idTab = 2;
    PopupConvert* d = OpenConvert();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->targetPanel, 2);
    EXPECT_EQ(PopupConvert::idTab, 0);
    EXPECT_FALSE(d->objFragment->activeSelf());
    ASSERT_TRUE(d->mergeSplit->gameObject()->activeSelf());
    // The two stone tabs share one panel and differ only in this flag: tab 1 merges, tab 2 splits.
    // Tab 0 shows the fragments instead.
    EXPECT_FALSE(d->mergeSplit->isMerge);
    EXPECT_FALSE(d->toggles[2]->interactable());
    DialogManager::Hide(d);
    Step(1);
    d = OpenConvert();
    EXPECT_EQ(d->targetPanel, 0);
    EXPECT_TRUE(d->objFragment->activeSelf());
    EXPECT_FALSE(d->mergeSplit->gameObject()->activeSelf());
    d->GoToPanel(1);
    EXPECT_TRUE(d->mergeSplit->isMerge);
    EXPECT_FALSE(d->objFragment->activeSelf());
}

TEST_F(ConvertTest, TheVideoConversionChecksTheFragmentsAgainAtItsResult) {
    PopupConvert* d = OpenConvert();
    ASSERT_NE(d, nullptr);
    SetFragments(2, 5);
    SetGold(0);
    Pick(d, 2, 3);
    d->OnConvertVideo();
    d->OnConvertVideo();
    ASSERT_EQ(placements.size(), 1u);
    EXPECT_EQ(placements[0], "PopupConvert");
    // Five fragments allowed the request, but four are left when the video ends. The callback must
    // check again, or the count would fall to -1.
    SetFragments(2, 4);  // spent elsewhere while the video ran
    const Wallet before = Wallet::Now();
    ASSERT_TRUE(FinishVideo(true));
    EXPECT_EQ(Wallet::Now(), before);
    CloseDialogs();
    d = OpenConvert();
    SetFragments(2, 5);
    Pick(d, 2, 3);
    d->OnConvertVideo();
    ASSERT_TRUE(FinishVideo(true));
    EXPECT_EQ(DataManager::I().GetFragment(2), 0);
    EXPECT_EQ(DataManager::I().gold(), 0) << "a video conversion costs no coins";
}

// ---- Stones ----

class StoneTest : public ConvertTest {
protected:
    MergeSplitStone* OpenStones(int tab) {
        // The dialog reads the requested tab while it opens and then clears it, so it has to be
        // set before each opening.
        PopupConvert::idTab = tab;
        PopupConvert* d = OpenConvert();
        return d ? d->mergeSplit.Get() : nullptr;
    }
};

TEST_F(StoneTest, PricesRiseByTenGemsPerKind) {
    // The price is plain arithmetic on the kind and needs no dialog: 30 gems for kind 0, 50 for
    // kind 2, 90 for kind 6.
    MergeSplitStone p;
    for (int s = 0; s < 7; ++s) EXPECT_EQ(p.Price(s), 30 + 10 * s);
}

TEST_F(StoneTest, MergePreviewsShowTheStonesOwnedAndRefreshAfterTheRewardDialog) {
    MergeSplitStone* p = OpenStones(1);
    ASSERT_NE(p, nullptr);
    // The machine rests until a stone is picked, then works.
    auto machine = [&] {
        engine::SkeletonGraphic* sg = p->skeletonMerge.Get();
        engine::TrackEntry* e = sg && sg->state() ? sg->state()->GetCurrent(0) : nullptr;
        return e && e->animation ? e->animation->name() : std::string();
    };
    EXPECT_EQ(machine(), "off");
    SetStones(2, 1);
    p->OnSelectStone(2);
    EXPECT_EQ(machine(), "update");
    // A merge takes two stones, one per slot. With a single stone owned the slots read 1 and 0,
    // which shows the shortage before the button is pressed.
    EXPECT_EQ(p->mergeItems[0]->txtValue->text, "1");
    EXPECT_EQ(p->mergeItems[1]->txtValue->text, "0");
    EXPECT_EQ(p->mergeItemTarget->ID, 3);
    EXPECT_EQ(p->txtGemMerge->text, "50");
    SetGems(1000);
    p->OnMerge();
    EXPECT_EQ(ShownMessage(), engine::Localization::Get("Other.NotEnoughSoul"));
    CloseDialogs();

    // Four stones: one merge, and the preview comes back for the remaining two.
    p = OpenStones(1);
    SetStones(2, 4);
    p->OnSelectStone(2);
    p->OnMerge();
    EXPECT_EQ(DataManager::I().GetStone(2), 2);
    EXPECT_EQ(DataManager::I().GetStone(3), 1);
    ASSERT_NE(RewardDialog(), nullptr);
    // Only the reward dialog is hidden, because its closing is what refreshes the preview on the
    // panel below. Closing everything would take the panel away too.
    DialogManager::Hide(RewardDialog());
    Step(1);
    EXPECT_EQ(p->mergeItems[0]->ID, 2);
    EXPECT_EQ(p->mergeItems[1]->txtValue->text, "1");
    // Three stones: the single one left clears the preview.
    SetStones(2, 3);
    // 3 - 2 leaves one stone, too few for another merge, so the slots are emptied and the machine
    // goes back to rest.
    p->OnSelectStone(2);
    p->OnMerge();
    DialogManager::Hide(RewardDialog());
    Step(1);
    EXPECT_EQ(p->mergeItems[0]->ID, -1);
    EXPECT_EQ(machine(), "off");
}

TEST_F(StoneTest, ExactStonesAndGemsReachZero) {
    MergeSplitStone* p = OpenStones(1);
    ASSERT_NE(p, nullptr);
    SetStones(4, 2);
    // Two stones of kind 4 and its price of 70 gems are just enough, and all three balances have
    // to come out exact.
    SetGems(p->Price(4));
    p->OnSelectStone(4);
    p->OnMerge();
    EXPECT_EQ(DataManager::I().GetStone(4), 0);
    EXPECT_EQ(DataManager::I().diamond(), 0);
    EXPECT_EQ(DataManager::I().GetStone(5), 1);
    CloseDialogs();

    p = OpenStones(2);
    // A split is the reverse at the same price scale: one stone of kind 3 and 60 gems give two of
    // kind 2.
    SetStones(3, 1);
    SetGems(p->Price(3));
    p->OnSelectStone(3);
    EXPECT_EQ(p->splitItemsTarget[0]->ID, 2);
    p->OnSplit();
    EXPECT_EQ(DataManager::I().GetStone(3), 0);
    EXPECT_EQ(DataManager::I().GetStone(2), 2);
    EXPECT_EQ(DataManager::I().diamond(), 0);
}

TEST_F(StoneTest, TheHighestKindIsNotMergedNorTheLowestSplitAndShortagesAreRefused) {
    MergeSplitStone* p = OpenStones(1);
    ASSERT_NE(p, nullptr);
    // Five stones of the highest and of the lowest kind rule out a shortage, so those refusals can
    // only come from the kind itself. Kinds 1 and 2 are left at zero for the shortage cases.
    SetStones(6, 5);
    SetStones(0, 5);
    SetGems(1000);
    const Wallet before = Wallet::Now();
    struct Case {
        bool merge;
        int kind;
        const char* key;
    };
    const std::string minimum = MergeSplitStone::MinimumWarningKey();
    // The direct calls report a key instead of opening a dialog. Splitting kind 0 gives the same
    // key as having no stone chosen; the separate minimum warning comes from picking it on the
    // panel.
    for (Case c : {Case{true, 6, "Other.WarningSoulMaximum"}, Case{false, 0, "Other.ChooseSoul"},
                   Case{true, -1, "Other.ChooseSoul"}, Case{false, -1, "Other.ChooseSoul"},
                   Case{true, 1, "Other.NotEnoughSoul"}, Case{false, 2, "Other.NotEnoughSoul"}}) {
        std::string refusal;
        EXPECT_FALSE(c.merge ? p->Merge(c.kind, &refusal) : p->Split(c.kind, &refusal)) << c.kind;
        EXPECT_EQ(refusal, c.key) << c.kind;
    }
    // 29 gems against a price of 30, with enough stones of kind 0, isolates the gem check. The
    // gems then go back to 1000 so that the whole wallet can be compared.
    SetGems(p->Price(0) - 1);
    std::string refusal;
    EXPECT_FALSE(p->Merge(0, &refusal));
    EXPECT_EQ(refusal, "Other.NotEnoughGem");
    SetGems(1000);
    EXPECT_EQ(Wallet::Now(), before);

    // Picking SSS to merge warns and clears; picking C to split warns with the minimum key.
    p->OnSelectStone(6);
    EXPECT_EQ(ShownMessage(), engine::Localization::Get("Other.WarningSoulMaximum"));
    EXPECT_EQ(p->mergeItems[0]->ID, -1);
    CloseDialogs();
    p = OpenStones(2);
    p->OnSelectStone(0);
    EXPECT_EQ(ShownMessage(), engine::Localization::Get(minimum));
    EXPECT_NE(engine::Localization::Get(minimum), minimum) << "the table carries the key";
    CloseDialogs();
    // The refused pick must not carry over: on a newly opened panel nothing is chosen, and the
    // split button asks for a stone.
    p = OpenStones(2);
    p->OnSplit();
    EXPECT_EQ(ShownMessage(), engine::Localization::Get("Other.ChooseSoul"));
}

}  // namespace
}  // namespace kf::test
