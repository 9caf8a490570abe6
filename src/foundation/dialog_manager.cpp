/*
 * Opens and closes dialogs as a stack and flies reward pieces across the screen. _Show takes a
 * dialog from the pool, puts it on top and makes it current; _Hide accepts only the current one,
 * returns it to the pool and walks in the dialog below. The language popup, tooltip and tournament
 * popup stand outside the stack and are created on first use. A reward becomes a ClaimBatch shared
 * by its pieces, which credits a share at each landing. Batches still open are paid in full when
 * the manager is disabled or the game quits.
 */
#include "foundation/dialog_manager.hpp"

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/foundation_templates.hpp"
#include "foundation/fx_clamp_item.hpp"
#include "foundation/tool_tip.hpp"
#include "foundation/view_manager.hpp"

namespace kf {

// Gives the name of the enumerator for log messages. It is not the name to spawn by: DialogTable
// maps PopupInforRank and popupTalent to other spellings.
std::string ToString(DialogIndex index) {
    switch (index) {
        case DialogIndex::None:
            return "None";
        case DialogIndex::MessageDialog:
            return "MessageDialog";
        case DialogIndex::ExitGameDialog:
            return "ExitGameDialog";
        case DialogIndex::BuyGoldDialog:
            return "BuyGoldDialog";
        case DialogIndex::MessageWithOptionDialog:
            return "MessageWithOptionDialog";
        case DialogIndex::YesNoDialog:
            return "YesNoDialog";
        case DialogIndex::BoosterDialog:
            return "BoosterDialog";
        case DialogIndex::AchievementDialog:
            return "AchievementDialog";
        case DialogIndex::RatingDialog:
            return "RatingDialog";
        case DialogIndex::NoelGiftDialog:
            return "NoelGiftDialog";
        case DialogIndex::PopupShowReward:
            return "PopupShowReward";
        case DialogIndex::PopupIAP:
            return "PopupIAP";
        case DialogIndex::PopupConvert:
            return "PopupConvert";
        case DialogIndex::PopupUnlock:
            return "PopupUnlock";
        case DialogIndex::PopupInforRank:
            return "PopupInforRank";
        case DialogIndex::PopupShowCardHero:
            return "PopupShowCardHero";
        case DialogIndex::MessageShopViewDialog:
            return "MessageShopViewDialog";
        case DialogIndex::BuyBoosterDialog:
            return "BuyBoosterDialog";
        case DialogIndex::SettingView:
            return "SettingView";
        case DialogIndex::PopupRankup:
            return "PopupRankup";
        case DialogIndex::PopupLife:
            return "PopupLife";
        case DialogIndex::popupTalent:
            return "popupTalent";
        case DialogIndex::OnlineAndFreeDialog:
            return "OnlineAndFreeDialog";
    }
    // The switch has no default, so a value outside the listed ones ends up here and is printed as
    // its number.
    return std::to_string(static_cast<int>(index));
}

// ---- flying pieces: the shared state of one grant ---------------------------------------------

ClaimBatch::ClaimBatch(int value, Credit credit, std::function<void()> oneDone, std::function<void()> allDone)
    : value_(value), credit_(std::move(credit)), oneDone_(std::move(oneDone)), allDone_(std::move(allDone)) {
    // Large grants are split into ten pieces and the last one carries the remainder. A value of
    // 1234 split this way gives unit 123 and endUnit 127, and nine times 123 plus 127 is 1234
    // again.
    if (value > DialogManager::kMaxPieces) {
        lenght = 10;
        unit = value / 10;
        endUnit = unit + value % 10;
    } else {
        // Smaller grants fly one piece for each unit, so the shares again add up to the value.
        lenght = value;
        unit = endUnit = 1;
    }
}

ClaimBatch::~ClaimBatch() {
    // The last piece went without landing (scene change, quit): the player still gets it all.
    if (!settled() && DataManager::IsInstanceValid()) Settle();
}

// Credits the share of one arriving piece. Shares follow the order of landing, not the index of
// the piece. A piece that arrives after Settle adds nothing.
void ClaimBatch::Land() {
    if (settled()) return;
    count += 1;
    // The remainder goes with the last landing, when count reaches lenght.
    const int amount = count < lenght ? unit : endUnit;
    // Both counters are raised before credit_ runs, so if the credit leads back into Settle, this
    // share is not paid twice.
    credited_ += amount;
    if (credit_) credit_(amount);
    // The credit stands outside this block on purpose of order: the money is booked before a sound
    // or callback gets the chance to throw.
    try {
        AudioManager::I().PlaySound(MenuSoundIndex::COIN);
        if (oneDone_) oneDone_();
        if (count == lenght && allDone_) allDone_();
    } catch (...) {
        // A failing sound or callback must not cost the player the rest of the grant.
    }
}

// Pays everything that has not landed as one sum, without the sound, oneDone_ or allDone_. If
// three of the ten pieces of 1234 have landed, 369 is credited and the remaining 865 follows here.
void ClaimBatch::Settle() {
    if (settled()) return;
    // Both counters are closed before the credit, so pieces still in flight or a nested call find
    // the batch finished.
    count = lenght;
    const int rest = value_ - credited_;
    credited_ = value_;
    if (rest > 0 && credit_) credit_(rest);
}

// ---- the manager ------------------------------------------------------------------------------

std::map<DialogIndex, std::string> DialogManager::DialogTable() {
    // The texts are template names looked up under the pool's strRoot. DialogIndex::None has no
    // entry, so _Show reports it as an error.
    return {
        {DialogIndex::MessageDialog, "MessageDialog"},
        {DialogIndex::ExitGameDialog, "ExitGameDialog"},
        {DialogIndex::BuyGoldDialog, "BuyGoldDialog"},
        {DialogIndex::MessageWithOptionDialog, "MessageWithOptionDialog"},
        {DialogIndex::YesNoDialog, "YesNoDialog"},
        {DialogIndex::BoosterDialog, "BoosterDialog"},
        {DialogIndex::AchievementDialog, "AchievementDialog"},
        {DialogIndex::RatingDialog, "RatingDialog"},
        {DialogIndex::NoelGiftDialog, "NoelGiftDialog"},
        {DialogIndex::PopupShowReward, "PopupShowReward"},
        {DialogIndex::PopupIAP, "PopupIAP"},
        {DialogIndex::PopupConvert, "PopupConvert"},
        {DialogIndex::PopupUnlock, "PopupUnlock"},
        {DialogIndex::PopupInforRank, "InforRankDialog"},
        {DialogIndex::PopupShowCardHero, "PopupShowCardHero"},
        {DialogIndex::MessageShopViewDialog, "MessageShopViewDialog"},
        {DialogIndex::BuyBoosterDialog, "BuyBoosterDialog"},
        {DialogIndex::SettingView, "SettingView"},
        {DialogIndex::PopupRankup, "PopupRankup"},
        {DialogIndex::PopupLife, "PopupLife"},
        {DialogIndex::popupTalent, "PopupTalent"},
        {DialogIndex::OnlineAndFreeDialog, "OnlineAndFreeDialog"},
    };
}

void DialogManager::Awake() {
    FoundationTemplates::EnsureRegistered();
    // The table is fixed, so it is ready from the first frame on: a dialog asked for in the scene's
    // first frame is found.
    dialogDictionary = DialogTable();
    dialogStack.clear();
    currentDialog = nullptr;
    // A pool assigned beforehand or attached to this object is preferred; only without one is a
    // child object with a pool created.
    if (!dialog_Pool) dialog_Pool = GetComponent<UIPooling>();
    if (!dialog_Pool) {
        auto* go = engine::GameObject::Create("DialogPool", transform());
        auto* pool = go->AddComponent<UIPooling>();
        pool->strRoot = kDialogRoot;
        pool->tfParent = transform();
        dialog_Pool = pool;
    }
    // The pool is filled from the table only when its list is empty, so a list set up in advance
    // stays as it is.
    if (auto* pool = dialog_Pool.Get(); pool->uIPoolObjects.empty())
        for (const auto& [index, name] : dialogDictionary) pool->uIPoolObjects.push_back({name, false, {}});
}

// Pieces may not finish their flight once the manager is off, so what they still carry is paid
// now.
void DialogManager::OnDisable() { SettleClaims(); }

void DialogManager::OnApplicationQuit() { SettleClaims(); }

// Places a dialog on top without walking out the one below, which stays in the stack until the
// upper one is hidden.
void DialogManager::_Show(DialogIndex dialogID, std::shared_ptr<DialogParams> params) {
    BaseDialog* dialog = nullptr;
    auto it = dialogDictionary.find(dialogID);
    auto* pool = dialog_Pool.Get();
    if (it != dialogDictionary.end() && pool)
        if (engine::Transform* t = pool->Spawn(it->second)) dialog = t->gameObject()->GetComponent<BaseDialog>();
    // Covers a missing table entry, a missing pool, a failed spawn and an object without
    // BaseDialog. The call returns with the stack unchanged, and the caller learns of it only
    // through the log.
    if (!dialog) {
        // A dialog of the table whose screen is not built yet is no fault of the game's state.
        if (it != dialogDictionary.end() && pool && !engine::Templates::Has(pool->strRoot + "/" + it->second))
            engine::log::Warn("View prefab not found " + ToString(dialogID) + " (not built yet)");
        else
            engine::log::Error("View prefab not found " + ToString(dialogID));
        return;
    }
    engine::Transform* t = dialog->transform();
    t->SetParent(transform(), false);
    // A pooled object can come back with the scale and position of its last use, so both are set
    // afresh each time.
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    dialog->dialogID = dialogID;
    // Setup hands over the parameters before WalkIn, so the dialog has its content by the time it
    // appears.
    dialog->Setup(std::move(params));
    dialogStack.push_back(dialog);
    currentDialog = dialog;
    t->SetAsLastSibling();
    dialog->WalkIn();
}

// Closes one layer per call: an open language popup first, then a visible tooltip, then the
// current dialog. A tutorial dialog blocks the last two steps but not the closing of the language
// popup.
void DialogManager::Hide() {
    DialogManager& dm = I();
    if (ILanguagePopup* lang = dm.LanguagePopup(); lang && lang->isShow) {
        dm.HidePopupLanguage();
        return;
    }
    BaseDialog* current = dm.currentDialog.Get();
    if (!current || current->IsTutorial()) return;
    if (auto* tip = dm._toolTip.Get(); tip && tip->activeSelf()) {
        tip->SetActive(false);
        return;
    }
    HideAndRun(current, nullptr);
}

void DialogManager::HideAndRun(BaseDialog* dialog, std::function<void()> callback) {
    DialogManager& dm = I();
    // The test looks at the current dialog, not the one passed in. While a tutorial is on top the
    // request is dropped, and its callback does not run.
    if (BaseDialog* current = dm.currentDialog.Get(); current && current->IsTutorial()) return;
    dm._Hide(dialog, std::move(callback));
}

void DialogManager::_Hide(BaseDialog* dialog, std::function<void()> callback) {
    if (!dialog) return;
    BaseDialog* current = currentDialog.Get();
    // Only the top of the stack may go. For another dialog both names are logged, nothing is
    // hidden and the callback is not run, so callers cannot count on it.
    if (dialog != current) {
        engine::log::Error("[DialogManager] Hide wrong dialog!!!");
        engine::log::Error(std::string("Current dialog: ") + ToString(current ? current->dialogID : DialogIndex::None));
        engine::log::Error(std::string("Hide dialog: ") + ToString(dialog->dialogID));
        return;
    }
    // WalkOut comes while the dialog is still active and in place; afterwards it leaves the stack
    // and goes back to the pool.
    dialog->WalkOut();
    for (auto it = dialogStack.begin(); it != dialogStack.end(); ++it)
        if (it->Get() == dialog) {
            dialogStack.erase(it);
            break;
        }
    if (auto* pool = dialog_Pool.Get())
        pool->Despawn(dialog->transform());
    else
        dialog->gameObject()->SetActive(false);
    // Frees the textures the dialog listed for itself. The built-in white texture is left alone,
    // and ids that are no longer valid are passed over.
    for (engine::TextureId id : dialog->texturesUnloadWhenDestroy)
        if (id != engine::Textures::kWhite && engine::Textures::IsValid(id)) engine::Textures::Release(id);
    // Drop entries whose dialog went away meanwhile.
    std::erase_if(dialogStack, [](const engine::Ref<BaseDialog>& d) { return !d; });
    // The dialog underneath becomes current and walks in again. If none is left, currentDialog is
    // not cleared here, which is why BackKeyRule tests isShow as well.
    if (!dialogStack.empty()) {
        currentDialog = dialogStack.back();
        if (auto* top = currentDialog.Get()) top->WalkIn();
    }
    // Runs last, when the stack is settled, so a callback that opens another dialog puts it on top
    // of the right one.
    if (callback) callback();
}

void DialogManager::BackKeyRule(const std::function<void()>& screenBack, bool* dialogTookIt) {
    // Uses the registered instance if there is one and otherwise searches the scene; with neither,
    // the key goes to the screen.
    DialogManager* dm = IsInstanceValid() ? &I() : engine::FindObjectOfType<DialogManager>();
    BaseDialog* current = dm ? dm->currentDialog.Get() : nullptr;
    if (current && current->isShow) {
        // A dialog with isSkipDevice stays open but still uses up the key press, so the screen
        // behind it does not react.
        if (!current->isSkipDevice) Hide();
        // The flag is only ever set to true here, so the caller has to start it at false.
        if (dialogTookIt) *dialogTookIt = true;
        return;
    }
    if (screenBack) screenBack();
}

ILanguagePopup* DialogManager::LanguagePopup() const {
    auto* go = _popupLanguage.Get();
    if (!go) return nullptr;
    // The popup is known only through its interface, so the components are tried one by one and
    // the first that implements it is returned.
    for (auto& c : go->components())
        if (auto* p = dynamic_cast<ILanguagePopup*>(c.get())) return p;
    return nullptr;
}

void DialogManager::ShowPopupLanguage(std::function<void()> callback) {
    // Created on the first request and reused afterwards. If it cannot be created, the method
    // returns without running the callback.
    if (!_popupLanguage) _popupLanguage = engine::Instantiate(popupLanguage, transform());
    auto* go = _popupLanguage.Get();
    if (!go) return;
    go->transform()->SetAsLastSibling();
    if (ILanguagePopup* p = LanguagePopup()) p->Show(std::move(callback));
}

bool DialogManager::HasPopupLanguage() {
    ILanguagePopup* p = LanguagePopup();
    return p && p->isShow;
}

void DialogManager::HidePopupLanguage() {
    if (ILanguagePopup* p = LanguagePopup()) p->Hide();
}

void DialogManager::ShowToolTip(engine::Vector3 pos, const std::string& title, const std::string& info,
                                std::function<void()> hide, float hideTime) {
    if (!_toolTip) _toolTip = engine::Instantiate(kToolTip, transform());
    auto* go = _toolTip.Get();
    if (!go) return;
    go->transform()->SetAsLastSibling();
    if (auto* tip = go->GetComponent<ToolTip>()) {
        // The width is passed on before each Show, so a layer that has changed size since the last
        // tooltip is taken into account.
        if (auto* rt = gameObject()->rectTransform()) tip->layerWidth = rt->size().x;
        tip->Show(pos, title, info, std::move(hide), hideTime);
    }
}

// Despite its name this acts: it closes a visible tooltip and returns true, or returns false when
// there was none to close.
bool DialogManager::IsCloseToolTip() {
    auto* go = _toolTip.Get();
    if (!go || !go->activeSelf()) return false;
    go->SetActive(false);
    return true;
}

void DialogManager::ShowPopupWinTournament() {
    if (!_popupWinTournament) _popupWinTournament = engine::Instantiate(kPopupWinTournament, transform());
    auto* go = _popupWinTournament.Get();
    if (!go) return;
    go->transform()->SetAsLastSibling();
    // Only the first component that implements IResultPopup is shown.
    for (auto& c : go->components())
        if (auto* p = dynamic_cast<IResultPopup*>(c.get())) {
            p->Show();
            return;
        }
}

// ---- flying pieces ----------------------------------------------------------------------------

void DialogManager::FlyPieces(const std::string& pieceTemplate, int value, engine::Vector3 from, engine::Vector3 to,
                              ClaimBatch::Credit credit, std::function<void()> oneDone, std::function<void()> allDone) {
    // Zero and negative values create no batch, so neither credit nor oneDone runs.
    if (value <= 0) {
        // Nothing to fly: the caller still hears that the grant is over.
        if (allDone) allDone();
        return;
    }
    // Each landing callback holds a share of the batch, while claims_ keeps only a weak reference.
    // The batch therefore lives as long as its callbacks do, and its destructor pays whatever is
    // left.
    auto batch = std::make_shared<ClaimBatch>(value, std::move(credit), std::move(oneDone), std::move(allDone));
    // Finished batches are removed at each new grant, so the list does not grow over a long
    // session.
    std::erase_if(claims_, [](const std::weak_ptr<ClaimBatch>& w) { return w.expired(); });
    claims_.push_back(batch);
    for (int i = 0; i < batch->lenght; ++i) {
        engine::GameObject* go = engine::Instantiate(pieceTemplate, transform());
        Fx_ClampItem* piece = go ? go->GetComponent<Fx_ClampItem>() : nullptr;
        if (!piece) {
            // No piece to carry this share: it lands at once.
            if (go) engine::Destroy(go);
            // If no piece can be created at all, the loop lands every share itself, so the whole
            // value is credited before the method returns.
            batch->Land();
            continue;
        }
        // The scatter is decoration and draws from the cosmetic stream, so it does not shift the
        // results drawn from Random::Game.
        auto& rng = engine::Random::Cosmetic();
        // The upper bound is excluded, so each offset is a whole number from -50 to 49.
        const int dx = rng.Range(-50, 50);
        const int dy = rng.Range(-50, 50);
        // Piece number i waits i times kPieceStagger before it sets off; with ten pieces the last
        // one waits nine of these steps.
        piece->OnRun(
            from + engine::Vector3{static_cast<float>(dx), static_cast<float>(dy), 0}, to, kPieceSeconds,
            static_cast<float>(i) * kPieceStagger, [batch] { batch->Land(); }, 1);
    }
}

void DialogManager::SettleClaims() {
    // Without the player data store there is nowhere to credit yet; the batches settle when they go.
    if (!DataManager::IsInstanceValid()) return;
    // A reference that can no longer be locked belongs to a batch already destroyed, which settled
    // itself if it could. Pieces still in flight may land later without adding anything.
    for (auto& w : claims_)
        if (auto b = w.lock()) b->Settle();
    claims_.clear();
}

void DialogManager::OnClaimCoin(int value, const std::string& location, engine::Vector3 from, engine::Vector3 to,
                                std::function<void()> oneDone, std::function<void()> allDone) {
    // The credit runs once per landing, so a grant of ten pieces makes ten calls of AddGold, each
    // with its own save and event. The location is captured by copy because the pieces outlive
    // this call.
    FlyPieces(
        fxClaimCoin, value, from, to, [location](int v) { DataManager::I().AddGold(v, location); }, std::move(oneDone),
        std::move(allDone));
}

void DialogManager::OnClaimDiamond(int value, const std::string& location, engine::Vector3 from, engine::Vector3 to,
                                   std::function<void()> oneDone, std::function<void()> allDone) {
    FlyPieces(
        fxClaimDiamond, value, from, to, [location](int v) { DataManager::I().AddDiamond(v, location); },
        std::move(oneDone), std::move(allDone));
}

void DialogManager::OnClaimTicketSpin(int value, const std::string& location, engine::Vector3 from, engine::Vector3 to,
                                      std::function<void()> oneDone, std::function<void()> allDone) {
    FlyPieces(
        fxClaimTicketSpin, value, from, to, [location](int v) { DataManager::I().AddTicketSpin(v, location); },
        std::move(oneDone), std::move(allDone));
}

void DialogManager::OnFlyCoin(int value, engine::Vector3 from, engine::Vector3 to, std::function<void()> oneDone,
                              std::function<void()> allDone) {
    // Without a credit function the flight is for show: the value only sets the number of pieces,
    // and the wallet is left to the caller.
    FlyPieces(fxClaimCoin, value, from, to, nullptr, std::move(oneDone), std::move(allDone));
}

void DialogManager::OnFlyDiamond(int value, engine::Vector3 from, engine::Vector3 to, std::function<void()> oneDone,
                                 std::function<void()> allDone) {
    FlyPieces(fxClaimDiamond, value, from, to, nullptr, std::move(oneDone), std::move(allDone));
}

void DialogManager::OnFlyTicketSpin(int value, engine::Vector3 from, engine::Vector3 to, std::function<void()> oneDone,
                                    std::function<void()> allDone) {
    FlyPieces(fxClaimTicketSpin, value, from, to, nullptr, std::move(oneDone), std::move(allDone));
}

void DialogManager::OnFlyDogtag(int value, engine::Vector3 from, engine::Vector3 to, std::function<void()> oneDone,
                                std::function<void()> allDone) {
    FlyPieces(fxClaimDogtag, value, from, to, nullptr, std::move(oneDone), std::move(allDone));
}

void DialogManager::OnClaimDogtag(int value, engine::Vector3 from, engine::Vector3 to, std::function<void()> oneDone,
                                  std::function<void()> allDone) {
    FlyPieces(
        fxClaimDogtag, value, from, to,
        [](int v) {
            // The user is looked up at each landing, not when the flight starts. Dogtags go to the
            // life system, so no location is needed; without a user or a life system the share is
            // not added.
            auto user = CurrentUser::main();
            if (user && user->lifeSystem) user->lifeSystem->AddLife(v);
        },
        std::move(oneDone), std::move(allDone));
}

}  // namespace kf
