/*
 * Steps the enabled animators through their clips from one shared hook in the frame's animation
 * step. Advance first follows a transition, then moves the time, fires the events in the span it
 * crossed and samples the pose. Handlers may enter another state or destroy the animator in the
 * middle of this, so each callback is followed by a check of the object and of playSerial_, and
 * the interrupted step stops there.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace kf::engine {
namespace {

// Clips run after tweens and before the skeletons in the animation step.
constexpr int kHookOrder = -10;
// A very long frame replays at most this many whole passes of a looping clip.
constexpr int kMaxPassesPerAdvance = 8;

// Shared by all animators. The list holds Refs, whose Get gives null for an animator that is gone,
// so it does not keep them alive.
struct Registry {
    std::vector<Ref<Animator>> live;
    Engine::HookId hook = 0;
    AlphaSetter defaultAlpha;
    bool warnedNoAlpha = false;
};
Registry& AnimatorRegistry() {
    static Registry r;
    return r;
}

void RunAnimators() {
    auto live = AnimatorRegistry().live;  // an event may switch animators on or off
    for (auto& ref : live) {
        Animator* a = ref.Get();
        // An earlier animator's handler may have destroyed or disabled this one after the list was
        // copied. One enabled during the pass waits for the next step.
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(a->unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    auto& v = AnimatorRegistry().live;
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<Animator>& r) { return !r.Get(); }), v.end());
}

}  // namespace

void Animator::SetDefaultAlphaSetter(AlphaSetter setter) { AnimatorRegistry().defaultAlpha = std::move(setter); }

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, bool loop, float stateSpeed) {
    if (defaultState_.empty()) defaultState_ = name;
    for (State& s : states_)
        if (s.name == name) {
            // Replaces the state in place and leaves time_ alone, so a state that is playing goes
            // on with the new clip from the same time.
            s = State{std::move(name), std::move(clip), loop, stateSpeed};
            return;
        }
    states_.push_back(State{std::move(name), std::move(clip), loop, stateSpeed});
}

bool Animator::HasState(std::string_view name) const { return Find(name) != nullptr; }

// The pointer goes into states_ and lasts only until a state is added.
const Animator::State* Animator::Find(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

// Neither state has to exist yet: CheckTransitions looks the target up when it runs. The order of
// adding counts, as the first match wins.
void Animator::AddTransition(std::string from, std::string to, std::string parameter, bool value) {
    transitions_.push_back({std::move(from), std::move(to), std::move(parameter), value});
}

void Animator::SetBool(std::string_view parameter, bool value) {
    auto it = bools_.find(parameter);
    if (it == bools_.end())
        bools_.emplace(std::string(parameter), value);
    else
        it->second = value;
}

// A parameter that was never set reads false, so a transition waiting for false can fire without
// any SetBool.
bool Animator::GetBool(std::string_view parameter) const {
    auto it = bools_.find(parameter);
    return it != bools_.end() && it->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const State* s = Find(state);
    if (!s) {
        log::Warnf("[Animator] \"{}\" has no state \"{}\"", gameObject() ? gameObject()->name : "?", state);
        return;
    }
    current_ = s->name;
    float len = s->clip ? s->clip->length() : 0.0f;
    time_ = std::max(0.0f, normalizedTime) * len;
    // Entering at 0.5 of a 2 second clip sets the time to 1, and an event at exactly 1 is then
    // treated as already passed.
    includeStart_ = normalizedTime <= 0.0f;
    finished_ = false;
    // Changes even when the same state is played again, so a running Advance notices the restart.
    ++playSerial_;
    SampleNow();
}

// A loop of length 2 at time 5 reads 2.5. A clip without length cannot be divided by, so finished_
// decides between 0 and 1.
float Animator::normalizedTime() const {
    const State* s = Find(current_);
    if (!s || !s->clip) return 0.0f;
    float len = s->clip->length();
    if (len <= 0) return finished_ ? 1.0f : 0.0f;
    return s->loop ? time_ / len : std::min(time_, len) / len;
}

float Animator::stateTime() const {
    const State* s = Find(current_);
    if (!s || !s->clip) return 0.0f;
    float len = s->clip->length();
    if (len <= 0) return 0.0f;
    return s->loop ? std::fmod(time_, len) : std::min(time_, len);
}

void Animator::On(std::string eventName, EventHandler handler) {
    handlers_.emplace_back(std::move(eventName), std::move(handler));
}

void Animator::RemoveEventHandlers(std::string_view eventName) {
    handlers_.erase(
        std::remove_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == eventName; }),
        handlers_.end());
}

void Animator::SampleNow() {
    const State* s = Find(current_);
    if (!s || !s->clip) return;
    const AlphaSetter& alpha = alphaSetter ? alphaSetter : AnimatorRegistry().defaultAlpha;
    if (!alpha && !AnimatorRegistry().warnedNoAlpha) {
        for (const auto& c : s->clip->curves())
            if (c.property == AnimationClip::Property::Alpha) {
                AnimatorRegistry().warnedNoAlpha = true;
                log::Warn("[Animator] A clip has alpha keys but no alpha hook is set; they are skipped");
                break;
            }
    }
    s->clip->Sample(transform(), stateTime(), alpha);
}

// Returns false when a handler destroyed the animator or entered a state; the caller must then
// return without touching a member.
bool Animator::FireEvents(const State& s, float from, float to, bool includeFrom, uint64_t serial) {
    if (!s.clip) return true;
    Ref<Animator> self(this);
    bool stillHere = true;
    s.clip->ForEachEvent(from, to, includeFrom, [&](const ClipEvent& e) {
        // ForEachEvent cannot be stopped early, so the events left over are skipped here.
        if (!stillHere) return;
        // Copy: a handler may add or remove handlers.
        auto handlers = handlers_;
        for (auto& [name, fn] : handlers) {
            if (name != e.name || !fn) continue;
            fn(e);
            // The object is tested first, because playSerial_ may be read only while it exists.
            if (!self.Get() || playSerial_ != serial) {
                stillHere = false;
                return;
            }
        }
    });
    return stillHere;
}

bool Animator::Completed(const State& s, uint64_t serial) {
    if (!onClipComplete) return true;
    Ref<Animator> self(this);
    // Copied because the callback may assign a new onClipComplete while it runs.
    auto fn = onClipComplete;
    fn(s.name);
    return self.Get() && playSerial_ == serial;
}

bool Animator::CheckTransitions() {
    for (const Transition& t : transitions_) {
        // Skipping the current state as a target keeps a parameter that stays set from restarting
        // it at each step. One transition is taken per step: with A to B and B to C both met, C is
        // reached in the second.
        if ((t.from.empty() || t.from == current_) && t.to != current_ && GetBool(t.parameter) == t.value &&
            Find(t.to)) {
            Play(t.to);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float dt) {
    if (current_.empty()) {
        if (defaultState_.empty()) return;
        Play(defaultState_);
        // The default name may have no state behind it; Play then leaves current_ empty.
        if (current_.empty()) return;
    }
    CheckTransitions();
    const State* found = Find(current_);
    if (!found) return;
    const State s = *found;  // a handler may add states and move the vector
    const uint64_t serial = playSerial_;
    float len = s.clip ? s.clip->length() : 0.0f;
    float t0 = time_;
    float t1 = t0 + std::max(0.0f, dt * speed * s.speed);
    bool fromStart = includeStart_;
    // Cleared before any handler runs, so a Play inside one can set it again.
    includeStart_ = false;

    // A looping clip without length comes here too, which avoids the division by len below; it
    // completes once, like a one-shot.
    if (!s.loop || len <= 0.0f) {
        time_ = t1;
        if (!finished_) {
            // With length 2, a step from 1.8 to 2.3 fires the events after 1.8 up to and including
            // 2.
            float a = std::min(t0, len), b = std::min(t1, len);
            if (!FireEvents(s, a, b, fromStart, serial)) return;
            if (t1 >= len) {
                finished_ = true;
                // The last pose is shown before the callback, which may play another state whose
                // pose must not be overwritten.
                SampleNow();
                Completed(s, serial);
                return;
            }
        }
        SampleNow();
        return;
    }

    time_ = t1;
    // With length 2, a step from 1.5 to 6.5 crosses three ends: the rest of pass 0, two whole
    // passes, then 0 to 0.5 of the new one. Later passes include their start, so events at 0 fire
    // again.
    double p0 = std::floor(t0 / len), p1 = std::floor(t1 / len);
    float local0 = t0 - static_cast<float>(p0) * len;
    float local1 = t1 - static_cast<float>(p1) * len;
    if (p1 == p0) {
        if (!FireEvents(s, local0, local1, fromStart, serial)) return;
    } else {
        // The rest of this pass, any whole passes the frame skipped, then the start of the new one.
        if (!FireEvents(s, local0, len, fromStart, serial) || !Completed(s, serial)) return;
        int whole = static_cast<int>(std::min<double>(p1 - p0 - 1, kMaxPassesPerAdvance));
        for (int i = 0; i < whole; ++i)
            if (!FireEvents(s, 0, len, true, serial) || !Completed(s, serial)) return;
        if (!FireEvents(s, 0, local1, true, serial)) return;
    }
    SampleNow();
}

void Animator::OnEnable() {
    Registry& r = AnimatorRegistry();
    // Taking the old hook out first leaves a single one, however many animators are enabled; a
    // second would advance them all twice per step.
    if (r.hook != 0) Engine::I().RemoveHook(r.hook);
    r.hook = Engine::I().AddHook(FrameStep::Animate, RunAnimators, kHookOrder);
    Ref<Animator> self(this);
    if (std::find(r.live.begin(), r.live.end(), self) == r.live.end()) r.live.push_back(self);
    if (current_.empty() && !defaultState_.empty()) Play(defaultState_);
}

// The state and its time are kept, so enabling the animator again resumes where it stopped.
void Animator::OnDisable() {
    auto& v = AnimatorRegistry().live;
    Ref<Animator> self(this);
    v.erase(std::remove(v.begin(), v.end(), self), v.end());
}

void Animator::OnDestroy() { OnDisable(); }

}  // namespace kf::engine
