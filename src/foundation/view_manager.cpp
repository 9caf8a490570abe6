/*
 * Moves the game from one full-screen view to the next and keeps the history for going back.
 * _SwitchView records the target, parameters and callback, then ExecuteWalkOut retires the shown
 * view, LoadNextView takes the next from the pool and sets it up, and ExecuteWalkIn brings it on.
 * With no view shown, the walk-out is skipped. The steps run over several frames and share
 * currentView, nextView and currentViewIndex, so a new switch first stops those still running.
 * Result popups are kept between uses, apart from the views.
 */
#include "foundation/view_manager.hpp"

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/event_system.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/foundation_templates.hpp"

namespace kf {

// A pool filled from this table looks names up by substring in enum order, so a name contained in
// an earlier one would bring up that earlier screen.
std::map<ViewIndex, std::string> ViewManager::ViewTable() {
    return {
        {ViewIndex::EmptyView, "EmptyView"},
        {ViewIndex::MenuView, "MenuView"},
        {ViewIndex::ArcadeView, "ArcadeView"},
        {ViewIndex::VersusView, "VersusView"},
        {ViewIndex::PrepareFightView, "PrepareFightView"},
        {ViewIndex::UnlockFighterView, "UnlockFighterView"},
        {ViewIndex::SettingView, "SettingView"},
        {ViewIndex::CreditView, "CreditView"},
        {ViewIndex::PauseView, "PauseView"},
        {ViewIndex::HelpView, "HelpView"},
        {ViewIndex::SelectModeView, "SelectModeView"},
        {ViewIndex::ShopView, "ShopView"},
        {ViewIndex::RewardView, "RewardView"},
        {ViewIndex::TutorialView, "TutorialView"},
        {ViewIndex::CasinoView, "CasinoView"},
        {ViewIndex::SelectLevelView, "SelectLevelView"},
        {ViewIndex::StoryModeView, "StoryModeView"},
        {ViewIndex::SelectMapView, "SelectMapView"},
        {ViewIndex::TournamentView, "TournamentView"},
    };
}

void ViewManager::Awake() {
    FoundationTemplates::EnsureRegistered();
    viewDictionary = ViewTable();
    if (!view_Pool) view_Pool = GetComponent<UIPooling>();
    // A pool assigned beforehand wins, then one on the same object, and only then is one created.
    if (!view_Pool) {
        // A manager made without scene data gets a pool of every view template, by its table name.
        auto* go = engine::GameObject::Create("ViewPool", transform());
        auto* pool = go->AddComponent<UIPooling>();
        pool->strRoot = kViewRoot;
        pool->tfParent = transform();
        view_Pool = pool;
    }
    // Entries already listed in the pool are left alone; filled ones are not pre-instanced, so
    // each view is built on first use.
    if (auto* pool = view_Pool.Get(); pool->uIPoolObjects.empty())
        for (const auto& [index, name] : viewDictionary) pool->uIPoolObjects.push_back({name, false, {}});
}

void ViewManager::Start() { StartRoutine(IEStart()); }

engine::Routine ViewManager::IEStart() {
    co_await engine::Wait::EndOfFrame();
    viewDictionary = ViewTable();
    stackView.clear();
    // currentViewIndex doubles as the start view: whatever it holds at this point is opened first.
    SwitchView(currentViewIndex);
}

void ViewManager::OnEnable() {
    // A nonzero id means a handler is already registered; OnDisable resets it to 0 so that
    // enabling again registers a new one.
    if (backHandler_ != 0) return;
    engine::Ref<ViewManager> self = this;
    backHandler_ = engine::EventSystem::PushBackHandler([self] {
        auto* vm = self.Get();
        return vm && vm->gameObject()->activeInHierarchy() && vm->OnDeviceBack();
    });
}

void ViewManager::OnDisable() {
    if (backHandler_ == 0) return;
    engine::EventSystem::RemoveBackHandler(backHandler_);
    backHandler_ = 0;
}

bool ViewManager::OnDeviceBack() {
    engine::Ref<View> shown = currentView;
    bool handled = false;
    // The callback writes to a local through a reference, so it must run before BackKeyRule
    // returns and must not be stored.
    DialogManager::BackKeyRule(
        [shown, &handled] {
            if (auto* v = shown.Get()) {
                v->OnBack();
                handled = true;
            }
        },
        &handled);
    return handled;
}

void ViewManager::SwitchPrevious(std::shared_ptr<ViewParams> viewParams, std::function<void()> action) {
    if (stackView.empty()) {
        engine::log::Warn("[ViewManager] No previous view to switch back to");
        return;
    }
    // The entry stays on the stack here because _SwitchView pops it when it sees the target on
    // top.
    SwitchView(stackView.back(), std::move(viewParams), std::move(action));
}

void ViewManager::SwitchPrevious(ViewIndex viewDefault) {
    ViewIndex target = stackView.empty() ? viewDefault : stackView.back();
    // A blank view on top counts as no previous view, so the default is opened instead.
    if (target == ViewIndex::EmptyView) target = viewDefault;
    SwitchView(target);
}

void ViewManager::BackEmptyWithView(ViewIndex viewID, std::shared_ptr<ViewParams> viewParams,
                                    std::function<void()> action) {
    // Clears the older history only: the switch then pushes the view being left, if one is shown,
    // so that view remains one step back.
    stackView.clear();
    SwitchView(viewID, std::move(viewParams), std::move(action));
}

void ViewManager::_RefreshView() {
    if (auto* v = currentView.Get()) v->Refresh();
}

void ViewManager::_SwitchView(ViewIndex viewID, std::shared_ptr<ViewParams> viewParams,
                              std::function<void()> _switchAction) {
    // A screen not built yet is not walked to: the shown view stays, with its ways on.
    if (auto it = viewDictionary.find(viewID); currentView.Get() && it != viewDictionary.end() && view_Pool.Get() &&
                                               !engine::Templates::Has(view_Pool.Get()->strRoot + "/" + it->second)) {
        engine::log::Warn("[ViewManager] Not found " + ToString(viewID) + " (not built yet)");
        return;
    }
    // Either routine could still load or finish the earlier target. A walk-out cut short while its
    // view is still current starts over for the new target, and the earlier switch's callback is
    // dropped.
    if (IsRoutineRunning(walkIn_)) StopRoutine(walkIn_);
    if (IsRoutineRunning(walkOut_)) StopRoutine(walkOut_);
    walkIn_ = {};
    walkOut_ = {};
    currentViewIndex = viewID;
    paramSwitchView = std::move(viewParams);
    switchAction = std::move(_switchAction);

    View* shown = currentView.Get();
    // Only the top entry counts as going back. From Menu to Shop the stack is [Menu], and
    // switching to Menu again empties it; from Reward with [Menu, Shop], switching to Menu pushes
    // Reward instead.
    if (!stackView.empty() && stackView.back() == viewID)
        stackView.pop_back();  // a return to the previous view
    else if (shown)
        stackView.push_back(shown->viewID);

    if (!shown)
        LoadNextView();
    else
        walkOut_ = StartRoutine(ExecuteWalkOut());
}

engine::Routine ViewManager::ExecuteWalkOut() {
    if (View* v = currentView.Get()) {
        v->PreWalkOut();
        const float seconds = v->WalkOut();
        // The view may be destroyed during any wait, so currentView is read again after each one
        // rather than kept in a local.
        co_await engine::Wait::Seconds(seconds);
    } else {
        co_await engine::Wait::Seconds(0);
    }
    if (View* v = currentView.Get()) v->WalkedOut();
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::NextFrame();
    if (View* v = currentView.Get()) {
        // The white texture is shared and must stay loaded. Pooled views keep their id list, so on
        // a later walk-out ids already released are skipped as invalid.
        for (engine::TextureId id : v->texturesUnloadWhenDestroy)
            if (id != engine::Textures::kWhite && engine::Textures::IsValid(id)) engine::Textures::Release(id);
        if (auto* pool = view_Pool.Get()) pool->Despawn(v->transform());
    }
    // Cleared before the next wait, so a switch arriving in that frame loads its view directly
    // instead of walking out one already switched off.
    currentView = nullptr;
    co_await engine::Wait::NextFrame();
    LoadNextView();
    co_await engine::Wait::NextFrame();
}

void ViewManager::LoadNextView() {
    auto* pool = view_Pool.Get();
    // A view loaded by an earlier switch but not yet taken over by its walk-in is put back, or it
    // would stay switched on.
    if (View* old = nextView.Get(); old && pool) pool->Despawn(old->transform());
    nextView = nullptr;

    View* view = nullptr;
    auto it = viewDictionary.find(currentViewIndex);
    if (it != viewDictionary.end() && pool)
        if (engine::Transform* t = pool->Spawn(it->second)) view = t->gameObject()->GetComponent<View>();
    if (!view) {
        // A view of the table whose screen is not built yet is no fault of the game's state.
        if (it != viewDictionary.end() && pool && !engine::Templates::Has(pool->strRoot + "/" + it->second))
            engine::log::Warn("[ViewManager] Not found " + ToString(currentViewIndex) + " (not built yet)");
        else
            engine::log::Error("[ViewManager] Not found " + ToString(currentViewIndex));
        // No view is current after a failed load, so the next switch goes straight to loading.
        return;
    }
    // Set before the walk-in starts, since that routine takes its view from here. Setup runs while
    // the view is parked at standByPos, so its content is ready before it moves to originPos.
    nextView = view;
    MoveToStandBy(view);
    view->Setup(paramSwitchView);
    walkIn_ = StartRoutine(ExecuteWalkIn());
}

engine::Routine ViewManager::ExecuteWalkIn() {
    View* view = nextView.Get();
    currentView = view;
    nextView = nullptr;
    if (!view) co_return;
    // _SwitchView pushes this id when the view is left, so it has to match the index it was opened
    // under.
    view->viewID = currentViewIndex;
    view->PreWalkIn();
    MoveToCamera(view);
    const float seconds = view->WalkIn();
    co_await engine::Wait::Seconds(seconds);
    if (View* v = currentView.Get()) v->WalkedIn();
    if (switchAction) {
        // The callback may start another switch, which assigns switchAction, so a copy is run.
        auto action = switchAction;
        action();
    }
}

void ViewManager::MoveToStandBy(View* view) {
    engine::Transform* t = view->transform();
    t->SetParent(transform(), false);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition(standByPos);
}

void ViewManager::MoveToCamera(View* view) {
    engine::Transform* t = view->transform();
    t->SetParent(transform(), false);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition(originPos);
}

// Builds the popup on first use and hands out the same object afterwards, until OnResetPopup
// empties the reference.
engine::GameObject* ViewManager::ShowKeptPopup(engine::Ref<engine::GameObject>& kept, const char* path) {
    if (!kept) kept = engine::Instantiate(path, transform());
    return kept.Get();
}

namespace {
// Finds the first component that implements the interface, whatever its class. A null object gives
// null, so the Show methods then do nothing.
IResultPopup* ResultPopupOn(engine::GameObject* go) {
    if (!go) return nullptr;
    for (auto& c : go->components())
        if (auto* p = dynamic_cast<IResultPopup*>(c.get())) return p;
    return nullptr;
}
}  // namespace

void ViewManager::ShowWin() {
    if (auto* p = ResultPopupOn(ShowKeptPopup(_PopupWin, kPopupWin))) p->Show();
}

void ViewManager::ShowLose() {
    if (auto* p = ResultPopupOn(ShowKeptPopup(_PopupLose, kPopupLose))) p->Show();
}

void ViewManager::ShowRevive() {
    if (auto* p = ResultPopupOn(ShowKeptPopup(_PopupRevive, kPopupRevive))) p->OnShow();
}

void ViewManager::OnResetPopup() {
    for (auto* kept : {&_PopupWin, &_PopupLose, &_PopupRevive}) {
        if (auto* go = kept->Get()) engine::Destroy(go);
        // With the reference emptied, the next Show builds a new popup whenever the old object
        // actually goes away.
        kept->Reset();
    }
}

// Unlike the result popups, a new instance is made for each call and no reference is kept here.
void ViewManager::ShowPopupDailyGift(std::function<void()> claimCallback, std::function<void(bool)> onClose) {
    engine::GameObject* go = engine::Instantiate(kPopupDailyGift, transform());
    if (!go) return;
    for (auto& c : go->components())
        if (auto* popup = dynamic_cast<IDailyGiftPopup*>(c.get())) {
            // The callbacks are moved into the first popup found, so the search has to stop here;
            // a second one could receive empty functions.
            popup->Show(std::move(claimCallback), std::move(onClose));
            return;
        }
    engine::log::Errorf("[ViewManager] No daily-gift popup on \"{}\"", kPopupDailyGift);
}

}  // namespace kf
