#pragma once
// What the skill objects share: the outcome notices to the owner's state, impact effects through the
// owner's effect pool, hit-data look-ups that may come back empty, the per-hit interval of multi-hit
// skills, the split of a volley's damage among its units, the tag tests and the reach test that asks
// whether a query crosses a fighter. Skills that are pooled derive from PooledSkill, which drops
// their tweens and delayed calls when the pool takes them back.
#include <optional>
#include <string>
#include <vector>

#include "combat/base_skill.hpp"
#include "combat/hit_data.hpp"
#include "engine/base/math.hpp"
#include "engine/physics/physics_2d.hpp"

namespace kf {

class BaseCharacter;
class HitboxArea;

namespace skill {

inline constexpr const char* kBlastTag = "KI_BLAST";
inline constexpr const char* kBeamTag = "KI_BEAM";

// Hands the outcome to whatever state the owner is in now.
void Notify(BaseCharacter* owner, bool isEndSkill, bool isHitSuperSkill, bool isLosehitFight);
// The owner's hit of that key, copied; none when its data lacks it (the hit is then dropped).
std::optional<HitData> LookUp(const BaseCharacter* owner, HitDataIndexName index);
// Spawns an impact effect through the owner's effect pool at a point (nothing for an empty name).
void SpawnFx(BaseCharacter* owner, const std::string& fx, engine::Vector3 at);
// Delivers a blow to the fighter behind a hit box; a missing hit is dropped.
void Strike(HitboxArea* area, const std::optional<HitData>& hit, engine::Vector3 at);
void Strike(BaseCharacter* victim, const std::optional<HitData>& hit, engine::Vector3 at);
// Seconds before normal hit number hitTime: the custom entry when custom intervals are used and the
// list reaches that far, else the plain interval.
float HitInterval(bool useCustom, const std::vector<float>& custom, int hitTime, float plain);
// One unit's share of a volley's damage, truncated toward zero; 0 when there are no units.
int DividedDamage(int dame, int units);
bool IsBlast(const engine::RaycastHit2D& hit);
bool IsBeam(const engine::RaycastHit2D& hit);
// The collider carries a fighter's body box.
HitboxArea* FighterBox(const engine::RaycastHit2D& hit);
// Some result that is not the skill itself, not a blast or beam, and is a fighter's body box.
bool CrossesFighter(const std::vector<engine::RaycastHit2D>& hits, const engine::Transform* self);
// Destroys the blast behind a result through its skill.
void DestroyBlast(const engine::RaycastHit2D& hit);
// The player's side.
bool IsPlayerOwner(const BaseCharacter* owner);
engine::Vector3 ToV3(engine::Vector2 v);

}  // namespace skill

// A skill object that lives in the effect pool: when the pool takes it back (or it is switched off)
// its tweens and delayed calls die with that use.
class PooledSkill : public BaseSkill {
public:
    void OnDisable() override;

protected:
    // Kills the tweens on the object and its transform and cancels the delayed calls.
    void DropScheduled();
};

}  // namespace kf
