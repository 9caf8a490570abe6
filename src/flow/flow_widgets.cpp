/*
 * Builds small UI pieces in code and hands back the object or component a screen goes on using,
 * such as a bar's fill or a button. Node is the base: Label, MakeButton, Bar and PointingHand
 * create their objects through it and add components on top. The images of bars and guides turn
 * raycastTarget off, so they take no pointer hits from the controls beneath them.
 */
#include "flow/flow_widgets.hpp"

#include <memory>

#include "art/ui_skin.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/widgets.hpp"

namespace kf::flowui {

using engine::GameObject;
using engine::Vector2;

GameObject* Node(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 pos) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rt = go->rectTransform();
    rt->sizeDelta = size;
    rt->anchoredPosition = pos;
    return go;
}

GameObject* FullSizeNode(const std::string& name, engine::Transform* parent) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->StretchToParent();
    return go;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 pos, float fontSize,
                    bool bold) {
    GameObject* go = Node(name, parent, size, pos);
    auto* t = go->AddComponent<engine::Text>();
    t->fontSize = fontSize;
    t->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    t->color = engine::Color::white();
    t->shadow = true;
    // The box limits the text: fontSize is the upper bound, so long strings shrink to fit, down to
    // 12, and short ones do not grow past the size asked for.
    t->bestFit = true;
    t->maxSize = fontSize;
    t->minSize = 12.0f;
    return t;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, Vector2 pos, bool warm,
                           engine::Text** label, Vector2 size) {
    GameObject* go = Node(name, parent, size, pos);
    auto* face = go->AddComponent<art::SkinButton>();
    face->tone = warm ? art::ButtonTone::Warm : art::ButtonTone::Cool;
    auto* b = go->AddComponent<engine::Button>();
    b->transition = engine::SelectionTransition::Scale;
    // The text box is 16 narrower and 8 shorter than the button, 244 by 72 at the default 260 by
    // 80, which keeps long labels off the edges.
    engine::Text* t = Label("Text", go->transform(), size - Vector2{16, 8}, {}, 30.0f, true);
    t->outline = true;
    t->shadow = false;
    // Callers that do not need the text may pass null.
    if (label) *label = t;
    return b;
}

engine::Image* AddColourImage(GameObject* go, engine::Color color, float radius) {
    auto* img = go->AddComponent<engine::Image>();
    img->color = color;
    if (radius > 0) {
        img->shape = engine::ImageShape::RoundedRect;
        img->cornerRadius = radius;
    }
    return img;
}

engine::Image* Bar(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 pos, engine::Color fill) {
    GameObject* track = Node(name, parent, size, pos);
    AddColourImage(track, engine::Color{0.05f, 0.06f, 0.1f, 0.85f})->raycastTarget = false;
    // Six units less each way leave a dark rim of three on each side of the fill.
    GameObject* inner = Node("Fill", track->transform(), size - Vector2{6, 6});
    auto* img = AddColourImage(inner, fill);
    img->type = engine::ImageType::Filled;
    img->fillMethod = engine::FillMethod::Horizontal;
    img->raycastTarget = false;
    return img;
}

GameObject* PointingHand(engine::Transform* parent, bool fromAbove, float y) {
    GameObject* hand = Node("Hand", parent, {90, 110}, {0, y});
    GameObject* ring = Node("Ring", hand->transform(), {64, 64}, {0, fromAbove ? -90.0f : 90.0f});
    auto* r = ring->AddComponent<engine::Image>();
    r->shape = engine::ImageShape::Circle;
    r->color = engine::Color{1.0f, 0.82f, 0.3f, 0.25f};
    r->outlineWidth = 4;
    r->outlineColor = engine::Color::Hex(0xffd25a);
    r->raycastTarget = false;
    engine::Text* finger = Label("Finger", hand->transform(), {90, 70}, {}, 56.0f, true);
    finger->outline = true;
    finger->outlineColor = engine::Color::Hex(0x10131f);
    finger->outlineWidth = 3;
    finger->SetText(fromAbove ? "\u25BC" : "\u25B2");
    finger->color = engine::Color::Hex(0xffd25a);
    auto bob = std::make_shared<engine::AnimationClip>("Point");
    // The arrow moves 12 units towards the ring: down when it points from above, where the ring
    // sits at -90, and up otherwise.
    const float reach = fromAbove ? -12.0f : 12.0f;
    // Keys find their targets by child name, so Finger and Ring must match the nodes made above.
    // The first and last keys are equal, so the 0.8 second motion can repeat without a jump.
    bob->AddPositionKey("Finger", 0.0f, {0, 0, 0})
        .AddPositionKey("Finger", 0.4f, {0, reach, 0})
        .AddPositionKey("Finger", 0.8f, {0, 0, 0});
    bob->AddScaleKey("Ring", 0.0f, {0.8f, 0.8f, 1}).AddScaleKey("Ring", 0.4f, {1.1f, 1.1f, 1});
    bob->AddScaleKey("Ring", 0.8f, {0.8f, 0.8f, 1});
    hand->AddComponent<engine::Animator>()->AddState("Point", bob, true);
    return hand;
}

}  // namespace kf::flowui
