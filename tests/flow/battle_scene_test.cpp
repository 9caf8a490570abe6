// The battle scene as the match controller builds it from the game state: arena, fighters, the
// start sequence, and what the end of the battle writes back.
#include <gtest/gtest.h>

#include "art/skill_cut_in.hpp"
#include "combat/ai_control.hpp"
#include "combat/base_character.hpp"
#include "combat/fx_skill.hpp"
#include "combat/high_light_skill.hpp"
#include "combat/npc_control.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/image.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/global_gui.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/pause_view.hpp"
#include "flow_test_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/global_data.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_view.hpp"

namespace kf {
namespace {

TEST(InGameManager, StoryMapZeroAndTheTutorialFightOnTheFirstArena) {
    struct Case {
        int drawn, map;
        bool tutorial;
        int row;
    } cases[] = {{5, 0, false, 0}, {5, 2, true, 0}, {5, 2, false, 5}, {3, 1, false, 3}};
    for (const Case& c : cases) EXPECT_EQ(InGameManager::ArenaRow(c.drawn, c.map, c.tutorial), c.row);
}

class BattleScene : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshFlowWorld();
        // The fights decide by the game stream: every case starts it from the same seed, so what one
        // case drew never changes how the next one's fighters act.
        engine::Random::SeedAll(20261230);
        ASSERT_TRUE(ConfigDataManager::LoadAllNow());
        engine::SceneManager::Register(SceneIndex::Battle, "Battle", [] { FlowScenes::BuildBattleScene(); });
        // The game state lives on across scene loads, as the boot scene makes it.
        auto* keep = engine::GameObject::Create("GameManager");
        keep->AddComponent<GlobalData>();
        auto& gm = *keep->AddComponent<GameManager>();
        gm.SetPlayer(0);
        gm.SetPlayer2(10);
        gm.SetPlayer3(14);
        gm.npc = 6;
        gm.npc2 = 7;
        gm.npc3 = 8;
    }
    void TearDown() override {
        InGameManager::botPlaysPlayer = false;
        engine::Engine::I().Reset();
        engine::SceneManager::ClearRegistry();
    }
    // Loads the battle and steps until the fight is live; returns the frames that took.
    int LoadUntilLive() {
        engine::SceneManager::LoadScene(SceneIndex::Battle);
        test::Step(2);
        match = engine::FindObjectOfType<InGameManager>();
        gui = engine::FindObjectOfType<InGameGUI>();
        int frames = 0;
        while (match && !match->isFighting && frames < 60 * 10) {
            EXPECT_FALSE(gui->menuBtn.Get()->activeSelf()) << frames;
            test::Step(1);
            ++frames;
        }
        return frames;
    }
    InGameManager* match = nullptr;
    InGameGUI* gui = nullptr;
};

TEST_F(BattleScene, FightersComeFromTheGameStateAndTheFightOpensAfterTheStartSequence) {
    GameManager::I().gameMode = GameMode::VERSUS;
    const int frames = LoadUntilLive();
    ASSERT_TRUE(match && match->isFighting);
    // 0.5 s before the music, then the charge-up, the banner and the pause button 4.7 s later.
    EXPECT_NEAR(frames / 60.0f, 0.5f + 4.7f, 0.1f);
    EXPECT_TRUE(gui->menuBtn.Get()->activeSelf());
    ASSERT_TRUE(engine::GameObject::FindWithTag("MAP"));
    EXPECT_EQ(engine::GameObject::FindWithTag("MAP")->name, ConfigDataManager::configBattleMap->records[0].prefab);
    BaseCharacter* p = match->Player().Get();
    auto* e = dynamic_cast<NpcControl*>(match->NPC().Get());
    ASSERT_TRUE(p && e);
    ASSERT_EQ(p->baseCharInfos.size(), 3u);
    EXPECT_EQ(p->baseCharInfos[0].charId, 0);
    EXPECT_EQ(p->baseCharInfos[1].charId, 10);
    EXPECT_EQ(p->baseCharInfos[2].charId, 14);
    EXPECT_EQ(e->baseCharInfos[0].charId, 6);
    EXPECT_TRUE(p->_oppenent == e);
    EXPECT_TRUE(e->_oppenent == p);
    EXPECT_TRUE(e->LockUltraSkill);  // story level 0 is no boss
    EXPECT_EQ(match->fightTime, 0.0f);
    test::Step(60);
    EXPECT_NEAR(match->fightTime, 1.0f, 0.02f);
}

TEST_F(BattleScene, TheTournamentEnemyMayUseItsUltra) {
    GameManager::I().gameMode = GameMode::TOURNAMENT;
    LoadUntilLive();
    auto* e = dynamic_cast<NpcControl*>(match->NPC().Get());
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->LockUltraSkill);
}

TEST_F(BattleScene, TheEndRestoresTheTeamOrderChosenBeforeTheBattle) {
    GameManager::I().gameMode = GameMode::ARCADE;
    LoadUntilLive();
    auto& gm = GameManager::I();
    gm.SetPlayer(14);  // a hero switch during the fight
    gm.SetPlayer3(0);
    match->BattleEnd(false);
    EXPECT_EQ(gm.player(), 0);
    EXPECT_EQ(gm.player2(), 10);
    EXPECT_EQ(gm.player3(), 14);
    EXPECT_FALSE(gm.isWin);
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

// Knocks out every member of the player's team at once.
void KnockOutPlayer(BaseCharacter* p) {
    for (auto& m : p->baseCharInfos) m.hp = 0;
    p->SetHP(0);
    p->OnDead();
}

TEST_F(BattleScene, TheFirstDefeatOffersARevivalTheSecondEndsTheBattle) {
    GameManager::I().gameMode = GameMode::ARCADE;
    LoadUntilLive();
    BaseCharacter* p = match->Player().Get();
    ASSERT_TRUE(p);
    KnockOutPlayer(p);
    test::Step(10);
    EXPECT_EQ(match->RebornCounter, 1);
    EXPECT_FALSE(match->battleEnded());
    match->Reborn();
    EXPECT_FALSE(match->isFighting);
    int frames = 0;
    while (!match->isFighting && frames < 60 * 10) {
        test::Step(1);
        ++frames;
    }
    ASSERT_TRUE(match->isFighting);
    EXPECT_GT(p->HP(), 0);
    KnockOutPlayer(p);
    test::Step(10);
    EXPECT_TRUE(match->battleEnded());
    EXPECT_FALSE(match->battleWon());
    EXPECT_EQ(match->RebornCounter, 1);
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

TEST_F(BattleScene, TheTutorialBattleLeavesTheThirdSlotEmpty) {
    engine::SceneManager::Register(SceneIndex::Tutorial, "Tutorial", [] { FlowScenes::BuildTutorialScene(); });
    GameManager::I().gameMode = GameMode::VERSUS;
    engine::SceneManager::LoadScene(SceneIndex::Tutorial);
    test::Step(2);
    match = engine::FindObjectOfType<InGameManager>();
    ASSERT_TRUE(match);
    EXPECT_TRUE(TutorialScene::isTutorial);
    for (int i = 0; i < 60 * 10 && !match->isFighting; ++i) test::Step(1);
    ASSERT_TRUE(match->isFighting);
    EXPECT_EQ(engine::GameObject::FindWithTag("MAP")->name, ConfigDataManager::configBattleMap->records[0].prefab);
    match->BattleEnd(true);
    EXPECT_EQ(GameManager::I().player3(), -1);
    EXPECT_FALSE(DataManager::I().GetCacheLevelWin().isWin);  // the tutorial completes no story level
    TutorialScene::isTutorial = false;
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

// A survival run as the player meets it: the bot beats each enemy, the HUD brings the next one
// (30 units above the beaten one, which is gone 6 s later) and the fifth enemy's fall wins the run.
TEST_F(BattleScene, ASurvivalRunBringsEnemyAfterEnemyUntilTheFifthFalls) {
    engine::Random::SeedAll(32);
    InGameManager::botPlaysPlayer = true;
    auto& gm = GameManager::I();
    gm.gameMode = GameMode::SURVIVAL;
    gm.npc2 = gm.npc3 = -1;  // one fighter per enemy keeps the run short
    LoadUntilLive();
    ASSERT_TRUE(match && match->isFighting);
    struct Arrival {
        int beatenId;
        engine::Vector3 beatenAt, freshAt;
        engine::Ref<BaseCharacter> beaten;
        int frame;
        int goneFrame = -1;
    };
    std::vector<Arrival> arrivals;
    engine::Ref<BaseCharacter> current = match->NPC();
    int frame = 0;
    constexpr int kLimit = 60 * 60 * 8;
    while (!match->battleEnded() && frame < kLimit) {
        engine::Vector3 lastAt = current ? current->transform()->position() : engine::Vector3{};
        const int lastId = current ? current->baseCharInfos[0].charId : -1;
        test::Step(1);
        ++frame;
        if (match->NPC() != current) {
            arrivals.push_back({lastId, lastAt, match->NPC()->transform()->position(), current, frame});
            current = match->NPC();
        }
        for (Arrival& a : arrivals)
            if (a.goneFrame < 0 && !a.beaten) a.goneFrame = frame;
    }
    ASSERT_TRUE(match->battleEnded()) << "the run never ended; enemies met: " << arrivals.size() + 1;
    EXPECT_TRUE(match->battleWon());
    ASSERT_EQ(arrivals.size(), 4u);  // four new enemies after the first: five in all
    std::vector<int> beaten;
    for (const Arrival& a : arrivals) {
        EXPECT_NEAR(a.freshAt.y, a.beatenAt.y + 30.0f, 1e-3f);
        EXPECT_NEAR(a.freshAt.x, a.beatenAt.x, 1e-3f);
        EXPECT_NEAR(a.goneFrame - a.frame, 60 * 6, 3) << "the beaten enemy leaves 6 s after the new one comes";
        beaten.push_back(a.beatenId);
    }
    EXPECT_EQ(gm.arcadeLastEnemy, beaten);
    EXPECT_TRUE(match->NPC()->isDead());
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

// A result popup that counts how often it was opened.
struct CountingPopup : engine::Component, IResultPopup {
    inline static int opened = 0;
    void Show() override { ++opened; }
    void OnShow() override { ++opened; }
};

TEST_F(BattleScene, AKnockOutWhileLeavingFromPauseEndsNothing) {
    for (const char* path : {ViewManager::kPopupWin, ViewManager::kPopupLose, ViewManager::kPopupRevive})
        engine::Templates::Register(path, [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("Popup", parent);
            go->AddComponent<CountingPopup>();
            return go;
        });
    CountingPopup::opened = 0;
    GameManager::I().gameMode = GameMode::ARCADE;
    LoadUntilLive();
    engine::EventSystem::FeedBack();
    test::Step(6);
    auto* pause = engine::FindObjectOfType<PauseView>();
    ASSERT_TRUE(pause);
    pause->OnExit();
    BaseCharacter* p = match->Player().Get();
    BaseCharacter* e = match->NPC().Get();
    ASSERT_TRUE(p && e);
    EXPECT_FALSE(p->enabled());
    EXPECT_FALSE(e->enabled());
    KnockOutPlayer(p);
    test::Step(60 * 8);
    EXPECT_FALSE(match->battleEnded());
    EXPECT_EQ(match->RebornCounter, InGameManager::sMaxReborn);
    auto* hud = engine::FindObjectOfType<BattleHud>();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->lastRoute(), EndRoute::None);
    EXPECT_FALSE(hud->loseImg.Get()->activeSelf());
    EXPECT_EQ(CountingPopup::opened, 0);  // no revive, no result
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

// A tournament fight, where the enemy's big skills are highlighted as well as the player's: each
// side's ultimate shows that side's cut-in (its animation and band) for as long as it runs.
TEST_F(BattleScene, EachSidesUltimateShowsItsOwnCutInWhileItRuns) {
    GameManager::I().gameMode = GameMode::TOURNAMENT;
    LoadUntilLive();
    FxSkill* fx = match->fxSkill.Get();
    ASSERT_TRUE(fx && fx->hlSkill);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
    HighLightSkill* hl = fx->hlSkill.Get();
    // The enemy's own mind is switched off: only the skills the case starts run.
    auto* enemy = dynamic_cast<NpcControl*>(match->NPC().Get());
    ASSERT_TRUE(enemy);
    if (AIControl* ai = enemy->aiControl.Get()) ai->SetEnabled(false);
    struct Case {
        BaseCharacter* fighter;
        const char* anim;
        size_t band;
        const char* logLine;
    } cases[] = {{match->Player().Get(), art::SkillCutIn::kPlayerAnim, 0, "isplayer: True"},
                 {match->NPC().Get(), art::SkillCutIn::kEnemyAnim, 1, "isplayer: False"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(c.fighter);
        for (int i = 0; i < 600 && c.fighter->stateID() != StateID::IdleStateID; ++i) test::Step(1);
        c.fighter->SetKI(c.fighter->maxKI);
        engine::log::Capture log;
        c.fighter->ChangeState(c.fighter->GetState(StateSlot::ultimateMove));
        EXPECT_EQ(log.Count(c.logLine), 1) << c.anim;
        ASSERT_EQ(c.fighter->stateID(), StateID::UltimateMoveStateID);
        int shown = 0;
        while (c.fighter->stateID() == StateID::UltimateMoveStateID && shown < 60 * 10) {
            ASSERT_TRUE(fx->gameObject()->activeInHierarchy()) << c.anim << " frame " << shown;
            EXPECT_TRUE(match->isHightLightSkill());
            engine::TrackEntry* track = hl->skeletonAnimation->state()->GetCurrent(0);
            ASSERT_TRUE(track);
            EXPECT_EQ(track->name(), c.anim);
            EXPECT_EQ(hl->imgBG->sprite().texture, hl->sprites_bg[c.band].texture);
            test::Step(1);
            ++shown;
        }
        // The skill runs a good part of a second (how long depends on where its blow lands); the
        // cut-in was checked on every frame of it.
        EXPECT_GT(shown, 20) << c.anim;
        EXPECT_FALSE(fx->gameObject()->activeSelf()) << c.anim << " stays after the skill";
        EXPECT_FALSE(match->isHightLightSkill());
    }
    EXPECT_NE(hl->sprites_bg[0].texture, hl->sprites_bg[1].texture);
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

// Leaving a story fight from the pause view returns to the story map; in a build without it the main
// menu opens in its place and the loading cover lifts.
TEST_F(BattleScene, LeavingForAViewThatIsMissingEndsOnTheMainMenuWithTheCoverGone) {
    ASSERT_FALSE(engine::Templates::Has(std::string(ViewManager::kViewRoot) + "/SelectMapView"));
    engine::Templates::Register(std::string(ViewManager::kViewRoot) + "/MenuView", MenuView::Build);
    engine::SceneManager::Register(SceneIndex::MainScene, "Main", [] { FlowScenes::BuildMainScene(); });
    GlobalGUI* covers = GlobalGUI::Build();
    GameManager::I().gameMode = GameMode::VERSUS;
    LoadUntilLive();
    engine::EventSystem::FeedBack();
    test::Step(6);
    auto* pause = engine::FindObjectOfType<PauseView>();
    ASSERT_TRUE(pause);
    pause->OnExit();
    LoadMainMenu* cover = covers->loadMainMenu.Get();
    int frames = 0;
    while (frames < 60 * 10 &&
           (engine::SceneManager::activeSceneIndex() != SceneIndex::MainScene || cover->isShown())) {
        test::Step(1);
        ++frames;
    }
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::MainScene);
    EXPECT_FALSE(cover->isShown()) << "the cover stays up";
    ASSERT_TRUE(engine::FindObjectOfType<ViewManager>());
    EXPECT_EQ(ViewManager::I().currentViewIndex, ViewIndex::MenuView);
    EXPECT_TRUE(engine::FindObjectOfType<MenuView>());
}

}  // namespace
}  // namespace kf
