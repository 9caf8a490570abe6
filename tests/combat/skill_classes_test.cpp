// Each skill class with its defaults: how many blows it lands, when, with which hit data, and the end
// notice it sends; the per-hit intervals and damage splits; and what is dropped when the skill object
// goes back to the pool.
#include <cmath>
#include <set>

#include "skills_fixture.hpp"

namespace kf {
namespace {

using engine::Vector3;

// Launches skills from pooled templates and measures them from outside, by the enemy's HP frame by
// frame and by the notices their owner's state receives. SetUp gives both fighters hit data,
// registers a small template for the classes under test and leaves the player in a recording idle
// state. A test then spawns with Launch, may adjust fields before the first step, and steps frames
// itself. Skills come from and return to a shared pool, so tests that launch repeatedly give the
// old object back and step a frame first.
class SkillClassesTest : public test::SkillsTest {
protected:
    void SetUp() override {
        test::SkillsTest::SetUp();
        Give(player, SkillData("P"));
        Give(enemy, SkillData("E"));
        auto reg = [](const char* path, std::function<void(engine::GameObject*)> dress) {
            // Path and dress are captured by value, because the factory is called long after this
            // lambda's arguments are gone. The layer is set before dress adds the components.
            engine::Templates::Register(path, [path, dress](engine::Transform* p) {
                auto* go = engine::GameObject::Create(path, p);
                go->layer = SkillTemplates::SkillLayer();
                dress(go);
                return go;
            });
        };
        reg("T/Lightning", [](engine::GameObject* go) {
            engine::GameObject::Create("startPoint", go->transform());
            // The bolt reaches 200 to the right, so launching it 100 left of the enemy puts the
            // enemy at its middle.
            engine::GameObject::Create("endPoint", go->transform())->transform()->SetLocalPosition({200, 0, 0});
            go->AddComponent<SkillLighNight>()->height = 40;
        });
        reg("T/Multi", [](engine::GameObject* go) { go->AddComponent<UltimateMultiStrike>(); });
        reg("T/Line", [](engine::GameObject* go) {
            engine::GameObject::Create("startPoint", go->transform());
            engine::GameObject::Create("endPoint", go->transform())->transform()->SetLocalPosition({60, 0, 0});
            // A box 60 wide centred on 30 covers exactly the stretch from startPoint to endPoint.
            go->AddComponent<engine::BoxCollider2D>(engine::Vector2{60, 10}, engine::Vector2{30, 0});
            go->AddComponent<UltraGrowingLine>()->height = 20;
        });
        reg("T/Dash", [](engine::GameObject* go) {
            auto* d = go->AddComponent<UltraDashStrike>();
            d->height = 30;
            d->speed = 600;
            d->space = 300;
        });
        reg("T/Unit", [](engine::GameObject* go) {
            auto* u = go->AddComponent<UltraSkillUnit>();
            u->height = 1;
            // With speed 0 the units stay where they are placed, above the enemy, and 10 s outlast
            // the tests that watch them. Only the moment of launch matters for this template.
            u->speed = 0;
            u->timeLeft = 10;
        });
        reg("T/Unit1", [](engine::GameObject* go) {
            auto* u = go->AddComponent<UltraSkillUnit1>();
            u->height = 30;
            u->speed = 0;
            u->timeLeft = 5;
        });
        reg("T/Row", [](engine::GameObject* go) {
            auto* row = go->AddComponent<UltraUnitRow>();
            // Four places at x 0, -40, -80 and -120, all 300 up. The row takes one unit for each
            // place.
            for (int i = 0; i < 4; ++i) {
                auto* place = engine::GameObject::Create("u", go->transform());
                place->transform()->SetLocalPosition({-40.0f * static_cast<float>(i), 300, 0});
                row->tfUnits.emplace_back(place->transform());
            }
            // The unit is named by its template path, so that path must be registered by the time
            // a row starts.
            row->unit = "T/Unit";
            row->timeStartAttack = 0.5f;
            row->timeNextAttack = 0.2f;
        });
        reg("T/Sweep", [](engine::GameObject* go) {
            engine::GameObject::Create("tfStart", go->transform());
            engine::GameObject::Create("tfEnd", go->transform());
            auto* s = go->AddComponent<UltraSweepBeam>();
            s->height = 300;
            // Degrees a second: one per frame, which the sweep test counts on.
            s->moveSpeed = 60;
        });
        reg("T/RainUnit", [](engine::GameObject* go) {
            auto* u = go->AddComponent<UltraRainUnit>();
            u->height = 1;
            u->speed = 0;
        });
        reg("T/Rain", [](engine::GameObject* go) {
            auto* r = go->AddComponent<UltraUnitRain>();
            r->unitCount = 3;
            r->unit = "T/RainUnit";
            r->spread = 50;
            r->dropHeight = 300;
        });
        reg("T/Twin", [](engine::GameObject* go) {
            auto* t = go->AddComponent<UltraTwinStrike>();
            t->unit1 = t->unit2 = "T/Unit1";
            t->delaySpawnUnit2 = 0.5f;
            t->unit2Delay = 0.1f;
            t->unit2Pos = {200, 0, 0};  // on the enemy 200 ahead
        });
        player->Enter(StateSlot::idle);
        // 40 frames are 0.67 s, well over the default interval of 0.15 s, so a skill that measures
        // from time zero may strike at once.
        test::Step(40);  // the game clock well past the first interval
    }
    // A skill of the player's, started on the spot; the player stays in its (recording) idle state.
    template <class S>
    S* Launch(const char* path, Vector3 at, float rotationZ = 0) {
        // S has to be the class that the template at this path carries, since the component found
        // is used unchecked. StartSkill has already run when this returns: fields set by the
        // caller count only if the skill reads them later, during its frames.
        engine::Transform* t = pool->Spawn(path, at, rotationZ);
        auto* s = t->gameObject()->GetComponent<S>();
        s->StartSkill(*player);
        return s;
    }
    // The idle state's count of reload calls serves as the count of notices. It only grows, so
    // tests compare it with an earlier value.
    int Notices() const { return player->State(StateSlot::idle)->reloads; }
    // Frames (from now) at which the enemy lost HP, and how much each time, over n frames.
    std::vector<std::pair<int, int>> Blows(int n) {
        std::vector<std::pair<int, int>> out;
        int hp = enemy->HP();
        // HP is sampled once a frame, so two blows in the same frame appear as one with their sum.
        // With HP 100, 95, 95, 65 over three steps the result is {1, 5} and {3, 30}.
        for (int i = 1; i <= n; ++i) {
            test::Step(1);
            if (enemy->HP() != hp) out.emplace_back(i, hp - enemy->HP());
            hp = enemy->HP();
        }
        return out;
    }
    static std::vector<int> Damages(const std::vector<std::pair<int, int>>& blows) {
        std::vector<int> d;
        for (auto& b : blows) d.push_back(b.second);
        return d;
    }
    Vector3 EnemyAt() const { return enemy->transform()->position(); }
};

TEST_F(SkillClassesTest, WaveBeamDealsItsNormalHitsSpacedByTheirIntervalsThenTheFinalHit) {
    struct Case {
        const char* name;
        int hitCount;
        bool isOneHit;
        std::vector<float> custom;
        std::vector<int> damages;
        std::vector<int> minGaps;  // least frames before each blow after the first (0.15 s is 9 frames)
    };
    // Normal hits deal 5 and the final one 30, so hitCount 5 gives six blows, and isOneHit leaves
    // only the final. The custom list is indexed by hit: in {0.05, 0.5} the first value precedes
    // blow one, so the gap between the two normal blows is 0.5 s, or 30 frames. Where the list is
    // too short, the later hits fall back to 0.15 s.
    const Case cases[] = {
        {"defaults", 5, false, {}, {5, 5, 5, 5, 5, 30}, {9, 9, 9, 9, 1}},
        {"one hit", 5, true, {}, {30}, {}},
        {"custom intervals", 2, false, {0.05f, 0.5f}, {5, 5, 30}, {30, 1}},
        {"custom list too short", 3, false, {0.5f}, {5, 5, 5, 30}, {9, 9, 1}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* beam = Launch<WaveBeam>(kBeam, EnemyAt() - Vector3{15, 0, 0});
        // All the settings are written in every row, as the pool may hand back the beam that the
        // previous row changed.
        beam->hitCount = k.hitCount;
        beam->isOneHit = k.isOneHit;
        beam->useHitTimerCustom = !k.custom.empty();
        beam->hitTimerCustom = k.custom;
        // Starts the interval count now, so the first blow waits for its own interval.
        beam->lastHitTime = engine::Time::time();
        const int before = Notices();
        auto blows = Blows(150);
        EXPECT_EQ(Damages(blows), k.damages);
        // The second condition keeps the index inside minGaps when more blows land than expected;
        // the damage check above reports that case.
        for (size_t i = 1; i < blows.size() && i - 1 < k.minGaps.size(); ++i) {
            const int gap = blows[i].first - blows[i - 1].first;
            EXPECT_GE(gap, k.minGaps[i - 1]) << "before blow " << i;
            // An entry of 1 marks the gap before the final hit, which is checked exactly and not
            // as a minimum.
            if (k.minGaps[i - 1] == 1) {
                EXPECT_EQ(gap, 1) << "the final hit follows at once";
            }
        }
        EXPECT_EQ(Notices() - before, 1) << "exactly one end notice";
        // The old beam must be gone before the next row, or its blows would be counted there.
        pool->Despawn(beam->transform());
        test::Step(1);
    }
}

TEST_F(SkillClassesTest, SkillWithoutItsHitDataDropsTheBlowsButStillEnds) {
    // Replaces the data from SetUp. The skill finds no hit to deal, but has to run to its end,
    // because its owner waits for the notice.
    Give(player, test::CombatStatesTest::Data("P"));  // no ultimate hits at all
    const int hp = enemy->HP();
    const int before = Notices();
    Launch<WaveBeam>(kBeam, EnemyAt() - Vector3{15, 0, 0});
    test::Step(150);
    EXPECT_EQ(enemy->HP(), hp);
    EXPECT_EQ(Notices() - before, 1);

    Launch<UltimateMultiStrike>("T/Multi", {0, 0, 0});
    // Read after the launch, so a notice sent during StartSkill is not what satisfies the check
    // below.
    const int mid = Notices();
    test::Step(150);
    EXPECT_EQ(enemy->HP(), hp);
    EXPECT_GT(Notices(), mid) << "its engagement and end notices still come";
}

TEST_F(SkillClassesTest, MultiStrikeHitsTheOpponentWhereverItStandsSixTimes) {
    // Far from where the skill is spawned, so the blows cannot come from contact with it.
    enemy->transform()->SetPosition({450, kRestY, 0});
    auto* s = Launch<UltimateMultiStrike>("T/Multi", player->transform()->position());
    auto blows = Blows(150);
    EXPECT_EQ(Damages(blows), (std::vector<int>{5, 5, 5, 5, 5, 30}));
    ASSERT_EQ(blows.size(), 6u);
    // Unlike the normal hits after it, the first one waits for no interval.
    EXPECT_EQ(blows[0].first, 1) << "the first blow comes at once";
    EXPECT_EQ(blows[5].first - blows[4].first, 1);
    EXPECT_TRUE(s->isEndSkill);
}

TEST_F(SkillClassesTest, LightningWithItsDefaultCountStrikesOnceAtTheFirstContact) {
    auto* l = Launch<SkillLighNight>("T/Lightning", EnemyAt() - Vector3{100, 0, 0});
    EXPECT_EQ(Damages(Blows(60)), (std::vector<int>{30}));
    EXPECT_TRUE(l->isEndSkill);
    pool->Despawn(l->transform());
    test::Step(1);
    auto* four = Launch<SkillLighNight>("T/Lightning", EnemyAt() - Vector3{100, 0, 0});
    // Set after the start and before the first frame, which is early enough for the count to take
    // effect: four hits of 5 and the final 30, where the default count gave the 30 alone.
    four->hitCount = 4;
    EXPECT_EQ(Damages(Blows(120)), (std::vector<int>{5, 5, 5, 5, 30}));
}

TEST_F(SkillClassesTest, GrowingLineLashesFourTimesThenLandsItsFinalBlowAfterTheInterval) {
    auto* line = Launch<UltraGrowingLine>("T/Line", EnemyAt() - Vector3{30, 0, 0});
    auto blows = Blows(150);
    EXPECT_EQ(Damages(blows), (std::vector<int>{40, 40, 40, 40, 50}));
    // The minimum of 10 frames applies to the last gap too. The final blow waits here, while the
    // wave beam's follows in the next frame.
    for (size_t i = 1; i < blows.size(); ++i) EXPECT_GE(blows[i].first - blows[i - 1].first, 10);
    EXPECT_TRUE(line->isEndSkill);
}

TEST_F(SkillClassesTest, GrowingLinePushedBackToNothingTellsItsOwnerItLost) {
    CharacterInfo c = SkillData("P");
    Tune(c.ultraMoveData, "", 0);
    Give(player, c);
    // Both the player and the line stand far to the left of the enemy, so the HP watched below is
    // changed by the lost push and not by an exchange of blows.
    player->transform()->SetPosition({-400, kRestY, 0});
    player->Enter(StateSlot::ultraMove);
    auto* line = Launch<UltraGrowingLine>("T/Line", {-300, kRestY, 0});
    const int hp = player->HP();
    // Pushes again each frame until the player is hurt, for 20 frames at most. Stopping at the
    // first loss means exactly one hit is measured.
    for (int i = 0; i < 20 && player->HP() == hp; ++i) {
        line->OppenentPushSpeed(1000);
        test::Step(1);
    }
    EXPECT_EQ(player->HP(), hp - 50) << "the player's own ultra hit for a lost ultra";
}

TEST_F(SkillClassesTest, RushSplitsItsDamageByFifthsAndTheFinalBlowTakesTheRest) {
    struct Case {
        int damage, quick, last;
    };
    const HitData src = test::MakeHit(HitDataIndexName::ULTRA_MOVE, 0);
    // The quick share is a whole-number fifth and the last blow takes what five of them leave: 23
    // gives 4, and 23 - 5 * 4 = 3. Below 5 everything falls to the last blow, and at 25 nothing is
    // left for it. Division rounds toward zero, so -7 gives -1 and -2; the parts still add up.
    for (const Case& k : {Case{23, 4, 3}, Case{4, 0, 4}, Case{25, 5, 0}, Case{-7, -1, -2}}) {
        HitData quick, last;
        UltraRush::SplitRush(src, k.damage, quick, last);
        EXPECT_EQ(quick.dame, k.quick) << k.damage;
        EXPECT_EQ(last.dame, k.last) << k.damage;
    }
}

TEST_F(SkillClassesTest, IntervalsAndVolleySharesFallBackSafely) {
    struct Interval {
        bool custom;
        std::vector<float> list;
        int hit;
        float expected;
    };
    // The list counts only with the custom flag set and an entry for that hit. Otherwise the
    // default of 0.15 is returned, also for an empty list.
    for (const Interval& k : {Interval{false, {0.5f}, 0, 0.15f}, Interval{true, {0.5f, 0.3f}, 1, 0.3f},
                              Interval{true, {0.5f}, 1, 0.15f}, Interval{true, {}, 0, 0.15f}})
        EXPECT_FLOAT_EQ(skill::HitInterval(k.custom, k.list, k.hit, 0.15f), k.expected);
    struct Share {
        int dame, units, expected;
    };
    // Shares round toward zero: 10 over 4 is 2, -9 over 4 is -2, and 3 over 5 is 0. Zero units
    // give 0 instead of a division by zero.
    for (const Share& k : {Share{10, 4, 2}, Share{10, 0, 0}, Share{-9, 4, -2}, Share{3, 5, 0}})
        EXPECT_EQ(skill::DividedDamage(k.dame, k.units), k.expected) << k.dame << "/" << k.units;
    HitData src = test::MakeHit(HitDataIndexName::ULTRA_MOVE, 10);
    src.pushForce = 900;
    src.useFxWithRankUp = true;
    src.hitFxs = {"a", "b"};
    const auto unit = VolleyHit(src, 4);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->dame, 2);
    // The push is cut to a hundredth, not divided by the number of units: 900 becomes 9, where a
    // quarter would be 225.
    EXPECT_FLOAT_EQ(unit->pushForce, 9);
    EXPECT_TRUE(unit->hitFxs.empty());
    // Without a source hit there is no unit hit either, so callers have to test the optional
    // before using it.
    EXPECT_FALSE(VolleyHit(std::nullopt, 4));
}

TEST_F(SkillClassesTest, UnitRowLaunchesItsUnitsOneAfterAnother) {
    auto* row = Launch<UltraUnitRow>("T/Row", player->transform()->position());
    ASSERT_EQ(row->units.size(), 4u);
    EXPECT_EQ(row->hitUnit->dame, 50 / 4);
    // -1 means not launched yet; the loop stores the first frame in which the unit is seen
    // running.
    std::vector<int> launched(4, -1);
    for (int f = 1; f <= 110; ++f) {
        test::Step(1);
        for (size_t i = 0; i < 4; ++i)
            if (launched[i] < 0 && row->units[i].Get() && row->units[i]->isRuning()) launched[i] = f;
    }
    // 0.5 s in the player's half-speed focus, then every 0.2 s at normal speed.
    EXPECT_EQ(launched, (std::vector<int>{60, 72, 84, 96}));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SkillClassesTest, UnitRowGivenBackEarlyTakesItsWaitingUnitsAlong) {
    auto* row = Launch<UltraUnitRow>("T/Row", player->transform()->position());
    // Between the first launch at frame 60 and the second at 72, so one unit is out and three
    // still wait.
    test::Step(65);  // the first unit is out
    pool->Despawn(row->transform());
    test::Step(1);
    // The three waiting units go with the row; the launched one no longer belongs to it and stays.
    EXPECT_EQ(engine::FindObjectsOfType<UltraSkillUnit>().size(), 1u);
}

TEST_F(SkillClassesTest, TwinStrikeStrikesTwiceAndEndsWithTheSecondUnitsBlow) {
    const int hp = enemy->HP();
    const int before = Notices();
    Launch<UltraTwinStrike>("T/Twin", player->transform()->position());
    test::Step(90);
    // 40 from the first unit and 50 from the second, which is due 0.5 s in plus its 0.1 s delay,
    // well inside the 90 frames. The first blow must not send an end notice of its own.
    EXPECT_EQ(enemy->HP(), hp - 40 - 50);
    EXPECT_EQ(Notices() - before, 1);
}

TEST_F(SkillClassesTest, SkillGivenBackToThePoolDropsItsScheduledCallsAndMoves) {
    const int hp = enemy->HP();
    auto* twin = Launch<UltraTwinStrike>("T/Twin", player->transform()->position());
    // Well before the second unit is due at 0.5 s. The 90 frames afterwards would show it if its
    // scheduled call had survived.
    test::Step(5);
    pool->Despawn(twin->transform());
    test::Step(90);
    EXPECT_EQ(enemy->HP(), hp - 40) << "the second strike never comes";

    const Vector3 start = player->transform()->position();
    auto* dash = Launch<UltraDashStrike>("T/Dash", start);
    test::Step(3);
    pool->Despawn(dash->transform());
    const Vector3 stopped = player->transform()->position();
    test::Step(30);
    EXPECT_EQ(player->transform()->position().x, stopped.x) << "the fighter's dash ended with its skill";
    // Guards the check above, which a dash that never started would pass as well.
    EXPECT_GT(stopped.x, start.x);
}

TEST_F(SkillClassesTest, DashStrikeStopsAtTheMapEdgeAndReportsShortlyAfterArriving) {
    player->transform()->SetPosition({400, kRestY, 0});
    enemy->transform()->SetPosition({-400, kRestY, 0});
    const int before = Notices();
    Launch<UltraDashStrike>("T/Dash", player->transform()->position());
    // 100 to the edge at 600 a second: 10 frames, then 0.2 s more.
    test::Step(21);
    EXPECT_EQ(Notices(), before);
    test::Step(2);
    EXPECT_GT(Notices(), before);
    EXPECT_FLOAT_EQ(player->transform()->position().x, 500);
}

TEST_F(SkillClassesTest, EnergyBallWaitsOutItsWindUpThenFlies) {
    auto* ball = Launch<UltraEnergyBall>(kBall, {-300, 400, 0});
    ball->delay = 0.5f;
    // Launch has already started the ball with its default delay, so it is started again for the
    // 0.5 s to apply.
    ball->StartSkill(*player);
    const Vector3 at = ball->transform()->position();
    // The wind-up is 30 frames: at 29 the ball has not moved, at 32 it has.
    test::Step(29);
    EXPECT_EQ(ball->transform()->position().x, at.x);
    test::Step(3);
    EXPECT_NE(ball->transform()->position().x, at.x);
}

TEST_F(SkillClassesTest, SweepStandsWithItsOwnerAndSweepsTowardTheSideItFaces) {
    struct Case {
        bool flipped;
        float sign;  // of the change of the z rotation
    };
    for (const Case& k : {Case{false, -1}, Case{true, 1}}) {
        SCOPED_TRACE(k.flipped);
        Vector3 sc = player->bodyTrans->localScale();
        // The absolute value is taken first, so the facing depends on the row and not on what the
        // previous row left.
        sc.x = k.flipped ? -std::abs(sc.x) : std::abs(sc.x);
        player->bodyTrans->SetLocalScale(sc);
        // Spawned at 45 degrees on purpose: the start has to discard that angle and stand upright
        // at 0.
        auto* s = Launch<UltraSweepBeam>("T/Sweep", {-300, kRestY, 0}, 45);
        EXPECT_NEAR(s->transform()->rotationZ(), 0, 1e-3f) << "upright with the body";
        test::Step(30);
        // 30 frames at 60 degrees a second turn it by 30 degrees, to the negative side for an
        // unflipped body. The tolerance is less than one frame's degree.
        EXPECT_NEAR(s->transform()->rotationZ(), k.sign * 30, 0.6f);
        pool->Despawn(s->transform());
        test::Step(1);
    }
}

TEST_F(SkillClassesTest, EnergyBallKeepsThePushedSpeed) {
    auto* ball = Launch<UltraEnergyBall>(kBall, {-300, 400, 0});
    ball->OwnerPushSpeed(15);
    test::Step(10);
    const Vector3 at = ball->transform()->position();
    test::Step(6);
    // Measured after 10 frames of flight: at 20 units a second, 6 frames cover 2 units. A push
    // that wore off would give a shorter distance.
    EXPECT_NEAR(Vector3::Distance(ball->transform()->position(), at), 20 * 6 / 60.0f, 1e-3f);
}

TEST_F(SkillClassesTest, RainDropsItsUnitsHighOverTheOpponentWithTheDamageShared) {
    auto* rain = Launch<UltraUnitRain>("T/Rain", player->transform()->position());
    ASSERT_EQ(rain->units.size(), 3u);
    EXPECT_EQ(rain->hitUnit->dame, 50 / 3);
    // No frame has passed since the launch, so these are the drop positions themselves: up to 50
    // to either side of the enemy and exactly 300 above.
    for (auto& u : rain->units) {
        const Vector3 p = u->transform()->position();
        EXPECT_NEAR(p.x, EnemyAt().x, 50.001f);
        EXPECT_FLOAT_EQ(p.y, EnemyAt().y + 300);
    }
}

TEST_F(SkillClassesTest, EverySkillClassIsSomeHerosSignatureMove) {
    std::set<SkillKind> used;
    for (const HeroSkillSet& h : SkillTemplates::Heroes()) {
        used.insert(h.ultimate);
        used.insert(h.ultra);
    }
    EXPECT_EQ(SkillTemplates::Heroes().size(), 15u);
    // Relies on UltraUnitRain being the last kind and on the values running from 0 without gaps. A
    // kind added after it is not checked until this bound moves.
    for (int k = 0; k <= static_cast<int>(SkillKind::UltraUnitRain); ++k)
        EXPECT_TRUE(used.count(static_cast<SkillKind>(k))) << "kind " << k;
}

}  // namespace
}  // namespace kf
