// The single-fight set-up screens: the story-mode preview, the mode selection, arcade, versus and
// the new-fighter screen, on the real view and dialog layers.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/base/log.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/booster_dialog.hpp"
#include "foundation/message_dialog.hpp"
#include "foundation/message_with_option_dialog.hpp"
#include "menus/arcade_view.hpp"
#include "menus/mode_screen_parts.hpp"
#include "menus/select_mode_view.hpp"
#include "menus/story_mode_view.hpp"
#include "menus/unlock_fighter_view.hpp"
#include "menus/versus_view.hpp"
#include "story_scene.hpp"

namespace kf::test {
namespace {

// Holds the helpers that read and close dialogs and shorten the map table. English is chosen
// before the layers are built because the tests compare displayed texts word for word.
class ModeScreensTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        engine::Localization::SetLanguage("English");
        MakeLayers();
    }
    // The message of the shown message dialog, or "" when none is shown.
    static std::string ShownMessage() {
        // A dialog of any other type comes back as its id in angle brackets, so a failed
        // comparison names what was really open. A message dialog without a label counts as an
        // empty text.
        BaseDialog* d = Current();
        if (!d || !d->isShow) return {};
        if (auto* m = dynamic_cast<MessageDialog*>(d)) return m->msg ? m->msg->text : std::string();
        if (auto* m = dynamic_cast<MessageWithOptionDialog*>(d)) return m->msg ? m->msg->text : std::string();
        return "<" + ToString(d->dialogID) + ">";
    }
    static void CloseDialogs() {
        // A hidden dialog can still be the current one, so the loop also ends on isShow. The
        // frames after each hide let the closing finish before the next look.
        while (BaseDialog* d = Current()) {
            if (!d->isShow) break;
            DialogManager::Hide(d);
            Step(20);
        }
    }
    // Keeps only the first `rows` battle maps.
    static void KeepBattleMaps(size_t rows) {
        // The table is copied, cut and swapped in as a new pointer, so anyone holding the former
        // table still sees its full set of rows. Tests call this before opening the view under
        // test.
        auto t = std::make_shared<ConfigBattleMap>(*ConfigDataManager::configBattleMap);
        t->records.resize(rows);
        ConfigDataManager::configBattleMap = t;
    }
};

TEST_F(ModeScreensTest, StoryModeListsUnlockedHeroesFirstAndLockedOnesAnswerWithTheShop) {
    const auto& heroes = ConfigDataManager::configHeroData->records;
    heroes[3].setUnlocked();
    heroes[5].setUnlocked();
    auto* v = Open<StoryModeView>(ViewIndex::StoryModeView);
    ASSERT_NE(v, nullptr);
    // Unlocked heroes come first and locked ones after, each group in ascending order. Only 3 and
    // 5 are unlocked here; 0, 10 and 14 already count as unlocked.
    EXPECT_EQ(modeui::ListOrder(v->fighterListContent.Get()),
              (std::vector<int>{0, 3, 5, 10, 14, 1, 2, 4, 6, 7, 8, 9, 11, 12, 13}));
    // A locked hero's tile: its lock mark, and a press that names it and offers the unlock.
    CharacterItem* locked = v->fighterList[1].Get();
    // fighterList is indexed by hero, not by place on screen: entry 1 is hero 1, although it is
    // displayed sixth.
    ASSERT_TRUE(locked->lockShown());
    ASSERT_TRUE(locked->btnSelect->Press());
    Step(20);
    EXPECT_EQ(ShownMessage(), engine::unicode::ToUpper(heroes[1].name) + " hasn't unlocked!!");
    CloseDialogs();
    // An unlocked hero is picked and remembered.
    ASSERT_TRUE(v->fighterList[5]->btnSelect->Press());
    EXPECT_EQ(v->currentIndex, 5);
    // The pick reaches the save data on the press itself, without a fight having to start.
    EXPECT_EQ(DataManager::I().saveData.lastHeroChoose, 5);
    EXPECT_TRUE(v->fighterList[5]->objActive->activeSelf());
    EXPECT_FALSE(v->fighterList[0]->objActive->activeSelf());
    EXPECT_EQ(v->txtNameP1->text, heroes[5].name);
}

TEST_F(ModeScreensTest, StoryModeDifficultiesStayShutUntilOpenAndSayWhichToWinFirst) {
    SelectMapView::MapSelected = 0;
    SelectMapView::LevelSelected = 4;
    auto* v = Open<StoryModeView>(ViewIndex::StoryModeView);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->currentDifficult, GameDifficult::EASY) << "nothing is open: the first use keeps EASY";
    // Map and level are stored from zero and displayed from one, so map 0 and level 4 read as 1.5.
    EXPECT_EQ(v->txtLevel->text, "Level 1.5");
    auto* heroPanel = static_cast<engine::RectTransform*>(v->transform()->Find("HeroPanel"));
    ASSERT_TRUE(heroPanel);
    // The resting position is taken before the list opens, because the panel is about to slide
    // away and must return to exactly this place.
    const float homeX = heroPanel->anchoredPosition.x, home = heroPanel->anchoredPosition.y;  // as laid out
    v->OnChangeDifficult();
    EXPECT_TRUE(v->objSelectMode->activeSelf());
    for (auto& t : v->txtDifs) EXPECT_EQ(t->color, v->colorLock);
    // The hero list makes way for the open difficulty list, and comes back when it closes.
    ASSERT_TRUE(v->animSeletHero.Get());
    // The animation state changes at once, but the position is only meaningful after the frames
    // stepped below have played the move.
    EXPECT_TRUE(v->animSeletHero->IsInState("moveout_selecthero"));
    Step(30);
    EXPECT_LT(heroPanel->localPosition().x, -640.0f - 260.0f) << "out of sight";
    // Picking a greyed difficulty while HARD is shown names HARD.
    v->currentDifficult = GameDifficult::HARD;
    v->OnSelectDifficult(static_cast<int>(GameDifficult::HELL));
    Step(20);
    // A refused pick still closes the list and brings the heroes back; only the difficulty stays
    // as it was.
    EXPECT_FALSE(v->objSelectMode->activeSelf());
    EXPECT_TRUE(v->animSeletHero->IsInState("movein_selecthero"));
    EXPECT_NEAR(heroPanel->localPosition().x, homeX, 0.01f);
    EXPECT_NEAR(heroPanel->localPosition().y, home, 0.01f);
    EXPECT_EQ(v->currentDifficult, GameDifficult::HARD);
    EXPECT_EQ(ShownMessage(), "You must win the HARD difficulty level first!");
    CloseDialogs();
    // An open difficulty (the flag of chapter index 1) becomes the shown one on the next walk-in.
    DataManager::I().OnUnlockedLevel(4, 2, 1);
    // Going through the empty view makes the next opening a fresh entry, which is when the screen
    // looks again for an open difficulty.
    Open<View>(ViewIndex::EmptyView);
    v = Open<StoryModeView>(ViewIndex::StoryModeView);
    EXPECT_EQ(v->currentDifficult, GameDifficult::HARD);
    EXPECT_EQ(v->txtMode->text, "HARD");
}

TEST_F(ModeScreensTest, StoryModeReadsTheStoredHeroAndTheEnemyRowChecked) {
    DataManager::I().saveData.lastHeroChoose = 99;
    GameManager::I().npc = 500;
    // Capturing starts before the view opens because the stored values are checked on entry. Hero
    // 99 lies beyond the fifteen tiles and falls back to 0 with a log line, while enemy 500 leaves
    // that side without picture or name.
    engine::log::Capture capture;
    auto* v = Open<StoryModeView>(ViewIndex::StoryModeView);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->currentIndex, 0);
    EXPECT_TRUE(capture.Contains("[StoryModeView] The last chosen hero 99"));
    EXPECT_FALSE(v->P2Image->gameObject()->activeSelf()) << "no enemy row: nobody on the enemy's side";
    EXPECT_EQ(v->txtNameP2->text, "");
}

TEST_F(ModeScreensTest, TheStartButtonsOpenTheBoosterDialogButTrainingFightsAtOnce) {
    auto* v = Open<StoryModeView>(ViewIndex::StoryModeView);
    ASSERT_NE(v, nullptr);
    // StartGame branches on the global mode, so the same view and the same call give the booster
    // dialog for VERSUS and go straight to the fight preparation for TRANING.
    GameManager::I().gameMode = GameMode::VERSUS;
    v->StartGame();
    Step(20);
    ASSERT_NE(Current(), nullptr);
    EXPECT_EQ(Current()->dialogID, DialogIndex::BoosterDialog);
    CloseDialogs();
    GameManager::I().gameMode = GameMode::TRANING;
    v->StartGame();
    Step(30);
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::PrepareFightView);
    EXPECT_FALSE(Current() && Current()->isShow);

    auto* a = Open<ArcadeView>(ViewIndex::ArcadeView);
    ASSERT_NE(a, nullptr);
    // The mode is still TRANING from the step above, which is why the arcade screen also skips the
    // booster dialog here.
    a->OnFight();
    Step(30);
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::PrepareFightView);
}

TEST_F(ModeScreensTest, ModeSelectionOffersOnlyTheStoryAndCyclesItsDifficulty) {
    auto* v = Open<SelectModeView>(ViewIndex::SelectModeView);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->LBL_MODE_NAME->text, "STORY MODE");
    // Each of these modes is refused with the message and leaves the selection on VERSUS, the mode
    // titled "STORY MODE".
    for (int mode : {0, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        v->OnSelectMode(mode);
        Step(20);
        EXPECT_EQ(ShownMessage(), "Comming Soon!");
        EXPECT_EQ(v->currentGameMode, GameMode::VERSUS);
        CloseDialogs();
    }
    // The story rows of the four difficulties (ids 1, 5, 9, 13) and back to EASY.
    engine::log::Capture capture;
    for (int press = 1; press <= 4; ++press) {
        v->OnDifficultChange();
        EXPECT_EQ(v->LBL_MODE_NAME->text, "STORY MODE");
        EXPECT_FALSE(v->LBL_RULE->text.empty());
    }
    EXPECT_EQ(v->currentDifficult, GameDifficult::EASY);
    // No log line from the view over the full cycle means that a row was found for each of the
    // four difficulties.
    EXPECT_EQ(capture.Count("[SelectModeView]"), 0);
    EXPECT_TRUE(v->imgActives[static_cast<size_t>(GameMode::VERSUS)]->activeSelf());
    EXPECT_FALSE(v->imgActives[static_cast<size_t>(GameMode::ARCADE)]->activeSelf());
    v->OnGo();
    Step(40);
    // The chosen mode is handed to the fight through GameManager, and the story continues on the
    // map selection.
    EXPECT_EQ(GameManager::I().gameMode, GameMode::VERSUS);
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::SelectMapView);
}

TEST_F(ModeScreensTest, ArcadeShowsTheModeRewardOnlyFromARowOfItsDifficulty) {
    auto& gm = GameManager::I();
    auto* v = Open<ArcadeView>(ViewIndex::ArcadeView);
    ASSERT_NE(v, nullptr);
    struct Case {
        GameMode mode;
        GameDifficult dif;
        const char* text;
        bool logged;
    } cases[] = {
        {GameMode::SURVIVAL, GameDifficult::EASY, "x???", false},
        {GameMode::SURVIVAL, GameDifficult::HELL, "x???", false},
        {GameMode::ARCADE, GameDifficult::EASY, "x 300", false},
        {GameMode::ARCADE, GameDifficult::MEDIUM, "x 0", true},  // id 4 is the tournament's row
        {GameMode::ARCADE, GameDifficult::HARD, "x 0", true},    // no row 8
        {GameMode::VERSUS, GameDifficult::HARD, "x 400", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The mode must be set before the difficulty is picked, since the reward depends on both.
        // The capture is created anew for each case, so an earlier log line cannot satisfy a later
        // check.
        gm.gameMode = c.mode;
        engine::log::Capture capture;
        v->OnSelectDifficult(static_cast<int>(c.dif));
        EXPECT_EQ(v->txtReward->text, c.text);
        EXPECT_EQ(capture.Contains("[ArcadeView]"), c.logged);
        gm.gameDifficult = c.dif;
        // The amount GameManager would pay has to agree with the screen: zero for the logged cases
        // and for SURVIVAL, above or below zero otherwise.
        EXPECT_EQ(gm.GetGoldReward() == 0, c.logged || c.mode == GameMode::SURVIVAL);
    }
}

TEST_F(ModeScreensTest, ArcadeStageButtonCyclesTheArenasAndTheTitleFollowsTheMode) {
    KeepBattleMaps(3);
    GameManager::I().gameMode = GameMode::SURVIVAL;
    auto* v = Open<ArcadeView>(ViewIndex::ArcadeView);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->txtTitleMode->text, "SURVIVAL MODE");
    EXPECT_EQ(GameManager::I().map, 0);
    std::vector<int> maps;
    for (int i = 0; i < 4; ++i) {
        v->OnChangeStage();
        maps.push_back(GameManager::I().map);
    }
    // With three rows the index wraps after 2, so four presses from 0 give 1, 2, 0, 1.
    EXPECT_EQ(maps, (std::vector<int>{1, 2, 0, 1}));
    // A locked hero answers with the hero shop.
    ASSERT_TRUE(v->fighterList[1]->btnSelect->Press());
    Step(20);
    // Unlike the story screen, this one does not put the hero's name in the message.
    EXPECT_EQ(ShownMessage(), "This warrior hasn't unlocked!!");
}

TEST_F(ModeScreensTest, VersusWalksThroughItsPickStates) {
    KeepBattleMaps(4);
    GameManager::I().gameMode = GameMode::VERSUS;
    auto* v = Open<VersusView>(ViewIndex::VersusView);
    ASSERT_NE(v, nullptr);
    // The two flags read in opposite senses: p1Choose is true while the first side is still
    // picking, p2Choose is true once the second side has confirmed. Both confirmed is therefore
    // false, true. The labels are localization keys, not displayed texts.
    auto state = [&] { return std::make_tuple(v->p1Choose, v->p2Choose, v->labelP1(), v->labelP2()); };
    using S = std::tuple<bool, bool, std::string, std::string>;
    EXPECT_EQ(state(), (S{true, false, "Mode.Select", "Mode.Waiting"}));
    EXPECT_EQ(v->txtSelectP2->text, "WAITING");
    v->OnP2ChooseDone();  // the second side waits while the first picks
    EXPECT_EQ(state(), (S{true, false, "Mode.Select", "Mode.Waiting"}));
    v->OnP1ChooseDone();
    EXPECT_EQ(state(), (S{false, false, "Mode.Cancel", "Mode.Select"}));
    v->StartGame();
    Step(10);
    EXPECT_FALSE(Current() && Current()->isShow) << "the start waits for the second side";
    v->OnP2ChooseDone();
    EXPECT_EQ(state(), (S{false, true, "Mode.Cancel", "Mode.Cancel"}));
    // The start button and the background choice come alive only when both sides have confirmed.
    EXPECT_TRUE(v->startLive());
    EXPECT_TRUE(v->animSelectBackground->activeSelf());
    v->OnP2ChooseDone();  // the second side takes its pick back
    // Taking back the second pick leaves the first side confirmed, whereas OnBack below reopens
    // both.
    EXPECT_EQ(state(), (S{false, false, "Mode.Cancel", "Mode.Select"}));
    EXPECT_FALSE(v->startLive());
    v->OnP2ChooseDone();
    v->OnBack();  // back from both confirmed: the first side picks again
    EXPECT_EQ(state(), (S{true, false, "Mode.Select", "Mode.Waiting"}));
    EXPECT_FALSE(v->startLive());
    v->StartGame();
    Step(10);
    EXPECT_FALSE(Current() && Current()->isShow);
    // The stage button wraps after the last row and names the row.
    for (int i = 0; i < 4; ++i) v->OnChangeStage();
    // Four rows and four presses lead through 1, 2 and 3 back to 0.
    EXPECT_EQ(GameManager::I().map, 0);
    EXPECT_EQ(v->stageName->text, ConfigDataManager::configBattleMap->records[0].name);
    engine::log::Capture capture;
    // Valid indices are 0 to 3 with four rows, so 4 is the first one outside and is answered with
    // a log line.
    v->OnSelectBackground(4);
    EXPECT_TRUE(capture.Contains("[VersusView] No stage button 4"));
    v->OnSelectBackground(2);
    EXPECT_EQ(GameManager::I().map, 2);
    EXPECT_TRUE(v->imgSelectBackgroundActive[2]->activeSelf());
    EXPECT_FALSE(v->imgSelectBackgroundActive[0]->activeSelf());
}

TEST_F(ModeScreensTest, TrainingStartsAfterTheFirstSideAloneAndBackLeavesFromTheFirstPick) {
    GameManager::I().gameMode = GameMode::TRANING;
    auto* v = Open<VersusView>(ViewIndex::VersusView);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->txtTitleMode->text, "TRANING MODE");
    v->OnP1ChooseDone();
    // In training the first confirmation also sets the second side's flag. That is enough for
    // StartGame, which goes by the picks and not by how the button looks.
    EXPECT_TRUE(v->p2Choose);
    EXPECT_FALSE(v->startLive()) << "the button still looks grey";
    v->StartGame();
    Step(30);
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::PrepareFightView);
    // Reopening puts the first side back to picking. From that state OnBack has no pick to undo
    // and leaves for the menu.
    v = Open<VersusView>(ViewIndex::VersusView);
    v->OnBack();
    Step(40);
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::MenuView);
}

TEST_F(ModeScreensTest, TheNewFighterScreenShowsTheEnemyPictureAndLeadsToArcade) {
    // The enemy row is read when the view opens, so it has to be set beforehand; the empty view
    // further down forces a second reading.
    GameManager::I().npc = 4;
    auto* v = Open<UnlockFighterView>(ViewIndex::UnlockFighterView);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->newFighterImage->gameObject()->activeSelf());
    // A texture other than plain white shows that a real picture was assigned, not merely that the
    // image is active.
    EXPECT_NE(v->newFighterImage->sprite().texture, engine::Textures::kWhite);
    Open<View>(ViewIndex::EmptyView);
    GameManager::I().npc = 70;
    engine::log::Capture capture;
    v = Open<UnlockFighterView>(ViewIndex::UnlockFighterView);
    EXPECT_TRUE(capture.Contains("[UnlockFighterView] Row 70 is outside"));
    // For a row outside the table the image is hidden, so the picture from the previous opening
    // does not linger. Confirming still leads on to arcade.
    EXPECT_FALSE(v->newFighterImage->gameObject()->activeSelf());
    v->OnOK();
    Step(30);
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::ArcadeView);
}

}  // namespace
}  // namespace kf::test
