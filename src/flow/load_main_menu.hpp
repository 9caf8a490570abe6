#pragma once
// The loading cover of the main scene and of the tutorial scene: the main scene's cover stays up
// until the first menu view has been switched in; the tutorial's lifts itself once loaded.
#include "flow/scene_load_overlay.hpp"

namespace kf {

class LoadMainMenu : public SceneLoadOverlay {
public:
    void ShowBackground(int insceneIndex);
    void HideBackground() { FadeOut(); }
    void LoadScene(int index);

protected:
    void OnLoaded(int index) override;
};

}  // namespace kf
