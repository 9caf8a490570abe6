// kestrafel: the game's entry point. Parses the command line, sets up the engine and runs the frame loop.
#include <cstdio>
#include <filesystem>

#include "app/options.hpp"
#include "app/scenes.hpp"
#include "engine/base/clock.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

int main(int argc, char** argv) {
    using namespace kf::engine;
    kf::app::ParseResult parsed = kf::app::ParseOptions(argc, argv);
    if (parsed.exitCode >= 0) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        std::fputs("\n", parsed.exitCode == 0 ? stdout : stderr);
        return parsed.exitCode;
    }
    const kf::app::Options& opt = parsed.options;

    uint64_t seed = opt.seed ? *opt.seed : static_cast<uint64_t>(DeviceClock::UtcNow().ticks);
    Random::SeedAll(seed);
    log::Infof("[App] Kestrafel {} starting (seed {}, {})", KF_VERSION, seed, opt.headless ? "headless" : "window");

    EngineConfig config;
    config.fixedStep = opt.headless;
    Engine::I().Configure(config);

    kf::app::RegisterScenes();
    SceneManager::LoadScene(0);

    int frames = opt.frames;
    if (frames < 0 && opt.headless) frames = 600;
    if (frames >= 0) {
        Engine::I().RunFrames(frames);
    } else {
        Engine::I().Run();
    }
    Engine::I().BroadcastApplicationQuit();
    log::Infof("[App] Stopped after {} frames", Time::frameCount());
    Engine::I().Reset();
    return 0;
}
