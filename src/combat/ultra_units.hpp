#pragma once
// Summoned strike units and the ultras that summon them. UltraSkillUnit flies at the opponent and
// hits once; UltraRainUnit falls from high above and hits once or crashes into the ground;
// UltraSkillUnit1 flies and hits several times, then calls back. UltraUnitRow lines its units up
// around the hero and launches them one after another; UltraUnitRain drops its units one after
// another over the opponent. Units are copies of their template (not pooled) and destroy themselves.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combat/skill_kit.hpp"
#include "combat/world_scale.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/layer_mask.hpp"

namespace kf {

// What every unit shares: owner, hit, layers, the launch and the contact check.
class StrikeUnit : public engine::Component {
public:
    float height = 0;
    float speed = 0;
    std::optional<HitData> hitData;
    engine::LayerMask targetMask;
    engine::Ref<BaseCharacter> owner;

    bool isRuning() const { return isRuning_; }
    void Run() { isRuning_ = true; }

protected:
    // The owner, the hit and the layers; the launch comes startTime seconds later.
    void Prepare(BaseCharacter& owner_, std::optional<HitData> hit, float startTime, engine::LayerMask mask);
    // Every result overlapping the unit: blasts are destroyed, a fighter takes the hit (onFighter
    // decides what the unit does then). True when a fighter was struck.
    bool CheckContacts(const std::function<bool()>& onFighter);
    void Finish();
    bool isRuning_ = false;
    bool finished_ = false;
};

class UltraSkillUnit : public StrikeUnit {
public:
    float timeLeft = 3;
    float _timeLeft = 0;

    void Init(BaseCharacter& owner_, std::optional<HitData> hit, float startTime, engine::LayerMask mask);
    void Update() override;
};

class UltraRainUnit : public StrikeUnit {
public:
    void Init(BaseCharacter& owner_, std::optional<HitData> hit, float startTime, engine::LayerMask mask);
    void Update() override;
};

class UltraSkillUnit1 : public StrikeUnit {
public:
    bool slowWhenHit = false;
    float slowSpeed = 0;
    float timeLeft = 3;
    int hitCount = 1;
    float hitTimer = 0.15f;
    float _timeLeft = 0;
    float lastHitTime = 0;
    float currenSpeed = 0;
    int hitTime = 0;
    std::function<void()> OnEndHit;

    void Init(BaseCharacter& owner_, std::optional<HitData> hit, float delay, engine::LayerMask mask,
              std::function<void()> onEndHit);
    // With two or more blows the unit deals the given damage divided among them.
    void SetHitData(std::optional<HitData> hit);
    void Update() override;
};

// Per-unit hit data of a volley: the owner's hit with a hundredth of its push and its damage split
// among the units (the rank-up effect list is not carried).
std::optional<HitData> VolleyHit(const std::optional<HitData>& source, int units);

class UltraUnitRow : public PooledSkill {
public:
    std::vector<engine::Ref<engine::Transform>> tfUnits;
    std::string unit;  // UltraSkillUnit template
    HitDataIndexName hitName = HitDataIndexName::ULTRA_MOVE;
    float timeStartAttack = 0;
    float timeNextAttack = 0;
    std::optional<HitData> hitUnit;
    std::vector<engine::Ref<UltraSkillUnit>> units;

    void StartSkill(BaseCharacter& owner_) override;
    void GetHitData();
    void SpawnUnit();
    void ResetView();
    void OnDisable() override;
};

class UltraUnitRain : public PooledSkill {
public:
    int unitCount = 0;
    std::string unit;  // UltraRainUnit template
    HitDataIndexName hitName = HitDataIndexName::ULTRA_MOVE;
    float timeStartAttack = 0;
    float timeNextAttack = 0;
    // Where the drops appear: this far to either side of the opponent and this high above it.
    float spread = WorldUnits(50);
    float dropHeight = WorldUnits(300);
    std::optional<HitData> hitUnit;
    std::vector<engine::Ref<UltraRainUnit>> units;

    void StartSkill(BaseCharacter& owner_) override;
    void GetHitData();
    void SpawnUnit();
    void ResetView();
    void OnDisable() override;
};

namespace skill {
// The player's skill focuses the camera on its owner in slow motion; an enemy's leaves it alone.
void FocusOwner(const BaseCharacter* owner);
void EndFocus(const BaseCharacter* owner);
// Builds a unit of the template; null (logged) when it is not known or carries no such unit.
template <class U>
U* MakeUnit(const std::string& path);
engine::GameObject* BuildUnitObject(const std::string& path);
// The ground line of the match's map.
float MapGround();
}  // namespace skill

template <class U>
U* skill::MakeUnit(const std::string& path) {
    engine::GameObject* go = BuildUnitObject(path);
    return go ? go->GetComponent<U>() : nullptr;
}

}  // namespace kf
