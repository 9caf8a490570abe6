// Scripted play: how the lines read (and which ones are refused, with their line number), and
// whole headless runs that tap from the boot screen into the main menu as a player does, stop
// with an error naming the line and the widget that never showed, and leave the profile as the
// taps made it.
#include "app/script_driver.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/app.hpp"
#include "app/options.hpp"
#include "engine/prefs/prefs.hpp"

namespace kf::app {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptCommand::Kind;

TEST(ScriptParse, EachLineReadsAsItsCommand) {
    struct Case {
        const char* line;
        Kind kind;
        std::string text;
        float x, y;
        int frames;
    };
    const Case cases[] = {
        {"tap BtnPlay", Kind::TapPath, "BtnPlay", 0, 0, 0},
        {"  tap   ViewManager/MenuView/Content/BtnQuickBattle  ", Kind::TapPath,
         "ViewManager/MenuView/Content/BtnQuickBattle", 0, 0, 0},
        {"tap 640 580", Kind::TapPoint, "", 640, 580, 0},
        {"tap 0 0", Kind::TapPoint, "", 0, 0, 0},
        {"tap 1280 720", Kind::TapPoint, "", 1280, 720, 0},
        {"tap 12.5 30.25", Kind::TapPoint, "", 12.5f, 30.25f, 0},
        {"press ATK", Kind::Press, "ATK", 0, 0, 0},
        {"press SCREEN_TAB", Kind::Press, "SCREEN_TAB", 0, 0, 0},
        {"back", Kind::Back, "", 0, 0, 0},
        {"wait 0", Kind::Wait, "", 0, 0, 0},
        {"wait 120", Kind::Wait, "", 0, 0, 120},
        {"wait-shown BtnPlay", Kind::WaitShown, "BtnPlay", 0, 0, kDefaultShownWait},
        {"wait-shown BtnPlay 30", Kind::WaitShown, "BtnPlay", 0, 0, 30},
        {"screenshot /tmp/menu.png", Kind::Screenshot, "/tmp/menu.png", 0, 0, 0},
        {"wait-press ATK", Kind::WaitPress, "ATK", 0, 0, kDefaultShownWait},
        {"wait-press Back 90", Kind::WaitPress, "Back", 0, 0, 90},
        {"tap BtnPlay # the boot's play button", Kind::TapPath, "BtnPlay", 0, 0, 0},
        {"wait\t5\r", Kind::Wait, "", 0, 0, 5},
    };
    for (const Case& c : cases) {
        std::string error;
        auto script = ParseScript(c.line, &error);
        ASSERT_TRUE(script) << c.line << ": " << error;
        ASSERT_EQ(script->commands.size(), 1u) << c.line;
        const ScriptCommand& got = script->commands[0];
        EXPECT_EQ(got.kind, c.kind) << c.line;
        EXPECT_EQ(got.text, c.text) << c.line;
        EXPECT_FLOAT_EQ(got.x, c.x) << c.line;
        EXPECT_FLOAT_EQ(got.y, c.y) << c.line;
        EXPECT_EQ(got.frames, c.frames) << c.line;
        EXPECT_EQ(got.line, 1) << c.line;
    }
}

TEST(ScriptParse, ABadLineIsRefusedWithItsNumberAndTheReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap", "line 1: tap expects a UI path or a point X Y"},
        {"tap 1 2 3", "line 1: tap expects a UI path or a point X Y"},
        {"tap 1300 10", "line 1: tap expects a point X Y with X from 0 to 1280"},
        {"tap 10 -1", "line 1: tap expects a point X Y"},
        {"tap ten 10", "line 1: tap expects a point X Y"},
        {"press JUMP",
         "line 1: press expects one of ATK, BLOCK, KI, ULTIMATE, ULTRA, TELEPORT, CHARGE, "
         "SCREEN_TAB, Submit, Back, got \"JUMP\""},
        {"press", "line 1: press expects one of"},
        {"back now", "line 1: back takes nothing after it"},
        {"wait", "line 1: wait expects a number of frames"},
        {"wait -3", "line 1: wait expects a number of frames (0 or more), got \"-3\""},
        {"wait 1.5", "line 1: wait expects a number of frames"},
        {"wait-shown", "line 1: wait-shown expects a UI path"},
        {"wait-shown BtnPlay soon", "line 1: wait-shown expects a UI path and at most a number of frames"},
        {"screenshot", "line 1: screenshot expects one file name"},
        {"click BtnPlay",
         "line 1: expected tap, press, back, wait, wait-shown, wait-press or screenshot, got \"click\""},
        {"wait-press JUMP", "line 1: wait-press expects one of ATK"},
        {"wait-press ATK soon", "line 1: wait-press expects one of ATK"},
        {"# boot\n\ntap BtnPlay\nwiat 5\n", "line 4: expected tap"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseScript(c.text, &error)) << c.text;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " -> " << error;
    }
}

TEST(ScriptParse, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    auto script = ParseScript("# the road\n\nwait-shown BtnPlay\r\n   # nothing\ntap BtnPlay\nwait 10", nullptr);
    ASSERT_TRUE(script);
    ASSERT_EQ(script->commands.size(), 3u);
    EXPECT_EQ(script->commands[0].line, 3);
    EXPECT_EQ(script->commands[1].line, 5);
    EXPECT_EQ(script->commands[2].line, 6);
    EXPECT_FALSE(script->takesScreenshots());
}

TEST(ScriptParse, AFileThatCannotBeReadIsNamed) {
    std::string error;
    EXPECT_FALSE(LoadScript("/no/such/folder/road.txt", &error));
    EXPECT_EQ(error, "cannot read the script \"/no/such/folder/road.txt\"");
}

// Whole runs of the app on a profile folder of the test's own.
class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("kf_script_run_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    struct Outcome {
        int exitCode = -1;
        std::string err;
    };
    Outcome Play(const std::string& text) {
        const fs::path file = dir_ / "script.txt";
        std::ofstream(file) << text;
        Options opt;
        opt.headless = true;
        opt.seed = 11;
        opt.dataDir = (dir_ / "profile").string();
        opt.script = file.string();
        testing::internal::CaptureStderr();
        Outcome o;
        o.exitCode = app::Run(opt);
        o.err = testing::internal::GetCapturedStderr();
        return o;
    }
    void StoreInt(const char* key, int value) {
        EXPECT_TRUE(engine::Prefs::UseSqlite((dir_ / "profile" / "prefs.db").string()));
        engine::Prefs::SetInt(key, value);
        engine::Prefs::Close();
    }
    // Today's calendar gift taken, so that the next launch's hub opens without the calendar over it.
    void TakeTodaysGift() { StoreInt("isCollectDailyGift", 1); }
    int StoredInt(const char* key, int fallback) {
        EXPECT_TRUE(engine::Prefs::UseSqlite((dir_ / "profile" / "prefs.db").string()));
        const int value = engine::Prefs::GetInt(key, fallback);
        engine::Prefs::Close();
        return value;
    }
    fs::path dir_;
};

constexpr const char* kMenuButton = "ViewManager/MenuView/BtnSetting";

// The first tap on play counts the first launch (it goes on to the first battle); the next
// launch's tap leads into the main menu, whose settings button is shown and can be tapped.
TEST_F(ScriptRun, TapsFromTheBootScreenReachTheMainMenuOnTheSecondLaunch) {
    Outcome first = Play("wait-shown BtnPlay\ntap BtnPlay\nwait 30\n");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(StoredInt("Zerrant.first", 0), 1) << "the tap on play did not reach the boot";
    TakeTodaysGift();

    Outcome second = Play(std::string("wait-shown BtnPlay\ntap BtnPlay\nwait-shown ") + kMenuButton + " 600\n");
    EXPECT_EQ(second.exitCode, 0) << second.err;
}

// Without the tap the boot waits on its play button: the menu never shows, and the run says
// which line and which widget, and fails.
TEST_F(ScriptRun, AWidgetThatNeverShowsStopsTheRunNamingTheLineAndThePath) {
    Outcome o = Play(std::string("# no tap\nwait-shown BtnPlay\nwait-shown ") + kMenuButton + " 120\ntap BtnPlay\n");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("line 3: no widget at '" + std::string(kMenuButton) + "' within 120 frames"),
              std::string::npos)
        << o.err;
    EXPECT_EQ(StoredInt("Zerrant.first", 0), 0) << "the run went on past the failed line";
}

TEST_F(ScriptRun, ATapOnAWidgetThatIsNotThereStopsTheRun) {
    Outcome o = Play("wait-shown BtnPlay\ntap Nowhere/BtnPlay\n");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("line 2: no widget at 'Nowhere/BtnPlay'"), std::string::npos) << o.err;
}

TEST_F(ScriptRun, AButtonNeverPressedStopsTheRunNamingTheLine) {
    Outcome o = Play("wait-shown BtnPlay\nwait-press ATK 30\n");
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_NE(o.err.find("line 2: the button ATK was not pressed within 30 frames"), std::string::npos) << o.err;
}

// A tap at a point lands where the screen shows it: the play button sits 220 units below the
// middle of the 720-unit-high screen, at (640, 580) from the top left.
TEST_F(ScriptRun, ATapAtAPointHitsTheWidgetDrawnThere) {
    Outcome o = Play("wait-shown BtnPlay\ntap 640 580\nwait 30\n");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(StoredInt("Zerrant.first", 0), 1);
}

// The back key closes the dialog on top: the menu's button under it can be tapped again.
TEST_F(ScriptRun, TheBackKeyClosesTheSettingsOverTheMenu) {
    ASSERT_EQ(Play("wait-shown BtnPlay\ntap BtnPlay\nwait 30\n").exitCode, 0);
    TakeTodaysGift();
    const std::string toDialog = std::string("wait-shown BtnPlay\ntap BtnPlay\nwait-shown ") + kMenuButton + "\ntap " +
                                 kMenuButton + "\nwait-shown BtnLanguage\n";
    Outcome covered = Play(toDialog + "wait-shown " + kMenuButton + " 60\n");
    EXPECT_EQ(covered.exitCode, 1) << "the dialog does not cover the menu";
    EXPECT_NE(covered.err.find("line 6: the widget at '" + std::string(kMenuButton) + "' was not shown"),
              std::string::npos)
        << covered.err;
    Outcome backed = Play(toDialog + "back\nwait-shown " + kMenuButton + " 120\n");
    EXPECT_EQ(backed.exitCode, 0) << backed.err;
}

TEST_F(ScriptRun, ARunThatEndsBeforeItsScriptFails) {
    const fs::path file = dir_ / "long.txt";
    std::ofstream(file) << "wait 10\nwait 500\n";
    Options opt;
    opt.headless = true;
    opt.frames = 100;
    opt.dataDir = (dir_ / "profile").string();
    opt.script = file.string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::Run(opt), 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("line 2: the run ended after 100 frames, before the script did"), std::string::npos) << err;
}

}  // namespace
}  // namespace kf::app
