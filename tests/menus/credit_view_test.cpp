/*
 * Checks that closing the credits happens in two stages: the curtain comes back on while the
 * credits are still the current view, and the earlier view returns once the fade has run.
 */
#include "menus/credit_view.hpp"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.hpp"
#include "flow/global_gui.hpp"
#include "foundation/load_ui_view.hpp"
#include "menus_fixture.hpp"

namespace kf::test {
namespace {

class CreditViewTest : public MenusTest {};

TEST_F(CreditViewTest, ClosingFadesTheCurtainInBeforeGoingBack) {
    // The view the layers start on is the one that going back must reach.
    ScreenLayers layers = MakeLayers(ViewIndex::EmptyView);
    LoadUIView* curtain = GlobalGUI::Build()->loadUIView.Get();
    ASSERT_NE(curtain, nullptr);
    ViewManager::SwitchView(ViewIndex::CreditView);
    Step(30);
    auto* credits = dynamic_cast<CreditView*>(layers.views->currentView.Get());
    ASSERT_NE(credits, nullptr);
    EXPECT_FALSE(curtain->gameObject()->activeSelf());  // faded out at the walk-in
    EXPECT_EQ(credits->page(), 0);

    credits->OnClose();
    // Two steps fall inside the fade and the forty below outlast it, so both stages are seen.
    Step(2);
    EXPECT_TRUE(curtain->gameObject()->activeSelf());
    EXPECT_EQ(layers.views->currentView.Get(), credits);  // still fading in
    Step(40);
    EXPECT_NE(layers.views->currentView.Get(), credits);
    EXPECT_EQ(layers.views->currentViewIndex, ViewIndex::EmptyView);
    EXPECT_FLOAT_EQ(curtain->canv->alpha, 1.0f);  // left for the next view to lift
}

}  // namespace
}  // namespace kf::test
