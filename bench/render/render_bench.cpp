// Frame cost of a busy battle screen drawn offscreen in software: 1280x720, 2,000 sprites and 200
// text labels. Prints milliseconds per frame (median of the repetitions); never fails.
// Set KF_RENDER_BENCH_SHOT=<file.png> to keep a picture of the benchmarked frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/typesetter.hpp"

namespace {

using namespace kf::engine;

void BuildScene(int sprites) {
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
        [labels](DrawList& l, Vector2 screen) {
            for (int i = 0; i < labels; ++i) {
                float x = static_cast<float>((i * 97) % 1180), y = static_cast<float>((i * 53) % 680);
                (void)screen;
                Typesetter::Draw(l, i % 3 == 0 ? "<color=#FFD040>+250</color> Gold" : "Combo x12", {x, y, 100, 24},
                                 style);
            }
        },
        0);
}

void BM_OffscreenFrame(benchmark::State& state) {
    int sprites = static_cast<int>(state.range(0)), labels = static_cast<int>(state.range(1));
    RenderSystem::Init(BackendKind::Offscreen, 1280, 720);
    BuildScene(sprites);
    int overlay = AddLabels(labels);
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    RenderSystem::RenderFrame();  // warm the glyph cache and texture uploads
    RenderSystem::ReadPixels(px, w, h);
    // The offscreen target rasterises when its pixels are read, as a screenshot does.
    for (auto _ : state) {
        RenderSystem::RenderFrame();
        RenderSystem::ReadPixels(px, w, h);
    }
    state.counters["triangles"] = static_cast<double>(RenderSystem::LastStats().triangles);
    state.counters["batches"] = static_cast<double>(RenderSystem::LastStats().batches);
    const char* shot = std::getenv("KF_RENDER_BENCH_SHOT");
    if (shot && sprites > 0 && labels > 0) RenderSystem::Screenshot(shot);
    RenderSystem::RemoveOverlay(overlay);
    RenderSystem::Shutdown();
    Engine::I().Reset();
}

// The same scene without rasterising: sorting, transforms and building the draw list only.
void BM_NullFrame(benchmark::State& state) {
    RenderSystem::Init(BackendKind::Null, 1280, 720);
    BuildScene(static_cast<int>(state.range(0)));
    int overlay = AddLabels(static_cast<int>(state.range(1)));
    RenderSystem::RenderFrame();
    for (auto _ : state) RenderSystem::RenderFrame();
    RenderSystem::RemoveOverlay(overlay);
    RenderSystem::Shutdown();
    Engine::I().Reset();
}

void BM_LayoutLabel(benchmark::State& state) {
    TextStyle style;
    style.size = 18;
    for (auto _ : state) {
        TextLayout l = Typesetter::Layout("<color=#FFD040>+250</color> Gold earned this round", {0, 0, 160, 60}, style);
        benchmark::DoNotOptimize(l.glyphs.data());
    }
}

}  // namespace

BENCHMARK(BM_OffscreenFrame)
    ->Args({2000, 200})
    ->Args({2000, 0})
    ->Args({0, 200})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_NullFrame)->Args({2000, 200})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_LayoutLabel)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
