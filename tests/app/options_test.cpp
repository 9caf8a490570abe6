// The command line: defaults, the review screens, and bad values that stop the run with code 2.
#include "app/options.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "art/gallery.hpp"

namespace kf::app {
namespace {

// Builds the argument list as main would get it. The program name goes in front because parsing
// starts after the first entry; without it the first real option would be skipped.
ParseResult Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "kestrafel");
    std::vector<const char*> argv;
    // The pointers are taken after the insert, since a later change to the vector could move the
    // strings. They live only until the return, so the result must own what it keeps. No null
    // entry follows the last one, so the parser has to go by the count.
    for (auto& a : args) argv.push_back(a.c_str());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(Options, NoArgumentsGiveTheGameInAWindow) {
    ParseResult r = Parse({});
    // An exit code of -1 means go on and run; 0 and 2 both stop, after the help and after a bad
    // value. In frames and atFrame, -1 stands for not given.
    EXPECT_EQ(r.exitCode, -1);
    const Options& o = r.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, -1);
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_TRUE(o.screenshot.empty());
    EXPECT_EQ(o.atFrame, -1);
    EXPECT_EQ(o.gallery, Gallery::None);
    EXPECT_EQ(FramesToRun(o), -1) << "a window runs until it is closed";
}

TEST(Options, GalleryTakesAnOptionalKind) {
    struct Case {
        std::vector<std::string> args;
        Gallery expect;
    };
    // The kind may follow as its own word or after an equals sign, and it is Ui when left out. A
    // next argument that is itself an option is left for its own parsing, while any other word is
    // taken as the kind, so an unknown one is an error.
    const Case cases[] = {
        {{"--gallery"}, Gallery::Ui},
        {{"--gallery", "ui"}, Gallery::Ui},
        {{"--gallery=ui"}, Gallery::Ui},
        {{"--gallery", "art"}, Gallery::Art},
        {{"--gallery=art"}, Gallery::Art},
        {{"--headless", "--gallery", "--screenshot", "out.png"}, Gallery::Ui},
        {{"--gallery", "--headless"}, Gallery::Ui},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        ParseResult r = Parse(c.args);
        // Fatal, so the first refused case ends the whole test; the trace above tells which
        // arguments it was.
        ASSERT_EQ(r.exitCode, -1) << r.message;
        EXPECT_EQ(r.options.gallery, c.expect);
    }
    ParseResult shot = Parse({"--headless", "--gallery", "--screenshot", "out.png"});
    EXPECT_TRUE(shot.options.headless);
    EXPECT_EQ(shot.options.screenshot, "out.png") << "the value after a bare --gallery is not taken for it";
}

TEST(Options, BadValuesExitWithCodeTwoAndSayWhatWasWrong) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> mentions;  // pieces the message must hold
    };
    // The seed rows hold against lenient number reading: std::stoull would wrap "-1" to
    // 18446744073709551615, read "1e3" as 1 and accept "+5". 18446744073709551616 is one more than
    // 64 unsigned bits can hold. Names are case-sensitive, so UI is refused where ui passes. In a
    // battle, heroes stand before the colon and enemies after it, at most three a side, so
    // "1,2,3,4:5" fails on the left and "1:5,6,7,8" on the right.
    const Case cases[] = {
        {{"--gallery", "shop"}, {"--gallery", "shop", "ui", "art"}},
        {{"--gallery=UI"}, {"--gallery", "UI"}},
        {{"--frames", "-5"}, {"--frames", "-5"}},
        {{"--frames", "ten"}, {"--frames", "ten"}},
        {{"--at-frame", "1.5"}, {"--at-frame", "1.5"}},
        {{"--seed", "soon"}, {"--seed", "soon"}},
        {{"--seed", "-1"}, {"--seed", "-1", "18446744073709551615"}},
        {{"--seed", "18446744073709551616"}, {"--seed", "18446744073709551616"}},
        {{"--seed", "1e3"}, {"--seed", "1e3"}},
        {{"--seed", "+5"}, {"--seed", "+5"}},
        {{"--data-dir", ""}, {"--data-dir", "empty"}},
        {{"--data-dir="}, {"--data-dir"}},
        {{"--gallery", "art", "--page", "99"}, {"--page", "99", "0 to"}},
        {{"--battle", "1,2,3,4:5"}, {"--battle", "three heroes"}},
        {{"--battle", "1:5,6,7,8"}, {"--battle", "three enemies"}},
        {{"--frames"}, {"--frames"}},
        {{"--no-such-option"}, {"--no-such-option"}},
        {{"--script", "/no/such/road.txt"}, {"--script", "cannot read the script", "/no/such/road.txt"}},
        {{"--script"}, {"--script"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        ParseResult r = Parse(c.args);
        EXPECT_EQ(r.exitCode, 2);
        // The message is searched for pieces, mostly the option and the value as typed, so its
        // wording can change without breaking the test.
        for (const std::string& m : c.mentions) EXPECT_NE(r.message.find(m), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("--help"), std::string::npos) << "the message points at the help";
    }
}

TEST(Options, SeedsCoverTheWholeUnsignedRange) {
    // The top value is 2^64 - 1, which a parser going through a signed 64-bit number could not
    // hold.
    for (const char* seed : {"0", "7", "18446744073709551615"}) {
        SCOPED_TRACE(seed);
        ParseResult r = Parse({"--seed", seed});
        ASSERT_EQ(r.exitCode, -1) << r.message;
        // The seed is an optional, and an empty one never equals a number. Seed 0 therefore has to
        // arrive as a given seed, not as no seed.
        EXPECT_EQ(r.options.seed, std::stoull(seed));
    }
}

TEST(Options, EveryArtPageUpToTheLastIsAccepted) {
    // The count is itself a valid page number, since pages run from 0 up to and including it. With
    // a count of 4, page 4 is accepted and page 5 is refused.
    const int last = art::ArtGalleryPageCount();
    ASSERT_GT(last, 0);
    ParseResult r = Parse({"--gallery", "art", "--page", std::to_string(last)});
    ASSERT_EQ(r.exitCode, -1) << r.message;
    EXPECT_EQ(r.options.galleryPage, last);
    EXPECT_EQ(Parse({"--gallery", "art", "--page", std::to_string(last + 1)}).exitCode, 2);
}

TEST(Options, HelpListsTheOptionsAndExitsCleanly) {
    ParseResult r = Parse({"--help"});
    // Zero is not the go-on value, so asking for help ends the run too, but as a success.
    EXPECT_EQ(r.exitCode, 0);
    for (const char* opt :
         {"--headless", "--frames", "--seed", "--data-dir", "--screenshot", "--at-frame", "--gallery"})
        EXPECT_NE(r.message.find(opt), std::string::npos) << opt;
}

TEST(Options, HeadlessRunsHaveADefaultLength) {
    struct Case {
        std::vector<std::string> args;
        int frames;
    };
    // A given --frames wins in every mode. Otherwise a headless run gets 30 frames for a gallery
    // and 600 for the game, and a window gets -1, no limit. The row with 0 frames keeps a real
    // zero apart from a missing value: a default chosen by testing for zero would turn it into
    // 600.
    const Case cases[] = {
        {{"--headless"}, 600},
        {{"--headless", "--gallery"}, 30},
        {{"--headless", "--gallery", "art"}, 30},
        {{"--headless", "--gallery", "--frames", "5"}, 5},
        {{"--headless", "--frames", "0"}, 0},
        {{"--gallery"}, -1},
        {{"--gallery", "--frames", "120"}, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        ParseResult r = Parse(c.args);
        ASSERT_EQ(r.exitCode, -1) << r.message;
        EXPECT_EQ(FramesToRun(r.options), c.frames);
    }
}

TEST(Options, ValuesReachTheOptions) {
    // Every value differs from its default, and the three numbers differ from each other, so an
    // option that is dropped or stored in the wrong field shows up.
    ParseResult r = Parse({"--headless", "--frames", "42", "--seed", "7", "--data-dir", "/tmp/kf", "--screenshot",
                           "a.png", "--at-frame", "10"});
    ASSERT_EQ(r.exitCode, -1) << r.message;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 42);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/kf");
    EXPECT_EQ(r.options.screenshot, "a.png");
    EXPECT_EQ(r.options.atFrame, 10);
}

TEST(Options, EveryModeOfTheSingleFightsReachesTheBattleAndTheResultViewIsAFlag) {
    struct Case {
        const char* name;
        // The options keep the mode as the word typed, and ModeByName turns it into the enum. The
        // word is "training" while the enumerator is spelled TRANING.
        GameMode mode;
    } cases[] = {{"versus", GameMode::VERSUS},
                 {"tournament", GameMode::TOURNAMENT},
                 {"arcade", GameMode::ARCADE},
                 {"survival", GameMode::SURVIVAL},
                 {"training", GameMode::TRANING}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParseResult r = Parse({"--battle", "0:3", "--mode", c.name, "--result-view"});
        ASSERT_EQ(r.exitCode, -1) << r.message;
        EXPECT_EQ(ModeByName(r.options.mode), c.mode);
        EXPECT_TRUE(r.options.resultView);
    }
    EXPECT_FALSE(Parse({}).options.resultView);
    ParseResult bad = Parse({"--mode", "story"});
    EXPECT_EQ(bad.exitCode, 2);
    // The refusal repeats the unknown word and also lists modes that would have been accepted.
    for (const char* m : {"--mode", "story", "arcade", "survival", "training"})
        EXPECT_NE(bad.message.find(m), std::string::npos) << bad.message;
}

TEST(Options, ReviewOpensAViewOrADialogByNameOrPopupPath) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // Names must match exactly: a misspelt view, a bare "Popup" and an empty name are all refused.
    // A view and a dialog may be opened together, but neither goes with --demo, --battle or
    // --gallery, which choose another thing to run. The sample name is checked as well:
    // BuyGoldDialog takes "fragment" and refuses "gold".
    const Case cases[] = {
        {{"--view", "ShopView"}, true},
        {{"--view", "MenuView", "--dialog", "PopupIAP"}, true},
        {{"--dialog", "InforRankDialog"}, true},  // a dialog's template name
        {{"--dialog", "PopupInforRank"}, true},   // and its index name
        {{"--dialog", "ui/Popup/PopupWin"}, true},
        {{"--view", "ShopVeiw"}, false},
        {{"--dialog", "Popup"}, false},
        {{"--view", ""}, false},
        {{"--view", "ShopView", "--demo"}, false},
        {{"--dialog", "PopupIAP", "--battle", "0:1"}, false},
        {{"--view", "ShopView", "--gallery"}, false},
        {{"--dialog", "PopupShowReward", "--review-sample", "summary"}, true},
        {{"--dialog", "BuyGoldDialog", "--review-sample", "fragment"}, true},
        {{"--dialog", "BuyGoldDialog", "--review-sample", "gold"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        ParseResult r = Parse(c.args);
        EXPECT_EQ(r.exitCode, c.ok ? -1 : 2) << r.message;
        if (!c.ok) {
            EXPECT_FALSE(r.message.empty());
        }
    }
}

TEST(Options, SizeTakesWidthByHeightWithinLimits) {
    // The zeros in the refused rows are fillers that are never compared. 160 is the smallest side
    // accepted and 159 is already too small; for the upper limit the rows show only that 1560
    // passes and 5000 does not. The whole value has to fit the form, so "1280x720x2" fails even
    // though its front part reads as a good size.
    struct Case {
        const char* value;
        bool ok;
        int width, height;
    } cases[] = {{"1560x720", true, 1560, 720}, {"960x720", true, 960, 720}, {"160x160", true, 160, 160},
                 {"159x720", false, 0, 0},      {"1280x", false, 0, 0},      {"1280*720", false, 0, 0},
                 {"x720", false, 0, 0},         {"1280x720x2", false, 0, 0}, {"5000x720", false, 0, 0}};
    for (const Case& c : cases) {
        ParseResult r = Parse({"--size", c.value});
        EXPECT_EQ(r.exitCode, c.ok ? -1 : 2) << c.value;
        if (c.ok) {
            EXPECT_EQ(r.options.width, c.width) << c.value;
            EXPECT_EQ(r.options.height, c.height) << c.value;
        }
    }
    // Without --size the window is 1280 by 720.
    EXPECT_EQ(Parse({}).options.width, 1280);
    EXPECT_EQ(Parse({}).options.height, 720);
}

TEST(Options, ReviewDialogsMayNameTheirParametersAfterAColon) {
    // What may follow the colon depends on the dialog. BuyBoosterDialog takes a known name, so HP
    // passes and XP fails. BoosterDialog takes one to three numbers split by commas: -1 and 10 are
    // within its range, 15 is not, and an empty piece or a fourth number is refused. MessageDialog
    // takes no parameter at all.
    EXPECT_EQ(Parse({"--dialog", "BuyBoosterDialog:HP"}).exitCode, -1);
    EXPECT_EQ(Parse({"--dialog", "BoosterDialog:0,10,-1", "--mode", "tournament"}).exitCode, -1);
    EXPECT_EQ(Parse({"--dialog", "BoosterDialog:3"}).exitCode, -1);
    for (const char* bad : {"NoSuchDialog:HP", "BuyBoosterDialog:XP", "BoosterDialog:0,15", "BoosterDialog:0,,1",
                            "BoosterDialog:1,2,3,4", "MessageDialog:1"})
        EXPECT_EQ(Parse({"--dialog", bad}).exitCode, 2) << bad;
}

// A script that does not read stops the run before it starts, naming the line; one that reads is
// kept, runs until its end (with a cap for headless runs) and plays the game from its boot.
TEST(Options, AScriptIsCheckedBeforeTheRunAndPlaysOnlyTheGameFromItsBoot) {
    const std::string dir = ::testing::TempDir();
    const std::string good = dir + "/kf_options_good_script.txt";
    const std::string bad = dir + "/kf_options_bad_script.txt";
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before Parse opens the file.
    std::ofstream(good) << "wait-shown BtnPlay\ntap BtnPlay\n";
    std::ofstream(bad) << "wait-shown BtnPlay\n\nwait soon\n";

    ParseResult broken = Parse({"--headless", "--script", bad});
    EXPECT_EQ(broken.exitCode, 2);
    // The blank second line still counts, so the number given is the one an editor shows.
    EXPECT_NE(broken.message.find("line 3: wait expects a number of frames"), std::string::npos) << broken.message;

    ParseResult r = Parse({"--headless", "--script", good});
    ASSERT_EQ(r.exitCode, -1) << r.message;
    EXPECT_EQ(r.options.script, good);
    // The script cap takes the place of the usual 600 headless frames, as a script may need
    // longer; an explicit --frames still wins, as the next check shows.
    EXPECT_EQ(FramesToRun(r.options), kScriptFrameCap);
    EXPECT_EQ(FramesToRun(Parse({"--headless", "--script", good, "--frames", "50"}).options), 50);
    EXPECT_EQ(FramesToRun(Parse({"--script", good}).options), -1) << "a window runs until the script ends it";

    const std::vector<std::vector<std::string>> clashes = {
        {"--demo"}, {"--battle", "0:3"}, {"--gallery"}, {"--view", "ShopView"}, {"--dialog", "PopupIAP"}};
    // The script is the good one, so the refusal cannot come from reading it, and the message must
    // give the same reason whichever option clashes.
    for (const auto& clash : clashes) {
        std::vector<std::string> args = {"--headless", "--script", good};
        args.insert(args.end(), clash.begin(), clash.end());
        ParseResult c = Parse(args);
        EXPECT_EQ(c.exitCode, 2) << clash[0];
        EXPECT_NE(c.message.find("--script plays the game from its boot screen"), std::string::npos) << c.message;
    }
}

}  // namespace
}  // namespace kf::app
