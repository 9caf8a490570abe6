// The shipped configuration tables: every parser takes any text and either refuses it or gives a
// table whose lookups stay in bounds.
#include <cstdint>
#include <string_view>

#include "foundation/config_table_parser.hpp"
#include "fuzz_setup.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup();
    return 0;
}

// Each parser gets the same bytes and gives an empty result when it refuses them, so the lookups
// run only on accepted tables. What they return is dropped; they only have to come back without a
// crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using P = kf::ConfigTableParser;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto t = P::BattleMap(text)) (void)t->GetRecords(int64_t{1});
    if (auto t = P::Fighter(text))
        for (auto& r : t->records) (void)r.GetLevelData();
    if (auto t = P::HeroData(text)) (void)t->GetRecord(std::string("h00_aurex_"));
    // The arguments follow the input's size so that they also fall outside a table: an empty input
    // asks CostAt for -3, and GetGemUnlock gets -2 to 17.
    if (auto t = P::UpgradeHero(text))
        if (!t->records.empty()) {
            (void)t->records[0].CostAt(static_cast<int>(size) - 3);
            (void)t->records[0].GetGemUnlock(static_cast<int>(size % 20) - 2);
        }
    if (auto t = P::AI(text)) (void)t->GetRecords(int64_t{3});
    if (auto t = P::GameMode(text)) (void)t->GetRecord(int64_t{4});
    if (auto t = P::DailyMission(text)) (void)t->GetRecords(int64_t{11});
    // The second argument of GetTalentValue runs from -1 to 11.
    if (auto t = P::TalentData(text)) {
        (void)t->MaxTalentsUpgrade();
        (void)t->GetTalentValue(kf::ETalent::POWER, static_cast<int>(size % 13) - 1);
        (void)t->UpgradeCoinAfter(static_cast<int>(size));
    }
    return 0;
}
