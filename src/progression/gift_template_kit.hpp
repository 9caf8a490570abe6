/*
 * Builds the small pictures and styles the labels that the gift templates place on their panels
 * and buttons.
 */
#pragma once
// Small layout helpers shared by the gift and exchange templates.
#include <string>

#include "art/sprites.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "flow/flow_widgets.hpp"

namespace kf::giftkit {

// A null `sprite` leaves the image without a picture. Raycasts are off so that the icon does not
// take clicks meant for the button under it.
inline engine::Image* Icon(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                           engine::Vector2 pos, const char* sprite) {
    engine::GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    if (sprite) img->SetSprite(art::Sprites::Get(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// Returns the label it was given, so calls can be chained. It overwrites the colour, so set a
// different one afterwards or pass it as `c`.
inline engine::Text* Outlined(engine::Text* t, engine::Color c = engine::Color::white()) {
    t->color = c;
    t->outline = true;
    t->outlineColor = engine::Color::Hex(0x10131f);
    t->outlineWidth = 3;
    t->shadow = false;
    return t;
}

}  // namespace kf::giftkit
