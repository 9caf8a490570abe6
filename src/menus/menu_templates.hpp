#pragma once
// Registers the templates of the main menu and the story maps ("ui/View/MenuView",
// "ui/View/SelectMapView", "ui/View/SelectLevelView"), and of the single-fight set-up screens
// (story mode, mode selection, arcade, versus, the new fighter) with their hero item.
namespace kf {

class MenuTemplates {
public:
    static void EnsureRegistered();
};

}  // namespace kf
