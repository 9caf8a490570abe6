// Runs that go from the boot scene straight into a battle, as --battle and --demo set them up.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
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

// The demo battle of seed 99 (the starting team against the first enemies, the bot playing the
// player): the hash of its end frame, result, fight time, both sides' HP and both fighters' final
// positions. A change that changes how a battle plays out changes this hash: look at the new outcome,
// and when it is intended, put the hash the test prints here.
constexpr uint64_t kDemoBattleHash = 18374306740945421164ull;

// Accepted and rejected texts sit on both sides of each limit: hero 14 passes and 15 fails, enemy
// 69 passes and 70 fails, three heroes pass and four fail. An empty entry, a letter, a minus sign,
// a missing colon or a second one rejects the whole text.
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
        // Branches on the result, not on c.ok: the check above doesn't stop the test, so a wrongly
        // rejected text must not be dereferenced.
        if (b) {
            EXPECT_EQ(b->heroes, c.heroes) << c.text;
            EXPECT_EQ(b->enemies, c.enemies) << c.text;
        } else {
            EXPECT_FALSE(error.empty()) << c.text;
        }
    }
    // The limits again from both sides: chapter 10 passes and 11 fails, level 14 passes and 15
    // fails. "hard" is accepted as a third part, "easy" is not.
    struct LevelCase {
        const char* text;
        bool ok;
        int chapter, level;
        bool hard;
    } levels[] = {{"0.0", true, 0, 0, false},   {"3.14.hard", true, 3, 14, true}, {"10.4", true, 10, 4, false},
                  {"11.0", false, 0, 0, false}, {"0.15", false, 0, 0, false},     {"1.2.easy", false, 0, 0, false},
                  {"1", false, 0, 0, false},    {"1.", false, 0, 0, false},       {"x.1", false, 0, 0, false}};
    for (const LevelCase& c : levels) {
        // A new target for each case, so that numbers parsed from one text can't pass for those of
        // the next.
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

// A frame number of -1 means the moment never came. With no battle manager at the end, the hash
// stays 0 and ended stays false, which the test reports.
struct DemoRun {
    bool ended = false, over = false, won = false;
    int heightFrame = -1, endFrame = -1;
    float fightTime = 0;
    int playerHp = 0, enemyHp = 0;
    uint64_t hash = 0;  // of the outcome and the fighters' final positions
};

// FNV-1a over the numbers, each taken by its bits.
class OutcomeHash {
public:
    // Takes all eight bytes, lowest first, so the result doesn't depend on the machine's byte
    // order. Zero bytes count too: each still multiplies the hash.
    void Mix(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (v >> (8 * i)) & 0xFF;
            hash_ *= 1099511628211ull;
        }
    }
    // Exact bits, no rounding: the smallest drift in a position gives another hash, and 0.0
    // differs from -0.0.
    void Mix(float v) { Mix(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
    // Widened with its sign, so -1 goes in as eight 0xFF bytes.
    void Mix(int v) { Mix(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 1469598103934665603ull;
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
    // Must come before the boot scene is loaded, since the boot is what carries the run into the
    // battle.
    app::GoStraightIntoBattle(app::DemoBattle());
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    DemoRun r;
    // At most 14400 steps. A battle that hangs leaves the loop with over still false instead of
    // blocking the test run.
    for (int i = 0; i < 60 * 60 * 4 && !app::BattleOver(); ++i) {
        test::Step(1);
        if (r.heightFrame < 0 && app::FightAtItsHeight()) r.heightFrame = engine::Time::frameCount();
        // Looked up again after each step, because it is null until the battle scene has loaded.
        auto* m = engine::FindObjectOfType<InGameManager>();
        if (r.endFrame < 0 && m && m->battleEnded()) r.endFrame = engine::Time::frameCount();
    }
    r.over = app::BattleOver();
    if (auto* m = engine::FindObjectOfType<InGameManager>()) {
        r.ended = m->battleEnded();
        r.won = m->battleWon();
        r.fightTime = m->fightTime;
        OutcomeHash h;
        // The order of these calls is part of the hash; swapping two of them changes the expected
        // constant even when the battle is the same.
        h.Mix(r.endFrame);
        h.Mix(r.won ? 1 : 0);
        h.Mix(r.fightTime);
        auto side = [&h](BaseCharacter* c, int& hp) {
            // An absent fighter adds nothing to the hash and leaves its HP at 0.
            if (!c) return;
            hp = c->HP();
            h.Mix(hp);
            h.Mix(c->transform()->position().x);
            h.Mix(c->transform()->position().y);
        };
        side(m->Player().Get(), r.playerHp);
        side(m->NPC().Get(), r.enemyHp);
        r.hash = h.value();
    }
    // These checks don't return on failure, so the clean-up below still runs before the next
    // battle.
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::Battle);
    auto& gm = GameManager::I();
    EXPECT_EQ(gm.player(), 0);
    EXPECT_EQ(gm.player2(), 10);
    EXPECT_EQ(gm.player3(), 14);
    EXPECT_EQ(gm.gameMode, GameMode::VERSUS);
    // Static state outlives the engine's reset, so it is put back by hand for the tests that
    // follow.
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
    // The two runs are compared exactly, floats included. If these hold and only the hash below
    // fails, the battle is likely still repeatable but plays out differently than before.
    EXPECT_EQ(a.endFrame, b.endFrame);
    EXPECT_EQ(a.won, b.won);
    EXPECT_EQ(a.fightTime, b.fightTime);
    EXPECT_EQ(a.playerHp, b.playerHp);
    EXPECT_EQ(a.enemyHp, b.enemyHp);
    EXPECT_EQ(a.heightFrame, b.heightFrame);
    EXPECT_EQ(a.hash, kDemoBattleHash) << "the demo battle of seed 99 played out differently: end frame " << a.endFrame
                                       << ", " << (a.won ? "won" : "lost") << " after " << a.fightTime << " s, HP "
                                       << a.playerHp << " to " << a.enemyHp;
}

}  // namespace
}  // namespace kf
