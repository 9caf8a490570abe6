// The booster dialog: the hero cards' order, filling and emptying the team slots, what the play
// button charges in each mode, the replay and next-level roads from a result popup, and the roads
// that start no battle and so charge nothing.
#include "flow/booster_dialog.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/random.hpp"
#include "engine/localization/localization.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/message_dialog.hpp"
#include "menu_dialog_scene.hpp"
#include "menus/hero_ui_manager.hpp"
#include "menus/select_hero_item.hpp"

namespace kf {
namespace {

using EType = BoosterDialogParams::EType;

// Opens the dialog over fresh menu layers with a full team (heroes 0, 10 and 14), the first story
// level selected and 100 lives, so a test changes just the facts it is about.
class BoosterDialogTest : public ::testing::Test {
protected:
    // Some tests call this again for each row of a table, so it must set every value that a row
    // may have changed. The language is fixed because captions are compared as English text.
    void SetUp() override {
        test::MakeMenuLayers();
        engine::Localization::SetLanguage("English");
        gm = &GameManager::I();
        gm->gameMode = GameMode::VERSUS;
        gm->SetDif(0);
        gm->SetPlayer(0);
        gm->SetPlayer2(10);
        gm->SetPlayer3(14);
        SelectMapView::MapSelected = 0;
        SelectMapView::LevelSelected = 0;
        test::Lives().SetLifeCurrent(100);
    }
    void TearDown() override { engine::Engine::I().Reset(); }

    // Steps one frame after the request so that the dialog is up before it is looked for. Callers
    // assert the result, since it can be null.
    BoosterDialog* Open(std::shared_ptr<DialogParams> params = nullptr) {
        DialogManager::Show(DialogIndex::BoosterDialog, std::move(params));
        test::Step(1);
        return test::ShownDialog<BoosterDialog>();
    }
    // Skips inactive cards and returns null when no active card shows the hero, so callers check
    // the result before they use it.
    SelectHeroItem* CardOf(BoosterDialog* d, int hero) {
        for (const auto& ref : d->selectHeroItems)
            if (SelectHeroItem* c = ref.Get(); c && c->gameObject()->activeSelf() && c->fighterIndex == hero) return c;
        return nullptr;
    }
    std::shared_ptr<BoosterDialogParams> Params(EType type) {
        auto p = std::make_shared<BoosterDialogParams>();
        p->eType = type;
        return p;
    }
    GameManager* gm = nullptr;
};

TEST(BoosterDialogRules, CardsPutOwnedHeroesFirstStrongestFirstAndKeepTheTableOrderOtherwise) {
    // A rank 2 locked, B rank 1, C rank 3, D rank 1, E rank 0 locked.
    std::vector<BoosterDialog::HeroInfo> heroes = {
        {0, 2, false}, {1, 1, true}, {2, 3, true}, {3, 1, true}, {4, 0, false}};
    // Ownership counts before rank: locked A with rank 2 still follows owned B and D with rank 1.
    // B and D tie, so they must keep their table order, which an unstable sort would not
    // guarantee.
    std::vector<int> order;
    for (const auto& h : BoosterDialog::OrderHeroes(heroes)) order.push_back(h.id);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 0, 4}));  // C, B, D, A, E
}

TEST(BoosterDialogRules, BoosterCaptionsPrintWholePercentsWithoutFloatNoise) {
    // Talent and base are fractions that are added and shown as a percentage: 0.05 + 0.2 prints
    // "25". A real half percent is kept, as 0.125 + 0.2 prints "32.5".
    struct Case {
        float talent, base;
        const char* shown;
    } cases[] = {{0, 0.2f, "20"}, {0, 0.3f, "30"}, {0.05f, 0.2f, "25"}, {0.1f, 0.3f, "40"}, {0.125f, 0.2f, "32.5"}};
    for (const Case& c : cases) EXPECT_EQ(BoosterDialog::BoostPercent(c.talent, c.base), c.shown) << c.talent;
}

TEST(BoosterDialogRules, RoundCaptionIndexStaysWithinTheFourRounds) {
    // Stored rounds outside 0 to 3 are pulled to the nearest end: -1 reads as 0, and both 4 and 99
    // read as 3.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {2, 2}, {3, 3}, {4, 3}, {99, 3}};
    for (auto [stored, shown] : cases) EXPECT_EQ(BoosterDialog::RoundIndex(stored), shown) << stored;
}

TEST(BoosterDialogRules, EnemyTrioOrderIsUniformOverTheSixOrders) {
    // The fixed seed makes the counts the same on every run. Each of the six orders is expected
    // about 1000 times in 6000 draws and must land strictly between 850 and 1150, roughly five
    // standard deviations either way.
    engine::Random::SeedAll(77);
    std::map<std::array<int, 3>, int> seen;
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) ++seen[BoosterDialog::Shuffle({5, 6, 7})];
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, n] : seen) {
        EXPECT_GT(n, kDraws / 6 - 150);
        EXPECT_LT(n, kDraws / 6 + 150);
    }
}

TEST_F(BoosterDialogTest, CaptionsAndTheStoryLevelAreShownOnEntry) {
    // Both indexes count from zero while the caption counts from one, so map 2 and level 6 read
    // "Level 3-7".
    SelectMapView::MapSelected = 2;
    SelectMapView::LevelSelected = 6;
    BoosterDialog* d = Open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->txtBoosterDMG->text, "+20% DMG");
    EXPECT_EQ(d->txtBoosterHp->text, "+30% HP");
    EXPECT_EQ(d->txtLevel->text, "Level 3-7");
    EXPECT_TRUE(d->objLayoutReward->activeSelf());
}

TEST_F(BoosterDialogTest, TournamentCaptionNamesTheStoredRoundInCapitals) {
    gm->gameMode = GameMode::TOURNAMENT;
    // The stored round also counts from zero, so 2 is the third one. This mode is paid with a
    // ticket, which is why the life cost is expected to be hidden.
    DataManager::I().tournamentData.roundCurrent = 2;
    BoosterDialog* d = Open();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->txtLevel->text, "SEMI-FINAL");
    EXPECT_FALSE(d->objLayoutReward->activeSelf());
    EXPECT_FALSE(d->txtLifeSpend->gameObject()->activeSelf());
}

TEST_F(BoosterDialogTest, PressingAFilledSlotEmptiesItAndACardFillsTheFirstEmptySlot) {
    BoosterDialog* d = Open();
    ASSERT_TRUE(d && d->_canPlay);
    SelectHeroItem* korrin = CardOf(d, 10);
    ASSERT_TRUE(korrin && korrin->isSelected());

    // The button index counts from zero, so 1 empties the slot held by player2. One empty slot is
    // enough to make the team unplayable.
    d->OnBtnChange(1);
    EXPECT_EQ(gm->player2(), -1);
    EXPECT_TRUE(d->isChangeHero2);
    EXPECT_FALSE(korrin->isSelected());
    EXPECT_FALSE(d->_canPlay);
    EXPECT_FALSE(d->heroUIManagers[1]->gameObject()->activeSelf());
    EXPECT_FALSE(d->btnChangeHeros[1]->interactable());

    d->OnBtnChange(0);
    EXPECT_EQ(gm->player(), -1);
    // The freed hero goes back into the first empty slot (slot 1), not into its old one.
    d->OnClickHeroCard(korrin);
    EXPECT_EQ(gm->player(), 10);
    EXPECT_EQ(gm->player2(), -1);
    EXPECT_TRUE(korrin->isSelected());
    EXPECT_TRUE(d->heroUIManagers[0]->gameObject()->activeSelf());
    EXPECT_FALSE(d->_canPlay);
    // Slot 1 now holds hero 10, so hero 0 lands in slot 2. With hero 14 still in the third slot
    // the team is full again, in a new order.
    d->OnClickHeroCard(CardOf(d, 0));
    EXPECT_EQ(gm->player2(), 0);
    EXPECT_TRUE(d->_canPlay);
}

TEST_F(BoosterDialogTest, ACardPickedWhileEverySlotIsFullChangesNothingAndASelectedCardLeavesTheTeam) {
    // Hero 3 is unlocked first so that the refusal below comes from the full team and not from a
    // locked hero.
    ConfigDataManager::configHeroData->At(3)->setUnlocked();
    BoosterDialog* d = Open();
    ASSERT_TRUE(d);
    SelectHeroItem* dresk = CardOf(d, 3);
    ASSERT_TRUE(dresk);
    d->OnClickHeroCard(dresk);
    EXPECT_FALSE(dresk->isSelected());
    EXPECT_EQ(gm->player(), 0);
    EXPECT_EQ(gm->player2(), 10);
    EXPECT_EQ(gm->player3(), 14);

    // Clicking a card that is already in the team works as a toggle: it frees the third slot, and
    // the same click on hero 3 that did nothing before now fills it.
    d->OnClickHeroCard(CardOf(d, 14));
    EXPECT_EQ(gm->player3(), -1);
    EXPECT_TRUE(d->isChangeHero3);
    d->OnClickHeroCard(dresk);
    EXPECT_EQ(gm->player3(), 3);
}

TEST_F(BoosterDialogTest, PlayChargesTheModesEntryOnceAndOpensTheIntro) {
    // A null shownCost means that the cost label is hidden, not that the fight is free: arcade and
    // survival still take 20 lives. The difficulty raises the story price from 5 to 7.
    struct Case {
        GameMode mode;
        int dif;
        int livesCharged;
        int ticketsCharged;
        const char* shownCost;
    } cases[] = {{GameMode::VERSUS, 0, 5, 0, "5"},
                 {GameMode::VERSUS, 1, 7, 0, "7"},
                 {GameMode::ARCADE, 0, 20, 0, nullptr},
                 {GameMode::SURVIVAL, 1, 20, 0, nullptr},
                 {GameMode::TOURNAMENT, 0, 0, 1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.dif);
        // Each row gets its own world. The fixture's own SetUp has already run before the first
        // row and its TearDown runs once more after the last, so both must bear being called twice
        // in a row.
        SetUp();
        gm->gameMode = c.mode;
        gm->SetDif(c.dif);
        DataManager::I().SetTournamentTicket(3);
        BoosterDialog* d = Open();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->txtLifeSpend->gameObject()->activeSelf(), c.shownCost != nullptr);
        if (c.shownCost) {
            EXPECT_EQ(d->txtLifeSpend->text, c.shownCost);
        }
        d->OnNext();
        d->OnNext();  // a second tap of the same showing
        // A second charge would show here: the 7-life row must end at 93, not 86.
        EXPECT_EQ(test::Lives().LifeCurrent(), 100 - c.livesCharged);
        EXPECT_EQ(DataManager::I().TournamentTicket(), 3 - c.ticketsCharged);
        EXPECT_FALSE(d->isShow);
        test::Step(2);
        EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::PrepareFightView);
        TearDown();
    }
}

TEST_F(BoosterDialogTest, TooFewLivesOrNoTicketChargesNothingAndKeepsTheDialog) {
    test::StubDialog("PopupLife");
    gm->SetDif(1);
    // Five lives would pay for a story fight at difficulty 0 but not for the 7 asked at difficulty
    // 1, so this sits just below the price.
    test::Lives().SetLifeCurrent(5);
    BoosterDialog* d = Open();
    ASSERT_TRUE(d);
    d->OnNext();
    EXPECT_EQ(test::Lives().LifeCurrent(), 5);
    BaseDialog* lives = test::ShownDialog<BaseDialog>();
    ASSERT_TRUE(lives);
    EXPECT_EQ(lives->dialogID, DialogIndex::PopupLife);
    // Closes the lives popup that lies on top. The booster dialog must then be the shown one
    // again, as the same object and not a new showing.
    DialogManager::Hide();
    test::Step(1);
    EXPECT_EQ(test::ShownDialog<BoosterDialog>(), d);
    EXPECT_NE(ViewManager::I().currentViewIndex, ViewIndex::PrepareFightView);

    // The mode changes while the dialog stays open, so the press has to go by the mode at that
    // moment and not by the one it was opened with.
    gm->gameMode = GameMode::TOURNAMENT;
    DataManager::I().SetTournamentTicket(0);
    d->OnNext();
    EXPECT_EQ(DataManager::I().TournamentTicket(), 0);
    EXPECT_TRUE(d->isShow);
}

TEST_F(BoosterDialogTest, AnIncompleteTeamGetsTheMessageAndIsNotCharged) {
    // There are lives enough for the fight, so the empty third slot is the only thing that can
    // stop the charge.
    gm->SetPlayer3(-1);
    BoosterDialog* d = Open();
    ASSERT_TRUE(d);
    d->OnNext();
    EXPECT_EQ(test::Lives().LifeCurrent(), 100);
    auto* msg = test::ShownDialog<MessageDialog>();
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->msg->text, "not enought hero to continue");
}

TEST_F(BoosterDialogTest, ReplayShufflesTheSameTrioAndSelectsThePreviousLevelAgain) {
    gm->npc = 21;
    gm->npc2 = 22;
    gm->npc3 = 23;
    SelectMapView::LevelSelected = 5;  // the win popup moved on already
    auto p = Params(EType::REPLAY);
    p->PrevLevel = 4;
    p->PrevMap = 1;
    BoosterDialog* d = Open(p);
    ASSERT_TRUE(d);
    d->OnNext();
    EXPECT_EQ(test::Lives().LifeCurrent(), 95);
    // The replay puts the trio in a random order, so it is sorted before the comparison. The check
    // is that the same three enemies return, each once.
    std::array<int, 3> trio{gm->npc, gm->npc2, gm->npc3};
    std::sort(trio.begin(), trio.end());
    EXPECT_EQ(trio, (std::array<int, 3>{21, 22, 23}));
    // The level and map come from the parameters, replacing the 5 and 0 that were selected when
    // the dialog opened.
    EXPECT_EQ(SelectMapView::LevelSelected, 4);
    EXPECT_EQ(SelectMapView::MapSelected, 1);
    EXPECT_EQ(gm->defaultViewIndex, static_cast<int>(ViewIndex::PrepareFightView));
}

TEST_F(BoosterDialogTest, NextTakesTheTrioOfTheNowSelectedLevel) {
    // Level l gets the ids 3l to 3l + 2, so no two levels share an enemy and a trio from the wrong
    // level cannot pass. Level 6 gives 18, 19 and 20.
    for (int l = 0; l < 15; ++l) SelectLevelView::ListEnemyId.push_back({l * 3, l * 3 + 1, l * 3 + 2});
    SelectMapView::LevelSelected = 6;
    BoosterDialog* d = Open(Params(EType::NEXT));
    ASSERT_TRUE(d);
    d->OnNext();
    EXPECT_EQ(test::Lives().LifeCurrent(), 95);
    std::array<int, 3> trio{gm->npc, gm->npc2, gm->npc3};
    std::sort(trio.begin(), trio.end());
    EXPECT_EQ(trio, (std::array<int, 3>{18, 19, 20}));
    EXPECT_EQ(gm->defaultViewIndex, static_cast<int>(ViewIndex::PrepareFightView));
}

TEST_F(BoosterDialogTest, ANextLevelThatStartsNoBattleChargesNothingAndLeadsToTheChapterMap) {
    // Two separate reasons for not starting a battle. The first row has trios, so only the
    // finished chapter can stop it; the second relies on the enemy list being empty again after
    // the reset between rows.
    struct Case {
        const char* what;
        bool chapterOver;
        bool trios;
    } cases[] = {{"chapter finished", true, true}, {"no trio for the level", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.trios)
            for (int l = 0; l < 15; ++l) SelectLevelView::ListEnemyId.push_back({1, 2, 3});
        // 40 appears in no trio of this test, so finding it unchanged shows that no enemies were
        // picked.
        gm->npc = 40;
        auto p = Params(EType::NEXT);
        p->isBackToWorldMap = c.chapterOver;
        BoosterDialog* d = Open(p);
        ASSERT_TRUE(d);
        d->OnNext();
        EXPECT_EQ(test::Lives().LifeCurrent(), 100);
        EXPECT_EQ(gm->npc, 40);
        EXPECT_EQ(gm->defaultViewIndex, static_cast<int>(ViewIndex::SelectMapView));
        EXPECT_FALSE(d->isShow);
        TearDown();
    }
}

TEST_F(BoosterDialogTest, ParametersOfAResultPopupStayForAShowingWithoutParameters) {
    auto p = Params(EType::REPLAY);
    BoosterDialog* d = Open(p);
    ASSERT_TRUE(d);
    DialogManager::Hide();
    d = Open();
    ASSERT_TRUE(d);
    // Compares pointers: the dialog must still hold the very object from the first showing, not an
    // equal copy.
    EXPECT_EQ(d->_params, p);
}

TEST_F(BoosterDialogTest, EnteringTwiceKeepsTheSlotsCardsAndGuideAsOneEntry) {
    engine::Prefs::SetInt("BoosterDialog", TutorialView1::kPending);
    BoosterDialog* d = Open();
    ASSERT_TRUE(d);
    TutorialView1* guide = d->tutorialView.Get();
    ASSERT_TRUE(guide && guide->isTutorialRunning);
    test::Step(30);
    // The guide's position after thirty frames. Entering again must neither restart it nor push it
    // on, so the same value is expected after thirty more.
    const int step = guide->idTutorial;
    d->WalkIn();
    test::Step(30);
    EXPECT_EQ(guide->idTutorial, step);
    EXPECT_TRUE(d->_canPlay);
    // Counts the active cards marked as chosen. Cards added a second time by the repeated entry
    // would push the number above the three team members.
    int selected = 0;
    for (const auto& ref : d->selectHeroItems)
        if (SelectHeroItem* c = ref.Get(); c && c->gameObject()->activeSelf() && c->isSelected()) ++selected;
    EXPECT_EQ(selected, 3);
}

}  // namespace
}  // namespace kf
