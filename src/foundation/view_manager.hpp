#pragma once
// Switches the one full-screen view on display: the outgoing view walks out, the incoming one is
// set up off screen and walks in, and a history of view ids lets a screen go back to the one it
// came from. Also creates the battle's result popups and the daily-gift popup.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/object.hpp"
#include "foundation/singleton_mono.hpp"
#include "foundation/ui_pooling.hpp"
#include "foundation/view.hpp"

namespace kf {

// What the view manager asks of the battle's result popups (win, lose, revive).
class IResultPopup {
public:
    virtual ~IResultPopup() = default;
    virtual void Show() {}
    virtual void OnShow() {}
};

// What the view manager asks of the daily-gift calendar popup.
class IDailyGiftPopup {
public:
    virtual ~IDailyGiftPopup() = default;
    // Keeps the claim and close callbacks and shows the popup.
    virtual void Show(std::function<void()> claimCallback, std::function<void(bool)> onClose) = 0;
};

class ViewManager : public SingletonMono<ViewManager> {
public:
    static constexpr const char* kViewRoot = "ui/View";
    static constexpr const char* kPopupWin = "ui/Popup/PopupWin";
    static constexpr const char* kPopupLose = "ui/Popup/PopupLose";
    static constexpr const char* kPopupRevive = "ui/Popup/PopupRevive";
    static constexpr const char* kPopupDailyGift = "ui/Popup/PopupDailyGift";

    ViewIndex currentViewIndex = ViewIndex::EmptyView;
    engine::Ref<UIPooling> view_Pool;
    engine::Vector3 standByPos{-1000000, 0, 0};
    engine::Vector3 originPos{0, 0, 0};
    std::function<void()> switchAction;
    std::map<ViewIndex, std::string> viewDictionary;
    engine::Ref<View> currentView;
    engine::Ref<View> nextView;
    // The history; its last entry is the most recent previous view. One list for the whole run,
    // emptied whenever a view manager starts.
    inline static std::vector<ViewIndex> stackView;
    std::shared_ptr<ViewParams> paramSwitchView;
    engine::Ref<engine::GameObject> _PopupWin;
    engine::Ref<engine::GameObject> _PopupLose;
    engine::Ref<engine::GameObject> _PopupRevive;

    // The view table: index -> template name in the view pool.
    static std::map<ViewIndex, std::string> ViewTable();

    static void SwitchView(ViewIndex viewID) { I()._SwitchView(viewID, nullptr, nullptr); }
    static void SwitchView(ViewIndex viewID, std::function<void()> action) {
        I()._SwitchView(viewID, nullptr, std::move(action));
    }
    static void SwitchView(ViewIndex viewID, std::shared_ptr<ViewParams> viewParams, std::function<void()> action) {
        I()._SwitchView(viewID, std::move(viewParams), std::move(action));
    }
    // To the blank view.
    static void SwitchView(std::function<void()> action) {
        I()._SwitchView(ViewIndex::EmptyView, nullptr, std::move(action));
    }
    // Back to the last history entry; with an empty history it logs and stays.
    static void SwitchPrevious(std::shared_ptr<ViewParams> viewParams, std::function<void()> action);
    // Back to the last history entry, or to viewDefault when that entry is the blank view or the
    // history is empty.
    static void SwitchPrevious(ViewIndex viewDefault);
    // Empties the history, then switches.
    static void BackEmptyWithView(ViewIndex viewID, std::shared_ptr<ViewParams> viewParams,
                                  std::function<void()> action);
    static void RefreshView() { I()._RefreshView(); }

    void _SwitchView(ViewIndex viewID, std::shared_ptr<ViewParams> viewParams, std::function<void()> _switchAction);
    void _RefreshView();
    void ShowWin();
    void ShowLose();
    void ShowRevive();
    void OnResetPopup();
    void ShowPopupDailyGift(std::function<void()> claimCallback, std::function<void(bool)> onClose);
    void UnloadResources(bool) {}

    // The device back key: the dialog on top takes it (unless it ignores the key), else the view on
    // display runs its OnBack. False when neither was there to take it.
    bool OnDeviceBack();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IEStart();
    engine::Routine ExecuteWalkOut();
    engine::Routine ExecuteWalkIn();
    void LoadNextView();
    void MoveToStandBy(View* view);
    void MoveToCamera(View* view);
    engine::GameObject* ShowKeptPopup(engine::Ref<engine::GameObject>& kept, const char* path);

    engine::RoutineHandle walkIn_;
    engine::RoutineHandle walkOut_;
    int backHandler_ = 0;
};

}  // namespace kf
