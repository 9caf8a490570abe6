// The login calendar on a fresh game day, headless at the fixed step: the game boots into the main
// scene, the hub opens the calendar, today's gift is claimed a second later and shown on the
// reward dialog; closing both leaves the gift and the collected flag in the profile, once.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/scenes.hpp"
#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/ui.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "menus/menu_view.hpp"
#include "progression/gift_templates.hpp"
#include "progression/popup_daily_gift.hpp"
#include "shop/buy_gold_dialog.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Engine;

template <class P>
bool StepUntil(P pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        test::Step(1);
    }
    return pred();
}

std::string PathOf(engine::GameObject* go) {
    std::string path;
    for (engine::Transform* t = go->transform(); t; t = t->parent())
        path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
    return path;
}

class DailyGiftRoad : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::I().Reset();
        engine::SceneManager::ResetState();
        engine::Prefs::UseMemory();
        engine::Input::Reset();
        engine::Input::Install();
        dir_ = std::filesystem::temp_directory_path() / "kf_e2e_daily_gift";
        std::filesystem::create_directories(dir_);
        engine::Platform::SetUserDataDir(dir_.string());
        engine::Random::SeedAll(2801);
        engine::Prefs::SetInt("Zerrant.first", 1);
        FlowScenes::bootReady = nullptr;
        app::RegisterScenes();
    }
    void TearDown() override {
        MenuView::holdDailyGiftAtSetUp = false;
        TutorialScene::isTutorial = false;
        Engine::I().Reset();
    }
    // The boot scene until it is ready, then its tap-to-play.
    void BootAndTapPlay() {
        engine::SceneManager::LoadScene(SceneIndex::BootScene);
        ASSERT_TRUE(StepUntil(
            [] {
                BootGameManager* boot = engine::FindObjectOfType<BootGameManager>();
                return boot && boot->isReady();
            },
            60 * 8));
        ASSERT_TRUE(engine::UI::Click("BtnPlay"));
    }
    std::filesystem::path dir_;
};

TEST_F(DailyGiftRoad, AFreshDayClaimsTheCalendarsGiftAfterASecondAndKeepsItInTheProfile) {
    ASSERT_NO_FATAL_FAILURE(BootAndTapPlay());
    PopupDailyGift* calendar = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            calendar = engine::FindObjectOfType<PopupDailyGift>();
            return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene && calendar &&
                   engine::FindObjectOfType<MenuView>();
        },
        60 * 6));
    DataManager& data = DataManager::I();
    EXPECT_FALSE(data.isCollectDailyGift());
    const int day = data.saveData.playedDay;
    ASSERT_GE(day, 0);
    ASSERT_LT(day, 28);
    const auto gift = GiftTemplates::Calendar()[static_cast<size_t>(day)];
    ASSERT_EQ(gift.typeItem, PopupDailyGift::TypeItem::COIN) << "a fresh profile starts on the coins of day 1";
    const int gold = data.gold();

    BuyGoldDialog* reward = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            reward = dynamic_cast<BuyGoldDialog*>(DialogManager::CurrentDialog());
            return reward && reward->gameObject()->activeInHierarchy();
        },
        90));
    EXPECT_EQ(reward->value, gift.value);
    EXPECT_EQ(data.gold(), gold + gift.value) << "credited with the collected flag, before the dialog";
    EXPECT_EQ(engine::Prefs::GetInt("isCollectDailyGift", 0), 1);

    // Close the reward dialog once its close button shows, then the calendar.
    const std::string exit = PathOf(reward->gameObject()) + "/Content/BtnExit";
    ASSERT_TRUE(StepUntil([&] { return engine::UI::Click(exit); }, 60 * 4)) << exit;
    ASSERT_TRUE(StepUntil([&] { return !reward->gameObject()->activeInHierarchy(); }, 60));
    const std::string back = PathOf(calendar->gameObject()) + "/Content/Header/BtnBack";
    ASSERT_TRUE(engine::UI::Click(back)) << back;
    test::Step(5);
    EXPECT_EQ(engine::FindObjectOfType<PopupDailyGift>(), nullptr) << "the calendar is closed";
    test::Step(120);
    EXPECT_EQ(data.gold(), gold + gift.value) << "paid once";
    EXPECT_TRUE(data.isCollectDailyGift());
    EXPECT_EQ(data.saveData.playedDay, day);
}

// A review run opens its own screen over the hub: the day's calendar stays away and today's gift
// is still there to be taken at the next start.
TEST_F(DailyGiftRoad, AReviewRunLeavesTheCalendarForTheNextStart) {
    MenuView::holdDailyGiftAtSetUp = true;
    ASSERT_NO_FATAL_FAILURE(BootAndTapPlay());
    ASSERT_TRUE(StepUntil(
        [&] {
            return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene &&
                   engine::FindObjectOfType<MenuView>();
        },
        60 * 6));
    test::Step(120);
    EXPECT_EQ(engine::FindObjectOfType<PopupDailyGift>(), nullptr);
    EXPECT_FALSE(DataManager::I().isCollectDailyGift());
}

}  // namespace
}  // namespace kf
