#pragma once
// The main scene's screen layers without a menu: the view and dialog layers on a canvas, the
// game state, the profile and the shipped tables, adverts off. For the tests of the dialogs that
// lead into a battle.
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow_test_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/foundation_templates.hpp"
#include "foundation/life_system_task.hpp"
#include "menus/select_map_view.hpp"

namespace kf::test {

struct MenuLayers {
    ViewManager* views = nullptr;
    DialogManager* dialogs = nullptr;
};

inline MenuLayers MakeMenuLayers() {
    FreshFlowWorld();
    ConfigDataManager::LoadAllNow();
    SelectLevelView::ListEnemyId.clear();
    auto* keep = engine::GameObject::Create("GameManager");
    keep->AddComponent<DataManager>();
    keep->AddComponent<GameManager>();
    auto* canvasGo = engine::GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<engine::Canvas>();
    ScreenLayers layers = FoundationTemplates::BuildScreenLayers(canvasGo->transform(), ViewIndex::EmptyView);
    Step(2);
    return {layers.views, layers.dialogs};
}

inline LifeSystemTask& Lives() { return *CurrentUser::main()->lifeSystem; }

// A plain dialog under a dialog table name whose screen is not part of this test (lives, store),
// so that a test sees it open.
inline void StubDialog(const char* name) {
    const std::string path = std::string(DialogManager::kDialogRoot) + "/" + name;
    if (engine::Templates::Has(path)) return;
    engine::Templates::Register(path, [name = std::string(name)](engine::Transform* parent) {
        auto* go = engine::GameObject::CreateUI(name, parent);
        go->AddComponent<BaseDialog>();
        return go;
    });
}

// The dialog on top of the stack when it is of type D and shown.
template <class D>
D* ShownDialog() {
    auto* d = dynamic_cast<D*>(DialogManager::CurrentDialog());
    return d && d->isShow && d->gameObject()->activeSelf() ? d : nullptr;
}

}  // namespace kf::test
