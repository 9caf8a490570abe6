#include "app/app.hpp"

#include <cstdio>
#include <filesystem>

#include "app/battle_result.hpp"
#include "app/gallery.hpp"
#include "app/monkey.hpp"
#include "app/review.hpp"
#include "app/saving_failed_notice.hpp"
#include "app/scenes.hpp"
#include "app/script_driver.hpp"
#include "art/art_gallery.hpp"
#include "art/art_library.hpp"
#include "art/gallery.hpp"
#include "engine/audio/audio_backend.hpp"
#include "engine/base/clock.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/notifications.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/render_system.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/ui/ui.hpp"
#include "flow/reward_view.hpp"
#include "foundation/sound_bank.hpp"
#include "progression/progression_templates.hpp"
#include "services/ads_manager.hpp"
#include "shop/shop_templates.hpp"

namespace kf::app {

using namespace kf::engine;

namespace {

// The user data folder: the option, else the platform's, created when missing.
void SetUpDataFolder(const Options& opt) {
    if (!opt.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(opt.dataDir, ec);
        if (ec) log::Warnf("[App] Cannot create the data folder {}: {}", opt.dataDir, ec.message());
        Platform::SetUserDataDir(opt.dataDir);
    }
    const std::string& dir = Platform::UserDataDir();
    log::SetFile((std::filesystem::path(dir) / "kestrafel.log").string());
    if (!Prefs::UseSqlite((std::filesystem::path(dir) / "prefs.db").string()))
        log::Warnf("[App] Progress cannot be saved this run: nothing can be kept in {}", dir);
}

// Whether a file can be written at the path: it is opened for appending (nothing is lost), and a
// file that was not there before is removed again.
bool CanWrite(const std::string& path) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(path, ec);
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    std::fclose(f);
    if (!existed) std::filesystem::remove(path, ec);
    return true;
}

BackendKind PickBackend(const Options& opt, bool scriptShoots) {
    if (!opt.headless) return BackendKind::Window;
    // The monkey's report comes with a shot of the screen it stopped on.
    return opt.screenshot.empty() && !scriptShoots && opt.monkeySeconds < 0 ? BackendKind::Null
                                                                            : BackendKind::Offscreen;
}

}  // namespace

int Run(const Options& opt) {
    uint64_t seed = opt.seed ? *opt.seed : static_cast<uint64_t>(DeviceClock::UtcNow().ticks);
    Random::SeedAll(seed);
    log::Infof("[App] Kestrafel {} starting (seed {}, {})", KF_VERSION, seed, opt.headless ? "headless" : "window");
    // A screenshot that cannot be written fails the run at once, not after the whole battle.
    if (!opt.screenshot.empty() && !CanWrite(opt.screenshot)) {
        log::Errorf("[App] Cannot write the screenshot to {}", opt.screenshot);
        std::fprintf(stderr, "kestrafel: cannot write the screenshot to %s\n", opt.screenshot.c_str());
        return 1;
    }

    // A script is read again here (the options checked it): a file changed since fails the run.
    std::optional<Script> script;
    if (!opt.script.empty()) {
        std::string error;
        script = LoadScript(opt.script, &error);
        if (!script) {
            log::Errorf("[App] {}", error);
            std::fprintf(stderr, "kestrafel: %s\n", error.c_str());
            return 2;
        }
    }

    EngineConfig config;
    config.fixedStep = opt.headless;
    Engine::I().Configure(config);
    SetUpDataFolder(opt);

    // Random play checks first that an earlier run's credits survived its stop.
    std::optional<Monkey> monkey;
    if (opt.monkeySeconds >= 0) {
        monkey.emplace(seed, MonkeyFrames(opt), Platform::UserDataDir(), opt.screenshot);
        if (!monkey->CheckEarlierRun()) {
            std::fprintf(stderr, "%s", monkey->report().c_str());
            Prefs::Close();
            return 1;
        }
    }

    RenderSystem::Init(PickBackend(opt, script && script->takesScreenshots()), opt.width, opt.height);
    // The screen-shape tests of the layouts (tablet, notched phone) read this size.
    Platform::SetScreenSize(opt.width, opt.height);
    UI::InstallOverlay();
    Input::Install();
    if (!opt.headless) {
        Input::EnableEventPump(true);
        Audio::OpenDevice();
    } else {
        // Nobody hears a headless run's music: its tracks are not synthesised (the effects still
        // are, as the fighters' sounds are part of the fight).
        kf::SoundBank::SetFallback([](std::string_view name) -> kf::SoundBank::Clip {
            if (name.substr(0, 6) == "Music/") return nullptr;
            return kf::SoundBank::Synthesised(name);
        });
    }

    // Reminders that fell due while the game runs are delivered about once a second.
    int notifyHook = Engine::I().AddHook(FrameStep::Input, [] {
        if (Time::frameCount() % 60 == 0) Notifications::I().Poll();
    });

    // Every rig, look and sprite of the art kit, before any fighter or portrait is built.
    kf::art::ArtLibrary::Install();
    // The reward dialogs of the dialog pool.
    kf::ProgressionTemplates::EnsureRegistered();
    kf::ShopTemplates::EnsureRegistered();
    int page = opt.galleryPage;
    ArtGalleryHook() = [page] {
        if (page == 0)
            kf::art::BuildRosterGallery();
        else
            kf::art::BuildArtGallery(page - 1);
    };

    // The demo plays on a blank profile kept in memory, so it never touches the player's progress.
    if (opt.demo && opt.battle.empty()) {
        Prefs::UseMemory();
        log::Info("[App] The demo plays on a blank profile kept in memory");
    }
    if (auto mode = SimulatedAds::ParseMode(opt.ads)) kf::AdsManager::SetMode(*mode);
    kf::SetDevFakeVideos(opt.devFakeVideos);

    RegisterScenes();
    ShowSavingFailedNotice();
    // A battle straight from the boot scene: the given teams, or the demo's.
    const bool directBattle = opt.gallery == Gallery::None && (opt.demo || !opt.battle.empty());
    if (directBattle) {
        DirectBattle battle = DemoBattle();
        if (!opt.battle.empty())
            if (auto teams = ParseTeams(opt.battle, nullptr)) battle = *teams;
        battle.tournament = opt.mode == "tournament";
        battle.mode = ModeByName(opt.mode).value_or(GameMode::VERSUS);
        if (!opt.level.empty()) ParseLevel(opt.level, battle, nullptr);
        battle.bot = opt.bot || opt.demo;
        GoStraightIntoBattle(battle);
    }
    kf::RewardView::showAfterBattle = opt.resultView;
    OpenForReview({opt.view, opt.dialog, opt.reviewSample, opt.mode, opt.level});
    // A review screen stands in for the boot scene.
    SceneManager::LoadScene(opt.gallery != Gallery::None ? RegisterGalleryScene(opt.gallery) : 0);

    if (monkey) monkey->Install();
    // The script starts on the boot screen, as a player does.
    std::optional<ScriptDriver> driver;
    if (script) {
        driver.emplace(std::move(*script));
        driver->Install();
    }

    int frames = FramesToRun(opt);
    int shotFrame = opt.atFrame >= 0 ? opt.atFrame : frames;
    bool shotTaken = false, shotFailed = false;
    auto takeShot = [&] {
        if (opt.screenshot.empty() || shotTaken) return;
        shotTaken = true;
        if (RenderSystem::Screenshot(opt.screenshot))
            log::Infof("[App] Screenshot written to {}", opt.screenshot);
        else
            shotFailed = true;
    };
    // The demo's shot is of the fight at its height (unless a frame is given). A headless battle
    // stops a moment after its result (--frames is then only the longest it may run) and reports it.
    const bool shotAtHeight = directBattle && opt.demo && opt.atFrame < 0;
    const bool reportBattle = directBattle && opt.headless;
    int endFrame = -1;
    std::optional<BattleResult> result;
    int shotHook = Engine::I().AddHook(FrameStep::EndOfFrame, [&] {
        if (shotAtHeight ? FightAtItsHeight() : Time::frameCount() == shotFrame) takeShot();
        if (!reportBattle) return;
        if (!result || !result->ended)
            if (auto now = ReadBattleResult(Time::frameCount())) result = now;
        if (endFrame < 0 && result && result->ended && BattleOver()) endFrame = Time::frameCount();
        if (endFrame >= 0 && Time::frameCount() >= endFrame + 60) Engine::I().Quit();
    });
    // Without a window only the screenshot's frame is drawn: the other frames do no drawing work.
    if (opt.headless)
        RenderSystem::SetDrawWanted([&] {
            if (opt.screenshot.empty() || shotTaken) return false;
            return shotAtHeight ? FightAtItsHeight() : Time::frameCount() == shotFrame;
        });
    if (frames >= 0) {
        Engine::I().RunFrames(frames);
    } else {
        Engine::I().Run();
    }
    takeShot();
    if (reportBattle) {
        BattleResult r = result.value_or(BattleResult{});
        if (!result) r.frame = Time::frameCount();
        std::printf("%s\n", r.Line().c_str());
        std::fflush(stdout);
    }
    Engine::I().RemoveHook(shotHook);
    int scriptExit = 0;
    if (driver) {
        driver->Remove();
        if (driver->failed()) {
            std::fprintf(stderr, "kestrafel: %s\n", driver->error().c_str());
            scriptExit = 1;
        } else if (!driver->finished()) {
            const std::string error = "script " + opt.script + " line " + std::to_string(driver->currentLine()) +
                                      ": the run ended after " + std::to_string(Time::frameCount()) +
                                      " frames, before the script did";
            log::Errorf("[App] {}", error);
            std::fprintf(stderr, "kestrafel: %s\n", error.c_str());
            scriptExit = 1;
        }
    }
    int monkeyExit = 0;
    if (monkey) {
        monkey->Remove();
        if (monkey->faulted()) {
            std::fprintf(stderr, "%s", monkey->report().c_str());
            monkeyExit = 1;
        } else {
            std::printf("%s\n", monkey->Summary().c_str());
            std::fflush(stdout);
        }
    }
    Engine::I().RemoveHook(notifyHook);
    Engine::I().BroadcastApplicationQuit();
    log::Infof("[App] Stopped after {} frames", Time::frameCount());
    Engine::I().Reset();
    RenderSystem::Shutdown();
    Audio::Shutdown();
    Prefs::Close();
    if (shotFailed) {
        std::fprintf(stderr, "kestrafel: the screenshot %s was not written (see the log)\n", opt.screenshot.c_str());
        return 1;
    }
    return scriptExit ? scriptExit : monkeyExit;
}

}  // namespace kf::app
