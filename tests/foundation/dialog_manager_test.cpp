/*
 * Exercises the static DialogManager calls against a real dialog stack and a screen underneath it.
 * Show pushes a dialog, Hide pops the top one and lets the one below walk in again, and the back
 * key follows the same path before it reaches the screen or other listeners. The recording dialogs
 * note their walk-ins, walk-outs and back presses, so the tests can check the order and number of
 * calls as well as the final state. The last tests cover the language chooser and the tooltip,
 * which Hide closes ahead of dialogs.
 */
#include "foundation/dialog_manager.hpp"

#include <gtest/gtest.h>

#include "engine/base/log.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/tool_tip.hpp"
#include "screen_fixture.hpp"

namespace kf::test {
namespace {

// Gives null both when there is no current dialog and when it is of another type, so tests assert
// on it before using a dialog whose presence is in question.
RecordingDialog* Top() { return dynamic_cast<RecordingDialog*>(DialogManager::CurrentDialog()); }

// Lists the stack from bottom to top. An empty entry is shown as None instead of being followed.
std::vector<DialogIndex> StackIds(DialogManager* dm) {
    std::vector<DialogIndex> out;
    for (auto& d : dm->dialogStack) out.push_back(d ? d->dialogID : DialogIndex::None);
    return out;
}

class DialogTest : public ScreenTest {
protected:
    // Both managers are needed, because a back press that no dialog takes goes to the view
    // manager's screen. Settling lets that screen come up before a test begins.
    void SetUp() override {
        ScreenTest::SetUp();
        dm = MakeDialogManager();
        vm = MakeViewManager();
        Settle();
    }
    DialogManager* dm = nullptr;
    ViewManager* vm = nullptr;
};

TEST_F(DialogTest, ShowStacksAndHideRevealsTheOneBelow) {
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    RecordingDialog* a = Top();
    ASSERT_NE(a, nullptr);
    DialogManager::Show(DialogIndex::BoosterDialog);
    RecordingDialog* b = Top();
    ASSERT_NE(b, a);
    EXPECT_TRUE(a->gameObject()->activeSelf());  // the one below stays on screen
    // The last sibling is drawn over the others, so a newly shown dialog has to be moved to the
    // end of the layer.
    EXPECT_EQ(b->transform()->GetSiblingIndex(), dm->transform()->childCount() - 1);
    EXPECT_EQ(StackIds(dm), (std::vector{DialogIndex::BuyGoldDialog, DialogIndex::BoosterDialog}));

    bool bClosed = false, callbackRan = false;
    // Taken inside the callback, since a count made afterwards could not show the order. The first
    // walk-in comes from Show and the second from being revealed, so 2 proves that the reveal came
    // first; -1 would mean the callback never ran.
    int walkInsOfABeforeCallback = -1;
    b->onClose = [&] { bClosed = true; };
    DialogManager::HideAndRun(b, [&] {
        callbackRan = true;
        walkInsOfABeforeCallback = CountOf("WalkIn", "BuyGoldDialog");
    });
    EXPECT_TRUE(bClosed);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(b->isShow);
    EXPECT_EQ(Top(), a);
    EXPECT_TRUE(callbackRan);
    EXPECT_EQ(walkInsOfABeforeCallback, 2);  // A walked in again before the callback
}

// An empty stack still leaves the last dialog as current, so a second Hide reaches it again. It
// walks out a second time, giving 2 walk-outs, but its close callback has already been used up and
// stays at 1.
TEST_F(DialogTest, HidingTheLastDialogKeepsItAsCurrentButClosed) {
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    RecordingDialog* a = Top();
    int closes = 0;
    a->onClose = [&] { ++closes; };
    DialogManager::Hide();
    EXPECT_TRUE(dm->dialogStack.empty());
    EXPECT_EQ(DialogManager::CurrentDialog(), a);
    EXPECT_FALSE(a->isShow);
    DialogManager::Hide();  // on the hidden dialog again: nothing visible, no second close
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(CountOf("WalkOut", "BuyGoldDialog"), 2);
}

// Dialog instances are reused, so a close callback left on one would fire at its next closing. The
// third showing sets no callback and must leave both counters at 1.
TEST_F(DialogTest, ACloseCallbackRunsOnceAndNeverReachesALaterShowing) {
    int first = 0, second = 0;
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    DialogManager::CurrentDialog()->onClose = [&] { ++first; };
    DialogManager::Hide();
    DialogManager::Show(DialogIndex::BuyGoldDialog);  // the same pooled instance
    DialogManager::CurrentDialog()->AddOnClose([&] { ++second; });
    DialogManager::Hide();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    DialogManager::Hide();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(DialogTest, ACloseCallbackMayShowTheSameDialogAgain) {
    int reopened = 0;
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    // The callback shows a dialog while Hide is still at work. The new dialog has to be the
    // current one afterwards, so Hide must not overwrite the state that the nested Show has set.
    DialogManager::CurrentDialog()->onClose = [&] {
        ++reopened;
        DialogManager::Show(DialogIndex::BoosterDialog);
    };
    DialogManager::Hide();
    EXPECT_EQ(reopened, 1);
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->dialogID, DialogIndex::BoosterDialog);
}

// Both stack entries point at the same instance. Hiding removes one entry and deactivates the
// object, then the remaining entry walks in and sets isShow, so the two flags differ at this
// point.
TEST_F(DialogTest, ShowingADialogTwiceStacksItTwice) {
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    RecordingDialog* a = Top();
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    EXPECT_EQ(Top(), a);
    EXPECT_EQ(dm->dialogStack.size(), 2u);
    DialogManager::Hide();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(Top(), a);
    EXPECT_TRUE(a->isShow);  // its other entry walked in again
}

TEST_F(DialogTest, HidingADialogThatIsNotOnTopLogsAndChangesNothing) {
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    RecordingDialog* a = Top();
    DialogManager::Show(DialogIndex::BoosterDialog);
    RecordingDialog* b = Top();
    engine::log::Capture log;
    bool ran = false;
    // Asking to hide a dialog below the top is refused as a whole: both dialogs stay active and
    // the follow-up callback is dropped, not postponed.
    DialogManager::HideAndRun(a, [&] { ran = true; });
    EXPECT_TRUE(log.Contains("[DialogManager] Hide wrong dialog!!!"));
    EXPECT_TRUE(log.Contains("Current dialog: BoosterDialog"));
    EXPECT_TRUE(log.Contains("Hide dialog: BuyGoldDialog"));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(Top(), b);
}

TEST_F(DialogTest, ADialogWhoseTutorialRunsCannotBeHidden) {
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    RecordingDialog* a = Top();
    DialogManager::Show(DialogIndex::BoosterDialog);
    RecordingDialog* b = Top();
    // A running tutorial on the top dialog blocks all three ways of hiding tried here, including
    // the request for the dialog below. Clearing the flag is enough to make Hide work again.
    b->tutorial = true;
    DialogManager::Hide();
    DialogManager::HideAndRun(b, nullptr);
    DialogManager::HideAndRun(a, nullptr);
    EXPECT_TRUE(b->gameObject()->activeSelf());
    EXPECT_EQ(dm->dialogStack.size(), 2u);
    b->tutorial = false;
    DialogManager::Hide();
    EXPECT_EQ(Top(), a);
}

TEST_F(DialogTest, AMissingDialogIsLoggedAndTheStackIsUnchanged) {
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    RecordingDialog* a = Top();
    struct Case {
        DialogIndex index;
        const char* logged;
    };
    // The value 4 has no name in the enum, so the log falls back to the number. A failed Show must
    // leave the dialog already on display as the current one.
    const Case cases[] = {
        {DialogIndex::None, "View prefab not found None"},
        {DialogIndex::AchievementDialog, "View prefab not found AchievementDialog"},  // no template
        {static_cast<DialogIndex>(4), "View prefab not found 4"},
    };
    for (const auto& c : cases) {
        engine::log::Capture log;
        DialogManager::Show(c.index);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        EXPECT_EQ(Top(), a);
        EXPECT_EQ(dm->dialogStack.size(), 1u);
    }
}

TEST_F(DialogTest, BackKeyHidesTheDialogOnTopElseRunsTheScreensBack) {
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    DialogManager::Show(DialogIndex::BoosterDialog);
    struct Press {
        const char* name;
        size_t stackAfter;
        int screenBacksAfter;
    };
    // The expected numbers are running totals over one sequence: the stack goes 2, 1, 0 and stays
    // at 0, and the screen hears nothing until the third press.
    const Press presses[] = {
        {"first press hides the booster dialog", 1, 0},
        {"second press hides the gold dialog", 0, 0},
        {"third press goes to the screen", 0, 1},
    };
    for (const auto& p : presses) {
        engine::EventSystem::FeedBack();
        EXPECT_EQ(dm->dialogStack.size(), p.stackAfter) << p.name;
        EXPECT_EQ(CountOf("Back", "MenuView"), p.screenBacksAfter) << p.name;
    }
}

TEST_F(DialogTest, WithNothingToTakeItTheBackKeyGoesToTheOtherListeners) {
    int others = 0;
    const int id = engine::EventSystem::onBack.AddListener([&] { ++others; });
    engine::EventSystem::FeedBack();
    EXPECT_EQ(others, 0);  // the screen on display took it
    EXPECT_EQ(CountOf("Back", "MenuView"), 1);
    // With the view manager gone and the stack empty, nothing takes the key any more. The frame
    // stepped next lets the destruction take effect before the second press.
    engine::Destroy(vm->gameObject());
    Step(1);
    engine::EventSystem::FeedBack();
    EXPECT_EQ(others, 1);
    // The listener refers to a local counter, while the event outlives the test, so it has to be
    // removed here.
    engine::EventSystem::onBack.RemoveListener(id);
}

TEST_F(DialogTest, ADialogThatIgnoresTheBackKeyStaysAndTheScreenIsNotTold) {
    DialogManager::Show(DialogIndex::PopupLife);
    // This flag makes the dialog swallow the back key: it stays open, and the press is not passed
    // on to the screen either.
    Top()->isSkipDevice = true;
    engine::EventSystem::FeedBack();
    engine::EventSystem::FeedBack();
    EXPECT_EQ(dm->dialogStack.size(), 1u);
    EXPECT_TRUE(Top()->isShow);
    EXPECT_EQ(CountOf("Back", "MenuView"), 0);
    DialogManager::Hide();  // its own close button still works
    EXPECT_TRUE(dm->dialogStack.empty());
}

// Stands in for the real chooser with just the shown state that the manager can query. The
// callback given to Show is ignored.
class FakeLanguagePopup : public engine::Component, public ILanguagePopup {
public:
    void Show(std::function<void()>) override { isShow = true; }
    void Hide() override { isShow = false; }
};

TEST_F(DialogTest, HideClosesTheLanguageChooserAndTheToolTipBeforeAnyDialog) {
    // The manager builds the chooser from the template under this name, so it has to be registered
    // before ShowPopupLanguage is called.
    engine::Templates::Register(dm->popupLanguage, [](engine::Transform* parent) {
        auto* go = engine::GameObject::CreateUI("PopupLanguage", parent);
        go->AddComponent<FakeLanguagePopup>();
        return go;
    });
    DialogManager::Show(DialogIndex::BuyGoldDialog);
    DialogManager::Show(DialogIndex::BoosterDialog);
    dm->ShowPopupLanguage(nullptr);
    EXPECT_TRUE(dm->HasPopupLanguage());
    // One Hide closes one thing. Over three calls the chooser goes first, then the tooltip, then
    // the top dialog, so the stack size reads 2, 2, 1.
    DialogManager::Hide();
    EXPECT_FALSE(dm->HasPopupLanguage());
    EXPECT_EQ(dm->dialogStack.size(), 2u);

    bool tipHideCalled = false;
    dm->ShowToolTip(
        {640, 200, 0}, "Title", "Info", [&] { tipHideCalled = true; }, 0);
    ASSERT_TRUE(dm->_toolTip->activeSelf());
    DialogManager::Hide();
    EXPECT_FALSE(dm->_toolTip->activeSelf());
    // Closing the tooltip through Hide does not run its callback, unlike a tooltip that closes
    // when its time is up.
    EXPECT_FALSE(tipHideCalled);
    EXPECT_EQ(dm->dialogStack.size(), 2u);
    DialogManager::Hide();
    EXPECT_EQ(dm->dialogStack.size(), 1u);
}

TEST_F(DialogTest, ToolTipOpensTowardsTheMiddleAndStaysInsideTheLayer) {
    struct Case {
        const char* name;
        engine::Vector2 at;  // anchored position in the layer, origin at its centre
        float x, y, bgScaleY, bgY;
    };
    // The bubble is 420 wide: its centre stays 190 units inside each edge of the 1280-wide layer.
    const Case cases[] = {
        {"lower half opens upwards", {100, -200}, 100, -100, 1, -25},
        {"upper half opens downwards, mirrored", {-100, 200}, -100, 120, -1, -10},
        {"too far right is pulled in", {630, -10}, 640 - 190, 90, 1, -25},
        {"too far left is pulled in", {-630, 10}, -(640 - 190), -70, -1, -10},
    };
    for (const auto& c : cases) {
        // This first showing just creates the tooltip, so that its transform exists and can be
        // laid out. The position under test is passed in the second call.
        dm->ShowToolTip({0, 0, 0}, "t", "i", nullptr, 0);
        auto* tip = dm->_toolTip->GetComponent<ToolTip>();
        engine::UI::UpdateLayout();
        // place the request point by the anchored position it maps to
        auto* rt = tip->rtfToolTip.Get();
        // Show takes a world position, but the cases are written as anchored ones. Placing the
        // tooltip there and reading its world position back gives the matching input without
        // repeating the conversion.
        rt->anchoredPosition = c.at;
        rt->SyncLayout();
        const engine::Vector3 world = rt->position();
        // Fixes the width used for the side limits, so that the expected 450 does not depend on
        // the layout of the test scene.
        tip->layerWidth = 1280;
        tip->Show(world, "t", "i", nullptr, 0);
        EXPECT_NEAR(rt->anchoredPosition.x, c.x, 0.5f) << c.name;
        EXPECT_NEAR(rt->anchoredPosition.y, c.y, 0.5f) << c.name;
        EXPECT_FLOAT_EQ(tip->rtfBg->localScale().y, c.bgScaleY) << c.name;
        EXPECT_FLOAT_EQ(tip->rtfBg->anchoredPosition.y, c.bgY) << c.name;
    }
}

TEST_F(DialogTest, ToolTipWithAHideTimeClosesItselfAndTellsItsCaller) {
    int hides = 0;
    dm->ShowToolTip(
        {0, 0, 0}, "t", "i", [&] { ++hides; }, 0.5f);
    // Half a second is 30 frames at 60 frames a second: the tooltip is still open after 20 and
    // closed after 35.
    Step(20);
    EXPECT_TRUE(dm->_toolTip->activeSelf());
    Step(15);
    EXPECT_FALSE(dm->_toolTip->activeSelf());
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(dm->IsCloseToolTip());
}

}  // namespace
}  // namespace kf::test
