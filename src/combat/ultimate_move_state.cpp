/*
 * Drives a big skill from payment to outcome, with one template serving both data types and both
 * sides. EnterState pays KI, fixes the attack direction and clears the per-use fields; ExcuseState
 * then compares _runStateTime with the timetable to spawn effects and launch the skill object.
 * That object reports back through ReloadState, which starts a clash, ends the skill or deals the
 * losing hit. ExitState undoes the highlight, the kept effects and the pending flash, whichever
 * way the state is left, so anything new that EnterState switches on needs its counterpart there.
 */
#include "combat/ultimate_move_state.hpp"

#include <algorithm>
#include <memory>

#include "combat/ai_control.hpp"
#include "combat/base_character.hpp"
#include "combat/base_skill.hpp"
#include "combat/battle_camera_links.hpp"
#include "combat/battle_links.hpp"
#include "combat/camera_fx_handle.hpp"
#include "combat/combat_state_kit.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/input_note.hpp"
#include "combat/npc_control.hpp"
#include "combat/player_control.hpp"
#include "combat/skill_templates.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/tween/tween.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/config_talent_data.hpp"
#include "services/tracking_manager.hpp"

namespace kf {

using engine::Vector3;
namespace log = engine::log;

namespace {

// Applied only when the scene has no camera handle; otherwise the player's highlight goes through
// ShowP1.
constexpr float kPlayerSlowMotion = 0.5f;
constexpr float kEnemySlowMotion = 0.3f;

// These three search the scene on each call and may return null, so callers test the result and
// the skill still runs without camera, HUD or match manager.
CameraFxHandle* Camera() { return engine::FindObjectOfType<CameraFxHandle>(); }
InGameGUI* Gui() { return engine::FindObjectOfType<InGameGUI>(); }
InGameManager* Match() { return engine::FindObjectOfType<InGameManager>(); }

void ShowHud(bool show) {
    if (InGameGUI* gui = Gui()) show ? gui->OnShowUI() : gui->OnHideUI();
}

void CutIn(bool isPlayer, bool show) {
    if (InGameManager* m = Match()) m->OnHightLightSkill(isPlayer, show);
}

// The ultra's projectiles may aim at the opponent; the ultimate's always fly along the attack.
bool AimsAtOpponent(const UltimateMoveData&) { return false; }
bool AimsAtOpponent(const UltraMoveData& d) { return d.rightProjectile; }
// The ultimate's flash may take a while; the ultra's is instant.
float FlashTimeOf(const UltimateMoveData& d) { return d.flashTime; }
float FlashTimeOf(const UltraMoveData&) { return 0; }

// Without a camera handle the time scale is put back directly, because EnterState slowed it
// directly in that case. The player's use can come through here twice, at the view reset and again
// on exit.
void CameraReset() {
    if (CameraFxHandle* cam = Camera())
        cam->ResetShow();
    else
        engine::Time::SetTimeScale(1);
}

void SkipFightSpace(bool skip) {
    if (CameraFxHandle* cam = Camera()) cam->skipUseFightSpace = skip;
}

// Returns 0 while the talent table is not loaded, which leaves the hero's cooldown unreduced.
float SpecialSkillTalent() {
    const auto& t = ConfigDataManager::configTalentData;
    return t ? t->GetTalentValue(ETalent::SKILL_SPECIAL) : 0.0f;
}

}  // namespace

// A hero cooldown of 8 with talent 3 gives 5; a cooldown of 2 with talent 1.8 would give 0.2 and
// is raised to 0.5.
float BigSkillCooldown(float heroCooldown, float talentValue) { return std::max(0.5f, heroCooldown - talentValue); }

template <class Data>
BigMoveState<Data>::BigMoveState(BaseCharacter& parent, bool isPlayer, bool isUltra, BigMoveLinks links)
    : BasicState(isUltra ? StateID::UlTraMoveStateID : StateID::UltimateMoveStateID),
      _parent(parent),
      isPlayer_(isPlayer),
      isUltra_(isUltra),
      links_(std::move(links)) {
    prepareFxSpawn.clear();
    auraFxSpawn.clear();
    // The object's address makes the id differ between live states, so ExitState can kill its own
    // flash without stopping another fighter's.
    flashTweenId_ = "bigmove-flash-" + std::to_string(reinterpret_cast<uintptr_t>(this));
}

// The branch on Data is settled at compile time, so each instantiation touches only its own kind
// of data. AddPrefabs must come last because it reads the stateData filled here.
template <class Data>
void BigMoveState<Data>::LoadData() {
    SkillTemplates::EnsureRegistered();
    if constexpr (std::is_same_v<Data, UltimateMoveData>)
        stateData = _parent.currentPowerData().ultimateMoveData;
    else
        stateData = _parent.currentPowerData().ultraMoveData;
    AddPrefabs();
}

template <class Data>
void BigMoveState<Data>::AddPrefabs() {
    FighterEffectSpam* fx = _parent.effectSpam.Get();
    if (!fx) return;
    for (const ParticleEffect& e : stateData.prepareFx)
        if (!e.prefab.empty()) fx->AddNewPrefab(e.prefab, 1, 5);
    for (const ParticleEffect& e : stateData.auraFx)
        if (!e.prefab.empty()) fx->AddNewPrefab(e.prefab, 1, 5);
    // An enemy ultra without a skill object is reported at load time; CanEnterState later refuses
    // the same case.
    if (isUltra_ && !isPlayer_ && stateData.projectile.prefab.empty()) {
        log::Errorf("hero: {} not have data ultra skill", _parent.gameObject()->name);
        return;
    }
    if (!stateData.projectile.prefab.empty()) fx->AddNewPrefab(stateData.projectile.prefab, 1, 1);
}

// The choice is made from the current rankUp at each call and not stored at entry. The enemy gets
// the plain entry because UsesRankData is false for it.
template <class Data>
const Projectile& BigMoveState<Data>::LaunchEntry() const {
    return UsesRankData() ? stateData.ProjectileFor(_parent.rankUp) : stateData.projectile;
}

template <class Data>
std::vector<ParticleEffect> BigMoveState<Data>::PrepareEntries() const {
    return UsesRankData() ? stateData.PrepareFxFor(_parent.rankUp) : stateData.prepareFx;
}

// Only tests and changes nothing; the KI is taken in EnterState, which does not check it again.
// Having exactly kiCost is enough. The enemy must also be in range when hasRanger is set, have its
// ultra unlocked and not be jumping; with no opponent the range test is skipped.
template <class Data>
bool BigMoveState<Data>::CanEnterState() {
    if (isPlayer_) {
        // A big skill without its skill object cannot be used at all.
        if (isUltra_ && LaunchEntry().prefab.empty()) return false;
        return _parent.KI() >= stateData.kiCost;
    }
    BaseCharacter* op = _parent._oppenent.Get();
    if (stateData.hasRanger && op &&
        Vector3::Distance(_parent.transform()->position(), op->transform()->position()) > stateData.ranger)
        return false;
    if (isUltra_ && (_parent.LockUltraSkill || stateData.projectile.prefab.empty())) return false;
    FighterMoveController2D* mover = _parent.moveHandler.Get();
    return _parent.KI() >= stateData.kiCost && !(mover && mover->isJump());
}

// The running cut-in is tested first, so an enemy skill does not take over the camera and time
// scale of a highlight already on screen. A missing GameManager counts as no final boss.
template <class Data>
bool BigMoveState<Data>::EnemyHighlightAllowed() const {
    InGameManager* m = Match();
    if (m && m->isHightLightSkill()) return false;
    auto* gm = engine::FindObjectOfType<GameManager>();
    const bool finalBoss = gm && gm->isFinalBoss(BattleLinks::LevelSelected());
    return finalBoss || (TutorialScene::isTutorial && !TutorialScene::isTutorialUI);
}

template <class Data>
void BigMoveState<Data>::EnterState() {
    BaseCharacter* op = _parent._oppenent.Get();
    if (isPlayer_) {
        _parent.ForceFacingEnemy();
        _parent.SetKI(_parent.KI() - stateData.kiCost);
        _parent.PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
        _parent.PlayAnimation(UsesRankData() ? stateData.AnimFor(_parent.rankUp) : stateData.anim);
    } else {
        _parent.isStrongSkill = true;
        _parent.SetKI(_parent.KI() - stateData.kiCost);
        _parent.PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
        _parent.ForceFacingEnemy();
        _parent.PlayAnimation(stateData.anim);
    }
    // Fixed once for the whole use: effects and the launch follow this direction even if the
    // opponent moves during the charge. With no opponent the fighter's own attack direction is
    // used.
    atkDirection =
        op ? (op->transform()->position() - _parent.transform()->position()).normalized() : _parent.GetAtkDirection();
    // The same state object serves every use, so whatever the last one left behind is cleared
    // before the first update. A stale isSpawnProjectile would suppress the launch, and a stale
    // hitUltimateMove would keep CheckNextState from ending the skill.
    _runStateTime = 0;
    spawnPrepareFxIndex = 0;
    spawnAuraFxIndex = 0;
    isSpawnProjectile = false;
    hitUltimateMove = false;
    flashStarted_ = false;
    superSkill = nullptr;
    if (isPlayer_) {
        highlighted_ = true;
        ShowHud(false);
        CutIn(true, true);
        BattleLinks::VibrateMedium();
        if (CameraFxHandle* cam = Camera()) {
            cam->ShowP1(stateData.zoomSize, true);
            cam->skipUseFightSpace = true;
        } else {
            engine::Time::SetTimeScale(kPlayerSlowMotion);
        }
        resetView = false;
        // The view goes back 0.2 s before the launch: with timeCreate 1.5 the reset is due once
        // the clock passes 1.3. For a timeCreate below 0.2 the value is negative and the view
        // resets on the first update.
        timeResetView = LaunchEntry().timeCreate - 0.2f;
        const CharacterInfo& info = _parent.currentPowerData();
        const float heroCd = isUltra_ ? info.getCoolDownUltra(_parent.Level) : info.getCoolDownUltimate(_parent.Level);
        const float cd = BigSkillCooldown(heroCd, SpecialSkillTalent());
        // The cooldown starts on entry, and ExitState gives neither it nor the KI back, so a skill
        // interrupted during its charge still costs both.
        if (auto* note = engine::FindObjectOfType<InputNote>())
            (isUltra_ ? note->coolDownUltra : note->coolDownUltimate).Active(cd, true);
        _parent.isStrongSkill = true;
    } else {
        // Decided once and remembered, so that SpawnProjectile and ExitState undo the highlight
        // only if this use showed it.
        highlighted_ = EnemyHighlightAllowed();
        if (highlighted_) {
            engine::Time::SetTimeScale(kEnemySlowMotion);
            if (CameraFxHandle* cam = Camera()) cam->ShowP2(stateData.zoomSize, false);
            CutIn(false, true);
            SkipFightSpace(true);
            ShowHud(false);
        }
    }
}

// Effects that do not destroy themselves go into keep, and this state must then give them back to
// the pool. Self-destroying ones are left out, so they are not despawned a second time. Returns
// null when there is no pool, no prefab name or no spawned object.
template <class Data>
engine::Transform* BigMoveState<Data>::SpawnEffect(const ParticleEffect& e,
                                                   std::vector<engine::Ref<engine::Transform>>& keep) {
    FighterEffectSpam* fx = _parent.effectSpam.Get();
    if (!fx || e.prefab.empty()) return nullptr;
    engine::Transform* t = fx->SpawnPrefab(e.prefab);
    if (!t) return nullptr;
    t->SetPosition(_parent.CalculatorSpawnPosition(e.offset));
    PointRightAxis(t, atkDirection);
    if (!e.isAutoDestroy) keep.emplace_back(t);
    return t;
}

template <class Data>
void BigMoveState<Data>::SpawnAuraEffect(int _index) {
    if (_index < 0 || _index >= static_cast<int>(stateData.auraFx.size())) return;
    SpawnEffect(stateData.auraFx[static_cast<size_t>(_index)], auraFxSpawn);
}

// Resolves the list through PrepareEntries again, so _index refers to the same rank-dependent list
// that ExcuseState walks.
template <class Data>
void BigMoveState<Data>::SpawnPrepareEffect(int _index) {
    const std::vector<ParticleEffect> entries = PrepareEntries();
    if (_index < 0 || _index >= static_cast<int>(entries.size())) return;
    SpawnEffect(entries[static_cast<size_t>(_index)], prepareFxSpawn);
}

// isSpawnProjectile is what stops ExcuseState from launching again on the next frame, so each path
// through here has to set it. The enemy's highlight ends at this point, while the player's view is
// reset by timeResetView.
template <class Data>
void BigMoveState<Data>::SpawnProjectile(const Projectile& entry) {
    const bool playerUltimate = isPlayer_ && !isUltra_;
    if (playerUltimate) {
        isSpawnProjectile = true;
        BattleCameraLinks::ShakeShort();
    } else if (!isPlayer_) {
        BattleCameraLinks::ShakeShort();
    }
    Launch(entry);
    if (!playerUltimate) isSpawnProjectile = true;
    if (isPlayer_ && isUltra_) BattleCameraLinks::ShakeShort();
    if (!isPlayer_ && highlighted_) CameraReset();
    // Preparation effects end with the launch, while auras stay until exit. Clearing the list
    // keeps ExitState from giving the same objects back twice.
    if (!prepareFxSpawn.empty()) {
        if (FighterEffectSpam* fx = _parent.effectSpam.Get()) fx->DespawnPrefabs(prepareFxSpawn);
        prepareFxSpawn.clear();
    }
}

// The launch sound plays even if nothing can be spawned. In that case superSkill stays null, no
// outcome comes from a skill object, and the state runs out through endTime.
template <class Data>
void BigMoveState<Data>::Launch(const Projectile& entry) {
    _parent.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
    FighterEffectSpam* fx = _parent.effectSpam.Get();
    if (!fx || entry.prefab.empty()) return;
    engine::Transform* t = fx->SpawnPrefab(entry.prefab);
    if (!t) return;
    const Vector3 at = _parent.CalculatorSpawnPosition(entry.offset);
    t->SetPosition(at);
    if (!isUltra_) {
        PointRightAxis(t, atkDirection);
    } else {
        // An ultra that does not aim keeps the rotation it was spawned with; only the ultimate is
        // turned along atkDirection unconditionally.
        if (AimsAtOpponent(stateData)) {
            BaseCharacter* op = _parent._oppenent.Get();
            // The aim is taken from the spawn point, not from the fighter, so the offset is
            // allowed for: from (0, 2) to an opponent at (4, -1) the direction is (0.8, -0.6).
            if (isPlayer_ && op)
                PointRightAxis(t, (op->transform()->position() - at).normalized());
            else
                PointRightAxis(t, atkDirection);
        }
    }
    if (BaseSkill* s = t->gameObject()->GetComponent<BaseSkill>()) {
        // Set before StartSkill, so the state already refers to the skill while that call runs.
        superSkill = s;
        s->StartSkill(_parent);
    }
    // Kept with the auras on purpose of lifetime: SpawnProjectile empties prepareFxSpawn right
    // after this call, which would despawn the skill object at once.
    if (!entry.isAutoDestroy) auraFxSpawn.emplace_back(t);
}

template <class Data>
void BigMoveState<Data>::Flash(const Projectile& entry) {
    BaseCharacter* op = _parent._oppenent.Get();
    if (!op) {
        SpawnProjectile(entry);
        return;
    }
    const Vector3 opPos = op->transform()->position();
    // The fighter stops flashDelta short of the opponent, on the side it came from. With the
    // opponent at x 10 and flashDelta 2 it arrives at 8 when coming from 0, and at 12 when coming
    // from 20.
    const Vector3 target = opPos + (_parent.transform()->position() - opPos).normalized() * stateData.flashDelta;
    // Only the player's ultimate can take time over the flash; the other three states jump and
    // launch in the same call.
    const float flashTime = isPlayer_ && !isUltra_ ? FlashTimeOf(stateData) : 0;
    if (flashTime <= 0) {
        _parent.transform()->SetPosition(target);
        if (isPlayer_)
            if (CameraFxHandle* cam = Camera()) cam->Flash();
        SpawnProjectile(entry);
        return;
    }
    // One eased movement per use; the skill leaves when it arrives.
    if (flashStarted_) return;
    flashStarted_ = true;
    // Copied because the callback runs after this call has returned and must not depend on the
    // caller's reference.
    const Projectile launch = entry;
    engine::Tweens::Move(_parent.transform(), target, flashTime)
        .SetEase(engine::Ease::InOutQuad)
        .SetId(flashTweenId_)
        .OnComplete([this, launch] {
            // Arriving launches the skill only if the fighter is still in this state and nothing
            // has been launched yet.
            if (_parent.currentState == this && !isSpawnProjectile) SpawnProjectile(launch);
        });
}

// A supplied link takes precedence over the input record. A fighter that is not a PlayerControl,
// or has no input controller, counts as not tapping.
template <class Data>
bool BigMoveState<Data>::ScreenTapped() const {
    if (links_.screenTapped) return links_.screenTapped();
    if (auto* p = dynamic_cast<PlayerControl*>(&_parent); p && p->inputCtr) return p->inputCtr->screenTab;
    return false;
}

template <class Data>
void BigMoveState<Data>::ExcuseState() {
    // The clock is read here and advanced at the end, so the first update sees 0. The timetable
    // tests are strict, so an entry with timeCreate 0 appears on the second update.
    const float t = _runStateTime;
    BaseCharacter* op = _parent._oppenent.Get();
    // The charge window: the fighter can be dash-attacked while charging.
    if (isPlayer_) {
        if (t < stateData.chargeEnergyTime) {
            // The flag is tested before it is set, so the opponent is alerted when the window
            // opens and not on every frame of it.
            if (!_parent.canBeDashAtk && op) op->AlertUltimateMove();
            _parent.canBeDashAtk = true;
        } else {
            _parent.canBeDashAtk = false;
        }
    } else {
        _parent.canBeDashAtk = t < stateData.chargeEnergyTime;
    }

    // The index counts the entries already spawned, so the list must be sorted by timeCreate. With
    // times 0.1 and 0.5, a clock of 0.3 spawns entry 0 and moves the index to 1; at 0.6 entry 0 is
    // passed over and entry 1 spawns. One long frame can spawn several entries.
    auto auras = [&] {
        for (int i = 0; i < static_cast<int>(stateData.auraFx.size()); ++i)
            if (stateData.auraFx[static_cast<size_t>(i)].timeCreate < t && i >= spawnAuraFxIndex) {
                SpawnAuraEffect(i);
                ++spawnAuraFxIndex;
            }
    };
    auto prepares = [&] {
        const std::vector<ParticleEffect> entries = PrepareEntries();
        for (int i = 0; i < static_cast<int>(entries.size()); ++i)
            if (entries[static_cast<size_t>(i)].timeCreate < t && i >= spawnPrepareFxIndex) {
                SpawnPrepareEffect(i);
                ++spawnPrepareFxIndex;
            }
    };
    if (isPlayer_) {
        auras();
        prepares();
    } else {
        prepares();
        auras();
    }
    const Projectile& entry = LaunchEntry();
    if (!isSpawnProjectile && entry.timeCreate < t) {
        if (stateData.flash)
            Flash(entry);
        else
            SpawnProjectile(entry);
    }

    if (isPlayer_ && timeResetView < t && !resetView) ResetView();

    if (hitUltimateMove) {
        if (isPlayer_) {
            if (ScreenTapped()) {
                if (BaseSkill* s = superSkill.Get()) s->OwnerPushSpeed(stateData.pushSpeed);
                if (auto* tr = engine::FindObjectOfType<TrackingManager>()) tr->TrackEvent("PUSH_BTN");
            }
        } else if (_pushUltimateMoveSpd < 0) {
            _pushUltimateMoveSpd = engine::Random::Game().Range(0.0f, 0.4f);
            if (BaseSkill* s = superSkill.Get()) s->OwnerPushSpeed(stateData.pushSpeed);
        } else {
            _pushUltimateMoveSpd -= engine::Time::deltaTime();
        }
    }
    _runStateTime += engine::Time::deltaTime();
}

// The flag makes this a single reset per use. The fight-space skip stays on until ExitState.
template <class Data>
void BigMoveState<Data>::ResetView() {
    resetView = true;
    CameraReset();
}

// During a clash endTime no longer counts; the state then waits for ReloadState to report the end
// or the loss.
template <class Data>
void BigMoveState<Data>::CheckNextState() {
    if (!hitUltimateMove && _runStateTime > stateData.endTime) _parent.ChangeState(_parent.GetState(StateSlot::idle));
}

template <class Data>
void BigMoveState<Data>::HidePushButton() const {
    if (InGameGUI* gui = Gui())
        if (engine::GameObject* b = gui->pushBtn.Get()) b->SetActive(false);
}

template <class Data>
void BigMoveState<Data>::TakeLosingHit() {
    const HitDataIndexName index =
        isUltra_ && isPlayer_ ? HitDataIndexName::ULTRA_MOVE : HitDataIndexName::ULTIMATE_MOVE_LOSE;
    if (const HitData* h = _parent.GetHitData(index)) {
        // Copied first, so the hit passed on does not depend on the fighter's table entry while
        // OnGetHit runs.
        const HitData hit = *h;
        _parent.OnGetHit(hit, Vector3{0, 0, 0});
        return;
    }
    // Without a losing hit the fighter would stay engaged for ever: it drops the hit and stands again.
    log::Errorf("[{}] No losing hit for a lost clash; back to idle", _parent.gameObject()->name);
    _parent.ChangeState(_parent.GetState(StateSlot::idle));
}

// Parameters of another type, and null, are ignored. The flags are tested in order of weight: a
// loss wins over an end, and an end over a hit, so a report carrying several takes just one path.
template <class Data>
void BigMoveState<Data>::ReloadState(const ReloadStateParam* reloadData) {
    const auto* p = dynamic_cast<const SuperSkillReloadParam*>(reloadData);
    if (!p) return;
    if (p->isLosehitFight) {
        HidePushButton();
        TakeLosingHit();
    } else if (p->isEndSkill) {
        _parent.ChangeState(_parent.GetState(StateSlot::idle));
    } else if (p->isHitSuperSkill) {
        hitUltimateMove = true;
        if (isPlayer_ && !TutorialScene::isTutorial)
            if (InGameGUI* gui = Gui())
                if (engine::GameObject* b = gui->pushBtn.Get()) b->SetActive(true);
    }
}

template <class Data>
void BigMoveState<Data>::ExitState() {
    // Killed before the rest, so a flash still under way neither moves the fighter further nor
    // launches the skill after the state was left.
    engine::Tweens::Kill(flashTweenId_);
    // However the skill ended, the clash is over for both sides.
    HidePushButton();
    FighterEffectSpam* fx = _parent.effectSpam.Get();
    // The lists are emptied even without a pool, so no reference carries over into the next use.
    // The launched object is given back here too if it was kept with the auras.
    auto giveBack = [fx](std::vector<engine::Ref<engine::Transform>>& kept) {
        if (fx) fx->DespawnPrefabs(kept);
        kept.clear();
    };
    if (isPlayer_) {
        ShowHud(true);
        CameraReset();
        SkipFightSpace(false);
        CutIn(true, false);
        _parent.canBeDashAtk = false;
        giveBack(auraFxSpawn);
        giveBack(prepareFxSpawn);
        BattleLinks::VibrateMedium();
        _parent.isStrongSkill = false;
    } else {
        _parent.isStrongSkill = false;
        _parent.canBeDashAtk = false;
        // The AI task is completed on every exit, including an interruption, so the AI does not
        // stay on a skill that is over.
        if (auto* npc = dynamic_cast<NpcControl*>(&_parent))
            if (AIControl* ai = npc->aiControl.Get()) ai->CompleteTask();
        giveBack(auraFxSpawn);
        giveBack(prepareFxSpawn);
        // Without this test an enemy skill that showed no highlight would end one belonging to the
        // other side.
        if (highlighted_) {
            CameraReset();
            SkipFightSpace(false);
            CutIn(false, false);
            ShowHud(true);
        }
    }
    highlighted_ = false;
    superSkill = nullptr;
}

// The member templates are defined in this source file, so other sources can link only against the
// instantiations listed here. A new data type needs its own line.
template class BigMoveState<UltimateMoveData>;
template class BigMoveState<UltraMoveData>;

// Both states receive their own copy of the links, so whatever screenTapped captures must outlive
// the fighter's states.
void AddBigMoveStates(BaseCharacter& fighter, bool isPlayer, const BigMoveLinks& links) {
    if (isPlayer) {
        fighter.RegisterState(StateSlot::ultimateMove, std::make_unique<PlayerUltimateMoveState>(fighter, links));
        fighter.RegisterState(StateSlot::ultraMove, std::make_unique<PlayerUltraMoveState>(fighter, links));
    } else {
        fighter.RegisterState(StateSlot::ultimateMove, std::make_unique<NPCUltimateMoveState>(fighter, links));
        fighter.RegisterState(StateSlot::ultraMove, std::make_unique<NPCUltraMoveState>(fighter, links));
    }
}

}  // namespace kf
