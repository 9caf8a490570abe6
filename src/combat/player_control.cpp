/*
 * Runs the player's fighter: set-up, stats per power level, the frame loop, and defeat or revival.
 * Set-up creates the input controller before the state machine, whose states read the buttons
 * through it. Each unpaused frame refreshes the button locks, reads the input and then ticks the
 * current state, in that order. Boosts chosen before the fight are used up when the first stats
 * are loaded, and a death either offers a revival or ends the battle as lost.
 */
#include "combat/player_control.hpp"

#include "combat/atk_combo_state.hpp"
#include "combat/combat_state_kit.hpp"
#include "combat/fighter_animator.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/hero_progress.hpp"
#include "combat/hit_resolution.hpp"
#include "combat/idle_state.hpp"
#include "combat/input_note.hpp"
#include "combat/move_state.hpp"
#include "combat/ultimate_move_state.hpp"
#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/view_manager.hpp"

namespace kf {

namespace Wait = engine::Wait;

namespace {
// Drops the fraction instead of rounding, so 136.5 HP becomes 136.
int Trunc(float v) { return static_cast<int>(v); }

// A missing state counts as one that cannot be entered, so its button shows as locked.
bool Enterable(BasicState* s) { return s && s->CanEnterState(); }
}  // namespace

PlayerControl::PlayerControl() = default;
PlayerControl::~PlayerControl() = default;

// ---- set-up ----

void PlayerControl::InitFighter(const std::vector<int>& charIds, bool isHero) {
    isIniting = true;
    LoadCharInfo(charIds, isHero);
    trainingMode = GameManager::I().gameMode == GameMode::TRANING;
    InitHub(true);
    if (auto* a = GetComponent<FighterAnimator>()) {
        animator = a;
        a->GetDataAsset(true);
    }
    // Must exist before SwitchChar, which sets the ultra unlock on it.
    inputCtr = std::make_unique<InputManager>();
    SwitchChar(0);
    MakeFighter("Player_");
    MakeFSM();
    isIniting = false;
}

void PlayerControl::InitFighter(const std::vector<CharacterInfo>& _lvPowerInfo) {
    isIniting = true;
    // Without a saved record for the hero, Level and rankUp keep the values they had.
    if (const HeroDataRecord* h = HeroProgress::Hero(GameManager::I().player())) {
        Level = HeroProgress::Level(*h);
        rankUp = HeroProgress::RankUpped(*h);
    }
    levelPowerInfo = _lvPowerInfo;
    trainingMode = GameManager::I().gameMode == GameMode::TRANING;
    hub = nullptr;
    InitHub(true);
    if (!inputCtr) inputCtr = std::make_unique<InputManager>();
    MakeFighter("Player_");
    MakeFSM();
    // This path does not go through SwitchChar, so it sets the unlock itself. The ultra opens at
    // level 9; level 8 is still locked.
    inputCtr->SetUnlockUltra(Level > 8);
    isIniting = false;
}

std::unique_ptr<BasicState> PlayerControl::MakeSideState(StateSlot slot) {
    if (slot == StateSlot::idle) return std::make_unique<PlayerIdleState>(*this);
    if (slot == StateSlot::move) return std::make_unique<PlayerMoveState>(*this);
    const int step = static_cast<int>(slot) - static_cast<int>(StateSlot::atkCombo0);
    if (step >= 0 && step < 4) return std::make_unique<PlayerAtkComboState>(*this, step);
    return nullptr;
}

void PlayerControl::LoadLevelPower() {
    auto& gm = GameManager::I();
    const FightContext ctx = FightContext::FromGame();
    const CharacterInfo& data = currentPowerData();
    maxKI = data.getMaxKI(ctx);
    if (BaseCharInfo* m = currentCharInfo()) m->maxKI = maxKI;
    // Half of the maximum without the boost: 50 of 100 KI, or all 100 with it.
    SetKI(gm.BoostKi ? maxKI : maxKI * 0.5f);
    // The talent adds to the boost's factor and counts only with the boost. If it gives 0.2, the
    // factor is 1.5 and 200 HP become 300.
    const float mult = gm.BoostHp ? 1.3f + ctx.Talent(ETalent::HP_BOOSTER) : 1.0f;
    maxHP = Trunc(mult * static_cast<float>(data.getMaxHP(Level, ctx)));
    if (BaseCharInfo* m = currentCharInfo()) m->maxHP = maxHP;
    _hp = maxHP;
    SetHP(maxHP);
    // In survival the HP stored in the game state replaces the full bar, doubled by the boost: 120
    // is passed on as 240. A stored value of 0 keeps the full HP.
    if (gm.gameMode == GameMode::SURVIVAL && gm.currentHP > 0) SetHP(gm.BoostHp ? gm.currentHP * 2 : gm.currentHP);
    def = data.def;
    LoadStateData();
    // Cleared last, because the KI, maximum HP and survival HP above all read these flags.
    gm.BoostKi = false;
    gm.BoostHp = false;
}

void PlayerControl::PowerUpLevel() {
    ++currentPowerLevel;
    const int count = static_cast<int>(levelPowerInfo.size());
    if (currentPowerLevel >= count) {
        // Undoes the step past the last level: with 3 levels, 2 goes to 3 and back to 2, and no
        // stat changes. An empty list gives 0 instead of -1.
        currentPowerLevel = std::max(0, count - 1);
        return;
    }
    const FightContext ctx = FightContext::FromGame();
    const float mult = GameManager::I().BoostHp ? 1.5f : 1.0f;
    maxKI = currentPowerData().getMaxKI(ctx);
    const int previousMax = Trunc(mult * static_cast<float>(previousPowerData().getMaxHP(Level, ctx)));
    maxHP = Trunc(mult * static_cast<float>(currentPowerData().getMaxHP(Level, ctx)));
    if (BaseCharInfo* m = currentCharInfo()) {
        m->maxHP = maxHP;
        m->maxKI = maxKI;
        m->powerLevel = currentPowerLevel;
    }
    // Keeps the damage taken and not the share of the bar: 300 of 400 HP becomes 500 of 600.
    SetHP(HP() + maxHP - previousMax);
    def = currentPowerData().def;
    LoadStateData();
    if (AudioHandle* a = audioHandle.Get()) a->LoadAudio(currentPowerData().soundData);
}

void PlayerControl::ChangeAnimationController(std::string_view animatorController) {
    if (FighterAnimator* a = animator.Get()) a->ChangeSkin(animatorController);
}

void PlayerControl::SwitchChar(int id) {
    BaseCharacter::SwitchChar(id);
    // Set-up switches to the first member before the states are built, so this waits for later
    // switches.
    if (!isIniting) LoadKillData();
    if (FighterAnimator* a = animator.Get()) {
        a->GetDataAsset(true);
        if (const HeroDataRecord* h = HeroProgress::Hero(GameManager::I().player()))
            ChangeAnimationController(HeroProgress::Skin(*h));
    }
    // Looked up instead of assumed, since a character can be switched while no overlay is present.
    if (auto* note = engine::FindObjectOfType<InputNote>()) note->SetIconSkill();
    if (inputCtr) inputCtr->SetUnlockUltra(Level > 8);
    if (TutorialScene::isTutorial) TutorialScene::isChangeHero = true;
}

// ---- each frame ----

void PlayerControl::Update() {
    // A pause stops the locks, the input and the states together, including the keyboard switch in
    // UpdateInputNote.
    if (_isPause) return;
    // The locks come first, so that this frame's presses meet locks that match the fighter's
    // present state.
    UpdateInputNote();
    if (inputCtr) inputCtr->UpdateInput();
    TickState();
}

void PlayerControl::UpdateInputNote() {
    InputNote& note = InputNote::I();
    const FighterMoveController2D* mover = moveHandler.Get();
    const bool jumping = mover && mover->isJump();
    const bool ultraUnlocked = inputCtr && inputCtr->unlockUltra();
    // SetEnable takes true for locked, hence the negation. The ultra needs a willing state, the
    // level unlock and no jump in progress; the ultimate needs the first and last of these, while
    // the blast and the dash ask only their states.
    note.lockUltra.SetEnable(!(Enterable(ultraMoveState()) && ultraUnlocked && !jumping));
    note.lockKi.SetEnable(!Enterable(normalMoveState()));
    note.lockUltimate.SetEnable(!(Enterable(ultimateMoveState()) && !jumping));
    note.lockFlash.SetEnable(!Enterable(dashState()));
    // A keyboard switches to the next member at once, with no delay and no check.
    if (engine::Input::GetKeyDown(engine::Key::E) && !baseCharInfos.empty())
        SwitchChar((currentChar + 1) % static_cast<int>(baseCharInfos.size()));
}

// ---- hits ----

void PlayerControl::hitOpponent(engine::Vector3 position) { HitResolution::HitOpponent(*this, position); }

void PlayerControl::OnGetHit(const HitData& hit, engine::Vector3 position) {
    HitResolution::OnGetHit(*this, hit, position);
}

void PlayerControl::OnGetDame(const HitData& hit, bool isHitBlock) {
    HitResolution::ApplyPlayerDamage(*this, hit, isHitBlock, FightContext::FromGame());
}

// ---- pause and death ----

void PlayerControl::OnPause() {
    _isPause = true;
    BaseCharacter::OnPause();
}

void PlayerControl::OnResume() {
    _isPause = false;
    BaseCharacter::OnResume();
}

void PlayerControl::OnDead() {
    // Only the first call starts the death routine, so one death cannot use up two revivals.
    if (isIEDead) return;
    isIEDead = true;
    if (gameObject()->activeInHierarchy())
        StartRoutine(IEDead());
    else
        BaseCharacter::OnDead();
}

engine::Routine PlayerControl::IEDead() {
    // The result waits until the opponent's strong skill is over, and a missing opponent ends the
    // wait.
    co_await Wait::While([this] {
        BaseCharacter* op = _oppenent.Get();
        return op && op->isStrongSkill;
    });
    auto* match = engine::FindObjectOfType<InGameManager>();
    // With a limit of 1, the first death offers a revival and raises the counter from 0 to 1; the
    // second loses. Without a match object there is no revival either.
    if (match && match->RebornCounter < InGameManager::sMaxReborn) {
        if (auto* views = engine::FindObjectOfType<ViewManager>()) views->ShowRevive();
        if (BasicState* dead = deadState()) ChangeState(dead);
        BaseCharacter::OnDead();
        // Counts the offer itself, whether or not the player accepts it.
        ++match->RebornCounter;
    } else {
        if (match) match->BattleEnd(false);
        if (auto* gui = engine::FindObjectOfType<InGameGUI>()) gui->ActEndFight(false);
        // The opponent is declared winner only in this branch, since an offered revival leaves the
        // battle open.
        if (BaseCharacter* op = _oppenent.Get()) op->OnWin();
        if (BasicState* dead = deadState()) ChangeState(dead);
        BaseCharacter::OnDead();
    }
}

}  // namespace kf
