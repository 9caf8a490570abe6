#pragma once
// Internal: what the last click reached, read by UI::Click.
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

namespace kf::engine::detail {

struct ClickRecord {
    Ref<GameObject> target;
    bool taken = false;
};
ClickRecord& LastClick();

}  // namespace kf::engine::detail
