#pragma once
// The frame loop and the registry of every live object. One instance, reached through Engine::I().
//
// Each frame, in order: 1 input hooks (events, window), pending scene load; 2 Start of components
// enabled since the last frame; 3 Update; 4 routines and delayed calls whose wait has ended;
// 5 animation hooks (tweens, clips, skeletons, particles, pools); 6 LateUpdate; 7 render hooks;
// 8 end-of-frame routines; 9 deferred destruction.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"

namespace kf::engine {

enum class FrameStep { Input, Animate, Render, EndOfFrame };

struct EngineConfig {
    bool fixedStep = true;          // every frame is exactly 1/60 s (headless, tests)
    float maxGameplayDelta = 0.1f;  // real-time driver: longest scaled step a frame may take
    int targetFps = 60;
};

class Engine {
public:
    static Engine& I();

    void Configure(const EngineConfig& config);
    const EngineConfig& config() const { return config_; }

    // Runs one whole frame.
    void Frame();
    void RunFrames(int frames);
    // Real-time loop: frames paced to the target rate until Quit() or keepGoing() is false.
    void Run(const std::function<bool()>& keepGoing = {});
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Destroys every object (OnDisable, OnDestroy) and clears time, routines, hooks and scenes:
    // a fresh engine, for tests and for shutting down.
    void Reset();

    using HookId = int;
    HookId AddHook(FrameStep step, std::function<void()> fn, int order = 0);
    // Called at the start of every Reset(), before objects go. Unlike frame hooks these stay
    // registered: modules that keep state outside objects (tweens, input) drop it here.
    int AddResetListener(std::function<void()> fn);
    void RemoveHook(HookId id);

    void BroadcastApplicationFocus(bool hasFocus);
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();

    // Objects in creation order (destroyed ones are skipped). f may create objects: those made during
    // the walk are not visited.
    template <class F>
    void ForEachObject(F&& f) const {
        const size_t n = objects_.size();
        for (size_t i = 0; i < n && i < objects_.size(); ++i)
            if (GameObject* o = objects_[i].get(); o && !o->destroyed_) f(o);
    }
    // Components in creation order: the order Update runs in. f may create components: those made
    // during the walk are not visited.
    template <class F>
    void ForEachComponent(F&& f) const {
        const size_t n = order_.size();
        for (size_t i = 0; i < n && i < order_.size(); ++i)
            if (Component* c = order_[i]; c && !c->destroyed_) f(c);
    }
    size_t objectCount() const;

    // Internal entry points used by the object model.
    GameObject* NewObject(std::string name, Transform* parent, bool rect);
    void RegisterComponent(Component* c);
    void ActivateTree(GameObject* go, bool active);
    void QueueStart(Component* c);
    void DestroyLater(Object* o, float delay);
    void DestroyNow(GameObject* go);
    void UnloadSceneObjects(int sceneIndex);
    int currentScene() const { return currentScene_; }
    void SetCurrentScene(int index);

    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineHandle h);
    void StopRoutinesOf(const Component* owner);
    bool IsRoutineRunning(RoutineHandle h) const;
    void AddInvoke(Component* owner, std::function<void()> fn, float t, float rate, std::string key);
    void CancelInvokes(const Component* owner, std::string_view key, bool all);
    bool IsInvoking(const Component* owner, std::string_view key, bool any) const;

    void SetPendingSceneStep(std::function<void()> step) { sceneStep_ = std::move(step); }
    void SetSceneLoadedNotice(std::function<void()> notice) { sceneLoadedNotice_ = std::move(notice); }

private:
    Engine() = default;
    struct Hook {
        HookId id;
        FrameStep step;
        int order;
        std::function<void()> fn;
    };
    struct Invocation;
    struct PendingDestroy {
        Object* object;
        uint32_t slot, generation;
        double due;
    };

    void AdvanceTime();
    void RunHooks(FrameStep step);
    void RunStarts();
    void RunRoutines(bool endOfFrame);
    void RunInvokes();
    void RunDestroys();
    void Compact();
    void FreeComponent(Component* c);
    void CollectTree(GameObject* go, std::vector<GameObject*>& out);

    EngineConfig config_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> order_;
    std::vector<Component*> startQueue_;
    std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
    std::vector<std::unique_ptr<Invocation>> invokes_;
    std::vector<PendingDestroy> destroys_;
    std::vector<Hook> hooks_;
    std::vector<std::pair<int, std::function<void()>>> resetListeners_;
    std::function<void()> sceneStep_;
    std::function<void()> sceneLoadedNotice_;
    HookId nextHook_ = 1;
    uint64_t nextRoutine_ = 1;
    int currentScene_ = -1;
    bool quitRequested_ = false;
    bool inFrame_ = false;
    bool needsCompact_ = false;
};

// Builds a fresh object tree from the template registered under path; null (and a log line) when
// there is none.
GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
// Destroys an object or a component at the end of this frame, or after delay scaled seconds.
void Destroy(Object* object, float delay = 0.0f);

namespace detail {
// Whether components of one concrete class are a T, remembered per class: the searches below run
// every frame over every component, and a failed dynamic_cast compares type names all the way up.
template <class T>
bool IsA(Component* c) {
    static std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*c);
    if (auto it = known.find(type); it != known.end()) return it->second;
    const bool is = dynamic_cast<T*>(c) != nullptr;
    known.emplace(type, is);
    return is;
}
}  // namespace detail

// First component of type T on an active object, in creation order.
template <class T>
T* FindObjectOfType() {
    T* found = nullptr;
    Engine::I().ForEachComponent([&](Component* c) {
        if (found || !detail::IsA<T>(c)) return;
        if (auto* t = dynamic_cast<T*>(c); t && c->gameObject()->activeInHierarchy()) found = t;
    });
    return found;
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    Engine::I().ForEachComponent([&](Component* c) {
        if (!detail::IsA<T>(c)) return;
        if (auto* t = dynamic_cast<T*>(c); t && c->gameObject()->activeInHierarchy()) out.push_back(t);
    });
    return out;
}

}  // namespace kf::engine
