// The how-to-play pages: next and previous wrap round, and the screen reopens on the page last seen.
#include "menus/tutorial_view.hpp"

#include <gtest/gtest.h>

#include "flow/menu_dialog_scene.hpp"
#include "menus/menu_templates.hpp"

namespace kf {
namespace {

class HowToPlay : public ::testing::Test {
protected:
    void SetUp() override {
        layers = test::MakeMenuLayers();
        MenuTemplates::EnsureRegistered();
        // The page number is static and outlives the view, so without this reset a test would open
        // on whatever page an earlier one left.
        TutorialView::currentStep = 0;
    }
    void TearDown() override { engine::Engine::I().Reset(); }
    TutorialView* Open() {
        ViewManager::SwitchView(ViewIndex::TutorialView);
        test::Step(30);
        return dynamic_cast<TutorialView*>(layers.views->currentView.Get());
    }
    // Gives the index of the active page, or -1 when none is. It looks at every page instead of
    // stopping at the first hit, so that two active pages fail the test.
    static int ShownPage(const TutorialView& v) {
        int shown = -1;
        for (size_t i = 0; i < v.tutorialStep.size(); ++i)
            if (v.tutorialStep[i].Get()->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two pages at once";
                shown = static_cast<int>(i);
            }
        return shown;
    }
    test::MenuLayers layers;
};

TEST_F(HowToPlay, PagesWrapBothWaysAndTheScreenReopensOnTheLastPageSeen) {
    TutorialView* v = Open();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->tutorialStep.size(), 5u);
    EXPECT_EQ(ShownPage(*v), 0);
    // Going back from index 0 wraps to index 4. The label counts from 1, so it reads "5 / 5".
    v->OnPre();
    EXPECT_EQ(ShownPage(*v), 4);
    EXPECT_EQ(v->txtPage.Get()->text, "5 / 5");
    v->OnNext();
    EXPECT_EQ(ShownPage(*v), 0);
    v->OnNext();
    v->OnNext();
    // A middle page, so reopening on it cannot be mistaken for a reset to the first.
    EXPECT_EQ(ShownPage(*v), 2);
    ViewManager::SwitchView(ViewIndex::EmptyView);
    test::Step(30);
    v = Open();
    ASSERT_TRUE(v);
    EXPECT_EQ(ShownPage(*v), 2);
}

}  // namespace
}  // namespace kf
