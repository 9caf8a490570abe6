#pragma once
// After-image trail for the skeleton on the same object: while on, it keeps a few copies of past
// poses, each in the trail colour and fading as it ages, drawn behind the live skeleton. Switching
// off lets the copies already made fade out.
#include <vector>

#include "engine/anim/skeleton_mesh.hpp"
#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"

namespace kf::engine {

class SkeletonGhost : public Component {
public:
    bool ghostingEnabled = false;
    Color color = Color(1, 1, 1, 0.6f);  // the alpha is the newest copy's
    bool additive = true;
    int maximumGhosts = 4;
    float spawnInterval = 0.05f;  // seconds between copies
    float fadeTime = 0.25f;       // a copy's life

    void Run(Color c) {
        color = c;
        ghostingEnabled = true;
    }
    void Run() { ghostingEnabled = true; }
    void Stop() { ghostingEnabled = false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Ages the copies by delta seconds and takes a new one when due.
    void Step(float delta);
    // Appends the live copies, oldest first.
    void AppendMesh(SkeletonMesh& out) const;
    int ghostCount() const { return static_cast<int>(ghosts_.size()); }
    void ClearGhosts() { ghosts_.clear(); }

private:
    struct Ghost {
        SkeletonMesh mesh;
        float age = 0;
    };
    std::vector<Ghost> ghosts_;
    float sinceLast_ = 0;
    Engine::HookId hook_ = 0;
};

}  // namespace kf::engine
