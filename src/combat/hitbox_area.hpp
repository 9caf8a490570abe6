#pragma once
// Marks a fighter's body box: skills that touch the box find the fighter through it.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf {

class BaseCharacter;

class HitboxArea : public engine::Component {
public:
    engine::Ref<BaseCharacter> parent;
    void Awake() override;
    // A template may add the fighter after its body box: looked up again before the first frame.
    void Start() override;
};

}  // namespace kf
