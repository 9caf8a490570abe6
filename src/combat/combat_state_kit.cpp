#include "combat/combat_state_kit.hpp"

#include <cmath>

#include "combat/base_character.hpp"
#include "combat/base_skill.hpp"
#include "combat/block_state.hpp"
#include "combat/charge_energy_state.hpp"
#include "combat/counter_state.hpp"
#include "combat/dash_state.hpp"
#include "combat/dead_state.hpp"
#include "combat/fighter_animator.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/ghost_effect.hpp"
#include "combat/hero_progress.hpp"
#include "combat/hit_states.hpp"
#include "combat/normal_move_state.hpp"
#include "combat/super_move_state.hpp"
#include "combat/win_state.hpp"
#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"
#if __has_include("combat/player_control.hpp")
#include "combat/player_control.hpp"
#define KF_STATES_HAVE_PLAYER_CONTROL 1
#endif
#if __has_include("combat/npc_control.hpp")
#include "combat/npc_control.hpp"
#define KF_STATES_HAVE_NPC_CONTROL 1
#endif
#if __has_include("combat/ai_control.hpp")
#include "combat/ai_control.hpp"
#define KF_STATES_HAVE_AI_CONTROL 1
#endif
#if __has_include("combat/input_note.hpp")
#include "combat/input_note.hpp"
#define KF_STATES_HAVE_INPUT_NOTE 1
#endif
#if __has_include("flow/in_game_gui.hpp")
#include "flow/in_game_gui.hpp"
#define KF_STATES_HAVE_IN_GAME_GUI 1
#endif

namespace kf {

using engine::Transform;
using engine::Vector3;
namespace log = engine::log;

namespace {

// The input record's buttons, whichever of them it has.
template <class In>
PlayerButtons ButtonsOf(const In& in) {
    PlayerButtons b;
    if constexpr (requires { in.moveX; }) b.moveX = static_cast<float>(in.moveX);
    if constexpr (requires { in.moveY; }) b.moveY = static_cast<float>(in.moveY);
    if constexpr (requires { in.attack; }) b.attack = static_cast<bool>(in.attack);
    if constexpr (requires { in.ki; }) b.ki = static_cast<bool>(in.ki);
    if constexpr (requires { in.ultimate; }) b.ultimate = static_cast<bool>(in.ultimate);
    if constexpr (requires { in.ultra; }) b.ultra = static_cast<bool>(in.ultra);
    if constexpr (requires { in.teleport; }) b.teleport = static_cast<bool>(in.teleport);
    if constexpr (requires { in.blockHold; }) b.blockHold = static_cast<bool>(in.blockHold);
    if constexpr (requires { in.blockPress; }) b.blockPress = static_cast<bool>(in.blockPress);
    if constexpr (requires { in.charge; }) b.charge = static_cast<bool>(in.charge);
    return b;
}

// The player's fighter's input record, held by value, pointer or handle.
template <class P>
PlayerButtons ButtonsOfFighter(P& p) {
    if constexpr (requires { p.inputCtr->moveX; }) {
        if (p.inputCtr) return ButtonsOf(*p.inputCtr);
        return {};
    } else if constexpr (requires { p.inputCtr.moveX; }) {
        return ButtonsOf(p.inputCtr);
    } else {
        return {};
    }
}

// The HUD's flag that the fallen fighter lies on the ground.
template <class G>
void SetDeadOne(G& gui) {
    if constexpr (requires { gui.startShowDeadOne = true; }) gui.startShowDeadOne = true;
}

template <class F>
bool CallPowerUp(F& f) {
    if constexpr (requires { f.PowerUpLevel(); }) {
        f.PowerUpLevel();
        return true;
    } else {
        return false;
    }
}

#ifdef KF_STATES_HAVE_AI_CONTROL
// The enemy's AIControl seen through the states' decisions; a decision it lacks does nothing.
template <class A>
class AiForward final : public NpcBrain {
public:
    engine::Ref<A> ai;
    void BlockStateThinking() override {
        if constexpr (requires(A & a) { a.BlockStateThinking(); })
            if (A* a = ai.Get()) a->BlockStateThinking();
    }
    void CounterThinging() override {
        if constexpr (requires(A & a) { a.CounterThinging(); })
            if (A* a = ai.Get()) a->CounterThinging();
    }
    void EndCurrentTask() override {
        if constexpr (requires(A & a) { a.EndCurrentTask(); })
            if (A* a = ai.Get()) a->EndCurrentTask();
    }
    void DashAtkThinging() override {
        if constexpr (requires(A & a) { a.DashAtkThinging(); })
            if (A* a = ai.Get()) a->DashAtkThinging();
    }
    void ChargeEnergyStateThinking(bool isMaxKi) override {
        if constexpr (requires(A & a) { a.ChargeEnergyStateThinking(true); })
            if (A* a = ai.Get()) a->ChargeEnergyStateThinking(isMaxKi);
    }
    void NormalMoveThinging() override {
        if constexpr (requires(A & a) { a.NormalMoveThinging(); })
            if (A* a = ai.Get()) a->NormalMoveThinging();
    }
    void StrongAtkThinging() override {
        if constexpr (requires(A & a) { a.StrongAtkThinging(); })
            if (A* a = ai.Get()) a->StrongAtkThinging();
    }
    void ForceStopTask() override {
        if constexpr (requires(A & a) { a.ForceStopTask(); })
            if (A* a = ai.Get()) a->ForceStopTask();
    }
};
#endif

// The move to the next power level when the fighter class offers none: the next level's data, its
// maximum KI and the state data; HP and KI stay as they are.
void PlainPowerUp(BaseCharacter& f, bool isPlayer) {
    if (f.currentPowerLevel + 1 >= static_cast<int>(f.levelPowerInfo.size())) return;
    ++f.currentPowerLevel;
    const CharacterInfo& d = f.currentPowerData();
    f.maxKI = isPlayer ? d.getMaxKI() : d.getMaxKI_NPC();
    f.SetKI(f.KI());
    f.def = d.def;
    f.LoadStateData();
}

}  // namespace

// The enemy's decisions while it has no AI: every task ends in idle.
class StateContext::StandInBrain final : public NpcBrain {
public:
    explicit StandInBrain(StateContext& c) : c_(c) {}
    void BlockStateThinking() override {}
    void CounterThinging() override { EndCurrentTask(); }
    void EndCurrentTask() override { c_.ChangeTo(StateSlot::idle); }
    void DashAtkThinging() override {}
    void ChargeEnergyStateThinking(bool isMaxKi) override {
        if (isMaxKi) EndCurrentTask();
    }
    void NormalMoveThinging() override { EndCurrentTask(); }
    void StrongAtkThinging() override { EndCurrentTask(); }
    void ForceStopTask() override {}

private:
    StateContext& c_;
};

StateContext::StateContext(BaseCharacter& fighter, bool isPlayerSide, CombatStateLinks l)
    : f(fighter),
      isPlayer(isPlayerSide),
      links(std::move(l)),
      scope(fighter),
      standIn_(std::make_unique<StandInBrain>(*this)) {}

float StateContext::Dt() { return engine::Time::deltaTime(); }

FighterMoveController2D* StateContext::Mover() const { return f.moveHandler.Get(); }

FighterEffectSpam* StateContext::Effects() const { return f.effectSpam.Get(); }

bool StateContext::Grounded() const {
    FighterMoveController2D* m = Mover();
    return !m || m->isGrounded();
}

bool StateContext::BecameGrounded() const {
    FighterMoveController2D* m = Mover();
    return m && m->becameGroundedThisFrame();
}

void StateContext::Play(std::string_view anim) const { f.PlayAnimation(anim); }

void StateContext::Sound(SoundIndex sound) const { f.PlaySound(sound); }

PlayerButtons StateContext::Buttons() const {
    if (links.buttons) return links.buttons();
#ifdef KF_STATES_HAVE_PLAYER_CONTROL
    if (auto* p = dynamic_cast<PlayerControl*>(&f)) return ButtonsOfFighter(*p);
#endif
    return {};
}

NpcBrain& StateContext::Brain() {
    if (links.brain)
        if (NpcBrain* b = links.brain()) return *b;
#ifdef KF_STATES_HAVE_AI_CONTROL
    if (auto* ai = f.GetComponent<AIControl>()) {
        if (!aiForward_) aiForward_ = std::make_unique<AiForward<AIControl>>();
        static_cast<AiForward<AIControl>*>(aiForward_.get())->ai = ai;
        return *aiForward_;
    }
#endif
    return *standIn_;
}

void StateContext::PowerUpLevel() {
    if (links.powerUpLevel) {
        links.powerUpLevel();
        return;
    }
#ifdef KF_STATES_HAVE_PLAYER_CONTROL
    if (auto* p = dynamic_cast<PlayerControl*>(&f))
        if (CallPowerUp(*p)) return;
#endif
#ifdef KF_STATES_HAVE_NPC_CONTROL
    if (auto* n = dynamic_cast<NpcControl*>(&f))
        if (CallPowerUp(*n)) return;
#endif
    PlainPowerUp(f, isPlayer);
}

void StateContext::Notice(std::string_view key) const {
    if (links.showNotice) {
        links.showNotice(key);
        return;
    }
    const std::string text = engine::Localization::Get(key);
#ifdef KF_STATES_HAVE_INPUT_NOTE
    if constexpr (requires { InputNote::I().ShowNoti(text); }) {
        InputNote::I().ShowNoti(text);
        return;
    }
#endif
    log::Infof("[ChargeEnergyState] {}", text);
}

void StateContext::ShowDeadOne() const {
    if (links.showDeadOne) {
        links.showDeadOne();
        return;
    }
#ifdef KF_STATES_HAVE_IN_GAME_GUI
    if (auto* gui = engine::FindObjectOfType<InGameGUI>()) SetDeadOne(*gui);
#endif
}

BasicState* StateContext::State(StateSlot slot) const { return f.GetState(slot); }

bool StateContext::ChangeTo(StateSlot slot) const {
    BasicState* s = f.GetState(slot);
    if (!s) return false;
    f.ChangeState(s);
    return true;
}

float StateContext::MaxKI() const {
    const CharacterInfo& d = f.currentPowerData();
    return isPlayer ? d.getMaxKI() : d.getMaxKI_NPC();
}

engine::Color StateContext::TrailColor() const {
    if (!isPlayer) return f.currentPowerData().ghostColor;
    if (!engine::FindObjectOfType<GameManager>() || !ConfigDataManager::configHeroData) return engine::Color::white();
    const GameManager& gm = GameManager::I();
    const HeroDataRecord* h = HeroProgress::Hero(gm.player());
    if (!h) return engine::Color::white();
    const int rank = static_cast<int>(HeroProgress::Rank(*h));
    if (rank < 0 || rank >= static_cast<int>(gm.color_Rank.size())) return engine::Color::white();
    return gm.color_Rank[static_cast<size_t>(rank)];
}

void StateContext::TrailOn() const {
    if (GhostEffect* g = f.ghostEffect.Get()) g->RunGhostFx(TrailColor());
}

void StateContext::TrailOff() const {
    if (GhostEffect* g = f.ghostEffect.Get()) g->StopGhostFx();
}

void StateContext::KillForeignMoves() const { StateScope::KillFighterTweens(f); }

Transform* StateContext::SpawnAtBody(const std::string& prefab, Vector3 offset, Vector3 rightAxis,
                                     bool startSkill) const {
    if (prefab.empty()) return nullptr;
    FighterEffectSpam* fx = Effects();
    if (!fx) {
        log::Errorf("[{}] No effect spawner; '{}' is not spawned", f.gameObject()->name, prefab);
        return nullptr;
    }
    Transform* t = fx->SpawnPrefab(prefab);
    if (!t) return nullptr;
    t->SetPosition(f.CalculatorSpawnPosition(offset));
    PointRightAxis(t, rightAxis);
    if (startSkill)
        if (auto* skill = t->gameObject()->GetComponent<BaseSkill>()) skill->StartSkill(f);
    return t;
}

void StateContext::DespawnKept(std::vector<engine::Ref<Transform>>& kept) const {
    if (FighterEffectSpam* fx = Effects()) fx->DespawnPrefabs(kept);
    kept.clear();
}

void PointRightAxis(Transform* t, Vector3 dir) {
    if (!t || (dir.x == 0 && dir.y == 0)) return;
    constexpr float kDeg = 57.29577951308232f;
    t->SetRotationZ(std::atan2(dir.y, dir.x) * kDeg);
}

namespace {
template <class P, class N>
void AddTwin(BaseCharacter& fighter, bool isPlayer, StateSlot slot, const CombatStateLinks& links) {
    if (isPlayer)
        fighter.RegisterState(slot, std::make_unique<P>(fighter, links));
    else
        fighter.RegisterState(slot, std::make_unique<N>(fighter, links));
}
}  // namespace

void AddCombatStates(BaseCharacter& fighter, bool isPlayer, const CombatStateLinks& links) {
    AddTwin<PlayerBlockState, NPCBlockState>(fighter, isPlayer, StateSlot::block, links);
    AddTwin<PlayerCounterState, NPCCounterState>(fighter, isPlayer, StateSlot::counter, links);
    AddTwin<PlayerDashState, NPCDashState>(fighter, isPlayer, StateSlot::dash, links);
    AddTwin<PlayerChargeEnergyState, NPCChargeEnergyState>(fighter, isPlayer, StateSlot::chargeEnergy, links);
    AddTwin<PlayerNormalMoveState, NPCNormalMoveState>(fighter, isPlayer, StateSlot::normalMove, links);
    AddTwin<PlayerSuperMoveState, NPCSuperMoveState>(fighter, isPlayer, StateSlot::superMove, links);
    AddTwin<PlayerHitNormalState, NPCHitNormalState>(fighter, isPlayer, StateSlot::hitNormal, links);
    AddTwin<PlayerHitHardState, NPCHitHardState>(fighter, isPlayer, StateSlot::hitHard, links);
    AddTwin<PlayerDeadState, NPCDeadState>(fighter, isPlayer, StateSlot::dead, links);
    AddTwin<PlayerWinState, NPCWinState>(fighter, isPlayer, StateSlot::win, links);
}

}  // namespace kf
