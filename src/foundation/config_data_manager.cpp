/*
 * Loads the tables step by step: each step reads a text asset, parses it and stores the result in
 * a shared static pointer. A non-null pointer is the only mark of a finished step, so tables
 * already present are not loaded again. Init runs the steps in a routine that stops at the first
 * absent table, whereas LoadAllNow tries each absent one once within a single call.
 */
#include "foundation/config_data_manager.hpp"

#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "foundation/config_table_parser.hpp"

namespace kf {

namespace {
constexpr int kSteps = 8;
// The position is the step number, so this order must match the cases of LoadStep and StepPresent.
const char* const kPaths[kSteps] = {
    "DataTable/ConfigBattleMap",    "DataTable/ConfigFighter",    "DataTable/ConfigHeroData",
    "DataTable/ConfigHeroUpgrade",  "DataTable/ConfigAI",         "DataTable/ConfigGameMode",
    "DataTable/ConfigDailyMission", "DataTable/ConfigTalentData",
};

template <class T>
std::shared_ptr<const T> Share(std::optional<T>&& t) {
    // A failed parse becomes null, which StepPresent reads as not loaded.
    if (!t) return nullptr;
    return std::make_shared<const T>(std::move(*t));
}
}  // namespace

const char* ConfigDataManager::StepPath(int step) { return (step >= 0 && step < kSteps) ? kPaths[step] : ""; }

// The step must lie in 0..7, because it indexes kPaths before the switch can reject it. If the
// asset or the parse fails, the step simply stays absent and the caller finds out through
// StepPresent.
void ConfigDataManager::LoadStep(int step) {
    std::optional<std::string> text = engine::Assets::LoadText(kPaths[step]);
    if (!text) return;
    switch (step) {
        case 0:
            configBattleMap = Share(ConfigTableParser::BattleMap(*text));
            break;
        case 1:
            configFighterNPC = Share(ConfigTableParser::Fighter(*text));
            break;
        case 2:
            configHeroData = Share(ConfigTableParser::HeroData(*text));
            break;
        case 3:
            configHeroUpgrade = Share(ConfigTableParser::UpgradeHero(*text));
            break;
        case 4:
            configAI = Share(ConfigTableParser::AI(*text));
            break;
        case 5:
            configGameMode = Share(ConfigTableParser::GameMode(*text));
            break;
        case 6:
            configDailyMission = Share(ConfigTableParser::DailyMission(*text));
            break;
        case 7:
            configTalentData = Share(ConfigTableParser::TalentData(*text));
            break;
        default:
            break;
    }
}

bool ConfigDataManager::StepPresent(int step) {
    switch (step) {
        case 0:
            return configBattleMap != nullptr;
        case 1:
            return configFighterNPC != nullptr;
        case 2:
            return configHeroData != nullptr;
        case 3:
            return configHeroUpgrade != nullptr;
        case 4:
            return configAI != nullptr;
        case 5:
            return configGameMode != nullptr;
        case 6:
            return configDailyMission != nullptr;
        case 7:
            return configTalentData != nullptr;
        default:
            return false;
    }
}

void ConfigDataManager::Init(std::function<void()> callBack) { StartRoutine(IELoad(std::move(callBack))); }

engine::Routine ConfigDataManager::IELoad(std::function<void()> callBack) {
    for (int step = 0; step < kSteps; ++step) {
        if (!StepPresent(step)) LoadStep(step);
        bool reported = false;
        // Only the pointer is tested here, and the load is not repeated, so the wait ends when
        // another call fills the table.
        while (!StepPresent(step)) {
            // Start-up cannot go on without the table; say so once instead of waiting silently.
            if (!reported) {
                engine::log::Errorf("[ConfigDataManager] Table {} is missing or malformed; start-up waits for it",
                                    kPaths[step]);
                reported = true;
            }
            // Handing control back each frame lets the rest of the program run during the wait.
            co_await engine::Wait::NextFrame();
        }
    }
    // Reached only after all the steps have passed in order, so the callback may use any of the
    // tables.
    if (callBack) callBack();
    co_await engine::Wait::NextFrame();
}

bool ConfigDataManager::LoadAllNow() {
    // A failed step does not end the loop, so the tables after it are still loaded.
    for (int step = 0; step < kSteps; ++step)
        if (!StepPresent(step)) LoadStep(step);
    return AllLoaded();
}

bool ConfigDataManager::AllLoaded() {
    for (int step = 0; step < kSteps; ++step)
        if (!StepPresent(step)) return false;
    return true;
}

// Drops only these references: a shared_ptr copied earlier keeps its table alive, but a raw row
// pointer does not.
void ConfigDataManager::ClearTables() {
    configBattleMap.reset();
    configFighterNPC.reset();
    configHeroData.reset();
    configHeroUpgrade.reset();
    configAI.reset();
    configGameMode.reset();
    configDailyMission.reset();
    configTalentData.reset();
}

}  // namespace kf
