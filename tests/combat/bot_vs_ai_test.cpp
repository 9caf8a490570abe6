// A short fight on the test arena: the bot plays the player's fighter through the input record, the
// AI plays the enemy. Both sides attack and take damage, and the same seed gives the same fight.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "combat/atk_combo_state.hpp"
#include "combat/fighter_bot.hpp"
#include "combat/move_state.hpp"
#include "control_test_support.hpp"
#include "engine/base/random.hpp"
#include "engine/core/time.hpp"

namespace kf {
namespace {

// Stands in for the rig's "Hit" event and the attack box: a tenth of a second into each combo step the
// fighter deals that step's hit when the opponent is within reach.
class ComboStriker : public engine::Component {
public:
    // Unset until PlayExchange assigns it; Update does nothing while this or the opponent is null.
    engine::Ref<BaseCharacter> fighter;
    float reach = 75;
    int strikes = 0;

    void Update() override {
        BaseCharacter* f = fighter.Get();
        BaseCharacter* op = f ? f->_oppenent.Get() : nullptr;
        // Leaving the combo state forgets the step, so a later combo that opens with the same
        // state object still counts as a new step.
        if (!f || !op || f->stateID() != StateID::AtkComboStateID) {
            step_ = nullptr;
            return;
        }
        if (f->currentState != step_) {
            step_ = f->currentState;
            time_ = 0;
            struck_ = false;
        }
        time_ += engine::Time::deltaTime();
        if (struck_ || time_ < 0.1f) return;
        // Marked before the reach check, so a step that is out of reach at this moment is spent
        // and cannot land later.
        struck_ = true;
        int index = 0;
        if (auto* p = dynamic_cast<PlayerAtkComboState*>(step_)) index = p->_comboIndex;
        if (auto* n = dynamic_cast<NPCAtkComboState*>(step_)) index = n->_comboIndex;
        const float d = engine::Vector3::Distance(f->transform()->position(), op->transform()->position());
        if (d > reach) return;
        ++strikes;
        // The combo index is an offset from the first combo hit: index 2 gives ATK_COMBO_1 + 2,
        // the third step's hit. It is selected before hitOpponent deals it.
        f->SetHitDataIndex(static_cast<HitDataIndexName>(static_cast<int>(HitDataIndexName::ATK_COMBO_1) + index));
        f->hitOpponent(op->transform()->position());
    }

private:
    // Compared by address to notice a step change; not owned.
    BasicState* step_ = nullptr;
    float time_ = 0;
    bool struck_ = false;
};

struct Outcome {
    uint64_t hash = 0;
    int playerHp = 0, enemyHp = 0, playerMax = 0, enemyMax = 0;
    int playerStrikes = 0, enemyStrikes = 0;
};

// Runs one fight from a clean engine. The reset and seeding come before any object is made, so two
// calls with the same seed start from the same state.
Outcome PlayExchange(uint64_t seed) {
    engine::Engine::I().Reset();
    engine::Random::SeedAll(seed);
    test::MakeArena();
    auto* player = test::MakeArenaFighter<PlayerControl>("Player", true, -150);
    auto* enemy = test::MakeArenaFighter<NpcControl>("Enemy", false, 150, true);
    player->_oppenent = enemy;
    enemy->_oppenent = player;
    test::ReadyFighter(*player, test::ArenaFighterData("Hero"), true);
    auto* ai = enemy->GetComponent<AIControl>();
    enemy->aiControl = ai;
    ai->_parent = enemy;
    ai->_mTrans = enemy->transform();
    ConfigAIRecord& r = ai->aiParam;
    r.melee_range = 70;
    r.defend_move_range = 110;
    r.strong_atk_range = 100;
    r.defend_rate = 30;
    r.counter_atk_rate = 20;
    r.melee_rate = 60;
    r.atk_combo_rate = 100;
    r.stop_atk_rate = 30;
    r.action_delay = 0.3f;
    r.idle_time = 0.5f;
    test::ReadyFighter(*enemy, test::ArenaFighterData("Foe"), false);
    if (auto* walk = dynamic_cast<NPCMoveState*>(enemy->moveState())) walk->jumpDistance = 150;
    // Both sides start with enough KI that the AI walks in rather than charging.
    enemy->SetKI(60);

    Outcome out;
    // Read after ReadyFighter and before the first step, so these are the undamaged values the
    // test compares with.
    out.playerMax = player->HP();
    out.enemyMax = enemy->HP();
    ComboStriker* strikers[2];
    BaseCharacter* sides[2] = {player, enemy};
    for (int i = 0; i < 2; ++i) {
        strikers[i] = sides[i]->gameObject()->AddComponent<ComboStriker>();
        strikers[i]->fighter = sides[i];
    }
    // Derived from the run's seed, so the bot repeats too: seed 7 gives 224.
    auto bot = std::make_shared<FighterBot>(player, seed * 31 + 7);
    bot->attackRange = 60;
    bot->guardRange = 90;
    engine::Input::AddSource(bot);

    uint64_t hash = 1469598103934665603ull;
    // Xor then multiply makes the result depend on the order of values as well as on the values;
    // unsigned overflow simply wraps.
    auto mix = [&hash](int64_t v) {
        hash ^= static_cast<uint64_t>(v);
        hash *= 1099511628211ull;
    };
    // At most 1200 steps, fewer when a side is knocked out.
    for (int frame = 0; frame < 20 * 60; ++frame) {
        test::Step(1);
        for (BaseCharacter* f : sides) {
            mix(f->HP());
            mix(static_cast<int64_t>(f->stateID()));
            // Hundredths of a unit, truncated: 12.345 is mixed as 1234.
            mix(static_cast<int64_t>(f->transform()->position().x * 100.0f));
        }
        // Checked after mixing, so the deciding frame is part of the hash.
        if (player->HP() <= 0 || enemy->HP() <= 0) break;
    }
    // Keeps this run's bot, built on this run's player, from carrying over into the next call.
    engine::Input::RemoveSource(bot.get());
    out.hash = hash;
    out.playerHp = player->HP();
    out.enemyHp = enemy->HP();
    out.playerStrikes = strikers[0]->strikes;
    out.enemyStrikes = strikers[1]->strikes;
    return out;
}

TEST(BotVersusAi, BothSidesAttackAndTakeDamageTheSameWayEveryRun) {
    const Outcome a = PlayExchange(7);
    EXPECT_GT(a.playerStrikes, 0);
    EXPECT_GT(a.enemyStrikes, 0);
    // Checked apart from the strikes, which count blows within reach whether or not they cost HP.
    EXPECT_LT(a.playerHp, a.playerMax);
    EXPECT_LT(a.enemyHp, a.enemyMax);
    const Outcome b = PlayExchange(7);
    // The hash covers every frame, so it also catches runs that diverge midway yet end with equal
    // HP.
    EXPECT_EQ(a.hash, b.hash);
    EXPECT_EQ(a.playerHp, b.playerHp);
    EXPECT_EQ(a.enemyHp, b.enemyHp);
}

}  // namespace
}  // namespace kf
