/*
 * Supplies the behaviour screens share: sale markers set during setup, labels that follow the
 * language while the screen is shown, and shortcuts to the store dialogs. WalkedIn fills the
 * labels and registers a language listener, which WalkedOut or destruction removes. The listener
 * id is the state they share, with 0 meaning none.
 */
#include "foundation/view.hpp"

#include "engine/localization/localization.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/popup_iap_params.hpp"

namespace kf {

std::string ToString(ViewIndex index) {
    switch (index) {
        case ViewIndex::None:
            return "None";
        case ViewIndex::EmptyView:
            return "EmptyView";
        case ViewIndex::MenuView:
            return "MenuView";
        case ViewIndex::ArcadeView:
            return "ArcadeView";
        case ViewIndex::VersusView:
            return "VersusView";
        case ViewIndex::PrepareFightView:
            return "PrepareFightView";
        case ViewIndex::UnlockFighterView:
            return "UnlockFighterView";
        case ViewIndex::SettingView:
            return "SettingView";
        case ViewIndex::CreditView:
            return "CreditView";
        case ViewIndex::PauseView:
            return "PauseView";
        case ViewIndex::HelpView:
            return "HelpView";
        case ViewIndex::SelectModeView:
            return "SelectModeView";
        case ViewIndex::ShopView:
            return "ShopView";
        case ViewIndex::RewardView:
            return "RewardView";
        case ViewIndex::TutorialView:
            return "TutorialView";
        case ViewIndex::CasinoView:
            return "CasinoView";
        case ViewIndex::SelectLevelView:
            return "SelectLevelView";
        case ViewIndex::StoryModeView:
            return "StoryModeView";
        case ViewIndex::SelectMapView:
            return "SelectMapView";
        case ViewIndex::TournamentView:
            return "TournamentView";
    }
    // Reached by values without an enumerator: 13 is unused in the enum and reads as "13".
    return std::to_string(static_cast<int>(index));
}

// The base ignores its parameters. An override that still wants the markers updated has to call
// this one; without a user or a sale schedule they are switched off.
void View::Setup(std::shared_ptr<ViewParams>) {
    auto user = CurrentUser::main();
    const bool doubleSale = user && user->_X2SuperSaleSchedule && user->_X2SuperSaleSchedule->IsCounDown();
    for (auto& ref : objX2)
        if (auto* go = ref.Get()) go->SetActive(doubleSale);
}

void View::WalkedIn() {
    Localize();
    // Entering twice without leaving would otherwise leave the first listener registered with its
    // id lost.
    if (languageListener_ != 0) engine::Localization::RemoveLanguageChangedListener(languageListener_);
    engine::Ref<View> self = this;
    languageListener_ = engine::Localization::AddLanguageChangedListener([self] {
        // The listener holds a Ref, so a language change after the view is gone does nothing.
        if (auto* v = self.Get()) v->Localize();
    });
}

void View::WalkedOut() {
    // Makes a second call harmless, as when a view that has already walked out is destroyed.
    if (languageListener_ == 0) return;
    engine::Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

// A view destroyed while still shown gets its listener removed here.
void View::OnDestroy() { WalkedOut(); }

void View::Localize() {
    for (const auto& l : localizeMonos) l.OnShow();
}

// The three store shortcuts open the same dialog and differ only in the panel type they pass.
void View::OnShowChest() {
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::CHEST));
}

void View::OnShowCoinPacks() {
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::COINS));
}

void View::OnShowGemPacks() {
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::GEMS));
}

void View::OnShowTicket() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupLife);
}

}  // namespace kf
