/*
 * Checks the bar of balances that TopUIMenu::Build makes, with or without the spin tickets. Its
 * labels are filled from the wallet and the lives, then follow wallet changes through a
 * subscription that lasts only while the bar is enabled. A bar also writes the landing points of
 * rewards into the shared DialogManager, so the order in which bars are built and switched off
 * matters. Each test takes a step after Build before it reads anything.
 */
#include "menus/top_ui_menu.hpp"

#include <gtest/gtest.h>

#include "foundation/dialog_manager.hpp"
#include "foundation/life_system_task.hpp"
#include "menus/menu_icon.hpp"
#include "story_scene.hpp"

namespace kf::test {
namespace {

class TopUIMenuTest : public StoryTest {};

TEST_F(TopUIMenuTest, ShowsTheBalancesAndLivesOutOfAHundred) {
    MakeLayers();
    CurrentUser::main()->lifeSystem->SetLifeCurrent(37);
    DataManager::I().AddGold(1250, "cheat");
    engine::GameObject* go = TopUIMenu::Build(canvas->transform(), false);
    auto* bar = go->GetComponent<TopUIMenu>();
    Step(1);
    EXPECT_EQ(bar->txtTicket->text, "37/100");
    EXPECT_EQ(bar->txtCoin->text, "1250");
    EXPECT_EQ(bar->txtTicketSpin.Get(), nullptr) << "a bar without the spin tickets";
    DataManager::I().AddDiamond(40, "cheat");
    EXPECT_EQ(bar->txtGem->text, "40");
}

TEST_F(TopUIMenuTest, TwoRoundsOfDisableAndEnableLeaveOneSubscription) {
    MakeLayers();
    engine::GameObject* go = TopUIMenu::Build(canvas->transform(), true);
    auto* bar = go->GetComponent<TopUIMenu>();
    Step(1);
    // A disable that forgot to unsubscribe would leave one more listener per round, so the count
    // is checked at 0 while off and at 1 in the end, instead of 3.
    for (int i = 0; i < 2; ++i) {
        go->SetActive(false);
        EXPECT_EQ(bar->subscriptionCount(), 0);
        go->SetActive(true);
    }
    EXPECT_EQ(bar->subscriptionCount(), 1);
    // One change event rewrites the labels once: a stale second listener would write twice.
    bar->refreshes = 0;
    DataManager::I().AddGold(5, "cheat");
    EXPECT_EQ(bar->refreshes, 1);
    EXPECT_EQ(bar->txtCoin->text, "5");
    go->SetActive(false);
    DataManager::I().AddGold(5, "cheat");
    EXPECT_EQ(bar->refreshes, 1) << "a disabled bar does not listen";
}

TEST_F(TopUIMenuTest, OnlyABarWithTheSpinTicketsMovesTheirLandingPoint) {
    MakeLayers();
    DataManager::I().AddTicketSpin(7, "cheat");
    DialogManager& dialogs = DialogManager::I();
    // A place no bar would choose, so any change of x shows that a bar has written its own landing
    // point.
    const engine::Vector3 untouched{-999, -999, 0};
    dialogs.vtTargetTicketSpin = untouched;
    dialogs.vtTargetCoin = untouched;
    auto* plain = TopUIMenu::Build(canvas->transform(), false)->GetComponent<TopUIMenu>();
    Step(1);
    EXPECT_EQ(plain->txtCoin->text, "0");
    EXPECT_EQ(plain->txtGem->text, "0");
    EXPECT_FALSE(plain->txtTicket->text.empty());
    EXPECT_EQ(dialogs.vtTargetTicketSpin.x, untouched.x) << "a bar without spin tickets leaves their landing";
    EXPECT_NE(dialogs.vtTargetCoin.x, untouched.x) << "coins land on the bar";
    // Switched off so that the first bar no longer takes part when the second one is built and
    // measured.
    plain->gameObject()->SetActive(false);

    auto* withSpin = TopUIMenu::Build(canvas->transform(), true)->GetComponent<TopUIMenu>();
    Step(1);
    ASSERT_NE(withSpin->txtTicketSpin.Get(), nullptr);
    EXPECT_EQ(withSpin->txtTicketSpin->text, "7");
    EXPECT_NE(dialogs.vtTargetTicketSpin.x, untouched.x);
    // The spin tickets land on their own icon, right of the gems.
    EXPECT_GT(dialogs.vtTargetTicketSpin.x, dialogs.vtTargetDiamond.x);
    DataManager::I().AddTicketSpin(2, "cheat");
    EXPECT_EQ(withSpin->txtTicketSpin->text, "9");
}

TEST(MenuIcon, SitsAcrossTheScreenInProportionToItsShape) {
    // The expected values fit 125 times width over height: 1024/768 gives 166.67 and 1280/720
    // gives 222.22. A height of 0 yields 0 and not a division by zero.
    EXPECT_NEAR(MenuIcon::XForScreen(1024, 768), 166.6667f, 1e-3);
    EXPECT_NEAR(MenuIcon::XForScreen(1280, 720), 222.2222f, 1e-3);
    EXPECT_EQ(MenuIcon::XForScreen(100, 0), 0.0f);
}

}  // namespace
}  // namespace kf::test
