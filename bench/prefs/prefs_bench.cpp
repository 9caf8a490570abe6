// What a durable preference write costs: one SetInt (its own commit, synced), and a spend of ten keys
// as one transaction. Figures only; run by hand.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"

namespace fs = std::filesystem;
using kf::engine::Prefs;

namespace {

// A fresh store file in a temporary folder, removed afterwards.
class TempStore {
public:
    TempStore() {
        std::string tmpl = (fs::temp_directory_path() / "kf_prefs_bench_XXXXXX").string();
        if (mkdtemp(tmpl.data())) dir_ = tmpl;
        Prefs::UseSqlite(dir_ + "/prefs.sqlite");
    }
    ~TempStore() {
        Prefs::Close();
        if (!dir_.empty()) fs::remove_all(dir_);
    }

private:
    std::string dir_;
};

void BM_DurableSetInt(benchmark::State& state) {
    TempStore store;
    int i = 0;
    for (auto _ : state) Prefs::SetInt("coins", ++i);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DurableSetInt)->Unit(benchmark::kMicrosecond);

void BM_TenKeyTransaction(benchmark::State& state) {
    TempStore store;
    // A store the size of a long-played profile: a transaction must not cost in proportion to it.
    Prefs::SetString("profile_backup", std::string(200000, 'p'));
    for (int k = 0; k < 500; ++k) Prefs::SetInt("mission_" + std::to_string(k), k);
    static const std::string keys[10] = {"coins", "gems",   "keys",        "stones",  "tickets",
                                         "lives", "hero_3", "hero_3_rank", "profile", "profile_sum"};
    int n = 0;
    for (auto _ : state) {
        Prefs::Transaction t;
        ++n;
        for (int k = 0; k < 8; ++k) Prefs::SetInt(keys[k], n + k);
        Prefs::SetString(keys[8], "{\"level\":" + std::to_string(n) + "}");
        Prefs::SetString(keys[9], std::to_string(n * 31));
        t.Commit();
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_TenKeyTransaction)->Unit(benchmark::kMicrosecond);

void BM_GetInt(benchmark::State& state) {
    TempStore store;
    Prefs::SetInt("coins", 5);
    for (auto _ : state) benchmark::DoNotOptimize(Prefs::GetInt("coins"));
}
BENCHMARK(BM_GetInt);

}  // namespace

int main(int argc, char** argv) {
    kf::engine::log::SetConsoleLevel(kf::engine::log::Level::Error);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
