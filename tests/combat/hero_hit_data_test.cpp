#include "combat/hero_hit_data.hpp"

#include <gtest/gtest.h>

#include "combat/character_info.hpp"
#include "engine/base/log.hpp"

namespace kf {
namespace {

CharacterInfo HeroWithHits(size_t n) {
    CharacterInfo info;
    info.fighterName = "Aurex";
    info.maxHP = 480;
    for (size_t i = 0; i < n; ++i) {
        HitData h;
        h.index = static_cast<HitDataIndexName>(i + 1);
        h.dame = 1;
        info.hitDataList.push_back(h);
    }
    return info;
}

TEST(HeroHitData, ReadsTheDesignersListAndFillsAHeroOfThatFirstRank) {
    engine::log::Capture cap;
    auto list = HeroHitData::ListFromJson(
        R"([{"rank":2,"hp":450,"hits":[4,5,6]},{"rank":3,"hp":520,"hits":[7,8]},"stray",{"rank":4,"hp":"600"}])", "t");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[1].rank, ERank::B);
    EXPECT_EQ((*list)[1].hits, (std::vector<int>{7, 8}));
    EXPECT_EQ((*list)[2].hp, 0);  // a number as text is not taken from authored data
    EXPECT_TRUE(cap.Contains("[HeroHitData]"));

    struct Case {
        ERank firstRank;
        size_t hitCount;
        bool filled;
        int maxHP;
        std::vector<int> dames;
    } cases[] = {
        {ERank::C, 3, true, 450, {4, 5, 6}},
        {ERank::C, 4, true, 450, {4, 5, 6, 1}},  // a hit without a number keeps its own
        {ERank::B, 1, true, 520, {7}},           // numbers beyond the hero's hits are not used
        {ERank::S, 2, false, 480, {1, 1}},       // no record for that rank: the hero stays as it is
    };
    for (const auto& c : cases) {
        CharacterInfo info = HeroWithHits(c.hitCount);
        EXPECT_EQ(HeroHitData::FillHeroAsset(*list, c.firstRank, info), c.filled);
        EXPECT_EQ(info.maxHP, c.maxHP);
        std::vector<int> dames;
        for (const auto& h : info.hitDataList) dames.push_back(h.dame);
        EXPECT_EQ(dames, c.dames);
    }
    for (const char* bad : {"", "{}", "{\"rank\":2}", "["}) EXPECT_FALSE(HeroHitData::ListFromJson(bad, "t")) << bad;
}

}  // namespace
}  // namespace kf
