#pragma once
// The loading cover of the battle scene: shown by the versus intro, lifted by the match controller
// half a second after the battle has started.
#include <functional>

#include "flow/scene_load_overlay.hpp"

namespace kf {

class LoadBattle : public SceneLoadOverlay {
public:
    // Shows the cover and loads the battle scene; callback runs once the cover is opaque.
    void EnterBattle(std::function<void()> callback);
    void HideLoadBattle() { FadeOut(); }
    void StartLoadScene();
};

}  // namespace kf
