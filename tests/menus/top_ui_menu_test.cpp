#include "menus/top_ui_menu.hpp"

#include <gtest/gtest.h>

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

TEST(MenuIcon, SitsAcrossTheScreenInProportionToItsShape) {
    EXPECT_NEAR(MenuIcon::XForScreen(1024, 768), 166.6667f, 1e-3);
    EXPECT_NEAR(MenuIcon::XForScreen(1280, 720), 222.2222f, 1e-3);
    EXPECT_EQ(MenuIcon::XForScreen(100, 0), 0.0f);
}

}  // namespace
}  // namespace kf::test
