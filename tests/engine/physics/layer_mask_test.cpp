// Layer names and masks.
#include "engine/physics/layer_mask.hpp"

#include <gtest/gtest.h>

#include "engine/base/log.hpp"

namespace kf::engine {
namespace {

class LayerMaskTest : public ::testing::Test {
protected:
    // The names are static state shared by the whole process, so a name registered in one test
    // would otherwise still be taken in the next.
    void TearDown() override { LayerMask::ResetNames(); }
};

TEST_F(LayerMaskTest, BuiltInLayersAreKnownFromTheStartAndNoGameLayerIs) {
    struct Case {
        const char* name;
        int layer;
    };
    const Case cases[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(8), "");
    // Layers run from 0 to 31, one per bit of the mask, so 32 gets the same empty answer as an
    // unnamed layer.
    EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST_F(LayerMaskTest, GetMaskSetsOneBitPerKnownNameAndSkipsUnknownOnes) {
    LayerMask::Register(8, "Player");
    LayerMask::Register(9, "Enemy");
    log::Capture capture;
    // Bits 8 and 9 together give 256 + 512 = 768.
    EXPECT_EQ(LayerMask::GetMask("Player", "Enemy").value, (1u << 8) | (1u << 9));
    EXPECT_EQ(LayerMask::GetMask("Enemy", "Nope").value, 1u << 9);
    EXPECT_TRUE(capture.Contains("Nope"));
    EXPECT_EQ(LayerMask::GetMask().value, 0u);
}

TEST_F(LayerMaskTest, ContainsOnlyTheLayersOfItsBits) {
    // Layer 31 is the top bit of the 32-bit value, which an unsigned mask holds without a sign
    // problem.
    LayerMask m = LayerMask::Of(3) | LayerMask::Of(31);
    EXPECT_TRUE(m.Contains(3));
    EXPECT_TRUE(m.Contains(31));
    EXPECT_FALSE(m.Contains(0));
    // Shifting by -1 or 32 is undefined in C++, so the range has to be tested before the bit is.
    EXPECT_FALSE(m.Contains(-1));
    EXPECT_FALSE(m.Contains(32));
    // An out-of-range layer gives an empty mask. A shift that wrapped at 32 would select layer 8
    // instead.
    EXPECT_EQ(LayerMask::Of(40).value, 0u);
    EXPECT_TRUE(LayerMask::Everything().Contains(17));
    EXPECT_FALSE(LayerMask::Nothing().Contains(0));
}

TEST_F(LayerMaskTest, RegisterNamesAFreeLayerAndRefusesATakenName) {
    // This is an ASSERT because the refusal further down needs the name to be held by layer 8
    // already.
    ASSERT_TRUE(LayerMask::Register(8, "Player"));
    log::Capture capture;
    EXPECT_TRUE(LayerMask::Register(20, "Ground"));
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 20);
    EXPECT_EQ(LayerMask::GetMask("Ground").value, 1u << 20);
    // Renaming a layer drops its old name.
    EXPECT_TRUE(LayerMask::Register(20, "Floor"));
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
    // A name keeps its layer; bad layers are refused.
    EXPECT_FALSE(LayerMask::Register(21, "Player"));
    // The refused call must leave the first owner in place, not move the name to 21.
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 8);
    EXPECT_FALSE(LayerMask::Register(32, "TooFar"));
    EXPECT_FALSE(LayerMask::Register(-1, "Negative"));
    EXPECT_FALSE(capture.Lines().empty());
    // A reset forgets the game's names but brings the built-in ones back, so UI still answers 5.
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("Player"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

}  // namespace
}  // namespace kf::engine
