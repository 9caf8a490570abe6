#pragma once
// The UI skin: panels (rounded, vertical gradient, light top edge, dark outline, soft shadow),
// buttons (warm primary, cool secondary, a pressed state darker and 2 px down, a grey locked state),
// bars, frames, tabs and toggles. Drawn at any size by the SkinPanel and SkinButton widgets, and
// baked at standard sizes into named sprites for plain images:
//   "ui/panel", "ui/panel_dark", "ui/btn_warm", "ui/btn_warm_pressed", "ui/btn_cool",
//   "ui/btn_cool_pressed", "ui/btn_locked", "ui/bar_track", "ui/bar_hp", "ui/bar_hp_delay",
//   "ui/bar_ki", "ui/frame", "ui/frame_dead", "ui/tab_on", "ui/tab_off", "ui/toggle_on",
//   "ui/toggle_off", and the hit counter's digits "ui/num_0" … "ui/num_9".
#include <string>
#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/ui/graphic.hpp"

namespace kf::engine {
class Transform;
}

namespace kf::art {

struct PanelStyle {
    engine::Color top{0.24f, 0.32f, 0.52f, 1};
    engine::Color bottom{0.12f, 0.16f, 0.3f, 1};
    engine::Color outline{0.05f, 0.05f, 0.1f, 1};
    engine::Color edgeLight{1, 1, 1, 0.45f};
    float radius = 18;
    float outlineWidth = 3;
    float shadow = 6;  // drop of the soft shadow
    float shadowAlpha = 0.4f;
};

enum class ButtonTone { Warm, Cool };

class UiSkin {
public:
    static PanelStyle Panel();
    static PanelStyle DarkPanel();
    static PanelStyle Button(ButtonTone tone);
    static PanelStyle Locked();
    // The pressed look of a button style: darker.
    static PanelStyle Pressed(PanelStyle s);

    // A panel filling r in the list's current space (either way up); `drop` moves it down by that
    // many units (pressed buttons) and shortens its shadow.
    static void DrawPanel(engine::DrawList& list, engine::Rect r, const PanelStyle& s, float drop = 0);
    // A bar track and its fill (0..1) in a colour pair, with a gloss band.
    static void DrawBar(engine::DrawList& list, engine::Rect r, float fill, engine::Color top, engine::Color bottom,
                        bool track = true);

    // Lists how the named skin sprites are drawn, each baked on first use (ArtSprites::Build calls this).
    static void BakeSprites();
    static const std::vector<std::string>& SpriteNames();

    // Review pages: every icon with its name; a sample screen of panels, bars, buttons, tabs and
    // toggles. Both fill the canvas they are given.
    static void BuildIconSheet(engine::Transform* canvas);
    static void BuildSampleScreen(engine::Transform* canvas);
};

// A skinned panel of any size.
class SkinPanel : public engine::Graphic {
public:
    PanelStyle style = UiSkin::Panel();
    void Draw(engine::DrawList& list, float alpha) override;
};

// A skinned button face: follows the Button on its object (pressed: darker and 2 px down; not
// interactable: the grey locked look).
class SkinButton : public engine::Graphic {
public:
    ButtonTone tone = ButtonTone::Warm;
    bool locked = false;
    bool showPressed = false;  // held down look whatever the button says (reviews, tutorials)
    void Draw(engine::DrawList& list, float alpha) override;
};

}  // namespace kf::art
