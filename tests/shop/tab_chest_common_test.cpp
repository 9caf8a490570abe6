// The chest tabs on screen: the layout for the timer and the keys, the free common chest through a
// completed video (and not through an incomplete one, nor twice), gems short of the price sending
// the player to the gems panel, and the ten-chest button.
#include "shop/tab_chest_common.hpp"

#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/prefs/prefs.hpp"
#include "shop/chest_opening.hpp"
#include "shop/store_fixture.hpp"
#include "shop/tab_chest_epic.hpp"

namespace kf::test {
namespace {

using Panel = PopupIapParams::TypePopup;
using Popup::ShowReward::PopupShowReward;

// The chest tests share this fixture, which opens the store on its chest panel and finds both
// chest tabs in the running scene. A test sets up a timer, keys or gems, steps a frame where the
// tab has to catch up, then presses a button or calls the handler. Video requests stay pending in
// the base fixture until the test answers them, so the state can change between asking and the
// result. Wallet snapshots taken before the action are compared with the wallet after it. The
// pointers are null until Open has run.
class TabChestTest : public StoreTest {
protected:
    // ASSERT macros return without a value, so this stays void and hands its results over through
    // the fields.
    void Open() {
        store = OpenStore(Panel::CHEST);
        ASSERT_NE(store, nullptr);
        common = engine::FindObjectOfType<TabChestCommon>();
        epic = engine::FindObjectOfType<TabChestEpic>();
        ASSERT_TRUE(common && epic);
    }
    // Null when the dialog on top is of another type, so callers assert the result before reading
    // its cards.
    PopupShowReward* Reveal() { return dynamic_cast<PopupShowReward*>(DialogManager::CurrentDialog()); }
    PopupIAP* store = nullptr;
    TabChestCommon* common = nullptr;
    TabChestEpic* epic = nullptr;
};

TEST_F(TabChestTest, TheLayoutFollowsTheTimerAndTheKeys) {
    struct Case {
        bool ready;
        int keys;
        int layout;  // 0 free, 1 no key, 2 has key
        const char* keyText;
    };
    // The second row shows that a ready timer wins over keys: with 2 keys the layout is still 0,
    // and only the key text changes.
    const Case cases[] = {{true, 0, 0, nullptr}, {true, 2, 0, "2/1"}, {false, 0, 1, nullptr}, {false, 2, 2, "2/1"}};
    Open();
    for (const Case& c : cases) {
        DataManager& data = DataManager::I();
        // Adding the difference sets an exact count whatever the previous row left: going from 2
        // keys to 0 adds -2.
        data.AddCommonKey(c.keys - data.commonkey(), "test");
        Left(*User()._CommonChestSchedule, c.ready ? 0 : kHour);
        Step(1);
        EXPECT_EQ(common->shownLayout(), c.layout) << c.ready << " " << c.keys;
        if (c.layout == 0) {
            EXPECT_EQ(common->objFreeHaskey->activeInHierarchy(), c.keys > 0);
            EXPECT_EQ(common->objFreeNokey->activeInHierarchy(), c.keys == 0);
            if (c.keyText) EXPECT_EQ(common->txtFreeKey->text, c.keyText);
        }
        if (c.layout == 2) {
            EXPECT_EQ(common->txtKey->text, c.keyText);
            EXPECT_EQ(common->txtKey2->text, "2");
        }
    }
}

TEST_F(TabChestTest, TheFreeCommonChestOpensOnlyThroughACompletedVideo) {
    Open();
    auto& timer = *User()._CommonChestSchedule;
    ASSERT_FALSE(timer.IsCounDown());
    const Wallet before = Wallet::Now();
    ASSERT_TRUE(engine::UI::Click(common->btnFree->gameObject()));
    ASSERT_EQ(placements, std::vector<std::string>{"TabChestCommon"});
    // An incomplete video must leave the timer unstarted, or the second press below could not ask
    // again.
    ASSERT_TRUE(FinishVideo(false));
    EXPECT_FALSE(timer.IsCounDown());
    EXPECT_EQ(Wallet::Now(), before);
    EXPECT_EQ(DialogManager::CurrentDialog(), store);

    ASSERT_TRUE(engine::UI::Click(common->btnFree->gameObject()));
    common->OnOpenFree();  // one request at a time
    // One request from each of the two clicks; the direct call while the second was pending added
    // none.
    ASSERT_EQ(placements.size(), 2u);
    ASSERT_TRUE(FinishVideo(true));
    ASSERT_TRUE(timer.IsCounDown());
    // Read before the next Step, while the whole 24 * 36,000,000,000 = 864,000,000,000 ticks
    // remain.
    EXPECT_EQ(timer.ExpiredTime->ticks - TrueTime::Now().ticks, 24 * kHour);
    PopupShowReward* reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    // The expected wallet is built from the cards the reveal lists, so the test needs no fixed
    // chest contents.
    EXPECT_EQ(Wallet::Now(), before.With(reveal->listCardData()));
    Step(1);
    EXPECT_EQ(common->shownLayout(), 1);
}

TEST_F(TabChestTest, AVideoThatAnswersAfterTheChestWasTakenOpensNothing) {
    Open();
    ASSERT_TRUE(engine::UI::Click(common->btnFree->gameObject()));
    // Meanwhile the free chest restarts (another road to it).
    User()._CommonChestSchedule->OnResetTimer();
    // Taken after the timer restarts, so any difference later can only come from the video's
    // result.
    const Wallet before = Wallet::Now();
    ASSERT_TRUE(FinishVideo(true));
    EXPECT_EQ(Wallet::Now(), before);
    EXPECT_EQ(DialogManager::CurrentDialog(), store);
    // And a press while it counts down asks for no video.
    placements.clear();
    // Calling the handler directly shows that it checks the timer itself, without relying on the
    // button being hidden.
    common->OnOpenFree();
    EXPECT_TRUE(placements.empty());
}

TEST_F(TabChestTest, GemsShortOfThePriceSendThePlayerToTheGemsPanel) {
    // An hour left on the timer keeps the free layout away, so the tab offers the paid ways to
    // open a chest.
    Left(*User()._CommonChestSchedule, kHour);
    Open();
    Step(1);
    DataManager& data = DataManager::I();
    data.AddDiamond(99 - data.diamond(), "test");
    const Wallet before = Wallet::Now();
    ASSERT_TRUE(engine::UI::Click(common->btnGem->gameObject()));
    EXPECT_EQ(Wallet::Now(), before);
    EXPECT_EQ(store->targetPanel, 1);
    EXPECT_TRUE(store->panels[1]->activeInHierarchy());
}

TEST_F(TabChestTest, TenEpicChestsForGemsAreOneRevealOfTheWholeList) {
    Open();
    Step(1);
    DataManager& data = DataManager::I();
    // The balance is set to exactly the price, so the purchase must also accept having nothing to
    // spare.
    data.AddDiamond(3600 - data.diamond(), "test");
    ASSERT_EQ(epic->shownLayout(), 1);
    const Wallet before = Wallet::Now();
    ASSERT_TRUE(engine::UI::Click(epic->btnGemx10->gameObject()));
    PopupShowReward* reveal = Reveal();
    ASSERT_NE(reveal, nullptr);
    // The reveal's cards are added first and the price is taken off after, which checks the
    // payment and the rewards in one comparison.
    Wallet expected = before.With(reveal->listCardData());
    expected.gem -= 3600;
    EXPECT_EQ(Wallet::Now(), expected);
}

}  // namespace
}  // namespace kf::test

namespace kf::test {
namespace {

TEST_F(TabChestTest, TheEpicGuideHidesTheFreeLayoutAndTheBackKeyAdvancesItInsteadOfClosing) {
    engine::Input::Install();
    // Set before the store opens, so the tab finds the guide due when it appears.
    engine::Prefs::SetInt(TabChestEpic::kTutorialKey, TabChestEpic::kTutorialAfterMenu);
    Left(*User()._EpicChestSchedule, 0);  // a free epic chest is ready, but the guide is about the key
    DataManager::I().AddEpicKey(1, "test");
    Open();
    Step(40);
    ASSERT_TRUE(epic->IsTutorialRunning());
    // The key already reads done while the guide is still running, so it is stored at the start
    // and not when the guide ends.
    EXPECT_EQ(engine::Prefs::GetInt(TabChestEpic::kTutorialKey, 0), TabChestEpic::kTutorialDone);
    EXPECT_EQ(epic->shownLayout(), 2) << "the has-key layout, never the free one";
    EXPECT_TRUE(store->IsTutorial());
    engine::Input::TapButton("Back");
    Step(30);
    EXPECT_FALSE(epic->IsTutorialRunning());
    EXPECT_TRUE(store->gameObject()->activeInHierarchy()) << "the back key went to the guide";
    Step(1);
    // The epic timer was clear all along; only the running guide held the free layout back.
    EXPECT_EQ(epic->shownLayout(), 0) << "after the guide the free chest shows";
}

}  // namespace
}  // namespace kf::test
