// Runs that go from the boot scene straight into a battle, as --battle and --demo set them up.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/scenes.hpp"
#include "combat/base_character.hpp"
#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/services/simulated_ads.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_manager.hpp"
#include "services/ads_manager.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

TEST(DirectBattle, TeamsAndLevelsFromTheCommandLine) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<int> heroes, enemies;
    } cases[] = {
        {"0,10,14:3,4,5", true, {0, 10, 14}, {3, 4, 5}},
        {"2:69", true, {2}, {69}},
        {"0,1:7,8", true, {0, 1}, {7, 8}},
        {"15:1", false, {}, {}},
        {"0:70", false, {}, {}},
        {"0,1,2,3:1", false, {}, {}},
        {"0,,1:2", false, {}, {}},
        {"a:1", false, {}, {}},
        {"0,1,2", false, {}, {}},
        {"0:1:2", false, {}, {}},
        {"-1:2", false, {}, {}},
        {":", false, {}, {}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto b = app::ParseTeams(c.text, &error);
        EXPECT_EQ(b.has_value(), c.ok) << c.text;
        if (b) {
            EXPECT_EQ(b->heroes, c.heroes) << c.text;
            EXPECT_EQ(b->enemies, c.enemies) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
    struct LevelCase {
        const char* text;
        bool ok;
        int chapter, level;
        bool hard;
    } levels[] = {{"0.0", true, 0, 0, false},   {"3.14.hard", true, 3, 14, true}, {"10.4", true, 10, 4, false},
                  {"11.0", false, 0, 0, false}, {"0.15", false, 0, 0, false},     {"1.2.easy", false, 0, 0, false},
                  {"1", false, 0, 0, false},    {"1.", false, 0, 0, false},       {"x.1", false, 0, 0, false}};
    for (const LevelCase& c : levels) {
        app::DirectBattle b;
        std::string error;
        EXPECT_EQ(app::ParseLevel(c.text, b, &error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(b.chapter, c.chapter);
            EXPECT_EQ(b.level, c.level);
            EXPECT_EQ(b.hard, c.hard);
        }
    }
}

struct DemoRun {
    bool ended = false, over = false, won = false;
    int heightFrame = -1, endFrame = -1;
    float fightTime = 0;
    int playerHp = 0, enemyHp = 0;
};

// Boots with the demo's set-up and plays until the result is open.
DemoRun PlayDemo(uint64_t seed) {
    engine::Engine::I().Reset();
    engine::SceneManager::ResetState();
    engine::Prefs::UseMemory();
    engine::Input::Reset();
    engine::Input::Install();
    const auto dir = std::filesystem::temp_directory_path() / "kf_e2e_direct";
    std::filesystem::create_directories(dir);
    engine::Platform::SetUserDataDir(dir.string());
    engine::Random::SeedAll(seed);
    AdsManager::SetMode(engine::AdsMode::Never);
    app::RegisterScenes();
    app::GoStraightIntoBattle(app::DemoBattle());
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    DemoRun r;
    for (int i = 0; i < 60 * 60 * 4 && !app::BattleOver(); ++i) {
        test::Step(1);
        if (r.heightFrame < 0 && app::FightAtItsHeight()) r.heightFrame = engine::Time::frameCount();
        auto* m = engine::FindObjectOfType<InGameManager>();
        if (r.endFrame < 0 && m && m->battleEnded()) r.endFrame = engine::Time::frameCount();
    }
    r.over = app::BattleOver();
    if (auto* m = engine::FindObjectOfType<InGameManager>()) {
        r.ended = m->battleEnded();
        r.won = m->battleWon();
        r.fightTime = m->fightTime;
        if (BaseCharacter* p = m->Player().Get()) r.playerHp = p->HP();
        if (BaseCharacter* e = m->NPC().Get()) r.enemyHp = e->HP();
    }
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::Battle);
    auto& gm = GameManager::I();
    EXPECT_EQ(gm.player(), 0);
    EXPECT_EQ(gm.player2(), 10);
    EXPECT_EQ(gm.player3(), 14);
    EXPECT_EQ(gm.gameMode, GameMode::VERSUS);
    FlowScenes::bootReady = nullptr;
    InGameManager::botPlaysPlayer = false;
    engine::Engine::I().Reset();
    return r;
}

TEST(DirectBattle, TheDemoGoesFromBootIntoABotBattleTheSameWayForTheSameSeed) {
    const DemoRun a = PlayDemo(99);
    EXPECT_TRUE(a.ended);
    EXPECT_TRUE(a.over);
    EXPECT_GE(a.heightFrame, 0);
    EXPECT_LE(a.heightFrame, a.endFrame);
    const DemoRun b = PlayDemo(99);
    EXPECT_EQ(a.endFrame, b.endFrame);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.fightTime, b.fightTime);
    EXPECT_EQ(a.playerHp, b.playerHp);
    EXPECT_EQ(a.enemyHp, b.enemyHp);
    EXPECT_EQ(a.heightFrame, b.heightFrame);
}

}  // namespace
}  // namespace kf
