#pragma once
// A small battlefield for the fight states: a map, the effect pool, and two fighters with a mover,
// an effect spawner, a body box their opponents' skills can hit, the real states of their side and
// recording stand-ins for the rest, scripted buttons and a recording AI.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/battle_layers.hpp"
#include "combat/combat_state_kit.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/hitbox_area.hpp"
#include "combat/world_scale.hpp"
#include "combat_test_support.hpp"
#include "engine/core/core.hpp"
#include "engine/pool/pool.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/map_info.hpp"
#include "menus/select_map_view.hpp"
#include "support/engine_test.hpp"

namespace kf::test {

// The AI as the enemy's states see it: it writes down what it was asked and, unless told to hold,
// ends a task by returning the fighter to idle.
class RecordingBrain : public NpcBrain {
public:
    BaseCharacter* fighter = nullptr;
    std::vector<std::string> calls;
    bool holdTasks = false;

    int Count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
    void BlockStateThinking() override { calls.push_back("BlockStateThinking"); }
    void CounterThinging() override { calls.push_back("CounterThinging"); }
    void EndCurrentTask() override {
        calls.push_back("EndCurrentTask");
        if (!holdTasks && fighter) fighter->ChangeState(fighter->GetState(StateSlot::idle));
    }
    void DashAtkThinging() override { calls.push_back("DashAtkThinging"); }
    void ChargeEnergyStateThinking(bool isMaxKi) override {
        calls.push_back(isMaxKi ? "ChargeThinking(full)" : "ChargeThinking");
    }
    void NormalMoveThinging() override { calls.push_back("NormalMoveThinging"); }
    void StrongAtkThinging() override { calls.push_back("StrongAtkThinging"); }
    void ForceStopTask() override { calls.push_back("ForceStopTask"); }
};

// A fighter whose state runs every frame and whose animations are written down.
class StateFighter : public TestFighter {
public:
    std::vector<std::string> anims;
    PlayerButtons buttons;
    RecordingBrain brain;
    int deadOnes = 0;
    std::vector<std::string> notices;

    void PlayAnimation(std::string_view name) override { anims.emplace_back(name); }
    void Update() override { TickState(); }
    const std::string& LastAnim() const {
        static const std::string kNone;
        return anims.empty() ? kNone : anims.back();
    }
    bool Played(const std::string& name) const { return std::find(anims.begin(), anims.end(), name) != anims.end(); }
    template <class S>
    S* As(StateSlot slot) const {
        return dynamic_cast<S*>(GetState(slot));
    }
    void Enter(StateSlot slot) { ChangeState(GetState(slot)); }
};

class CombatStatesTest : public ::testing::Test {
protected:
    static constexpr float kGround = 0;
    static constexpr float kRestY = WorldUnits(1.99f) + 50.0f;  // a 100-unit body resting on the ground line

    void SetUp() override {
        engine::Prefs::UseMemory();
        TutorialScene::isTutorial = false;
        SelectMapView::MapSelected = 0;  // a battle of the first story level
        SelectMapView::LevelSelected = 0;
        auto* map = engine::GameObject::Create("Map");
        map->tag = "MAP";
        mapInfo = map->AddComponent<MapInfo>();
        mapInfo->left = -500;
        mapInfo->right = 500;
        mapInfo->sky = 400;
        mapInfo->ground = kGround;
        match = engine::GameObject::Create("Match")->AddComponent<InGameManager>();
        match->isFighting = true;
        pool = engine::PoolManager::Create(FighterEffectSpam::kPoolName);
        player = Make("P", true, -100);
        enemy = Make("E", false, 100);
        Link(player, enemy);
    }
    void TearDown() override {
        engine::Templates::Clear();
        TutorialScene::isTutorial = false;
    }

    // Combat data with every hit a fighter deals in these tests and the given state records.
    static CharacterInfo Data(const std::string& name) {
        CharacterInfo c = MakeInfo(
            name, 500,
            {MakeHit(HitDataIndexName::ATK_COMBO_1, 20), MakeHit(HitDataIndexName::COUNTER, 30, HitType::Normal),
             MakeHit(HitDataIndexName::COUNTER_ATK, 12), MakeHit(HitDataIndexName::NORMAL_MOVE, 15),
             MakeHit(HitDataIndexName::SUPER_ATK_PUSH, 10, HitType::Normal, true),
             MakeHit(HitDataIndexName::SUPER_ATK_1, 40, HitType::Hard), MakeHit(HitDataIndexName::DASH_ATK, 18)});
        c.dashStateData = {0.2f, 0.4f, 0.6f, 30};
        c.chargeEnergyData = {60, 0.1f, 0.5f};
        c.superMoveData.spdMax = 600;
        c.superMoveData.friction = 2;
        c.superMoveData.moveTime = 0.3f;
        c.superMoveData.endMoveTime = 0.5f;
        c.superMoveData.endAtkTime = 0.4f;
        c.counterStateData.spd = 300;
        c.counterStateData.friction = 0.9f;
        c.counterStateData.moveTime = 0.1f;
        c.counterStateData.endTime = 0.5f;
        c.counterStateData.counterTime = 0.6f;
        return c;
    }

    StateFighter* Make(const std::string& name, bool playerSide, float x) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({x, kRestY, 0});
        auto* body = engine::GameObject::Create("BODY", go->transform());
        body->layer = playerSide ? BattleLayers::Player : BattleLayers::Enemy;
        body->AddComponent<engine::BoxCollider2D>(engine::Vector2{40, 100});
        auto* mover = go->AddComponent<FighterMoveController2D>();
        mover->colliderSize = {40, 100};
        mover->gravity = 3000;
        mover->maxForce = 1000;
        go->AddComponent<FighterEffectSpam>();
        auto* f = go->AddComponent<StateFighter>();
        body->AddComponent<HitboxArea>();
        f->playerSide = playerSide;
        f->opMask = engine::LayerMask::Of(playerSide ? BattleLayers::Enemy : BattleLayers::Player);
        f->baseCharInfos = {MakeMemberRecord(playerSide ? 0 : 1, playerSide, 500, 500, 0, 150, Data(name))};
        f->SwitchChar(0);
        f->MakeFighter(playerSide ? "Player_" : "NPC_");
        f->MakeRecordingStates();
        f->brain.fighter = f;
        CombatStateLinks links;
        links.buttons = [f] { return f->buttons; };
        links.brain = [f] { return &f->brain; };
        links.showDeadOne = [f] { ++f->deadOnes; };
        links.showNotice = [f](std::string_view key) { f->notices.emplace_back(key); };
        AddCombatStates(*f, playerSide, links);
        f->LoadStateData();
        f->Enter(StateSlot::idle);
        return f;
    }

    // Gives the fighter new combat data (and the states their records) in place of its current one.
    static void SetData(StateFighter* f, std::vector<CharacterInfo> levels) {
        f->levelPowerInfo = std::move(levels);
        f->baseCharInfos[0].levelPowerInfo = f->levelPowerInfo;
        f->currentPowerLevel = 0;
        f->LoadStateData();
    }

    // Frames until pred holds (at most limit); the number of frames stepped.
    template <class P>
    static int StepUntil(P pred, int limit = 600) {
        int n = 0;
        while (!pred() && n < limit) {
            Step(1);
            ++n;
        }
        return n;
    }

    MapInfo* mapInfo = nullptr;
    InGameManager* match = nullptr;
    engine::SpawnPool* pool = nullptr;
    StateFighter* player = nullptr;
    StateFighter* enemy = nullptr;
};

}  // namespace kf::test
