// The command line of straight-into-battle runs: good values are taken, bad ones end the run with a
// clear message and exit code 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.hpp"

namespace kf {
namespace {

// Feeds argument lists to the option parser and checks the exit code, message and parsed fields
// that come back. A helper puts a program name in front, as a real command line has one, and hands
// over C strings. A table covers accepted and refused values, and separate calls then check the
// fields themselves.
app::ParseResult Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "kestrafel");
    // The pointers refer to the strings inside args, so they are collected only after the insert,
    // which may move those strings, and args must stay unchanged until the parser returns.
    std::vector<const char*> argv;
    for (auto& a : args) argv.push_back(a.c_str());
    return app::ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(BattleOptions, GoodValuesAreTakenBadOnesExitWithTwo) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        const char* inMessage;  // a word the message of a bad value names
    } cases[] = {
        {{"--battle", "0,10,14:3,4,5"}, true, ""},
        {{"--battle", "1:2", "--mode", "tournament", "--bot"}, true, ""},
        {{"--battle", "1:2", "--level", "3.14.hard"}, true, ""},
        {{"--headless", "--demo", "--screenshot", "x.png"}, true, ""},
        {{"--ads=never", "--dev-fake-videos"}, true, ""},
        {{"--ads", "simulate"}, true, ""},
        {{"--battle", "0,10,14"}, false, "HERO"},
        {{"--battle", "99:1"}, false, "hero"},
        {{"--battle", "1:99"}, false, "enemy"},
        {{"--battle", "1:2", "--mode", "arcade", "--result-view"}, true, ""},
        {{"--battle", "1:2", "--mode", "survival"}, true, ""},
        {{"--battle", "1:2", "--mode", "training"}, true, ""},
        {{"--mode", "story"}, false, "tournament"},
        {{"--level", "12.0"}, false, "CHAPTER"},
        {{"--level", "1.1.easy"}, false, "CHAPTER"},
        {{"--ads", "always"}, false, "never"},
    };
    // A negative exit code means the run may go on, and inMessage is not read for such rows. For
    // "99:1" the code must be 2 and the message must contain "hero". The joined arguments name the
    // failing row.
    for (const Case& c : cases) {
        app::ParseResult r = Parse(c.args);
        std::string joined;
        for (auto& a : c.args) joined += a + " ";
        if (c.ok) {
            EXPECT_LT(r.exitCode, 0) << joined << r.message;
        } else {
            EXPECT_EQ(r.exitCode, 2) << joined;
            EXPECT_NE(r.message.find(c.inMessage), std::string::npos) << joined << r.message;
        }
    }
    app::ParseResult demo = Parse({"--headless", "--demo"});
    EXPECT_TRUE(demo.options.demo);
    EXPECT_GT(app::FramesToRun(demo.options), 60 * 60);  // long enough for a whole battle; it stops itself
    // The battle and level come back as the text that was typed, "2,3:4" and "1.2", not as parsed
    // numbers.
    app::ParseResult battle = Parse({"--battle", "2,3:4", "--mode", "tournament", "--level", "1.2", "--bot"});
    EXPECT_EQ(battle.options.battle, "2,3:4");
    EXPECT_EQ(battle.options.mode, "tournament");
    EXPECT_EQ(battle.options.level, "1.2");
    EXPECT_TRUE(battle.options.bot);
}

}  // namespace
}  // namespace kf
