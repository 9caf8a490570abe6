// Icons and the UI skin: every named sprite resolves to a drawn texture with a clear background,
// locked looks are grey, pressed buttons are darker and sit lower, unknown names are harmless.
#include "art/ui_skin.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "art/icons_registry.hpp"
#include "engine/core/core.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/textures.hpp"

namespace kf::art {
namespace {

using engine::Color;
using engine::Textures;

struct Look {
    int opaque = 0;
    double saturation = 0;  // mean of max - min channel over opaque pixels
    double brightness = 0;
};

Look Inspect(engine::TextureId id) {
    Look l;
    auto size = Textures::Size(id);
    const uint32_t* px = Textures::Pixels(id);
    int n = static_cast<int>(size.x * size.y);
    for (int i = 0; i < n; ++i) {
        uint32_t p = px[i];
        if ((p & 0xFF) < 200) continue;
        int r = p >> 24, g = (p >> 16) & 0xFF, b = (p >> 8) & 0xFF;
        ++l.opaque;
        l.saturation += std::max({r, g, b}) - std::min({r, g, b});
        l.brightness += r + g + b;
    }
    if (l.opaque) {
        l.saturation /= l.opaque;
        l.brightness /= l.opaque;
    }
    return l;
}

class ArtSpritesTest : public ::testing::Test {
protected:
    void SetUp() override { ArtSprites::Build(); }
};

TEST_F(ArtSpritesTest, EveryNamedSpriteIsDrawnOnAClearBackground) {
    std::vector<std::string> all = ArtSprites::IconNames();
    for (auto& n : ArtSprites::BattleButtonNames()) all.push_back(n);
    for (auto& n : UiSkin::SpriteNames()) all.push_back(n);
    for (const std::string& name : all) {
        ASSERT_TRUE(ArtSprites::Has(name)) << name;
        engine::TextureId id = ArtSprites::Texture(name);
        ASSERT_TRUE(Textures::IsValid(id)) << name;
        EXPECT_EQ(Textures::Find(name), id) << "known to the texture registry by its name: " << name;
        auto size = Textures::Size(id);
        ASSERT_GE(size.x, 32) << name;
        const uint32_t* px = Textures::Pixels(id);
        EXPECT_EQ(px[0] & 0xFF, 0u) << name << " has a corner";
        EXPECT_GT(Inspect(id).opaque, size.x * size.y * 0.05) << name << " is almost empty";
        engine::Sprite s = ArtSprites::Get(name);
        EXPECT_EQ(s.texture, id);
        EXPECT_FLOAT_EQ(s.size.x, size.x / 100.0f);
    }
}

TEST_F(ArtSpritesTest, LockedLooksAreGreyAndPressedOnesDarker) {
    for (const char* b : {"attack", "block", "ki", "ultimate", "ultra", "dash", "charge", "switch"}) {
        std::string n = std::string("btn/") + b;
        EXPECT_LT(Inspect(ArtSprites::Texture(n + "_locked")).saturation,
                  Inspect(ArtSprites::Texture(n)).saturation * 0.5)
            << n;
    }
    for (const char* tone : {"warm", "cool"}) {
        std::string n = std::string("ui/btn_") + tone;
        EXPECT_LT(Inspect(ArtSprites::Texture(n + "_pressed")).brightness, Inspect(ArtSprites::Texture(n)).brightness)
            << n;
    }
    EXPECT_LT(Inspect(ArtSprites::Texture("ui/btn_locked")).saturation,
              Inspect(ArtSprites::Texture("ui/btn_warm")).saturation);
}

TEST_F(ArtSpritesTest, UnknownNamesGiveThePlainWhiteSprite) {
    EXPECT_FALSE(ArtSprites::Has("icon/no_such_icon"));
    EXPECT_EQ(ArtSprites::Get("icon/no_such_icon").texture, Textures::kWhite);
    engine::DrawList l;
    EXPECT_FALSE(ArtSprites::DrawIcon(l, "icon/no_such_icon", {0, 0, 10, 10}));
    EXPECT_TRUE(ArtSprites::DrawIcon(l, "icon/coin", {0, 0, 64, 64}));
    EXPECT_GT(l.triangleCount(), 0u);
}

TEST_F(ArtSpritesTest, PanelsKeepTheirLookWhicheverWayTheSpaceRuns) {
    // The light top edge is on the edge that ends up higher on screen, in UI space (y up) and in
    // texture space (y down) alike: compare where the brightest row lands.
    auto brightestRow = [](bool yUp) {
        engine::DrawList l;
        if (yUp) l.PushTransform({1, 0, 0, -1, 0, 100});
        UiSkin::DrawPanel(l, {10, 10, 100, 80}, UiSkin::Panel());
        // Light of each screen row, from the vertices' colours.
        float bestY = 0, best = -1;
        for (const auto& v : l.vertices()) {
            float light = v.color.r + v.color.g + v.color.b;
            if (v.color.a > 0.4f && light > best) {
                best = light;
                bestY = v.pos.y;
            }
        }
        return bestY;
    };
    EXPECT_LT(brightestRow(false), 40);
    EXPECT_LT(brightestRow(true), 40);
}

}  // namespace
}  // namespace kf::art
