#pragma once
// Plays keyframe clips on its object through named states. Each state plays one clip, looping or
// once; bool parameters drive simple transitions (state A -> B when a parameter has a value); clip
// events call the functions registered under their names. Animators advance in the frame's
// animation step, after tweens.
//
//   auto* anim = dialog->AddComponent<Animator>();
//   anim->AddState("Open", openClip);
//   anim->AddState("Idle", idleClip, true);
//   anim->AddTransition("Open", "Idle", "opened", true);
//   anim->On("Shown", [&](const ClipEvent&) { ... });
//   anim->Play("Open");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf::engine {

class Animator : public Component {
public:
    using EventHandler = std::function<void(const ClipEvent&)>;

    // The first state added is the default one; it starts at the first animation step if nothing
    // has been played yet.
    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip, bool loop = false,
                  float stateSpeed = 1.0f);
    bool HasState(std::string_view name) const;
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    // from = "" means any state.
    void AddTransition(std::string from, std::string to, std::string parameter, bool value);

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    // Enters the state from normalizedTime (0 = its start) and shows its first pose at once. An
    // unknown state is logged and ignored.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    const std::string& currentState() const { return current_; }
    bool IsInState(std::string_view state) const { return current_ == state; }
    // Passes played plus the share of the current one (a finished one-shot reads 1).
    float normalizedTime() const;
    // Seconds into the current pass.
    float stateTime() const;

    float speed = 1.0f;
    bool unscaledTime = false;

    // Several handlers may listen to one event name; they run in the order they were added.
    void On(std::string eventName, EventHandler handler);
    void RemoveEventHandlers(std::string_view eventName);
    // Called at the end of each pass of a state's clip, with the state name.
    std::function<void(const std::string& state)> onClipComplete;

    // The alpha hook for this animator; falls back to the default one.
    AlphaSetter alphaSetter;
    static void SetDefaultAlphaSetter(AlphaSetter setter);

    // Moves the current state on by dt seconds (before speed). The animation step calls it.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        bool loop;
        float speed;
    };
    struct Transition {
        std::string from, to, parameter;
        bool value;
    };
    const State* Find(std::string_view name) const;
    void SampleNow();
    bool FireEvents(const State& s, float from, float to, bool includeFrom, uint64_t serial);
    bool Completed(const State& s, uint64_t serial);
    bool CheckTransitions();

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::map<std::string, bool, std::less<>> bools_;
    std::vector<std::pair<std::string, EventHandler>> handlers_;
    std::string defaultState_;
    std::string current_;
    float time_ = 0;             // seconds since the state began, passes included
    bool includeStart_ = false;  // the next advance fires events at the very start
    bool finished_ = false;      // a one-shot reached its end
    uint64_t playSerial_ = 0;    // changes whenever a state is entered
};

}  // namespace kf::engine
