#pragma once
// The battle's effect templates: auras, dust, sparks, flashes, blasts, beams, balls, lightning,
// finger beams and summoned units (and the skill cut-in's bands), registered by name with the object
// templates so the fighters' effect pool can hand them out. Each builder is also callable directly with an energy
// colour, for skills that dress a template of their own.
//
// Conventions the skills rely on:
// - Projectiles and beams point along the object's right axis (+x); a negative x scale mirrors.
// - "Fx/Beam" has children "startPoint", "midPoint" and "endPoint"; the beam is drawn from the first
//   to the last, so moving "endPoint" grows it. "Fx/SweepBeam" has "tfStart" and "tfEnd" on its up
//   axis. "Fx/Lightning" strikes from "startPoint" to "endPoint". "Fx/FingerBeam" has "startPoint",
//   "midPoint" and "endPoint", each with a sprite renderer (root cap, repeating body, tip cap).
// - Auras stand on the fighter's feet (the object's origin) and take their colour from their sprite
//   renderer's colour, which the fighter sets.
// - One-shot effects (sparks, dust, flashes, impacts) give themselves back to their pool when done.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/render/textures.hpp"

namespace kf::engine {
class GameObject;
class Transform;
}  // namespace kf::engine

namespace kf::art {

// Colours of one kind of energy.
struct EnergyStyle {
    engine::Color glow{0.35f, 0.7f, 1.0f, 1};
    engine::Color core = engine::Color::white();
};

enum class AuraKind { Charge, Transform, Super };
enum class SparkKind { Hit, HitHeavy, Block, KiImpact, Muzzle, SwitchFlash };
enum class UnitKind { Orb, Blade, Meteor, Spear };

class Effects {
public:
    // Template paths.
    static constexpr const char* kAura = "Fx/Aura";
    static constexpr const char* kAuraTransform = "Fx/AuraTransform";
    static constexpr const char* kAuraSuper = "Fx/AuraSuper";
    static constexpr const char* kChargeGround1 = "Fx/ChargeGround1";
    static constexpr const char* kChargeGround2 = "Fx/ChargeGround2";
    static constexpr const char* kJumpDust = "Fx/JumpDust";
    static constexpr const char* kMoveDust = "Fx/MoveDust";
    static constexpr const char* kSmoke = "Fx/Smoke";
    static constexpr const char* kGroundSmash = "Fx/GroundSmash";
    static constexpr const char* kBlockSpark = "Fx/BlockSpark";
    static constexpr const char* kHitSpark = "Fx/HitSpark";
    static constexpr const char* kHitSparkHeavy = "Fx/HitSparkHeavy";
    static constexpr const char* kKiImpact = "Fx/KiImpact";
    static constexpr const char* kSwitchFlash = "Fx/SwitchFlash";
    static constexpr const char* kKiBlast = "Fx/KiBlast";
    static constexpr const char* kMuzzleFlash = "Fx/MuzzleFlash";
    static constexpr const char* kBeam = "Fx/Beam";
    static constexpr const char* kEnergyBall = "Fx/EnergyBall";
    static constexpr const char* kSweepBeam = "Fx/SweepBeam";
    static constexpr const char* kLightning = "Fx/Lightning";
    static constexpr const char* kFingerBeam = "Fx/FingerBeam";
    static constexpr const char* kUnitOrb = "Fx/UnitOrb";
    static constexpr const char* kUnitBlade = "Fx/UnitBlade";
    static constexpr const char* kUnitMeteor = "Fx/UnitMeteor";
    static constexpr const char* kUnitSpear = "Fx/UnitSpear";

    // Registers every template (idempotent). Energy effects also come in every colour of
    // StyleNames(), as "<path>_<colour>" ("Fx/Beam_gold"); the plain path is blue.
    static void RegisterAll();
    // Every registered path, colour variants included.
    static const std::vector<std::string>& Names();
    // The plain paths (one per effect), in the order above.
    static const std::vector<std::string>& BaseNames();
    // Energy colours: "blue", "gold", "red", "violet", "green", "pink", "white".
    static const std::vector<std::string>& StyleNames();
    // Colours for a name; blue for an unknown one.
    static EnergyStyle Style(std::string_view name);
    // Path of an energy effect in a colour ("Fx/Beam", "red" -> "Fx/Beam_red").
    static std::string Variant(std::string_view path, std::string_view colour);

    // Builders (the templates call these). Each returns the effect's root object under parent.
    static engine::GameObject* BuildAura(engine::Transform* parent, AuraKind kind, engine::Color color);
    static engine::GameObject* BuildChargeGround(engine::Transform* parent, int variant, engine::Color color);
    static engine::GameObject* BuildDust(engine::Transform* parent, std::string_view kind);  // "jump", "move", "smoke"
    static engine::GameObject* BuildGroundSmash(engine::Transform* parent);
    static engine::GameObject* BuildSpark(engine::Transform* parent, SparkKind kind, const EnergyStyle& style);
    static engine::GameObject* BuildKiBlast(engine::Transform* parent, const EnergyStyle& style);
    static engine::GameObject* BuildBeam(engine::Transform* parent, const EnergyStyle& style, float width = 0.8f,
                                         float length = 1.0f);
    static engine::GameObject* BuildEnergyBall(engine::Transform* parent, const EnergyStyle& style,
                                               float radius = 1.1f);
    static engine::GameObject* BuildSweepBeam(engine::Transform* parent, const EnergyStyle& style, float length = 9.0f);
    static engine::GameObject* BuildLightning(engine::Transform* parent, const EnergyStyle& style, float length = 7.0f);
    static engine::GameObject* BuildFingerBeam(engine::Transform* parent, const EnergyStyle& style);
    static engine::GameObject* BuildUnit(engine::Transform* parent, UnitKind kind, const EnergyStyle& style);
    // Background bands of the skill cut-in (SkillCutIn): index 0 for the player, 1 for the enemy.
    static engine::TextureId CutInBackground(int index);
};

}  // namespace kf::art
