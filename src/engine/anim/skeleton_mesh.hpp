#pragma once
// Turns a posed skeleton into coloured triangles: slot by slot in draw order, each shape's outline
// copy first and its fill over it. Batches split where the texture or the blend changes, so a
// renderer can hand each batch to one geometry call.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/skeleton.hpp"

namespace kf::engine {

struct SkeletonVertex {
    Vector2 pos;
    Color color;
    Vector2 uv;
};

struct SkeletonBatch {
    std::string texture;  // empty: untextured shapes
    bool additive = false;
    uint32_t firstVertex = 0;  // the batch's vertices are contiguous
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;  // indices are into the whole vertex array
    uint32_t indexCount = 0;
};

struct SkeletonMesh {
    std::vector<SkeletonVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<SkeletonBatch> batches;
    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
    size_t triangleCount() const { return indices.size() / 3; }
};

struct MeshOptions {
    BoneAffine transform;         // skeleton space to the output space (world or UI local)
    Color tint = Color::white();  // multiplies every colour
    bool grey = false;            // draws in shades of grey (locked looks)
    bool outlines = true;
};

// Appends the skeleton's current pose (world transforms must be up to date) to the mesh.
void BuildSkeletonMesh(const Skeleton& skeleton, const MeshOptions& options, SkeletonMesh& out);

// Appends a copy of `source` with every colour replaced by `color` (alpha multiplied), as one
// batch per source batch: the after-image look.
void AppendTintedCopy(const SkeletonMesh& source, Color color, bool additive, SkeletonMesh& out);

}  // namespace kf::engine
