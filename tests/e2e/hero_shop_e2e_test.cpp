// From the menu into the hero shop, headless at the fixed step and driven by taps: a hero unlocked
// with fragments once the story is far enough, raised a level, and put into the team's third slot;
// then the stored profile, read again, holds the unlock, the level, the spent fragments and coins,
// and a team in which no hero stands twice. Every set-up of the menu counts one login task.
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
#include "flow/load_main_menu.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_view.hpp"
#include "progression/progression_templates.hpp"
#include "services/ads_manager.hpp"
#include "shop/shop_item.hpp"
#include "shop/shop_templates.hpp"
#include "shop/shop_view.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Engine;
using engine::Prefs;
using engine::UI;
using Mission = ConfigDailyMissionRecord::TypeMission;

template <class P>
bool StepUntil(P pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        test::Step(1);
    }
    return pred();
}

bool CurtainUp() {
    LoadUIView* c = GlobalGUI::I().loadUIView.Get();
    return !c || !c->gameObject()->activeSelf();
}

int Logins() { return DataManager::I().GetDailyMission(static_cast<int>(Mission::LOGIN)).number; }

const HeroDataRecord& Hero(int id) { return *ConfigDataManager::configHeroData->At(id); }

class HeroShopRoad : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::I().Reset();
        engine::SceneManager::ResetState();
        Prefs::UseMemory();
        engine::Input::Reset();
        engine::Input::Install();
        dir_ = std::filesystem::temp_directory_path() / ("kf_e2e_hero_shop_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        engine::Platform::SetUserDataDir(dir_.string());
        engine::Random::SeedAll(2323);
        Prefs::SetInt("Zerrant.first", 1);
        AdsManager::SetMode(engine::AdsMode::Never);
        FlowScenes::bootReady = nullptr;
        art::ArtLibrary::Install();
        app::RegisterScenes();
        ProgressionTemplates::EnsureRegistered();
        ShopTemplates::EnsureRegistered();
    }
    void TearDown() override {
        TutorialScene::isTutorial = false;
        Engine::I().Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    MenuView* WaitForMenu() {
        MenuView* menu = nullptr;
        StepUntil(
            [&] {
                menu = engine::FindObjectOfType<MenuView>();
                return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene && menu &&
                       menu->gameObject()->activeInHierarchy() && !GlobalGUI::I().loadMainMenu->isShown() &&
                       CurtainUp();
            },
            60 * 8);
        return menu;
    }
    std::filesystem::path dir_;
};

TEST_F(HeroShopRoad, UnlockUpgradeAndSlotAHeroAndFindItAllInTheStoredProfile) {
    constexpr int kHero = 1;  // locked at the start; unlocked with 30 fragments from story progress 16
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    BootGameManager* boot = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            boot = engine::FindObjectOfType<BootGameManager>();
            return boot && boot->isReady();
        },
        60 * 8));
    ASSERT_TRUE(UI::Click("BtnPlay"));
    ASSERT_NE(WaitForMenu(), nullptr);
    test::Step(30);  // the menu's first showing settles the team
    EXPECT_EQ(Logins(), 1);

    // The story far enough for the fragment unlock (2.3), the fragments, and coins for a level.
    DataManager& data = DataManager::I();
    data.SetMapCurrent(1);
    data.SetLevelCurrent(1);
    ASSERT_GE(GameManager::I().GetTotalLevel(), 16);
    const ConfigUpgradeHeroRecord& costs = ConfigDataManager::configHeroUpgrade->records.front();
    const int unlockFragments = costs.GetFragmentUnlock(kHero).value;
    const int upgradeFragments = costs.GetFragmentUpgrade(kHero);
    data.AddFragment(kHero, unlockFragments + upgradeFragments, "cheat");
    data.AddGold(50000, "cheat");
    ASSERT_FALSE(Hero(kHero).getUnlocked());
    const int teamBefore[3] = {GameManager::I().player(), GameManager::I().player2(), GameManager::I().player3()};
    ASSERT_NE(teamBefore[0], kHero);

    ASSERT_TRUE(UI::Click("BtnShop"));
    ShopView* shop = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            shop = engine::FindObjectOfType<ShopView>();
            return shop && shop->gameObject()->activeInHierarchy() && CurtainUp();
        },
        60 * 5));
    // A tap on the hero's tile brings it to the middle.
    ASSERT_TRUE(UI::Click(shop->shopItems[kHero]->gameObject()));
    ASSERT_TRUE(StepUntil([&] { return shop->selected() == kHero && shop->magnetic->isSettled(); }, 120));
    test::Step(2);

    ASSERT_TRUE(UI::Click(shop->btnBuyFragment->gameObject()));
    EXPECT_TRUE(Hero(kHero).getUnlocked());
    EXPECT_EQ(GameManager::I().player(), kHero);
    EXPECT_TRUE(shop->objBlackPanel->activeSelf());
    // The overlay keeps every tap off until the effect's end.
    ASSERT_TRUE(StepUntil([&] { return !shop->objBlackPanel->activeSelf(); }, 60 * 6));

    const int gold = data.gold();
    const int price = costs.GetCostUpgrade(kHero).GetCoin().value;
    ASSERT_TRUE(UI::Click(shop->btnUpgrade->gameObject()));
    EXPECT_EQ(Hero(kHero).getLevel(), 1);
    EXPECT_EQ(data.gold(), gold - price);
    ASSERT_TRUE(StepUntil([&] { return !shop->objBlackPanel->activeSelf(); }, 60 * 6));

    engine::GameObject* slot3 = UI::Find("ViewManager/ShopView/Left/Team/BtnSlot2");
    ASSERT_NE(slot3, nullptr);
    ASSERT_TRUE(UI::Click(slot3));
    test::Step(2);

    // The profile as stored: read again from the preferences, not from what is in memory.
    data.LoadSaveGameData();
    EXPECT_EQ(data.GetFragment(kHero), 0);
    EXPECT_EQ(data.gold(), gold - price);
    EXPECT_EQ(Prefs::GetInt(Hero(kHero).UnlockKey(), 0), 1);
    EXPECT_EQ(Prefs::GetInt(Hero(kHero).LevelKey(), 0), 1);
    EXPECT_EQ(data.GetDailyMission(static_cast<int>(Mission::UNLOCK_HERO)).number, 1);
    EXPECT_EQ(data.GetDailyMission(static_cast<int>(Mission::UPGRADE_HERO)).number, 1);
    // The unlock made the hero the active one; the third slot then took it, and the active slot
    // took the third slot's hero in exchange, or, with the third slot empty (as the menu leaves it
    // at its first showing), the second slot's hero stepped up. (The team stands in the
    // preferences the game manager reads.)
    const GameManager& gm = GameManager::I();
    EXPECT_EQ(gm.player3(), kHero);
    if (teamBefore[2] >= 0) {
        EXPECT_EQ(gm.player(), teamBefore[2]);
        EXPECT_EQ(gm.player2(), teamBefore[1]);
    } else {
        EXPECT_EQ(gm.player(), teamBefore[1]);
        EXPECT_EQ(gm.player2(), -1);
    }
    EXPECT_NE(gm.player(), gm.player2());

    // Back to the menu: its set-up counts a second login.
    ASSERT_TRUE(UI::Click(shop->tfButtonBack->gameObject()));
    ASSERT_NE(WaitForMenu(), nullptr);
    EXPECT_EQ(Logins(), 2);
}

}  // namespace
}  // namespace kf
