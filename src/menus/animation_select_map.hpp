#pragma once
// Raises its event list when the chapter map's animation reaches its end mark.
#include "engine/core/component.hpp"
#include "foundation/callback_list.hpp"

namespace kf {

class AnimationSelectMap : public engine::Component {
public:
    CallbackList eventComplete;
    // Called by the animation's end event.
    void AnimationMapComplete() { eventComplete.Invoke(); }
};

}  // namespace kf
