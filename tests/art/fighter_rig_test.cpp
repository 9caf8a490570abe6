#include <gtest/gtest.h>

#include "art/fighter_rig.hpp"

TEST(FighterRig, Placeholder) { EXPECT_FALSE(kf::art::FighterRig::AnimationNames().empty()); }
