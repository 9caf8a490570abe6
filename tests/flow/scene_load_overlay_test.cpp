// The loading covers: the shown percentage and bar, when the load starts and when each cover lifts.
#include "flow/scene_load_overlay.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "flow/global_gui.hpp"
#include "flow/load_battle.hpp"
#include "flow/load_main_menu.hpp"
#include "flow_test_scene.hpp"

namespace kf {
namespace {

// The percentage is cut, not rounded: 0.999 gives 99, so 100 appears only when the load is
// complete. Values outside the range are clamped, 1.7 to 100 and -0.2 to 0. NAN needs its own care
// because its comparisons are false and converting it to int is undefined; it must give 0.
TEST(SceneLoadOverlay, PercentNeverPassesAHundred) {
    struct Case {
        float progress;
        int percent;
    } cases[] = {{0, 0}, {0.005f, 0}, {0.5f, 50}, {0.999f, 99}, {1.0f, 100}, {1.7f, 100}, {-0.2f, 0}, {NAN, 0}};
    for (const Case& c : cases) EXPECT_EQ(SceneLoadOverlay::ProgressPercent(c.progress), c.percent) << c.progress;
}

class Covers : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshFlowWorld();
        engine::Localization::SetLanguage("English");
        // Each scene builds one plain object, so the tests measure the cover and not the work of a
        // real scene.
        for (int i : {SceneIndex::MainScene, SceneIndex::Battle, SceneIndex::Tutorial})
            engine::SceneManager::Register(i, "S" + std::to_string(i), [] { engine::GameObject::Create("Stage"); });
        gui = GlobalGUI::Build();
    }
    void TearDown() override {
        engine::Engine::I().Reset();
        engine::SceneManager::ClearRegistry();
    }
    GlobalGUI* gui = nullptr;
};

TEST_F(Covers, TheBattleCallbackRunsOnceTheCoverIsOpaqueAndTheLoadStartsThen) {
    int calledAt = -1;
    LoadBattle* cover = gui->loadBattle.Get();
    // The lambda writes to a local by reference, so the cover must run it before this test
    // returns; -1 stands for not yet called.
    cover->EnterBattle([&] { calledAt = engine::Time::frameCount(); });
    const int start = engine::Time::frameCount();
    test::Step(10);
    EXPECT_EQ(calledAt, -1);
    EXPECT_NE(engine::SceneManager::activeSceneIndex(), SceneIndex::Battle);
    // At 60 frames a second 0.3 s is 18 frames: 10 steps are too early, 24 are enough, and the
    // lower bound of 17 allows one frame of slack.
    test::Step(14);
    ASSERT_GE(calledAt, 0);
    EXPECT_GE(calledAt - start, 17);  // 0.3 s
    test::Step(4);
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::Battle);
    EXPECT_TRUE(cover->isShown());  // the match controller lifts it
    EXPECT_EQ(cover->progressTx->text, "100%");
    EXPECT_FLOAT_EQ(cover->imgProgress->fillAmount(), 1.0f);
    cover->HideLoadBattle();
    test::Step(25);
    EXPECT_FALSE(cover->isShown());
}

// Both scenes get the same 60 frames, so the difference lies in who lifts the cover, not in the
// time given.
TEST_F(Covers, TheTutorialLiftsItsCoverTheMainSceneWaitsForItsFirstView) {
    struct Case {
        int scene;
        bool stillShown;
    } cases[] = {{SceneIndex::Tutorial, false}, {SceneIndex::MainScene, true}};
    for (const Case& c : cases) {
        LoadMainMenu* cover = gui->loadMainMenu.Get();
        cover->ShowBackground(c.scene);
        test::Step(60);
        EXPECT_EQ(engine::SceneManager::activeSceneIndex(), c.scene);
        EXPECT_EQ(cover->isShown(), c.stillShown) << c.scene;
        // Hides the cover in both rounds, also where it is already gone, so the next round starts
        // from a hidden one.
        cover->HideBackground();
        test::Step(25);
    }
}

TEST_F(Covers, ALanguageChangeRewritesTheLoadingText) {
    LoadMainMenu* cover = gui->loadMainMenu.Get();
    cover->ShowBackground(SceneIndex::MainScene);
    test::Step(2);
    const std::string english = cover->textLoading->text;
    EXPECT_EQ(english, engine::Localization::Get("Other.Loading") + "...");
    engine::Localization::SetLanguage("Japan");
    // No frame is stepped after SetLanguage, so the text must be rewritten within that call and
    // not by a later update.
    EXPECT_NE(cover->textLoading->text, english);
    EXPECT_EQ(cover->textLoading->text, engine::Localization::Get("Other.Loading") + "...");
    engine::Localization::SetLanguage("English");
}

}  // namespace
}  // namespace kf
