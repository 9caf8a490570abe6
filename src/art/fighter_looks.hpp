#pragma once
// How each hero and enemy looks: body build, hair, outfit and palette, and the painter that turns
// a look into a skin of the fighter rig. A hero has one skin per rank form; a form changes the
// outfit's trim and marks and adds accessories, never the hair or the face.
#include <string>
#include <vector>

#include "art/fighter_rig.hpp"
#include "engine/base/math.hpp"

namespace kf::art {

enum class HairStyle {
    SpikyCrown,
    TwinBraids,
    Bob,
    Mohawk,
    LongMane,
    Hood,
    Helmet,
    Ponytail,
    SweptBack,
    Pixie,
    ShortBand,
    SideSwept,
    LionMane,
    Topknot,
    BandanaSpikes,
};

enum class Outfit { Gi, Bodysuit, LongCoat, Vest, Robe, Tunic, Armour, Jacket };

struct Palette {
    engine::Color primary;    // main outfit colour
    engine::Color secondary;  // trousers, under-layers
    engine::Color accent;     // belt, bands, emblem
    engine::Color skin;
    engine::Color hair;
    engine::Color eyes;
    engine::Color boots;
};

struct FighterLook {
    std::string key;  // "aurex", "e12"
    std::string displayName;
    BodyBuild build;
    HairStyle hair = HairStyle::ShortBand;
    Outfit outfit = Outfit::Gi;
    Palette palette;
    bool feminine = false;
    bool sleeves = false;  // cloth down to the wrists
    bool beard = false;
    bool blush = false;
    int startRank = 0;  // rank of the first form (ERank: dd 0 … SSS 8)
    bool boss = false;  // enemies: bigger, caped, marked
};

class FighterLooks {
public:
    static constexpr int kHeroCount = 15;
    static constexpr int kFormCount = 5;
    static constexpr int kEnemyCount = 70;

    // Hero looks by hero id (row of the hero table).
    static const std::vector<FighterLook>& Heroes();
    // Enemy look by roster id (row of the enemy roster).
    static const FighterLook& Enemy(int rosterId);
    // Short key of a hero ("aurex"); empty for an unknown id.
    static std::string HeroKey(int heroId);
    // Hero id for a key, -1 when unknown.
    static int HeroIdByKey(std::string_view key);
    // Skin names: "<key>_form<k>" for heroes, "e<id+1>" for enemies.
    static std::string HeroSkinName(int heroId, int form);
    static std::string EnemySkinName(int rosterId);
    // Which of the seven enemy body types a roster id uses.
    static int EnemyBodyType(int rosterId);
    static BodyBuild EnemyBodyBuild(int bodyType);
};

// Shared face variants (closed eyes, mouths) every skin falls back to.
void PaintDefaultSkin(engine::SkeletonData& data, float unitsPerDesign);
// One skin of `look` at rank form `form` (0 … 4); rankColor tints its glowing marks.
void PaintSkin(engine::SkeletonData& data, const std::string& skinName, const FighterLook& look, int form,
               engine::Color rankColor, float unitsPerDesign);

}  // namespace kf::art
