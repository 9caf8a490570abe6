#pragma once
// The skill objects of the big skills, registered as object templates: the style skills the combat
// data names by kind ("Skills/UltimateBeam_r0", "Skills/UltraBall_r2", …) and each hero's signature
// ultimate and ultra ("Skills/Aurex_Ultimate_r0" … "Skills/Orrin_Ultra_r4"), dressed from the art
// kit's beams, balls, lightning, finger beams and units in the hero's energy colour, with the units
// the summoning skills make. Every skill object sits on the shared skill layer.
#include <string>
#include <vector>

namespace kf {

enum class SkillKind {
    WaveBeam,
    SkillLighNight,
    UltimateMultiStrike,
    FingerBeam,
    UltimateUnitRow,
    UltraEnergyBall,
    UltraSweepBeam,
    UltraTwinStrike,
    UltraTwinDrop,
    UltraGrowingLine,
    UltraDashStrike,
    UltraRush,
    UltraUnitRow,
    UltraUnitRain,
};

// One hero's signature skills: the ultimate and the ultra kinds and the energy colour they wear.
struct HeroSkillSet {
    std::string hero;  // the combat data's hero name in lower case ("aurex")
    SkillKind ultimate;
    SkillKind ultra;
    std::string colour;  // an art kit energy colour
};

class SkillTemplates {
public:
    // The layer of every skill object, so skills of both sides see each other.
    static int SkillLayer();
    // The fifteen heroes' signature skills, in hero table order.
    static const std::vector<HeroSkillSet>& Heroes();
    // "Skills/<Hero>_Ultimate_r<k>" / "Skills/<Hero>_Ultra_r<k>".
    static std::string UltimatePath(const std::string& hero, int rankUp);
    static std::string UltraPath(const std::string& hero, int rankUp);
    // Registers every template unless it is there already (idempotent).
    static void EnsureRegistered();
};

}  // namespace kf
