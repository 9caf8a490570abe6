// Figures of the foundation's start-up and save paths: loading the eight configuration tables, a
// profile written and read back, and a wallet grant, on the memory and the SQLite store.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/base/clock.hpp"
#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/user_utils.hpp"

namespace {

using namespace kf;
using engine::Prefs;

// The static's initializer runs once per process: the first call empties the folder left by an
// earlier run, points the user data directory at it and quiets the console. Later calls just
// return the path.
std::filesystem::path Folder() {
    static std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / "kf_foundation_bench";
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        engine::Platform::SetUserDataDir(d.string());
        engine::log::SetConsoleLevel(engine::log::Level::Error);
        return d;
    }();
    return dir;
}

void UseStore(bool sqlite) {
    Folder();
    // The old store is closed before its file is deleted, and the file goes before the new open,
    // so each SQLite run starts from an empty database. On a missing file remove() just returns
    // false.
    Prefs::Close();
    if (sqlite) {
        std::filesystem::remove(Folder() / "bench.db");
        Prefs::UseSqlite((Folder() / "bench.db").string());
    } else {
        Prefs::UseMemory();
    }
}

void BM_LoadAllTables(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        // Drops what the previous iteration loaded, so each pass does a full load.
        ConfigDataManager::ClearTables();
        benchmark::DoNotOptimize(ConfigDataManager::LoadAllNow());
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

void BM_ProfileSaveAndLoad(benchmark::State& state) {
    // Arg 0 picks the memory store and Arg 1 SQLite; it has to be chosen before the first profile
    // write.
    UseStore(state.range(0) != 0);
    auto user = CurrentUser::Create();
    user->name = "Bench";
    user->_EpicChestSchedule->ExpiredTime = engine::DateTime{638'000'000'000'000'000LL};
    for (auto _ : state) {
        UserUtils::WriteProfileOnDevice(*user);
        benchmark::DoNotOptimize(UserUtils::ReadProfileFromDevice());
    }
    state.SetLabel(state.range(0) ? "sqlite" : "memory");
}
BENCHMARK(BM_ProfileSaveAndLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_WalletGrant(benchmark::State& state) {
    UseStore(state.range(0) != 0);
    engine::Engine::I().Reset();
    auto& d = DataManager::I();
    d.Init(nullptr);
    // Each pass adds 1 more, so the balance grows with the iteration count rather than being
    // restored.
    for (auto _ : state) d.AddGold(1, "bench");
    state.SetLabel(state.range(0) ? "sqlite" : "memory");
    engine::Engine::I().Reset();
}
BENCHMARK(BM_WalletGrant)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
