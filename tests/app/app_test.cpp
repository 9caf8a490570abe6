// Whole runs of the executable's app, in process: a headless battle ends with its knock-out and says
// how it went on one line, a screenshot that cannot be written fails the run, and a software-drawn
// battle frame matches the one stored from an earlier build.
#include "app/app.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/png_writer.hpp"

namespace kf {
namespace {

namespace fs = std::filesystem;

struct RunOutput {
    int exitCode = -1;
    std::string out;
};

RunOutput RunApp(app::Options opt) {
    const fs::path dir = fs::temp_directory_path() / "kf_app_test_data";
    fs::create_directories(dir);
    opt.headless = true;
    opt.dataDir = dir.string();
    testing::internal::CaptureStdout();
    RunOutput r;
    r.exitCode = app::Run(opt);
    r.out = testing::internal::GetCapturedStdout();
    return r;
}

std::vector<std::string> ResultLines(const std::string& out) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < out.size()) {
        size_t end = out.find('\n', at);
        std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.rfind("result:", 0) == 0) lines.push_back(line);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return lines;
}

app::Options Demo(uint64_t seed) {
    app::Options opt;
    opt.demo = true;
    opt.seed = seed;
    return opt;
}

// The demo with seed 7 as the game has always played it: the bot's trio knocks out the first
// chapter's enemies in twenty and a half seconds without losing any health.
TEST(AppRun, AHeadlessDemoEndsWithItsBattleAndPrintsOneResultLine) {
    RunOutput r = RunApp(Demo(7));
    EXPECT_EQ(r.exitCode, 0);
    std::vector<std::string> lines = ResultLines(r.out);
    ASSERT_EQ(lines.size(), 1u) << r.out;
    EXPECT_EQ(lines[0], "result: win, fight 20.50 s, frames 1910, player HP 1510/1510, enemy HP 0/300");
}

TEST(AppRun, TheFrameCountCapsAHeadlessBattle) {
    app::Options opt = Demo(7);
    opt.frames = 300;  // still in the start sequence
    RunOutput r = RunApp(opt);
    EXPECT_EQ(r.exitCode, 0);
    std::vector<std::string> lines = ResultLines(r.out);
    ASSERT_EQ(lines.size(), 1u) << r.out;
    EXPECT_EQ(lines[0], "result: unfinished, fight 0.00 s, frames 300, player HP 1510/1510, enemy HP 300/300");
}

TEST(AppRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const fs::path dir = fs::temp_directory_path() / "kf_app_test_shots";
    fs::create_directories(dir);
    struct Case {
        std::string path;
        const char* why;
    } cases[] = {
        {(dir / "no such folder" / "shot.png").string(), "a missing folder"},
        {dir.string(), "a folder, not a file"},
    };
    for (const Case& c : cases) {
        app::Options opt;
        opt.frames = 3;
        opt.screenshot = c.path;
        RunOutput r = RunApp(opt);
        EXPECT_NE(r.exitCode, 0) << c.why;
        EXPECT_TRUE(ResultLines(r.out).empty()) << c.why;
    }
    app::Options ok;
    ok.frames = 3;
    ok.screenshot = (dir / "boot.png").string();
    EXPECT_EQ(RunApp(ok).exitCode, 0);
    EXPECT_TRUE(fs::exists(dir / "boot.png"));
    fs::remove_all(dir);
}

// Box average over n x n cells, rounded, as the stored frame was made.
std::vector<uint32_t> Shrink(const std::vector<uint32_t>& px, int w, int h, int n) {
    const int ow = w / n, oh = h / n;
    std::vector<uint32_t> out(static_cast<size_t>(ow) * oh);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    uint32_t p = px[static_cast<size_t>(y * n + sy) * w + x * n + sx];
                    for (int c = 0; c < 4; ++c) sum[c] += (p >> (24 - 8 * c)) & 0xFF;
                }
            uint32_t v = 0;
            for (int c = 0; c < 4; ++c) v |= ((sum[c] + n * n / 2) / (n * n)) << (24 - 8 * c);
            out[static_cast<size_t>(y) * ow + x] = v;
        }
    return out;
}

// Frame 1200 of the seed-7 demo (both fighters mid-combo, the HUD, the hit counter, the buttons)
// drawn by the offscreen software renderer, against the same frame drawn by SDL's own software
// renderer before the drawing fast paths, stored at a quarter of its size. Textures now blend in
// the target's own pixel format, whose blitter rounds a few levels differently at soft edges, so a
// 4x4 cell may differ by up to 6 levels in a channel and the whole frame by a quarter level on
// average; a missing, moved or miscoloured piece changes whole cells by far more.
TEST(AppRun, ASoftwareDrawnBattleFrameMatchesTheStoredOne) {
    const fs::path dir = fs::temp_directory_path() / "kf_app_test_frame";
    fs::create_directories(dir);
    app::Options opt = Demo(7);
    opt.atFrame = 1200;
    opt.frames = 1201;
    opt.screenshot = (dir / "frame.png").string();
    ASSERT_EQ(RunApp(opt).exitCode, 0);
    std::vector<uint32_t> shot, golden;
    int w = 0, h = 0, gw = 0, gh = 0;
    ASSERT_TRUE(engine::png::Read(opt.screenshot, w, h, shot));
    ASSERT_TRUE(
        engine::png::Read(std::string(KF_APP_TEST_DIR) + "/golden/demo_seed7_frame1200_quarter.png", gw, gh, golden));
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    std::vector<uint32_t> small = Shrink(shot, w, h, 4);
    // After a deliberate change to the battle scene (fighters, HUD, camera), KF_APP_TEST_WRITE_FRAME=1
    // stores this run's frame in place of the old one: look at it before committing it.
    if (std::getenv("KF_APP_TEST_WRITE_FRAME")) {
        ASSERT_TRUE(engine::png::Write(std::string(KF_APP_TEST_DIR) + "/golden/demo_seed7_frame1200_quarter.png", w / 4,
                                       h / 4, small.data()));
    }
    ASSERT_EQ(gw, w / 4);
    ASSERT_EQ(gh, h / 4);
    int worst = 0;
    double total = 0;
    for (size_t i = 0; i < small.size(); ++i)
        for (int c = 0; c < 4; ++c) {
            int d = std::abs(static_cast<int>((small[i] >> (8 * c)) & 0xFF) -
                             static_cast<int>((golden[i] >> (8 * c)) & 0xFF));
            worst = std::max(worst, d);
            total += d;
        }
    EXPECT_LE(worst, 6) << "largest difference of a channel in a 4x4 cell";
    EXPECT_LT(total / (small.size() * 4.0), 0.25) << "mean difference per channel";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kf
