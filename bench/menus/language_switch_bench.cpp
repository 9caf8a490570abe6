// Cost of a language switch on a shown screen: the settings dialog over the menu, switched between
// English and Japanese. Each iteration changes the text table (every shown label re-localizes
// through the language-changed event) and draws the whole interface once, so the new glyphs are
// laid out too. Figures are microseconds per switch; nothing here fails on a time.
#include <benchmark/benchmark.h>

#include "engine/core/core.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_scenes.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/foundation_templates.hpp"
#include "foundation/view_manager.hpp"
#include "menus/stats_and_settings_templates.hpp"

using namespace kf;

namespace {

void BM_LanguageSwitchOnTheSettings(benchmark::State& state) {
    engine::Prefs::UseMemory();
    ConfigDataManager::LoadAllNow();
    FlowScenes::RegisterTemplates();
    StatsAndSettingsTemplates::EnsureRegistered();
    engine::GameObject* canvas = engine::GameObject::CreateUI("Canvas");
    canvas->AddComponent<engine::Canvas>();
    FoundationTemplates::BuildScreenLayers(canvas->transform(), ViewIndex::MenuView);
    engine::Engine::I().RunFrames(8);
    DialogManager::Show(DialogIndex::SettingView);
    engine::Engine::I().RunFrames(2);
    engine::DrawList list;
    bool japanese = false;
    for (auto _ : state) {
        japanese = !japanese;
        engine::Localization::SetLanguage(japanese ? "Japan" : "English");
        list.Clear();
        engine::UI::Draw(list, {1280, 720});
        benchmark::DoNotOptimize(list);
    }
    state.SetLabel("settings dialog over the menu, English <-> Japanese");
    engine::Engine::I().Reset();
    engine::Localization::Reset();
}
BENCHMARK(BM_LanguageSwitchOnTheSettings)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
