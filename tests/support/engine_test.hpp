#pragma once
// Helpers for tests that build a small scene and step it frame by frame.
#include "engine/core/core.hpp"

namespace kf::test {

// Steps n fixed frames.
inline void Step(int n = 1) { kf::engine::Engine::I().RunFrames(n); }

}  // namespace kf::test
