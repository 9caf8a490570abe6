#pragma once
// A behaviour attached to a game object. The frame loop calls its lifecycle methods; it can run
// routines and delayed calls that it owns.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace kf::engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    // The behaviour's own switch. Turning it off runs OnDisable but keeps its routines running.
    bool enabled() const { return enabledSelf_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a routine; its first step runs before this returns. Refused (with a log line) while the
    // object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Calls fn after t scaled seconds. Delayed calls go on while the object is inactive; they end
    // when they run, are cancelled, or the component is destroyed.
    void Invoke(std::function<void()> fn, float t, std::string key = {});
    // Calls fn after t scaled seconds and then every `rate` seconds.
    void InvokeRepeating(std::function<void()> fn, float t, float rate, std::string key = {});
    // Cancels every delayed call of this component, or only those made with the key.
    void CancelInvokes();
    void CancelInvoke(std::string_view key);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view key) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabledSelf_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    size_t orderIndex_ = 0;  // place in the frame loop's update order
};

}  // namespace kf::engine
