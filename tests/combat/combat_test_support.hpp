/*
 * Builds fighters that run the real hit rules while their states, sounds and AI alerts are merely
 * recorded. Hits are gathered into combat data, the data into a member record, and a test puts
 * that record in baseCharInfos before calling SwitchChar. A fighter starts with no states, data or
 * opponent, so a test adds what it needs through MakeRecordingStates and Link. Incoming and
 * outgoing hits are handed to HitResolution, and the fighter's side decides which damage rule
 * applies.
 */
#pragma once
// Small fighters, states and combat data for the combat tests.
#include <memory>
#include <string>
#include <vector>

#include "combat/base_character.hpp"
#include "combat/battle_layers.hpp"
#include "combat/hit_reaction_state.hpp"
#include "combat/hit_resolution.hpp"
#include "engine/core/core.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/layer_mask.hpp"

namespace kf::test {

// A state that counts what happens to it.
class RecordingState : public HitReactionState {
public:
    using HitReactionState::HitReactionState;
    int enters = 0, exits = 0, reloads = 0, loads = 0;
    // These describe the latest reload, except that the hit and block flags keep their earlier
    // values when a reload brings no AtkReloadParam.
    bool lastReloadWasHit = false, lastReloadWasBlock = false, lastReloadNull = false;
    // Not owned, and null means no journal. Several states may share one vector, which then shows
    // the order of exits and enters across them; it must outlive their use of it.
    std::vector<std::string>* journal = nullptr;
    std::string label;
    // The base version is not called, so entering leaves nothing but the record.
    void EnterState() override {
        ++enters;
        if (journal) journal->push_back("enter " + label);
    }
    void ExitState() override {
        ++exits;
        if (journal) journal->push_back("exit " + label);
    }
    void LoadData() override { ++loads; }
    void ReloadState(const ReloadStateParam* p) override {
        ++reloads;
        lastReloadNull = p == nullptr;
        // The cast yields null both for a null parameter and for one of another type, so either is
        // counted without touching the two flags.
        if (auto* a = dynamic_cast<const AtkReloadParam*>(p)) {
            lastReloadWasHit = a->isHitOP;
            lastReloadWasBlock = a->isHitBlock;
        }
    }
};

// A fighter with the hit rules of the fight: the player's side or the enemy's.
class TestFighter : public BaseCharacter {
public:
    bool playerSide = false;
    // Read by the enemy's damage rule alone; setting it on a player-side fighter changes nothing.
    bool boosterPower = false;
    FightContext ctx;  // what its damage rule reads
    int deadCalls = 0;
    std::vector<SoundIndex> sounds;
    std::vector<StateID> alerts;  // what the opponent told this fighter's AI

    bool IsPlayerSide() const override { return playerSide; }
    void OnGetHit(const HitData& hit, engine::Vector3 position) override {
        HitResolution::OnGetHit(*this, hit, position);
    }
    void hitOpponent(engine::Vector3 position) override { HitResolution::HitOpponent(*this, position); }
    void OnGetDame(const HitData& hit, bool isHitBlock) override {
        if (playerSide)
            HitResolution::ApplyPlayerDamage(*this, hit, isHitBlock, ctx);
        else
            HitResolution::ApplyEnemyDamage(*this, hit, isHitBlock, boosterPower, ctx);
    }
    void OnDead() override {
        ++deadCalls;
        // The base handling still runs after the count, so a death has its normal effects in a
        // test.
        BaseCharacter::OnDead();
    }
    void PlaySound(SoundIndex s) override { sounds.push_back(s); }
    void AlertAI(StateID id) override { alerts.push_back(id); }

    // The cast is unchecked: ask only for slots that still hold a RecordingState, as after
    // MakeRecordingStates. Once a slot has been given a real state, use GetState instead.
    RecordingState* State(StateSlot slot) const { return static_cast<RecordingState*>(GetState(slot)); }

    // Every state of the set, as recording states carrying their ids.
    void MakeRecordingStates() {
        struct Row {
            StateSlot slot;
            StateID id;
        };
        // The four combo slots share one id, and so do dead and win, so an id alone does not tell
        // which of those slots is active; compare the state pointers or their counters for that.
        const Row rows[] = {{StateSlot::idle, StateID::IdleStateID},
                            {StateSlot::move, StateID::MoveStateID},
                            {StateSlot::atkCombo0, StateID::AtkComboStateID},
                            {StateSlot::atkCombo1, StateID::AtkComboStateID},
                            {StateSlot::atkCombo2, StateID::AtkComboStateID},
                            {StateSlot::atkCombo3, StateID::AtkComboStateID},
                            {StateSlot::dash, StateID::DashStateID},
                            {StateSlot::block, StateID::BlockStateID},
                            {StateSlot::counter, StateID::CounterStateID},
                            {StateSlot::chargeEnergy, StateID::ChargeEnergyStateID},
                            {StateSlot::normalMove, StateID::NormalMoveStateID},
                            {StateSlot::ultimateMove, StateID::UltimateMoveStateID},
                            {StateSlot::ultraMove, StateID::UlTraMoveStateID},
                            {StateSlot::superMove, StateID::SuperMoveStateID},
                            {StateSlot::hitNormal, StateID::HitNormalStateID},
                            {StateSlot::hitHard, StateID::HitHardStateID},
                            {StateSlot::dead, StateID::NullStateID},
                            {StateSlot::win, StateID::NullStateID}};
        // The fighter takes ownership of each state. Labels and journals are left unset, so a test
        // that wants a journal fills them in afterwards through State.
        for (const Row& r : rows) RegisterState(r.slot, std::make_unique<RecordingState>(r.id));
    }
};

// A hit record with the fields the rules look at.
inline HitData MakeHit(HitDataIndexName index, int dame, HitType type = HitType::Normal, bool canCounter = false,
                       bool canBreakBlock = false, HitDirection dir = HitDirection::Horizontal) {
    // Fields not set here, such as stun time or push force, keep the defaults of HitData.
    HitData h;
    h.index = index;
    h.dame = dame;
    h.hitType = type;
    h.canCounter = canCounter;
    h.canBreakBlock = canBreakBlock;
    h.hitDirection = dir;
    return h;
}

// Combat data with a name, base HP and the given hits.
inline CharacterInfo MakeInfo(std::string name, int maxHP, std::vector<HitData> hits = {}) {
    CharacterInfo c;
    c.fighterName = std::move(name);
    c.maxHP = maxHP;
    c.hitDataList = std::move(hits);
    return c;
}

// A member record with HP and KI as given.
inline BaseCharInfo MakeMemberRecord(int charId, bool isHero, int hp, int maxHp, float ki = 0, float maxKi = 100,
                                     CharacterInfo info = {}) {
    BaseCharInfo m;
    m.charId = charId;
    m.isHero = isHero;
    m.hp = hp;
    m.maxHP = maxHp;
    m.ki = ki;
    m.maxKI = maxKi;
    // Unnamed data gets a name from the id, so charId 3 becomes M3 and members with different ids
    // stay distinguishable.
    if (info.fighterName.empty()) info.fighterName = "M" + std::to_string(charId);
    // The record has a single power level; a test of transformations has to append more.
    m.levelPowerInfo.push_back(std::move(info));
    return m;
}

// A fighter object with a BODY box on its side's layer, at x.
inline TestFighter* MakeFighter(const std::string& name, bool playerSide, float x) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({x, 0, 0});
    auto* body = engine::GameObject::Create("BODY", go->transform());
    // The layer is what attack masks select on, so it must agree with playerSide below.
    body->layer = playerSide ? BattleLayers::Player : BattleLayers::Enemy;
    body->AddComponent<engine::BoxCollider2D>(engine::Vector2{40, 100});
    auto* f = go->AddComponent<TestFighter>();
    f->playerSide = playerSide;
    // Set by hand because the tests hang attack boxes and hitbox areas on this transform.
    f->bodyTrans = body->transform();
    return f;
}

// Sets both directions, so that either fighter can be the one that strikes. Linking one of them
// again leaves its former opponent still pointing at it.
inline void Link(BaseCharacter* a, BaseCharacter* b) {
    a->_oppenent = b;
    b->_oppenent = a;
}

}  // namespace kf::test
