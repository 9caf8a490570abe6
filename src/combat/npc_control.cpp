/*
 * Runs the enemy fighter from set-up to death. Either InitFighter links the animator and the AI
 * before building the fighter and its state machine, and isIniting tells SwitchChar that this is
 * still going on. Power levels then set the maximum HP and KI, the defence and the state data.
 * Each frame ticks the current state before clearing the AI's alerts, hits go to HitResolution,
 * and death runs as a routine that settles the battle once the opponent's strong skill is over.
 */
#include "combat/npc_control.hpp"

#include "combat/ai_control.hpp"
#include "combat/atk_combo_state.hpp"
#include "combat/battle_links.hpp"
#include "combat/combat_state_kit.hpp"
#include "combat/fighter_animator.hpp"
#include "combat/hit_resolution.hpp"
#include "combat/idle_state.hpp"
#include "combat/move_state.hpp"
#include "combat/ultimate_move_state.hpp"
#include "engine/core/engine.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "services/analytics_manager.hpp"
#include "services/remote_values.hpp"

namespace kf {

namespace Wait = engine::Wait;

NpcControl::NpcControl() = default;
NpcControl::~NpcControl() = default;

// The level test comes before the "e1" test: with the lock on, "e1" at level 4 shows "e5", while
// at level 3 it shows "e7". Other skins at other levels stay as they are.
std::string NpcControl::SkinFor(std::string_view skin, bool lockFeature, int levelSelected) {
    if (!lockFeature) return std::string(skin);
    if (levelSelected == 4 || levelSelected == 9 || levelSelected == 14) return "e5";
    if (skin == "e1") return "e7";
    return std::string(skin);
}

namespace {
// The roster's skin of an enemy; empty when the roster does not know it.
std::string RosterSkin(int npc) {
    const auto& roster = ConfigDataManager::configFighterNPC;
    if (!roster) return {};
    const ConfigFighterRecord* r = roster->At(npc, "NpcControl");
    return r ? r->skin_name : std::string{};
}
}  // namespace

// ---- set-up ----

void NpcControl::InitFighter(const std::vector<int>& charIds, bool isHero) {
    isIniting = true;
    LoadCharInfo(charIds, isHero);
    // Starts at 1, so only the reserve members are given full KI here.
    for (size_t i = 1; i < baseCharInfos.size(); ++i) baseCharInfos[i].ki = baseCharInfos[i].maxKI;
    InitHub(false);
    trainingMode = GameManager::I().gameMode == GameMode::TRANING;
    // The animator has to be linked before SwitchChar, which loads its data and sets the skin
    // through it.
    if (auto* a = GetComponent<FighterAnimator>()) {
        animator = a;
        a->GetDataAsset(false);
    }
    SwitchChar(0);
    if (auto* ai = GetComponent<AIControl>()) {
        aiControl = ai;
        ai->InitData();
    }
    MakeFighter("NPC_");
    MakeFSM();
    auto& gm = GameManager::I();
    // Moves the boost from the global game state into this enemy and clears it there, so an enemy
    // set up later does not get it too. OnGetDame passes the copy on to the damage calculation.
    isBoosterPower = gm.BoostPower;
    if (gm.BoostPower) gm.BoostPower = false;
    isIniting = false;
}

// Takes ready-made power levels instead of a team, so no member is loaded or switched to.
void NpcControl::InitFighter(const std::vector<CharacterInfo>& _lvPowerInfo) {
    isIniting = true;
    levelPowerInfo = _lvPowerInfo;
    trainingMode = GameManager::I().gameMode == GameMode::TRANING;
    InitHub(false);
    if (auto* a = GetComponent<FighterAnimator>()) animator = a;
    if (auto* ai = GetComponent<AIControl>()) {
        aiControl = ai;
        ai->InitData();
    }
    MakeFighter("NPC_");
    MakeFSM();
    auto& gm = GameManager::I();
    isBoosterPower = gm.BoostPower;
    if (gm.BoostPower) gm.BoostPower = false;
    isIniting = false;
}

std::unique_ptr<BasicState> NpcControl::MakeSideState(StateSlot slot) {
    if (slot == StateSlot::idle) return std::make_unique<NPCIdleState>(*this);
    if (slot == StateSlot::move) return std::make_unique<NPCMoveState>(*this);
    // Relies on the four combo slots being consecutive in the enum: the slot two after atkCombo0
    // gives step 2. Slots outside the range get null, meaning that this class has no state of its
    // own for them.
    const int step = static_cast<int>(slot) - static_cast<int>(StateSlot::atkCombo0);
    if (step >= 0 && step < 4) return std::make_unique<NPCAtkComboState>(*this, step);
    return nullptr;
}

void NpcControl::LoadLevelPower() {
    ChangeAnimationController(RosterSkin(GameManager::I().npc));
    const FightContext ctx = FightContext::FromGame();
    const CharacterInfo& data = currentPowerData();
    maxKI = data.getMaxKI_NPC(ctx);
    if (BaseCharInfo* m = currentCharInfo()) m->maxKI = maxKI;
    // The enemy begins with no KI, unlike the player, who starts with at least half.
    SetKI(0);
    maxHP = data.getMaxHP_NPC(ctx);
    if (BaseCharInfo* m = currentCharInfo()) m->maxHP = maxHP;
    _hp = maxHP;
    SetHP(maxHP);
    def = data.def;
    LoadStateData();
}

void NpcControl::PowerUpLevel() {
    const int count = static_cast<int>(levelPowerInfo.size());
    // At the last level nothing changes: with 3 levels and current level 2, 3 >= 3 returns before
    // any value is touched.
    if (currentPowerLevel + 1 >= count) return;
    ++currentPowerLevel;
    const CharacterInfo& prev = previousPowerData();
    const CharacterInfo& next = currentPowerData();
    // The power data only tells whether the look changes; the skin itself comes from the roster.
    if (prev.animatorController != next.animatorController) ChangeAnimationController(RosterSkin(GameManager::I().npc));
    const FightContext ctx = FightContext::FromGame();
    maxKI = next.getMaxKI_NPC(ctx);
    SetKI(KI());
    const int previousMax = prev.getMaxHP_NPC(ctx);
    maxHP = next.getMaxHP_NPC(ctx);
    if (BaseCharInfo* m = currentCharInfo()) {
        m->maxHP = maxHP;
        m->maxKI = maxKI;
        m->powerLevel = currentPowerLevel;
    }
    // Adds the growth of the maximum, so the damage already taken stays the same: 60 of 100 HP
    // becomes 110 of 150, still 40 short.
    SetHP(HP() + maxHP - previousMax);
    def = next.def;
    LoadStateData();
    if (AudioHandle* a = audioHandle.Get()) a->LoadAudio(next.soundData);
}

void NpcControl::ChangeAnimationController(std::string_view animatorController) {
    const bool lock = AnalyticsManager::Remote().isLockFeature();
    const std::string skin = SkinFor(animatorController, lock, BattleLinks::LevelSelected());
    if (FighterAnimator* a = animator.Get()) a->ChangeSkin(skin);
}

void NpcControl::SwitchChar(int id) {
    BaseCharacter::SwitchChar(id);
    // Skipped during set-up, where SwitchChar runs before MakeFSM has built the states.
    if (!isIniting) LoadKillData();
    if (FighterAnimator* a = animator.Get()) {
        a->GetDataAsset(false);
        ChangeAnimationController(RosterSkin(GameManager::I().npc));
    }
}

engine::Vector3 NpcControl::GetSkillDirection() const { return GetOpDirection(); }

// ---- each frame ----

void NpcControl::Update() {
    TickState();
    // Cleared after the tick, so the states' decisions can still use alerts raised since the last
    // frame.
    if (AIControl* ai = aiControl.Get()) ai->ResetAlertData();
}

// ---- the AI's ears ----

void NpcControl::AlertAI(StateID stateID) {
    if (AIControl* ai = aiControl.Get()) ai->Alert(stateID);
}

void NpcControl::AlertUltimateMove() {
    if (AIControl* ai = aiControl.Get()) ai->AlertUltimateMove();
}

// ---- hits ----

void NpcControl::hitOpponent(engine::Vector3 position) { HitResolution::HitOpponent(*this, position); }

void NpcControl::OnGetHit(const HitData& hit, engine::Vector3 position) {
    HitResolution::OnGetHit(*this, hit, position);
}

void NpcControl::OnGetDame(const HitData& hit, bool isHitBlock) {
    HitResolution::ApplyEnemyDamage(*this, hit, isHitBlock, isBoosterPower, FightContext::FromGame());
}

// ---- death ----

void NpcControl::OnDead() {
    // Further hits on a fallen enemy may call this again; the flag lets the outcome be settled
    // only once.
    if (isIEDead) return;
    isIEDead = true;
    if (gameObject()->activeInHierarchy())
        StartRoutine(IEDead());
    else
        BaseCharacter::OnDead();
}

engine::Routine NpcControl::IEDead() {
    // Holds the outcome back until the opponent's strong skill has finished. The opponent is
    // looked up on each check, so one that is gone ends the wait.
    co_await Wait::While([this] {
        BaseCharacter* op = _oppenent.Get();
        return op && op->isStrongSkill;
    });
    auto& gm = GameManager::I();
    auto* gui = engine::FindObjectOfType<InGameGUI>();
    // CheckEndSurvivalMode is called only in survival. Other modes end with this enemy, and so
    // does a survival run that is over; otherwise the next enemy is announced and the battle goes
    // on.
    if (gm.gameMode != GameMode::SURVIVAL || gm.CheckEndSurvivalMode()) {
        if (BaseCharacter* op = _oppenent.Get()) op->OnWin();
        if (auto* match = engine::FindObjectOfType<InGameManager>()) match->BattleEnd(true);
        if (gui) gui->ActEndFight(true);
    } else if (gui) {
        gui->ActShowNewEnemy();
    }
    if (BasicState* dead = deadState()) ChangeState(dead);
    BaseCharacter::OnDead();
}

}  // namespace kf
