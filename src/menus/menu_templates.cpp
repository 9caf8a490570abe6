/*
 * Registers the builders of five menu views under the paths derived from ViewManager's table. Each
 * goes through Put, which skips a path already taken, so EnsureRegistered can be called
 * repeatedly.
 */
#include "menus/menu_templates.hpp"

#include <string>

#include "engine/core/templates.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_view.hpp"
#include "menus/select_level_view.hpp"
#include "menus/select_map_view.hpp"
#include "menus/tounament_view.hpp"
#include "menus/tutorial_view.hpp"

namespace kf {

namespace {
void Put(ViewIndex index, engine::TemplateBuilder builder) {
    // The path comes from the same table for every view, so a renamed entry needs no change here.
    const std::string path = std::string(ViewManager::kViewRoot) + "/" + ViewManager::ViewTable().at(index);
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, std::move(builder));
}
}  // namespace

void MenuTemplates::EnsureRegistered() {
    Put(ViewIndex::MenuView, MenuView::Build);
    Put(ViewIndex::SelectMapView, SelectMapView::Build);
    Put(ViewIndex::SelectLevelView, SelectLevelView::Build);
    Put(ViewIndex::TutorialView, TutorialView::Build);
    Put(ViewIndex::TournamentView, TounamentView::Build);
}

}  // namespace kf
