#pragma once
// The main scene's menu until the real main menu is built: a plain screen that says so and offers
// a quick battle: the booster dialog with the current team.
#include "foundation/view.hpp"

namespace kf {
class DailyTaskPanel;
}

namespace kf {

class MenuPlaceholderView : public View {
public:
    // A story-rules battle on the first level against a drawn enemy trio: opens the booster dialog.
    void OnQuickBattle();
    // Lifts the in-menu loading curtain when a screen left it down.
    void WalkedIn() override;
    // Day change, then the daily tasks set up off screen.
    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    // The daily tasks slide in, or out when shown.
    void OnDailyTasks();
    // To the casino behind the loading curtain.
    void OnCasino();
    engine::Ref<DailyTaskPanel> dailyTaskPanel;
    // Registers "ui/View/MenuView" unless the real menu is registered already.
    static void RegisterTemplate();
};

}  // namespace kf
