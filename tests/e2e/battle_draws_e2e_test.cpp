// The draws around a story fight's end, headless at the fixed step: the bot's first win of a boss
// level shows the lucky cards, one card is taken (and paid at once), and closing them opens the win
// popup; a loss whose draws fall right offers the free-spin wheel, and closing it opens the lose
// popup.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/scenes.hpp"
#include "combat/base_character.hpp"
#include "engine/base/random.hpp"
#include "engine/core/core.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/ui.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/battle_hud.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_battle.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/popup_lose.hpp"
#include "flow/popup_win.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "menus/menu_view.hpp"
#include "menus/select_map_view.hpp"
#include "shop/popup_free_spin.hpp"
#include "shop/popup_lucky_card.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Engine;
using Popup::LuckyCard::CardItem;
using Popup::LuckyCard::PopupLuckyCard;

// Plays a story fight from the boot scene to each of two endings by stepping frames until a
// condition holds or its frame budget runs out. The condition is tested before each step and once
// more after the last, so one that already holds costs no frame. The fixture clears the shared
// state and walks the menus into the fight; each test then waits for the HUD to pick its end route
// and works the popup it shows. The win depends on the fixed seed and the bot, while the loss is
// forced and its draws are chosen by reseeding the game's generator.
template <class P>
bool StepUntil(P pred, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        test::Step(1);
    }
    return pred();
}

class BattleDraws : public ::testing::Test {
protected:
    // The engine and scene state are cleared before anything is registered, and prefs move to
    // memory before the first key is written, so the test's keys do not land in stored prefs.
    void SetUp() override {
        Engine::I().Reset();
        engine::SceneManager::ResetState();
        engine::Prefs::UseMemory();
        engine::Input::Reset();
        engine::Input::Install();
        dir_ = std::filesystem::temp_directory_path() / "kf_e2e_battle_draws";
        std::filesystem::create_directories(dir_);
        engine::Platform::SetUserDataDir(dir_.string());
        // With one seed and a fixed step the bot's fight can be repeated; another seed may make
        // the bot lose and stop the win test at its battleWon check.
        engine::Random::SeedAll(20260);
        engine::Prefs::SetInt("Zerrant.first", 1);
        FlowScenes::bootReady = nullptr;
        app::RegisterScenes();
    }
    // These are statics, set by a test or by the game during it, so they are put back by hand for
    // the next test.
    void TearDown() override {
        InGameManager::botPlaysPlayer = false;
        TutorialScene::isTutorial = false;
        PopupFreeSpin::videoRequest = nullptr;
        Engine::I().Reset();
    }
    // From the boot to a live story fight of level `level` of the first chapter.
    InGameManager* IntoFight(int level) {
        engine::SceneManager::LoadScene(SceneIndex::BootScene);
        BootGameManager* boot = nullptr;
        // The boot object exists only once its scene has loaded, so it is looked up again on each
        // frame; 60 * 8 frames are eight seconds at 60 frames a second.
        if (!StepUntil(
                [&] {
                    boot = engine::FindObjectOfType<BootGameManager>();
                    return boot && boot->isReady();
                },
                60 * 8))
            return nullptr;
        if (!engine::UI::Click("BtnPlay")) return nullptr;
        if (!StepUntil(
                [] {
                    // The active scene and its menu are not enough: the loading cover must be gone
                    // as well before the walk goes on.
                    return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene &&
                           engine::FindObjectOfType<MenuView>() && !GlobalGUI::I().loadMainMenu->isShown();
                },
                60 * 5))
            return nullptr;
        // The team, enemies, mode and level go into the game state before EnterBattle, which is
        // given none of them here.
        auto& gm = GameManager::I();
        gm.SetPlayer(0);
        gm.SetPlayer2(10);
        gm.SetPlayer3(14);
        gm.npc = 0;
        gm.npc2 = 1;
        gm.npc3 = 2;
        gm.gameMode = GameMode::VERSUS;
        gm.SetDif(0);
        SelectMapView::MapSelected = 0;
        SelectMapView::LevelSelected = level;
        GlobalGUI::I().loadBattle->EnterBattle(nullptr);
        InGameManager* match = nullptr;
        StepUntil(
            [&] {
                match = engine::FindObjectOfType<InGameManager>();
                return match && match->isFighting;
            },
            60 * 10);
        return match;
    }
    std::filesystem::path dir_;
};

TEST_F(BattleDraws, AFirstBossWinShowsTheLuckyCardsThenTheWinPopup) {
    // Set before the fight is entered, so the bot plays the player's side from its first frame.
    InGameManager::botPlaysPlayer = true;
    InGameManager* match = IntoFight(4);
    ASSERT_NE(match, nullptr);
    // 60 * 60 * 5 is 18000 frames, five minutes of game time, as the limit for one side to go
    // down.
    ASSERT_TRUE(StepUntil([&] { return match->battleEnded(); }, 60 * 60 * 5)) << "no side went down";
    ASSERT_TRUE(match->battleWon()) << "the bot lost this seed";
    auto* hud = engine::FindObjectOfType<BattleHud>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->objLuckyCard);
    ASSERT_TRUE(StepUntil([&] { return hud->objLuckyCard->activeInHierarchy(); }, 60 * 10));
    EXPECT_EQ(hud->lastRoute(), EndRoute::LuckyCardsThenWin);
    auto* cards = hud->objLuckyCard->GetComponent<PopupLuckyCard>();
    ASSERT_NE(cards, nullptr);
    CardItem* coins = nullptr;
    for (auto& c : cards->cardItems)
        if (c->currency == CurrencyType::GOLD) coins = c.Get();
    ASSERT_NE(coins, nullptr);
    EXPECT_GE(coins->value, 1000);
    EXPECT_LE(coins->value, 1999);
    DataManager& dm = DataManager::I();
    // Read just before the tap, so the check after it sees this card's payment and not the coins
    // the fight brought in.
    const int gold = dm.gold();
    ASSERT_TRUE(coins->btnFree->Press());
    EXPECT_EQ(dm.gold(), gold + coins->value);  // paid at the tap
    test::Step(60);
    // Dialogs are closed one at a time until none is current or the current one is no longer
    // shown; the 30 frames after each Hide give the next one time to come up.
    while (BaseDialog* d = DialogManager::CurrentDialog()) {
        if (!d->isShow) break;
        d->isSkipDevice = false;
        DialogManager::Hide();
        test::Step(30);
    }
    EXPECT_EQ(dm.gold(), gold + coins->value);  // the dialog only showed it
    ASSERT_TRUE(cards->btnClose->Press());
    PopupWin* win = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            win = engine::FindObjectOfType<PopupWin>();
            return win && win->shown();
        },
        60 * 10));
    // Tests the popup's own active flag, so a hidden parent would not be enough to pass.
    EXPECT_FALSE(hud->objLuckyCard->activeSelf());
}

TEST_F(BattleDraws, ALossWithTheRightDrawsOffersTheFreeSpinThenTheLosePopup) {
    InGameManager* match = IntoFight(2);
    ASSERT_NE(match, nullptr);
    BaseCharacter* player = match->Player().Get();
    ASSERT_NE(player, nullptr);
    // The player's fighter goes down with no revive left.
    match->RebornCounter = InGameManager::sMaxReborn;
    // The reborn counter is already at its maximum here, so this death ends the fight instead of
    // leading to a revive.
    player->SetHP(0);
    player->OnDead();
    auto* gui = engine::FindObjectOfType<InGameGUI>();
    ASSERT_NE(gui, nullptr);
    // The generator is reseeded only after the end shots, because any draw taken between the
    // seeding and the route's choice would shift the two values picked below.
    ASSERT_TRUE(StepUntil([&] { return gui->endShotsDone(); }, 60 * 20));
    // The loss's two draws come up above 0.7: the wheel is offered.
    uint64_t seed = 1;
    // Tries seeds from 1 upwards on a separate generator until its first two draws both pass 0.75,
    // a margin over the 0.7 needed. Draws of 0.72 and 0.9 would be enough for the wheel, yet that
    // seed is skipped. About one seed in sixteen fits, so the search is short.
    for (;; ++seed) {
        engine::Random r;
        r.Seed(seed);
        const float a = r.Range(0.0f, 1.0f), b = r.Range(0.0f, 1.0f);
        if (a > 0.75f && b > 0.75f) break;
    }
    // The same seed gives the game's generator the same first two values, provided the route's
    // draws are the next ones taken from it.
    engine::Random::Game().Seed(seed);
    auto* hud = engine::FindObjectOfType<BattleHud>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(StepUntil([&] { return hud->lastRoute() != EndRoute::None; }, 60 * 5));
    ASSERT_EQ(hud->lastRoute(), EndRoute::FreeSpinThenLose);
    ASSERT_TRUE(hud->objFreeSpin);
    ASSERT_TRUE(StepUntil([&] { return hud->objFreeSpin->activeInHierarchy(); }, 60));
    auto* wheel = hud->objFreeSpin->GetComponent<PopupFreeSpin>();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->txtRemainingValue->text, "0/5");
    ASSERT_TRUE(wheel->btnClose->Press());
    ASSERT_TRUE(StepUntil([&] { return !hud->objFreeSpin->activeInHierarchy(); }, 60 * 2));
    ASSERT_TRUE(StepUntil(
        [] {
            auto* lose = engine::FindObjectOfType<PopupLose>();
            return lose && lose->gameObject()->activeInHierarchy();
        },
        60 * 5));
    // Closing the wheel without turning it must not use up one of the day's spins.
    EXPECT_EQ(PopupFreeSpin::SpinsToday(), 0);
}

}  // namespace
}  // namespace kf
