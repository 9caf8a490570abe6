/*
 * Connects the skeleton's animations with the fighter's attack box. GetDataAsset puts the rig on
 * the skeleton, ChangeSkin then builds it and has OnStart attach the handlers, and from there
 * animation events open the box, name the hit it deals and close it again. Play, Add and PlayAny
 * work on track 0 and do nothing while the skeleton has no state.
 */
#include "combat/fighter_animator.hpp"

#include <fmt/format.h>

#include "combat/base_character.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "flow/game_manager.hpp"

namespace kf {

namespace {
bool Loops(std::string_view name) { return name == "idle_3_1" || name == "run"; }

struct HitEventRow {
    std::string_view animation;
    HitDataIndexName index;
};
// The attacks whose "Hit" key frame names the hit they deal.
constexpr HitEventRow kHitEvents[] = {
    {"Atk_Combo_0", HitDataIndexName::ATK_COMBO_1},        {"Atk_Combo_7", HitDataIndexName::ATK_COMBO_2},
    {"Atk_Combo_2", HitDataIndexName::ATK_COMBO_3},        {"Atk_Combo_3", HitDataIndexName::ATK_COMBO_4},
    {"Atk_Combo_3-Rush", HitDataIndexName::ATK_COMBO_4},   {"Atk_Strong_1", HitDataIndexName::SUPER_ATK_1},
    {"Atk_Strong_Dash", HitDataIndexName::SUPER_ATK_PUSH}, {"Atk_Combo_1", HitDataIndexName::DASH_ATK},
    {"Atk_Combo_4", HitDataIndexName::DASH_ATK},           {"Atk_Combo_5", HitDataIndexName::DASH_ATK},
    {"Counter_prepare", HitDataIndexName::COUNTER_ATK},
};
// Skill animations whose "Hit" events belong to their skill objects, not to the attack box.
constexpr std::string_view kSkillAnimations[] = {"Skill_Ultimate_Aster", "Skill_Wave_Aster", "Skill_Ultimate_Rush",
                                                 "2Skill_Wave_Rain4567", "Normal_Skill_Duo", "Normal_Skill_Duo2"};
}  // namespace

void FighterAnimator::Awake() { Resolve(); }

// Fills only the references that are still empty, so it can be called again; GetDataAsset and
// ChangeSkin do so and work even before Awake has run.
void FighterAnimator::Resolve() {
    if (!mSkeletonAnimation) mSkeletonAnimation = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (!mAttackCollider)
        if (engine::Transform* atk = transform()->FindDeep("ATK_COLLIDER")) mAttackCollider = atk->gameObject();
    if (!mCharacter) mCharacter = GetComponent<BaseCharacter>();
}

void FighterAnimator::GetDataAsset(bool isPlayer) {
    auto& gm = GameManager::I();
    Resolve();
    const std::string path = isPlayer ? fmt::format("characters/DataAssets/Players/{}", gm.player())
                                      : fmt::format("characters/DataAssets/Enemys/{}", gm.npc);
    engine::SkeletonAnimation* skel = mSkeletonAnimation.Get();
    if (!skel) {
        engine::log::Errorf("[FighterAnimator] '{}' has no skeleton to take '{}'", name(), path);
        return;
    }
    // Only stores the asset; this class builds the skeleton from it in ChangeSkin. A failed load
    // leaves the earlier asset in place.
    if (auto data = engine::SkeletonLibrary::Get(path))
        skel->skeletonDataAsset = std::move(data);
    else
        engine::log::Errorf("[FighterAnimator] No skeleton data at '{}'; the fighter keeps its rig", path);
}

void FighterAnimator::ChangeSkin(std::string_view _name) {
    Resolve();
    engine::SkeletonAnimation* skel = mSkeletonAnimation.Get();
    if (!skel) return;
    skel->initialSkinName = std::string(_name);
    // The skin is looked up in the asset, so GetDataAsset has to come first; an unknown name is
    // replaced by the empty one before Initialize reads it.
    if (skel->skeletonDataAsset && !skel->skeletonDataAsset->FindSkin(_name) && !_name.empty()) {
        engine::log::Warnf("[FighterAnimator] Skin '{}' is not in the rig; the default skin is shown", _name);
        skel->initialSkinName.clear();
    }
    if (!skel->Initialize(true)) {
        engine::log::Errorf("[FighterAnimator] '{}' has no skeleton data; nothing is drawn", name());
        return;
    }
    // The handlers hang on the animation state, so they are attached only after Initialize has
    // succeeded.
    OnStart();
}

void FighterAnimator::OnStart() {
    engine::SkeletonAnimation* skel = mSkeletonAnimation.Get();
    engine::AnimationState* state = skel ? skel->state() : nullptr;
    if (!state) return;
    // The handlers hold a Ref and not a bare pointer, so an event that comes after this component
    // is gone finds null and does nothing.
    engine::Ref<FighterAnimator> self = this;
    state->onEvent.Add([self](engine::TrackEntry& e, const engine::AnimationEvent& ev) {
        if (FighterAnimator* a = self.Get()) a->OnEvent(e.name(), ev.name);
    });
    state->onStart.Add([self](engine::TrackEntry& e) {
        if (FighterAnimator* a = self.Get()) a->OnAnimationStart(e.name());
    });
    state->onComplete.Add([self](engine::TrackEntry&) {
        if (FighterAnimator* a = self.Get()) a->SetColliderActive(false);
    });
}

// Gives an empty name when nothing plays, which matches no real animation, so Play and Add go
// ahead.
std::string_view FighterAnimator::CurrentName() const {
    engine::SkeletonAnimation* skel = mSkeletonAnimation.Get();
    engine::AnimationState* state = skel ? skel->state() : nullptr;
    engine::TrackEntry* cur = state ? state->GetCurrent(0) : nullptr;
    if (!cur || !cur->animation) return {};
    return cur->name();
}

void FighterAnimator::Play(std::string_view _name) {
    engine::SkeletonAnimation* skel = mSkeletonAnimation.Get();
    if (!skel || !skel->state()) return;
    // A name already playing is left to run on, so a caller may repeat Play each frame; to restart
    // the same animation use PlayAny, or Clear first.
    if (CurrentName() == _name) return;
    skel->state()->SetAnimation(0, _name, Loops(_name));
}

void FighterAnimator::Add(std::string_view _name) {
    engine::SkeletonAnimation* skel = mSkeletonAnimation.Get();
    if (!skel || !skel->state()) return;
    if (CurrentName() == _name) return;
    skel->state()->AddAnimation(0, _name, Loops(_name), 0);
}

// Restarts the animation even if it is current, and loops only idle_3_1, so run plays once here.
void FighterAnimator::PlayAny(std::string_view _name) {
    engine::SkeletonAnimation* skel = mSkeletonAnimation.Get();
    if (!skel || !skel->state()) return;
    skel->state()->SetAnimation(0, _name, _name == "idle_3_1");
}

void FighterAnimator::Clear() {
    engine::SkeletonAnimation* skel = mSkeletonAnimation.Get();
    if (!skel || !skel->state()) return;
    skel->state()->SetEmptyAnimations(0);
}

void FighterAnimator::OnEvent(std::string_view animation, std::string_view eventName) {
    if (eventName != "Hit") return;
    for (std::string_view skill : kSkillAnimations)
        if (animation == skill) return;
    bool known = false;
    for (const HitEventRow& row : kHitEvents) {
        if (row.animation != animation) continue;
        known = true;
        // Set before the box opens below, so the first contact already finds the right hit:
        // Atk_Combo_7, for example, sets ATK_COMBO_2.
        if (BaseCharacter* c = mCharacter.Get()) c->SetHitDataIndex(row.index);
        break;
    }
    // An animation missing from the table leaves the last index in force and still opens the box.
    if (!known) engine::log::Info(fmt::format("khong co su kien ----------->>{}", animation));
    SetColliderActive(true);
}

void FighterAnimator::OnAnimationStart(std::string_view animation) {
    const bool dashAttack = animation == "Atk_Combo_1" || animation == "Atk_Combo_4" || animation == "Atk_Combo_5";
    // The dash attack's box is live from its first frame, and the fighter reappears right beside the
    // opponent: the blow it deals then is the dash attack's, not whatever the last attack left (or
    // none, which would use the box up without a hit).
    if (dashAttack)
        if (BaseCharacter* c = mCharacter.Get()) c->SetHitDataIndex(HitDataIndexName::DASH_ATK);
    // For other animations this closes the box, so one left open by an interrupted attack does not
    // carry over into the next animation.
    SetColliderActive(dashAttack);
}

void FighterAnimator::SetColliderActive(bool on) {
    if (engine::GameObject* atk = mAttackCollider.Get()) atk->SetActive(on);
}

}  // namespace kf
