/*
 * Turns a posed skeleton into coloured, textured triangles, and copies such a mesh in a single
 * colour. Vertices and indices go into two shared arrays; each batch marks a contiguous run of
 * both that has one texture and blend mode. Slots are walked in draw order and only the newest
 * batch may grow, so that order survives. Both entry points append to the output, so clear it
 * first for a fresh mesh.
 */
#include "engine/anim/skeleton_mesh.hpp"

namespace kf::engine {

namespace {

Color Grey(Color c) {
    // The weights add up to 1, so white stays white.
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}

SkeletonBatch& BatchFor(SkeletonMesh& out, const std::string& texture, bool additive) {
    // Joining an earlier batch would save a draw but change what covers what. The returned
    // reference holds only until the next call, which may grow the vector.
    if (out.batches.empty() || out.batches.back().texture != texture || out.batches.back().additive != additive) {
        SkeletonBatch b;
        b.texture = texture;
        b.additive = additive;
        b.firstIndex = static_cast<uint32_t>(out.indices.size());
        b.firstVertex = static_cast<uint32_t>(out.vertices.size());
        out.batches.push_back(std::move(b));
    }
    return out.batches.back();
}

// A convex hull as a fan of triangles around its first point.
void AddHull(SkeletonMesh& out, SkeletonBatch& batch, const std::vector<Vector2>& hull, const BoneAffine& m,
             Color color) {
    // Also protects the unsigned n - 2 below from wrapping. A hull of 5 points gives 3 triangles,
    // 9 indices.
    if (hull.size() < 3) return;
    uint32_t base = static_cast<uint32_t>(out.vertices.size());
    for (const Vector2& p : hull) out.vertices.push_back({m.Apply(p), color, {0, 0}});
    uint32_t n = static_cast<uint32_t>(hull.size());
    for (uint32_t i = 1; i + 1 < n; ++i) {
        out.indices.push_back(base);
        out.indices.push_back(base + i);
        out.indices.push_back(base + i + 1);
    }
    batch.indexCount += (n - 2) * 3;
    batch.vertexCount += n;
}

}  // namespace

void BuildSkeletonMesh(const Skeleton& skeleton, const MeshOptions& options, SkeletonMesh& out) {
    const auto& bones = skeleton.bones();
    const auto& slots = skeleton.slots();
    Color base = skeleton.color * options.tint;
    for (const Slot& slot : slots) {
        const Attachment* a = slot.attachment;
        if (!a) continue;
        Color slotColour = slot.color * base;
        if (slotColour.a <= 0.0f) continue;
        // Applied right to left: bone space to skeleton space, then the caller's transform.
        BoneAffine m = options.transform * bones[slot.data->bone].world;
        if (a->type == AttachmentType::Region) {
            if (a->fillHull.size() != 4) continue;
            Color c = a->fill * slotColour;
            if (options.grey) c = Grey(c);
            SkeletonBatch& batch = BatchFor(out, a->texture, slot.data->additive);
            uint32_t v = static_cast<uint32_t>(out.vertices.size());
            const Rect& uv = a->uv;
            // Corner i of the hull takes entry i, so the first two corners get the larger v, and
            // the two triangles share the diagonal 0-2.
            const Vector2 uvs[4] = {
                {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
            for (int i = 0; i < 4; ++i) out.vertices.push_back({m.Apply(a->fillHull[i]), c, uvs[i]});
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(v + i);
            batch.indexCount += 6;
            batch.vertexCount += 4;
            continue;
        }
        SkeletonBatch& batch = BatchFor(out, std::string(), slot.data->additive);
        // Goes in before the fill, which then covers its inner part.
        if (options.outlines && a->outlineWidth > 0) {
            Color oc = a->outline * slotColour;
            if (options.grey) oc = Grey(oc);
            AddHull(out, batch, a->outlineHull, m, oc);
        }
        Color fc = a->fill * slotColour;
        if (options.grey) fc = Grey(fc);
        AddHull(out, batch, a->fillHull, m, fc);
    }
}

void AppendTintedCopy(const SkeletonMesh& source, Color color, bool additive, SkeletonMesh& out) {
    // The argument replaces each batch's own blend mode, so neighbours that differed only in that
    // merge here.
    for (const SkeletonBatch& b : source.batches) {
        SkeletonBatch& dst = BatchFor(out, b.texture, additive);
        // Source indices point into its whole array; shift them onto where this batch's vertices land.
        int64_t shift = static_cast<int64_t>(out.vertices.size()) - b.firstVertex;
        for (uint32_t i = 0; i < b.vertexCount; ++i) {
            const SkeletonVertex& v = source.vertices[b.firstVertex + i];
            out.vertices.push_back({v.pos, {color.r, color.g, color.b, color.a * v.color.a}, v.uv});
        }
        // With firstVertex 100 and 40 vertices already in out, shift is -60 and index 102 becomes
        // 42. It can be negative, hence the signed 64-bit type.
        for (uint32_t i = 0; i < b.indexCount; ++i)
            out.indices.push_back(static_cast<uint32_t>(source.indices[b.firstIndex + i] + shift));
        dst.indexCount += b.indexCount;
        dst.vertexCount += b.vertexCount;
    }
}

}  // namespace kf::engine
