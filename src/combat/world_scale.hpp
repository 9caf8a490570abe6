#pragma once
// The battle's world scale. The fight's rules give their fixed distances, speeds, accelerations and
// sizes for fighters 100 units tall in an arena 1600 units wide ("design units"); the battle is
// built with fighters 2.5 world units tall in an arena about 40 wide. Every such number therefore
// enters the game through WorldUnits, written with the rule's own value (WorldUnits(900) for a
// gravity of 900), so that a reader sees both the rule and its conversion. Numbers that are already
// world units (the fighter template, the arenas, the art kit's skills) are not converted again.
namespace kf {

// Design units per world unit: a 100-unit fighter of the rules is 2.5 world units tall.
inline constexpr float kDesignUnitsPerWorldUnit = 40.0f;

// A distance, speed (per second), acceleration (per second squared) or size of the rules in world
// units.
constexpr float WorldUnits(float designUnits) { return designUnits / kDesignUnitsPerWorldUnit; }

}  // namespace kf
