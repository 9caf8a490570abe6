/*
 * Forwards a component's routines and delayed calls to the Engine singleton, passing itself as
 * owner, and handles the enabled switch. The enableCalled_ flag it shares with Engine keeps
 * OnEnable and OnDisable paired.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace kf::engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const { return gameObject_->name; }

void Component::SetEnabled(bool on) {
    if (enabledSelf_ == on) return;
    enabledSelf_ = on;
    // On an inactive or not yet awoken object only the flag changes; Engine::ActivateTree reads it
    // when the object is switched on.
    if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (on && !enableCalled_) {
        enableCalled_ = true;
        OnEnable();
        Engine::I().QueueStart(this);
    } else if (!on && enableCalled_) {
        // Cleared before the callback, so an OnDisable that calls SetEnabled(true) gets a matching
        // OnEnable.
        enableCalled_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabledSelf_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) { return Engine::I().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { Engine::I().StopRoutine(handle); }
void Component::StopAllRoutines() { Engine::I().StopRoutinesOf(this); }
bool Component::IsRoutineRunning(RoutineHandle handle) const { return Engine::I().IsRoutineRunning(handle); }

void Component::Invoke(std::function<void()> fn, float t, std::string key) {
    Engine::I().AddInvoke(this, std::move(fn), t, 0.0f, std::move(key));
}
void Component::InvokeRepeating(std::function<void()> fn, float t, float rate, std::string key) {
    // The engine takes a rate of 0 as a single call, so a rate of zero or less becomes a tiny
    // positive one, which in practice repeats once per frame.
    Engine::I().AddInvoke(this, std::move(fn), t, rate > 0 ? rate : 0.0001f, std::move(key));
}
void Component::CancelInvokes() { Engine::I().CancelInvokes(this, {}, true); }
void Component::CancelInvoke(std::string_view key) { Engine::I().CancelInvokes(this, key, false); }
bool Component::IsInvoking() const { return Engine::I().IsInvoking(this, {}, true); }
bool Component::IsInvoking(std::string_view key) const { return Engine::I().IsInvoking(this, key, false); }

}  // namespace kf::engine
