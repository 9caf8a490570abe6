// The ultimate and ultra states: KI costs and entry checks, cooldowns, the slow motion of highlighted
// skills and its end, the time-out and how engagement holds the state open, the push button, and the
// eased dash that launches its skill once.
#include "combat/high_light_skill.hpp"
#include "engine/ui/image.hpp"
#include "skills_fixture.hpp"

namespace kf {
namespace {

using engine::Vector3;

// Checks the states behind the two big skills by entering them directly and stepping the game,
// mostly with a bare object as the skill, so that nothing but the state's own clock and hand-made
// notices moves it on. Armed builds a fighter's data with a chosen object for each skill, and Give
// must install it before the state is entered. Where engagement matters, a notice with
// isHitSuperSkill stands for the clash, or a real strike supplies it. Expected frame counts rest
// on sixty steps a second, stretched by the slow motion in force.
class BigMoveStateTest : public test::SkillsTest {
protected:
    void SetUp() override {
        test::SkillsTest::SetUp();
        engine::Templates::Register("T/Strike", [](engine::Transform* p) {
            auto* go = engine::GameObject::Create("Strike", p);
            go->layer = SkillTemplates::SkillLayer();
            go->AddComponent<UltimateMultiStrike>();
            return go;
        });
        // An object with no skill component never engages or reports an end, so the timing tests
        // see only what the state does by itself.
        engine::Templates::Register("T/Idle",
                                    [](engine::Transform* p) { return engine::GameObject::Create("Idle", p); });
        test::Step(30);
    }
    CharacterInfo Armed(const std::string& name, const std::string& ult, const std::string& ultra) {
        CharacterInfo c = SkillData(name);
        Tune(c.ultimateMoveData, ult, 0);
        Tune(c.ultraMoveData, ultra, 0);
        return c;
    }
};

TEST_F(BigMoveStateTest, KiCostDecidesEntryAndIsPaidInFull) {
    struct Case {
        bool playerSide;
        StateSlot slot;
        float ki;
        bool enters;
    };
    // The cost is 50 and the limit is inclusive: exactly 50 enters and leaves 0, while 49.9 is
    // refused.
    const Case cases[] = {
        {true, StateSlot::ultimateMove, 50, true},  {true, StateSlot::ultimateMove, 49.9f, false},
        {true, StateSlot::ultraMove, 50, true},     {true, StateSlot::ultraMove, 10, false},
        {false, StateSlot::ultimateMove, 50, true}, {false, StateSlot::ultimateMove, 49, false},
        {false, StateSlot::ultraMove, 50, true},    {false, StateSlot::ultraMove, 0, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.playerSide ? "player " : "enemy ") << static_cast<int>(k.slot) << " ki "
                                        << k.ki);
        test::StateFighter* f = k.playerSide ? player : enemy;
        Give(f, Armed(f->gameObject()->name, "T/Idle", "T/Idle"));
        f->SetKI(k.ki);
        BasicState* s = f->GetState(k.slot);
        // Stops the test on a wrong answer, because entering a state that should be refused would
        // make the KI check below meaningless.
        ASSERT_EQ(s->CanEnterState(), k.enters);
        if (!k.enters) continue;
        f->ChangeState(s);
        EXPECT_EQ(f->KI(), k.ki - 50);
        // Back to idle, so that the next case does not start from inside a big move.
        f->Enter(StateSlot::idle);
    }
}

TEST_F(BigMoveStateTest, EntryRulesOfRangeLockAndMissingSkillObject) {
    CharacterInfo e = Armed("E", "T/Idle", "T/Idle");
    e.ultimateMoveData.hasRanger = true;
    e.ultimateMoveData.ranger = 150;
    Give(enemy, e);
    EXPECT_FALSE(Ult(enemy)->CanEnterState()) << "200 apart, out of a 150 range";
    enemy->transform()->SetPosition({0, kRestY, 0});
    EXPECT_TRUE(Ult(enemy)->CanEnterState());
    enemy->LockUltraSkill = true;
    EXPECT_FALSE(Ultra(enemy)->CanEnterState());
    // Only the lock changes between the two checks, so it alone explains the refusal.
    enemy->LockUltraSkill = false;
    EXPECT_TRUE(Ultra(enemy)->CanEnterState());

    // An ultra without its skill object cannot be used by either side.
    Give(enemy, Armed("E", "T/Idle", ""));
    Give(player, Armed("P", "T/Idle", ""));
    EXPECT_FALSE(Ultra(enemy)->CanEnterState());
    EXPECT_FALSE(Ultra(player)->CanEnterState());
    // The ultimate still has its object, so a missing ultra must not block it.
    EXPECT_TRUE(Ult(player)->CanEnterState());
}

TEST_F(BigMoveStateTest, CooldownIsTheHerosLessTheTalentButNeverUnderHalfASecond) {
    struct Case {
        float hero, talent, expected;
    };
    // The result is hero less talent, raised to 0.5 when lower: 5 - 1.5 gives 3.5, 5 - 4.8 = 0.2
    // gives 0.5, and 5 - 9 = -4 gives 0.5 too. The last case shows that the floor holds without a
    // talent.
    for (const Case& k :
         {Case{5, 0, 5}, Case{5, 1.5f, 3.5f}, Case{5, 4.8f, 0.5f}, Case{5, 9, 0.5f}, Case{0.2f, 0, 0.5f}})
        EXPECT_FLOAT_EQ(BigSkillCooldown(k.hero, k.talent), k.expected) << k.hero << " - " << k.talent;
}

TEST_F(BigMoveStateTest, PlayerSlowMotionEndsJustBeforeTheLaunchAndOnExit) {
    CharacterInfo c = Armed("P", "T/Idle", "T/Idle");
    // The view resets 0.2 s before the launch, so here at 0.3 - 0.2 = 0.1 s of state time. After
    // 11 half-speed frames only 0.092 s have passed.
    c.ultimateMoveData.projectile.timeCreate = 0.3f;
    c.ultimateMoveData.endTime = 0.6f;
    Give(player, c);
    player->Enter(StateSlot::ultimateMove);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // 0.1 s of state time at half speed is 12 frames.
    test::Step(11);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    StepUntil([&] { return Ult(player)->resetView; }, 30);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Ult(player)->isSpawnProjectile) << "the view resets 0.2 s before the launch";

    // Leaving early restores normal speed as well.
    Give(player, c);
    player->Enter(StateSlot::ultraMove);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // No step follows, so the exit itself has to restore the speed.
    player->Enter(StateSlot::idle);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BigMoveStateTest, ALaunchAtPointTwoSecondsEndsTheSlowMotionInTheSecondFrame) {
    CharacterInfo c = Armed("P", "T/Idle", "T/Idle");
    // The reset falls due at 0.2 - 0.2 = 0 s, the earliest it can be for a launch with the full
    // lead. The first frame is still slow and the second is not.
    c.ultimateMoveData.projectile.timeCreate = 0.2f;
    Give(player, c);
    player->Enter(StateSlot::ultimateMove);
    test::Step(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    test::Step(1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(BigMoveStateTest, EnemySlowMotionOnlyWhenHighlightedAndUntilItsLaunch) {
    struct Case {
        bool tutorial;
        bool playerCutInShowing;
        float during;
    };
    // The enemy slows time only in the tutorial, and not while the player's cut-in is showing;
    // either condition failing leaves the scale at 1.
    for (const Case& k : {Case{true, false, 0.3f}, Case{false, false, 1.0f}, Case{true, true, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "tutorial " << k.tutorial << " cut-in " << k.playerCutInShowing);
        TutorialScene::isTutorial = k.tutorial;
        match->OnHightLightSkill(true, k.playerCutInShowing);
        Give(enemy, Armed("E", "T/Idle", "T/Idle"));
        enemy->Enter(StateSlot::ultimateMove);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), k.during);
        // Unlike the player's, the enemy's slow motion has no 0.2 s lead and lasts up to the
        // launch.
        StepUntil([&] { return Ult(enemy)->isSpawnProjectile; }, 60);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        enemy->Enter(StateSlot::idle);
        match->OnHightLightSkill(true, false);
        // This flag is static and outlives the fixture, so it must be cleared or later cases and
        // tests would run as a tutorial.
        TutorialScene::isTutorial = false;
    }
}

TEST_F(BigMoveStateTest, TimesOutUnlessEngagedAndThenOnlyANoticeEndsIt) {
    CharacterInfo c = Armed("E", "T/Idle", "T/Idle");
    // 0.51 s lies between frame 30 (0.500 s) and frame 31 (0.517 s), so rounding cannot shift the
    // count of 31.
    c.ultimateMoveData.endTime = 0.51f;
    Give(enemy, c);
    enemy->Enter(StateSlot::ultimateMove);
    EXPECT_EQ(StepUntil([&] { return enemy->stateID() == StateID::IdleStateID; }, 120), 31);

    // The first entry was paid for, so KI is refilled before the second.
    enemy->SetKI(150);
    enemy->Enter(StateSlot::ultimateMove);
    SuperSkillReloadParam engaged;
    engaged.isHitSuperSkill = true;
    Ult(enemy)->ReloadState(&engaged);
    // Two seconds, almost four times endTime: an engaged state ignores its time-out.
    test::Step(120);
    EXPECT_EQ(enemy->stateID(), StateID::UltimateMoveStateID);
    SuperSkillReloadParam end;
    end.isEndSkill = true;
    Ult(enemy)->ReloadState(&end);
    EXPECT_EQ(enemy->stateID(), StateID::IdleStateID);
    Ult(enemy)->ReloadState(nullptr);  // a null notice changes nothing
}

TEST_F(BigMoveStateTest, DirectStrikeHoldsThePlayersStatePastItsEndTimeAndShowsThePushButton) {
    CharacterInfo c = Armed("P", "T/Strike", "T/Idle");
    // Without engagement the state would end at 0.2 s, so any time beyond that is owed to the
    // strike.
    c.ultimateMoveData.endTime = 0.2f;
    Give(player, c);
    const int hp = enemy->HP();
    player->Enter(StateSlot::ultimateMove);
    bool heldPastEnd = false, buttonShown = false;
    StepUntil(
        [&] {
            heldPastEnd =
                heldPastEnd || (Ult(player)->_runStateTime > 0.2f && player->stateID() == StateID::UltimateMoveStateID);
            buttonShown = buttonShown || pushBtn->activeSelf();
            return player->stateID() == StateID::IdleStateID;
        },
        400);
    EXPECT_TRUE(heldPastEnd);
    EXPECT_TRUE(buttonShown);
    EXPECT_FALSE(pushBtn->activeSelf()) << "hidden on the way out";
    // Five blows of 5 and a last one of 30 make 55, so the state must stay open until the whole
    // strike has landed.
    EXPECT_EQ(enemy->HP(), hp - (5 * 5 + 30));
}

TEST_F(BigMoveStateTest, PushButtonIsHiddenWhenTheStateIsLeftByAHit) {
    Give(player, Armed("P", "T/Idle", "T/Idle"));
    player->Enter(StateSlot::ultraMove);
    SuperSkillReloadParam engaged;
    engaged.isHitSuperSkill = true;
    Ultra(player)->ReloadState(&engaged);
    // Without this check the last expectation would also pass if the button had never appeared.
    ASSERT_TRUE(pushBtn->activeSelf());
    player->OnGetHit(test::MakeHit(HitDataIndexName::ATK_COMBO_1, 5), player->transform()->position());
    EXPECT_NE(player->stateID(), StateID::UlTraMoveStateID);
    EXPECT_FALSE(pushBtn->activeSelf());
}

TEST_F(BigMoveStateTest, PlayersTapsPushOnlyWhileEngaged) {
    Give(player, Armed("P", kBeam, "T/Idle"));
    CharacterInfo c = Armed("P", kBeam, "T/Idle");
    c.ultimateMoveData.pushSpeed = 4;
    Give(player, c);
    player->transform()->SetPosition({-400, kRestY, 0});
    player->Enter(StateSlot::ultimateMove);
    StepUntil([&] { return Ult(player)->isSpawnProjectile; }, 60);
    auto* beam = dynamic_cast<WaveBeam*>(Ult(player)->superSkill.Get());
    // The beam is dereferenced below, so the test must stop if the launch gave none.
    ASSERT_NE(beam, nullptr);
    playerTaps = true;
    test::Step(3);
    EXPECT_FLOAT_EQ(beam->currentSpeed, 20) << "no clash, no push";
    SuperSkillReloadParam engaged;
    engaged.isHitSuperSkill = true;
    Ult(player)->ReloadState(&engaged);
    test::Step(3);
    // A held tap counts once a frame: three frames at a push speed of 4 take 20 to 32. The three
    // frames tapped before the notice add nothing.
    EXPECT_FLOAT_EQ(beam->currentSpeed, 20 + 3 * 4);
    playerTaps = false;
}

TEST_F(BigMoveStateTest, EasedDashMovesOnceAndLaunchesOneSkillOnArrival) {
    CharacterInfo c = Armed("P", "T/Idle", "T/Idle");
    c.ultimateMoveData.flash = true;
    c.ultimateMoveData.flashTime = 0.3f;
    // The dash stops 60 short of the enemy on the player's side, which the last expectation
    // measures.
    c.ultimateMoveData.flashDelta = 60;
    Give(player, c);
    player->Enter(StateSlot::ultimateMove);
    int launches = 0;
    bool was = false;
    for (int i = 0; i < 90; ++i) {
        test::Step(1);
        const bool now = Ult(player)->isSpawnProjectile;
        // Counts changes from false to true, so a flag that stays set adds one launch, while a
        // second launch after a reset would add another.
        launches += now && !was;
        was = now;
    }
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(Ult(player)->auraFxSpawn.size(), 1u);
    EXPECT_NEAR(player->transform()->position().x, enemy->transform()->position().x - 60, 0.5f);
}

TEST_F(BigMoveStateTest, CutInShowsTheSidesBackgroundBand) {
    auto* go = engine::GameObject::CreateUI("CutIn");
    auto* cut = go->AddComponent<HighLightSkill>();
    auto* bg = engine::GameObject::CreateUI("imgBG", go->transform())->AddComponent<engine::Image>();
    cut->imgBG = bg;
    engine::Sprite mine, theirs;
    mine.texture = 11;
    theirs.texture = 12;
    // The order matters: the first sprite is the player's and the second the enemy's.
    cut->sprites_bg = {mine, theirs};
    // Going back to the player shows that the band is chosen anew on each call and does not stick
    // to the last side.
    for (bool isPlayer : {true, false, true}) {
        cut->OnShowFx(isPlayer);
        EXPECT_EQ(bg->sprite().texture, isPlayer ? 11u : 12u);
    }
}

}  // namespace
}  // namespace kf
