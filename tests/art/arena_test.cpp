// Arenas: every battle map of the table has one, its bounds make a fight possible, its layers
// drift at their own speeds, and it draws behind the fighters.
#include "art/arena.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "art/effects_renderers.hpp"
#include "engine/assets/assets.hpp"
#include "engine/core/core.hpp"
#include "engine/core/templates.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sorting_layers.hpp"
#include "foundation/map_info.hpp"
#include "support/engine_test.hpp"

namespace kf::art {
namespace {

using engine::GameObject;

// Every test runs with the Null backend at 320 by 180. A failed assert in SetUp skips the test
// body, but TearDown still shuts the renderer down.
class Arena : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(engine::RenderSystem::Init(engine::BackendKind::Null, 320, 180)); }
    void TearDown() override { engine::RenderSystem::Shutdown(); }
};

TEST_F(Arena, EveryMapOfTheTableHasAnArenaTemplate) {
    auto text = engine::Assets::LoadText("DataTable/ConfigBattleMap");
    ASSERT_TRUE(text.has_value());
    auto table = nlohmann::json::parse(*text);
    // The callback is what puts MapInfo on each arena built from a template, and the MapInfo check
    // in the loop below depends on it.
    ArenaBuilder::RegisterTemplates([](GameObject* arena, int mapId) { MapInfo::AddTo(arena, mapId); });
    // Without a minimum row count, an empty table would let the loop pass without checking
    // anything.
    ASSERT_GE(table["records"].size(), 4u);
    for (const auto& row : table["records"]) {
        const std::string path = "Map/" + row["prefab"].get<std::string>();
        ASSERT_TRUE(engine::Templates::Has(path)) << path;
        GameObject* map = engine::Templates::Build(path, nullptr);
        ASSERT_NE(map, nullptr) << path;
        EXPECT_EQ(map->tag, "MAP");
        EXPECT_EQ(map->name, row["prefab"].get<std::string>());
        EXPECT_NE(map->GetComponent<MapInfo>(), nullptr) << path;
        // The builder's id-to-name mapping has to agree with the table's prefab column, since
        // template paths are made from that column: a row naming Map_01 is looked up as
        // "Map/Map_01".
        EXPECT_EQ(ArenaBuilder::PrefabName(row["id"].get<int>()), row["prefab"].get<std::string>());
    }
}

TEST_F(Arena, BoundsLeaveRoomToFightAndSpawnPointsLieInside) {
    for (int id = 0; id < ArenaBuilder::kArenaCount; ++id) {
        GameObject* map = ArenaBuilder::Build(id, nullptr);
        // Build is called directly here rather than through a registered template, so the test
        // attaches MapInfo itself.
        auto* info = MapInfo::AddTo(map, id);
        ASSERT_NE(info, nullptr);
        auto* p1 = info->p1SpawmPoint.Get();
        auto* p2 = info->p2SpawmPoint.Get();
        ASSERT_TRUE(p1 && p2) << id;
        EXPECT_GE(info->right - info->left, 30) << id;
        EXPECT_GE(info->sky - info->ground, 10) << id;
        // The next three checks form one chain, left < p1 < p2 < right, so neither fighter can
        // start on or beyond a wall.
        EXPECT_LT(info->left, p1->position().x) << id;
        EXPECT_LT(p1->position().x, p2->position().x) << "the player starts on the left in arena " << id;
        EXPECT_LT(p2->position().x, info->right) << id;
        EXPECT_FLOAT_EQ(p1->position().y, info->ground) << id;
        EXPECT_FLOAT_EQ(p2->position().y, info->ground) << id;
        EXPECT_GT(p2->position().x - p1->position().x, 4) << id;
        engine::Destroy(map);
    }
}

TEST_F(Arena, LayersDrawBehindEverythingAndDriftSlowerTheFartherTheyAre) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    GameObject* map = ArenaBuilder::Build(2, nullptr);
    // Listed from back to front. The drift loop below compares neighbours, so it relies on this
    // order.
    const char* order[] = {"Sky", "Far", "Mid", "Ground"};
    for (const char* name : order) {
        engine::Transform* layer = map->transform()->Find(name);
        ASSERT_NE(layer, nullptr) << name;
        auto* shapes = layer->gameObject()->GetComponent<BakedShapes>();
        ASSERT_NE(shapes, nullptr) << name;
        EXPECT_GT(shapes->triangleCount(), 0u) << name;
        EXPECT_EQ(shapes->sortingLayerName(), "BG") << name;
    }
    // With the camera at x = 10, a far layer follows it more than a near one. Positions such as 9,
    // 6, 3 and 0 from Sky to Ground would pass; two equal neighbours would fail.
    cam->transform()->SetPosition({10, 0, -30});
    kf::test::Step();
    // Starts huge so that the first layer, which has nothing behind it, passes the comparison.
    float last = 1e9f;
    for (const char* name : order) {
        float x = map->transform()->Find(name)->position().x;
        EXPECT_LT(x, last) << name << " should trail the layer in front of it";
        EXPECT_GE(x, 0) << name;
        last = x;
    }
    EXPECT_FLOAT_EQ(map->transform()->Find("Ground")->position().x, 0);
}

TEST_F(Arena, IdsPastTheLastArenaWrapAround) {
    EXPECT_EQ(ArenaBuilder::PrefabName(0), "Map_01");
    EXPECT_EQ(ArenaBuilder::PrefabName(ArenaBuilder::kArenaCount), "Map_01");
    // Negative ids wrap too. A plain % would leave -1 as -1 in C++, so the builder has to bring it
    // back into range.
    EXPECT_EQ(ArenaBuilder::PrefabName(-1), ArenaBuilder::PrefabName(ArenaBuilder::kArenaCount - 1));
    EXPECT_STRNE(ArenaBuilder::Mood(0), ArenaBuilder::Mood(1));
}

}  // namespace
}  // namespace kf::art
