#pragma once
// The fighter on one side of the battlefield, base of the player's and the enemy's fighter: a team of
// up to three members with the active member's numbers, HP and KI written through to the member
// records and the status widget, member switching, the timed replacement of a fallen member, the
// revive, the state registry and state changes, hit-data lookup, facing and body-relative spawn
// positions.
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "combat/base_char_info.hpp"
#include "combat/basic_state.hpp"
#include "combat/character_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/layer_mask.hpp"
#include "foundation/audio_handle.hpp"

namespace kf {

class FxHero;
class FighterAnimator;
class FighterEffectSpam;
class GhostEffect;
class FighterMoveController2D;
class Hub;

class BaseCharacter : public engine::Component {
public:
    BaseCharacter();
    ~BaseCharacter() override;

    int Level = 0;
    int rankUp = 0;
    engine::Ref<BaseCharacter> _oppenent;
    engine::LayerMask opMask;
    engine::Ref<FxHero> fxHero;
    engine::Ref<FighterAnimator> animator;
    engine::Ref<FighterEffectSpam> effectSpam;
    engine::Ref<GhostEffect> ghostEffect;
    engine::Ref<AudioHandle> audioHandle;
    engine::Ref<FighterMoveController2D> moveHandler;
    std::vector<CharacterInfo> levelPowerInfo;
    std::vector<BaseCharInfo> baseCharInfos;
    int currentChar = 0;
    int currentPowerLevel = 0;
    engine::Ref<engine::Transform> bodyTrans;
    bool isStrongSkill = false;
    bool isIEDead = false;
    engine::Ref<engine::Transform> tmpTrans;
    engine::Ref<engine::Transform> _trans;
    bool isFacingRight = true;
    bool canBeAtkCombo = true;
    bool canBeDashAtk = false;
    bool canCounterAtk = false;
    bool _isDead = false;
    BasicState* currentState = nullptr;
    bool trainingMode = false;
    bool _isPause = false;
    engine::Ref<Hub> hub;
    int maxHP = 0;
    int _hp = 0;
    float maxKI = 0;
    float _ki = 0;
    int def = 0;
    HitDataIndexName currentHitDataIndex = HitDataIndexName::NONE;
    bool LockUltraSkill = false;
    bool isIniting = false;
    bool isSwitchWenDead = false;

    // ---- virtual operations ----
    virtual void Reborn();
    virtual void InitFighter(const std::vector<CharacterInfo>& _lvPowerInfo);
    virtual void InitFighter(const std::vector<int>& charIds, bool isHero);
    // Changes to the idle state and hands the effect spawner the body size.
    virtual void StartFight();
    virtual void PlayAnimation(std::string_view animName);
    virtual void PlaySound(SoundIndex sound);
    virtual void OnGetHit(const HitData& hit, engine::Vector3 position);
    virtual void hitOpponent(engine::Vector3 position);
    // Marks the fighter dead and empties its HP bar.
    virtual void OnDead();
    // Changes to the win state.
    virtual void OnWin();
    virtual void OnPause();
    virtual void OnResume();
    virtual void AlertAI(StateID stateID);
    virtual void AlertUltimateMove();
    virtual void SwitchChar(int id);
    // What a press of the member button for `slot` does (the switch, unless the tutorial holds it).
    void OnMemberButton(int slot);
    virtual void RebornWithCharStart();
    virtual void RebornWithCharEnter();
    virtual void RebornWithCharComplete();
    // Applies the HP loss of a hit by the side's damage rule; the fighter classes give the rule.
    virtual void OnGetDame(const HitData& hit, bool isHitBlock);
    // The only way to change the fighter's state: nothing once dead; exit, switch, enter; the
    // player's fighter then tells the opponent (and so the enemy's AI) what it started.
    virtual void ChangeState(BasicState* nextState);
    // The running state's per-frame work, then its transition check.
    void TickState();
    // The player's side (its fighter alerts the enemy's AI and is priced by the enemy formula).
    virtual bool IsPlayerSide() const { return false; }

    // ---- properties ----
    // The active power level's data; the nearest existing level when the index is out of range.
    const CharacterInfo& currentPowerData() const;
    const CharacterInfo& previousPowerData() const;
    bool isMaxPowerLevel() const { return currentPowerLevel + 1 == static_cast<int>(levelPowerInfo.size()); }
    bool showPowerAura() const { return currentPowerLevel > 0; }
    // The active member's record; null before the team exists.
    BaseCharInfo* currentCharInfo();
    const BaseCharInfo* currentCharInfo() const;
    int HP() const { return _hp; }
    void SetHP(int value);
    int MaxHP() const { return maxHP; }
    float KI() const { return _ki; }
    void SetKI(float value);
    StateID stateID() const { return currentState ? currentState->ID() : StateID::NullStateID; }
    bool isDead() const { return _isDead; }
    bool isTraining() const { return trainingMode; }
    // Every member has HP above 0.
    bool AllRight() const;
    // BODY exists and is mirrored.
    bool Flip() const;
    engine::Vector3 Up() const;

    // ---- operations ----
    void SetHitDataIndex(HitDataIndexName index) { currentHitDataIndex = index; }
    // The active power data's first hit with that key; null when it has none.
    const HitData* GetHitData(HitDataIndexName index) const;
    void SetTraining(bool isTraining) { trainingMode = isTraining; }
    // World position of a body-relative offset (mirrors with the facing).
    engine::Vector3 CalculatorSpawnPos(engine::Vector3 offset);
    engine::Vector3 CalculatorSpawnPosition(engine::Vector3 offset) { return CalculatorSpawnPos(offset); }
    void OnRightBody();
    // Builds the team; ids of -1 (empty slots) are skipped.
    void LoadCharInfo(const std::vector<int>& charIds, bool isHero);
    // One member record from its combat data; a missing asset gives a plain stand-in (logged).
    BaseCharInfo LoadCharInfo(int charId, bool isHero);
    // A member record from given combat data (the loaded copy, or a hand-made one).
    static BaseCharInfo MakeMember(int charId, bool isHero, CharacterInfo info);
    void InitHub(bool isPlayer);
    engine::Routine IEReborWithChar(int slot);
    // First member, in team order, with HP above 0; -1 when none.
    int FirstLivingMember() const;

    void UpdateFacingEnemy();
    void UpdateFacingEnemy(engine::Vector3 direct);
    void ForceFacingEnemy();
    void StopFacingEnemy();
    engine::Vector3 GetAtkDirection() const;
    engine::Vector3 GetOpDirection() const;
    void RecoveryKI() { SetKI(_ki + 5.0f); }
    // Object set-up: name, BODY, spawn point, effect spawner, sound player, trail, mover.
    void MakeFighter(std::string_view namePrefix);

    // ---- state registry ----
    void RegisterState(StateSlot slot, std::unique_ptr<BasicState> state);
    BasicState* GetState(StateSlot slot) const { return states_[static_cast<size_t>(slot)].get(); }
    // The registered states, by their place in the state set (null where none is registered).
    BasicState* idleState() const { return GetState(StateSlot::idle); }
    BasicState* moveState() const { return GetState(StateSlot::move); }
    // Steps 0 to 3 of the four-hit combo; null for any other step.
    BasicState* atkComboState(int step) const;
    BasicState* dashState() const { return GetState(StateSlot::dash); }
    BasicState* blockState() const { return GetState(StateSlot::block); }
    BasicState* counterState() const { return GetState(StateSlot::counter); }
    BasicState* chargeEnergyState() const { return GetState(StateSlot::chargeEnergy); }
    BasicState* normalMoveState() const { return GetState(StateSlot::normalMove); }
    BasicState* ultimateMoveState() const { return GetState(StateSlot::ultimateMove); }
    BasicState* ultraMoveState() const { return GetState(StateSlot::ultraMove); }
    BasicState* superMoveState() const { return GetState(StateSlot::superMove); }
    BasicState* hitNormalState() const { return GetState(StateSlot::hitNormal); }
    BasicState* hitHardState() const { return GetState(StateSlot::hitHard); }
    BasicState* deadState() const { return GetState(StateSlot::dead); }
    BasicState* winState() const { return GetState(StateSlot::win); }
    // Creates the side's states (slots already filled keep their state), loads the active member's
    // numbers and leaves the fighter in the null state.
    void MakeFSM();
    // The active member's maximum HP and KI, its HP and KI at the start and its state data, by the
    // side's rules; nothing for a fighter without a side.
    virtual void LoadLevelPower() {}
    // The move to the next power level. Without a side's own rules: the next level's data, its
    // maximum KI and its state data; HP and KI stay as they are.
    virtual void PowerUpLevel();
    // Current state becomes a fresh null state, without enter or exit.
    void ResetToNullState();
    // LoadData on the data-holding states, in their fixed order.
    void LoadKillData();
    // LoadKillData, then the active power data's impact effects are registered with the pool.
    void LoadStateData();

protected:
    void Awake() override;
    // The side's own state for the idle, move and combo-step slots; null for other slots.
    virtual std::unique_ptr<BasicState> MakeSideState(StateSlot slot);
    // Shows the member buttons of the widget for the benched members.
    void ShowMemberButtons();

private:
    void StartReplacement(int slot);
    void FollowActiveMember(int oldIndex);

    std::array<std::unique_ptr<BasicState>, kStateSlotCount> states_;
    NullState nullState_;
};

}  // namespace kf
