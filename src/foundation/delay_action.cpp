/*
 * Turns two frame bounds into one random wait per call.
 */
#include "foundation/delay_action.hpp"

#include "engine/base/random.hpp"

namespace kf {

int DelayAction::delay() const { return engine::Random::Game().Range(minFrame, maxFrame); }

}  // namespace kf
