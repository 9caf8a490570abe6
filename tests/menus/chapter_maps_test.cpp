// The shipped chapter maps: every level's trio, the bosses and the places of the nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "foundation/config_data_manager.hpp"
#include "menus/select_level_group.hpp"
#include "menus/select_level_view.hpp"
#include "story_scene.hpp"

namespace kf::test {
namespace {

class ChapterMapsTest : public StoryTest {};

TEST_F(ChapterMapsTest, ElevenChaptersOfFifteenValidTriosRisingThroughTheRoster) {
    const int roster = static_cast<int>(ConfigDataManager::configFighterNPC->records.size());
    ASSERT_EQ(roster, 70);
    double lastMean = -1;
    int trios = 0;
    for (int c = 0; c < 11; ++c) {
        SCOPED_TRACE(c);
        auto map = ChapterMap::Load(SelectLevelView::MapAssetPath(c));
        ASSERT_TRUE(map);
        EXPECT_EQ(map->mapId, c);
        EXPECT_EQ(map->tutorial, c == 0) << "the first-visit guide lives in the first chapter";
        std::set<std::set<int>> seen;
        double sum = 0;
        for (const ChapterMap::Node& n : map->levelNodes) {
            SCOPED_TRACE(n.levelId);
            const std::set<int> trio{n.charId, n.charId2, n.charId3};
            EXPECT_EQ(trio.size(), 3u) << "three different fighters";
            for (int id : trio) EXPECT_TRUE(id >= 0 && id < roster) << id;
            EXPECT_TRUE(seen.insert(trio).second) << "no trio twice in a chapter";
            EXPECT_EQ(n.isLevelBoss, n.levelId % 5 == 4);
            // A boss level is led by a boss fighter (every fifth of the roster); others have none.
            if (n.isLevelBoss)
                EXPECT_EQ(n.charId % 5, 4);
            else
                for (int id : trio) EXPECT_NE(id % 5, 4) << id;
            sum += n.charId + n.charId2 + n.charId3;
            ++trios;
        }
        const double mean = sum / 45.0;
        EXPECT_GT(mean, lastMean) << "each chapter's enemies are stronger than the last's";
        lastMean = mean;
    }
    EXPECT_EQ(trios, 165);
}

TEST_F(ChapterMapsTest, NodesStandApartInsideTheMapAndClearOfTheTopBar) {
    for (int c = 0; c < 11; ++c) {
        SCOPED_TRACE(c);
        auto map = ChapterMap::Load(SelectLevelView::MapAssetPath(c));
        ASSERT_TRUE(map);
        for (size_t i = 0; i < map->levelNodes.size(); ++i) {
            const auto p = map->levelNodes[i].pos;
            // The canvas is 720 high: the bar and captions take the top 100, the buttons the bottom 90.
            EXPECT_LE(p.y, 165.0f) << i;
            EXPECT_GE(p.y, -205.0f) << i;
            EXPECT_LE(std::abs(p.x), 540.0f) << i;
            for (size_t j = i + 1; j < map->levelNodes.size(); ++j) {
                const auto q = map->levelNodes[j].pos;
                EXPECT_GE(std::hypot(p.x - q.x, p.y - q.y), 150.0f) << i << " and " << j;
            }
        }
    }
}

}  // namespace
}  // namespace kf::test
