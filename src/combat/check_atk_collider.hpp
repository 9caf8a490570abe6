#pragma once
// An attack box on a fighter's body: while it is on, the first frame it overlaps the opponent's body
// box it tells its fighter to deal the current hit, once per activation.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/layer_mask.hpp"

namespace kf {

class BaseCharacter;

class CheckAtkCollider : public engine::Component {
public:
    engine::Ref<BaseCharacter> parent;
    engine::Ref<engine::BoxCollider2D> collider;
    engine::LayerMask opMask;
    engine::Ref<engine::Transform> _trans;
    bool isChecked = false;

    // The contact test; every frame while the box is on.
    void CheckHit();

    void Awake() override;
    // Re-arms the box and tests at once, so a box switched on by an animation event hits that frame.
    void OnEnable() override;
    void Update() override;
};

}  // namespace kf
