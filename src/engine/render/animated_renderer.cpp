#include "engine/render/animated_renderer.hpp"

#include <algorithm>

namespace kf::engine {

namespace {
std::vector<AnimatedRenderer*>& Registry() {
    // Never destroyed: components may outlive static destruction order at exit.
    static auto* r = new std::vector<AnimatedRenderer*>();
    return *r;
}
}  // namespace

// The animation hook is not touched here: effects are often spawned from inside frame hooks
// (animation events), where changing the hook list is not allowed. RenderSystem::Init hooks it.
AnimatedRenderer::AnimatedRenderer() { Registry().push_back(this); }

AnimatedRenderer::~AnimatedRenderer() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<AnimatedRenderer*>& AnimatedRenderer::All() { return Registry(); }

}  // namespace kf::engine
