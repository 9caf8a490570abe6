// Timed headless runs of the game flow at the fixed step, printed as figures (never a failing time):
//   - whole-process start-up: this program starts itself again and the child reports when the boot
//     scene drew its first frame and when the main scene's menu stood; a bare SDL program (SDL set
//     up, a software renderer on a surface, one frame drawn) is the yardstick;
//   - a whole bot-versus-AI battle with the null renderer, drawing nothing as a headless run does,
//     in frames per second and as a multiple of real time, for the first battle of the process and
//     for a warm one;
//   - the same battle drawn by the offscreen software renderer at 1280x720, every sixth frame drawn
//     and its pixels read (so each is really rasterised): median and 90th percentile per frame.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "art/art_library.hpp"
#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/render_system.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/ui/ui.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_manager.hpp"
#include "foundation/sound_bank.hpp"
#include "menus/menu_view.hpp"
#include "services/ads_manager.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using namespace kf;

double NowMs() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }
double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void FreshRun(engine::BackendKind backend, bool drawEveryFrame) {
    engine::Engine::I().Reset();
    engine::SceneManager::ResetState();
    if (engine::RenderSystem::IsInitialized()) engine::RenderSystem::Shutdown();
    engine::RenderSystem::Init(backend);
    // A headless run draws only the frames it looks at.
    if (!drawEveryFrame) engine::RenderSystem::SetDrawWanted([] { return false; });
    engine::UI::InstallOverlay();
    engine::Input::Install();
    engine::Prefs::UseMemory();
    engine::Random::SeedAll(4242);
    engine::Prefs::SetInt("Zerrant.first", 1);
    AdsManager::SetMode(engine::AdsMode::Never);
    art::ArtLibrary::Install();
    // As a headless run of the game: no music is synthesised for a run nobody hears.
    SoundBank::SetFallback([](std::string_view name) -> SoundBank::Clip {
        if (name.substr(0, 6) == "Music/") return nullptr;
        return SoundBank::Synthesised(name);
    });
    app::RegisterScenes();
}

// Boots to the menu, tapping as soon as tap-to-play is ready; the times are steady-clock
// milliseconds when the boot scene's first frame was drawn and when the menu stood.
void BootToMenu(double* firstFrameAt, double* menuAt) {
    FlowScenes::bootReady = [](BootGameManager& boot) { boot.InitGame(); };
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    for (int i = 0; i < 60 * 30; ++i) {
        engine::Engine::I().Frame();
        if (firstFrameAt && *firstFrameAt < 0 && engine::FindObjectOfType<BootGameManager>()) *firstFrameAt = NowMs();
        if (engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene && engine::FindObjectOfType<MenuView>()) {
            if (menuAt) *menuAt = NowMs();
            break;
        }
    }
    FlowScenes::bootReady = nullptr;
}

// Plays a bot-versus-AI battle to its knock-out; returns the frames run. With `frameMs`, every sixth
// frame is drawn and its pixels read, and the time of that is kept per frame.
int PlayBattle(double* wallMs, int maxFrames, std::vector<double>* frameMs = nullptr) {
    auto& gm = GameManager::I();
    gm.gameMode = GameMode::VERSUS;
    gm.npc = 3;
    gm.npc2 = 4;
    gm.npc3 = 5;
    InGameManager::botPlaysPlayer = true;
    engine::SceneManager::LoadScene(SceneIndex::Battle);
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    const auto t0 = Clock::now();
    int frames = 0;
    InGameManager* match = nullptr;
    for (; frames < maxFrames; ++frames) {
        engine::Engine::I().Frame();
        if (frameMs && frames % 6 == 0) {
            const auto s0 = Clock::now();
            engine::RenderSystem::RenderFrame();
            engine::RenderSystem::ReadPixels(px, w, h);
            frameMs->push_back(MsSince(s0));
        }
        // held once found, as the game's own headless run holds it
        if (!match) match = engine::FindObjectOfType<InGameManager>();
        if (match && match->battleEnded()) break;
    }
    *wallMs = MsSince(t0);
    InGameManager::botPlaysPlayer = false;
    return frames;
}

// The child side of the start-up figures: prints the steady-clock times of the boot scene's first
// frame and of the menu.
int StartupChild() {
    engine::EngineConfig config;
    config.fixedStep = true;
    engine::Engine::I().Configure(config);
    FreshRun(engine::BackendKind::Null, false);
    double firstFrame = -1, menu = -1;
    BootToMenu(&firstFrame, &menu);
    std::printf("%.3f %.3f\n", firstFrame, menu);
    std::fflush(stdout);
    std::_Exit(0);  // the figures are out; the rest of the teardown is not start-up
}

// The yardstick child: SDL set up with a software renderer on a 1280x720 surface, one frame drawn.
int BareSdlChild() {
    SDL_Init(0);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(r, 30, 40, 60, 255);
    SDL_RenderClear(r);
    SDL_Rect rect{100, 100, 200, 100};
    SDL_SetRenderDrawColor(r, 200, 80, 40, 255);
    SDL_RenderFillRect(r, &rect);
    SDL_RenderPresent(r);
    std::printf("%.3f %.3f\n", NowMs(), NowMs());
    std::fflush(stdout);
    std::_Exit(0);
}

// Runs this program again with `arg`; the child's two steady-clock times minus the moment before it
// was started.
bool TimeChild(const char* self, const char* arg, double& first, double& second) {
    std::string cmd = std::string("\"") + self + "\" " + arg + " 2>/dev/null";
    const double t0 = NowMs();
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return false;
    double a = -1, b = -1;
    bool ok = std::fscanf(p, "%lf %lf", &a, &b) == 2;
    pclose(p);
    first = a - t0;
    second = b - t0;
    return ok && a > 0 && b > 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto dir = std::filesystem::temp_directory_path() / "kf_bench_flow";
    std::filesystem::create_directories(dir);
    engine::Platform::SetUserDataDir(dir.string());
    if (argc > 1 && std::strcmp(argv[1], "--startup-child") == 0) return StartupChild();
    if (argc > 1 && std::strcmp(argv[1], "--bare-sdl-child") == 0) return BareSdlChild();

    // `bench_flow_battle battle` times only the headless battles (for profiling them).
    const bool battlesOnly = argc > 1 && std::strcmp(argv[1], "battle") == 0;

    // Start-up: several whole processes each (the shell that starts them is in every figure alike).
    std::vector<double> boot, menu, bare;
    for (int i = 0; i < (battlesOnly ? 0 : 7); ++i) {
        double a = 0, b = 0;
        if (TimeChild(argv[0], "--startup-child", a, b)) {
            boot.push_back(a);
            menu.push_back(b);
        }
        if (TimeChild(argv[0], "--bare-sdl-child", a, b)) bare.push_back(a);
    }
    if (!battlesOnly) {
        std::printf("start-up, whole process (median of %zu):\n", boot.size());
        std::printf("  to the boot scene's first frame: %7.1f ms\n", Percentile(boot, 0.5));
        std::printf("  to the main scene's menu:        %7.1f ms\n", Percentile(menu, 0.5));
        std::printf("  bare SDL program, one frame:     %7.1f ms (yardstick; boot / bare = %.1f)\n",
                    Percentile(bare, 0.5),
                    Percentile(bare, 0.5) > 0 ? Percentile(boot, 0.5) / Percentile(bare, 0.5) : 0.0);
    }

    engine::EngineConfig config;
    config.fixedStep = true;
    engine::Engine::I().Configure(config);

    const int kMaxFrames = 60 * 60 * 5;
    for (int run = 0; run < (battlesOnly ? 6 : 2); ++run) {
        FreshRun(engine::BackendKind::Null, false);
        BootToMenu(nullptr, nullptr);
        double wall = 0;
        const int frames = PlayBattle(&wall, kMaxFrames);
        const double fps = frames / (wall / 1000.0);
        std::printf(
            "null renderer, %s battle: %d frames (%.1f s of fight) in %.1f ms = %.0f frames/s = %.0fx real time\n",
            run == 0 ? "first" : "warm", frames, frames / 60.0, wall, fps, fps / 60.0);
    }

    if (battlesOnly) {
        engine::Engine::I().Reset();
        engine::RenderSystem::Shutdown();
        engine::Prefs::Close();
        return 0;
    }
    FreshRun(engine::BackendKind::Offscreen, false);
    BootToMenu(nullptr, nullptr);
    double wall = 0;
    std::vector<double> frameMs;
    const int drawn = PlayBattle(&wall, kMaxFrames, &frameMs);
    std::printf(
        "offscreen software renderer, 1280x720, rasterised and read: %zu frames of %d, "
        "median %.2f ms, p90 %.2f ms per frame\n",
        frameMs.size(), drawn, Percentile(frameMs, 0.5), Percentile(frameMs, 0.9));
    engine::Engine::I().Reset();
    engine::RenderSystem::Shutdown();
    engine::Prefs::Close();
    return 0;
}
