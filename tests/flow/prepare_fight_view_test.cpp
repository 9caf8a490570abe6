// The versus intro: both teams on show from the game state, "VS" or the boss banner by level, an
// empty slot showing nobody, and the hand-over to the battle's loading cover 3.5 s after walking in.
#include "flow/prepare_fight_view.hpp"

#include <gtest/gtest.h>

#include "art/art_library.hpp"
#include "combat/fx_hero.hpp"
#include "engine/core/scene.hpp"
#include "flow/global_gui.hpp"
#include "flow/load_battle.hpp"
#include "menu_dialog_scene.hpp"

namespace kf {
namespace {

class IntroTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::MakeMenuLayers();
        art::ArtLibrary::Install();
        GlobalGUI::Build();
        engine::SceneManager::Register(SceneIndex::Battle, "Battle", [] {});
        gm = &GameManager::I();
        gm->gameMode = GameMode::VERSUS;
        gm->SetPlayer(0);
        gm->SetPlayer2(10);
        gm->SetPlayer3(14);
        gm->npc = 3;
        gm->npc2 = 4;
        gm->npc3 = 5;
    }
    void TearDown() override {
        engine::Engine::I().Reset();
        engine::SceneManager::ClearRegistry();
    }
    // Switches to the intro and steps until it has walked in; returns it.
    PrepareFightView* Enter() {
        ViewManager::SwitchView(ViewIndex::PrepareFightView);
        for (int i = 0; i < 60; ++i) {
            test::Step(1);
            if (auto* v = dynamic_cast<PrepareFightView*>(ViewManager::I().currentView.Get())) return v;
        }
        return nullptr;
    }
    engine::GameObject* Vs() const { return engine::GameObject::FindWithTag("VS"); }
    GameManager* gm = nullptr;
};

TEST_F(IntroTest, BothTeamsComeFromTheGameStateWithTheirOwnRigs) {
    PrepareFightView* v = Enter();
    ASSERT_TRUE(v);
    for (size_t k = 0; k < 3; ++k) {
        engine::SkeletonGraphic* p = v->p1UIs[k].skeleton.Get();
        engine::SkeletonGraphic* e = v->p2UIs[k].skeleton.Get();
        ASSERT_TRUE(p && p->valid() && e && e->valid()) << k;
        EXPECT_EQ(p->state()->GetCurrent(0)->animation->name(), "idle_1_1");
        EXPECT_TRUE(e->flipX());
        EXPECT_FALSE(p->flipX());
    }
    // Hero 0 and enemy 0 share an id but not a rig.
    gm->npc = 0;
    v->Setup(nullptr);
    EXPECT_NE(v->p1UIs[0].skeleton->skeletonDataAsset, v->p2UIs[0].skeleton->skeletonDataAsset);
    EXPECT_GE(v->p2UIs[0].fxHero->shownRank(), 0);
}

TEST_F(IntroTest, AnEmptySlotShowsNobody) {
    gm->SetPlayer3(-1);
    gm->npc3 = -1;
    PrepareFightView* v = Enter();
    ASSERT_TRUE(v);
    EXPECT_FALSE(v->p1UIs[2].skeleton->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(v->p2UIs[2].skeleton->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(v->p1UIs[1].skeleton->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(IntroTest, BossLevelsHideVsAndPlayTheBannerOthersShowVsAlone) {
    struct Case {
        GameMode mode;
        int level;
        bool boss;
    } cases[] = {{GameMode::VERSUS, 3, false}, {GameMode::VERSUS, 4, true},     {GameMode::VERSUS, 9, true},
                 {GameMode::VERSUS, 14, true}, {GameMode::TOURNAMENT, 0, true}, {GameMode::VERSUS, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level + 100 * static_cast<int>(c.mode));
        SetUp();
        gm->gameMode = c.mode;
        SelectMapView::LevelSelected = c.level;
        PrepareFightView* v = Enter();
        ASSERT_TRUE(v);
        ASSERT_TRUE(v->spineBoss);
        engine::GameObject* banner = v->spineBoss->gameObject();
        test::Step(40);  // past the banner's half-second wait
        EXPECT_EQ(v->isBoss, c.boss);
        EXPECT_EQ(banner->activeSelf(), c.boss);
        engine::GameObject* vs = banner->transform()->parent()->FindDeep("VS")->gameObject();
        EXPECT_EQ(vs->activeSelf(), !c.boss);
        if (c.boss) {
            auto* track = v->spineBoss->state()->GetCurrent(0);
            ASSERT_TRUE(track);
            EXPECT_EQ(track->animation->name(), "boss_start");
        }
        TearDown();
    }
}

TEST_F(IntroTest, TheBattleLoadsThreeAndAHalfSecondsAfterTheWalkIn) {
    PrepareFightView* v = Enter();
    ASSERT_TRUE(v);
    LoadBattle* cover = GlobalGUI::I().loadBattle.Get();
    ASSERT_TRUE(cover);
    int frames = 0;
    while (cover->loadingIndex() != SceneIndex::Battle && frames < 400) {
        test::Step(1);
        ++frames;
    }
    // 3.5 s at 60 frames a second, give or take the frame the walk-in ended on.
    EXPECT_GE(frames, 208);
    EXPECT_LE(frames, 212);
}

}  // namespace
}  // namespace kf
