/*
 * Judges the device by its screen proportions alone, taking width as the long side.
 */
#include "foundation/this_platform.hpp"

#include <cmath>

#include "engine/platform/platform.hpp"

namespace kf {

// 2340 x 1080 gives about 2.17 and passes; 1920 x 1080 gives about 1.78 and does not.
bool ThisPlatform::IsIphoneX(int width, int height) {
    if (height <= 0) return false;
    float r = static_cast<float>(width) / static_cast<float>(height);
    return r >= 2.1f;
}

bool ThisPlatform::IsTablet(int width, int height) {
    if (width <= 0) return false;
    double q = static_cast<double>(static_cast<float>(height) / static_cast<float>(width));
    // Three decimals, halves to the even neighbour (the default rounding mode of nearbyint).
    double rounded = std::nearbyint(q * 1000.0) / 1000.0;
    // Exact comparison works because 0.75 has an exact binary form; 2732 x 2048 gives 0.7496,
    // rounds to 0.750 and passes.
    return rounded == 0.75;
}

bool ThisPlatform::IsIphoneX() { return IsIphoneX(engine::Platform::screenWidth(), engine::Platform::screenHeight()); }
bool ThisPlatform::IsTablet() { return IsTablet(engine::Platform::screenWidth(), engine::Platform::screenHeight()); }

}  // namespace kf
