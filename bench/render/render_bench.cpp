// Software drawing at 1280x720 against a yardstick, in one run (figures printed, never a failing
// time): every figure is the median and 90th percentile of repeated frames whose pixels are read
// (so each frame is really rasterised).
//   - yardstick: a bare SDL program drawing 2,000 blended 32-px sprites through SDL_RenderCopy on
//     the same kind of surface the offscreen backend draws on;
//   - the engine's own 2,000-sprite frame (sorted renderers, draw list, offscreen backend), with and
//     without 200 text labels;
//   - a frame of the demo battle (arena, fighters, effects, HUD) drawn again and again;
//   - the ratio of each engine figure to the yardstick.
// Set KF_RENDER_BENCH_SHOT=<file.png> to keep a picture of the battle frame.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "art/art_library.hpp"
#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/text/typesetter.hpp"
#include "engine/ui/ui.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/in_game_manager.hpp"
#include "services/ads_manager.hpp"

namespace {

using namespace kf::engine;
using Clock = std::chrono::steady_clock;

struct Figure {
    double median = 0, p90 = 0;
};

// Runs `frame` a few times to warm up, then `reps` timed times.
Figure Time(int reps, const std::function<void()>& frame) {
    for (int i = 0; i < 3; ++i) frame();
    std::vector<double> ms;
    for (int i = 0; i < reps; ++i) {
        const auto t0 = Clock::now();
        frame();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 9 / 10)]};
}

// 2,000 blended 32-px sprites through SDL_RenderCopy, read back, on an ARGB8888 surface.
Figure BareSdlSprites() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 32, 32);
    std::vector<uint32_t> px(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const float dx = x - 15.5f, dy = y - 15.5f;
            const uint32_t a = dx * dx + dy * dy < 15.5f * 15.5f ? 200u : 0u;
            px[static_cast<size_t>(y) * 32 + x] = (a << 24) | (((x / 8 + y / 8) % 2) ? 0xE0C070u : 0x406080u);
        }
    SDL_UpdateTexture(tex, nullptr, px.data(), 32 * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    Random rng(1234);
    std::vector<SDL_Rect> at(2000);
    for (auto& d : at)
        d = {static_cast<int>(rng.Range(0.0f, 1248.0f)), static_cast<int>(rng.Range(0.0f, 688.0f)), 32, 32};
    std::vector<uint32_t> out(1280 * 720);
    Figure f = Time(40, [&] {
        SDL_SetRenderDrawColor(r, 20, 24, 40, 255);
        SDL_RenderClear(r);
        for (const SDL_Rect& d : at) SDL_RenderCopy(r, tex, nullptr, &d);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA8888, out.data(), 1280 * 4);
    });
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    return f;
}

void BuildSprites(int sprites) {
    Engine::I().Reset();
    GameObject* camObj = GameObject::Create("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 5;
    Random rng(1234);
    TextureId soft = Textures::RadialFalloff();
    std::vector<uint32_t> px(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) px[y * 32 + x] = ((x / 8 + y / 8) % 2) ? 0xE0C070FFu : 0x406080FFu;
    TextureId checker = Textures::Create(32, 32, px.data());
    for (int i = 0; i < sprites; ++i) {
        GameObject* go = GameObject::Create("sprite");
        go->transform()->SetPosition({rng.Range(-9.0f, 9.0f), rng.Range(-5.0f, 5.0f), 0});
        go->transform()->SetLocalRotationZ(rng.Range(0.0f, 360.0f));
        auto* s = go->AddComponent<SpriteRenderer>();
        float size = rng.Range(0.2f, 0.8f);
        bool glow = i % 4 == 0;
        s->sprite = {glow ? soft : checker, {0, 0, 1, 1}, {size, size}, {0.5f, 0.5f}};
        s->color = Color(rng.value(), rng.value(), rng.value(), 1);
        s->blend = glow ? BlendMode::Additive : BlendMode::Alpha;
        s->sortingOrder = rng.Range(0, 10);
    }
}

int AddLabels(int labels) {
    static TextStyle style;
    style.size = 18;
    style.outline = Color::black();
    style.outlineWidth = 1.5f;
    style.hAlign = HAlign::Center;
    return RenderSystem::AddOverlay(
        [labels](DrawList& l, Vector2) {
            for (int i = 0; i < labels; ++i) {
                float x = static_cast<float>((i * 97) % 1180), y = static_cast<float>((i * 53) % 680);
                Typesetter::Draw(l, i % 3 == 0 ? "<color=#FFD040>+250</color> Gold" : "Combo x12", {x, y, 100, 24},
                                 style);
            }
        },
        0);
}

Figure EngineSprites(int sprites, int labels) {
    RenderSystem::Init(BackendKind::Offscreen, 1280, 720);
    BuildSprites(sprites);
    int overlay = labels > 0 ? AddLabels(labels) : 0;
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    Figure f = Time(40, [&] {
        RenderSystem::RenderFrame();
        RenderSystem::ReadPixels(px, w, h);
    });
    if (overlay) RenderSystem::RemoveOverlay(overlay);
    RenderSystem::Shutdown();
    Engine::I().Reset();
    return f;
}

// Frame 1200 of the seed-7 demo battle, drawn again and again.
Figure BattleFrame() {
    const auto dir = std::filesystem::temp_directory_path() / "kf_bench_render";
    std::filesystem::create_directories(dir);
    Platform::SetUserDataDir(dir.string());
    EngineConfig config;
    config.fixedStep = true;
    Engine::I().Configure(config);
    Engine::I().Reset();
    SceneManager::ResetState();
    RenderSystem::Init(BackendKind::Offscreen, 1280, 720);
    RenderSystem::SetDrawWanted([] { return false; });
    UI::InstallOverlay();
    Input::Install();
    Prefs::UseMemory();
    Random::SeedAll(7);
    kf::art::ArtLibrary::Install();
    kf::app::RegisterScenes();
    kf::app::GoStraightIntoBattle(kf::app::DemoBattle());
    SceneManager::LoadScene(0);
    for (int i = 0; i < 1200; ++i) Engine::I().Frame();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    Figure f = Time(std::getenv("KF_RENDER_BENCH_REPS") ? std::atoi(std::getenv("KF_RENDER_BENCH_REPS")) : 30, [&] {
        RenderSystem::RenderFrame();
        RenderSystem::ReadPixels(px, w, h);
    });
    if (const char* shot = std::getenv("KF_RENDER_BENCH_SHOT")) RenderSystem::Screenshot(shot);
    kf::FlowScenes::bootReady = nullptr;
    kf::InGameManager::botPlaysPlayer = false;
    Engine::I().Reset();
    RenderSystem::Shutdown();
    Prefs::Close();
    return f;
}

void Print(const char* what, Figure f, Figure yardstick) {
    std::printf("%-58s median %7.2f ms, p90 %7.2f ms  (%.1fx the yardstick)\n", what, f.median, f.p90,
                yardstick.median > 0 ? f.median / yardstick.median : 0.0);
}

}  // namespace

// `bench_render battle` times only the battle frame (for profiling it).
int main(int argc, char** argv) {
    SDL_Init(0);
    if (argc > 1 && std::string(argv[1]) == "battle") {
        const Figure f = BattleFrame();
        std::printf("battle frame: median %.2f ms, p90 %.2f ms\n", f.median, f.p90);
        return 0;
    }
    const Figure bare = BareSdlSprites();
    std::printf("%-58s median %7.2f ms, p90 %7.2f ms  (yardstick)\n", "bare SDL: 2,000 blended 32-px sprites",
                bare.median, bare.p90);
    Print("engine: 2,000 sprites", EngineSprites(2000, 0), bare);
    Print("engine: 2,000 sprites and 200 labels", EngineSprites(2000, 200), bare);
    Print("engine: a demo battle frame (arena, fighters, effects, HUD)", BattleFrame(), bare);
    return 0;
}
