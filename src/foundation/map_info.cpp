/*
 * Attaches a MapInfo to a built arena, taking its edges from ArenaBuilder and its spawn points
 * from the arena's children.
 */
#include "foundation/map_info.hpp"

#include "art/arena.hpp"
#include "engine/core/game_object.hpp"

namespace kf {

MapInfo* MapInfo::AddTo(engine::GameObject* arena, int mapId) {
    if (!arena) return nullptr;
    const art::ArenaBuilder::Bounds b = art::ArenaBuilder::BoundsOf(mapId);
    auto* info = arena->AddComponent<MapInfo>();
    info->left = b.left;
    info->right = b.right;
    info->sky = b.sky;
    info->ground = b.ground;
    // The names must match the arena's children letter for letter.
    info->p1SpawmPoint = arena->transform()->Find("p1SpawmPoint");
    info->p2SpawmPoint = arena->transform()->Find("p2SpawmPoint");
    return info;
}

}  // namespace kf
