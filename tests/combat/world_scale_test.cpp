// The fight's fixed distances, speeds and accelerations at the shipped scale: the battle scene's own
// fighters (2.5 units tall) on its arena (-20 to 20), starting from the spawn points 8 apart.
#include "combat/world_scale.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "combat/ai_control.hpp"
#include "combat/base_character.hpp"
#include "combat/dash_state.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/hit_resolution.hpp"
#include "combat/npc_control.hpp"
#include "engine/pool/pool_manager.hpp"
#include "engine/pool/spawn_pool.hpp"
#include "flow/flow_test_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/global_data.hpp"

namespace kf {
namespace {

using engine::Vector3;

// Runs the shipped battle scene itself, so the distances checked below are those of a real match.
// SetUp fills in the match choices, loads the scene, waits until the fight is on and the player is
// idle, and freezes the enemy. The tests then place the fighters, mostly with Stand, start one
// action and measure positions in world units while stepping frames. A failed assertion in SetUp
// keeps the test body from running, so the bodies use the pointers without checking them again.
class ShippedScale : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshFlowWorld();
        ASSERT_TRUE(ConfigDataManager::LoadAllNow());
        // The scene has to be registered before LoadScene can find it by index; TearDown clears
        // the registry again so that later tests start without it.
        engine::SceneManager::Register(SceneIndex::Battle, "Battle", [] { FlowScenes::BuildBattleScene(); });
        auto* keep = engine::GameObject::Create("GameManager");
        keep->AddComponent<GlobalData>();
        auto& gm = *keep->AddComponent<GameManager>();
        gm.gameMode = GameMode::ARCADE;
        gm.SetPlayer(0);
        gm.SetPlayer2(10);
        gm.SetPlayer3(14);
        gm.npc = 6;
        gm.npc2 = 7;
        gm.npc3 = 8;
        engine::SceneManager::LoadScene(SceneIndex::Battle);
        test::Step(2);
        match = engine::FindObjectOfType<InGameManager>();
        ASSERT_TRUE(match);
        // Capped at 600 steps, so a match that never starts fails the assertion below instead of
        // hanging the run.
        for (int i = 0; i < 60 * 10 && !match->isFighting; ++i) test::Step(1);
        ASSERT_TRUE(match->isFighting);
        player = match->Player().Get();
        enemy = dynamic_cast<NpcControl*>(match->NPC().Get());
        ASSERT_TRUE(player && enemy);
        map = match->currentMap.Get();
        ASSERT_TRUE(map);
        // The enemy stands still: neither its AI nor its states act, though blows still reach it.
        if (AIControl* ai = enemy->aiControl.Get()) ai->SetEnabled(false);
        enemy->SetEnabled(false);
        for (int i = 0; i < 600 && player->stateID() != StateID::IdleStateID; ++i) test::Step(1);
        ASSERT_EQ(player->stateID(), StateID::IdleStateID);
    }
    void TearDown() override {
        engine::Engine::I().Reset();
        engine::SceneManager::ClearRegistry();
    }
    // Puts a fighter on the ground at x and lets it settle.
    void Stand(BaseCharacter* f, float x) {
        // 1.25 is half the 2.5 height of a fighter, which puts the feet on the ground line, since
        // the position is the body's centre.
        f->transform()->SetPosition({x, map->ground + 1.25f, 0});
        test::Step(2);
    }
    static float Feet(const BaseCharacter* f) {
        return f->transform()->position().y - f->moveHandler->colliderSize.y / 2;
    }
    // These point into the loaded scene, so they hold only until TearDown resets the engine.
    InGameManager* match = nullptr;
    BaseCharacter* player = nullptr;
    NpcControl* enemy = nullptr;
    MapInfo* map = nullptr;
};

TEST_F(ShippedScale, AFighterAtRestHasItsFeetOnTheGroundLine) {
    for (BaseCharacter* f : {player, static_cast<BaseCharacter*>(enemy)}) {
        ASSERT_TRUE(f->moveHandler->isGrounded());
        EXPECT_NEAR(Feet(f), map->ground, 0.05f) << f->gameObject()->name;
        // Together with the tolerance above, this leaves only 0 to 0.05 above the line: a fighter
        // may hover slightly but not sink.
        EXPECT_GE(Feet(f), map->ground);
    }
}

TEST_F(ShippedScale, ADashFromEightApartEndsBesideTheOpponentAndItsAttackReaches) {
    Stand(player, -4);
    Stand(enemy, 4);
    const int hp = enemy->HP();
    player->SetKI(player->maxKI);
    player->ChangeState(player->GetState(StateSlot::dash));
    ASSERT_EQ(player->stateID(), StateID::DashStateID);
    auto* dash = dynamic_cast<DashStateBase*>(player->GetState(StateSlot::dash));
    ASSERT_TRUE(dash);
    // Stops on the first frame in which the dash turns into its attack, so the gap below is
    // measured before the blow plays out.
    for (int i = 0; i < 120 && !dash->isAtk; ++i) test::Step(1);
    ASSERT_TRUE(dash->isAtk);
    // Signed on purpose: it starts at 4 - (-4) = 8 and would turn negative if the player ran past
    // the opponent.
    const float gap = enemy->transform()->position().x - player->transform()->position().x;
    EXPECT_GT(gap, 0.0f);  // on its own side
    EXPECT_LT(gap, 1.2f);  // within a body's width of the opponent
    EXPECT_TRUE(player->isFacingRight);
    bool struck = false;
    // The blow may land on any frame, so the result is latched; a loss of HP after the dash state
    // ends doesn't count.
    for (int i = 0; i < 120 && player->stateID() == StateID::DashStateID; ++i) {
        test::Step(1);
        struck = struck || enemy->HP() < hp;
    }
    EXPECT_TRUE(struck) << "the dash attack never reached the opponent";
}

TEST_F(ShippedScale, AHitEffectAppearsAQuarterUnitPastTheContactTowardTheOpponent) {
    Stand(player, -1);
    Stand(enemy, 1);
    const HitData* hit = player->GetHitData(HitDataIndexName::ATK_COMBO_1);
    ASSERT_TRUE(hit && !hit->hitFx.empty());
    engine::SpawnPool* pool = engine::PoolManager::Pools(GameConfig::EFFECT_POOL_NAME);
    ASSERT_TRUE(pool);
    // The pool may already hold effects, so the new one is found as the difference from this
    // snapshot.
    std::set<engine::Transform*> before;
    for (engine::Transform* t : pool->Spawned()) before.insert(t);
    player->currentHitDataIndex = HitDataIndexName::ATK_COMBO_1;
    const Vector3 contact{0.4f, map->ground + 1.6f, 0};
    ASSERT_EQ(HitResolution::HitOpponent(*player, contact), HitResolution::Outcome::Landed);
    engine::Transform* spark = nullptr;
    for (engine::Transform* t : pool->Spawned())
        if (!before.count(t)) spark = t;
    ASSERT_TRUE(spark);
    // With the opponent to the right, the spark belongs at 0.4 + 0.25 = 0.65.
    EXPECT_NEAR(spark->position().x, contact.x + 0.25f, 1e-3f);
    EXPECT_NEAR(spark->position().y, contact.y, 1e-3f);
}

TEST_F(ShippedScale, AFighterDefeatedInTheAirFallsInsideTheArenaAndComesToRest) {
    auto* gui = engine::FindObjectOfType<InGameGUI>();
    ASSERT_TRUE(gui);
    // Cleared first, so that only this defeat can raise the flag the loop waits for.
    gui->startShowDeadOne = false;
    const Vector3 start{0, map->ground + 6, 0};
    player->transform()->SetPosition(start);
    player->isFacingRight = true;
    test::Step(1);
    ASSERT_FALSE(player->moveHandler->isGrounded());
    player->ChangeState(player->GetState(StateSlot::dead));
    int frames = 0;
    while (!gui->startShowDeadOne && frames < 60 * 5) {
        test::Step(1);
        ++frames;
        // Checked on every frame, because a touch in mid-flight might no longer show at landing.
        EXPECT_FALSE(player->moveHandler->hitWall()) << "thrown against the edge, frame " << frames;
    }
    ASSERT_TRUE(gui->startShowDeadOne) << "never came to rest";
    EXPECT_LT(frames, 60 * 3);
    const Vector3 landed = player->transform()->position();
    EXPECT_LT(landed.x, start.x);  // thrown back, away from the side it faced
    EXPECT_GT(landed.x, start.x - 8.0f);
    // 0.6 is half of a 1.2 wide body, so its outer edge is tested, not just its centre.
    EXPECT_GT(landed.x - 0.6f, map->left);
    EXPECT_NEAR(Feet(player), map->ground, 0.05f);
    test::Step(60);
    EXPECT_NEAR(player->transform()->position().x, landed.x, 1e-4f);  // it lies where it fell
    EXPECT_NEAR(Feet(player), map->ground, 0.05f);
}

}  // namespace
}  // namespace kf
