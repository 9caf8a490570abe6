#pragma once
// The fighter's animation control: loads the active member's skeleton data, applies its skin, plays,
// queues and clears animations on track 0 without restarting a running one, and turns the attacks'
// "Hit" events into the hit data index and an armed attack box.
#include <string_view>

#include "engine/anim/skeleton_animation.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf {

class BaseCharacter;

class FighterAnimator : public engine::Component {
public:
    engine::Ref<engine::SkeletonAnimation> mSkeletonAnimation;
    engine::Ref<engine::GameObject> mAttackCollider;
    engine::Ref<BaseCharacter> mCharacter;

    // Skeleton data of the game state's active hero (player) or enemy.
    void GetDataAsset(bool isPlayer);
    // Rebuilds the skeleton with that skin and subscribes the handlers again.
    void ChangeSkin(std::string_view _name);
    void OnStart();
    // Plays the animation unless it is already the current one.
    void Play(std::string_view _name);
    // Queues the animation behind the current one unless it is the current one.
    void Add(std::string_view _name);
    // Plays the animation from its start, whatever plays.
    void PlayAny(std::string_view _name);
    void Clear();

    // The name of the animation current on track 0, empty when none.
    std::string_view CurrentName() const;

    void Awake() override;

private:
    // Finds the references still missing (a template may add them after this component).
    void Resolve();
    void OnEvent(std::string_view animation, std::string_view eventName);
    void OnAnimationStart(std::string_view animation);
    void SetColliderActive(bool on);
};

}  // namespace kf
