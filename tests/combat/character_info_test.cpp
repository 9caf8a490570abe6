// Stat and damage formulas of the combat data, its JSON reading, and the shipped combat data.
#include "combat/character_info.hpp"

#include <gtest/gtest.h>

#include <set>

#include "art/art_library.hpp"
#include "art/fighter_rig.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"

namespace kf {
namespace {

using Option = HeroDataRecord::Option;

// A context whose hero has the given rank-ups, features (as fractions per option) and talents.
FightContext HeroContext(int rankUps, float dmgBonus = 0, float hpBonus = 0, float strength = 0, float power = 0) {
    FightContext c;
    c.rankUps = [rankUps](int) { return rankUps; };
    c.bonus = [=](int, float base, Option o) {
        if (o == Option::Damge) return dmgBonus * base;
        if (o == Option::HP) return hpBonus * base;
        return 0.0f;
    };
    c.talent = [=](ETalent t) {
        if (t == ETalent::STRENGTH) return strength;
        if (t == ETalent::POWER) return power;
        return 0.0f;
    };
    return c;
}

TEST(CharacterInfoFormulas, HeroMaxHpByLevelRankUpsFeaturesAndStrength) {
    struct Case {
        int level, rankUps;
        float hpBonus, strength;
        int hp, nextRank;
    } cases[] = {
        {0, 0, 0, 0, 400, 520},      // a fresh hero has exactly its base HP
        {10, 0, 0, 0, 800, 920},     // +10 % of the base per level
        {5, 2, 0, 0, 840, 960},      // +30 % per rank-up
        {3, 1, 0.06f, 0, 664, 784},  // features add their fraction of the base
        {5, 2, 0, 80, 920, 960},     // the preview leaves the Strength talent out
    };
    CharacterInfo info;
    info.maxHP = 400;
    for (const Case& c : cases) {
        FightContext ctx = HeroContext(c.rankUps, 0, c.hpBonus, c.strength);
        EXPECT_EQ(info.getMaxHP(c.level, ctx), c.hp) << "level " << c.level << " rank-ups " << c.rankUps;
        EXPECT_EQ(info.getMaxHP_NextRank(c.level, ctx), c.nextRank) << "level " << c.level;
    }
}

TEST(CharacterInfoFormulas, HeroDamageByLevelRankUpsFeaturesAndPower) {
    struct Case {
        int dame, level, rankUps;
        float power, bonus;
        int damage, nextRank;
    } cases[] = {
        {10, 0, 0, 0, 0, 10, 13},         // plain base damage
        {10, 10, 0, 0, 0, 20, 23},        // +10 % per level
        {10, 4, 1, 0, 0, 17, 20},         // +30 % per rank-up
        {10, 0, 0, 0.2f, 0, 12, 13},      // Power adds its fraction; the preview leaves it out
        {10, 0, 0, 0, 0.1f, 11, 14},      // a feature's bonus is truncated before it is added
        {10, 0, 0, 0, 0.05f, 10, 13},     // half a point of bonus is nothing
        {20, 10, 3, 0.2f, 0.1f, 64, 66},  // everything together
    };
    for (const Case& c : cases) {
        HitData h;
        h.dame = c.dame;
        FightContext ctx = HeroContext(c.rankUps, c.bonus, 0, 0, c.power);
        EXPECT_EQ(h.getDamage(c.level, 0, ctx), c.damage) << "dame " << c.dame << " level " << c.level;
        EXPECT_EQ(h.getDamage_NextRank(c.level, 0, ctx), c.nextRank) << "dame " << c.dame << " level " << c.level;
    }
}

TEST(CharacterInfoFormulas, HeroKiSpeedAndTotals) {
    CharacterInfo info;
    info.moveSpd = {300, 240};
    FightContext ctx;
    ctx.kiRankCurrent = [](int) { return 200; };
    ctx.bonus = [](int, float base, Option o) {
        return o == Option::KI ? 0.05f * base : o == Option::Speed ? 0.03f * base : 0.0f;
    };
    ctx.talent = [](ETalent t) { return t == ETalent::ENERGY ? 20.0f : 0.0f; };
    EXPECT_FLOAT_EQ(info.getMaxKI(ctx), 230.0f);
    ctx.tutorial = true;
    EXPECT_FLOAT_EQ(info.getMaxKI(ctx), 300.0f);
    EXPECT_FLOAT_EQ(info.getMoveSpeed_X(10, ctx), 339.0f);  // +1 % per level, +3 % feature

    struct Speed {
        float x, y;
        int total;
    } speeds[] = {{3, 4, 5}, {1, 1, 1}};
    for (const Speed& s : speeds) {
        CharacterInfo i;
        i.moveSpd = {s.x, s.y};
        EXPECT_EQ(i.totalMoveSpeed(0, FightContext{}), s.total);
    }

    CharacterInfo two;
    HitData a, b;
    a.dame = 10;
    b.dame = 6;
    two.hitDataList = {a, b};
    EXPECT_EQ(two.totalDamage(10, FightContext{}), 20 + 12);
}

TEST(CharacterInfoFormulas, EnemyHpByStageBossDifficultyAndTournament) {
    struct Case {
        int level, map;
        bool hard, tutorial;
        GameMode mode;
        int round, maxHP, hp;
    } cases[] = {
        {0, 0, false, false, GameMode::VERSUS, 0, 200, 100},   // the first two stages are fixed
        {1, 0, false, true, GameMode::VERSUS, 0, 200, 400},    // 400 in the tutorial
        {1, 0, true, false, GameMode::VERSUS, 0, 200, 100},    // and not doubled when hard
        {2, 0, false, false, GameMode::VERSUS, 0, 200, 230},   // 7.5 % of the base per stage
        {2, 0, true, false, GameMode::VERSUS, 0, 200, 460},    // hard doubles
        {14, 0, false, false, GameMode::VERSUS, 0, 200, 648},  // boss: 0.1 + 0.03 x 2
        {5, 1, false, false, GameMode::VERSUS, 0, 200, 900},   // stage 20: 0.075 + 0.025 x 4
        {9, 1, false, false, GameMode::VERSUS, 0, 200, 1256},  // stage 24 boss: 0.1 + 0.03 x 4
        {2, 0, false, false, GameMode::VERSUS, 0, 10, 100},    // never below 100
        {0, 0, false, false, GameMode::TOURNAMENT, 0, 200, 750},
        {0, 0, false, false, GameMode::TOURNAMENT, 1, 200, 1500},
        {0, 0, false, false, GameMode::TOURNAMENT, 2, 200, 2000},
        {0, 0, false, false, GameMode::TOURNAMENT, 3, 200, 2500},
        {0, 0, false, false, GameMode::TOURNAMENT, 4, 200, 1000},  // past the final: no factor
    };
    for (const Case& c : cases) {
        CharacterInfo info;
        info.maxHP = c.maxHP;
        FightContext ctx;
        ctx.levelSelected = c.level;
        ctx.mapSelected = c.map;
        ctx.hard = c.hard;
        ctx.tutorial = c.tutorial;
        ctx.gameMode = c.mode;
        ctx.tournamentRound = c.round;
        ctx.playerMaxHP = 1000;
        EXPECT_EQ(info.getMaxHP_NPC(ctx), c.hp) << "stage " << ctx.Stage() << " round " << c.round;
    }
}

TEST(CharacterInfoFormulas, EnemyDamageKiAndSpeedByStageBossDifficultyAndTournament) {
    struct Case {
        int level, map;
        bool hard;
        GameMode mode;
        int round, damage;
    } cases[] = {
        {0, 0, false, GameMode::VERSUS, 0, 10},   // plain at stage 0
        {7, 0, false, GameMode::VERSUS, 0, 16},   // 0.095 x 70
        {7, 0, true, GameMode::VERSUS, 0, 80},    // hard: five times
        {14, 0, false, GameMode::VERSUS, 0, 29},  // boss: 0.14 x 140
        {5, 1, false, GameMode::VERSUS, 0, 41},   // stage 20
        {0, 0, false, GameMode::TOURNAMENT, 0, 15}, {0, 0, false, GameMode::TOURNAMENT, 1, 25},
        {0, 0, false, GameMode::TOURNAMENT, 3, 50},  // 2.5 x what the player deals with it
        {0, 0, false, GameMode::TOURNAMENT, 5, 20},  // outside the rounds: the player's damage
    };
    for (const Case& c : cases) {
        HitData h;
        h.dame = 10;
        FightContext ctx;
        ctx.levelSelected = c.level;
        ctx.mapSelected = c.map;
        ctx.hard = c.hard;
        ctx.gameMode = c.mode;
        ctx.tournamentRound = c.round;
        ctx.playerLevel = 10;  // the player's hero deals 20 with a 10
        EXPECT_EQ(h.getDamage_NPC(ctx), c.damage) << "stage " << ctx.Stage() << " round " << c.round;
    }

    CharacterInfo info;
    info.moveSpd = {200, 150};
    struct Ki {
        GameMode mode;
        int map, round;
        float ki, speedX;
    } kis[] = {{GameMode::VERSUS, 0, 0, 150, 200},
               {GameMode::VERSUS, 5, 0, 400, 200 + 200 * 75 * 0.02f},
               {GameMode::VERSUS, 7, 0, 400, 200 + 200 * 105 * 0.02f},
               {GameMode::TOURNAMENT, 0, 2, 250, 300},
               {GameMode::TOURNAMENT, 0, 3, 300, 350}};
    for (const Ki& k : kis) {
        FightContext ctx;
        ctx.gameMode = k.mode;
        ctx.mapSelected = k.map;
        ctx.tournamentRound = k.round;
        EXPECT_FLOAT_EQ(info.getMaxKI_NPC(ctx), k.ki) << "map " << k.map << " round " << k.round;
        EXPECT_FLOAT_EQ(info.getMoveSpeed_X_NPC(ctx), k.speedX) << "map " << k.map << " round " << k.round;
    }
}

TEST(CharacterInfoData, ShortPerRankListsFallBackToTheirLastEntryOrTheSingleField) {
    UltimateMoveData u;
    u.useDataWithRankUp = true;
    u.anim = "Skill_Ultimate_1";
    EXPECT_EQ(u.AnimFor(3), "Skill_Ultimate_1");  // empty list: the single field
    u.anims = {"A", "B"};
    EXPECT_EQ(u.AnimFor(1), "B");
    EXPECT_EQ(u.AnimFor(4), "B");  // past the end: the last entry
    u.projectile.prefab = "single";
    u.projectiles = {{"p0"}, {"p1"}};
    EXPECT_EQ(u.ProjectileFor(7).prefab, "p1");
    u.useDataWithRankUp = false;
    EXPECT_EQ(u.ProjectileFor(1).prefab, "single");

    HitData h;
    h.hitFx = "one";
    h.useFxWithRankUp = true;
    EXPECT_EQ(h.FxForRankUp(2), "one");
    h.hitFxs = {"r0", "r1"};
    EXPECT_EQ(h.FxForRankUp(3), "r1");

    CharacterInfo c;
    EXPECT_EQ(c.AtkStep(2).animATK_0, "Atk_Combo_0");  // no steps: the default record
    c.atkData.resize(2);
    c.atkData[1].endTime = 0.4f;
    EXPECT_FLOAT_EQ(c.AtkStep(3).endTime, 0.4f);
}

TEST(CharacterInfoData, ReadsJsonAndReportsMalformedData) {
    auto ok = CharacterInfo::FromJson(R"({"fighterName":"X","maxHP":250,"moveSpd":{"x":3,"y":4},
        "kiColor":"#FF8000","hitDataList":[{"index":11,"hitType":1,"dame":7,"canCounter":true}],
        "ultimateMoveData":{"useDataWithRankUp":true,"anims":["a","b"]}})",
                                      "test");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->maxHP, 250);
    EXPECT_EQ(ok->moveSpd, (engine::Vector2{3, 4}));
    EXPECT_FLOAT_EQ(ok->kiColor.g, 128.0f / 255.0f);
    ASSERT_NE(ok->FindHit(HitDataIndexName::COUNTER), nullptr);
    EXPECT_EQ(ok->FindHit(HitDataIndexName::COUNTER)->hitType, HitType::Hard);
    EXPECT_EQ(ok->FindHit(HitDataIndexName::DASH_ATK), nullptr);
    EXPECT_FLOAT_EQ(ok->coolDownUltimate, 5.0f);  // defaults stay
    EXPECT_EQ(ok->animIdle, "idle_3_1");

    engine::log::Capture cap;
    EXPECT_FALSE(CharacterInfo::FromJson("[1,2]", "broken"));
    EXPECT_FALSE(CharacterInfo::FromJson("{nope", "broken"));
    EXPECT_TRUE(cap.Contains("[CharacterInfo]"));
    auto wrong = CharacterInfo::FromJson(R"({"maxHP":"many","fighterName":"Y"})", "typed");
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->maxHP, 0);
    EXPECT_TRUE(cap.Contains("wrong type"));
    auto huge =
        CharacterInfo::FromJson(R"({"maxHP":2000000000,"hitDataList":[{"index":1,"dame":2000000000}]})", "huge");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->maxHP, 1000000);  // held to the fight's range, logged
    EXPECT_TRUE(cap.Contains("outside the fight's range"));
    FightContext late;
    late.levelSelected = 14;
    late.mapSelected = 10;
    late.hard = true;
    EXPECT_GT(huge->getMaxHP_NPC(late), 0);
    EXPECT_GT(huge->FindHit(HitDataIndexName::ATK_COMBO_1)->getDamage(1000, 0, late), 0);
    EXPECT_FALSE(CharacterInfo::Load("CharacterInfo/Hero/NoSuchHero"));
    EXPECT_TRUE(cap.Contains("Not found"));
}

// Every shipped fighter has the whole record set: every hit (a COUNTER among them), every sound,
// four combo steps that end with their animation and take the next input after the blow.
TEST(CharacterInfoContent, EveryShippedFighterIsComplete) {
    auto files = engine::Assets::List("CharacterInfo");
    int heroes = 0, enemies = 0;
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        auto info = CharacterInfo::Load(path);
        ASSERT_TRUE(info);
        (path.find("/Hero/") != std::string::npos ? heroes : enemies)++;
        std::set<int> indexes;
        for (const HitData& h : info->hitDataList) {
            indexes.insert(static_cast<int>(h.index));
            EXPECT_GE(h.dame, 1);
        }
        EXPECT_EQ(indexes.size(), 15u);
        EXPECT_EQ(indexes.count(0), 0u);
        EXPECT_EQ(info->soundData.size(), 18u);
        ASSERT_EQ(info->atkData.size(), 4u);
        for (const AtkStateData& step : info->atkData) {
            EXPECT_GT(step.changeTime, step.moveTime);
            EXPECT_GT(step.endTime, step.changeTime);
        }
        EXPECT_GT(info->maxHP, 0);
        EXPECT_GT(info->normalMoveData.kiCost, 0);
        EXPECT_GE(info->ultraMoveData.kiCost, info->ultimateMoveData.kiCost);
    }
    EXPECT_EQ(heroes, 75);
    EXPECT_EQ(enemies, 84);
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

// The first fights are fights: a fresh hero needs a couple of dozen blows to bring down an early
// enemy and survives several times that many, and the same holds later in the story for an enemy
// of its stage against a hero of the level the story expects there.
TEST(CharacterInfoContent, EarlyAndLateFightsTakeManyBlows) {
    auto hero = CharacterInfo::Load("CharacterInfo/Hero/H00_aurex_r0");
    ASSERT_TRUE(hero);
    struct Case {
        const char* enemy;
        int level, map, heroLevel, rankUps;
    } cases[] = {
        {"CharacterInfo/AI_E1", 0, 0, 0, 0},     {"CharacterInfo/AI_E3", 5, 0, 1, 0},
        {"CharacterInfo/AI_E20", 0, 3, 16, 0},   {"CharacterInfo/AI_E45", 0, 7, 37, 2},
        {"CharacterInfo/AI_E70", 14, 10, 58, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemy);
        auto enemy = CharacterInfo::Load(c.enemy);
        ASSERT_TRUE(enemy);
        FightContext ctx;
        ctx.gameMode = GameMode::VERSUS;
        ctx.levelSelected = c.level;
        ctx.mapSelected = c.map;
        const int rankUps = c.rankUps;
        ctx.rankUps = [rankUps](int) { return rankUps; };
        ctx.playerLevel = c.heroLevel;
        const int enemyHp = enemy->getMaxHP_NPC(ctx);
        const int heroHp = hero->getMaxHP(c.heroLevel, ctx);
        float heroBlow = 0, enemyBlow = 0;
        for (int step = 0; step < 4; ++step) {
            const auto index = static_cast<HitDataIndexName>(step + 1);
            heroBlow += static_cast<float>(hero->FindHit(index)->getDamage(c.heroLevel, 0, ctx)) / 4.0f;
            enemyBlow += static_cast<float>(enemy->FindHit(index)->getDamage_NPC(ctx)) / 4.0f;
        }
        const float blowsToWin = static_cast<float>(enemyHp) / heroBlow;
        const float blowsToLose = static_cast<float>(heroHp) / enemyBlow;
        EXPECT_GE(blowsToWin, 15.0f);
        EXPECT_LE(blowsToWin, 90.0f);
        EXPECT_GE(blowsToLose, 20.0f);
        EXPECT_GT(blowsToLose, blowsToWin * 0.5f);
    }
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

// Damaged combat data never brings the game down: every mutation of a real asset either reads (with
// defaults where members broke) or is refused with a log line.
TEST(CharacterInfoData, MutatedAssetsAreReadOrRefusedSafely) {
    auto text = engine::Assets::LoadText("CharacterInfo/AI_E5");
    ASSERT_TRUE(text);
    engine::Random rnd(99);
    engine::log::Capture cap;
    int refused = 0;
    for (int round = 0; round < 150; ++round) {
        std::string t = *text;
        const int edits = rnd.Range(1, 6);
        for (int e = 0; e < edits; ++e) {
            const size_t at = static_cast<size_t>(rnd.Range(0, static_cast<int>(t.size())));
            switch (rnd.Range(0, 3)) {
                case 0:
                    t[at] = static_cast<char>(rnd.Range(32, 127));
                    break;
                case 1:
                    t.erase(at, static_cast<size_t>(rnd.Range(1, 40)));
                    break;
                default:
                    t.insert(at, "\"#ZZ\"");
                    break;
            }
        }
        if (!CharacterInfo::FromJson(t, "mutated")) ++refused;
    }
    EXPECT_GT(refused, 0);
    EXPECT_TRUE(cap.Contains("[CharacterInfo] 'mutated'"));
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

// The combat data is timed to the rig the art kit builds: each combo step ends with its animation,
// lunges up to its blow and takes the next input after it; skill objects leave within their
// animations.
TEST(CharacterInfoContent, TimingsMatchTheRigsAnimations) {
    auto rig = art::ArtLibrary::BuildHeroRig(0, art::FighterRig::kBattleUnitsPerDesign);
    ASSERT_TRUE(rig);
    auto hitTime = [](const engine::Animation* a) {
        for (const auto& e : a->events)
            if (e.name == "Hit") return e.time;
        return -1.0f;
    };
    for (const std::string& path : engine::Assets::List("CharacterInfo/Hero")) {
        SCOPED_TRACE(path);
        auto info = CharacterInfo::Load(path);
        ASSERT_TRUE(info);
        ASSERT_EQ(info->atkData.size(), 4u);
        for (int step = 0; step < 4; ++step) {
            const AtkStateData& d = info->atkData[static_cast<size_t>(step)];
            const std::string& name = step == 0   ? d.animATK_0
                                      : step == 1 ? d.animATK_1
                                      : step == 2 ? d.animATK_2
                                                  : d.animATK_3;
            const engine::Animation* anim = rig->FindAnimation(name);
            ASSERT_NE(anim, nullptr) << name;
            EXPECT_NEAR(d.endTime, anim->duration(), 1e-3f) << name;
            EXPECT_LT(d.moveTime, hitTime(anim)) << name;
            EXPECT_GT(d.changeTime, hitTime(anim)) << name;
        }
        for (const std::string& a : {info->normalMoveData.anim0, info->normalMoveData.anim1}) {
            ASSERT_NE(rig->FindAnimation(a), nullptr) << a;
            EXPECT_LT(info->normalMoveData.projectile.timeCreate, rig->FindAnimation(a)->duration());
        }
        for (int r = 0; r < 5; ++r) {
            const engine::Animation* ult = rig->FindAnimation(info->ultimateMoveData.AnimFor(r));
            const engine::Animation* ultra = rig->FindAnimation(info->ultraMoveData.AnimFor(r));
            ASSERT_NE(ult, nullptr);
            ASSERT_NE(ultra, nullptr);
            EXPECT_LT(info->ultimateMoveData.ProjectileFor(r).timeCreate, ult->duration());
            EXPECT_GT(info->ultimateMoveData.ProjectileFor(r).timeCreate, info->ultimateMoveData.chargeEnergyTime);
            EXPECT_LT(info->ultraMoveData.ProjectileFor(r).timeCreate, ultra->duration());
            EXPECT_GT(info->ultraMoveData.ProjectileFor(r).timeCreate, info->ultraMoveData.chargeEnergyTime);
        }
    }
}

}  // namespace
}  // namespace kf
