// Cost of the collision queries in a busy battle: 100 colliders (fighter bodies, attack boxes,
// blasts, beams; some turned, some on mirrored fighters) and 10,000 queries per run.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/core.hpp"
#include "engine/physics/physics.hpp"

namespace {
using namespace kf::engine;

constexpr int kColliders = 100;
constexpr int kQueries = 10000;

struct Arena {
    std::vector<Vector2> centres;
    Arena() {
        Engine::I().Reset();
        // A fixed little generator, so every run measures the same scene.
        uint32_t s = 12345;
        // Each call steps a 32-bit state that wraps on overflow and keeps its top 24 bits, giving
        // a float in [0, 1). Every call moves the sequence on, so adding or removing one changes
        // the values after it, and with them the scene.
        auto next = [&s] {
            s = s * 1664525u + 1013904223u;
            return (s >> 8) / float(1 << 24);
        };
        GameObject* left = GameObject::Create("left_fighter");
        left->transform()->SetLocalScale({-1, 1, 1});
        for (int i = 0; i < kColliders; ++i) {
            // Every fourth collider hangs from the mirrored object and lands on layer 8; as i is
            // then even, all 25 are boxes.
            Transform* parent = (i % 4 == 0) ? left->transform() : nullptr;
            GameObject* go = GameObject::Create("c", parent);
            go->layer = 8 + i % 4;
            go->transform()->SetPosition({next() * 2000 - 1000, next() * 600 - 100, 0});
            go->transform()->SetRotationZ(i % 3 == 0 ? next() * 360 : 0);
            if (i % 2 == 0)
                go->AddComponent<BoxCollider2D>(Vector2{20 + next() * 80, 20 + next() * 80}, Vector2{next() * 10, 0});
            else
                go->AddComponent<CircleCollider2D>(10 + next() * 40);
        }
        // Query centres reach past the area of the collider positions, x from -1100 to 1100
        // against -1000 to 1000, so the edges are queried too.
        for (int q = 0; q < kQueries; ++q) centres.push_back({next() * 2200 - 1100, next() * 700 - 150});
    }
    ~Arena() { Engine::I().Reset(); }
};

void BM_OverlapBoxAll(benchmark::State& state) {
    Arena arena;
    size_t found = 0;
    for (auto _ : state) {
        for (const Vector2& c : arena.centres) {
            auto hits = Physics2D::OverlapBoxAll(c, {60, 40}, 30, LayerMask::Everything());
            found += hits.size();
        }
    }
    state.SetItemsProcessed(state.iterations() * kQueries);
    state.counters["hits_per_query"] = double(found) / double(state.iterations() * kQueries);
    // kIsRate divides the query count by the elapsed time and kInvert turns that over, leaving
    // seconds per query: 10,000 queries in 5 ms give 5e-7, or 0.5 microseconds.
    state.counters["us_per_query"] = benchmark::Counter(double(state.iterations() * kQueries),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OverlapBoxAll)->Unit(benchmark::kMillisecond);

void BM_OverlapBoxFirstOneLayer(benchmark::State& state) {
    Arena arena;
    // Layer 9 holds the colliders with i % 4 == 1, 25 in all. Those have odd i, so this query can
    // only meet circles.
    LayerMask enemy = LayerMask::Of(9);
    for (auto _ : state)
        for (const Vector2& c : arena.centres) benchmark::DoNotOptimize(Physics2D::OverlapBox(c, {60, 40}, 0, enemy));
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_OverlapBoxFirstOneLayer)->Unit(benchmark::kMillisecond);

void BM_OverlapCircleAll(benchmark::State& state) {
    Arena arena;
    // A radius of 50 covers about 7,850 square units against 2,400 for the 60 by 40 box, so the
    // two figures aren't like for like.
    for (auto _ : state)
        for (const Vector2& c : arena.centres) benchmark::DoNotOptimize(Physics2D::OverlapCircleAll(c, 50));
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_OverlapCircleAll)->Unit(benchmark::kMillisecond);

void BM_RaycastFirst(benchmark::State& state) {
    Arena arena;
    for (auto _ : state)
        for (const Vector2& c : arena.centres)
            benchmark::DoNotOptimize(Physics2D::Raycast(c, {1, 0.1f}, 300, LayerMask::Everything()));
    state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_RaycastFirst)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
