#pragma once
// The screen shown in the main scene while a battle is being set up; it has no behaviour of its own.
#include "foundation/view.hpp"

namespace kf {

class BattleView : public View {};

}  // namespace kf
