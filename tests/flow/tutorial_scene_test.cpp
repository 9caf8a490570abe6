// The first battle's lessons, played through the controls at the fixed step: each lesson opens its
// control, waits for the player to use it as asked, and the last hands the fight over.
#include <gtest/gtest.h>

#include "combat/base_character.hpp"
#include "combat/char_hub.hpp"
#include "combat/hub.hpp"
#include "combat/input_manager.hpp"
#include "combat/player_control.hpp"
#include "engine/core/scene.hpp"
#include "engine/services/analytics.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/ui.hpp"
#include "flow_test_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/global_data.hpp"
#include "services/analytics_manager.hpp"

namespace kf {
namespace {

using engine::Input;

// Every test starts at the move lesson, and the helpers play the following ones in order: move,
// attack, block, hero switch. They must be called in that order, since each expects its own lesson
// to be open. A failed assertion inside a helper ends only the helper, so the test body goes on.
class TutorialLessons : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshFlowWorld();
        ASSERT_TRUE(ConfigDataManager::LoadAllNow());
        auto sink = std::make_unique<engine::RecordingAnalytics>();
        recorder = sink.get();
        // Analytics owns the sink from here on, and recorder is only a borrowed pointer that is
        // valid until TearDown replaces the sink. It must be in place before the scene loads, or
        // tutorial_begin would be missed.
        engine::Analytics::Use(std::move(sink));
        engine::SceneManager::Register(SceneIndex::Tutorial, "Tutorial", [] { FlowScenes::BuildTutorialScene(); });
        engine::SceneManager::Register(SceneIndex::EmptyScene, "Empty", [] {});
        auto* keep = engine::GameObject::Create("GameManager");
        keep->AddComponent<GlobalData>();
        auto& gm = *keep->AddComponent<GameManager>();
        // The teams, the enemy and the mode are set before the tutorial loads, because the match
        // is built from them.
        gm.SetPlayer(0);
        gm.SetPlayer2(10);
        gm.npc = 34;
        gm.gameMode = GameMode::VERSUS;
        auto* analyticsGo = engine::GameObject::Create("AnalyticsManager");
        analyticsGo->AddComponent<GlobalData>();
        analyticsGo->AddComponent<AnalyticsManager>()->IsInit = true;
        engine::SceneManager::LoadScene(SceneIndex::Tutorial);
        // The scene is not searched for its objects until the load has had two frames to take
        // effect.
        test::Step(2);
        tut = TutorialScene::Find();
        match = engine::FindObjectOfType<InGameManager>();
        ASSERT_TRUE(tut && match);
        // The lessons do not open with the scene, so this waits up to 720 frames, 12 s, for the
        // first one.
        ASSERT_TRUE(StepUntil([&] { return tut->lessonKey() == "Tutorial.Move"; }, 60 * 12));
        player = dynamic_cast<PlayerControl*>(match->Player().Get());
        ASSERT_TRUE(player);
    }
    // Input, scenes, analytics and the tutorial flags are global, so a button still held or a flag
    // still set after a failed test would reach the next one.
    void TearDown() override {
        Input::Reset();
        engine::Engine::I().Reset();
        engine::SceneManager::ClearRegistry();
        engine::Analytics::Use(nullptr);
        TutorialScene::isTutorial = false;
        TutorialScene::isTutorialUI = false;
    }
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames) {
        // The condition is tested before each step and once more after the last, so a condition
        // that already holds costs no frame and one that comes true on the final step still
        // counts.
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            test::Step(1);
        }
        return pred();
    }
    bool In(const char* lesson) const { return tut->lessonKey() == lesson; }
    // One press of a battle button in the next frame.
    void Tap(const char* button) {
        Input::TapButton(button);
        test::Step(1);
    }
    // Holds the stick to the right until the lesson changes, for at most 8 s, and then lets go so
    // that later lessons start without movement input.
    void WalkToTheEnemy() {
        Input::SetAxis("Horizontal", 1.0f);
        ASSERT_TRUE(StepUntil([&] { return !In("Tutorial.Move"); }, 60 * 8));
        Input::ClearAxis("Horizontal");
    }
    void ThreeAttacks() {
        for (int i = 0; i < 3; ++i) Tap("ATK");
        ASSERT_TRUE(In("Tutorial.Block"));
    }
    // The button is held, not tapped, because the lesson may need up to 20 s to end.
    void BlockTheEnemy() {
        Input::PressButton("BLOCK");
        ASSERT_TRUE(StepUntil([&] { return !In("Tutorial.Block"); }, 60 * 20));
        Input::ReleaseButton("BLOCK");
        ASSERT_TRUE(In("Tutorial.ChangeHero"));
    }
    // Uses the keyboard, not the portrait button, with the key down for one frame. It checks only
    // that the switch lesson ended; the caller checks which lesson follows.
    void SwitchHero() {
        Input::FeedKey(engine::Key::E, true);
        test::Step(1);
        Input::FeedKey(engine::Key::E, false);
        ASSERT_TRUE(StepUntil([&] { return !In("Tutorial.ChangeHero"); }, 40));
    }
    int Events(const char* name) const { return recorder->Count(name); }

    engine::RecordingAnalytics* recorder = nullptr;
    TutorialScene* tut = nullptr;
    InGameManager* match = nullptr;
    PlayerControl* player = nullptr;
};

TEST_F(TutorialLessons, CreationArmsTheGuidesAndKeepsTheEnemyPassive) {
    for (const char* key : TutorialScene::kArmedGuides) EXPECT_EQ(engine::Prefs::GetInt(key, 0), 1) << key;
    EXPECT_TRUE(TutorialScene::isTutorial);
    EXPECT_TRUE(TutorialScene::isTutorialUI);
    EXPECT_EQ(Events("tutorial_begin"), 1);
    BaseCharacter* enemy = match->NPC().Get();
    ASSERT_TRUE(enemy);
    EXPECT_TRUE(enemy->trainingMode);
    ASSERT_TRUE(tut->objTargetNPC.Get());
    EXPECT_TRUE(tut->objTargetNPC.Get()->activeSelf());
    // The controls still to come are out of sight.
    EXPECT_EQ(tut->tfATK.Get()->localScale().x, 0.0f);
}

TEST_F(TutorialLessons, ClosedGatesGiveNoInput) {
    // In the move lesson only the joystick is open: every button reads as not pressed.
    for (const char* b : {"ATK", "KI", "ULTIMATE", "TELEPORT", "BLOCK", "ULTRA"}) {
        Input::TapButton(b);
        test::Step(1);
        const InputManager& in = *player->inputCtr;
        // All seven flags are checked after every button, so a press that leaked into another
        // action would fail as well.
        EXPECT_FALSE(in.attack || in.ki || in.ultimate || in.teleport || in.blockPress || in.blockHold || in.ultra)
            << b;
    }
    // Charge is a held control, so it is pressed over two frames here instead of being tapped in
    // the loop.
    Input::PressButton("CHARGE");
    test::Step(2);
    EXPECT_FALSE(player->inputCtr->charge);
    Input::ReleaseButton("CHARGE");
    EXPECT_TRUE(In("Tutorial.Move"));
}

// The presses are counted one by one: the first and second leave the lesson open, the third ends
// it in its own frame and closes the attack control again.
TEST_F(TutorialLessons, ThreePressesInThreeFramesEndTheAttackLesson) {
    WalkToTheEnemy();
    ASSERT_TRUE(In("Tutorial.Attack"));
    EXPECT_FALSE(tut->objTargetNPC.Get()->activeSelf());
    EXPECT_EQ(tut->tfATK.Get()->localScale().x, 1.0f);
    // No frame has run since the stick was released, so this zero comes from the lesson change
    // closing the joystick, not from the released axis.
    EXPECT_EQ(player->inputCtr->moveX, 0.0f);
    Tap("KI");  // a closed control counts for nothing
    Tap("ATK");
    test::Step(3);  // frames without a press count for nothing either
    Tap("ATK");
    EXPECT_TRUE(In("Tutorial.Attack"));
    Tap("ATK");
    EXPECT_TRUE(In("Tutorial.Block"));
    EXPECT_FALSE(tut->objATK.active);
}

TEST_F(TutorialLessons, ASwitchBeforeItsLessonDoesNotCount) {
    WalkToTheEnemy();
    TutorialScene::isChangeHero = true;  // as a keyboard switch during an earlier lesson leaves it
    ThreeAttacks();
    BlockTheEnemy();
    // The flag was set two lessons earlier and must be cleared by the time the switch lesson
    // opens.
    EXPECT_FALSE(TutorialScene::isChangeHero);
    // Half a second without input: a leftover switch would end the lesson here, before SwitchHero
    // makes the real one.
    test::Step(30);
    EXPECT_TRUE(In("Tutorial.ChangeHero"));
    SwitchHero();
    EXPECT_TRUE(In("Tutorial.Ki"));
}

// The team portrait's button answers only in the switch lesson; before it a tap changes nothing.
TEST_F(TutorialLessons, TheMemberButtonSwitchesOnlyInItsLesson) {
    Hub* hub = player->hub.Get();
    ASSERT_TRUE(hub && !hub->btnChars.empty());
    // Looks the button up on each use and gives null if either reference is empty, so no pointer
    // is carried across the hero switch.
    auto memberButton = [&] {
        CharHub* b = hub->btnChars[0].Get();
        return b ? b->btnSelect.Get() : nullptr;
    };
    ASSERT_TRUE(memberButton());
    const int first = GameManager::I().player();
    // The click itself is delivered and returns true; it is the effect that is held back, so the
    // hero must be compared as well.
    EXPECT_TRUE(engine::UI::Click(memberButton()->gameObject()));
    test::Step(2);
    EXPECT_EQ(GameManager::I().player(), first) << "the move lesson holds the switch";
    EXPECT_TRUE(In("Tutorial.Move"));

    WalkToTheEnemy();
    ThreeAttacks();
    BlockTheEnemy();
    // The lesson's name changes before its control is open, so the gate is awaited first and then,
    // for up to 5 s, the portrait becoming selectable. A click before both would change nothing.
    ASSERT_TRUE(StepUntil([&] { return tut->objChangeHero.active; }, 10));
    ASSERT_TRUE(StepUntil(
        [&] {
            CharHub* b = hub->btnChars[0].Get();
            return b && b->selectable();
        },
        60 * 5));
    EXPECT_TRUE(engine::UI::Click(memberButton()->gameObject()));
    test::Step(2);
    EXPECT_NE(GameManager::I().player(), first);
    ASSERT_TRUE(StepUntil([&] { return In("Tutorial.Ki"); }, 60));
}

TEST_F(TutorialLessons, EnergyChargeAndSkillsThenTheHandOver) {
    WalkToTheEnemy();
    ThreeAttacks();
    BlockTheEnemy();
    SwitchHero();
    ASSERT_TRUE(In("Tutorial.Ki"));
    // Energy already at 50 or more ends the lesson in the frame of the press.
    player->SetKI(200);
    Tap("KI");
    EXPECT_TRUE(In("Tutorial.Teleport"));
    Tap("TELEPORT");
    ASSERT_TRUE(In("Tutorial.Charge"));
    // A 0.2 s hold still ends the lesson 1.5 s after its first frame.
    Input::PressButton("CHARGE");
    test::Step(12);
    Input::ReleaseButton("CHARGE");
    // The count starts at 12 because the held frames belong to the 1.5 s. The lesson should end at
    // about frame 90, with two frames of tolerance either way, and the limit of 200 keeps a lesson
    // that never ends from hanging the test.
    int frames = 12;
    while (In("Tutorial.Charge") && frames < 200) {
        test::Step(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 1.5f, 2.0f / 60.0f);
    ASSERT_TRUE(In("Tutorial.Ultimate"));
    player->SetKI(300);
    Tap("ULTIMATE");
    ASSERT_TRUE(StepUntil([&] { return In("Tutorial.Ultra"); }, 60 * 3));
    // Energy is set afresh before each skill, so the press does not depend on what the ultimate
    // left over.
    player->SetKI(300);
    Tap("ULTRA");
    // The hand-over is recognised by this flag turning false. The checks after it expect the
    // overlay hidden, the enemy out of training mode, the eight listed controls open and the fight
    // running.
    ASSERT_TRUE(StepUntil([&] { return !TutorialScene::isTutorialUI; }, 60 * 30));
    EXPECT_FALSE(tut->objLock.Get()->activeSelf());
    EXPECT_FALSE(tut->objAlert.Get()->activeSelf());
    EXPECT_FALSE(match->NPC().Get()->trainingMode);
    for (TutObj* g : {&tut->objMoveJoystic, &tut->objATK, &tut->objKi, &tut->objUltimate, &tut->objCharge,
                      &tut->objTeleport, &tut->objBlock, &tut->objUltra})
        EXPECT_TRUE(g->active);
    EXPECT_TRUE(match->isFighting);
}

// SetUp stops in the move lesson, so the completion is logged for leaving the scene, whether or
// not the lessons were played. Three frames pass after the load, and the count must still be one.
TEST_F(TutorialLessons, LeavingTheSceneLogsTheCompletionOnce) {
    EXPECT_EQ(Events("tutorial_complete"), 0);
    engine::SceneManager::LoadScene(SceneIndex::EmptyScene);
    test::Step(3);
    EXPECT_EQ(Events("tutorial_complete"), 1);
    EXPECT_FALSE(TutorialScene::isTutorial);
    EXPECT_FALSE(TutorialScene::isTutorialUI);
}

}  // namespace
}  // namespace kf
