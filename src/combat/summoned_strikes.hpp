#pragma once
// Skills that strike through summoned units: UltimateUnitRow, the ultimate's row of units launched one
// after another at the opponent; UltraTwinStrike and UltraTwinDrop, which strike twice: a first unit
// lands on the opponent at once, a second comes after a delay from a set place (toward the opponent,
// or straight down) and its last blow ends the skill. None of them takes part in a clash.
#include <optional>
#include <string>

#include "combat/ultra_units.hpp"

namespace kf {

// The ultimate's row of units: the same volley as the ultra's row.
class UltimateUnitRow : public UltraUnitRow {};

class UltraTwinStrike : public PooledSkill {
public:
    std::string unit1;  // UltraSkillUnit1 template of the first strike
    std::string unit2;  // and of the second
    engine::Vector3 unit2Pos{};
    float unit2Delay = 0;
    float delaySpawnUnit2 = 0;
    HitDataIndexName hitdataIndexName = HitDataIndexName::ULTRA_MOVE;
    HitDataIndexName hitDataIndexNameNormal = HitDataIndexName::ULTIMATE_MOVE_LOSE;
    std::optional<HitData> hitNormal, hitData;
    engine::Vector3 u2Right{};

    void StartSkill(BaseCharacter& owner_) override;
    void OwnerPushSpeed(float /*speed*/) override {}
    void OppenentPushSpeed(float /*speed*/) override {}
    void Attack1();
    void Attack2();
    virtual void EndSkill();

protected:
    // The second strike's direction.
    virtual engine::Vector3 SecondRight() const { return u2Right; }
};

class UltraTwinDrop : public UltraTwinStrike {
public:
    std::string fxEnd;

    void StartSkill(BaseCharacter& owner_) override;
    void EndSkill() override;

protected:
    engine::Vector3 SecondRight() const override { return {0, -1, 0}; }
};

}  // namespace kf
