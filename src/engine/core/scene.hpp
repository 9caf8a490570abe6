#pragma once
// Scenes registered by build index as builder functions, loaded asynchronously with progress.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kf::engine {

class GameObject;

// Progress of a scene load: runs from 0 to exactly 1; isDone when the new scene stands.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    int buildIndex() const { return index_; }
    // Called once the new scene stands (before its first Start).
    std::function<void()> completed;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int index_ = -1;
    int stage_ = 0;
};

class SceneManager {
public:
    static void Register(int buildIndex, std::string name, std::function<void()> build);
    static void ClearRegistry();
    static bool IsRegistered(int buildIndex);

    // The load starts next frame and stands the frame after; the loaded notice is sent after the
    // new scene's first end-of-frame step. A second request replaces a load still pending.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Loads at the start of the next frame, with no intermediate progress.
    static void LoadScene(int buildIndex);

    static int activeSceneIndex();
    static std::string activeSceneName();
    static int BuildIndexOf(std::string_view name);

    using ListenerId = int;
    static ListenerId AddSceneLoadedListener(std::function<void(int buildIndex)> fn);
    static void RemoveSceneLoadedListener(ListenerId id);

    static void DontDestroyOnLoad(GameObject* go);
    // Forgets registered listeners and the pending load (the registry stays).
    static void ResetState();
};

}  // namespace kf::engine
