#pragma once
// Screen-shape queries that screens use to adjust their layout.
namespace kf {

class ThisPlatform {
public:
    // Very wide phones: width / height of at least 2.1.
    static bool IsIphoneX();
    // 4:3 tablets: height / width rounds to 0.750.
    static bool IsTablet();
    // The same tests for a given size in pixels.
    static bool IsIphoneX(int width, int height);
    static bool IsTablet(int width, int height);
};

}  // namespace kf
