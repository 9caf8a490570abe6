#pragma once
// Registers the templates of the main menu and the story maps: "ui/View/MenuView",
// "ui/View/SelectMapView", "ui/View/SelectLevelView".
namespace kf {

class MenuTemplates {
public:
    static void EnsureRegistered();
};

}  // namespace kf
