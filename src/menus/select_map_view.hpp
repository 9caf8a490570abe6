#pragma once
// The story selection every screen and the battle read: the chosen chapter and level (both -1
// until a screen sets them) and the enemy trios of the chapter last loaded on the level map. The
// game flow reaches the menus only through this header.
#include <vector>

namespace kf {

// The chapter map. Its selection outlives every screen: the level map, the booster dialog, the
// versus intro, the battle and the result popups read it; the win popup moves it on.
class SelectMapView {
public:
    inline static int MapSelected = -1;    // chapter index, from 0
    inline static int LevelSelected = -1;  // level index inside the chapter, 0 to 14
};

// The level map of one chapter. Its trios stay after the screen is left, so the booster dialog can
// prepare the next level from a result popup.
class SelectLevelView {
public:
    struct EIds {
        int id = 0;
        int id2 = 0;
        int id3 = 0;
    };
    // One trio per level node, in node order (entry l belongs to level l).
    inline static std::vector<EIds> ListEnemyId;
};

}  // namespace kf
