#pragma once
// Sprites of the art kit by name, made on first use and kept. The names are the ones the hero and
// enemy tables use:
//   portrait_<hero>_<form>, portrait_<hero>_locked          small busts (128 px square)
//   portrait2_<hero>_<form>, portrait2_<hero>_locked        tall hero cards (192 × 256)
//   btn_ultimate_<hero>[_<form>|_locked|_lockedlv]          skill buttons (128 px), and btn_ultra_…
//   enemy_<n> (n = roster id + 1)                           versus-intro enemy cards (192 × 256)
//   char_<roster id>                                        enemy busts for HUD avatars (128 px)
//   rank_<rank>, rank_<dd|D|…|SSS>                          rank badges
//   card_bg_<rank>                                          card backgrounds
//   tile_bg1_<rank>, tile_bg1_locked_<rank>, tile_bg2_…     hero tile backgrounds
//   stone_<kind>                                            soul-stone icons (0 … 6)
// A folder in front of the name ("UI/Intro/enemy_3") is ignored. Names of the icon and UI-skin
// registry (ArtSprites: "icon/coin", "btn/attack" …) are handed through, so this is the one lookup.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/render/textures.hpp"

namespace kf::art {

class Sprites {
public:
    // True when the name is one of the kit's (nothing is drawn).
    static bool Has(std::string_view name);
    // The sprite, drawn on first request. Unknown names give a plain white sprite and a log line.
    static engine::Sprite Get(std::string_view name);
    // Forgets every drawn sprite (their textures are released).
    static void Clear();

    // The game state's presentation tables, in index order.
    static std::vector<engine::Sprite> RankBadges();                           // by ERank
    static std::vector<engine::Sprite> CardBackgrounds();                      // by ERank
    static std::vector<engine::Sprite> TileBackgrounds(int set, bool locked);  // set 1 or 2, by ERank
    static std::vector<engine::Sprite> StoneIcons();                           // by stone kind
    static std::vector<engine::Sprite> EnemyAvatars();                         // by roster id
    static std::vector<engine::Sprite> HeroAvatars();                          // by hero id, first form
    static std::vector<engine::Color> RankColors();                            // by ERank
};

}  // namespace kf::art
