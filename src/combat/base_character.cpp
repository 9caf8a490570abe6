/*
 * Holds what both fighters share: the team and its active member, HP and KI, the state machine,
 * facing, and the links to body, sound, effects and status widget. LoadCharInfo builds the team,
 * SwitchChar copies one member into the live fields, and MakeFighter and MakeFSM then need that
 * member's power data. The live HP and KI and the active member's record must agree, so changes go
 * through SetHP and SetKI, which write both and redraw the widget. A member at zero HP starts a
 * timed replacement, or the fighter's defeat when nobody is left.
 */
#include "combat/base_character.hpp"

#include <cmath>

#include "combat/battle_hud_links.hpp"
#include "combat/battle_links.hpp"
#include "combat/char_hub.hpp"
#include "combat/combat_state_kit.hpp"
#include "combat/fighter_animator.hpp"
#include "combat/fighter_effect_spam.hpp"
#include "combat/fighter_move_controller_2d.hpp"
#include "combat/fx_hero.hpp"
#include "combat/ghost_effect.hpp"
#include "combat/hero_progress.hpp"
#include "combat/hub.hpp"
#include "combat/ultimate_move_state.hpp"
#include "combat/world_scale.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "flow/game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"

namespace kf {

using engine::Transform;
using engine::Vector3;
namespace Wait = engine::Wait;
namespace log = engine::log;

namespace {
int Trunc(float v) { return CombatTrunc(v); }

// Combat data of a member whose asset could not be read: a plain fighter that can still take part.
CharacterInfo StandInData(std::string_view name) {
    CharacterInfo c;
    c.fighterName = std::string(name);
    c.maxHP = 300;
    c.moveSpd = {WorldUnits(220), WorldUnits(180)};
    c.atkData.resize(4);
    for (int i = 1; i < kHitDataIndexCount; ++i) {
        HitData h;
        h.index = static_cast<HitDataIndexName>(i);
        h.dame = 3;
        h.stunTime = 0.3f;
        c.hitDataList.push_back(h);
    }
    return c;
}

float TalentValue(ETalent t) {
    const auto& table = ConfigDataManager::configTalentData;
    // Without a loaded table the bonus is 0, which leaves the formulas that add it at their base
    // value.
    if (!table) return 0.0f;
    return table->GetTalentValue(t, DataManager::I().GetTalentLevel(t));
}
}  // namespace

// currentState points at a real object from the start, so ticking or leaving a state before the
// fight begins needs no special case.
BaseCharacter::BaseCharacter() { currentState = &nullState_; }
BaseCharacter::~BaseCharacter() = default;

void BaseCharacter::Awake() { _trans = transform(); }

// ---- properties ----

const CharacterInfo& BaseCharacter::currentPowerData() const {
    // The function returns a reference, so the fallback for an empty list must be static to
    // outlive the call.
    static const CharacterInfo kEmpty{};
    if (levelPowerInfo.empty()) return kEmpty;
    int i = std::clamp(currentPowerLevel, 0, static_cast<int>(levelPowerInfo.size()) - 1);
    return levelPowerInfo[static_cast<size_t>(i)];
}

const CharacterInfo& BaseCharacter::previousPowerData() const {
    static const CharacterInfo kEmpty{};
    if (levelPowerInfo.empty()) return kEmpty;
    // At level 0 the clamp makes the previous level the current one.
    int i = std::clamp(currentPowerLevel - 1, 0, static_cast<int>(levelPowerInfo.size()) - 1);
    return levelPowerInfo[static_cast<size_t>(i)];
}

BaseCharInfo* BaseCharacter::currentCharInfo() {
    if (currentChar < 0 || currentChar >= static_cast<int>(baseCharInfos.size())) return nullptr;
    return &baseCharInfos[static_cast<size_t>(currentChar)];
}
const BaseCharInfo* BaseCharacter::currentCharInfo() const {
    return const_cast<BaseCharacter*>(this)->currentCharInfo();
}

// Stores the value as given, without clamping it to zero or to maxHP. The widget's hit reaction
// needs the old _hp, so the comparison comes before the assignment.
void BaseCharacter::SetHP(int value) {
    Hub* h = hub.Get();
    if (value < _hp && h) h->ShowHit();
    _hp = value;
    // The record must be written before the search for a replacement below: FirstLivingMember
    // reads the records, and a stale one would offer the fallen member as its own successor.
    if (BaseCharInfo* m = currentCharInfo()) m->hp = _hp;
    if (_hp > 0) {
        if (h) h->SetHp(maxHP > 0 ? static_cast<float>(_hp) / static_cast<float>(maxHP) : 0.0f);
        return;
    }
    // One replacement at a time: the running one looks at the active member again when it ends.
    if (isSwitchWenDead) return;
    int next = FirstLivingMember();
    if (next >= 0)
        StartReplacement(next);
    else
        OnDead();
}

// Applies no upper or lower bound; callers decide how far KI may go. The widget's share is 0 while
// maxKI is not set, which avoids a division by zero.
void BaseCharacter::SetKI(float value) {
    _ki = value;
    if (BaseCharInfo* m = currentCharInfo()) m->ki = _ki;
    if (Hub* h = hub.Get()) h->SetKi(Trunc(_ki), maxKI > 0 ? _ki / maxKI : 0.0f);
}

// True when no member has fallen, benched ones included. An empty team counts as all right.
bool BaseCharacter::AllRight() const {
    for (const BaseCharInfo& m : baseCharInfos)
        if (m.hp <= 0) return false;
    return true;
}

bool BaseCharacter::Flip() const {
    Transform* b = bodyTrans.Get();
    return b && b->localScale().x < 0;
}

Vector3 BaseCharacter::Up() const {
    Transform* b = bodyTrans.Get();
    return b ? b->up() : Vector3::up();
}

// The lowest slot wins, so the order of the team is the order of replacement. The result is -1
// when nobody stands.
int BaseCharacter::FirstLivingMember() const {
    for (size_t i = 0; i < baseCharInfos.size(); ++i)
        if (baseCharInfos[i].hp > 0) return static_cast<int>(i);
    return -1;
}

// ---- virtual operations ----

void BaseCharacter::Reborn() {
    // The active member and the bench come back with the same share of their own maximum. With no
    // talent bonus, a member with 1000 max HP returns with 300. KI is left as it was.
    const float f = 0.3f + TalentValue(ETalent::RECOVER);
    SetHP(Trunc(f * static_cast<float>(maxHP)));
    for (size_t i = 0; i < baseCharInfos.size(); ++i) {
        // SetHP has already written the active member's record.
        if (static_cast<int>(i) == currentChar) continue;
        baseCharInfos[i].hp = Trunc(f * static_cast<float>(baseCharInfos[i].maxHP));
    }
    // The buttons show the benched members' HP share, so they are redrawn after the records
    // change.
    ShowMemberButtons();
    // ChangeState refuses every change while _isDead is set, so a new state can be entered only
    // after this line.
    _isDead = false;
    isStrongSkill = false;
    isIEDead = false;
}

void BaseCharacter::InitFighter(const std::vector<CharacterInfo>& /*_lvPowerInfo*/) {}

void BaseCharacter::InitFighter(const std::vector<int>& charIds, bool isHero) { LoadCharInfo(charIds, isHero); }

void BaseCharacter::StartFight() {
    if (BasicState* idle = GetState(StateSlot::idle)) ChangeState(idle);
    if (FighterEffectSpam* fx = effectSpam.Get()) {
        // Without a body or a box collider the effects are given a zero size.
        Vector3 size{};
        if (Transform* b = bodyTrans.Get())
            if (auto* box = b->gameObject()->GetComponent<engine::BoxCollider2D>()) size = box->size;
        fx->SetBodySize(size);
    }
}

void BaseCharacter::PlayAnimation(std::string_view animName) {
    if (FighterAnimator* a = animator.Get()) a->Play(animName);
}

void BaseCharacter::PlaySound(SoundIndex sound) {
    if (AudioHandle* a = audioHandle.Get()) a->PlaySound(sound);
}

void BaseCharacter::OnGetHit(const HitData& /*hit*/, Vector3 /*position*/) {}
void BaseCharacter::hitOpponent(Vector3 /*position*/) {}

void BaseCharacter::OnDead() {
    // From here ChangeState does nothing until Reborn clears the flag, so a defeat state must be
    // entered before this is called.
    _isDead = true;
    if (Hub* h = hub.Get()) h->SetHp(0);
}

void BaseCharacter::OnWin() {
    if (BasicState* win = GetState(StateSlot::win)) ChangeState(win);
}

void BaseCharacter::OnPause() {
    if (AudioHandle* a = audioHandle.Get()) a->PauseSound(SoundIndex::KI_CHARGE_LOOP);
}

void BaseCharacter::OnResume() {
    if (AudioHandle* a = audioHandle.Get()) a->ResumeSound(SoundIndex::KI_CHARGE_LOOP);
}

void BaseCharacter::AlertAI(StateID /*stateID*/) {}
void BaseCharacter::AlertUltimateMove() {}

void BaseCharacter::RebornWithCharStart() {
    if (BasicState* dead = GetState(StateSlot::dead)) ChangeState(dead);
}
void BaseCharacter::RebornWithCharEnter() { PlayAnimation("Jump_Down_1"); }
void BaseCharacter::RebornWithCharComplete() {
    if (BasicState* idle = GetState(StateSlot::idle)) ChangeState(idle);
}

void BaseCharacter::OnGetDame(const HitData& /*hit*/, bool /*isHitBlock*/) {}

// Leaves the old state, then enters the new one. Passing the current state is allowed and restarts
// it, with both ExitState and EnterState run. A defeated fighter or a null target changes nothing.
void BaseCharacter::ChangeState(BasicState* nextState) {
    if (_isDead || !nextState) return;
    if (currentState) currentState->ExitState();
    // Set before EnterState, so code run on entry already sees the new state as current.
    currentState = nextState;
    nextState->EnterState();
    // The alert goes from the player's side to the opponent alone; an enemy's changes alert
    // nobody.
    if (IsPlayerSide())
        if (BaseCharacter* op = _oppenent.Get()) op->AlertAI(nextState->ID());
}

void BaseCharacter::TickState() {
    if (!currentState) return;
    currentState->ExcuseState();
    // The work may have changed the state: the check is the new state's.
    if (currentState) currentState->CheckNextState();
}

// ---- member switch ----

void BaseCharacter::SwitchChar(int id) {
    if (id < 0 || id >= static_cast<int>(baseCharInfos.size())) {
        log::Errorf("[BaseCharacter] No team member in slot {} (team of {})", id, baseCharInfos.size());
        return;
    }
    const int old = currentChar;
    // Must come before currentChar moves, while currentCharInfo still means the leaving member. HP
    // and KI need no such step, as their setters keep the record up to date.
    if (BaseCharInfo* leaving = currentCharInfo()) leaving->powerLevel = currentPowerLevel;
    // Moved before SetHP and SetKI below, which write to the active member's record. Otherwise the
    // newcomer's values would overwrite those of the member that leaves.
    currentChar = id;
    if (!isIniting)
        if (FighterEffectSpam* fx = effectSpam.Get()) fx->SpawnFxChangeHero(transform()->position());

    BaseCharInfo& m = baseCharInfos[static_cast<size_t>(id)];
    levelPowerInfo = m.levelPowerInfo;
    Level = m.level;
    rankUp = m.rankUp;
    currentPowerLevel =
        levelPowerInfo.empty() ? 0 : std::clamp(m.powerLevel, 0, static_cast<int>(levelPowerInfo.size()) - 1);
    // Set directly first so that SetHP sees no drop. Going from a member with 900 HP to one with
    // 400 would otherwise show a hit on the widget.
    _hp = m.hp;
    // The maximum goes in before the setter runs, because SetHP draws the bar against it; maxKI
    // below is handled likewise.
    maxHP = m.maxHP;
    SetHP(m.hp);
    _ki = m.ki;
    maxKI = m.maxKI;
    SetKI(m.ki);

    FollowActiveMember(old);

    // A member without a record or roster row shows the badge of rank 0.
    int rank = 0;
    if (m.isHero) {
        if (const HeroDataRecord* h = HeroProgress::Hero(m.charId)) rank = static_cast<int>(HeroProgress::Rank(*h));
    } else if (const auto& roster = ConfigDataManager::configFighterNPC) {
        if (const ConfigFighterRecord* r = roster->At(m.charId, "BaseCharacter")) rank = static_cast<int>(r->rank);
    }
    if (FxHero* badge = fxHero.Get()) badge->OnShow(rank);
    Hub* h = hub.Get();
    if (h) h->SetAvatar(m.charId, m.isHero);

    // Skipped when the member was already active, as when slot 0 is set up at the start: nobody
    // has changed places and no delay is due.
    if (old != currentChar && h) {
        const bool player = IsPlayerSide();
        auto action = player ? std::function<void(int)>([this](int slot) { OnMemberButton(slot); }) : nullptr;
        for (auto& ref : h->btnChars) {
            CharHub* b = ref.Get();
            if (!b) continue;
            // The button that stood for the newcomer now offers the member that left. With slot 0
            // active and buttons for slots 1 and 2, a switch to 2 hands slot 0 to the second
            // button and leaves the first alone.
            if (b->slot == currentChar) {
                const BaseCharInfo& o = baseCharInfos[static_cast<size_t>(old)];
                b->Show(old, o.charId, o.maxHP > 0 ? static_cast<float>(o.hp) / static_cast<float>(o.maxHP) : 0.0f,
                        player, action);
            }
        }
        // After a hero switch the delay starts on every button, not just the one that was pressed.
        if (m.isHero)
            for (auto& ref : h->btnChars)
                if (CharHub* b = ref.Get()) b->StartDelay(ConfigDataManager::DelayButtonChangeHero);
    }
}

// A press of a benched member's button. In the first battle's lessons the switch only answers while
// its lesson has opened it.
void BaseCharacter::OnMemberButton(int slot) {
    if (TutorialScene::isTutorial) {
        TutorialScene* tut = TutorialScene::Find();
        if (!tut || !tut->objChangeHero.active) return;
    }
    SwitchChar(slot);
}

// The game state names the active member first and keeps the team a permutation.
void BaseCharacter::FollowActiveMember(int oldIndex) {
    (void)oldIndex;
    // The newcomer trades places with the active id. With player 5, player2 7 and player3 9, a
    // switch to 7 sets player2 to 5 and then player to 7, and 9 stays. The active id is read
    // first, since the last step overwrites it.
    const BaseCharInfo& m = baseCharInfos[static_cast<size_t>(currentChar)];
    auto& gm = GameManager::I();
    if (m.isHero) {
        const int active = gm.player();
        if (gm.player2() == m.charId) gm.SetPlayer2(active);
        if (gm.player3() == m.charId) gm.SetPlayer3(active);
        gm.SetPlayer(m.charId);
    } else {
        const int active = gm.npc;
        if (gm.npc2 == m.charId) gm.npc2 = active;
        if (gm.npc3 == m.charId) gm.npc3 = active;
        gm.npc = m.charId;
    }
}

void BaseCharacter::StartReplacement(int slot) {
    // The timed sequence is a routine of this object, so an inactive fighter takes the plain
    // switch with no pause or animation.
    if (!gameObject()->activeInHierarchy()) {
        log::Warnf("[BaseCharacter] Fighter '{}' is inactive; member {} is made active at once", name(), slot);
        SwitchChar(slot);
        return;
    }
    StartRoutine(IEReborWithChar(slot));
}

engine::Routine BaseCharacter::IEReborWithChar(int slot) {
    // While this is set, SetHP stores further losses but starts no second replacement.
    isSwitchWenDead = true;
    BattleLinks::SetFighting(false);
    BattleHudLinks::HideControls();
    // Holds the fall back until the opponent's strong skill is over. If the opponent is gone, the
    // wait ends at once.
    co_await Wait::While([this] {
        BaseCharacter* op = _oppenent.Get();
        return op && op->isStrongSkill;
    });
    // The fallen member stays on screen in its dead state for a second before SwitchChar swaps the
    // data. This uses the state alone and leaves _isDead clear, since otherwise
    // RebornWithCharComplete could not return to idle.
    RebornWithCharStart();
    co_await Wait::Seconds(1.0f);
    SwitchChar(slot);
    RebornWithCharEnter();
    co_await Wait::Seconds(0.4f);
    RebornWithCharComplete();
    BattleHudLinks::ShowControls();
    BattleLinks::SetFighting(true);
    // Cleared before HP is looked at again: SetHP ignored any fall during the sequence, so the
    // check below has to catch up on it, and a fall after this point is handled by SetHP itself.
    isSwitchWenDead = false;
    // Blows that landed during the sequence may have felled the new member as well.
    if (_hp <= 0) {
        int next = FirstLivingMember();
        if (next >= 0)
            StartRoutine(IEReborWithChar(next));
        else
            OnDead();
    }
}

// ---- team building ----

void BaseCharacter::LoadCharInfo(const std::vector<int>& charIds, bool isHero) {
    std::vector<BaseCharInfo> team;
    team.reserve(charIds.size());
    for (int id : charIds) {
        // Skipped ids close the gap: {3, -1, 8} gives a team of two with 8 in slot 1. Slots
        // therefore index the built team, not charIds.
        if (id < 0) continue;  // an empty team slot (the tutorial's third one)
        team.push_back(LoadCharInfo(id, isHero));
    }
    baseCharInfos = std::move(team);
    // In the tutorial the benched members start with full KI, while slot 0 keeps the amount
    // MakeMember gave it.
    if (TutorialScene::isTutorial)
        for (size_t i = 1; i < baseCharInfos.size(); ++i) baseCharInfos[i].ki = baseCharInfos[i].maxKI;
}

BaseCharInfo BaseCharacter::LoadCharInfo(int charId, bool isHero) {
    std::optional<CharacterInfo> info;
    std::string path;
    if (isHero) {
        if (const HeroDataRecord* h = HeroProgress::Hero(charId)) {
            path = "CharacterInfo/Hero/" + HeroProgress::LevelData(*h);
            info = CharacterInfo::Load(path);
        }
    } else if (const auto& roster = ConfigDataManager::configFighterNPC) {
        if (const ConfigFighterRecord* r = roster->At(charId, "BaseCharacter")) {
            auto names = r->GetLevelData();
            // The first name in the roster row is the base level; any further names are not read
            // here.
            if (!names.empty()) {
                path = "CharacterInfo/AI_" + names.front();
                info = CharacterInfo::Load(path);
            }
        }
    } else {
        log::Error("[BaseCharacter] Enemy roster not loaded");
    }
    // A missing record, a missing roster row and an unreadable asset all end up here. An empty
    // path in the log means that no asset name was reached; otherwise the asset itself failed to
    // load.
    if (!info) {
        log::Errorf("[BaseCharacter] No combat data for {} {} ('{}'); a stand-in fighter takes its place",
                    isHero ? "hero" : "enemy", charId, path);
        info = StandInData(isHero ? "Hero" : "Enemy");
        info->ID = isHero ? charId : 0;
    }
    return MakeMember(charId, isHero, std::move(*info));
}

// Works out the starting values of a member and takes over its power data. A hero's depend on
// level, talents and boosts; an enemy's come from its data and the fight context, and its KI
// starts at 0.
BaseCharInfo BaseCharacter::MakeMember(int charId, bool isHero, CharacterInfo info) {
    BaseCharInfo m;
    m.charId = charId;
    m.isHero = isHero;
    const FightContext ctx = FightContext::FromGame();
    if (isHero) {
        auto& gm = GameManager::I();
        if (const HeroDataRecord* h = HeroProgress::Hero(charId)) {
            m.level = HeroProgress::Level(*h);
            m.rankUp = HeroProgress::RankUpped(*h);
            const int rank = static_cast<int>(HeroProgress::Rank(*h));
            // The rank's colour replaces the one from the asset; an unknown rank keeps the asset's
            // colour.
            if (rank >= 0 && rank < static_cast<int>(gm.color_Rank.size()))
                info.kiColor = gm.color_Rank[static_cast<size_t>(rank)];
        }
        m.maxKI = info.getMaxKI(ctx);
        // A hero starts with half its KI, or all of it with the boost: 50 or 100 out of 100.
        m.ki = gm.BoostKi ? m.maxKI : m.maxKI * 0.5f;
        // The boost multiplies max HP by 1.3 plus the talent value, so 1000 becomes 1300 without
        // the talent.
        const float mult = gm.BoostHp ? 1.3f + ctx.Talent(ETalent::HP_BOOSTER) : 1.0f;
        m.maxHP = Trunc(mult * static_cast<float>(info.getMaxHP(m.level, ctx)));
        m.hp = m.maxHP;
    } else {
        m.maxKI = info.getMaxKI_NPC(ctx);
        m.ki = 0;
        m.maxHP = info.getMaxHP_NPC(ctx);
        m.hp = m.maxHP;
    }
    // Moved in last, because the maximums above are still read from info. The member starts with
    // this single power level.
    m.levelPowerInfo.push_back(std::move(info));
    return m;
}

void BaseCharacter::InitHub(bool isPlayer) {
    // When no widget is found, the link that was already set is kept.
    if (Hub* found = BattleHudLinks::SideHub(isPlayer)) hub = found;
    ShowMemberButtons();
}

void BaseCharacter::ShowMemberButtons() {
    Hub* h = hub.Get();
    if (!h) return;
    const bool player = IsPlayerSide();
    // The size is unsigned, so an empty team is handled apart; 0 - 1 would wrap to a huge count
    // and set off the warning below.
    size_t benched = baseCharInfos.empty() ? 0 : baseCharInfos.size() - 1;
    if (h->btnChars.size() < benched)
        log::Warnf("[BaseCharacter] The status widget has {} member buttons for {} benched members", h->btnChars.size(),
                   benched);
    for (size_t i = 0; i < h->btnChars.size(); ++i) {
        CharHub* b = h->btnChars[i].Get();
        if (!b) continue;
        // Button i stands for the member in slot i + 1, or for the member that took its place.
        size_t slot = i + 1;
        // With slot 2 active in a team of three, the first button shows slot 1 and the second
        // shows slot 0 in place of 2.
        if (static_cast<int>(slot) == currentChar) slot = 0;
        // A button beyond the team is cleared with slot and id -1 and gets no action.
        if (slot >= baseCharInfos.size()) {
            b->Show(-1, -1, 0, player, nullptr);
            continue;
        }
        const BaseCharInfo& m = baseCharInfos[slot];
        // An enemy's buttons get no action, so a press cannot switch the enemy's member.
        auto action = player ? std::function<void(int)>([this](int s) { OnMemberButton(s); }) : nullptr;
        b->Show(static_cast<int>(slot), m.charId,
                m.maxHP > 0 ? static_cast<float>(m.hp) / static_cast<float>(m.maxHP) : 0.0f, player, action);
    }
}

// ---- body, facing, spawn positions ----

Vector3 BaseCharacter::CalculatorSpawnPos(Vector3 offset) {
    // The helper hangs under the body, so an offset follows the body's mirroring and rotation.
    // With a body scale of -1 in x, an offset of 2 to the right lands 2 to the left. The fallback
    // uses the fighter's own transform, which facing does not mirror.
    Transform* t = tmpTrans.Get();
    if (!t) return transform()->TransformPoint(offset);
    t->SetLocalPosition(offset);
    return t->position();
}

void BaseCharacter::OnRightBody() {
    if (Transform* b = bodyTrans.Get()) b->SetRotationZ(0);
}

void BaseCharacter::UpdateFacingEnemy() {
    BaseCharacter* op = _oppenent.Get();
    if (!op) return;
    // With both fighters at the same x the comparison fails and the fighter faces left.
    isFacingRight = op->transform()->position().x > transform()->position().x;
    ForceFacingEnemy();
}

void BaseCharacter::UpdateFacingEnemy(Vector3 direct) {
    // A direction with no horizontal part turns the fighter right.
    isFacingRight = direct.x >= 0;
    if (Transform* b = bodyTrans.Get()) {
        b->SetLocalScale(isFacingRight ? Vector3{1, 1, 1} : Vector3{-1, 1, 1});
        b->SetRotationZ(0);
    }
}

// Turns the body towards the opponent but leaves isFacingRight as it was, so the two can differ
// after a direct call; UpdateFacingEnemy sets both. Without an opponent just the tilt is removed.
void BaseCharacter::ForceFacingEnemy() {
    Transform* b = bodyTrans.Get();
    BaseCharacter* op = _oppenent.Get();
    if (!b) return;
    if (op) {
        const bool right = op->transform()->position().x > transform()->position().x;
        b->SetLocalScale(right ? Vector3{1, 1, 1} : Vector3{-1, 1, 1});
    }
    b->SetRotationZ(0);
}

void BaseCharacter::StopFacingEnemy() { OnRightBody(); }

Vector3 BaseCharacter::GetAtkDirection() const {
    FighterMoveController2D* mover = moveHandler.Get();
    // A fighter without a mover counts as grounded. On the ground an attack goes straight along
    // the facing side, and in the air it aims at the opponent.
    const bool grounded = !mover || mover->isGrounded();
    if (grounded || !_oppenent.Get()) {
        Vector3 r = transform()->right();
        return isFacingRight ? r : -r;
    }
    return GetOpDirection();
}

Vector3 BaseCharacter::GetOpDirection() const {
    BaseCharacter* op = _oppenent.Get();
    if (!op) return isFacingRight ? Vector3::right() : Vector3::left();
    return (op->transform()->position() - transform()->position()).normalized();
}

void BaseCharacter::MakeFighter(std::string_view namePrefix) {
    // The name, and the sound data further down, come from the current power data, so a member
    // must be active before this runs. An empty list would give a bare prefix.
    gameObject()->name = std::string(namePrefix) + currentPowerData().fighterName;
    _trans = transform();
    Transform* body = transform()->Find("BODY");
    if (!body) {
        log::Errorf("[BaseCharacter] Fighter '{}' has no BODY child; one is made", gameObject()->name);
        body = engine::GameObject::Create("BODY", transform())->transform();
    }
    bodyTrans = body;
    auto* spawnPoint = engine::GameObject::Create("SpawnPos", body);
    spawnPoint->transform()->SetLocalPosition({});
    spawnPoint->transform()->SetLocalScale({1, 1, 1});
    tmpTrans = spawnPoint->transform();

    if (auto* fx = GetComponent<FighterEffectSpam>()) {
        effectSpam = fx;
        fx->Init();
    }
    if (auto* audio = GetComponent<AudioHandle>()) {
        audioHandle = audio;
        audio->InitAudio(currentPowerData().soundData);
    }
    if (auto* ghost = GetComponentInChildren<GhostEffect>(true)) ghostEffect = ghost;
    if (auto* mover = GetComponent<FighterMoveController2D>()) {
        moveHandler = mover;
        // The callback holds a Ref to the effects instead of this, and looks it up on each
        // landing, so it does nothing once they are gone. effectSpam must be set before this copy
        // is made, which is why the effects are linked first.
        engine::Ref<FighterEffectSpam> fxRef = effectSpam;
        mover->becameGroundedAction = [fxRef] {
            if (FighterEffectSpam* fx = fxRef.Get()) fx->SpawnJumpFX();
        };
    }
    if (auto* a = GetComponent<FighterAnimator>()) animator = a;
    if (auto* badge = GetComponentInChildren<FxHero>(true)) fxHero = badge;

    if (Transform* sprite = body->Find("SPRITE")) sprite->SetLocalScale({15, 15, 1});
    Vector3 s = body->localScale();
    // Keeps the body's mirroring but drops its size: a scale of (-2, 1.5) becomes (-1, 1), and 0
    // counts as 1. z is left alone.
    auto sign = [](float v) { return v < 0 ? -1.0f : 1.0f; };
    body->SetLocalScale({sign(s.x), sign(s.y), s.z});
}

// ---- states ----

void BaseCharacter::RegisterState(StateSlot slot, std::unique_ptr<BasicState> state) {
    auto& place = states_[static_cast<size_t>(slot)];
    // The assignment below destroys the old state, so currentState must let go of it first. Its
    // ExitState is not called.
    if (currentState == place.get()) currentState = &nullState_;
    place = std::move(state);
}

void BaseCharacter::ResetToNullState() { currentState = &nullState_; }

BasicState* BaseCharacter::atkComboState(int step) const {
    if (step < 0 || step > 3) return nullptr;
    // Relies on the four combo slots following one another in StateSlot; a slot inserted between
    // them would return the wrong state.
    return GetState(static_cast<StateSlot>(static_cast<int>(StateSlot::atkCombo0) + step));
}

std::unique_ptr<BasicState> BaseCharacter::MakeSideState(StateSlot) { return nullptr; }

void BaseCharacter::MakeFSM() {
    // Slots that are already filled are kept, so states registered earlier win. For the two
    // groups, block and ultimateMove stand for the whole group: filling just one of these
    // beforehand skips the rest of its group too.
    const bool isPlayer = IsPlayerSide();
    // Block, counter, dash, charge, blast, strong attack, hits, defeat and victory.
    if (!GetState(StateSlot::block)) AddCombatStates(*this, isPlayer);
    for (StateSlot slot : {StateSlot::idle, StateSlot::move, StateSlot::atkCombo0, StateSlot::atkCombo1,
                           StateSlot::atkCombo2, StateSlot::atkCombo3})
        if (!GetState(slot))
            if (std::unique_ptr<BasicState> s = MakeSideState(slot)) RegisterState(slot, std::move(s));
    // Ultimate and ultra, with their skills.
    if (!GetState(StateSlot::ultimateMove)) AddBigMoveStates(*this, isPlayer);
    LoadLevelPower();
    // The machine rests in the null state until StartFight enters idle, so ticking it before then
    // runs no fight state.
    ResetToNullState();
}

void BaseCharacter::PowerUpLevel() {
    // At the top level nothing happens, so callers may ask at any time.
    if (currentPowerLevel + 1 >= static_cast<int>(levelPowerInfo.size())) return;
    ++currentPowerLevel;
    const CharacterInfo& d = currentPowerData();
    maxKI = IsPlayerSide() ? d.getMaxKI() : d.getMaxKI_NPC();
    // The amount stays the same and the bar is redrawn against the new maximum: 50 KI goes from
    // half of 100 to a quarter of 200.
    SetKI(KI());
    def = d.def;
    // States such as the combo steps hold copies of their record, so they must load again once the
    // level has changed, or they would go on with the old values.
    LoadStateData();
}

void BaseCharacter::LoadKillData() {
    // Slots outside this list are not reloaded, so a new state that copies power data in LoadData
    // must have its slot added here.
    static constexpr StateSlot kOrder[] = {StateSlot::idle,       StateSlot::move,         StateSlot::atkCombo0,
                                           StateSlot::atkCombo1,  StateSlot::atkCombo2,    StateSlot::atkCombo3,
                                           StateSlot::dash,       StateSlot::superMove,    StateSlot::counter,
                                           StateSlot::normalMove, StateSlot::ultimateMove, StateSlot::ultraMove};
    for (StateSlot s : kOrder)
        if (BasicState* st = GetState(s)) st->LoadData();
}

void BaseCharacter::LoadStateData() {
    // Runs before the test for effects, so a fighter without them still gets its state data.
    LoadKillData();
    FighterEffectSpam* fx = effectSpam.Get();
    if (!fx) return;
    for (const HitData& h : currentPowerData().hitDataList)
        if (!h.hitFx.empty()) fx->AddNewPrefab(h.hitFx, 3, 10);
}

const HitData* BaseCharacter::GetHitData(HitDataIndexName index) const { return currentPowerData().FindHit(index); }

}  // namespace kf
