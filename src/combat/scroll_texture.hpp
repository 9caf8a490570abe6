#pragma once
// Scrolls the texture of an effect's sprite sideways with game time (beams, energy streaks).
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace kf {

class ScrollTexture : public engine::Component {
public:
    float scrollSpeed = 0.5f;
    engine::Ref<engine::SpriteRenderer> rend;
    void Start() override;
    void Update() override;
};

}  // namespace kf
