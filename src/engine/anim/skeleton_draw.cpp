/*
 * Turns a skeleton mesh into draw-list triangles, with one AddTriangles call for each batch that
 * has indices. Batches carry texture names that are resolved at draw time through one shared
 * table, so a later registration changes what an existing mesh shows.
 */
#include "engine/anim/skeleton_draw.hpp"

#include <string>
#include <unordered_map>

namespace kf::engine {

namespace {
std::unordered_map<std::string, TextureId>& Names() {
    static std::unordered_map<std::string, TextureId> names;
    return names;
}
}  // namespace

void SkeletonTextures::Register(std::string_view name, TextureId id) { Names()[std::string(name)] = id; }

TextureId SkeletonTextures::Find(std::string_view name) {
    if (name.empty()) return Textures::kWhite;
    auto it = Names().find(std::string(name));
    return it == Names().end() ? Textures::kWhite : it->second;
}

void SkeletonTextures::Clear() { Names().clear(); }

void DrawSkeletonMesh(const SkeletonMesh& mesh, DrawList& list) {
    thread_local std::vector<Vertex> verts;
    thread_local std::vector<uint32_t> idx;
    for (const SkeletonBatch& b : mesh.batches) {
        if (b.indexCount == 0) continue;
        verts.clear();
        idx.clear();
        for (uint32_t i = 0; i < b.vertexCount; ++i) {
            const SkeletonVertex& v = mesh.vertices[b.firstVertex + i];
            verts.push_back({v.pos, v.color, v.uv});
        }
        // Mesh indices count from the start of the shared vertex array, but the copied batch
        // starts at zero: with firstVertex 8, index 10 becomes 2.
        for (uint32_t i = 0; i < b.indexCount; ++i) idx.push_back(mesh.indices[b.firstIndex + i] - b.firstVertex);
        list.AddTriangles(verts.data(), verts.size(), idx.data(), idx.size(), SkeletonTextures::Find(b.texture),
                          b.additive ? BlendMode::Additive : BlendMode::Alpha);
    }
}

}  // namespace kf::engine
