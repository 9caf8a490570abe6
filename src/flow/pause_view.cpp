/*
 * Freezes the battle while its view is open and leads back into the fight, to the help or out to
 * the menus. Two brakes work together: the match controller's pause and a global time scale of 0.
 * Resume and exit both set the scale back first and show an advert, and do the rest in the
 * advert's callback. On exit the controller is frozen for good before time runs again, and the
 * game mode decides which view the menus open on.
 */
#include "flow/pause_view.hpp"

#include "art/ui_skin.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/view_manager.hpp"
#include "services/ads_manager.hpp"

namespace kf {

namespace {
InGameManager* Match() { return engine::FindObjectOfType<InGameManager>(); }
}  // namespace

bool PauseView::PreWalkIn() {
    if (InGameManager* m = Match()) m->OnPause();
    // The controller's pause holds the fighters and the fight clock; the zero scale also stops
    // whatever else runs on scaled time.
    engine::Time::SetTimeScale(0);
    return View::PreWalkIn();
}

void PauseView::OnResume() {
    // Time runs again during the advert, but the fighters stay paused until the callback resumes
    // them, so no blow falls behind it.
    engine::Time::SetTimeScale(1);
    AdsManager::I().ShowInterstitial([] {
        if (InGameManager* m = Match()) m->OnResume();
        ViewManager::BackEmptyWithView(ViewIndex::EmptyView, nullptr, nullptr);
    });
}

void PauseView::OnHelp() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Neither brake is released here, so the battle stays frozen behind the help.
    ViewManager::SwitchView(ViewIndex::HelpView);
}

void PauseView::OnExit() {
    // The scale is global and would follow the player into the menus, leaving their scaled
    // animations standing still.
    engine::Time::SetTimeScale(1);
    if (InGameManager* m = Match()) m->FreezeForExit();
    // A tournament fight left is lost, and stored before the advert so that a kill keeps it.
    if (!TutorialScene::isTutorial && GameManager::I().gameMode == GameMode::TOURNAMENT)
        DataManager::I().RecordTournamentResult(false);
    AdsManager::I().ShowInterstitial([] {
        auto& gm = GameManager::I();
        // Looked up afresh, since the callback may run well after the click and the controller may
        // be gone.
        InGameManager* m = Match();
        // Tested before the game mode, so that the tutorial leads to the menu whatever mode is
        // set.
        if (TutorialScene::isTutorial) {
            gm.ClearToMenu(ViewIndex::MenuView, nullptr);
            if (m) m->ChangeScene();
        } else if (gm.gameMode == GameMode::TOURNAMENT) {
            gm.ClearToMenu(ViewIndex::TournamentView, nullptr);
            if (m) m->ChangeScene();
        } else if (gm.gameMode == GameMode::VERSUS) {
            gm.ClearToMenu();
            // Here the pause view is closed first, and the cover goes up only once the empty view
            // is in.
            ViewManager::BackEmptyWithView(ViewIndex::EmptyView, nullptr, [] {
                if (LoadMainMenu* cover = GlobalGUI::I().loadMainMenu.Get())
                    cover->ShowBackground(SceneIndex::MainScene);
            });
        }
    });
}

namespace {
using engine::GameObject;

GameObject* BuildPauseView(engine::Transform* parent) {
    GameObject* root = flowui::FullSizeNode("PauseView", parent);
    // Black at 62 per cent, so the frozen battle still shows through.
    flowui::AddColourImage(root, engine::Color{0, 0, 0, 0.62f});
    auto* view = root->AddComponent<PauseView>();
    GameObject* panel = flowui::Node("Content", root->transform(), {520, 470});
    panel->AddComponent<art::SkinPanel>();
    engine::Text* title = flowui::Label("Title", panel->transform(), {460, 70}, {0, 170}, 46.0f, true);
    LocalizeMono l;
    l.textsLocalize = title;
    l.key = "Pause.Title";
    l.typeText = TypeText::ABC;
    view->localizeMonos.push_back(l);
    struct Row {
        const char* name;
        const char* key;
        float y;
        bool warm;
        // A pointer to the handler lets one loop wire all the rows. They lie 110 apart and the
        // buttons are 84 high, which leaves 26 between them.
        void (PauseView::*fn)();
    } rows[] = {{"BtnResume", "Pause.Resume", 60, true, &PauseView::OnResume},
                {"BtnHelp", "Pause.Help", -50, false, &PauseView::OnHelp},
                {"BtnExit", "Pause.Exit", -160, false, &PauseView::OnExit}};
    engine::Ref<PauseView> ref = view;
    for (const Row& r : rows) {
        engine::Text* label = nullptr;
        engine::Button* b = flowui::MakeButton(r.name, panel->transform(), {0, r.y}, r.warm, &label, {320, 84});
        // Copied out because rows is gone once the builder returns; a listener holding r by
        // reference would read dead memory at the click.
        auto fn = r.fn;
        b->onClick.AddListener([ref, fn] {
            if (PauseView* v = ref.Get()) (v->*fn)();
        });
        LocalizeMono k;
        k.textsLocalize = label;
        k.key = r.key;
        k.typeText = TypeText::ABC;
        view->localizeMonos.push_back(k);
    }
    return root;
}
}  // namespace

void PauseView::RegisterTemplate() {
    const std::string path = std::string(ViewManager::kViewRoot) + "/PauseView";
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, BuildPauseView);
}

}  // namespace kf
