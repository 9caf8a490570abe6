// The road from the menu into a battle through the booster dialog, headless at the fixed step and
// driven by taps on the widgets: quick battle, a team changed by hand, a booster bought with gems,
// play (five lives on an easy level), the versus intro, and the battle with that team.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/scenes.hpp"
#include "art/art_library.hpp"
#include "combat/base_character.hpp"
#include "combat/npc_control.hpp"
#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/ui/ui.hpp"
#include "flow/booster_dialog.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/buy_booster_dialog.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/prepare_fight_view.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/life_system_task.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/message_dialog.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_view.hpp"
#include "menus/select_hero_item.hpp"
#include "menus/select_level_group.hpp"
#include "menus/select_map_view.hpp"
#include "services/ads_manager.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Engine;
using engine::UI;

template <class P>
bool StepUntil(P pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        test::Step(1);
    }
    return pred();
}

BaseDialog* Current() { return DialogManager::IsInstanceValid() ? DialogManager::CurrentDialog() : nullptr; }

// The view on display once the in-menu curtain has lifted.
template <class V>
bool ShownView() {
    auto* v = engine::FindObjectOfType<V>();
    LoadUIView* cover = GlobalGUI::I().loadUIView.Get();
    return v && ViewManager::I().currentView.Get() == v && !(cover && cover->gameObject()->activeSelf());
}

template <class D>
D* Shown() {
    return dynamic_cast<D*>(Current());
}

class BoosterRoad : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::I().Reset();
        engine::SceneManager::ResetState();
        engine::Prefs::UseMemory();
        engine::Input::Reset();
        engine::Input::Install();
        dir_ = std::filesystem::temp_directory_path() / "kf_e2e_booster_road";
        std::filesystem::create_directories(dir_);
        engine::Platform::SetUserDataDir(dir_.string());
        engine::Random::SeedAll(4242);
        engine::Prefs::SetInt("Zerrant.first", 1);
        // Today's calendar gift is taken: the hub opens without the calendar over it.
        engine::Prefs::SetInt("isCollectDailyGift", 1);
        engine::Prefs::SetInt("Tarvex.menu.show.first", 1);  // a returning player: the team stays whole
        AdsManager::SetMode(engine::AdsMode::Never);
        FlowScenes::bootReady = nullptr;
        InGameManager::botPlaysPlayer = true;
        art::ArtLibrary::Install();
        app::RegisterScenes();
    }
    void TearDown() override {
        InGameManager::botPlaysPlayer = false;
        TutorialScene::isTutorial = false;
        Engine::I().Reset();
    }
    std::filesystem::path dir_;
};

TEST_F(BoosterRoad, QuickBattleThroughTheBoosterDialogAndTheIntroIntoABattleWithTheChosenTeam) {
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
    DataManager::I().AddDiamond(60, "cheat");  // gems the player has saved up
    const int livesBefore = CurrentUser::main()->lifeSystem->LifeCurrent();

    // The road to the first story level: start, chapter 1, level 1.
    ASSERT_TRUE(UI::Click("ViewManager/MenuView/BtnStart"));
    ASSERT_TRUE(StepUntil([] { return ShownView<SelectMapView>(); }, 120));
    ASSERT_TRUE(UI::Click("ViewManager/SelectMapView/Magnetic/Content/Map1"));
    ASSERT_TRUE(StepUntil([] { return ShownView<SelectLevelView>(); }, 120));
    auto* group = engine::FindObjectOfType<SelectLevelGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(UI::Click(group->levelNodes[0].Get()->gameObject()));
    test::Step(2);
    ASSERT_TRUE(Shown<BoosterDialog>());
    auto& gm = GameManager::I();
    const int enemies[3] = {gm.npc, gm.npc2, gm.npc3};

    // The third slot is emptied by a tap; play is refused with a message and charges nothing.
    ASSERT_EQ(gm.player3(), 14);
    ASSERT_TRUE(UI::Click("DialogManager/BoosterDialog/Content/Team/Slot3/BtnChange"));
    test::Step(1);
    EXPECT_EQ(gm.player3(), -1);
    ASSERT_TRUE(UI::Click("DialogManager/BoosterDialog/Content/BtnPlay"));
    test::Step(1);
    ASSERT_TRUE(Shown<MessageDialog>());
    ASSERT_TRUE(UI::Click("DialogManager/MessageDialog/Content/BtnOK"));
    test::Step(1);
    ASSERT_TRUE(Shown<BoosterDialog>());
    EXPECT_EQ(CurrentUser::main()->lifeSystem->LifeCurrent(), livesBefore);

    // The first unselected card fills the empty slot, a tap on the first slot's hero takes it out
    // and a tap on its card puts it back into that first slot.
    auto* booster = Shown<BoosterDialog>();
    SelectHeroItem* offered = nullptr;
    for (const auto& ref : booster->selectHeroItems)
        if (SelectHeroItem* c = ref.Get(); c && c->gameObject()->activeSelf() && !c->isSelected()) {
            offered = c;
            break;
        }
    // A fresh profile owns three heroes, all in the team: the freed card is the one on offer.
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->fighterIndex, 14);
    ASSERT_TRUE(UI::Click(offered->gameObject()));
    test::Step(1);
    EXPECT_EQ(gm.player3(), 14);
    EXPECT_TRUE(offered->isSelected());

    // A damage booster for 50 gems; closing the shop brings the booster dialog back with its tick.
    ASSERT_TRUE(UI::Click("DialogManager/BoosterDialog/Content/Boosters/BoosterDMG/BtnBuy"));
    test::Step(2);
    ASSERT_TRUE(Shown<BuyBoosterDialog>());
    ASSERT_TRUE(UI::Click("DialogManager/BuyBoosterDialog/Content/BtnGem"));
    test::Step(2);
    booster = Shown<BoosterDialog>();
    ASSERT_TRUE(booster);
    EXPECT_EQ(DataManager::I().diamond(), 10);
    EXPECT_TRUE(gm.BoostPower);
    EXPECT_TRUE(booster->objTicks[0]->activeSelf());
    EXPECT_FALSE(booster->objButtons[0]->activeSelf());

    // Play: five lives, then the versus intro, then the battle on its own.
    ASSERT_TRUE(UI::Click("DialogManager/BoosterDialog/Content/BtnPlay"));
    test::Step(1);
    EXPECT_EQ(CurrentUser::main()->lifeSystem->LifeCurrent(), livesBefore - 5);
    EXPECT_FALSE(booster->isShow);
    ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<PrepareFightView>() != nullptr; }, 60));
    InGameManager* match = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            match = engine::FindObjectOfType<InGameManager>();
            return engine::SceneManager::activeSceneIndex() == SceneIndex::Battle && match && match->isFighting;
        },
        60 * 12));
    BaseCharacter* p = match->Player().Get();
    auto* e = dynamic_cast<NpcControl*>(match->NPC().Get());
    ASSERT_TRUE(p && e);
    std::vector<int> team;
    for (const auto& m : p->baseCharInfos) team.push_back(m.charId);
    EXPECT_EQ(team, (std::vector<int>{0, 10, 14}));
    std::vector<int> foes;
    for (const auto& m : e->baseCharInfos) foes.push_back(m.charId);
    EXPECT_EQ(foes, (std::vector<int>{enemies[0], enemies[1], enemies[2]}));
    // The booster went into the fight and is gone from the game state.
    EXPECT_TRUE(e->isBoosterPower);
    EXPECT_FALSE(gm.BoostPower);
}

}  // namespace
}  // namespace kf
