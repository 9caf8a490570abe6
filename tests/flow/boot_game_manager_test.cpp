// The boot sequence: the language it starts in, the start-up chain, the wait before tap-to-play
// and where the tap leads.
#include "flow/boot_game_manager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/scene.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/platform/platform.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/global_gui.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/menu_placeholder_view.hpp"
#include "flow_test_scene.hpp"
#include "foundation/dialog_manager.hpp"

namespace kf {
namespace {

// Steps the real boot scene frame by frame and follows BootGameManager from its choice of language
// to the scene that a tap opens. The Boot fixture registers the scenes, and BootToReady loads the
// boot scene and steps until the manager accepts a tap, for which InitGame stands. BootUpdate puts
// a remote config with a newer build in front of that path. Preferences, device language and scene
// registry are process-wide, so the fixtures reset them around their tests.
TEST(BootGameManager, DeviceLanguagesWithoutATableStartInEnglish) {
    struct Case {
        const char* iso;
        int number;
    } cases[] = {{"ja", 22}, {"pt", 28}, {"es", 34}, {"vi", 10}, {"en", 10}, {"fr", 10}, {"", 10}};
    // Vietnamese has a table, reached by the stored number 39, yet a device set to "vi" gets 10
    // like any language not listed.
    for (const Case& c : cases) EXPECT_EQ(BootGameManager::DeviceLanguageNumber(c.iso), c.number) << c.iso;
}

class Boot : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshFlowWorld();
        engine::SceneManager::Register(SceneIndex::BootScene, "Boot", [] { FlowScenes::BuildBootScene(); });
        engine::SceneManager::Register(SceneIndex::MainScene, "Main", [] { FlowScenes::BuildMainScene(); });
        // A bare object is enough here, because the tests look at the active scene index and not
        // at the tutorial itself.
        engine::SceneManager::Register(SceneIndex::Tutorial, "Tutorial",
                                       [] { engine::GameObject::Create("Tutorial"); });
    }
    // FreshFlowWorld does not touch the device language or the current table, so they are put back
    // here, or they would leak into later tests.
    void TearDown() override {
        engine::Platform::SetDeviceLanguage("");
        engine::Localization::SetLanguage("English");
        engine::Engine::I().Reset();
        engine::SceneManager::ClearRegistry();
    }
    BootGameManager* BootToReady() {
        engine::SceneManager::LoadScene(SceneIndex::BootScene);
        BootGameManager* b = nullptr;
        // Gives up after 600 frames, ten seconds at 60 a second, so a stuck chain fails instead of
        // hanging. The result may then be null or not ready, which is why callers assert both.
        for (int i = 0; i < 600 && !(b && b->isReady()); ++i) {
            test::Step(1);
            b = engine::FindObjectOfType<BootGameManager>();
        }
        return b;
    }
};

TEST_F(Boot, TheStoredLanguageNumberPicksTheTable) {
    struct Case {
        const char* device;
        int stored;  // -1: nothing stored
        const char* table;
    } cases[] = {{"es", -1, "TBN"},     {"ja", -1, "Japan"}, {"de", -1, "English"},
                 {"es", 39, "VietNam"}, {"en", 28, "BDN"},   {"en", 12, "English"}};
    for (const Case& c : cases) {
        // A stored number outranks the device, as "es" with 39 giving VietNam shows, so a number
        // left by an earlier case would spoil the next one.
        test::FreshFlowWorld();
        engine::Platform::SetDeviceLanguage(c.device);
        if (c.stored >= 0) engine::Prefs::SetInt("language", c.stored);
        engine::SceneManager::LoadScene(SceneIndex::BootScene);
        test::Step(2);
        EXPECT_EQ(engine::Localization::currentLanguage(), c.table) << c.device << " " << c.stored;
    }
}

TEST_F(Boot, TapToPlayComesThreeSecondsAfterTheChainAtTheEarliest) {
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    BootGameManager* b = nullptr;
    int chainFrame = -1, readyFrame = -1;
    for (int i = 0; i < 600 && readyFrame < 0; ++i) {
        test::Step(1);
        b = engine::FindObjectOfType<BootGameManager>();
        if (!b) continue;
        // Latches the first frame on which the chain is seen done; later frames must not move it.
        if (chainFrame < 0 && b->chainDone()) chainFrame = engine::Time::frameCount();
        if (b->isReady()) readyFrame = engine::Time::frameCount();
        EXPECT_EQ(b->btnPlay->interactable(), b->isReady());
    }
    // Both frames start at -1, so they are checked before being subtracted. A set readyFrame also
    // proves that b was found.
    ASSERT_GE(chainFrame, 0);
    ASSERT_GE(readyFrame, 0);
    // Three seconds are 180 frames, less one for the frame on which the end of the chain is
    // noticed: a chain done at frame 100 allows ready from 279 on.
    EXPECT_GE(readyFrame - chainFrame, 3 * 60 - 1);
    EXPECT_EQ(b->txtLoading->text, engine::unicode::ToUpper(engine::Localization::Get("Other.TapToPlay")));
}

TEST_F(Boot, TheFirstLaunchPlaysTheTutorialLaterOnesOpenTheMenu) {
    engine::Platform::SetDeviceLanguage("es");
    BootGameManager* b = BootToReady();
    ASSERT_TRUE(b && b->isReady());
    b->InitGame();
    test::Step(40);
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::Tutorial);
    auto& gm = GameManager::I();
    EXPECT_EQ(gm.player(), 0);
    EXPECT_EQ(gm.npc, 34);
    EXPECT_EQ(gm.gameMode, GameMode::VERSUS);
    EXPECT_EQ(engine::Prefs::GetInt("Zerrant.first", 0), 1);
    EXPECT_EQ(engine::Localization::currentLanguage(), "TBN");

    // The second launch, same device and data.
    engine::Engine::I().Reset();
    // Preferences are left alone, so "Zerrant.first" is still 1. Calling FreshFlowWorld here would
    // swap the store and bring the tutorial back.
    engine::SceneManager::ResetState();
    b = BootToReady();
    ASSERT_TRUE(b && b->isReady());
    b->InitGame();
    bool menu = false;
    for (int i = 0; i < 300 && !menu; ++i) {
        test::Step(1);
        // The menu view can exist while the loading screen still covers it, so both conditions
        // must hold on the same frame.
        menu = engine::FindObjectOfType<MenuPlaceholderView>() && !GlobalGUI::I().loadMainMenu->isShown();
    }
    EXPECT_TRUE(menu);
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::MainScene);
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::MenuView);
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

class BootUpdate : public Boot {
protected:
    // Call this before BootToReady, so that the config file and the URL opener are in place when
    // the boot chain runs.
    void WithLatestBuild(int latest, int lock) {
        // The lock value in the name keeps the optional and the forced test in separate
        // directories.
        dir_ = std::filesystem::temp_directory_path() / ("kf_boot_update_" + std::to_string(lock));
        std::filesystem::create_directories(dir_);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the boot scene loads.
        std::ofstream(dir_ / "remote_config.json")
            << "{\"version_current\": " << latest << ", \"lock_update\": " << lock << "}";
        engine::Platform::SetUserDataDir(dir_.string());
        engine::Platform::SetURLOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // Marks the first launch as done; otherwise the tap would lead to the tutorial instead of
        // the menu.
        engine::Prefs::SetInt("Zerrant.first", 1);
    }
    void TearDown() override {
        // The opener captures this fixture, so it is removed before the fixture is destroyed.
        engine::Platform::SetURLOpener(nullptr);
        std::filesystem::remove_all(dir_);
        Boot::TearDown();
    }
    std::filesystem::path dir_;
    std::vector<std::string> opened;
};

TEST_F(BootUpdate, AnOptionalUpdateAsksOnceThenTheMenuLoads) {
    WithLatestBuild(99, 0);
    BootGameManager* b = BootToReady();
    ASSERT_TRUE(b && b->isReady());
    b->InitGame();
    test::Step(5);
    ASSERT_TRUE(DialogManager::CurrentDialog());
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::BootScene);
    // Closing the dialog is what lets the load go on; until then the boot scene stays active.
    DialogManager::Hide();
    test::Step(60);
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::MainScene);
}

TEST_F(BootUpdate, AForcedUpdateNeverReachesTheMenu) {
    WithLatestBuild(99, 1);
    BootGameManager* b = BootToReady();
    ASSERT_TRUE(b && b->isReady());
    // The second round shows that closing the dialog does not use up the lock: another tap asks
    // again.
    for (int tap = 0; tap < 2; ++tap) {
        b->InitGame();
        test::Step(5);
        ASSERT_TRUE(DialogManager::CurrentDialog()) << tap;
        DialogManager::Hide();
        test::Step(60);
        EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::BootScene) << tap;
    }
    EXPECT_EQ(opened.size(), 2u);  // each close opens the store page
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

TEST_F(Boot, TheLoadingLabelCountsDotsEveryHalfSecondUntilReady) {
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    test::Step(1);
    auto* b = engine::FindObjectOfType<BootGameManager>();
    ASSERT_TRUE(b);
    const std::string base = engine::unicode::ToUpper(engine::Localization::Get("Other.Loading"));
    std::vector<std::string> seen;
    int lastChange = -1;
    // 150 frames stay below the three-second wait of about 180, so the label cannot have changed
    // to tap-to-play yet.
    for (int i = 0; i < 150; ++i) {
        const std::string& t = b->txtLoading->text;
        if (seen.empty() || seen.back() != t) {
            // The first label has no earlier change to measure from, so timing starts with the
            // second.
            if (lastChange >= 0) {
                EXPECT_NEAR(i - lastChange, 30, 1) << t;
            }
            lastChange = i;
            seen.push_back(t);
        }
        test::Step(1);
    }
    // Changes near frames 0, 30, 60, 90 and 120 give five labels; the fifth, index 4, has to wrap
    // round to the bare text.
    ASSERT_GE(seen.size(), 5u);
    const std::string cycle[] = {base, base + ".", base + "..", base + "..."};
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], cycle[i % 4]) << i;
}

}  // namespace
}  // namespace kf
