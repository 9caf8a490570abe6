/*
 * Shows the fragment-shortage message through DialogManager with an owned and a needed count, then
 * checks the live widgets. The chest note depends on shared user state, the two free-chest
 * schedules and the epic keys, so its test sets those before each opening.
 */
#include "menus/message_shop_view_dialog.hpp"

#include <gtest/gtest.h>

#include "foundation/current_user.hpp"
#include "foundation/true_time.hpp"
#include "menus_fixture.hpp"

namespace kf::test {
namespace {

class MessageShopViewDialogTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        MakeLayers();
    }
    // The cast gives null when another dialog, or none, is current, so the first opening in each
    // test is checked before use.
    MessageShopViewDialog* Open(int value, int target) {
        DialogManager::Show(DialogIndex::MessageShopViewDialog,
                            std::make_shared<MessageShopViewDialogParams>(value, target, "Need more fragments"));
        return dynamic_cast<MessageShopViewDialog*>(DialogManager::CurrentDialog());
    }
    // Both free chests waiting for their timers.
    static void BothChestsCounting() {
        auto u = CurrentUser::main();
        const int64_t hour = engine::DateTime::kTicksPerHour;
        // An expiry one hour ahead of the current time cannot run out during the few frames a test
        // steps.
        u->_CommonChestSchedule->ExpiredTime = engine::DateTime{TrueTime::Now().ticks + hour};
        u->_EpicChestSchedule->ExpiredTime = engine::DateTime{TrueTime::Now().ticks + hour};
    }
};

TEST_F(MessageShopViewDialogTest, ShowsOwnedAgainstNeededFragments) {
    // The text keeps the raw counts while the bar is capped: 12 of 10 reads "12/10" but fills to
    // 1.0, and a target of 0 gives a full bar.
    struct Case {
        int value, target;
        const char* text;
        float fill;
    } cases[] = {{3, 10, "3/10", 0.3f}, {10, 10, "10/10", 1.0f}, {12, 10, "12/10", 1.0f}, {5, 0, "5/0", 1.0f}};
    for (const Case& c : cases) {
        MessageShopViewDialog* d = Open(c.value, c.target);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->txtValue->text, c.text);
        EXPECT_FLOAT_EQ(d->imgProgress->fillAmount(), c.fill) << c.text;
        EXPECT_EQ(d->msg->text, "Need more fragments");
        DialogManager::Hide();
        Step(2);
    }
}

TEST_F(MessageShopViewDialogTest, TheChestNoteShowsWhenAChestCanBeOpened) {
    StartClock();
    Step(2);
    BothChestsCounting();
    MessageShopViewDialog* d = Open(3, 10);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->objChestNote->activeSelf());
    DialogManager::Hide();
    Step(2);

    DataManager::I().AddEpicKey(1, "cheat");
    d = Open(3, 10);
    EXPECT_TRUE(d->objChestNote->activeSelf());
    DialogManager::Hide();
    Step(2);

    // With the key spent again, only the cleared common chest timer can bring the note back.
    DataManager::I().SpendEpicKey(1, "cheat");
    CurrentUser::main()->_CommonChestSchedule->ExpiredTime.reset();  // the free common chest is ready
    d = Open(3, 10);
    EXPECT_TRUE(d->objChestNote->activeSelf());
}

TEST_F(MessageShopViewDialogTest, TheShortcutsCloseTheMessageFirst) {
    MessageShopViewDialog* d = Open(3, 10);
    ASSERT_NE(d, nullptr);
    // No frame is stepped between press and check, so the dialog must be marked as closed within
    // the press itself.
    d->btnConvert->Press();
    EXPECT_FALSE(d->isShow);
    d = Open(3, 10);
    d->btnOK->Press();
    EXPECT_FALSE(d->isShow);
    d = Open(3, 10);
    d->btnBack->Press();
    EXPECT_FALSE(d->isShow);
}

}  // namespace
}  // namespace kf::test
