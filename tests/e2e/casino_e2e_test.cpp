// From the menu to the casino and back, headless at the fixed step and driven by taps: the day's
// free spin and a coin spin to their rewards, then the daily tasks show the casino task finished
// and a tap collects it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/scenes.hpp"
#include "art/art_library.hpp"
#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_view.hpp"
#include "progression/daily_task_panel.hpp"
#include "progression/progression_templates.hpp"
#include "services/ads_manager.hpp"
#include "shop/buy_gold_dialog.hpp"
#include "shop/casino_view.hpp"
#include "shop/shop_templates.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Engine;
using engine::UI;
using Mission = ConfigDailyMissionRecord::TypeMission;

// Taps through the menu, the casino and the daily tasks panel, stepping frames between taps until
// the next screen is ready. The spins raise the casino mission's count in DataManager, and the
// panel later reads that mission to offer its reward, so both spins must end before the panel is
// opened. Each wait tests its condition before stepping and once more at the end of its budget.
template <class P>
bool StepUntil(P pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        test::Step(1);
    }
    return pred();
}

// Asks whether the manager exists first, so that looking for a dialog does not reach for a missing
// instance.
BaseDialog* Current() { return DialogManager::IsInstanceValid() ? DialogManager::CurrentDialog() : nullptr; }

// A missing curtain counts as lifted. The view waits need this check because a view can already be
// active while the curtain still covers it.
bool CurtainUp() {
    LoadUIView* c = GlobalGUI::I().loadUIView.Get();
    return !c || !c->gameObject()->activeSelf();
}

class CasinoRoad : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::I().Reset();
        engine::SceneManager::ResetState();
        engine::Prefs::UseMemory();
        engine::Input::Reset();
        engine::Input::Install();
        // The process id keeps test processes that run at the same time out of each other's
        // folder, which TearDown deletes.
        dir_ = std::filesystem::temp_directory_path() / ("kf_e2e_casino_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::Platform::SetUserDataDir(dir_.string());
        engine::Random::SeedAll(2626);
        engine::Prefs::SetInt("Zerrant.first", 1);
        // Today's calendar gift is taken: the hub opens without the calendar over it.
        engine::Prefs::SetInt("isCollectDailyGift", 1);
        AdsManager::SetMode(engine::AdsMode::Never);
        FlowScenes::bootReady = nullptr;
        // The reward table is static and outlives an engine reset, so it is emptied both before
        // and after the test.
        CasinoView::sConfigReward.clear();
        art::ArtLibrary::Install();
        app::RegisterScenes();
        // The reward screens and the store's screens, as the game registers them at start.
        ProgressionTemplates::EnsureRegistered();
        ShopTemplates::EnsureRegistered();
    }
    void TearDown() override {
        TutorialScene::isTutorial = false;
        CasinoView::sConfigReward.clear();
        Engine::I().Reset();
        std::error_code ec;
        // The error code overload keeps a failed delete from throwing out of TearDown.
        std::filesystem::remove_all(dir_, ec);
    }
    // Waits for the reward dialog after a turn and closes it.
    void TakeReward(CasinoView* casino) {
        // The reward dialog is looked for only once the wheel has stopped, within eight seconds.
        // The 40 frames after Hide let the dialog go away before the next tap.
        ASSERT_TRUE(StepUntil([casino] { return !casino->isSpinning; }, 60 * 8));
        ASSERT_NE(dynamic_cast<BuyGoldDialog*>(Current()), nullptr);
        DialogManager::Hide();
        test::Step(40);
    }
    std::filesystem::path dir_;
};

TEST_F(CasinoRoad, FreeAndCoinSpinsFinishTheCasinoTaskWhichTheTasksPanelCollects) {
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    BootGameManager* boot = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            boot = engine::FindObjectOfType<BootGameManager>();
            return boot && boot->isReady();
        },
        60 * 8));
    ASSERT_TRUE(UI::Click("BtnPlay"));
    ASSERT_TRUE(StepUntil(
        [] {
            return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene &&
                   engine::FindObjectOfType<MenuView>() && !GlobalGUI::I().loadMainMenu->isShown();
        },
        60 * 5));
    // Gives the player coins enough for the paid spin, whatever a fresh profile holds.
    DataManager::I().AddGold(20000, "cheat");

    ASSERT_TRUE(UI::Click("BtnCasino"));
    CasinoView* casino = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            casino = engine::FindObjectOfType<CasinoView>();
            return casino && casino->gameObject()->activeInHierarchy() && CurtainUp();
        },
        60 * 5));
    // Read before both spins, so at the later check the balance may already hold the free spin's
    // reward as well as the coin spin's price taken off.
    const int gold = DataManager::I().gold();
    ASSERT_TRUE(UI::Click(casino->FreeButton2->gameObject()));
    EXPECT_TRUE(casino->isSpinning);
    TakeReward(casino);
    ASSERT_TRUE(UI::Click(casino->FreeButton->gameObject()));
    EXPECT_TRUE(casino->isSpinning);
    EXPECT_LE(DataManager::I().gold(), gold + 12250);  // the price left with the tap
    TakeReward(casino);
    // The free spin and the coin spin each count once towards the task.
    EXPECT_EQ(DataManager::I().GetDailyMission(static_cast<int>(Mission::CASINO)).number, 2);

    ASSERT_TRUE(UI::Click(casino->tfButtonBack->gameObject()));
    MenuView* menu = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            menu = engine::FindObjectOfType<MenuView>();
            return menu && menu->gameObject()->activeInHierarchy() && CurtainUp();
        },
        60 * 5));
    ASSERT_TRUE(UI::Click("BtnDailyTask"));
    test::Step(30);
    DailyTaskPanel* panel = engine::FindObjectOfType<DailyTaskPanel>();
    ASSERT_TRUE(panel && panel->IsOpen());
    const auto& records = DailyTaskPanel::Records();
    // The casino row is found by its mission, not by a fixed position. The -1 must be ruled out
    // before the cast to size_t, which would turn it into a huge index.
    int row = -1;
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].idMission == Mission::CASINO) row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    // The panel's items stand in the same order as the records, so one index serves both.
    DailyTaskItem* item = panel->dailyTaskList[static_cast<size_t>(row)].Get();
    EXPECT_EQ(item->LBL_CLAIM->text, "COLLECT");
    // Read again here because the spins have changed the balance; the difference after the tap
    // must be exactly this row's reward.
    const int before = DataManager::I().gold();
    ASSERT_TRUE(UI::Click(item->BTN_CLAIM->gameObject()));
    test::Step(2);
    EXPECT_EQ(DataManager::I().gold(), before + DailyTaskPanel::RowReward(records[static_cast<size_t>(row)]));
    EXPECT_TRUE(DataManager::I().GetDailyMission(static_cast<int>(Mission::CASINO)).isClaimed);
    EXPECT_EQ(engine::Prefs::GetInt("mission.all"), 1);
}

}  // namespace
}  // namespace kf
