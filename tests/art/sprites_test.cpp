/*
 * Checks the lookup of sprites by name: names taken from the data tables must resolve, near misses
 * must not, and sample sprites must have the expected size, enough opaque pixels and a clear
 * top-left corner. Table reads the names from JSON, while Read turns a sprite into a Pixels view
 * that the tests measure or hash. The textures sit in one shared registry, which the last test
 * empties, so ids and pixel pointers are used only inside the test that fetched them.
 */
#include "art/sprites.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "art/rank_art.hpp"
#include "art/stone_art.hpp"
#include "engine/assets/assets.hpp"
#include "engine/render/textures.hpp"

using kf::art::Sprites;
namespace engine = kf::engine;

namespace {

// A missing table records a failure naming its path and yields an empty array, so the caller's
// loop simply runs zero times instead of dereferencing an empty optional.
nlohmann::json Table(const char* path) {
    auto text = engine::Assets::LoadText(path);
    EXPECT_TRUE(text.has_value()) << path;
    return text ? nlohmann::json::parse(*text)["records"] : nlohmann::json::array();
}

// Every string the hero table names a sprite with.
std::vector<std::string> HeroSpriteNames() {
    std::vector<std::string> names;
    // One button entry holds three looks, so each call adds three names. The lambda serves both
    // the single button objects and the button lists further down.
    auto buttons = [&](const nlohmann::json& b) {
        for (const char* k : {"normal", "locked", "locked_LV"}) names.push_back(b[k].get<std::string>());
    };
    for (auto& h : Table("DataTable/ConfigHeroData")) {
        names.push_back(h["spriteLocked"].get<std::string>());
        names.push_back(h["spriteLocked2"].get<std::string>());
        for (auto& s : h["sprite_avatar"]) names.push_back(s.get<std::string>());
        for (auto& s : h["sprite_avatar2"]) names.push_back(s.get<std::string>());
        buttons(h["btnUltimateSprite"]);
        buttons(h["btnUltraSprite"]);
        for (auto& b : h["btnUltimateSprites"]) buttons(b);
        for (auto& b : h["btnUltraSprites"]) buttons(b);
    }
    return names;
}

// A view of a texture's pixels that owns nothing: px stays usable only while the texture registry
// keeps that texture. Rows are stored one after another and alpha is the low byte of each pixel.
struct Pixels {
    int w = 0, h = 0;
    const uint32_t* px = nullptr;
    uint8_t Alpha(int x, int y) const { return px[y * w + x] & 0xFF; }
    int Opaque() const {
        int n = 0;
        // Only alpha above 200 counts, so soft edge pixels and faint glows do not make a sprite
        // look fuller than it is.
        for (int i = 0; i < w * h; ++i) n += (px[i] & 0xFF) > 200;
        return n;
    }
};

Pixels Read(const engine::Sprite& s) {
    Pixels p;
    engine::Vector2 size = engine::Textures::Size(s.texture);
    p.w = static_cast<int>(size.x);
    p.h = static_cast<int>(size.y);
    p.px = engine::Textures::Pixels(s.texture);
    return p;
}

}  // namespace

TEST(Sprites, EveryNameTheTablesUseResolves) {
    auto names = HeroSpriteNames();
    // More than 300 names must be collected. Without this floor an empty or shortened table would
    // let the loop below pass with little or nothing checked.
    ASSERT_GT(names.size(), 15u * 20);
    for (auto& n : names) EXPECT_TRUE(Sprites::Has(n)) << n;
    for (auto& row : Table("DataTable/ConfigFighter")) {
        std::string image = row["image"].get<std::string>();
        EXPECT_TRUE(Sprites::Has(image)) << image;
        // The same image must resolve both bare and under the intro path, since the two are looked
        // up as separate names.
        EXPECT_TRUE(Sprites::Has("UI/Intro/" + image)) << image;
    }
}

TEST(Sprites, NamesOutsideTheKitDoNotResolve) {
    // Mostly near misses: a known prefix with an index out of range, a missing index, a letter for
    // a digit or one trailing character. A lookup that matched only prefixes would accept several
    // of them.
    const char* const bad[] = {"portrait_nobody_0",
                               "portrait_aurex_5",
                               "portrait_aurex_",
                               "enemy_0",
                               "enemy_71",
                               "rank_9",
                               "rank_X",
                               "stone_7",
                               "char_70",
                               "btn_ultra_aurex_lockedx",
                               "tile_bg3_1",
                               ""};
    for (const char* n : bad) EXPECT_FALSE(Sprites::Has(n)) << n;
    // Icons of the UI-skin registry come through the same lookup.
    EXPECT_TRUE(Sprites::Has("icon/coin"));
    EXPECT_NE(Sprites::Get("icon/coin").texture, engine::Textures::kWhite);
}

TEST(Sprites, EachKindDrawsAnOpaquePictureWithAClearOutside) {
    struct Case {
        const char* name;
        int w, h;
    };
    const Case cases[] = {
        {"portrait_aurex_0", 128, 128},
        {"portrait2_juno_4", 192, 256},
        {"portrait_garo_locked", 128, 128},
        {"btn_ultra_korrin_2", 128, 128},
        {"btn_ultimate_lysa_lockedlv", 128, 128},
        {"enemy_5", 192, 256},
        {"char_12", 128, 128},
        {"rank_8", 96, 108},
        {"card_bg_3", 192, 256},
        {"tile_bg2_locked_0", 160, 200},
        {"stone_4", 96, 96},
    };
    for (const Case& c : cases) {
        engine::Sprite s = Sprites::Get(c.name);
        // Fatal, because measuring the shared white texture would only add misleading size
        // failures.
        ASSERT_NE(s.texture, engine::Textures::kWhite) << c.name;
        Pixels p = Read(s);
        ASSERT_NE(p.px, nullptr) << c.name;
        EXPECT_EQ(p.w, c.w) << c.name;
        EXPECT_EQ(p.h, c.h) << c.name;
        // For a 128 by 128 sprite the bound is 16384 / 5 = 3276, so at least 3277 pixels must be
        // opaque.
        EXPECT_GT(p.Opaque(), p.w * p.h / 5) << c.name << " is mostly empty";
        EXPECT_EQ(p.Alpha(0, 0), 0) << c.name << " fills its corner: the shape has no rounded or clear edge";
    }
}

TEST(Sprites, PortraitsOfDifferentFightersDiffer) {
    // The same bust for two ids would mean the portrait ignores whom it shows.
    auto signature = [](const char* name) {
        Pixels p = Read(Sprites::Get(name));
        uint64_t h = 1469598103934665603ull;
        // Each pixel is mixed in by XOR and then a multiply, so the position of a pixel matters as
        // well as its value. The unsigned overflow wraps by definition.
        for (int i = 0; i < p.w * p.h; ++i) h = (h ^ p.px[i]) * 1099511628211ull;
        return h;
    };
    std::set<uint64_t> seen;
    for (const char* n :
         {"portrait_aurex_0", "portrait_aurex_4", "portrait_brivana_0", "char_0", "char_1", "enemy_1", "enemy_2"})
        EXPECT_TRUE(seen.insert(signature(n)).second) << n;
}

TEST(Sprites, PresentationTablesCoverEveryIndex) {
    EXPECT_EQ(Sprites::RankBadges().size(), 9u);
    EXPECT_EQ(Sprites::CardBackgrounds().size(), 9u);
    EXPECT_EQ(Sprites::TileBackgrounds(1, true).size(), 9u);
    EXPECT_EQ(Sprites::StoneIcons().size(), 7u);
    auto colours = Sprites::RankColors();
    std::set<uint32_t> distinct;
    // Packing turns each colour into one integer, so two ranks whose colours pack alike collapse
    // into one entry and the count falls below nine.
    for (auto c : colours) distinct.insert(engine::PackRGBA(c));
    EXPECT_EQ(distinct.size(), 9u);
    std::set<uint32_t> stones;
    for (int s = 0; s < kf::art::StoneArt::kStoneCount; ++s)
        stones.insert(engine::PackRGBA(kf::art::StoneArt::Color(s)));
    EXPECT_EQ(stones.size(), 7u);
}

TEST(Sprites, SpritesComeBackAfterTheTexturesAreDropped) {
    engine::Sprite a = Sprites::Get("stone_2");
    engine::Textures::ResetAll();
    engine::Sprite b = Sprites::Get("stone_2");
    EXPECT_TRUE(engine::Textures::IsValid(b.texture));
    // The id from before the reset must not be handed out again for the redrawn sprite, or this
    // comparison fails.
    EXPECT_NE(a.texture, b.texture);
}
