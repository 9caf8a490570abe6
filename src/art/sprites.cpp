/*
 * Turns sprite names into baked sprites. A name is parsed into a Recipe, the Recipe selects a
 * drawing routine and size, and SpriteBaker renders it; the result is cached under the name
 * without its folder. Names that do not parse go to ArtSprites, and if that does not know them
 * either, an error is logged and an empty sprite returned. The list functions build names and go
 * through the same path, so they share the cache.
 */
#include "art/sprites.hpp"

#include <charconv>
#include <optional>
#include <unordered_map>

#include "art/fighter_looks.hpp"
#include "art/icons_registry.hpp"
#include "art/portraits.hpp"
#include "art/rank_art.hpp"
#include "art/sprite_baker.hpp"
#include "art/stone_art.hpp"
#include "engine/base/log.hpp"

namespace kf::art {

namespace {

enum class Kind { HeroAvatar, HeroCard, SkillButton, EnemyIntro, EnemyAvatar, RankBadge, CardBg, TileBg, Stone };

// What Parse found in a name and all that Make needs to draw it. Which fields count depends on
// kind; the rest keep their defaults.
struct Recipe {
    Kind kind;
    int id = 0;  // hero, roster id, rank or stone
    int form = 0;
    bool locked = false;
    int lock = 0;  // skill buttons: 0 open, 1 locked, 2 locked by level
    bool ultra = false;
    // Counts from 1 as in the names (tile_bg1_, tile_bg2_); Make passes it on less one.
    int set = 1;
};

// True only if the whole text is a number. For "12a" it returns false although out has already
// been set to 12, so callers must go by the result. A minus sign is accepted, which is why they
// also check the lower bound.
bool ParseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Asking substr for more than there is just gives a shorter piece, so a name shorter than the
// prefix compares unequal and does not throw.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Accepts a rank's name or its number, names first, and returns -1 for anything else.
int RankByName(std::string_view s) {
    for (int r = 0; r < RankArt::kRankCount; ++r)
        if (s == RankArt::Name(r)) return r;
    int v;
    if (ParseInt(s, v) && v >= 0 && v < RankArt::kRankCount) return v;
    return -1;
}

// "<hero>_<form>" or "<hero>_locked" (and "_lockedlv" when allowed); the hero key may not hold '_'.
bool ParseHeroTail(std::string_view tail, Recipe& r, bool buttons) {
    size_t u = tail.find('_');
    std::string_view key = tail.substr(0, u);
    int hero = FighterLooks::HeroIdByKey(key);
    if (hero < 0) return false;
    r.id = hero;
    // With no '_' the whole tail was taken as the key. Only skill buttons may stop here, leaving
    // form 0 and unlocked.
    if (u == std::string_view::npos) return buttons;  // btn_ultimate_<hero>
    std::string_view rest = tail.substr(u + 1);
    // Sets both fields because portraits read locked while skill buttons read lock.
    if (rest == "locked") {
        r.locked = true;
        r.lock = 1;
        return true;
    }
    if (buttons && rest == "lockedlv") {
        r.lock = 2;
        return true;
    }
    return ParseInt(rest, r.form) && r.form >= 0 && r.form < FighterLooks::kFormCount;
}

// The first matching prefix decides the kind. If the rest of the name is then wrong, no other
// branch is tried and the result is empty, as for an unknown prefix.
std::optional<Recipe> Parse(std::string_view name) {
    if (size_t slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
    Recipe r{};
    auto tail = [&](std::string_view p) { return name.substr(p.size()); };
    if (StartsWith(name, "portrait2_")) {
        r.kind = Kind::HeroCard;
        if (ParseHeroTail(tail("portrait2_"), r, false)) return r;
    } else if (StartsWith(name, "portrait_")) {
        r.kind = Kind::HeroAvatar;
        if (ParseHeroTail(tail("portrait_"), r, false)) return r;
    } else if (StartsWith(name, "btn_ultimate_") || StartsWith(name, "btn_ultra_")) {
        r.kind = Kind::SkillButton;
        r.ultra = StartsWith(name, "btn_ultra_");
        if (ParseHeroTail(tail(r.ultra ? "btn_ultra_" : "btn_ultimate_"), r, true)) return r;
    } else if (StartsWith(name, "enemy_")) {
        r.kind = Kind::EnemyIntro;
        int n;
        // These names count from 1 and the char_ names below from 0, so enemy_1 and char_0 both
        // mean id 0.
        if (ParseInt(tail("enemy_"), n) && n >= 1 && n <= FighterLooks::kEnemyCount) {
            r.id = n - 1;
            return r;
        }
    } else if (StartsWith(name, "char_")) {
        r.kind = Kind::EnemyAvatar;
        if (ParseInt(tail("char_"), r.id) && r.id >= 0 && r.id < FighterLooks::kEnemyCount) return r;
    } else if (StartsWith(name, "rank_")) {
        r.kind = Kind::RankBadge;
        r.id = RankByName(tail("rank_"));
        if (r.id >= 0) return r;
    } else if (StartsWith(name, "card_bg_")) {
        r.kind = Kind::CardBg;
        r.id = RankByName(tail("card_bg_"));
        if (r.id >= 0) return r;
    } else if (StartsWith(name, "tile_bg1_") || StartsWith(name, "tile_bg2_")) {
        r.kind = Kind::TileBg;
        // Character 7 is the digit after "tile_bg", and the prefix is 9 long. So
        // "tile_bg2_locked_3" gives set 2, then locked, and leaves "3" for the rank lookup.
        r.set = name[7] == '2' ? 2 : 1;
        std::string_view rest = name.substr(9);
        if (StartsWith(rest, "locked_")) {
            r.locked = true;
            rest = rest.substr(7);
        }
        r.id = RankByName(rest);
        if (r.id >= 0) return r;
    } else if (StartsWith(name, "stone_")) {
        r.kind = Kind::Stone;
        if (ParseInt(tail("stone_"), r.id) && r.id >= 0 && r.id < StoneArt::kStoneCount) return r;
    }
    return std::nullopt;
}

// The lambdas capture by reference, which works because Bake calls them before it returns. The
// sizes also set the sprite's world size at 100 pixels per unit: a 192 × 256 card is 1.92 × 2.56.
engine::Sprite Make(const Recipe& r) {
    using engine::DrawList;
    using engine::Rect;
    switch (r.kind) {
        case Kind::HeroAvatar:
            return SpriteBaker::BakeSprite(128, 128, [&](DrawList& l, float w, float h) {
                Portraits::DrawHeroAvatar(l, {0, 0, w, h}, r.id, r.form, r.locked);
            });
        case Kind::HeroCard:
            return SpriteBaker::BakeSprite(192, 256, [&](DrawList& l, float w, float h) {
                Portraits::DrawHeroCard(l, {0, 0, w, h}, r.id, r.form, r.locked);
            });
        case Kind::SkillButton:
            return SpriteBaker::BakeSprite(128, 128, [&](DrawList& l, float w, float h) {
                Portraits::DrawSkillButton(l, {0, 0, w, h}, r.id, r.form, r.ultra, r.lock);
            });
        case Kind::EnemyIntro:
            return SpriteBaker::BakeSprite(192, 256, [&](DrawList& l, float w, float h) {
                Portraits::DrawEnemyIntro(l, {0, 0, w, h}, r.id);
            });
        case Kind::EnemyAvatar:
            return SpriteBaker::BakeSprite(128, 128, [&](DrawList& l, float w, float h) {
                Portraits::DrawEnemyAvatar(l, {0, 0, w, h}, r.id);
            });
        case Kind::RankBadge:
            return SpriteBaker::BakeSprite(96, 108, [&](DrawList& l, float w, float h) {
                RankArt::DrawBadge(l, {0, 0, w, h}, r.id);
            });
        case Kind::CardBg:
            return SpriteBaker::BakeSprite(192, 256, [&](DrawList& l, float w, float h) {
                RankArt::DrawCardBackground(l, {0, 0, w, h}, r.id);
            });
        case Kind::TileBg:
            return SpriteBaker::BakeSprite(160, 200, [&](DrawList& l, float w, float h) {
                RankArt::DrawTileBackground(l, {0, 0, w, h}, r.id, r.locked, r.set - 1);
            });
        case Kind::Stone:
            return SpriteBaker::BakeSprite(96, 96, [&](DrawList& l, float w, float h) {
                StoneArt::Draw(l, {0, 0, w, h}, r.id);
            });
    }
    return {};
}

std::unordered_map<std::string, engine::Sprite>& Cache() {
    static std::unordered_map<std::string, engine::Sprite> cache;
    return cache;
}

}  // namespace

// Only checks the name; nothing is baked.
bool Sprites::Has(std::string_view name) { return Parse(name).has_value() || ArtSprites::Has(name); }

engine::Sprite Sprites::Get(std::string_view name) {
    std::optional<Recipe> r = Parse(name);
    if (!r) {
        // Gets the name as it was passed in, folder included, since Parse shortens only its own
        // copy.
        if (ArtSprites::Has(name)) return ArtSprites::Get(name);  // icons, buttons and UI pieces
        engine::log::Errorf("[Sprites] Not found {}", name);
        return {};
    }
    // Drops the folder, so "ui/rank_0" and "rank_0" share an entry. The key is the spelling and
    // not the Recipe: a rank asked for by name and by number is baked and kept twice.
    std::string key(name.substr(name.rfind('/') == std::string_view::npos ? 0 : name.rfind('/') + 1));
    auto& cache = Cache();
    // A cached sprite whose texture is no longer valid counts as a miss; it is baked again and the
    // entry overwritten.
    if (auto it = cache.find(key); it != cache.end() && engine::Textures::IsValid(it->second.texture))
        return it->second;
    engine::Sprite s = Make(*r);
    cache[key] = s;
    return s;
}

// Sprites handed out earlier still carry the ids released here, so their holders must call Get
// again.
void Sprites::Clear() {
    // The white texture is what a failed bake returns and is shared, so it must not be released
    // along with the sprites.
    for (auto& [name, s] : Cache())
        if (s.texture != engine::Textures::kWhite) engine::Textures::Release(s.texture);
    Cache().clear();
}

// The position in the list is the rank. An empty sprite is still added, so later ranks keep their
// places; the other sprite lists work the same way.
std::vector<engine::Sprite> Sprites::RankBadges() {
    std::vector<engine::Sprite> v;
    for (int r = 0; r < RankArt::kRankCount; ++r) v.push_back(Get("rank_" + std::to_string(r)));
    return v;
}
std::vector<engine::Sprite> Sprites::CardBackgrounds() {
    std::vector<engine::Sprite> v;
    for (int r = 0; r < RankArt::kRankCount; ++r) v.push_back(Get("card_bg_" + std::to_string(r)));
    return v;
}
std::vector<engine::Sprite> Sprites::TileBackgrounds(int set, bool locked) {
    std::vector<engine::Sprite> v;
    // Builds the prefix that Parse takes apart, for example "tile_bg2_locked_". Any set other than
    // 2 gives the first one.
    std::string prefix = std::string("tile_bg") + (set == 2 ? "2_" : "1_") + (locked ? "locked_" : "");
    for (int r = 0; r < RankArt::kRankCount; ++r) v.push_back(Get(prefix + std::to_string(r)));
    return v;
}
std::vector<engine::Sprite> Sprites::StoneIcons() {
    std::vector<engine::Sprite> v;
    for (int s = 0; s < StoneArt::kStoneCount; ++s) v.push_back(Get("stone_" + std::to_string(s)));
    return v;
}
std::vector<engine::Sprite> Sprites::EnemyAvatars() {
    std::vector<engine::Sprite> v;
    // Uses the char_ names, which count from 0, so the position in the list equals the roster id.
    for (int id = 0; id < FighterLooks::kEnemyCount; ++id) v.push_back(Get("char_" + std::to_string(id)));
    return v;
}
std::vector<engine::Sprite> Sprites::HeroAvatars() {
    std::vector<engine::Sprite> v;
    // The "_0" asks for form 0 and cannot be left out: for portraits, Parse refuses a hero key on
    // its own.
    for (int h = 0; h < FighterLooks::kHeroCount; ++h) v.push_back(Get("portrait_" + FighterLooks::HeroKey(h) + "_0"));
    return v;
}
std::vector<engine::Color> Sprites::RankColors() {
    std::vector<engine::Color> v;
    for (int r = 0; r < RankArt::kRankCount; ++r) v.push_back(RankArt::Color(r));
    return v;
}

}  // namespace kf::art
