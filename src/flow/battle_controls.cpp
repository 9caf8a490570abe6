/*
 * Builds the round battle buttons from a fixed table and keeps them in step with the touch
 * controls. Build adds the component to the control panel and makes a face, a cooldown disc and a
 * caption for each table row. From then on data runs both ways in Update: a widget's centre and
 * radius go out to the touch button of the same name, and that button's lock and cooldown state
 * come back into the drawing. Hiding a widget or disabling the component removes the touch buttons
 * concerned.
 */
#include "flow/battle_controls.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"

namespace kf {

namespace {

// Everything the widget's place on screen follows from: the screen, and the placement of the widget
// and of each parent up to the canvas.
void PlacementOf(engine::GameObject* widget, std::vector<float>& out) {
    out.clear();
    const engine::Vector2 screen = engine::Canvas::screenSize();
    out.insert(out.end(), {screen.x, screen.y, engine::Canvas::scaleFactor()});
    for (engine::Transform* t = widget->transform(); t; t = t->parent()) {
        const engine::Vector3 p = t->localPosition(), s = t->localScale();
        out.insert(out.end(), {p.x, p.y, s.x, s.y, t->localRotationZ()});
        // A rect transform adds ten floats to the five of a plain transform, so a change in the
        // parent chain can show as a different length as well as different values.
        if (auto* rt = dynamic_cast<engine::RectTransform*>(t))
            out.insert(out.end(),
                       {rt->anchorMin.x, rt->anchorMin.y, rt->anchorMax.x, rt->anchorMax.y, rt->pivot.x, rt->pivot.y,
                        rt->anchoredPosition.x, rt->anchoredPosition.y, rt->sizeDelta.x, rt->sizeDelta.y});
    }
}

struct PadSpec {
    const char* button;
    const char* label;
    engine::Vector2 pos;  // from the bottom-right corner, canvas units
    float size;
    uint32_t color;
};
constexpr PadSpec kPads[] = {
    {"ATK", "ATK", {-150, 130}, 150, 0xff8a3d},     {"BLOCK", "GRD", {-330, 90}, 104, 0x4fc3ff},
    {"TELEPORT", "DSH", {-300, 230}, 96, 0x9be15d}, {"KI", "KI", {-150, 300}, 96, 0xffd23f},
    {"CHARGE", "CHG", {-440, 200}, 92, 0xffe9a8},   {"ULTIMATE", "ULT", {-460, 70}, 96, 0xff5a4f},
    {"ULTRA", "ULTRA", {-60, 400}, 92, 0xc77dff},
};
}  // namespace

BattleControls* BattleControls::Build(engine::Transform* controlPanel) {
    auto* controls = controlPanel->gameObject()->AddComponent<BattleControls>();
    for (const PadSpec& spec : kPads) {
        engine::GameObject* go = flowui::Node(std::string("Btn") + spec.button, controlPanel, {spec.size, spec.size});
        auto* rt = go->rectTransform();
        rt->SetAnchor({1, 0});
        rt->anchoredPosition = spec.pos;
        auto* face = flowui::AddColourImage(go, engine::Color::Hex(spec.color, 0.55f));
        face->shape = engine::ImageShape::Circle;
        face->raycastTarget = false;
        face->outlineWidth = 3;
        face->outlineColor = engine::Color{1, 1, 1, 0.7f};
        engine::GameObject* cd = flowui::Node("Cooldown", go->transform(), {spec.size, spec.size});
        auto* fill = flowui::AddColourImage(cd, engine::Color{0, 0, 0, 0.55f});
        fill->shape = engine::ImageShape::Circle;
        fill->type = engine::ImageType::Filled;
        fill->fillMethod = engine::FillMethod::Radial360;
        // Nothing is darkened until Update copies in the first cooldown value.
        fill->SetFillAmount(0);
        fill->raycastTarget = false;
        engine::Text* t = flowui::Label("Text", go->transform(), {spec.size, 40}, {}, spec.size * 0.24f, true);
        t->SetText(spec.label);
        // placedFrom starts empty while PlacementOf yields at least three floats, so the first
        // Update with an active widget finds a difference and works out the centre.
        controls->pads.push_back({spec.button, go, face, fill, {}, {}});
    }
    return controls;
}

void BattleControls::Update() {
    const float scale = engine::Canvas::scaleFactor();
    const engine::Vector2 screen = engine::Canvas::screenSize();
    engine::TouchControls::Joystick().area = {0, 0, screen.x * 0.45f, screen.y};
    for (Pad& pad : pads) {
        engine::GameObject* w = pad.widget.Get();
        if (!w || !w->activeInHierarchy()) {
            // Without this a hidden widget would leave its touch area behind. When it shows again,
            // the lookup below finds no button and adds it anew.
            engine::TouchControls::RemoveButton(pad.button);
            continue;
        }
        // Half the width in canvas units, scaled to the screen: a pad 150 wide at canvas scale 2
        // and local scale 1 gets a radius of 150.
        const float radius = w->rectTransform()->sizeDelta.x * 0.5f * scale * w->transform()->localScale().x;
        engine::TouchButton* b = engine::TouchControls::Button(pad.button);
        if (!b) b = &engine::TouchControls::AddButton(pad.button, {}, radius);
        PlacementOf(w, placement_);
        if (placement_ != pad.placedFrom) {
            pad.center = engine::UI::ScreenCenterOf(w);
            pad.placedFrom = placement_;
        }
        b->center = pad.center;
        b->radius = radius;
        if (engine::Image* face = pad.face.Get()) face->color.a = b->locked ? 0.25f : 0.55f;
        if (engine::Image* cd = pad.cooldown.Get()) cd->SetFillAmount(b->cooldownFill);
    }
}

void BattleControls::OnDisable() {
    // Update does not run on a disabled component, so the touch buttons have to be removed here.
    for (const Pad& pad : pads) engine::TouchControls::RemoveButton(pad.button);
}

}  // namespace kf
