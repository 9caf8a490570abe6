// Cost of the frame loop: many components with a trivial Update, and many routines resumed each frame.
#include <benchmark/benchmark.h>

#include "engine/base/log.hpp"
#include "engine/core/core.hpp"

using namespace kf::engine;

namespace {

struct Ticker : Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Has no Update of its own, so as a routine host it adds no Update work to the figures.
struct Idle : Component {};

// Never returns, so each routine lives until its host is torn down. It writes through counter
// after every wait, which means the int must outlive the routine.
Routine Loop(int* counter) {
    for (;;) {
        co_await Wait::NextFrame();
        ++*counter;
    }
}

void FreshEngine() {
    Engine::I().Configure({});
    Engine::I().Reset();
}

void BM_FrameWithActiveComponents(benchmark::State& state) {
    FreshEngine();
    // n should be a multiple of 100: 10000 gives 100 objects, but 250 would build only 200
    // components while the counters still report 250.
    const int n = static_cast<int>(state.range(0));
    // A hundred objects with a hundred components each, like a crowded battle scene.
    for (int o = 0; o < n / 100; ++o) {
        GameObject* go = GameObject::Create("obj");
        for (int c = 0; c < 100; ++c) go->AddComponent<Ticker>();
    }
    Engine::I().Frame();  // Start runs once
    for (auto _ : state) Engine::I().Frame();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["components"] = n;
    FreshEngine();
}
BENCHMARK(BM_FrameWithActiveComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ResumeRoutines(benchmark::State& state) {
    FreshEngine();
    const int n = static_cast<int>(state.range(0));
    int counter = 0;
    for (int o = 0; o < n / 100; ++o) {
        auto* host = GameObject::Create("host")->AddComponent<Idle>();
        for (int r = 0; r < 100; ++r) host->StartRoutine(Loop(&counter));
    }
    // Untimed frame, so first-run work of the new routines stays out of the loop.
    Engine::I().Frame();
    for (auto _ : state) Engine::I().Frame();
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["routines"] = n;
    benchmark::DoNotOptimize(counter);
    // Clears the hosts while counter is still in scope, since their routines hold its address.
    FreshEngine();
}
BENCHMARK(BM_ResumeRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    FreshEngine();
    for (auto _ : state) Engine::I().Frame();
    FreshEngine();
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

int main(int argc, char** argv) {
    // Set before any benchmark runs, which is why main is written out instead of using
    // BENCHMARK_MAIN.
    log::SetConsoleLevel(log::Level::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
