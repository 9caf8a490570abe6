#pragma once
// A battle without fighters for the flow tests: the match controller (driven by hand), the HUD with
// its pause button and images, and the view and dialog layers on a canvas, with adverts off.
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/battle_hud.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/foundation_templates.hpp"
#include "foundation/view_manager.hpp"
#include "menus/select_map_view.hpp"
#include "services/ads_manager.hpp"
#include "support/engine_test.hpp"

namespace kf::test {

struct FlowBattle {
    InGameManager* match = nullptr;
    InGameGUI* gui = nullptr;
    BattleHud* hud = nullptr;
    ViewManager* views = nullptr;
    DialogManager* dialogs = nullptr;
};

inline void FreshFlowWorld() {
    engine::Engine::I().Reset();
    engine::SceneManager::ResetState();
    engine::Prefs::UseMemory();
    engine::Input::Reset();
    engine::Input::Install();
    engine::EventSystem::Reset();
    engine::Time::SetTimeScale(1);
    TutorialScene::isTutorial = false;
    TutorialScene::isTutorialUI = false;
    TutorialScene::isChangeHero = false;
    // The first story level, as the chapter map or the quick battle sets it.
    SelectMapView::MapSelected = 0;
    SelectMapView::LevelSelected = 0;
    AdsManager::SetMode(engine::AdsMode::Never);
    FlowScenes::RegisterTemplates();
}

inline FlowBattle MakeFlowBattle() {
    FlowBattle b;
    auto* canvasGo = engine::GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<engine::Canvas>();
    ScreenLayers layers = FoundationTemplates::BuildScreenLayers(canvasGo->transform(), ViewIndex::EmptyView);
    b.views = layers.views;
    b.dialogs = layers.dialogs;
    b.match = engine::GameObject::Create("InGameManager")->AddComponent<InGameManager>();
    auto* hudGo = engine::GameObject::CreateUI("HUD", canvasGo->transform());
    b.gui = hudGo->AddComponent<InGameGUI>();
    b.hud = hudGo->AddComponent<BattleHud>();
    auto* win = engine::GameObject::CreateUI("WinImg", hudGo->transform());
    auto* lose = engine::GameObject::CreateUI("LoseImg", hudGo->transform());
    win->SetActive(false);
    lose->SetActive(false);
    b.hud->winImg = win;
    b.hud->loseImg = lose;
    Step(2);
    return b;
}

}  // namespace kf::test
