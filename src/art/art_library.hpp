#pragma once
// Puts the art kit's fighter rigs where the game looks for them: the battle rigs under
// "characters/DataAssets/Players/{hero id}" and "characters/DataAssets/Enemys/{roster id}", the
// menu portraits under "ui/HeroDataAsset/{hero id}" and "ui/HeroDataAsset/All".
//
// Skins: a hero rig holds "<key>_form0" … "<key>_form4" (the hero table's `skin_name`); an enemy rig
// holds "e<id + 1>" (the roster's `skin_name`); "ui/HeroDataAsset/All" holds every hero's five
// skins and plays "animation" (or the rank cycles "rank_0" … "rank_8").
#include <memory>
#include <string>

#include "engine/anim/skeleton_data.hpp"

namespace kf::art {

class ArtLibrary {
public:
    // Registers every rig with the engine's SkeletonLibrary (once; again after Reset).
    static void Install();
    static bool Installed();
    // Forgets that Install ran (tests that clear the skeleton library).
    static void Reset();

    static std::string PlayerPath(int heroId);
    static std::string EnemyPath(int rosterId);
    static std::string MenuPath(int heroId);
    static const char* MenuAllPath() { return "ui/HeroDataAsset/All"; }

    // Fresh rigs, for tools and tests.
    static std::shared_ptr<engine::SkeletonData> BuildHeroRig(int heroId, float unitsPerDesign);
    // Every enemy that uses the body type, skinned.
    static std::shared_ptr<engine::SkeletonData> BuildEnemyRig(int bodyType, float unitsPerDesign);
    static std::shared_ptr<engine::SkeletonData> BuildAllHeroesRig(float unitsPerDesign);
};

}  // namespace kf::art
