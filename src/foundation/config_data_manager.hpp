#pragma once
// Loads the eight configuration tables once at start-up and hands them to the whole game through
// static references that outlive scene changes.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.hpp"
#include "foundation/config_ai_record.hpp"
#include "foundation/config_battle_map_record.hpp"
#include "foundation/config_daily_mission_record.hpp"
#include "foundation/config_fighter_record.hpp"
#include "foundation/config_game_mode_record.hpp"
#include "foundation/config_talent_data.hpp"
#include "foundation/config_upgrade_hero_record.hpp"
#include "foundation/hero_data_record.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf {

class ConfigDataManager : public SingletonMono<ConfigDataManager> {
public:
    inline static std::shared_ptr<const ConfigBattleMap> configBattleMap;
    inline static std::shared_ptr<const ConfigFighter> configFighterNPC;
    inline static std::shared_ptr<const ConfigHeroData> configHeroData;
    inline static std::shared_ptr<const ConfigUpgradeHero> configHeroUpgrade;
    inline static std::shared_ptr<const ConfigAI> configAI;
    inline static std::shared_ptr<const ConfigGameMode> configGameMode;
    inline static std::shared_ptr<const ConfigDailyMission> configDailyMission;
    inline static std::shared_ptr<const ConfigTalentData> configTalentData;

    // Cooldown in seconds of the battle HUD's member-switch button after a switch.
    inline static float DelayButtonChangeHero = 5.0f;

    // Starts the loading routine; callBack runs once, when every table is present. A table that is
    // missing or malformed holds the chain (it is logged once, by path) and the routine waits for it.
    void Init(std::function<void()> callBack);

    // Loads every table at once, outside the frame loop (tools, tests, benchmarks); true when all
    // eight are present afterwards.
    static bool LoadAllNow();
    // Forgets every table (tests and tools only; the game loads them once per run).
    static void ClearTables();
    // Whether all eight tables are present.
    static bool AllLoaded();

    // The asset path of loading step 0..7.
    static const char* StepPath(int step);

private:
    engine::Routine IELoad(std::function<void()> callBack);
    static void LoadStep(int step);
    static bool StepPresent(int step);
};

}  // namespace kf
