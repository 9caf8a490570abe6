#pragma once
// Base of the two hit reaction states: the hit that put the fighter into the state, set by the hit
// rules before they enter or restart it.
#include "combat/basic_state.hpp"
#include "combat/hit_data.hpp"

namespace kf {

class HitReactionState : public BasicState {
public:
    using BasicState::BasicState;
    HitData hitData;
};

}  // namespace kf
