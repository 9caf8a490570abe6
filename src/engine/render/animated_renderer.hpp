#pragma once
// A renderer that moves on its own (particles, lightning, scrolling lines): stepped once per frame in
// the animation step, after Update and routines and before LateUpdate, once RenderSystem::Init has
// run (use the null backend where nothing is shown).
#include <vector>

#include "engine/render/renderer_2d.hpp"

namespace kf::engine {

class AnimatedRenderer : public Renderer2D {
public:
    AnimatedRenderer();
    ~AnimatedRenderer() override;
    // dt is scaled time unless the renderer asks for unscaled time itself.
    virtual void Simulate(float dt) = 0;
    static const std::vector<AnimatedRenderer*>& All();
};

}  // namespace kf::engine
