/*
 * Keeps scene builders by index and swaps scenes through a step handed to the engine. A request
 * stores one pending operation and installs the step; its first call only reports half progress,
 * and its second unloads the old objects, builds the new scene and completes the operation.
 * Listeners are told later, through a separate notice. Registry, pending operation and listeners
 * share one static state.
 */
#include "engine/core/scene.hpp"

#include <map>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"

namespace kf::engine {
namespace {

struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

struct State {
    std::map<int, SceneEntry> registry;
    std::shared_ptr<AsyncOperation> pending;
    std::vector<std::pair<int, std::function<void(int)>>> listeners;
    int nextListener = 1;
};

// Built on first use, so a Register call made during static initialisation finds it ready.
State& SceneState() {
    static State s;
    return s;
}

}  // namespace

void SceneManager::Register(int buildIndex, std::string name, std::function<void()> build) {
    SceneState().registry[buildIndex] = SceneEntry{std::move(name), std::move(build)};
}

void SceneManager::ClearRegistry() { SceneState().registry.clear(); }

bool SceneManager::IsRegistered(int buildIndex) { return SceneState().registry.count(buildIndex) > 0; }

int SceneManager::BuildIndexOf(std::string_view name) {
    // The map runs in index order, so of two scenes with the same name the lower index wins.
    for (auto& [i, e] : SceneState().registry)
        if (e.name == name) return i;
    return -1;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    int idx = BuildIndexOf(name);
    if (idx < 0) {
        log::Errorf("[SceneManager] No scene named \"{}\"", name);
        return nullptr;
    }
    return LoadSceneAsync(idx);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        log::Errorf("[SceneManager] No scene with build index {}", buildIndex);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->index_ = buildIndex;
    // An operation replaced here is no longer advanced: it does not become done and its completed
    // callback is not run.
    SceneState().pending = op;
    Engine::I().SetPendingSceneStep([] {
        State& s = SceneState();
        auto cur = s.pending;
        // ResetState drops the operation but leaves the step installed, so the step removes itself
        // here.
        if (!cur) {
            Engine::I().SetPendingSceneStep(nullptr);
            return;
        }
        if (cur->stage_ == 0) {
            // The first frame reads the scene's data.
            cur->stage_ = 1;
            cur->progress_ = 0.5f;
            return;
        }
        // Cleared before the builder and the callback run, so a load requested by either stays
        // pending instead of being wiped. The local cur keeps the operation alive.
        s.pending.reset();
        Engine::I().SetPendingSceneStep(nullptr);
        Engine& e = Engine::I();
        e.UnloadSceneObjects(e.currentScene());
        e.SetCurrentScene(cur->index_);
        // Looked up again because the registry may have changed since the request; without a
        // builder the load still completes.
        auto it = s.registry.find(cur->index_);
        if (it != s.registry.end() && it->second.build) it->second.build();
        cur->progress_ = 1.0f;
        cur->done_ = true;
        if (cur->completed) cur->completed();
        int index = cur->index_;
        e.SetSceneLoadedNotice([index] {
            auto listeners = SceneState().listeners;  // a listener may remove itself
            for (auto& [id, fn] : listeners)
                if (fn) fn(index);
        });
    });
    return op;
}

void SceneManager::LoadScene(int buildIndex) {
    auto op = LoadSceneAsync(buildIndex);
    // Skips the half-progress call, so the step's first call already builds the scene.
    if (op) op->stage_ = 1;
}

int SceneManager::activeSceneIndex() { return Engine::I().currentScene(); }

std::string SceneManager::activeSceneName() {
    auto it = SceneState().registry.find(activeSceneIndex());
    return it == SceneState().registry.end() ? std::string() : it->second.name;
}

SceneManager::ListenerId SceneManager::AddSceneLoadedListener(std::function<void(int)> fn) {
    // Ids start at 1 and ResetState does not rewind the counter, so an old id cannot remove a
    // newer listener.
    int id = SceneState().nextListener++;
    SceneState().listeners.emplace_back(id, std::move(fn));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(ListenerId id) {
    auto& v = SceneState().listeners;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->first == id) {
            v.erase(it);
            return;
        }
}

void SceneManager::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // The mark goes on the topmost ancestor, not on the object passed in.
    Transform* root = go->transform();
    while (root->parent()) root = root->parent();
    root->gameObject()->survives_ = true;
}

void SceneManager::ResetState() {
    SceneState().pending.reset();
    SceneState().listeners.clear();
}

}  // namespace kf::engine
