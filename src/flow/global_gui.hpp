#pragma once
// The covers that stay on screen while scenes change beneath them: the battle's and the menu's
// loading covers and the short in-menu fade. Made once by the boot scene; survives scene loads.
#include "engine/core/object.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf {

class LoadBattle;
class LoadMainMenu;
class LoadUIView;

class GlobalGUI : public SingletonMono<GlobalGUI> {
public:
    static constexpr int kSortOrder = 500;  // above every scene's own interface

    engine::Ref<LoadBattle> loadBattle;
    engine::Ref<LoadMainMenu> loadMainMenu;
    engine::Ref<LoadUIView> loadUIView;
    bool GrayscaleMaterial = false;  // the grey look of locked pictures is a flag on images here

    // Builds the object "GlobalGUI" with its canvas and the three covers (all hidden), kept across
    // scene loads. A second call while one lives returns that one.
    static GlobalGUI* Build();
};

}  // namespace kf
