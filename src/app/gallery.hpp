#pragma once
// The review screens that run instead of the game (`kestrafel --gallery [ui|art]`): the engine's
// gallery shows every widget, shape, text style and effect kind on one screen; the art gallery is
// built by the art kit through a hook.
#include <functional>

#include "app/options.hpp"

namespace kf::app {

// Build index of the review scene, past the game's own scenes.
constexpr int kGallerySceneIndex = 90;

// Builds the art kit's review screen into the scene being loaded. Empty until the art kit sets it.
std::function<void()>& ArtGalleryHook();

// Builds the engine gallery into the scene being loaded: a world camera with its renderers and a
// canvas with every widget.
void BuildUiGallery();

// Registers the review scene for the kind (the art gallery falls back to the engine gallery, with a
// log line, while the hook is unset) and returns its build index.
int RegisterGalleryScene(Gallery kind);

}  // namespace kf::app
