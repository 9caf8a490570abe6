/*
 * Opens the level map of a chapter and checks its marker, stars, locks, taps, tutorial guide and
 * map data. Level() passes its inputs through shared state, the static MapSelected and
 * GameManager's difficulty, then opens the view and returns the group whose nodes the tests read
 * or tap. Progress and the tutorial flag therefore have to be written before Level() is called. A
 * tap on an open node leads on to the booster dialog, which a test must hide before it opens the
 * map again.
 */
#include "menus/select_level_view.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/ui.hpp"
#include "flow/booster_dialog.hpp"
#include "menus/select_level_group.hpp"
#include "story_scene.hpp"

namespace kf::test {
namespace {

using engine::Prefs;

class SelectLevelViewTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        MakeLayers();
    }
    // Passing through EmptyView makes each call a new entry, so a loop can show several chapters
    // in one test. The result is null when the level view did not become current, and callers
    // should use the group from the latest call only.
    SelectLevelGroup* Level(int chapter, int dif = 0) {
        SelectMapView::MapSelected = chapter;
        GameManager::I().SetDif(dif);
        Open<View>(ViewIndex::EmptyView);
        auto* v = Open<SelectLevelView>(ViewIndex::SelectLevelView);
        return v ? v->currenLevelGroup.Get() : nullptr;
    }
    static SelectLevelNode* Node(SelectLevelGroup* g, int level) { return g->levelNodes[level].Get(); }
    // The ASSERT ends this helper alone, not the calling test. The two steps after the click let
    // its effects run before the test reads them.
    void Tap(SelectLevelGroup* g, int level) {
        ASSERT_TRUE(engine::UI::Click(Node(g, level)->gameObject()));
        Step(2);
    }
};

TEST_F(SelectLevelViewTest, ChapterIndicesLoadTheirOwnMapAsset) {
    EXPECT_EQ(SelectLevelView::MapAssetPath(0), "ui/Map/Map1");
    EXPECT_EQ(SelectLevelView::MapAssetPath(10), "ui/Map/Map11");
    // Indices count from 0 and assets from 1, so -1 would give Map0 and 11 would give Map12. Both
    // fall back to Map1 with one log line each. The capture starts after the valid calls and
    // expects exactly those two lines.
    engine::log::Capture capture;
    EXPECT_EQ(SelectLevelView::MapAssetPath(-1), "ui/Map/Map1") << "never Map0";
    EXPECT_EQ(SelectLevelView::MapAssetPath(11), "ui/Map/Map1");
    EXPECT_EQ(capture.Count("[SelectLevelView]"), 2);
}

TEST_F(SelectLevelViewTest, AnUnsetChapterShowsTheFirstChapter) {
    SelectLevelGroup* g = Level(-1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->mapId, 0);
    EXPECT_EQ(SelectLevelView::ListEnemyId.size(), 15u);
}

// In the current chapter 4 the stored level 3 wins over its 9 completions. In the others the
// marker is the number of completed levels: 7 in chapter 1, 0 in the untouched chapter 3. Chapter
// 2 has all 15 done, which would point past the end, so it is held at the last index, 14.
TEST_F(SelectLevelViewTest, TheMarkerStandsOnTheCurrentLevelOrAfterTheCompletedOnes) {
    auto& d = DataManager::I();
    d.SetMapCurrent(4);
    d.SetLevelCurrent(3);
    Complete(4, 0, 9);  // the furthest chapter: its completions do not move the marker
    Complete(1, 0, 7);
    Complete(2, 0, 15);
    struct Case {
        int chapter, dif, marker;
    } cases[] = {{4, 0, 3}, {1, 0, 7}, {2, 0, 14}, {3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        SelectLevelGroup* g = Level(c.chapter, c.dif);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->markerLevel, c.marker);
        // A right markerLevel does not prove that the effect was moved, so its x is compared with
        // that of the marked node.
        EXPECT_EQ(g->objFxTarget->rectTransform()->anchoredPosition.x,
                  Node(g, c.marker)->gameObject()->rectTransform()->anchoredPosition.x);
    }
}

TEST_F(SelectLevelViewTest, CompletedLevelsShowTheirOwnStarsAndBossesLoseTheirRewardMark) {
    auto& d = DataManager::I();
    d.SetMapCurrent(1);
    // Opens levels 0 to 5 while only 0 to 4 get completed below. Level 5 is then open but unplayed
    // and level 6 is still locked, which gives the test all three node states.
    for (int l = 0; l <= 5; ++l) d.OnUnlockedLevel(l, 0, 0);
    Complete(0, 0, 5);
    // Stars 0 and 2 of level 2 are set and star 1 is left out. A completed level draws all three,
    // with the missed one grey instead of hidden.
    d.SetStarLevel(2, 0, 0, 0);
    d.SetStarLevel(2, 0, 0, 2);
    SelectLevelGroup* g = Level(0);
    SelectLevelNode* two = Node(g, 2);
    for (int st = 0; st < 3; ++st) EXPECT_TRUE(two->starRenderers[st]->gameObject()->activeSelf());
    EXPECT_FALSE(two->starRenderers[0]->grey);
    EXPECT_TRUE(two->starRenderers[1]->grey);
    EXPECT_FALSE(two->starRenderers[2]->grey);
    EXPECT_FALSE(Node(g, 5)->starRenderers[0]->gameObject()->activeSelf()) << "an unplayed level shows no stars";
    EXPECT_TRUE(Node(g, 5)->_unlock);
    EXPECT_FALSE(Node(g, 6)->_unlock);
    EXPECT_TRUE(Node(g, 6)->spriteRenderer->grey);
    // Bosses at 4, 9 and 14; the reward of a beaten boss is gone.
    for (int l = 0; l < 15; ++l) EXPECT_EQ(Node(g, l)->isLevelBoss, l % 5 == 4) << l;
    // Completion reached level 4 but not level 9, so only the first of these two bosses has lost
    // its reward.
    EXPECT_FALSE(Node(g, 4)->objReward->activeSelf());
    EXPECT_TRUE(Node(g, 9)->objReward->activeSelf());
}

TEST_F(SelectLevelViewTest, ALockedNodeOnlySoundsAndAnOpenOneStoresItsTrioAndOpensTheBoosterDialog) {
    DataManager::I().OnUnlockedLevel(0, 0, 0);
    SelectLevelGroup* g = Level(0);
    Tap(g, 3);
    // Still the -1 that the fixture's SetUp stored, so the tap on the locked node chose nothing.
    EXPECT_EQ(SelectMapView::LevelSelected, -1);
    EXPECT_EQ(DialogManager::CurrentDialog(), nullptr);
    Tap(g, 0);
    EXPECT_EQ(SelectMapView::LevelSelected, 0);
    ASSERT_NE(DialogManager::CurrentDialog(), nullptr);
    EXPECT_EQ(DialogManager::CurrentDialog()->dialogID, DialogIndex::BoosterDialog);
    auto& gm = GameManager::I();
    SelectLevelNode* n = Node(g, 0);
    // The trio is stored in a random order, so multisets compare the members whatever their place
    // and still count duplicates.
    EXPECT_EQ((std::multiset<int>{gm.npc, gm.npc2, gm.npc3}), (std::multiset<int>{n->charId, n->charId2, n->charId3}));
}

TEST_F(SelectLevelViewTest, EverySixOrdersOfTheTrioComeUpEquallyOften) {
    // The fixed seed makes the counts repeatable. With 6000 draws each of the 6 orders is expected
    // 1000 times, and the tolerance of 6000 / 6 / 5 = 200 accepts 800 to 1200.
    engine::Random::SeedAll(99);
    std::map<std::array<int, 3>, int> seen;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) ++seen[SelectLevelGroup::RandomOrder()];
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // A set of three values out of three entries shows that no index is repeated within an
        // order.
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 3u);
        EXPECT_NEAR(count, draws / 6, draws / 6 / 5) << order[0] << order[1] << order[2];
    }
}

TEST_F(SelectLevelViewTest, TheFirstChaptersGuideRunsFromTheTutorialFlagUntilALevelIsChosen) {
    DataManager::I().OnUnlockedLevel(0, 0, 0);
    struct Case {
        int flag;
        bool guide;
        int after;  // the flag once the map has started
    } cases[] = {{1, true, 2}, {2, true, 2}, {3, false, 3}, {0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // Written before Level() because the map reads the flag as it starts: 1 becomes 2 and
        // shows the guide, 2 resumes it, 0 and 3 show nothing and stay as they are.
        Prefs::SetInt("tutorial_campaign", c.flag);
        SelectLevelGroup* g = Level(0);
        Step(2);
        EXPECT_EQ(g->objTutorial->activeSelf(), c.guide);
        EXPECT_EQ(Prefs::GetInt("tutorial_campaign", 0), c.after);
        auto* view = dynamic_cast<SelectLevelView*>(ViewManager::I().currentView.Get());
        EXPECT_EQ(view->topui->activeSelf(), Prefs::GetInt("tutorial_campaign", 0) != 1);
        if (c.guide) {
            // Back and shop are dead while the guide shows.
            view->OnBack();
            view->OnShopHero();
            // Long enough for a view switch to finish, so an unchanged view index means the two
            // calls were ignored and not merely slow.
            Step(40);
            EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::SelectLevelView);
            // Choosing the level ends the guide: the flag goes to 3 and the first level's node
            // returns to its usual parent.
            Tap(g, 0);
            EXPECT_EQ(Prefs::GetInt("tutorial_campaign", 0), 3);
            EXPECT_FALSE(g->objTutorial->activeSelf());
            EXPECT_EQ(g->tfLevel1->parent(), g->tfLevelParent.Get());
            // The tap opened the booster dialog; it has to be gone before the next case opens the
            // map again.
            DialogManager::Hide();
            Step(20);
        }
    }
}

TEST_F(SelectLevelViewTest, ThePastFirstLevelsTutorialFlagIsLaidDownInOtherChapters) {
    DataManager::I().SetMapCurrent(1);
    Prefs::SetInt("tutorial_campaign", 2);  // a run that ended mid-guide, later in the story
    Level(1);
    EXPECT_EQ(Prefs::GetInt("tutorial_campaign", 0), 3);
    auto* view = dynamic_cast<SelectLevelView*>(ViewManager::I().currentView.Get());
    view->OnBack();
    Step(40);
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::SelectMapView) << "back works again";
}

TEST_F(SelectLevelViewTest, AChapterMapThatDoesNotReadIsRefused) {
    struct Case {
        const char* text;
    } cases[] = {{"not json"}, {"[]"}, {R"({"mapId":0,"levelNodes":[]})"}, {R"({"mapId":"x","levelNodes":[]})"}};
    // The inputs cover text that is no JSON, a root that is an array, an empty node list and a
    // mapId of the wrong type. The reason string is new in each round, so a filled one comes from
    // this very call.
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(ChapterMap::Read(c.text, &why)) << c.text;
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
}  // namespace kf::test
