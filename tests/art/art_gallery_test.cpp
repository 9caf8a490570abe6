/*
 * Checks the fighters in two ways: as a full gallery in motion, and as a single skeleton whose
 * reach is measured. The first test builds the gallery, gathers its skeleton animations from the
 * engine and runs frames until their moves have changed. The second needs no scene, just the
 * installed art library and one player's skeleton.
 */
#include "art/art_gallery.hpp"

#include <gtest/gtest.h>

#include "art/art_library.hpp"
#include "art/fighter_pose.hpp"
#include "art/fighter_rig.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine = kf::engine;

TEST(RosterGallery, EveryFighterOnTheScreenIsBuiltSkinnedAndMoving) {
    kf::art::BuildRosterGallery();
    std::vector<engine::SkeletonAnimation*> fighters;
    engine::Engine::I().ForEachComponent([&](engine::Component* c) {
        if (auto* s = dynamic_cast<engine::SkeletonAnimation*>(c)) fighters.push_back(s);
    });
    // The exact count of 23 catches a fighter that is missing as well as one built twice.
    ASSERT_EQ(fighters.size(), 15u + 8u);
    engine::Engine::I().RunFrames(130);  // past the first switch of the move set
    for (auto* f : fighters) {
        ASSERT_TRUE(f->valid());
        EXPECT_FALSE(f->skeleton()->skinName().empty());
        ASSERT_NE(f->state()->GetCurrent(0), nullptr);
        EXPECT_NE(f->state()->GetCurrent(0)->animation->name(), "idle_3_1");
    }
}

TEST(RosterGallery, MeleeReachLiesInFrontOfTheBodyAtArmsLength) {
    kf::art::ArtLibrary::Install();
    auto rig = engine::SkeletonLibrary::Get(kf::art::ArtLibrary::PlayerPath(10));
    engine::Rect r = kf::art::MeleeReach(rig);
    // Body height in battle units, so the limits below scale with the fighter. At a height of 2,
    // the reach must be centred beyond 0.2 and end before 1.8.
    float height = kf::art::FighterRig::kDesignHeight * kf::art::FighterRig::kBattleUnitsPerDesign;
    EXPECT_GT(r.x + r.width * 0.5f, height * 0.1f) << "the blows land in front of the fighter";
    EXPECT_GT(r.x, -height * 0.05f) << "no blow lands behind the fighter";
    EXPECT_LT(r.x + r.width, height * 0.9f) << "no blow reaches further than a body length";
    EXPECT_GT(r.y + r.height, height * 0.6f) << "the uppercut reaches head height";
    EXPECT_LT(r.y, height * 0.6f) << "the kick reaches below the chest";
}
