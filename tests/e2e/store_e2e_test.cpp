// The store played from the main scene, headless at the fixed step: the menu's store button opens
// the chest panel, a common chest is bought with gems, its cards are tapped open to the summary and
// the reveal and the store are closed. The gems go down by 100 once and the three records are in
// the profile once.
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
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/true_time.hpp"
#include "menus/menu_view.hpp"
#include "progression/popup_show_reward.hpp"
#include "progression/reward_fixture.hpp"
#include "shop/popup_iap.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Engine;
using Popup::ShowReward::PopupShowReward;

// The limit counts only the steps made here. A condition may step the game itself, as the one that
// turns the cards does, and those frames come on top.
template <class P>
bool StepUntil(P pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        test::Step(1);
    }
    return pred();
}

// Climbs from the object to its root and puts each name in front: "MenuView" first, then
// "ViewManager/MenuView". The object must not be null.
std::string PathOf(engine::GameObject* go) {
    std::string path;
    for (engine::Transform* t = go->transform(); t; t = t->parent())
        path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
    return path;
}

class StoreRoad : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::I().Reset();
        engine::SceneManager::ResetState();
        engine::Prefs::UseMemory();
        engine::Input::Reset();
        engine::Input::Install();
        dir_ = std::filesystem::temp_directory_path() / "kf_e2e_store";
        std::filesystem::create_directories(dir_);
        engine::Platform::SetUserDataDir(dir_.string());
        // Seeded before any scene loads, so that the chest's draw repeats from run to run.
        engine::Random::SeedAll(2212);
        engine::Prefs::SetInt("Zerrant.first", 1);
        // Today's calendar gift is taken: the hub opens without the calendar over it.
        engine::Prefs::SetInt("isCollectDailyGift", 1);
        FlowScenes::bootReady = nullptr;
        app::RegisterScenes();
    }
    void TearDown() override {
        // The flag is static and would otherwise carry over into the next test.
        TutorialScene::isTutorial = false;
        Engine::I().Reset();
    }
    std::filesystem::path dir_;
};

TEST_F(StoreRoad, BuyACommonChestWithGemsAndRevealItToTheSummary) {
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    BootGameManager* boot = nullptr;
    // The condition also fills the pointer it waits for. On a timeout the assertion ends the test
    // before the pointer is used.
    ASSERT_TRUE(StepUntil(
        [&] {
            boot = engine::FindObjectOfType<BootGameManager>();
            return boot && boot->isReady();
        },
        60 * 8));
    ASSERT_TRUE(engine::UI::Click("BtnPlay"));
    ASSERT_TRUE(StepUntil(
        [] {
            return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene &&
                   engine::FindObjectOfType<MenuView>() && !GlobalGUI::I().loadMainMenu->isShown();
        },
        60 * 5));

    DataManager& data = DataManager::I();
    // More than the 100 gems the chest costs, so the purchase does not depend on what a new
    // profile starts with.
    data.AddDiamond(150, "test");
    // Today's free common chest has been taken: the tab offers keys and gems.
    ASSERT_TRUE(TrueTime::IsKnown());
    CurrentUser::main()->_CommonChestSchedule->OnResetTimer();
    // Taken after the gift of 150 gems and before the purchase, so that the chest is all that
    // separates it from the later readings.
    const test::Wallet before = test::Wallet::Now();

    auto* menu = engine::FindObjectOfType<MenuView>();
    ASSERT_TRUE(engine::UI::Click(PathOf(menu->gameObject()) + "/BtnChest")) << PathOf(menu->gameObject());
    PopupIAP* store = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            store = dynamic_cast<PopupIAP*>(DialogManager::CurrentDialog());
            return store != nullptr;
        },
        30));
    // Gives the dialog some frames to settle before its panel is read and its buttons are tapped.
    test::Step(10);
    ASSERT_EQ(store->targetPanel, 3) << "the store opens on the chests";
    const std::string chest = PathOf(store->gameObject()) + "/Content/PanelChest/ChestCommon";
    ASSERT_TRUE(engine::UI::Click(chest + "/Nokey/BtnGem")) << chest;

    PopupShowReward* reveal = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            reveal = dynamic_cast<PopupShowReward*>(DialogManager::CurrentDialog());
            return reveal != nullptr;
        },
        10));
    // A copy taken before any card is turned, so the expected wallet rests on what was granted and
    // not on how the reveal proceeds.
    const std::vector<Popup::ShowReward::CardData> records = reveal->listCardData();
    ASSERT_EQ(records.size(), 3u);
    // The wallet before, plus the three records, less the price. With 150 gems before and no gems
    // among the cards, 50 must be left.
    test::Wallet paid = before.With(records);
    paid.gem -= 100;
    EXPECT_EQ(test::Wallet::Now(), paid) << "paid and credited before the first card turns";

    // Tap the cards open (and decline the bonus offer) until the summary shows.
    const std::string dialog = PathOf(reveal->gameObject());
    // Here the condition does the work: it taps, steps 20 frames and asks to be called again.
    // StepUntil adds one frame per round, so the 1800 rounds allow about 37,800 frames. The taps'
    // results are ignored, because a tap that finds its button not ready is simply repeated in the
    // next round.
    ASSERT_TRUE(StepUntil(
        [&] {
            // Checked before any tap, so that nothing more is pressed once the summary is up.
            if (reveal->objAllReward->activeInHierarchy()) return true;
            // The bonus offer goes first: while it is found, the tap declines it instead of asking
            // for the next card.
            if (engine::UI::Find(dialog + "/NoThanks"))
                engine::UI::Click(dialog + "/NoThanks");
            else
                engine::UI::Click(dialog + "/BtnNextCard");
            test::Step(20);
            return false;
        },
        60 * 30))
        << "card " << reveal->numberCardCurrent << " noThanks "
        << reveal->txtNoThanks->gameObject()->activeInHierarchy() << " next " << reveal->btnNextCard->interactable()
        << " showing " << reveal->cardItem->isShow;
    // Turning the cards must not pay again, so the wallet is the same as before the first one.
    EXPECT_EQ(test::Wallet::Now(), paid);
    ASSERT_TRUE(engine::UI::Click(dialog + "/AllReward/BtnClose"));
    test::Step(5);
    // The same store object has to be on top again, not a new one, because the lines below go on
    // using this pointer.
    EXPECT_EQ(DialogManager::CurrentDialog(), store);
    ASSERT_TRUE(engine::UI::Click(PathOf(store->gameObject()) + "/BtnBack"));
    test::Step(5);
    // The pointer is read after the store has closed, so the check relies on closing hiding the
    // dialog and not destroying it.
    EXPECT_FALSE(store->gameObject()->activeInHierarchy()) << "the store is closed";
    EXPECT_EQ(test::Wallet::Now(), paid) << "the records were credited once";
}

}  // namespace
}  // namespace kf
