/*
 * Holds the shared steps of the menu screens as free functions without state of their own. View
 * switches go through ThroughCurtain, which hands the work to the curtain or runs it directly, and
 * the managers that may not exist yet are checked before use.
 */
#include "menus/menu_road.hpp"

#include <memory>

#include "engine/localization/localization.hpp"
#include "flow/global_gui.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/dialog_params.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/view_manager.hpp"
#include "services/ads_manager.hpp"

namespace kf::menuroad {

namespace {
// Null both when there is no GlobalGUI and when it has no curtain, so callers need one check.
LoadUIView* Curtain() { return GlobalGUI::IsInstanceValid() ? GlobalGUI::I().loadUIView.Get() : nullptr; }
}  // namespace

void ThroughCurtain(std::function<void()> then) {
    if (LoadUIView* cover = Curtain())
        cover->StartoadView(std::move(then));
    else if (then)
        then();
}

void SwitchThroughCurtain(ViewIndex view) {
    // The view is captured by value because the switch may run after this function has returned.
    ThroughCurtain([view] { ViewManager::SwitchView(view); });
}

void LiftCurtain() {
    if (LoadUIView* cover = Curtain()) cover->EndLoadView(nullptr);
}

void RequestInterstitial() {
    if (AdsManager::IsInstanceValid()) AdsManager::I().RequestInterstitial();
}

void PlayMusicIfQuiet(MusicIndex music) {
    if (!AudioManager::IsInstanceValid()) return;
    if (!AudioManager::I().isMusicPlaying()) AudioManager::I().PlayMusic(music);
}

void ShowFeatureLocked(int need, const std::string& featureKey) {
    auto params = std::make_shared<MessageWithOptionDialogParams>();
    params->msg = engine::Localization::Get("Other.WarningFeature", std::to_string(need), "1",
                                            engine::Localization::Get(featureKey));
    params->option = "GO";
    // The option is only stored here; the switch happens when the dialog calls it.
    params->OnOptionButton = [] { SwitchThroughCurtain(ViewIndex::SelectMapView); };
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

}  // namespace kf::menuroad
