#include "engine/render/animated_renderer.hpp"

#include <algorithm>

#include "engine/render/render_system.hpp"

namespace kf::engine {

namespace {
std::vector<AnimatedRenderer*>& Registry() {
    // Never destroyed: components may outlive static destruction order at exit.
    static auto* r = new std::vector<AnimatedRenderer*>();
    return *r;
}
}  // namespace

AnimatedRenderer::AnimatedRenderer() {
    Registry().push_back(this);
    RenderSystem::EnsureAnimateHook();
}

AnimatedRenderer::~AnimatedRenderer() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<AnimatedRenderer*>& AnimatedRenderer::All() { return Registry(); }

}  // namespace kf::engine
