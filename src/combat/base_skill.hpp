#pragma once
// Base of every ranged or special attack object (energy blasts, counter blasts, beams, ultra skills):
// a state spawns it from the fighter's pool, places it and starts it with its owner; from then on the
// object moves and hits by itself. Skills see their own layer (other skills) and the layers of the
// owner's opponents.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/layer_mask.hpp"

namespace kf {

class BaseCharacter;

class BaseSkill : public engine::Component {
public:
    engine::LayerMask targetMask;
    engine::Ref<BaseCharacter> owner;

    // Start of one use: the owner and the layers the skill's hit tests search.
    virtual void StartSkill(BaseCharacter& owner_);
    // The owner's state adds push during a clash.
    virtual void OwnerPushSpeed(float /*speed*/) {}
    // An opposing skill sets the push it applies against this one.
    virtual void OppenentPushSpeed(float /*speed*/) {}
    // Whether the skill's reach crosses a fighter now.
    virtual bool CanHitOppenent() { return false; }
    // Ends the skill at once.
    virtual void GetDestroy() {}
};

}  // namespace kf
