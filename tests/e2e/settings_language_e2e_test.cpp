// From a cold start to the settings and back in another language, headless and driven by taps: the
// menu's Settings button, the language row, the Japanese row; the menu under the settings speaks
// Japanese at once, and the next start comes up in Japanese.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/scenes.hpp"
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/localization.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/load_main_menu.hpp"
#include "foundation/dialog_manager.hpp"
#include "menus/menu_view.hpp"
#include "menus/setting_view.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Engine;

// Checks the condition before each step, so one that already holds costs no frame, and once more
// after the last step, so its result still counts. With a limit of 60 that is at most 60 steps and
// 61 checks.
template <class P>
bool StepUntil(P pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        test::Step(1);
    }
    return pred();
}

class SettingsRoad : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::I().Reset();
        engine::SceneManager::ResetState();
        // The restart in the test repeats the other resets but not this one: the stored language
        // has to survive it.
        engine::Prefs::UseMemory();
        engine::Input::Reset();
        engine::Input::Install();
        engine::Localization::Reset();
        // A fixed device language keeps the first start independent of the machine's own, so the
        // Japanese seen later can only come from the tapped row.
        engine::Platform::SetDeviceLanguage("en");
        dir_ = std::filesystem::temp_directory_path() / "kf_e2e_settings";
        std::filesystem::create_directories(dir_);
        engine::Platform::SetUserDataDir(dir_.string());
        engine::Prefs::SetInt("Zerrant.first", 1);
        // Today's calendar gift is taken: the hub opens without the calendar over it.
        engine::Prefs::SetInt("isCollectDailyGift", 1);
        FlowScenes::bootReady = nullptr;
        app::RegisterScenes();
    }
    void TearDown() override {
        Engine::I().Reset();
        // The test ends in Japanese, so the language is dropped here before another test in the
        // same process starts.
        engine::Localization::Reset();
        engine::Platform::SetDeviceLanguage("");
    }
    // Boots and taps through to the menu.
    void BootToMenu() {
        engine::SceneManager::LoadScene(SceneIndex::BootScene);
        ASSERT_TRUE(StepUntil(
            [] {
                auto* boot = engine::FindObjectOfType<BootGameManager>();
                return boot && boot->isReady();
            },
            60 * 8));
        ASSERT_TRUE(engine::UI::Click("BtnPlay"));
        // All three must hold: the scene is active, its menu exists and the loader over it is
        // gone. The order matters, since the loader is asked only once the menu has been found.
        ASSERT_TRUE(StepUntil(
            [] {
                return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene &&
                       engine::FindObjectOfType<MenuView>() && !GlobalGUI::I().loadMainMenu->isShown();
            },
            60 * 5));
    }
    // A missing object and an object without a text both give "(none)", so a wrong path shows up
    // as a readable mismatch instead of a null access.
    static std::string Shown(const char* path) {
        engine::GameObject* go = engine::UI::Find(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("(none)");
    }
    std::filesystem::path dir_;
};

TEST_F(SettingsRoad, JapaneseChosenInTheSettingsShowsAtOnceAndAtTheNextStart) {
    BootToMenu();
    // An ASSERT inside BootToMenu returns only from that helper, so the test has to stop itself
    // here.
    ASSERT_FALSE(HasFatalFailure());
    const std::string noteBefore = Shown("ViewManager/MenuView/BtnStart/Text");
    ASSERT_TRUE(engine::UI::Click("ViewManager/MenuView/BtnSetting"));
    // The cast gives null both for no dialog and for a dialog of another type, so either just
    // keeps the wait going.
    ASSERT_TRUE(StepUntil([] { return dynamic_cast<SettingView*>(DialogManager::CurrentDialog()) != nullptr; }, 60));
    ASSERT_TRUE(engine::UI::Click("DialogManager/SettingView/Content/BtnLanguage"));
    test::Step(2);
    ASSERT_TRUE(engine::UI::Click("DialogManager/PopupLanguage/Content/Lang2"));
    test::Step(2);

    // The stored number is not the number in the row's name: the tap goes to Lang2 and the profile
    // gets 22.
    EXPECT_EQ(engine::Prefs::GetInt("language", 0), 22);
    EXPECT_EQ(Shown("DialogManager/SettingView/Content/BtnLanguage/TxtCountry"), "日本語");
    // The wanted text is read from the language table, so a reworded translation does not break
    // the test. The entry itself must exist, as the result is dereferenced.
    EXPECT_EQ(Shown("ViewManager/MenuView/BtnStart/Text"), *engine::Localization::Find("Japan", "Menu.Start"));
    // Shows that the label really changed; the line above would also pass if it had carried the
    // Japanese text all along.
    EXPECT_NE(Shown("ViewManager/MenuView/BtnStart/Text"), noteBefore);

    // Closed and started again: the boot comes up in Japanese.
    Engine::I().Reset();
    // The preferences are left alone and the device language is still "en", so the stored choice
    // is what has to bring Japanese back.
    engine::SceneManager::ResetState();
    engine::Localization::Reset();
    app::RegisterScenes();
    BootToMenu();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(engine::Localization::currentLanguage(), "Japan");
    EXPECT_EQ(Shown("ViewManager/MenuView/BtnStart/Text"), *engine::Localization::Find("Japan", "Menu.Start"));
}

}  // namespace
}  // namespace kf
