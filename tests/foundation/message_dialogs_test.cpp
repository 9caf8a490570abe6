/*
 * Drives the shared dialogs as the game does: DialogManager shows one by its index with a
 * parameter record, the test presses its buttons, and the labels, flags and callback counts are
 * read back. The manager pools its dialogs, so one instance serves many showings and must take
 * both texts and callbacks from the latest record. A button closes its dialog before the caller's
 * callback runs, which lets that callback show another one. The rating tests also depend on the
 * saved rating counter and on the store page's id source.
 */
#include <gtest/gtest.h>

#include "engine/core/templates.hpp"
#include "engine/localization/localization.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/widgets.hpp"
#include "foundation/exit_game_dialog.hpp"
#include "foundation/message_dialog.hpp"
#include "foundation/message_with_option_dialog.hpp"
#include "foundation/rating_dialog.hpp"
#include "foundation/store_page.hpp"
#include "foundation/yes_no_dialog.hpp"
#include "screen_fixture.hpp"
#include "services/analytics_manager.hpp"
#include "services/remote_values.hpp"

namespace kf::test {
namespace {

// Gives each test a dialog manager and swaps the platform's URL opener for one that writes
// addresses into `opened` and reports success, so no real page is opened.
class MessageDialogTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        dm = MakeDialogManager();
        Step(1);
        engine::Platform::SetURLOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The opener captures this fixture, so it has to be removed before the fixture goes away.
        // The id source is static and would otherwise carry over into the next test.
        engine::Platform::SetURLOpener({});
        StorePage::appIdSource = nullptr;
        ScreenTest::TearDown();
    }
    // Answers null when the current dialog is of another type, so tests assert on the result
    // before using it.
    template <class T>
    T* Current() {
        return dynamic_cast<T*>(DialogManager::CurrentDialog());
    }
    DialogManager* dm = nullptr;
    std::vector<std::string> opened;
};

TEST_F(MessageDialogTest, MessageShowsItsTextAndClosesOnItsButton) {
    auto p = std::make_shared<MessageDialogParams>();
    p->msg = "Not enough gems";
    DialogManager::Show(DialogIndex::MessageDialog, p);
    auto* d = Current<MessageDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->msg->text, "Not enough gems");
    // Clicking by object path covers the button's wiring in the template as well as the closing.
    ASSERT_TRUE(engine::UI::Click("DialogManager/MessageDialog/Content/BtnOK"));
    EXPECT_FALSE(d->isShow);
    // Closing switches the object off but does not destroy it, so `d` can still be read here and
    // the dialog can be shown again.
    EXPECT_FALSE(d->gameObject()->activeSelf());
}

TEST_F(MessageDialogTest, OnlyTheLatestRecordsOptionCallbackRuns) {
    int first = 0, second = 0, back = 0;
    auto a = std::make_shared<MessageWithOptionDialogParams>();
    a->msg = "first";
    a->option = "Shop";
    a->OnOptionButton = [&] { ++first; };
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, a);
    auto* d = Current<MessageWithOptionDialog>();
    ASSERT_NE(d, nullptr);
    // The first record sets no defaultOption, so this is the label the template itself carries.
    const std::string templateOk = d->okText->text;
    // Hidden without a press, so the first record's callback is still unused when the second
    // record arrives.
    DialogManager::Hide();

    auto b = std::make_shared<MessageWithOptionDialogParams>();
    b->msg = "second";
    b->option = "Buy";
    b->OnOptionButton = [&] { ++second; };
    b->OnBackButton = [&] { ++back; };
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, b);
    EXPECT_EQ(d->optionText->text, "Buy");
    EXPECT_EQ(d->okText->text, templateOk);  // an empty default leaves the template's label
    d->optionButton->Press();
    // This would be 1 if setting up the dialog added the new callback to the old one instead of
    // replacing it.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(d->isShow);

    // The same record is changed and shown again, because the option button has just closed the
    // dialog.
    b->defaultOption = "Later";
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, b);
    EXPECT_EQ(d->okText->text, "Later");
    d->OnBack();
    EXPECT_EQ(back, 1);
    // Still 1 from the earlier press: going back runs only the back callback.
    EXPECT_EQ(second, 1);
}

// Every label of a dialog, in tree order.
std::vector<std::string> Labels(engine::GameObject* dialog) {
    std::vector<std::string> out;
    for (auto* t : dialog->GetComponentsInChildren<engine::Text>(true)) out.push_back(t->text);
    return out;
}

TEST_F(MessageDialogTest, AReusedDialogShowsAnEmptyRecordAsTheTemplateDoesAndRunsNoEarlierCallback) {
    // The language is fixed because the last check compares with the English label "OK".
    engine::Localization::SetLanguage("English");
    int earlier = 0;
    auto count = [&] { ++earlier; };
    auto fullOption = std::make_shared<MessageWithOptionDialogParams>();
    fullOption->msg = "Not enough coins";
    fullOption->option = "Shop";
    fullOption->defaultOption = "Later";
    fullOption->OnOptionButton = count;
    fullOption->OnBackButton = count;
    auto fullYesNo = std::make_shared<YesNoDialogParams>();
    fullYesNo->msg = "Spend 50 gems?";
    fullYesNo->OnYesOption = count;
    fullYesNo->OnNoOption = count;
    auto fullMessage = std::make_shared<MessageDialogParams>();
    fullMessage->msg = "Saved";
    // One dialog to try, with a record that fills everything and an empty one that must leave no
    // trace of it.
    struct Case {
        DialogIndex index;
        const char* name;
        std::shared_ptr<DialogParams> full, empty;
        std::function<void(BaseDialog*)> pressAll;  // every button that may run a caller's callback
    } cases[] = {
        {DialogIndex::MessageDialog, "MessageDialog", fullMessage, std::make_shared<MessageDialogParams>(), {}},
        {DialogIndex::MessageWithOptionDialog, "MessageWithOptionDialog", fullOption,
         std::make_shared<MessageWithOptionDialogParams>(),
         [](BaseDialog* d) {
             auto* m = dynamic_cast<MessageWithOptionDialog*>(d);
             // The press closes the dialog, so it is shown again with another empty record before
             // the back path is tried.
             m->optionButton->Press();
             DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                                 std::make_shared<MessageWithOptionDialogParams>());
             m->OnBack();
         }},
        {DialogIndex::YesNoDialog, "YesNoDialog", fullYesNo, std::make_shared<YesNoDialogParams>(),
         [](BaseDialog* d) {
             auto* y = dynamic_cast<YesNoDialog*>(d);
             y->OnYes();
             // Yes has closed the dialog, so it needs a second showing before No can be tried.
             DialogManager::Show(DialogIndex::YesNoDialog, std::make_shared<YesNoDialogParams>());
             y->OnNo();
         }},
        // The rating and exit prompts read no record: whatever a caller hands them changes nothing.
        {DialogIndex::RatingDialog, "RatingDialog", fullMessage, nullptr, {}},
        {DialogIndex::ExitGameDialog, "ExitGameDialog", fullYesNo, nullptr, {}},
    };
    for (const auto& c : cases) {
        // What a never-used instance of the template shows for the empty record.
        engine::GameObject* fresh =
            engine::Templates::Build(std::string(DialogManager::kDialogRoot) + "/" + c.name, canvas->transform());
        ASSERT_NE(fresh, nullptr) << c.name;
        auto* freshDialog = fresh->GetComponent<BaseDialog>();
        // Setup and Localize are called by hand because this instance does not pass through
        // DialogManager::Show. For the rating and exit prompts the record is null, which Setup has
        // to accept.
        freshDialog->Setup(c.empty);
        freshDialog->Localize();
        const auto templateLabels = Labels(fresh);
        // The labels have been copied out, so the comparison instance can go before the pooled
        // dialog is shown.
        engine::Destroy(fresh);

        earlier = 0;
        DialogManager::Show(c.index, c.full);
        BaseDialog* d = DialogManager::CurrentDialog();
        ASSERT_NE(d, nullptr) << c.name;
        // Closed without pressing anything, so the full record's callbacks would still be there to
        // run if the next Setup did not clear them.
        DialogManager::Hide();
        DialogManager::Show(c.index, c.empty);
        // The comparison below means something only if the instance really is reused; a new one
        // would show the template's labels anyway.
        ASSERT_EQ(DialogManager::CurrentDialog(), d) << c.name << ": the pool hands out the same instance";
        EXPECT_EQ(Labels(d->gameObject()), templateLabels) << c.name;
        if (c.pressAll) c.pressAll(d);
        // Each button was pressed with no callback set, so an unset one must be skipped and the
        // counting ones from the full record must be gone.
        EXPECT_EQ(earlier, 0) << c.name;
        DialogManager::Hide();
    }
    // The case the players met: "Later" on one showing, then a record without a second label.
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, fullOption);
    auto* m = Current<MessageWithOptionDialog>();
    EXPECT_EQ(m->okText->text, "Later");
    DialogManager::Hide();
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, std::make_shared<MessageWithOptionDialogParams>());
    EXPECT_EQ(m->okText->text, "OK");
}

TEST_F(MessageDialogTest, YesNoRunsTheChosenCallbackAfterClosing) {
    struct Case {
        const char* name;
        bool yes;
        bool withNo;
        int yesRuns, noRuns;
    };
    const Case cases[] = {
        {"yes", true, true, 1, 0},
        {"no", false, true, 0, 1},
        {"no without a callback only closes", false, false, 0, 0},
    };
    for (const auto& c : cases) {
        int yesRuns = 0, noRuns = 0;
        // Set inside the yes callback, which looks at the dialog while it runs. On the no paths it
        // stays false, so it is checked only for yes.
        bool closedBeforeCallback = false;
        auto p = std::make_shared<YesNoDialogParams>();
        p->msg = "Spend 50 gems?";
        p->OnYesOption = [&] {
            ++yesRuns;
            closedBeforeCallback = !Current<YesNoDialog>()->isShow;
        };
        // In the third case the callback stays unset, and No must then do nothing beyond closing.
        if (c.withNo) p->OnNoOption = [&] { ++noRuns; };
        DialogManager::Show(DialogIndex::YesNoDialog, p);
        auto* d = Current<YesNoDialog>();
        ASSERT_NE(d, nullptr);
        if (c.yes)
            d->OnYes();
        else
            d->OnNo();
        EXPECT_EQ(yesRuns, c.yesRuns) << c.name;
        EXPECT_EQ(noRuns, c.noRuns) << c.name;
        EXPECT_FALSE(d->isShow) << c.name;
        if (c.yes) {
            EXPECT_TRUE(closedBeforeCallback) << c.name;
        }
    }
}

TEST_F(MessageDialogTest, ACallbackThatShowsADialogPutsItOnTop) {
    auto p = std::make_shared<YesNoDialogParams>();
    // Runs from within OnYes, so showing a dialog here tests that the closing one neither hides
    // nor covers the new one.
    p->OnYesOption = [] {
        auto m = std::make_shared<MessageDialogParams>();
        m->msg = "Done";
        DialogManager::Show(DialogIndex::MessageDialog, m);
    };
    DialogManager::Show(DialogIndex::YesNoDialog, p);
    Current<YesNoDialog>()->OnYes();
    auto* m = Current<MessageDialog>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->msg->text, "Done");
    // The one entry is the message; the yes/no dialog has left the stack.
    EXPECT_EQ(dm->dialogStack.size(), 1u);
}

TEST_F(MessageDialogTest, DecliningTheRatingThanksThePlayer) {
    // A value other than zero, so that a counter left alone can be told from one that was reset.
    DataManager::I().saveData.ratingCounter = 3;
    DialogManager::Show(DialogIndex::RatingDialog);
    Current<RatingDialog>()->OnNo();
    auto* m = Current<MessageDialog>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->msg->text, "Thanks you!");
    EXPECT_TRUE(m->isShow);
    EXPECT_EQ(DataManager::I().saveData.ratingCounter, 3);
    EXPECT_TRUE(opened.empty());
}

TEST_F(MessageDialogTest, RatingOpensTheStorePageThroughTheCheckedOpenerAndEndsThePrompt) {
    struct Case {
        const char* name;
        std::string appId;
        std::vector<std::string> opened;
    };
    // The id goes into a store address, so one that does not have the form of a store id opens
    // nothing. An empty id falls back to the game's default. "(remote)" is only a marker for the
    // loop below and is never used as an id.
    const Case cases[] = {
        {"installed id", "com.kestrafel.fight", {"market://details?id=com.kestrafel.fight"}},
        {"no id: the game's own", "", {std::string("market://details?id=") + StorePage::kDefaultAppId}},
        {"an id that is not a store id is refused", "x\"; rm -rf /", {}},
        {"remote configuration", "(remote)", {"market://details?id=" + AnalyticsManager::Remote().app_id_android()}},
    };
    // The analytics wake with the game and give the store page the remote configuration's id.
    engine::GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    for (const auto& c : cases) {
        opened.clear();
        // Set back to 6 for each case; otherwise the 12 left by the case before would satisfy the
        // check.
        DataManager::I().saveData.ratingCounter = 6;
        // The id is copied into the lambda, so the source does not depend on the loop's variable.
        StorePage::appIdSource = [id = c.appId] { return id; };
        // With no source set, the store page uses the id from the remote configuration.
        if (c.appId == "(remote)") StorePage::appIdSource = nullptr;
        DialogManager::Show(DialogIndex::RatingDialog);
        auto* d = Current<RatingDialog>();
        ASSERT_NE(d, nullptr);
        d->OnYes();
        EXPECT_EQ(opened, c.opened) << c.name;
        // The prompt closes and the counter moves to 12 in the refused case too, although no page
        // was opened.
        EXPECT_FALSE(d->isShow) << c.name;
        EXPECT_EQ(DataManager::I().saveData.ratingCounter, 12) << c.name;
    }
    // Loading replaces the values in memory, so finding 12 afterwards shows that it was written to
    // storage.
    DataManager::I().LoadSaveGameData();
    EXPECT_EQ(DataManager::I().saveData.ratingCounter, 12);  // saved
}

TEST_F(MessageDialogTest, SharedDialogsFillTheirLabelsFromTheTextTables) {
    engine::Localization::SetLanguage("English");
    DialogManager::Show(DialogIndex::ExitGameDialog);
    engine::GameObject* title = engine::UI::Find("DialogManager/ExitGameDialog/Content/Title");
    ASSERT_NE(title, nullptr);
    // The wording itself is not compared, so the text table can change without breaking this test.
    // It only has to be present and differ from its key.
    const std::string shown = title->GetComponent<engine::Text>()->text;
    EXPECT_FALSE(shown.empty());
    EXPECT_NE(shown, "Dialog.ExitGame.Title");  // the key has a text
}

}  // namespace
}  // namespace kf::test
