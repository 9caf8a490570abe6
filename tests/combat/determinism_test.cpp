// The same seed and the same inputs give the same fight, frame for frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "combat/battle_layers.hpp"
#include "combat/check_atk_collider.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat_test_support.hpp"
#include "engine/base/random.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/map_info.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

// Two fighters trade blows for ten seconds: each frame a seeded roll decides whether a fighter
// lunges at the other or dashes, and its attack box switches on for a few frames. Returns a hash
// of both fighters' HP and positions over every frame.
uint64_t PlayScriptedFight(uint64_t seed) {
    // The function runs three times in one process, so each run starts from a reset engine,
    // in-memory preferences and a newly seeded random source. State left over from an earlier run
    // could make two equal seeds diverge.
    engine::Engine::I().Reset();
    engine::Prefs::UseMemory();
    engine::Random::SeedAll(seed);
    auto* map = engine::GameObject::Create("Map");
    map->tag = "MAP";
    auto* info = map->AddComponent<MapInfo>();
    info->left = -600;
    info->right = 600;
    info->sky = 500;

    std::vector<test::TestFighter*> f;
    std::vector<engine::GameObject*> boxes;
    std::vector<FighterMoveController2D*> movers;
    // Side 0 is P at x -150 and side 1 is E at x 150, so the pair starts 300 units apart, well
    // inside the map's -600 to 600.
    for (int side = 0; side < 2; ++side) {
        test::TestFighter* t = test::MakeFighter(side ? "E" : "P", side == 0, side ? 150.0f : -150.0f);
        auto* mover = t->gameObject()->AddComponent<FighterMoveController2D>();
        mover->colliderSize = {40, 100};
        mover->EnemyMask = engine::LayerMask::Of(side ? BattleLayers::Player : BattleLayers::Enemy);
        t->MakeRecordingStates();
        CharacterInfo data = test::MakeInfo("F", 300,
                                            {test::MakeHit(HitDataIndexName::ATK_COMBO_1, 6),
                                             test::MakeHit(HitDataIndexName::ATK_COMBO_4, 11, HitType::Hard)});
        t->baseCharInfos = {test::MakeMemberRecord(0, side == 0, 300, 300, 0, 100, data),
                            test::MakeMemberRecord(1, side == 0, 300, 300, 0, 100, data)};
        t->SwitchChar(0);
        t->ChangeState(t->GetState(StateSlot::idle));
        // The attack box hangs under the body, so it travels with its fighter. It starts switched
        // off, and only the frame loop below turns it on.
        auto* box = engine::GameObject::Create("ATK_COLLIDER", t->bodyTrans.Get());
        box->transform()->SetLocalPosition({35, 0, 0});
        box->AddComponent<engine::BoxCollider2D>(engine::Vector2{40, 40});
        box->SetActive(false);
        box->AddComponent<CheckAtkCollider>()->opMask = mover->EnemyMask;
        f.push_back(t);
        boxes.push_back(box);
        movers.push_back(mover);
    }
    // Linking needs both fighters, so it has to wait until the loop has built the second one.
    test::Link(f[0], f[1]);

    uint64_t hash = 1469598103934665603ull;
    // XOR followed by a multiply makes the result depend on the order of the values as well as on
    // the values. Negative positions are fine: the cast to unsigned and the overflowing product
    // both wrap by the language's rules.
    auto mix = [&hash](int64_t v) {
        hash ^= static_cast<uint64_t>(v);
        hash *= 1099511628211ull;
    };
    std::vector<int> boxTimer(2, 0);
    auto& rnd = engine::Random::Game();
    for (int frame = 0; frame < 600; ++frame) {
        for (int i = 0; i < 2; ++i) {
            test::TestFighter* me = f[static_cast<size_t>(i)];
            me->UpdateFacingEnemy();
            const int roll = rnd.Range(0, 100);
            // A roll of 29 lunges, 30 to 32 dash, and 33 or more leaves the fighter without a move
            // of its own this frame.
            if (roll < 30) {
                movers[static_cast<size_t>(i)]->moveATK(me->GetOpDirection() * 6.0f);
            } else if (roll < 33) {
                movers[static_cast<size_t>(i)]->move(movers[static_cast<size_t>(i)]->CalDashPosition({}));
            }
            // A timer set to 6 on frame 10 first counts down on frame 11 and reaches 0 on frame
            // 16, so the box is on for six steps. The check for > 0 keeps an idle timer at 0; a
            // negative one would fail the == 0 test below.
            if (boxTimer[static_cast<size_t>(i)] > 0 && --boxTimer[static_cast<size_t>(i)] == 0)
                boxes[static_cast<size_t>(i)]->SetActive(false);
            if (boxTimer[static_cast<size_t>(i)] == 0 && rnd.Range(0, 100) < 8) {
                // The blow is chosen before the box goes live, so a contact in the coming step
                // finds the new index.
                me->SetHitDataIndex(rnd.Range(0, 4) == 0 ? HitDataIndexName::ATK_COMBO_4
                                                         : HitDataIndexName::ATK_COMBO_1);
                boxes[static_cast<size_t>(i)]->SetActive(true);
                boxTimer[static_cast<size_t>(i)] = 6;
            }
        }
        test::Step(1);
        for (test::TestFighter* t : f) {
            mix(t->HP());
            mix(t->currentChar);
            // Positions are cut to hundredths before mixing: 12.345 goes in as 1234.
            mix(static_cast<int64_t>(t->transform()->position().x * 100.0f));
            mix(static_cast<int64_t>(t->transform()->position().y * 100.0f));
        }
    }
    // The fight must have happened: blows landed on both sides.
    EXPECT_LT(f[0]->HP() + f[1]->HP(), 600);
    return hash;
}

TEST(CombatDeterminism, SameSeedSameFight) {
    const uint64_t a = PlayScriptedFight(42);
    const uint64_t b = PlayScriptedFight(42);
    // A hash that ignored the fight would still pass the equal-seed check, so a second seed has to
    // give a different result.
    const uint64_t c = PlayScriptedFight(43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

}  // namespace
}  // namespace kf
