/*
 * Walks from a paused fight to the help pages and back, once by the close button and once by the
 * device back key, checking that the pause view returns and that the fight stays stopped.
 */
#include "menus/help_view.hpp"

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "flow/pause_view.hpp"
#include "menus_fixture.hpp"

namespace kf::test {
namespace {

class HelpViewTest : public MenusTest {
protected:
    // The time scale is global and the pause view sets it to 0, so it is put back here. Otherwise
    // later tests would start with time stopped.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        MenusTest::TearDown();
    }
};

TEST_F(HelpViewTest, HelpFromThePauseViewReturnsToThePausedFight) {
    ScreenLayers layers = MakeLayers(ViewIndex::EmptyView);
    ViewManager::SwitchView(ViewIndex::PauseView);
    Step(8);
    ASSERT_NE(dynamic_cast<PauseView*>(layers.views->currentView.Get()), nullptr);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);

    ASSERT_TRUE(engine::UI::Click("ViewManager/PauseView/Content/BtnHelp"));
    // The views have to change while the time scale is 0, so the switch cannot wait on scaled
    // time.
    Step(8);
    auto* help = dynamic_cast<HelpView*>(layers.views->currentView.Get());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(help->page(), 0);
    help->OnNextPage();
    EXPECT_EQ(help->page(), 1);
    EXPECT_FALSE(help->btnNextPage->activeSelf());
    help->OnNextPage();  // past the last page it stays
    EXPECT_EQ(help->page(), 1);

    // Silences what the earlier clicks started, so that the BACK sound heard next comes from the
    // close button.
    StopSounds();
    ASSERT_TRUE(engine::UI::Click("ViewManager/HelpView/Content/BtnClose"));
    EXPECT_TRUE(Sounding(MenuSoundIndex::BACK));
    Step(8);
    EXPECT_NE(dynamic_cast<PauseView*>(layers.views->currentView.Get()), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // The device back key on the help pages goes back too.
    ViewManager::SwitchView(ViewIndex::HelpView);
    Step(8);
    engine::EventSystem::FeedBack();
    Step(8);
    EXPECT_NE(dynamic_cast<PauseView*>(layers.views->currentView.Get()), nullptr);
}

}  // namespace
}  // namespace kf::test
