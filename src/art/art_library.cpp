/*
 * Builds fighter skeletons and registers them under the paths that screens ask for. Each rig goes
 * through the same steps: a skeleton from a body build, a default skin, the character skins, then
 * the animations. Install stores only builder callbacks, so that work happens on request; menu
 * rigs also get rank cycles, and enemies of one body type end up with the same skeleton object. A
 * single flag keeps Install from running twice.
 */
#include "art/art_library.hpp"

#include <array>

#include "art/fighter_looks.hpp"
#include "art/fighter_rig.hpp"
#include "art/rank_art.hpp"
#include "engine/anim/skeleton_library.hpp"

namespace kf::art {

namespace {
bool gInstalled = false;

// Copies the timelines of "animation" under one name per rank, with the same duration. It needs
// that animation to be there already, which is why callers run it after AddAnimations; if it is
// missing, the rig is left as it was.
void AddRankCycles(engine::SkeletonData& data) {
    // Menus choose a cycle per rank; all share the portrait breathing.
    const engine::Animation* base = data.FindAnimation("animation");
    if (!base) return;
    for (int r = 0; r < RankArt::kRankCount; ++r) {
        engine::Animation& a = data.Animate("rank_" + std::to_string(r), base->duration()).animation();
        a.boneTimelines = base->boneTimelines;
        a.attachmentTimelines = base->attachmentTimelines;
        a.SortKeys();
    }
}
}  // namespace

// Registration and lookup both go through these path functions. The text is the library key, so
// the spelling "Enemys" has to stay the same wherever it is used.
std::string ArtLibrary::PlayerPath(int heroId) { return "characters/DataAssets/Players/" + std::to_string(heroId); }
std::string ArtLibrary::EnemyPath(int rosterId) { return "characters/DataAssets/Enemys/" + std::to_string(rosterId); }
std::string ArtLibrary::MenuPath(int heroId) { return "ui/HeroDataAsset/" + std::to_string(heroId); }

std::shared_ptr<engine::SkeletonData> ArtLibrary::BuildHeroRig(int heroId, float unitsPerDesign) {
    // The checked at() throws for an id outside the table; a negative id turns into a huge index
    // and throws too.
    const FighterLook& look = FighterLooks::Heroes().at(static_cast<size_t>(heroId));
    // Named by the hero id: the portrait loads a hero's own rig only when the name differs.
    auto data = FighterRig::BuildSkeleton(std::to_string(heroId), look.build, unitsPerDesign);
    PaintDefaultSkin(*data, unitsPerDesign);
    // Each form is coloured one rank above the previous one: with a startRank of 2, form 3 takes
    // the colour of rank 5.
    for (int form = 0; form < FighterLooks::kFormCount; ++form)
        PaintSkin(*data, FighterLooks::HeroSkinName(heroId, form), look, form, RankArt::Color(look.startRank + form),
                  unitsPerDesign);
    FighterRig::AddAnimations(*data, unitsPerDesign);
    return data;
}

std::shared_ptr<engine::SkeletonData> ArtLibrary::BuildEnemyRig(int bodyType, float unitsPerDesign) {
    auto data = FighterRig::BuildSkeleton("enemy_body_" + std::to_string(bodyType),
                                          FighterLooks::EnemyBodyBuild(bodyType), unitsPerDesign);
    PaintDefaultSkin(*data, unitsPerDesign);
    for (int id = 0; id < FighterLooks::kEnemyCount; ++id) {
        if (FighterLooks::EnemyBodyType(id) != bodyType) continue;
        const FighterLook& look = FighterLooks::Enemy(id);
        // A boss gets form 3. For others the start rank decides: 0 to 2 gives form 0, 3 to 5 gives
        // form 1, and 6 or more stays at form 2.
        int form = look.boss ? 3 : std::min(2, look.startRank / 3);
        PaintSkin(*data, FighterLooks::EnemySkinName(id), look, form, RankArt::Color(look.startRank), unitsPerDesign);
    }
    FighterRig::AddAnimations(*data, unitsPerDesign);
    return data;
}

std::shared_ptr<engine::SkeletonData> ArtLibrary::BuildAllHeroesRig(float unitsPerDesign) {
    auto data = FighterRig::BuildSkeleton("All", BodyBuild{}, unitsPerDesign);
    PaintDefaultSkin(*data, unitsPerDesign);
    for (int h = 0; h < FighterLooks::kHeroCount; ++h) {
        // Works on a copy because the build is replaced: all heroes here hang on one skeleton made
        // from the default BodyBuild, so their skins are painted for those proportions. The hero
        // table keeps its own builds.
        FighterLook look = FighterLooks::Heroes()[h];
        look.build = BodyBuild{};
        for (int form = 0; form < FighterLooks::kFormCount; ++form)
            PaintSkin(*data, FighterLooks::HeroSkinName(h, form), look, form, RankArt::Color(look.startRank + form),
                      unitsPerDesign);
    }
    FighterRig::AddAnimations(*data, unitsPerDesign);
    AddRankCycles(*data);
    return data;
}

void ArtLibrary::Install() {
    if (gInstalled) return;
    gInstalled = true;
    using engine::SkeletonLibrary;
    // Every rig is built when a screen first asks for it: start-up builds none of them.
    for (int h = 0; h < FighterLooks::kHeroCount; ++h) {
        SkeletonLibrary::RegisterBuilder(PlayerPath(h),
                                         [h] { return BuildHeroRig(h, FighterRig::kBattleUnitsPerDesign); });
        SkeletonLibrary::RegisterBuilder(MenuPath(h), [h] {
            auto menu = BuildHeroRig(h, FighterRig::kMenuUnitsPerDesign);
            AddRankCycles(*menu);
            return menu;
        });
    }
    // The enemies of one body type share a rig, built once for all of them.
    auto shared = std::make_shared<std::array<std::shared_ptr<const engine::SkeletonData>, 7>>();
    for (int id = 0; id < FighterLooks::kEnemyCount; ++id) {
        const int type = FighterLooks::EnemyBodyType(id);
        // The type indexes the seven-slot array below, so an enemy with a type outside 0 to 6 gets
        // no rig registered.
        if (type < 0 || type >= 7) continue;
        SkeletonLibrary::RegisterBuilder(EnemyPath(id), [shared, type] {
            // A reference into the array that the callbacks own jointly. The first enemy of type 2
            // to be requested fills slot 2; later ones get the same pointer and differ only by
            // skin.
            auto& rig = (*shared)[static_cast<size_t>(type)];
            if (!rig) rig = BuildEnemyRig(type, FighterRig::kBattleUnitsPerDesign);
            return rig;
        });
    }
    SkeletonLibrary::RegisterBuilder(MenuAllPath(), [] { return BuildAllHeroesRig(FighterRig::kMenuUnitsPerDesign); });
}

bool ArtLibrary::Installed() { return gInstalled; }
// Clears the flag only. Builders already in the skeleton library stay there, and the next Install
// registers new ones with an empty enemy array.
void ArtLibrary::Reset() { gInstalled = false; }

}  // namespace kf::art
