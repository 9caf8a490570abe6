// Cost of the story screens the player passes on every visit: the hub set up again on a return
// (new day, migration, win cache, notes, team portraits), and a chapter's level map loaded from its
// asset and built with its 15 nodes. Figures are microseconds per visit; nothing fails on a time.
#include <benchmark/benchmark.h>

#include "art/art_library.hpp"
#include "engine/core/core.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/foundation_templates.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_templates.hpp"
#include "menus/menu_view.hpp"
#include "menus/select_level_group.hpp"
#include "menus/select_level_view.hpp"
#include "menus/select_map_view.hpp"

using namespace kf;

namespace {

engine::GameObject* World() {
    engine::Prefs::UseMemory();
    ConfigDataManager::LoadAllNow();
    art::ArtLibrary::Install();
    FlowScenes::RegisterTemplates();
    MenuTemplates::EnsureRegistered();
    auto* keep = engine::GameObject::Create("GameManager");
    keep->AddComponent<DataManager>();
    keep->AddComponent<GameManager>();
    CurrentUser::SetMain(CurrentUser::Create());
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    FoundationTemplates::BuildScreenLayers(canvas->transform(), ViewIndex::MenuView);
    engine::Engine::I().RunFrames(8);
    return canvas;
}

void BM_HubSetUp(benchmark::State& state) {
    World();
    auto* hub = engine::FindObjectOfType<MenuView>();
    for (auto _ : state) {
        hub->Setup(nullptr);
        hub->WalkedIn();
        hub->WalkedOut();
    }
    state.SetLabel("hub set-up and walk-in on a return");
    engine::Engine::I().Reset();
    CurrentUser::SetMain(nullptr);
}
BENCHMARK(BM_HubSetUp)->Unit(benchmark::kMicrosecond);

void BM_LevelMapLoad(benchmark::State& state) {
    engine::GameObject* canvas = World();
    int chapter = 0;
    for (auto _ : state) {
        auto map = ChapterMap::Load(SelectLevelView::MapAssetPath(chapter));
        engine::GameObject* go = SelectLevelGroup::Build(canvas->transform(), *map);
        benchmark::DoNotOptimize(go);
        engine::Destroy(go);
        engine::Engine::I().RunFrames(1);
        chapter = (chapter + 1) % 11;
    }
    state.SetLabel("a chapter's map read and built, 15 nodes");
    engine::Engine::I().Reset();
    CurrentUser::SetMain(nullptr);
}
BENCHMARK(BM_LevelMapLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
