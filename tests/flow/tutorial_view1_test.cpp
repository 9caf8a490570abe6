// The screen guide: whether it runs by its flag, its steps lifting elements and putting them back
// at their own sibling index, the least pause, and a second start while it runs.
#include "flow/tutorial_view1.hpp"

#include <gtest/gtest.h>

#include "engine/core/core.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow_test_scene.hpp"

namespace kf {
namespace {

using engine::GameObject;

// The fixture builds a row of four sibling items and a guide whose three steps point at items 1, 2
// and 3, so item 0 stays in the row as a fixed neighbour. Frames are 1/60 s, so with zero delays
// Step(8), about 0.13 s, is enough to carry the guide past its pause and into the next step.
class GuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshFlowWorld();
        auto* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // A screen with a row of four buttons; the guide lifts three of them, one per step.
        screen = GameObject::CreateUI("Screen", canvas->transform());
        // SetUp can run more than once on the same fixture object, as the flag test does. Without
        // this, items[0..3] would still point into the previous world.
        items.clear();
        for (int i = 0; i < 4; ++i) {
            GameObject* b = GameObject::CreateUI("Item" + std::to_string(i), screen->transform());
            items.push_back(b->transform());
        }
        GameObject* go = GameObject::CreateUI("Guide", canvas->transform());
        go->AddComponent<engine::Image>();
        guide = go->AddComponent<TutorialView1>();
        guide->viewname = "GuideUnderTest";
        // Lifted elements are moved under this child of the guide, and Lifted() recognises them by
        // that parent.
        guide->tfParent = GameObject::CreateUI("Lift", go->transform())->transform();
        for (int i : {1, 2, 3}) {
            guide->tfShowTuts.push_back(items[static_cast<size_t>(i)]);
            GameObject* msg = GameObject::CreateUI("Msg" + std::to_string(i), go->transform());
            // Messages start hidden, so finding one active later proves that its step showed it.
            msg->SetActive(false);
            guide->objMessages.push_back(msg);
        }
        guide->timeDelay = {0, 0, 0, 0};
        // Called when the step list is complete and the items still stand in their original order,
        // before anything is lifted.
        guide->RememberHomes();
        // The guide starts inactive, so an active object after OnShow means that the run really
        // began.
        go->SetActive(false);
    }
    void TearDown() override { engine::Engine::I().Reset(); }

    // Step n lifts items[n + 1], because the step list starts at item 1: step 0 is items[1] and
    // step 2 is items[3].
    bool Lifted(int step) const { return items[static_cast<size_t>(step + 1)]->parent() == guide->tfParent.Get(); }
    // Checks the sibling index as well as the parent. An item 1 put back at the end of the row
    // would have the right parent but index 3 instead of 1.
    bool AllHome() const {
        for (int i = 0; i < 4; ++i)
            if (items[static_cast<size_t>(i)]->parent() != screen->transform() ||
                items[static_cast<size_t>(i)]->GetSiblingIndex() != i)
                return false;
        return true;
    }

    GameObject* screen = nullptr;
    std::vector<engine::Transform*> items;
    TutorialView1* guide = nullptr;
};

TEST_F(GuideTest, OnlyAPendingFlagStartsTheGuide) {
    const struct {
        int flag;
        bool runs;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        // The framework has already run SetUp once before this body and runs TearDown once after
        // it. The extra pair in the loop gives each flag value a new world, so a run started by
        // one case can't leak into the next.
        SetUp();
        // The preference key is the guide's viewname, and it has to be written before OnShow,
        // which decides from it whether to run.
        engine::Prefs::SetInt("GuideUnderTest", c.flag);
        guide->OnShow();
        EXPECT_EQ(guide->isTutorialRunning, c.runs);
        EXPECT_EQ(guide->gameObject()->activeSelf(), c.runs);
        TearDown();
    }
}

TEST_F(GuideTest, ThreeStepsTakeThreeAdvancesAndPutEveryElementBackInItsPlace) {
    engine::Prefs::SetInt("GuideUnderTest", TutorialView1::kPending);
    guide->OnShow();
    test::Step(8);
    EXPECT_TRUE(Lifted(0));
    EXPECT_TRUE(guide->objMessages[0]->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("GuideUnderTest", 0), TutorialView1::kDone);  // done from the first step on
    for (int advance = 1; advance <= 3; ++advance) {
        SCOPED_TRACE(advance);
        guide->OnNextTutorial.Invoke();
        test::Step(8);
        // The third advance ends the guide and lifts nothing. Lifted(3) would also read items[4],
        // past the end of the four items.
        if (advance < 3) {
            EXPECT_TRUE(Lifted(advance));
            EXPECT_FALSE(Lifted(advance - 1));
            EXPECT_TRUE(guide->isTutorialRunning);
        }
    }
    EXPECT_FALSE(guide->isTutorialRunning);
    EXPECT_FALSE(guide->gameObject()->activeSelf());
    EXPECT_TRUE(AllHome());
    // The guide must let go of its own event at the end, or a later Invoke would reach a finished
    // run.
    EXPECT_FALSE(guide->OnNextTutorial.HasListeners());
}

// A lifted element stays where it stands on screen though its own parent sits elsewhere and is
// scaled (a row inside a shrunk panel), and goes back with its own placement.
TEST_F(GuideTest, ALiftedElementKeepsItsPlaceOnScreenAndGoesBackAsItWas) {
    auto* row = screen->rectTransform();
    row->anchoredPosition = {-120, -200};
    row->SetLocalScale({0.8f, 0.8f, 1});
    auto* item = static_cast<engine::RectTransform*>(items[1]);
    item->anchoredPosition = {60, 15};
    item->sizeDelta = {120, 50};
    // World positions are brought up to date over the whole canvas first, since the placements
    // above were only just set.
    engine::RectTransform::SyncTree(screen->transform()->parent());
    const engine::Vector2 before = item->worldCenter();

    engine::Prefs::SetInt("GuideUnderTest", TutorialView1::kPending);
    guide->OnShow();
    test::Step(8);
    ASSERT_TRUE(Lifted(0));
    engine::RectTransform::SyncTree(screen->transform()->parent());
    const engine::Vector2 lifted = item->worldCenter();
    EXPECT_NEAR(lifted.x, before.x, 0.01f);
    EXPECT_NEAR(lifted.y, before.y, 0.01f);
    // The item's own scale of 1 inside a row scaled to 0.8 gives 0.8 on screen, and that must hold
    // after it leaves the row.
    EXPECT_NEAR(item->lossyScale().x, 0.8f, 1e-4f);

    for (int advance = 1; advance <= 3; ++advance) {
        guide->OnNextTutorial.Invoke();
        test::Step(8);
    }
    ASSERT_TRUE(AllHome());
    EXPECT_EQ(item->anchoredPosition, (engine::Vector2{60, 15}));
    // If the scale that made up for the lost parent stayed on the item, it would show at 0.8 x 0.8
    // = 0.64 back in the row.
    EXPECT_EQ(item->localScale().x, 1.0f);
}

// Five frames are 0.083 s and seven are 0.117 s, so the two checks sit on either side of the 0.1 s
// pause.
TEST_F(GuideTest, ADelayOfZeroStillPausesATenthOfASecond) {
    engine::Prefs::SetInt("GuideUnderTest", TutorialView1::kPending);
    guide->OnShow();
    test::Step(5);  // 5/60 s: still within the pause
    EXPECT_FALSE(Lifted(0));
    test::Step(2);
    EXPECT_TRUE(Lifted(0));
}

TEST_F(GuideTest, ASecondStartWhileItRunsIsTheSameRun) {
    engine::Prefs::SetInt("GuideUnderTest", TutorialView1::kPending);
    guide->OnShow();
    test::Step(8);
    guide->OnShow();
    // The first step has already marked the guide done, so the OnShow above could be turned away
    // by the flag alone. Setting it pending again leaves only the running state to stop a second
    // start.
    engine::Prefs::SetInt("GuideUnderTest", TutorialView1::kPending);  // even were it pending again
    guide->OnShow();
    test::Step(8);
    // The counter is one ahead of the step on show: it reads 1 while step 0 is lifted.
    EXPECT_EQ(guide->idTutorial, 1);
    EXPECT_TRUE(Lifted(0));
    EXPECT_FALSE(Lifted(1));
}

TEST_F(GuideTest, LeavingTheScreenAfterTheFirstStepKeepsTheGuideDone) {
    engine::Prefs::SetInt("GuideUnderTest", TutorialView1::kPending);
    guide->OnShow();
    test::Step(8);
    guide->gameObject()->SetActive(false);  // its screen closed
    EXPECT_FALSE(guide->isTutorialRunning);
    // The flag became done at the first step, not at the end, so a guide cut short does not come
    // back.
    guide->OnShow();
    EXPECT_FALSE(guide->gameObject()->activeSelf());
}

}  // namespace
}  // namespace kf
