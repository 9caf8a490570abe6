#pragma once
// The reactions to a blow taken without a block or counter: a normal hit staggers the fighter and
// pushes it back; a hard hit throws it away, bouncing off the walls and the ceiling, until it smashes
// onto the ground and lies there, open to the opponent's teleport dash while it flies. Both last the
// hit's stunTime; a further hit of the same kind restarts the running reaction.
#include "combat/combat_state_kit.hpp"
#include "combat/hit_reaction_state.hpp"

namespace kf {

class HitStateBase : public HitReactionState {
public:
    engine::Vector2 hitDirection{};
    float _runStateTime = 0;
    float _hitSpeed = 0;

    void CheckNextState() override;

protected:
    HitStateBase(StateID id, BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links);
    // Unit vector from the opponent toward the fighter.
    engine::Vector2 AwayFromOpponent() const;
    // The push slows in proportion to its speed and never changes sign.
    void SlowDown(float dt);
    // The enemy's AI drops its task when a reaction begins.
    void DropAiTask();
    StateContext _parent;
};

class HitNormalStateBase : public HitStateBase {
public:
    void EnterState() override;
    // A further normal hit: the reaction starts again without exit or entry.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void ExitState() override;

protected:
    HitNormalStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links);
    void Begin();
};

class HitHardStateBase : public HitStateBase {
public:
    void EnterState() override;
    // A further hard hit: the flight starts again; it does not reopen the fighter to dash attacks.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void ExitState() override;

protected:
    HitHardStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links);
};

class PlayerHitNormalState : public HitNormalStateBase {
public:
    PlayerHitNormalState(BaseCharacter& parent, const CombatStateLinks& links);
};

class NPCHitNormalState : public HitNormalStateBase {
public:
    NPCHitNormalState(BaseCharacter& parent, const CombatStateLinks& links);
};

class PlayerHitHardState : public HitHardStateBase {
public:
    PlayerHitHardState(BaseCharacter& parent, const CombatStateLinks& links);
};

class NPCHitHardState : public HitHardStateBase {
public:
    NPCHitHardState(BaseCharacter& parent, const CombatStateLinks& links);
};

}  // namespace kf
