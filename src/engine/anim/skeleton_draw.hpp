#pragma once
// Hands skeleton triangles to a draw list, resolving region textures by the names the rig uses.
#include <string_view>

#include "engine/anim/skeleton_mesh.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::engine {

// Texture names used by region attachments ("fx/glow" -> id). The art kit registers what it makes.
class SkeletonTextures {
public:
    static void Register(std::string_view name, TextureId id);
    // Textures::kWhite for an unknown name.
    static TextureId Find(std::string_view name);
    static void Clear();
};

// Adds every batch of the mesh (positions go through the list's current transform).
void DrawSkeletonMesh(const SkeletonMesh& mesh, DrawList& list);

}  // namespace kf::engine
