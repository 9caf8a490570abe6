#pragma once
// The object templates of the screen and dialog framework: the blank view, the message dialogs,
// the tool tip, the fade cover and the flying reward pieces, laid out with the plain UI look.
#include "foundation/view.hpp"

namespace kf::engine {
class Transform;
}

namespace kf {

class DialogManager;
class LoadUIView;
class ViewManager;

// The three layers of a scene's interface, bottom to top.
struct ScreenLayers {
    ViewManager* views = nullptr;
    DialogManager* dialogs = nullptr;
    LoadUIView* cover = nullptr;
};

class FoundationTemplates {
public:
    // Registers every template whose path is still free (a skin registered earlier wins).
    static void EnsureRegistered();
    // Puts the view layer, the dialog layer above it and the fade cover on top into a canvas; the
    // view manager opens firstView at the end of the next frame.
    static ScreenLayers BuildScreenLayers(engine::Transform* canvas, ViewIndex firstView);
};

}  // namespace kf
