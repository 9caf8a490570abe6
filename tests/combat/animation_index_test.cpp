/*
 * Checks the table that maps fighter roles to animation names, once as loaded from the shipped
 * data against the rig's own list, and once parsed from small JSON texts with bad entries.
 */
#include "combat/animation_index.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "art/fighter_rig.hpp"
#include "engine/base/log.hpp"

namespace kf {
namespace {

TEST(AnimationIndex, TheShippedHolderNamesAnAnimationOfTheFighterRigForEveryRole) {
    auto index = AnimationIndex::Load();
    ASSERT_TRUE(index);
    const auto& rig = art::FighterRig::AnimationNames();
    std::set<std::string> names;
    // Each entry pairs a role name with a pointer to the matching string member, so one loop reads
    // every role.
    for (const auto& [name, member] : AnimationIndex::Fields()) {
        const std::string& anim = (*index).*member;
        names.insert(name);
        EXPECT_NE(std::find(rig.begin(), rig.end(), anim), rig.end()) << name << " = \"" << anim << "\"";
    }
    // The set drops repeats, so a role listed twice leaves it short of the field count.
    EXPECT_EQ(names.size(), AnimationIndex::kFieldCount);  // no role listed twice
    // The roles the states play name the same animations the states do.
    EXPECT_EQ(index->IDLE, "idle_3_1");
    EXPECT_EQ(index->ATK_COMBO_1, "Atk_Combo_7");
    EXPECT_EQ(index->DEAD, "Hit_die");
}

TEST(AnimationIndex, ReadsNamesByRoleAndLeavesABadOneEmpty) {
    engine::log::Capture cap;
    // BLOCK holds a number instead of a string: that role stays empty and is logged, while the
    // others still load.
    auto index = AnimationIndex::FromJson(R"({"WIN":"Tranform_2_2","BLOCK":7,"TELEPORT_ATK_BACK":"Atk_Combo_1"})", "t");
    ASSERT_TRUE(index);
    EXPECT_EQ(index->WIN, "Tranform_2_2");
    EXPECT_EQ(index->TELEPORT_ATK_BACK, "Atk_Combo_1");
    EXPECT_EQ(index->BLOCK, "");
    EXPECT_TRUE(cap.Contains("[AnimationIndex]"));
    // Text that is not a complete JSON object gives no index at all.
    for (const char* bad : {"", "[]", "\"idle\"", "{"}) EXPECT_FALSE(AnimationIndex::FromJson(bad, "t")) << bad;
}

}  // namespace
}  // namespace kf
