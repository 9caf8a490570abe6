#pragma once
// A small battle for the control tests: an arena, the match flags, and the player's and the enemy's
// fighters built by hand from test combat data (no rig, no HUD), plus probe states that stand in for
// the states of other parts of the fight.
#include <memory>
#include <string>
#include <vector>

#include "combat/ai_control.hpp"
#include "combat/base_character.hpp"
#include "combat/battle_layers.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/hit_reaction_state.hpp"
#include "combat/npc_control.hpp"
#include "combat/player_control.hpp"
#include "engine/core/core.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/map_info.hpp"
#include "menus/select_map_view.hpp"
#include "support/engine_test.hpp"

namespace kf::test {

// A state that records its visits and whose entry check the test sets.
class ProbeState : public HitReactionState {
public:
    using HitReactionState::HitReactionState;
    bool canEnter = true;
    int enters = 0;
    bool CanEnterState() override { return canEnter; }
    void EnterState() override { ++enters; }
};

// Combat data of a plain fighter in arena units (a body is 40 wide and 100 tall).
inline CharacterInfo ArenaFighterData(const std::string& name) {
    CharacterInfo c;
    c.fighterName = name;
    c.maxHP = 300;
    c.moveSpd = {220, 180};
    c.animIdle = "idle_3_1";
    c.atkData.resize(4);
    for (int i = 0; i < 4; ++i) {
        AtkStateData& a = c.atkData[static_cast<size_t>(i)];
        a.spdMax = 240;
        a.friction = 600;
        a.moveTime = 0.15f;
        a.changeTime = 0.2f + 0.02f * static_cast<float>(i);
        a.endTime = 0.4f + 0.04f * static_cast<float>(i);
    }
    const HitDataIndexName combo[] = {HitDataIndexName::ATK_COMBO_1, HitDataIndexName::ATK_COMBO_2,
                                      HitDataIndexName::ATK_COMBO_3, HitDataIndexName::ATK_COMBO_4};
    for (int i = 0; i < 4; ++i) {
        HitData h;
        h.index = combo[i];
        h.dame = 6 + 2 * i;
        h.hitType = i == 3 ? HitType::Hard : HitType::Normal;
        h.stunTime = 0.25f;
        h.pushForce = 60;
        h.friction = 300;
        h.moveTime = 0.1f;
        c.hitDataList.push_back(h);
    }
    return c;
}

// The arena, the match controller (fighting, loading cover hidden) and a fresh input system.
inline MapInfo* MakeArena() {
    engine::Prefs::UseMemory();
    engine::Input::Reset();
    engine::Input::Install();
    TutorialScene::isTutorial = false;
    TutorialScene::isTutorialUI = false;
    // A battle of the first story level.
    SelectMapView::MapSelected = 0;
    SelectMapView::LevelSelected = 0;
    auto* match = engine::GameObject::Create("Match")->AddComponent<InGameManager>();
    match->isFighting = true;
    match->hideLoading = true;
    auto* map = engine::GameObject::Create("Map");
    map->tag = "MAP";
    auto* info = map->AddComponent<MapInfo>();
    info->left = -600;
    info->right = 600;
    info->sky = 500;
    info->ground = 0;
    return info;
}

// A fighter object with BODY and a mover; the fighter component is added by the caller's type.
template <class F>
F* MakeArenaFighter(const std::string& name, bool playerSide, float x, bool withAi = false) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({x, 0, 0});
    auto* body = engine::GameObject::Create("BODY", go->transform());
    body->layer = playerSide ? BattleLayers::Player : BattleLayers::Enemy;
    body->AddComponent<engine::BoxCollider2D>(engine::Vector2{40, 100});
    auto* mover = go->AddComponent<FighterMoveController2D>();
    mover->colliderSize = {40, 100};
    mover->gravity = 1500;
    mover->maxForce = 600;
    mover->EnemyMask = engine::LayerMask::Of(playerSide ? BattleLayers::Enemy : BattleLayers::Player);
    if (withAi) go->AddComponent<AIControl>();
    F* f = go->AddComponent<F>();
    f->bodyTrans = body->transform();
    f->moveHandler = mover;
    return f;
}

// Registers probe states in every slot other than idle, move and the combo steps, so that the
// fighter's own state set keeps them.
inline std::vector<ProbeState*> AddProbeStates(BaseCharacter& f) {
    struct Row {
        StateSlot slot;
        StateID id;
    };
    const Row rows[] = {{StateSlot::dash, StateID::DashStateID},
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
    std::vector<ProbeState*> out;
    for (const Row& r : rows) {
        auto s = std::make_unique<ProbeState>(r.id);
        out.push_back(s.get());
        f.RegisterState(r.slot, std::move(s));
    }
    return out;
}

// The player's fighter reads its buttons from an input record; the enemy has none.
inline void GiveInputRecord(PlayerControl& p) { p.inputCtr = std::make_unique<InputManager>(); }
inline void GiveInputRecord(BaseCharacter&) {}

// Gives the fighter a one-member team of the data, builds its states and starts the fight.
template <class F>
void ReadyFighter(F& f, CharacterInfo data, bool isHero) {
    BaseCharInfo m;
    m.charId = isHero ? 0 : 0;
    m.isHero = isHero;
    m.maxHP = data.maxHP;
    m.hp = data.maxHP;
    m.maxKI = 100;
    m.levelPowerInfo.push_back(std::move(data));
    f.baseCharInfos = {m};
    f.isIniting = true;
    GiveInputRecord(f);
    f.SwitchChar(0);
    f.MakeFSM();
    f.isIniting = false;
    f.maxHP = f.baseCharInfos[0].maxHP;
    f.StartFight();
}

inline void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }

}  // namespace kf::test
