// The fighter core: the team, HP and KI written through, switching, the replacement and revive
// sequences on the fixed-step clock, team building from the shipped data, and state changes.
#include "combat/base_character.hpp"

#include <gtest/gtest.h>

#include "combat/char_hub.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/hub.hpp"
#include "combat_test_support.hpp"
#include "engine/pool/pool.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/map_info.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using test::MakeMemberRecord;
using test::TestFighter;

class FighterCoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::UseMemory();
        TutorialScene::isTutorial = false;
        engine::GameObject::Create("Match")->AddComponent<InGameManager>()->isFighting = true;
        fighter = test::MakeFighter("P", true, 0);
        enemy = test::MakeFighter("E", false, 100);
        test::Link(fighter, enemy);
        fighter->MakeRecordingStates();
        enemy->MakeRecordingStates();
        auto* hubObject = engine::GameObject::Create("Hub");
        hub = hubObject->AddComponent<Hub>();
        for (int i = 0; i < 2; ++i)
            hub->btnChars.emplace_back(
                engine::GameObject::Create("Btn", hubObject->transform())->AddComponent<CharHub>());
        fighter->hub = hub;
    }
    void TearDown() override {
        TutorialScene::isTutorial = false;
        ConfigDataManager::ClearTables();
    }
    // A team of three heroes (ids 0, 10, 14) with the given HP out of 100.
    void Team(int hp0, int hp1, int hp2) {
        fighter->baseCharInfos = {MakeMemberRecord(0, true, hp0, 100, 40, 150),
                                  MakeMemberRecord(10, true, hp1, 100, 75, 150),
                                  MakeMemberRecord(14, true, hp2, 100, 150, 150)};
        fighter->isIniting = true;
        fighter->SwitchChar(0);
        fighter->isIniting = false;
        fighter->InitHub(true);
        fighter->ChangeState(fighter->GetState(StateSlot::idle));
    }
    static void Seconds(float s) { test::Step(static_cast<int>(s * 60.0f + 0.5f)); }

    TestFighter* fighter = nullptr;
    TestFighter* enemy = nullptr;
    Hub* hub = nullptr;
};

TEST_F(FighterCoreTest, HpAndKiWriteThroughToTheActiveMemberAndTheWidget) {
    Team(100, 80, 60);
    fighter->SetHP(70);
    fighter->SetKI(90);
    EXPECT_EQ(fighter->baseCharInfos[0].hp, 70);
    EXPECT_FLOAT_EQ(fighter->baseCharInfos[0].ki, 90);
    EXPECT_FLOAT_EQ(hub->hpFill(), 0.7f);
    EXPECT_EQ(hub->kiText(), 90);
    EXPECT_FLOAT_EQ(hub->kiFill(), 0.6f);
    EXPECT_EQ(hub->hitsShown(), 1);  // a loss counts on the combo counter; a gain does not
    fighter->SetHP(75);
    EXPECT_EQ(hub->hitsShown(), 1);
    fighter->SetKI(170);  // no clamping
    EXPECT_FLOAT_EQ(fighter->KI(), 170);

    // Benched members keep their numbers; switching brings them back exactly.
    fighter->SwitchChar(1);
    EXPECT_EQ(fighter->HP(), 80);
    EXPECT_FLOAT_EQ(fighter->KI(), 75);
    fighter->SetHP(10);
    fighter->SwitchChar(0);
    EXPECT_EQ(fighter->HP(), 75);
    EXPECT_FLOAT_EQ(fighter->KI(), 170);
    EXPECT_EQ(fighter->baseCharInfos[1].hp, 10);

    // Before a team exists only the fighter and the widget change.
    TestFighter* lone = test::MakeFighter("Lone", false, 50);
    lone->maxHP = 100;
    lone->SetHP(40);
    lone->SetKI(5);
    EXPECT_EQ(lone->HP(), 40);
    EXPECT_TRUE(lone->baseCharInfos.empty());
}

TEST_F(FighterCoreTest, SwitchFollowsTheGameStateAndTheButtons) {
    auto& gm = GameManager::I();
    gm.SetPlayer(0);
    gm.SetPlayer2(10);
    gm.SetPlayer3(14);
    Team(100, 80, 0);
    EXPECT_EQ(hub->btnChars[0]->slot, 1);
    EXPECT_EQ(hub->btnChars[1]->slot, 2);
    EXPECT_FALSE(hub->btnChars[1]->selectable());  // a fallen member's button stays grey

    fighter->SwitchChar(1);
    EXPECT_EQ(gm.player(), 10);
    EXPECT_EQ(gm.player2(), 0);  // the three ids stay a permutation of the team
    EXPECT_EQ(gm.player3(), 14);
    EXPECT_EQ(hub->btnChars[0]->slot, 0);  // the button of the new member now stands for the old one
    EXPECT_EQ(hub->btnChars[0]->charId, 0);
    EXPECT_GT(hub->btnChars[0]->delayLeft(), 0);  // every button waits after a hero switch
    EXPECT_FALSE(hub->btnChars[0]->Press());
    Seconds(5.1f);
    EXPECT_TRUE(hub->btnChars[0]->Press());
    EXPECT_EQ(fighter->currentChar, 0);
    EXPECT_EQ(gm.player(), 0);

    // The same member again: numbers refresh, no button changes, no delay.
    Seconds(5.1f);
    fighter->SwitchChar(0);
    EXPECT_EQ(hub->btnChars[0]->delayLeft() <= 0, true);
}

TEST_F(FighterCoreTest, PowerLevelIsKeptPerMember) {
    Team(100, 100, 100);
    CharacterInfo low = test::MakeInfo("Low", 100), high = test::MakeInfo("High", 100);
    fighter->baseCharInfos[0].levelPowerInfo = {low, high};
    fighter->SwitchChar(0);
    fighter->currentPowerLevel = 1;  // transformed
    fighter->SwitchChar(1);          // a member with a single level
    EXPECT_EQ(fighter->currentPowerLevel, 0);
    EXPECT_EQ(fighter->currentPowerData().fighterName, "M10");
    fighter->SwitchChar(0);
    EXPECT_EQ(fighter->currentPowerLevel, 1);
    EXPECT_EQ(fighter->currentPowerData().fighterName, "High");
}

TEST_F(FighterCoreTest, FallenMemberIsReplacedInATimedSequence) {
    Team(10, 0, 100);  // the second member has already fallen
    auto* dead = fighter->State(StateSlot::dead);
    auto* idle = fighter->State(StateSlot::idle);
    fighter->SetHP(-5);
    EXPECT_EQ(fighter->baseCharInfos[0].hp, -5);  // the record keeps the overshoot
    EXPECT_TRUE(fighter->isSwitchWenDead);
    EXPECT_FALSE(InGameManager::I().isFighting);
    EXPECT_EQ(dead->enters, 1);
    Seconds(0.9f);
    EXPECT_EQ(fighter->currentChar, 0);
    Seconds(0.2f);
    EXPECT_EQ(fighter->currentChar, 2);  // the third member, the second is down
    EXPECT_EQ(fighter->HP(), 100);
    EXPECT_TRUE(fighter->isSwitchWenDead);
    Seconds(0.5f);
    EXPECT_FALSE(fighter->isSwitchWenDead);
    EXPECT_TRUE(InGameManager::I().isFighting);
    EXPECT_EQ(fighter->stateID(), StateID::IdleStateID);
    EXPECT_GE(idle->enters, 2);
    EXPECT_FALSE(fighter->AllRight());
    EXPECT_EQ(fighter->deadCalls, 0);
}

TEST_F(FighterCoreTest, ReplacementWaitsForTheOpponentsStrongSkill) {
    Team(10, 100, 100);
    enemy->isStrongSkill = true;
    fighter->SetHP(0);
    Seconds(2.0f);
    EXPECT_EQ(fighter->currentChar, 0);
    EXPECT_EQ(fighter->State(StateSlot::dead)->enters, 0);
    enemy->isStrongSkill = false;
    Seconds(1.6f);
    EXPECT_EQ(fighter->currentChar, 1);
}

TEST_F(FighterCoreTest, RepeatedHealthWritesStartOneReplacementAtATime) {
    Team(10, 100, 100);
    // The rest of a multi-hit skill keeps landing on the fallen member.
    for (int hp : {-5, -12, -20}) fighter->SetHP(hp);
    Seconds(1.6f);
    EXPECT_EQ(fighter->State(StateSlot::dead)->enters, 1);
    EXPECT_EQ(fighter->currentChar, 1);
    EXPECT_FALSE(fighter->isSwitchWenDead);

    // A member felled while its own entrance runs is replaced once the sequence ends.
    fighter->SetHP(-1);
    Seconds(1.1f);
    EXPECT_EQ(fighter->currentChar, 2);
    fighter->SetHP(-3);  // during the entrance
    Seconds(0.5f);
    EXPECT_EQ(fighter->deadCalls, 1);  // nobody is left: the death sequence begins
}

TEST_F(FighterCoreTest, LastFallStartsTheDeathInsteadOfAReplacement) {
    Team(10, 0, 0);
    fighter->SetHP(-2);
    EXPECT_FALSE(fighter->isSwitchWenDead);
    EXPECT_EQ(fighter->deadCalls, 1);
    EXPECT_TRUE(fighter->isDead());
    EXPECT_FLOAT_EQ(hub->hpFill(), 0);
    // A dead fighter ignores every state change.
    fighter->ChangeState(fighter->GetState(StateSlot::move));
    EXPECT_EQ(fighter->stateID(), StateID::IdleStateID);
}

TEST_F(FighterCoreTest, ReviveRestoresEveryMember) {
    Team(0, 0, 0);
    fighter->SetHP(0);
    ASSERT_TRUE(fighter->isDead());
    EXPECT_FALSE(fighter->AllRight());
    fighter->Reborn();  // 0.3 of every maximum without the Recover talent
    EXPECT_EQ(fighter->HP(), 30);
    for (const BaseCharInfo& m : fighter->baseCharInfos) EXPECT_EQ(m.hp, 30);
    EXPECT_TRUE(fighter->AllRight());
    EXPECT_FALSE(fighter->isDead());
    EXPECT_FALSE(fighter->isIEDead);
    EXPECT_TRUE(hub->btnChars[0]->selectable() || hub->btnChars[0]->delayLeft() > 0);

    // With the Recover talent at 0.2 every member comes back at half.
    ASSERT_TRUE(ConfigDataManager::LoadAllNow());
    for (int i = 0; i < 10; ++i) DataManager::I().UpgradeTalent(ETalent::RECOVER);
    fighter->SetHP(0);
    fighter->Reborn();
    for (const BaseCharInfo& m : fighter->baseCharInfos) EXPECT_EQ(m.hp, 50);
}

// Built from the shipped tables: the tutorial's empty third slot (-1) is no member.
TEST_F(FighterCoreTest, TeamBuiltFromTheTablesSkipsEmptySlots) {
    ASSERT_TRUE(ConfigDataManager::LoadAllNow());
    auto& gm = GameManager::I();
    gm.BoostKi = false;
    gm.BoostHp = false;
    fighter->LoadCharInfo(std::vector<int>{0, 10, -1}, true);
    ASSERT_EQ(fighter->baseCharInfos.size(), 2u);
    const BaseCharInfo& a = fighter->baseCharInfos[0];
    EXPECT_EQ(a.charId, 0);
    EXPECT_TRUE(a.isHero);
    EXPECT_EQ(a.level, 0);
    EXPECT_EQ(a.maxHP, a.levelPowerInfo[0].maxHP);  // level 0, no rank-ups, no talents
    EXPECT_FLOAT_EQ(a.ki, a.maxKI * 0.5f);
    EXPECT_EQ(a.levelPowerInfo[0].kiColor, gm.color_Rank[2]);  // the hero's rank colour (C)

    fighter->SwitchChar(0);
    fighter->InitHub(true);
    EXPECT_EQ(hub->btnChars[0]->charId, 10);
    EXPECT_EQ(hub->btnChars[1]->slot, -1);  // no member for the empty slot
    fighter->SetHP(0);
    fighter->Reborn();
    EXPECT_EQ(fighter->baseCharInfos.size(), 2u);

    // Boosters: full KI, and 1.3 times the HP.
    gm.BoostKi = true;
    gm.BoostHp = true;
    BaseCharInfo boosted = fighter->LoadCharInfo(0, true);
    EXPECT_FLOAT_EQ(boosted.ki, boosted.maxKI);
    EXPECT_EQ(boosted.maxHP, static_cast<int>(1.3f * static_cast<float>(a.maxHP)));

    // Enemies: no KI, the stage's HP; a missing combat data asset gives a stand-in, logged.
    enemy->LoadCharInfo(std::vector<int>{0, 1, 2}, false);
    ASSERT_EQ(enemy->baseCharInfos.size(), 3u);
    EXPECT_FLOAT_EQ(enemy->baseCharInfos[0].ki, 0);
    EXPECT_EQ(enemy->baseCharInfos[0].maxHP, 100);  // the first stages are fixed at 100
    engine::log::Capture cap;
    BaseCharInfo missing = enemy->LoadCharInfo(999, false);
    EXPECT_GT(missing.maxHP, 0);
    EXPECT_TRUE(cap.Contains("[BaseCharacter]"));

    // In the tutorial the benched heroes start full.
    TutorialScene::isTutorial = true;
    fighter->LoadCharInfo(std::vector<int>{0, 10, 14}, true);
    EXPECT_FLOAT_EQ(fighter->baseCharInfos[1].ki, fighter->baseCharInfos[1].maxKI);
    EXPECT_FLOAT_EQ(fighter->baseCharInfos[2].ki, fighter->baseCharInfos[2].maxKI);
}

TEST_F(FighterCoreTest, StateChangesExitThenEnterAndNest) {
    std::vector<std::string> journal;
    fighter->ResetToNullState();
    auto* idle = fighter->State(StateSlot::idle);
    auto* move = fighter->State(StateSlot::move);
    idle->journal = move->journal = &journal;
    idle->label = "idle";
    move->label = "move";
    fighter->ChangeState(idle);
    fighter->ChangeState(idle);  // the current state again: a restart
    fighter->ChangeState(move);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter idle", "exit idle", "enter idle", "exit idle", "enter move"}));
    // The player's changes alert the enemy's AI, a restart too; the enemy's changes alert nobody.
    EXPECT_EQ(enemy->alerts, (std::vector<StateID>{StateID::IdleStateID, StateID::IdleStateID, StateID::MoveStateID}));
    enemy->ChangeState(enemy->GetState(StateSlot::block));
    EXPECT_EQ(fighter->alerts.size(), 0u);

    fighter->LoadKillData();
    for (StateSlot s : {StateSlot::idle, StateSlot::atkCombo3, StateSlot::ultraMove, StateSlot::counter})
        EXPECT_EQ(fighter->State(s)->loads, 1);
    for (StateSlot s : {StateSlot::block, StateSlot::chargeEnergy, StateSlot::hitNormal, StateSlot::dead})
        EXPECT_EQ(fighter->State(s)->loads, 0);  // these read their data when they run
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

// Object set-up of a fighter template: name, spawn point, sprite scale, effect and mover wiring.
TEST(FighterSetUp, MakeFighterWiresTheBodyEffectsAndLanding) {
    engine::Prefs::UseMemory();
    int dustBuilt = 0;
    engine::Templates::Register("Test/Dust", [&dustBuilt](engine::Transform* parent) {
        ++dustBuilt;
        return engine::GameObject::Create("Dust", parent);
    });
    engine::Templates::Register("Test/Spark",
                                [](engine::Transform* parent) { return engine::GameObject::Create("Spark", parent); });
    auto* pool = engine::PoolManager::Create(FighterEffectSpam::kPoolName);
    auto* map = engine::GameObject::Create("Map");
    map->tag = "MAP";
    map->AddComponent<MapInfo>()->left = -500;

    test::TestFighter* f = test::MakeFighter("Raw", true, 0);
    auto* body = f->bodyTrans.Get();
    body->SetLocalScale({-2, 3, 1});
    auto* sprite = engine::GameObject::Create("SPRITE", body);
    auto* fx = f->gameObject()->AddComponent<FighterEffectSpam>();
    fx->jumpFXPrefab = {"Test/Dust", {10, -50, 0}};
    auto* mover = f->gameObject()->AddComponent<FighterMoveController2D>();
    mover->colliderSize = {40, 100};
    mover->gravity = 3000;
    mover->maxForce = 1000;
    f->gameObject()->AddComponent<AudioHandle>();
    CharacterInfo info = test::MakeInfo("Aurex", 400, {test::MakeHit(HitDataIndexName::ATK_COMBO_1, 4)});
    info.hitDataList[0].hitFx = "Test/Spark";
    f->baseCharInfos = {test::MakeMemberRecord(0, true, 400, 400, 0, 150, info)};
    f->isIniting = true;
    f->SwitchChar(0);
    f->MakeFighter("Player_");
    f->LoadStateData();
    f->isIniting = false;

    EXPECT_EQ(f->gameObject()->name, "Player_Aurex");
    EXPECT_EQ(sprite->transform()->localScale(), (engine::Vector3{15, 15, 1}));
    EXPECT_EQ(body->localScale(), (engine::Vector3{-1, 1, 1}));  // only the signs are kept
    EXPECT_TRUE(f->Flip());
    ASSERT_TRUE(f->tmpTrans);
    EXPECT_EQ(f->tmpTrans->parent(), body);
    EXPECT_EQ(f->effectSpam.Get(), fx);
    EXPECT_EQ(f->moveHandler.Get(), mover);
    EXPECT_EQ(pool->CountTotal("Test/Spark"), 3);  // impact effects preloaded at set-up

    // Body-relative offsets mirror with the facing.
    EXPECT_EQ(f->CalculatorSpawnPos({20, 10, 0}), (engine::Vector3{-20, 10, 0}));
    test::TestFighter* op = test::MakeFighter("Op", false, 200);
    test::Link(f, op);
    f->UpdateFacingEnemy();
    EXPECT_TRUE(f->isFacingRight);
    EXPECT_EQ(f->CalculatorSpawnPos({20, 10, 0}), (engine::Vector3{20, 10, 0}));
    EXPECT_EQ(f->GetAtkDirection(), engine::Vector3::right());

    // Landing drops the dust of the effect spawner.
    f->transform()->SetPosition({0, 300, 0});
    test::Step(60);
    EXPECT_TRUE(mover->isGrounded());
    EXPECT_EQ(pool->CountSpawned("Test/Dust"), 1);
    engine::Templates::Clear();
}

}  // namespace
}  // namespace kf
