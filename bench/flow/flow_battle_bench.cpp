// Timed headless runs of the game flow at the fixed step, printed as figures:
//   - wall time from process start to the boot scene's first frame and to the main scene's menu;
//   - frames simulated per second of a whole bot-versus-AI battle with the null renderer, and that
//     speed as a multiple of real time;
//   - milliseconds per frame of the same battle with the offscreen renderer.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/scenes.hpp"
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
#include "menus/menu_view.hpp"
#include "services/ads_manager.hpp"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kProcessStart = Clock::now();

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

using namespace kf;

void FreshRun(engine::BackendKind backend) {
    engine::Engine::I().Reset();
    engine::SceneManager::ResetState();
    if (engine::RenderSystem::IsInitialized()) engine::RenderSystem::Shutdown();
    engine::RenderSystem::Init(backend);
    engine::UI::InstallOverlay();
    engine::Input::Install();
    engine::Prefs::UseMemory();
    engine::Random::SeedAll(4242);
    engine::Prefs::SetInt("Zerrant.first", 1);
    AdsManager::SetMode(engine::AdsMode::Never);
    app::RegisterScenes();
}

// Boots to the menu, tapping as soon as tap-to-play is ready.
void BootToMenu(double* firstFrameMs, double* menuMs) {
    FlowScenes::bootReady = [](BootGameManager& boot) { boot.InitGame(); };
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    for (int i = 0; i < 60 * 30; ++i) {
        engine::Engine::I().Frame();
        if (firstFrameMs && *firstFrameMs < 0 && engine::FindObjectOfType<BootGameManager>())
            *firstFrameMs = MsSince(kProcessStart);
        if (engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene &&
            engine::FindObjectOfType<MenuView>()) {
            if (menuMs) *menuMs = MsSince(kProcessStart);
            break;
        }
    }
    FlowScenes::bootReady = nullptr;
}

// Plays a bot-versus-AI battle to its knock-out; returns the frames run and the wall time. With a
// shot file, every 120th frame is also drawn out to a picture, timed apart.
int PlayBattle(double* wallMs, int maxFrames, const std::string& shotFile = {}, double* shotMs = nullptr,
               int* shots = nullptr) {
    auto& gm = GameManager::I();
    gm.gameMode = GameMode::VERSUS;
    gm.npc = 3;
    gm.npc2 = 4;
    gm.npc3 = 5;
    InGameManager::botPlaysPlayer = true;
    engine::SceneManager::LoadScene(SceneIndex::Battle);
    const auto t0 = Clock::now();
    int frames = 0;
    for (; frames < maxFrames; ++frames) {
        engine::Engine::I().Frame();
        if (!shotFile.empty() && frames % 120 == 60) {
            const auto s0 = Clock::now();
            engine::RenderSystem::Screenshot(shotFile);
            *shotMs += MsSince(s0);
            ++*shots;
        }
        auto* m = engine::FindObjectOfType<InGameManager>();
        if (m && m->battleEnded()) break;
    }
    *wallMs = MsSince(t0);
    InGameManager::botPlaysPlayer = false;
    return frames;
}

}  // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() / "kf_bench_flow";
    std::filesystem::create_directories(dir);
    engine::Platform::SetUserDataDir(dir.string());
    engine::EngineConfig config;
    config.fixedStep = true;
    engine::Engine::I().Configure(config);

    FreshRun(engine::BackendKind::Null);
    double firstFrame = -1, menu = -1;
    BootToMenu(&firstFrame, &menu);
    std::printf("process start -> boot scene's first frame: %.1f ms\n", firstFrame);
    std::printf("process start -> main scene's menu:        %.1f ms\n", menu);

    double wall = 0;
    const int frames = PlayBattle(&wall, 60 * 60 * 5);
    const double fps = frames / (wall / 1000.0);
    std::printf("null renderer: %d frames (%.1f s of fight) in %.1f ms = %.0f frames/s = %.1fx real time\n", frames,
                frames / 60.0, wall, fps, fps / 60.0);

    FreshRun(engine::BackendKind::Offscreen);
    BootToMenu(nullptr, nullptr);
    double shotMs = 0;
    int shots = 0;
    const int shotFrames = PlayBattle(&wall, 60 * 60 * 5, (dir / "frame.png").string(), &shotMs, &shots);
    const double frameMs = shotFrames > 0 ? (wall - shotMs) / shotFrames : 0.0;
    std::printf("offscreen renderer: %d frames in %.1f ms = %.2f ms per frame (draw lists)\n", shotFrames,
                wall - shotMs, frameMs);
    std::printf("offscreen renderer: %d frames drawn out to a picture, %.2f ms each (with the PNG)\n", shots,
                shots > 0 ? shotMs / shots : 0.0);
    engine::Engine::I().Reset();
    engine::RenderSystem::Shutdown();
    engine::Prefs::Close();
    return 0;
}
