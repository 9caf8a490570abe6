#pragma once
// Enumerations of the fight: which attack a hit belongs to, how the victim reacts, which way it is
// thrown, and the identifiers of the fighter states. Their numbers are stored in the combat data.
#include <limits>

namespace kf {

// Conversion of a combat number (a stat, a damage) to an integer: toward zero, held inside the int
// range, NaN as 0.
inline int CombatTrunc(float v) {
    if (!(v == v)) return 0;
    if (v >= 2147483520.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

enum class HitDataIndexName {
    NONE = 0,
    ATK_COMBO_1 = 1,
    ATK_COMBO_2 = 2,
    ATK_COMBO_3 = 3,
    ATK_COMBO_4 = 4,
    NORMAL_MOVE = 5,
    ULTIMATE_MOVE_0 = 6,
    SUPER_ATK_1 = 7,
    SUPER_ATK_2 = 8,
    SUPER_ATK_PUSH = 9,
    DASH_ATK = 10,
    COUNTER = 11,
    COUNTER_ATK = 12,
    ULTIMATE_MOVE_1 = 13,
    ULTIMATE_MOVE_LOSE = 14,
    ULTRA_MOVE = 15,
};
inline constexpr int kHitDataIndexCount = 16;

enum class HitType { Normal = 0, Hard = 1, Broken = 2 };

enum class HitDirection { Horizontal = 0, Vertical = 1, None = 2 };

enum class StateID {
    NullStateID = 0,
    IdleStateID = 1,
    MoveStateID = 2,
    BlockStateID = 3,
    ChargeEnergyStateID = 4,
    DashStateID = 5,
    AtkComboStateID = 6,
    SuperMoveStateID = 7,
    NormalMoveStateID = 8,
    CounterStateID = 9,
    UltimateMoveStateID = 10,
    HitNormalStateID = 11,
    HitHardStateID = 12,
    UlTraMoveStateID = 13,
};

}  // namespace kf
