#pragma once
// The two big skills of a fighter, the ultimate (state 10) and the ultra (state 13), for the player's
// fighter and the enemy's: KI paid, a charge animation with preparation and aura effects on a
// timetable, the cut-in and the camera focus in slow motion, an optional dash next to the opponent,
// the launch of the skill object, and the skill's outcome: its end, a clash (the player taps, the
// enemy pushes at its own rhythm) or a lost clash.
#include <functional>
#include <string>
#include <vector>

#include "combat/basic_state.hpp"
#include "combat/character_info.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace kf {

class BaseCharacter;
class BaseSkill;

// What the big-skill states may be handed instead of looking around the battle themselves.
struct BigMoveLinks {
    // The screen was tapped this frame (the player's clash push); default: the player's input record.
    std::function<bool()> screenTapped;
};

// The cooldown a player's big skill starts: the hero's cooldown less the special-skill talent, never
// below half a second.
float BigSkillCooldown(float heroCooldown, float talentValue);

template <class Data>
class BigMoveState : public BasicState {
public:
    float _runStateTime = 0;
    Data stateData;
    std::vector<engine::Ref<engine::Transform>> prepareFxSpawn;
    std::vector<engine::Ref<engine::Transform>> auraFxSpawn;
    bool isSpawnProjectile = false;
    int spawnPrepareFxIndex = 0;
    int spawnAuraFxIndex = 0;
    engine::Vector3 atkDirection{};
    bool hitUltimateMove = false;
    // The enemy's countdown to its next push in a clash; kept between uses.
    float _pushUltimateMoveSpd = 0;
    engine::Ref<BaseSkill> superSkill;
    float timeResetView = 0;
    bool resetView = false;

    void LoadData() override;
    bool CanEnterState() override;
    void EnterState() override;
    void ExcuseState() override;
    void CheckNextState() override;
    void ExitState() override;
    void ReloadState(const ReloadStateParam* reloadData) override;

    void SpawnProjectile(const Projectile& entry);
    void SpawnAuraEffect(int _index);
    void SpawnPrepareEffect(int _index);
    void AddPrefabs();
    void ResetView();

    bool isPlayer() const { return isPlayer_; }
    bool isUltra() const { return isUltra_; }
    // This use plays the highlight (always for the player; for the enemy only on a final boss or in
    // the tutorial, and never over a cut-in already showing).
    bool highlighted() const { return highlighted_; }

protected:
    BigMoveState(BaseCharacter& parent, bool isPlayer, bool isUltra, BigMoveLinks links);

private:
    const Projectile& LaunchEntry() const;
    std::vector<ParticleEffect> PrepareEntries() const;
    bool UsesRankData() const { return isPlayer_ && stateData.useDataWithRankUp; }
    bool EnemyHighlightAllowed() const;
    void Launch(const Projectile& entry);
    void Flash(const Projectile& entry);
    engine::Transform* SpawnEffect(const ParticleEffect& e, std::vector<engine::Ref<engine::Transform>>& keep);
    bool ScreenTapped() const;
    void HidePushButton() const;
    void TakeLosingHit();

    BaseCharacter& _parent;
    const bool isPlayer_;
    const bool isUltra_;
    BigMoveLinks links_;
    bool highlighted_ = false;
    bool flashStarted_ = false;
    std::string flashTweenId_;
};

class PlayerUltimateMoveState : public BigMoveState<UltimateMoveData> {
public:
    explicit PlayerUltimateMoveState(BaseCharacter& parent, BigMoveLinks links = {})
        : BigMoveState(parent, true, false, std::move(links)) {}
};

class NPCUltimateMoveState : public BigMoveState<UltimateMoveData> {
public:
    explicit NPCUltimateMoveState(BaseCharacter& parent, BigMoveLinks links = {})
        : BigMoveState(parent, false, false, std::move(links)) {}
};

class PlayerUltraMoveState : public BigMoveState<UltraMoveData> {
public:
    explicit PlayerUltraMoveState(BaseCharacter& parent, BigMoveLinks links = {})
        : BigMoveState(parent, true, true, std::move(links)) {}
};

class NPCUltraMoveState : public BigMoveState<UltraMoveData> {
public:
    explicit NPCUltraMoveState(BaseCharacter& parent, BigMoveLinks links = {})
        : BigMoveState(parent, false, true, std::move(links)) {}
};

// Registers the side's ultimate and ultra states in the fighter's registry.
void AddBigMoveStates(BaseCharacter& fighter, bool isPlayer, const BigMoveLinks& links = {});

}  // namespace kf
