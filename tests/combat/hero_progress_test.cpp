// The fight's questions about a hero's progress, answered from its row and stored keys.
#include "combat/hero_progress.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "flow/tutorial_scene.hpp"

namespace kf {
namespace {

HeroDataRecord ShortRow() {
    HeroDataRecord h;
    h.saveKey = "Hero.t";
    h.MaxLevel_UpRank = 40;  // four rank-ups
    h.levelData = "H99_single";
    h.useLevelDataWithRank = true;
    h.levelDataWithRanks = {"H99_r0", "H99_r1"};
    h.skin_name = {"form0", "form1"};
    h.ranks = {ERank::C, ERank::B};
    h.rankup.MAX_KI = {150, 200};
    return h;
}

// Lists shorter than the rank-ups a hero can have read their last entry instead of past the end.
TEST(HeroProgress, PerRankListsFallBackToTheirLastEntry) {
    engine::Prefs::UseMemory();
    HeroDataRecord h = ShortRow();
    engine::Prefs::SetInt("Hero.tunlock", 1);
    struct Case {
        int stored, rankUps;
        const char* skin;
        const char* data;
        ERank rank;
        int ki;
    } cases[] = {
        {0, 0, "form0", "H99_r0", ERank::C, 150},
        {1, 1, "form1", "H99_r1", ERank::B, 200},
        {3, 3, "form1", "H99_r1", ERank::B, 200},  // short lists: the last entry
        {7, 4, "form1", "H99_r1", ERank::B, 200},  // stored above the cap reads as the cap
    };
    for (const Case& c : cases) {
        engine::Prefs::SetInt("Hero.t.rankuped", c.stored);
        EXPECT_EQ(HeroProgress::RankUpped(h), c.rankUps) << c.stored;
        EXPECT_EQ(HeroProgress::Skin(h), c.skin) << c.stored;
        EXPECT_EQ(HeroProgress::LevelData(h), c.data) << c.stored;
        EXPECT_EQ(HeroProgress::Rank(h), c.rank) << c.stored;
        EXPECT_EQ(HeroProgress::KiRankCurrent(h), c.ki) << c.stored;
    }
    h.levelDataWithRanks.clear();
    EXPECT_EQ(HeroProgress::LevelData(h), "H99_single");  // no per-rank names: the single field
    h.skin_name.clear();
    EXPECT_EQ(HeroProgress::Skin(h), "");

    engine::Prefs::SetInt("Hero.tunlock", 0);
    EXPECT_EQ(HeroProgress::KiRankCurrent(h), 150);  // a locked hero reads the first cap

    engine::Prefs::SetInt("Hero.tlevel", 12);
    EXPECT_EQ(HeroProgress::Level(h), 12);
    TutorialScene::isTutorial = true;
    EXPECT_EQ(HeroProgress::Level(h), 40);
    TutorialScene::isTutorial = false;
}

}  // namespace
}  // namespace kf
