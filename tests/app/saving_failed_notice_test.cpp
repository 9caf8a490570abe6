// The player is told once, on screen, when nothing of the run can be saved.
#include "app/saving_failed_notice.hpp"

#include <gtest/gtest.h>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/foundation_templates.hpp"
#include "foundation/message_dialog.hpp"
#include "support/engine_test.hpp"

namespace kf::app {
namespace {

using engine::Prefs;

class SavingFailedNotice : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Engine::I().Reset();
        Prefs::UseMemory();
    }
    // A screen with a dialog layer, some frames after the notice was asked for.
    static void ShowScreen() {
        FoundationTemplates::EnsureRegistered();
        auto* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        FoundationTemplates::BuildScreenLayers(canvas->transform(), ViewIndex::EmptyView);
    }
};

TEST_F(SavingFailedNotice, AStoreThatCannotBeKeptIsShownOnceOnScreen) {
    engine::Engine::I().Reset();
    ASSERT_FALSE(Prefs::UseSqlite("/proc/no-such-folder/prefs.db"));
    engine::log::Capture cap;
    ShowSavingFailedNotice();
    test::Step(3);  // no dialog layer yet: it waits
    ShowScreen();
    test::Step(3);
    auto* dialog = dynamic_cast<MessageDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->msg.Get(), nullptr);
    EXPECT_EQ(dialog->msg.Get()->text, engine::Localization::Get("Dialog.SavingFailed.Message"));
    EXPECT_NE(dialog->msg.Get()->text, "Dialog.SavingFailed.Message") << "the key has a text";
    test::Step(30);
    EXPECT_EQ(cap.Count("Told the player"), 1);
}

TEST_F(SavingFailedNotice, NothingIsShownWhenNoStoreFailed) {
    engine::Engine::I().Reset();
    Prefs::UseMemory();  // tests and the demo play on memory on purpose
    ShowSavingFailedNotice();
    ShowScreen();
    test::Step(5);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
}

}  // namespace
}  // namespace kf::app
