#pragma once
// The main scene's menu until the real main menu is built: a plain screen that says so and offers
// a quick battle with the current team.
#include "foundation/view.hpp"

namespace kf {

class MenuPlaceholderView : public View {
public:
    // Starts a story-rules battle with the current team against the enemy trio of the first level.
    void OnQuickBattle();
    // Lifts the in-menu loading curtain when a screen left it down.
    void WalkedIn() override;
    // Registers "ui/View/MenuView" unless the real menu is registered already.
    static void RegisterTemplate();
};

}  // namespace kf
