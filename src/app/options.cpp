/*
 * Turns the command line into an Options record and works out from it how many frames a run lasts.
 * ParseOptions checks values while CLI11 parses, then turns the options held as local text or
 * numbers into their fields, and last refuses combinations that want different starting screens.
 * Its result is to be read exit code first: -1 means go on with the options, 0 or more means print
 * the message and stop. FramesToRun and MonkeyFrames take the finished record and rely on what the
 * parse settled, such as random play being headless.
 */
#include "app/options.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

#include "app/review.hpp"
#include "app/review_samples.hpp"
#include "app/scenes.hpp"
#include "app/script_driver.hpp"
#include "art/gallery.hpp"
#include "engine/services/simulated_ads.hpp"

namespace kf::app {

ParseResult ParseOptions(int argc, const char* const* argv) {
    ParseResult r;
    // CLI11 writes through references to these fields while it parses, so a field whose option is
    // absent keeps its default from Options. That is how -1 and empty strings can mean "not given"
    // further down.
    Options& o = r.options;
    CLI::App app{"Kestrafel - a team fighting game"};
    app.add_flag("--headless", o.headless, "Run without a window, at a fixed step of 1/60 s per frame");
    // As in every validator here, an empty return accepts the value and any other text rejects it
    // and becomes part of the parse error. The upper limit is that of int, the type of the fields
    // it guards. Since negatives are refused, -1 in such a field can only mean that the option was
    // absent.
    const auto wholeNumber = CLI::Validator(
        [](std::string& v) -> std::string {
            // stoll throws when there are no digits or the number does not fit, and both cases
            // fall through to the message below. It also stops quietly at the first character that
            // is no digit: "12x" gives 12 with 2 characters used of 3, hence the comparison with
            // the full length.
            try {
                size_t used = 0;
                long long n = std::stoll(v, &used);
                if (used == v.size() && n >= 0 && n <= 2147483647) return {};
            } catch (...) {
            }
            return "expected a whole number 0 or more, got \"" + v + "\"";
        },
        "N");
    app.add_option("--frames", o.frames, "Number of frames to run, then quit")->check(wholeNumber);
    // Held in a plain number first because 0 is a valid seed; whether one was given is told by the
    // option's count after the parse.
    uint64_t seed = 0;
    auto* seedOpt = app.add_option("--seed", seed,
                                   "Seed of the random streams, 0 to 18446744073709551615 (default: from the clock)")
                        ->check(CLI::Validator(
                            [](std::string& v) -> std::string {
                                uint64_t n = 0;
                                const char* end = v.data() + v.size();
                                // For an unsigned target from_chars takes no minus sign, so "-1"
                                // is refused instead of wrapping round to the largest seed. A
                                // number past 64 bits gives an error code, and trailing text
                                // leaves the end pointer short of the end.
                                auto [at, ec] = std::from_chars(v.data(), end, n);
                                if (!v.empty() && ec == std::errc() && at == end) return {};
                                return "expected a whole number from 0 to 18446744073709551615, got \"" + v + "\"";
                            },
                            "0..2^64-1"));
    app.add_option("--data-dir", o.dataDir, "Folder for the saved data (default: the user data folder)")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                if (!v.empty()) return {};
                return "expected a folder, got an empty name";
            },
            "DIR"));
    app.add_option("--screenshot", o.screenshot, "Write a PNG screenshot to this file");
    app.add_option("--at-frame", o.atFrame, "Frame at which the screenshot is taken")->check(wholeNumber);
    std::string gallery;
    // The value may be left out, so the validator has to let an empty text through; it selects the
    // widget gallery after the parse.
    auto* galleryOpt = app.add_option("--gallery", gallery,
                                      "Show a review screen instead of the game: ui (every widget, shape, text style "
                                      "and effect; the default) or art (the art kit)")
                           ->expected(0, 1)
                           ->check(CLI::Validator(
                               [](std::string& v) -> std::string {
                                   if (v.empty() || v == "ui" || v == "art") return {};
                                   return "expected ui or art, got \"" + v + "\"";
                               },
                               "ui|art"));
    const int lastPage = art::ArtGalleryPageCount();
    app.add_option("--page", o.galleryPage,
                   "Page of the art review screen: 0 the roster, 1 to " + std::to_string(lastPage) +
                       " effects, arenas and icons")
        ->check(wholeNumber)
        ->check(CLI::Validator(
            [lastPage](std::string& v) -> std::string {
                // The upper bound comes from the art gallery's own page count, so new pages are
                // accepted without a change here.
                long long page = -1;
                auto [at, ec] = std::from_chars(v.data(), v.data() + v.size(), page);
                if (ec == std::errc() && at == v.data() + v.size() && page >= 0 && page <= lastPage) return {};
                return "expected a page from 0 to " + std::to_string(lastPage) + ", got \"" + v + "\"";
            },
            "PAGE"));
    app.add_option("--battle", o.battle,
                   "Go straight into a battle: HERO,HERO,HERO:ENEMY,ENEMY,ENEMY (hero table and enemy roster ids)")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                std::string error;
                return ParseTeams(v, &error) ? std::string() : error;
            },
            "TEAMS"));
    app.add_option("--mode", o.mode,
                   "Rules of that battle, or of the screens under review: versus (story, the default), "
                   "tournament, arcade, survival or training")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                if (ModeByName(v)) return {};
                return "expected versus, tournament, arcade, survival or training, got \"" + v + "\"";
            },
            "versus|tournament|arcade|survival|training"));
    app.add_flag("--result-view", o.resultView,
                 "A battle of the single fights (not the tournament) ends in the result view instead of its popups");
    app.add_option("--level", o.level, "Story level whose rules apply: CHAPTER.LEVEL[.hard] (default 0.0)")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                // Parsed into a scratch battle only to check the text. Options keeps the string,
                // and whoever applies the level parses it again, as ApplyRules does for the review
                // screens.
                DirectBattle b;
                std::string error;
                return ParseLevel(v, b, &error) ? std::string() : error;
            },
            "CHAPTER.LEVEL[.hard]"));
    app.add_flag("--bot", o.bot, "The bot plays the player's side");
    app.add_option("--ads", o.ads, "Adverts: simulate (a stand-in video, the default) or never")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                if (engine::SimulatedAds::ParseMode(v)) return {};
                return "expected simulate or never, got \"" + v + "\"";
            },
            "simulate|never"));
    app.add_flag("--dev-fake-videos", o.devFakeVideos, "Grant rewarded videos at once (development)");
    app.add_flag("--demo", o.demo,
                 "Play a bot-versus-AI battle with the starting team (with --screenshot: a shot of "
                 "the fight at its height)");
    // The name is looked up only as far as its first colon, so "ShopView:3:1" passes as ShopView;
    // the rest is read when the view opens, here as hero 3 with 1 rank-up.
    app.add_option("--view", o.view, "Review: open this view in the main scene after boot (ShopView, ...)")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                std::string error;
                return IsReviewView(v, &error) ? std::string() : error;
            },
            "NAME"));
    // For a dialog of the table the part after the colon is checked too, as in
    // "BoosterDialog:0,10,-1". A path under ui/ passes on its prefix alone; a template that does
    // not exist shows up only as a logged warning when it is to be opened.
    app.add_option("--dialog", o.dialog,
                   "Review: open this dialog (PopupIAP, ...) or popup template (ui/Popup/...) after boot")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                std::string error;
                return IsReviewDialog(v, &error) ? std::string() : error;
            },
            "NAME"));
    app.add_option(
           "--review-sample", o.reviewSample,
           "Review: sample rewards for --dialog PopupShowReward (hero, stone, offer, summary) or BuyGoldDialog "
           "(coin, fragment, stone, ticket), --dialog ui/Panel/DailyTaskPanel (mixed) or --view CasinoView (spin)")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                std::string error;
                return IsReviewSample(v, &error) ? std::string() : error;
            },
            "NAME"));
    // The script is loaded here just to report its errors before anything starts; only its path is
    // kept.
    app.add_option("--script", o.script,
                   "Play a script of taps, presses and waits from the boot screen on (see the README); the run "
                   "ends with its last line")
        ->check(CLI::Validator(
            [](std::string& v) -> std::string {
                std::string error;
                return LoadScript(v, &error) ? std::string() : error;
            },
            "FILE"));
    app.add_option("--monkey", o.monkeySeconds,
                   "Play at random for this many seconds of game time, headless, checking the game after every "
                   "frame (see the README); goes with --seed")
        ->check(wholeNumber);
    std::string size;
    auto* sizeOpt =
        app.add_option("--size", size, "Screen size WxH in pixels (default 1280x720; 2340x1080, 1024x768 ...)")
            ->check(CLI::Validator(
                [](std::string& v) -> std::string {
                    int w = 0, h = 0;
                    return ParseSize(v, w, h) ? std::string()
                                              : "expected WxH with sides from 160 to 4096, got \"" + v + "\"";
                },
                "WxH"));
    try {
        // Help and bad values both arrive as exceptions. CallForHelp derives from ParseError, so
        // it has to be caught first or asking for help would end with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        r.message = app.help();
        r.exitCode = 0;
        return r;
    } catch (const CLI::ParseError& e) {
        r.message = std::string("kestrafel: ") + e.what() + "\nRun with --help for the options.";
        r.exitCode = 2;
        return r;
    }
    if (seedOpt->count() > 0) o.seed = seed;
    // Cannot fail at this point, because the validator has already accepted the same text.
    if (sizeOpt->count() > 0) ParseSize(size, o.width, o.height);
    if (galleryOpt->count() > 0) o.gallery = gallery == "art" ? Gallery::Art : Gallery::Ui;
    // A view and a dialog may be given together: the dialog then opens over the view. In this
    // chain only the first conflict found is reported.
    if ((!o.view.empty() || !o.dialog.empty()) && (o.demo || !o.battle.empty() || o.gallery != Gallery::None)) {
        r.message =
            "kestrafel: --view and --dialog open a screen of the menus; they go with neither a battle "
            "nor a gallery\nRun with --help for the options.";
        r.exitCode = 2;
    } else if (!o.script.empty() &&
               (o.demo || !o.battle.empty() || o.gallery != Gallery::None || !o.view.empty() || !o.dialog.empty())) {
        r.message =
            "kestrafel: --script plays the game from its boot screen; it goes with no battle, gallery, view or "
            "dialog\nRun with --help for the options.";
        // For the next test, 0 seconds counts as given: "--monkey 0" is still random play and is
        // refused beside the same options.
        r.exitCode = 2;
    } else if (o.monkeySeconds >= 0 && (o.demo || !o.battle.empty() || o.gallery != Gallery::None || !o.view.empty() ||
                                        !o.dialog.empty() || !o.script.empty())) {
        r.message =
            "kestrafel: --monkey plays the game from its boot screen; it goes with no battle, gallery, view, "
            "dialog or script\nRun with --help for the options.";
        r.exitCode = 2;
    }
    // Random play runs headless at the fixed step.
    if (o.monkeySeconds >= 0) o.headless = true;
    return r;
}

int MonkeyFrames(const Options& o) {
    if (o.frames >= 0) return o.frames;
    // The product is taken in 64 bits because the largest accepted number of seconds times 60 does
    // not fit an int. The cap is one below the int maximum so that FramesToRun can add its spare
    // frame without overflow. Ten seconds give 600 frames; a negative count, meaning no random
    // play, gives 0.
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(std::max(o.monkeySeconds, 0)) * 60, INT32_MAX - 1));
}

bool ParseSize(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    // Each side must be used up to its end: "1280x" fails on the empty height, and "1280x720x2"
    // because the height stops at the second x.
    auto [endW, ecW] = std::from_chars(text.data(), text.data() + x, w);
    auto [endH, ecH] = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    const bool ok = ecW == std::errc() && endW == text.data() + x && ecH == std::errc() &&
                    endH == text.data() + text.size() && w >= 160 && w <= 4096 && h >= 160 && h <= 4096;
    if (!ok) return false;
    // Written only once both sides have passed, so a refused text leaves the caller's size as it
    // was.
    width = w;
    height = h;
    return true;
}

int FramesToRun(const Options& o) {
    // The order of these tests decides: an explicit --frames wins over everything, and a run with
    // a window has no limit, even with a script or a battle. The defaults below are for headless
    // runs only.
    if (o.frames >= 0) return o.frames;
    if (!o.headless) return -1;
    // The monkey ends the run itself after its seconds; this leaves it a frame to spare.
    if (o.monkeySeconds >= 0) return MonkeyFrames(o) + 1;
    // A script ends the run itself with its last line; this is only the longest it may take.
    if (!o.script.empty()) return kScriptFrameCap;
    // A headless battle runs to its end (it stops itself); this is only the longest it may take.
    if (o.demo || !o.battle.empty()) return 60 * 60 * 6;
    // At 60 frames a second this is half a second for a gallery and ten seconds for the game,
    // which also covers a headless view or dialog review.
    return o.gallery != Gallery::None ? 30 : 600;
}

}  // namespace kf::app
