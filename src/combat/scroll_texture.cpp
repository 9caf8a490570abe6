/*
 * Sets the offset from total game time instead of adding steps, so sprites of equal speed scroll
 * together.
 */
#include "combat/scroll_texture.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"

namespace kf {

void ScrollTexture::Start() { rend = GetComponent<engine::SpriteRenderer>(); }

void ScrollTexture::Update() {
    if (auto* r = rend.Get()) r->uvOffset = {engine::Time::time() * scrollSpeed, 0};
}

}  // namespace kf
