#pragma once
// Sets the engine up for a run from the command line and runs the frame loop.
#include "app/options.hpp"

namespace kf::app {

// Runs the game (or a review screen) as the options say; returns the process exit code.
int Run(const Options& options);

}  // namespace kf::app
