// How long the UI takes to find what is under a pointer with 1,000 widgets on screen, to lay them
// out, and to deliver a whole tap. Prints figures; sets no limits.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/ui/widgets.hpp"

namespace {

using namespace kf::engine;

// 1,000 buttons: 10 panels of 100 (a 10x10 grid each) laid out over the screen, every panel with a
// canvas group and a mask, as a menu screen with many cards would be.
void BuildScreen(bool nested) {
    Engine::I().Reset();
    Canvas::SetScreenSize({1920, 1080});
    auto* canvas = GameObject::CreateUI("Canvas")->AddComponent<Canvas>();
    for (int p = 0; p < 10; ++p) {
        Transform* parent = canvas->transform();
        if (nested) {
            auto* panel = GameObject::CreateUI("Panel" + std::to_string(p), parent);
            auto* rt = panel->rectTransform();
            rt->anchoredPosition = {-500.0f + 110.0f * p, 0};
            rt->sizeDelta = {110, 600};
            panel->AddComponent<Image>();
            panel->AddComponent<CanvasGroup>();
            panel->AddComponent<RectMask>();
            parent = panel->transform();
        }
        for (int i = 0; i < 100; ++i) {
            auto* g = GameObject::CreateUI("Btn" + std::to_string(i), parent);
            auto* rt = g->rectTransform();
            rt->sizeDelta = {10, 58};
            rt->anchoredPosition = nested
                                       ? Vector2{-50.0f + 10.0f * (i % 10), -270.0f + 60.0f * (i / 10)}
                                       : Vector2{-600.0f + 120.0f * p + 11.0f * (i % 10), -300.0f + 60.0f * (i / 10)};
            g->AddComponent<Image>();
            g->AddComponent<Button>();
        }
    }
    UI::UpdateLayout();
}

std::vector<Vector2> Points() {
    std::vector<Vector2> pts;
    uint32_t s = 12345;
    for (int i = 0; i < 256; ++i) {
        s = s * 1664525u + 1013904223u;
        float x = (s >> 8) % 1920;
        s = s * 1664525u + 1013904223u;
        float y = (s >> 8) % 1080;
        pts.push_back({x, y});
    }
    return pts;
}

void BM_RaycastFlat1000(benchmark::State& state) {
    BuildScreen(false);
    auto pts = Points();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        GameObject* g = UI::Raycast(pts[i++ & 255], false);
        hits += g != nullptr;
        benchmark::DoNotOptimize(g);
    }
    state.counters["hit share"] = double(hits) / double(state.iterations());
    Engine::I().Reset();
}
BENCHMARK(BM_RaycastFlat1000);

void BM_RaycastInPanels1000(benchmark::State& state) {
    BuildScreen(true);
    auto pts = Points();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(UI::Raycast(pts[i++ & 255], false));
    Engine::I().Reset();
}
BENCHMARK(BM_RaycastInPanels1000);

void BM_LayoutPass1000(benchmark::State& state) {
    BuildScreen(true);
    for (auto _ : state) UI::UpdateLayout();
    Engine::I().Reset();
}
BENCHMARK(BM_LayoutPass1000);

// A whole tap through the event system: layout, hit test, down, up, click.
void BM_Tap1000(benchmark::State& state) {
    BuildScreen(true);
    auto pts = Points();
    size_t i = 0;
    for (auto _ : state) {
        Vector2 p = pts[i++ & 255];
        EventSystem::FeedPointer(0, p, PointerAction::Down);
        EventSystem::FeedPointer(0, p, PointerAction::Up);
    }
    EventSystem::Reset();
    Engine::I().Reset();
}
BENCHMARK(BM_Tap1000);

}  // namespace

BENCHMARK_MAIN();
