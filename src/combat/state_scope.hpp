#pragma once
// The tweens and delayed calls one visit of a fighter state starts (a lunge, a flash, a timed spawn).
// They belong to that visit: they go when the state exits, when the fighter is switched off (taken
// back to its pool) and when it is destroyed, so nothing moves the fighter or spawns anything for a
// state that has ended.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"

namespace kf::engine {
class TweenHandle;
}

namespace kf {

class BaseCharacter;

class StateScope {
public:
    explicit StateScope(BaseCharacter& fighter);
    ~StateScope();
    StateScope(const StateScope&) = delete;
    StateScope& operator=(const StateScope&) = delete;

    // Binds the tween to the running visit; it is killed when the visit ends.
    engine::TweenHandle Own(engine::TweenHandle tween);
    // Calls fn after delay scaled seconds, unless the visit has ended or the fighter has been
    // switched off or destroyed by then.
    void DelayedCall(float delay, std::function<void()> fn);
    // Ends the visit: its tweens are killed and its pending calls dropped.
    void EndVisit();
    // Tweens and calls of the visit still pending.
    int PendingCount() const;
    // Kills every tween bound to the fighter's object or transform, whoever started it.
    static void KillFighterTweens(BaseCharacter& fighter);

    struct Shared;

private:
    BaseCharacter& fighter_;
    std::shared_ptr<Shared> shared_;
};

// Sits on a fighter and ends the visits of its states' scopes when the fighter is switched off or
// destroyed; StateScope adds it on first use.
class StateScopeGuard : public engine::Component {
public:
    void Watch(const std::shared_ptr<StateScope::Shared>& scope);
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EndAll();
    std::vector<std::weak_ptr<StateScope::Shared>> scopes_;
};

}  // namespace kf
