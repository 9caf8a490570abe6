/*
 * Installs the art library once, then loads rigs back through the skeleton library by the paths
 * the library hands out for player, enemy and menu use. The tests walk the hero and fighter tables
 * with the row index as the id and check that the loaded rigs hold the skins those rows name. A
 * last test compares a battle, an enemy and a menu rig for the same bone count and slot order.
 */
#include "art/art_library.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "art/fighter_looks.hpp"
#include "art/fighter_rig.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/assets/assets.hpp"

using kf::art::ArtLibrary;
namespace engine = kf::engine;

namespace {

nlohmann::json Table(const char* path) {
    // A missing table is recorded as a failure here, but the caller still gets an empty array, so
    // the size assertion in the test stops it before any row is read.
    auto text = engine::Assets::LoadText(path);
    EXPECT_TRUE(text.has_value()) << path;
    return text ? nlohmann::json::parse(*text)["records"] : nlohmann::json::array();
}

class ArtLibraryTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, not before each one, so the tests share the
    // installed rigs. Clearing comes first so that what they find was put there by this Install.
    static void SetUpTestSuite() {
        engine::SkeletonLibrary::Clear();
        ArtLibrary::Reset();
        ArtLibrary::Install();
    }
};

}  // namespace

TEST_F(ArtLibraryTest, EveryHeroLoadsAtThePlayerPathWithItsTableSkins) {
    auto heroes = Table("DataTable/ConfigHeroData");
    ASSERT_EQ(heroes.size(), 15u);
    for (size_t id = 0; id < heroes.size(); ++id) {
        auto rig = engine::SkeletonLibrary::Get(ArtLibrary::PlayerPath(static_cast<int>(id)));
        ASSERT_NE(rig, nullptr) << id;
        auto menu = engine::SkeletonLibrary::Get(ArtLibrary::MenuPath(static_cast<int>(id)));
        ASSERT_NE(menu, nullptr) << id;
        // The portrait loads a hero's own rig only when the assigned one has another name.
        EXPECT_EQ(menu->name(), std::to_string(id));
        EXPECT_NE(menu->FindAnimation("animation"), nullptr);
        for (auto& skin : heroes[id]["skin_name"]) {
            EXPECT_NE(rig->FindSkin(skin.get<std::string>()), nullptr) << skin;
            EXPECT_NE(menu->FindSkin(skin.get<std::string>()), nullptr) << skin;
        }
    }
    auto all = engine::SkeletonLibrary::Get(ArtLibrary::MenuAllPath());
    ASSERT_NE(all, nullptr);
    for (auto& hero : heroes)
        for (auto& skin : hero["skin_name"]) EXPECT_NE(all->FindSkin(skin.get<std::string>()), nullptr) << skin;
    for (int r = 0; r < 9; ++r) EXPECT_NE(all->FindAnimation("rank_" + std::to_string(r)), nullptr);
}

TEST_F(ArtLibraryTest, EveryRosterRowLoadsAtTheEnemyPathWithItsSkin) {
    auto roster = Table("DataTable/ConfigFighter");
    ASSERT_GE(roster.size(), 70u);
    for (size_t id = 0; id < roster.size(); ++id) {
        // The row's position in the table is the enemy id, so inserting a row shifts the path of
        // those after it.
        auto rig = engine::SkeletonLibrary::Get(ArtLibrary::EnemyPath(static_cast<int>(id)));
        ASSERT_NE(rig, nullptr) << id;
        EXPECT_NE(rig->FindSkin(roster[id]["skin_name"].get<std::string>()), nullptr) << id;
        EXPECT_NE(rig->FindAnimation("idle_3_1"), nullptr);
    }
}

TEST_F(ArtLibraryTest, BattleAndMenuRigsShareOneLayout) {
    auto battle = engine::SkeletonLibrary::Get(ArtLibrary::PlayerPath(3));
    auto enemy = engine::SkeletonLibrary::Get(ArtLibrary::EnemyPath(4));
    auto menu = engine::SkeletonLibrary::Get(ArtLibrary::MenuPath(3));
    ASSERT_TRUE(battle && enemy && menu);
    for (auto* rig : {enemy.get(), menu.get()}) {
        ASSERT_EQ(rig->bones().size(), battle->bones().size());
        ASSERT_EQ(rig->slots().size(), battle->slots().size());
        // Names are compared position by position, so a slot index found on one rig means the same
        // slot on the others. The size assertion above keeps the index in range.
        for (size_t i = 0; i < battle->slots().size(); ++i) EXPECT_EQ(rig->slots()[i].name, battle->slots()[i].name);
    }
    EXPECT_GE(battle->FindBone(kf::art::FighterRig::kAttackBone), 0);
    EXPECT_GE(battle->FindBone(kf::art::FighterRig::kMuzzleBone), 0);
    // Menu rigs are drawn at 100 pixels per unit, battle rigs under a 15× sprite object.
    EXPECT_GT(menu->bones()[1].y / battle->bones()[1].y, 20.0f);
}
