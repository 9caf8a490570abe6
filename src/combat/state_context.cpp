/*
 * Answers each request of a fight state at the moment it is made. For buttons, AI decisions, the
 * power-up and the notices, a filled link wins; otherwise the call goes to the live component or
 * battle object. The mover, effect spawner, ghost effect and AI are looked up again on each call,
 * so a missing one is met by a null check rather than a stale pointer. StateScope holds the timed
 * work of the running visit, while the trail, spawn and state-change helpers act straight on the
 * fighter.
 */
#include "combat/state_context.hpp"

#include <cmath>

#include "combat/ai_control.hpp"
#include "combat/base_character.hpp"
#include "combat/base_skill.hpp"
#include "combat/battle_hud_links.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/ghost_effect.hpp"
#include "combat/hero_progress.hpp"
#include "combat/input_note.hpp"
#include "combat/player_control.hpp"
#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"

namespace kf {

using engine::Transform;
using engine::Vector3;
namespace log = engine::log;

namespace {

// The input record's buttons as the states read them.
PlayerButtons ButtonsOf(const InputManager& in) {
    // A copy by value, so a state holding it does not see later changes of the input record.
    PlayerButtons b;
    b.moveX = in.moveX;
    b.moveY = in.moveY;
    b.attack = in.attack;
    b.ki = in.ki;
    b.ultimate = in.ultimate;
    b.ultra = in.ultra;
    b.teleport = in.teleport;
    b.blockHold = in.blockHold;
    b.blockPress = in.blockPress;
    b.charge = in.charge;
    return b;
}

// The enemy's AIControl seen through the states' decisions.
class AiForward final : public NpcBrain {
public:
    // Refreshed by StateContext::Brain before each hand-out; a forward that finds it null does
    // nothing.
    engine::Ref<AIControl> ai;
    void BlockStateThinking() override {
        if (AIControl* a = ai.Get()) a->BlockStateThinking();
    }
    void CounterThinging() override {
        if (AIControl* a = ai.Get()) a->CounterThinging();
    }
    void EndCurrentTask() override {
        if (AIControl* a = ai.Get()) a->EndCurrentTask();
    }
    void DashAtkThinging() override {
        if (AIControl* a = ai.Get()) a->DashAtkThinging();
    }
    void ChargeEnergyStateThinking(bool isMaxKi) override {
        if (AIControl* a = ai.Get()) a->ChargeEnergyStateThinking(isMaxKi);
    }
    void NormalMoveThinging() override {
        if (AIControl* a = ai.Get()) a->NormalMoveThinging();
    }
    void StrongAtkThinging() override {
        if (AIControl* a = ai.Get()) a->StrongAtkThinging();
    }
    void ForceStopTask() override {
        if (AIControl* a = ai.Get()) a->ForceStopTask();
    }
};

}  // namespace

// The enemy's decisions while it has no AI: every task ends in idle.
class StateContext::StandInBrain final : public NpcBrain {
public:
    explicit StandInBrain(StateContext& c) : c_(c) {}
    // Block and dash get no answer from this brain, so neither call ends those states.
    void BlockStateThinking() override {}
    void CounterThinging() override { EndCurrentTask(); }
    void EndCurrentTask() override { c_.ChangeTo(StateSlot::idle); }
    void DashAtkThinging() override {}
    // Called with isMaxKi false it lets the charge go on; the first call with true returns the
    // fighter to idle.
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

// Without a mover this is true while BecameGrounded stays false, so a state that waits only for
// the landing frame would never get it on such a fighter.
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

// The link comes first, then the input record of a PlayerControl. An enemy, or a player without a
// record, gets a default PlayerButtons.
PlayerButtons StateContext::Buttons() const {
    if (links.buttons) return links.buttons();
    if (auto* p = dynamic_cast<PlayerControl*>(&f))
        if (p->inputCtr) return ButtonsOf(*p->inputCtr);
    return {};
}

NpcBrain& StateContext::Brain() {
    if (links.brain)
        if (NpcBrain* b = links.brain()) return *b;
    if (auto* ai = f.GetComponent<AIControl>()) {
        if (!aiForward_) aiForward_ = std::make_unique<AiForward>();
        // The cast holds because aiForward_ is only ever filled with an AiForward. The one adapter
        // is reused and pointed at the AI just found.
        static_cast<AiForward*>(aiForward_.get())->ai = ai;
        return *aiForward_;
    }
    return *standIn_;
}

void StateContext::PowerUpLevel() {
    if (links.powerUpLevel) {
        links.powerUpLevel();
        return;
    }
    f.PowerUpLevel();
}

// The link receives the raw key; only the fallback turns it into localized text.
void StateContext::Notice(std::string_view key) const {
    if (links.showNotice) {
        links.showNotice(key);
        return;
    }
    InputNote::I().ShowNoti(engine::Localization::Get(key));
}

void StateContext::ShowDeadOne() const {
    if (links.showDeadOne) {
        links.showDeadOne();
        return;
    }
    BattleHudLinks::ShowDeadOne();
}

BasicState* StateContext::State(StateSlot slot) const { return f.GetState(slot); }

// False means the fighter is still in its old state, so a caller that relies on leaving it has to
// check the result.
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
    // Looks for a GameManager in the scene before I() is used, and for loaded hero data before the
    // hero is read.
    if (!engine::FindObjectOfType<GameManager>() || !ConfigDataManager::configHeroData) return engine::Color::white();
    const GameManager& gm = GameManager::I();
    const HeroDataRecord* h = HeroProgress::Hero(gm.player());
    if (!h) return engine::Color::white();
    const int rank = static_cast<int>(HeroProgress::Rank(*h));
    // The rank indexes color_Rank directly: with five colours, ranks 0 to 4 have one and rank 5
    // falls back to white.
    if (rank < 0 || rank >= static_cast<int>(gm.color_Rank.size())) return engine::Color::white();
    return gm.color_Rank[static_cast<size_t>(rank)];
}

void StateContext::TrailOn() const {
    if (GhostEffect* g = f.ghostEffect.Get()) g->RunGhostFx(TrailColor());
}

void StateContext::TrailOff() const {
    if (GhostEffect* g = f.ghostEffect.Get()) g->StopGhostFx();
}

// Call this before starting a move of one's own, since tweens the current visit has bound to the
// fighter are stopped too.
void StateContext::KillForeignMoves() const { StateScope::KillFighterTweens(f); }

Transform* StateContext::SpawnAtBody(const std::string& prefab, Vector3 offset, Vector3 rightAxis,
                                     bool startSkill) const {
    // An empty name means there is nothing to spawn and passes silently, whereas a missing spawner
    // is logged.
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
    // Started last, so the skill finds its transform already placed and turned. A template without
    // a BaseSkill is still returned as a plain effect.
    if (startSkill)
        if (auto* skill = t->gameObject()->GetComponent<BaseSkill>()) skill->StartSkill(f);
    return t;
}

void StateContext::DespawnKept(std::vector<engine::Ref<Transform>>& kept) const {
    if (FighterEffectSpam* fx = Effects()) fx->DespawnPrefabs(kept);
    // Cleared even when there is no spawner, so a second call never hands the same instances back
    // twice.
    kept.clear();
}

void PointRightAxis(Transform* t, Vector3 dir) {
    if (!t || (dir.x == 0 && dir.y == 0)) return;
    constexpr float kDeg = 57.29577951308232f;
    // Only x and y count, and the length does not matter: (0, -1) gives -90 degrees and (-1, 0)
    // gives 180, which turns the object round rather than mirroring it.
    t->SetRotationZ(std::atan2(dir.y, dir.x) * kDeg);
}

}  // namespace kf
