#pragma once
// The game's scenes by build index: Boot 0, Empty 1, Main 2, Battle 3, Tutorial 4.

namespace kf::app {

void RegisterScenes();

}  // namespace kf::app
