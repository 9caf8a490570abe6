/*
 * Each call builds its own temporary skeleton over shared, read-only data, puts it in the setup
 * pose, lays one animation over it at one moment and then updates the world transforms. Only after
 * that update are bones meshed for drawing or read for a position, so the order matters. The melee
 * box reuses the bone lookup, sampling a limb at the time of each Hit event.
 */
#include "art/fighter_pose.hpp"

#include <algorithm>

#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeleton_draw.hpp"
#include "engine/anim/skeleton_mesh.hpp"

namespace kf::art {

bool DrawFighterPose(engine::DrawList& list, const std::shared_ptr<const engine::SkeletonData>& data,
                     std::string_view skin, std::string_view animation, float time, bool loop, const PoseOptions& o) {
    if (!data) return false;
    engine::Skeleton skeleton(data);
    if (!skeleton.SetSkin(skin)) return false;
    skeleton.SetToSetupPose();
    const engine::Animation* anim = data->FindAnimation(animation);
    // An unknown animation doesn't stop the drawing: the rig goes into the list in its setup pose
    // and the result is still false.
    if (anim) anim->Apply(skeleton, time, loop, 1);
    skeleton.flipX = o.flipX;
    skeleton.UpdateWorldTransform();
    engine::MeshOptions mo;
    // Only the y scale changes sign, not the position: with scale 2 and yDown, a point 10 units
    // above the rig's origin lands at position.y - 20.
    float sy = o.yDown ? -o.scale : o.scale;
    mo.transform = engine::BoneAffine{o.scale, 0, 0, sy, o.position.x, o.position.y};
    mo.tint = o.tint;
    mo.grey = o.grey;
    engine::SkeletonMesh mesh;
    engine::BuildSkeletonMesh(skeleton, mo, mesh);
    engine::DrawSkeletonMesh(mesh, list);
    return anim != nullptr;
}

}  // namespace kf::art

namespace kf::art {
bool PoseBonePosition(const std::shared_ptr<const engine::SkeletonData>& data, std::string_view animation, float time,
                      std::string_view bone, engine::Vector2& out) {
    if (!data) return false;
    engine::Skeleton skeleton(data);
    skeleton.SetToSetupPose();
    const engine::Animation* anim = data->FindAnimation(animation);
    if (!anim) return false;
    anim->Apply(skeleton, time, false, 1);
    skeleton.UpdateWorldTransform();
    engine::Bone* b = skeleton.FindBone(bone);
    if (!b) return false;
    out = b->worldPosition();
    return true;
}
}  // namespace kf::art

namespace kf::art {
engine::Rect MeleeReach(const std::shared_ptr<const engine::SkeletonData>& data) {
    if (!data) return {};
    // The box starts inside out, so the first sample sets all four edges, and x0 > x1 still holds
    // at the end if nothing was sampled.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    struct Blow {
        const char* anim;
        const char* limb;
    };
    const Blow blows[] = {{"Atk_Combo_0", "atk_point"},
                          {"Atk_Combo_7", "hand_b"},
                          {"Atk_Combo_2", "foot_f"},
                          {"Atk_Combo_3", "atk_point"}};
    for (const Blow& b : blows) {
        const engine::Animation* a = data->FindAnimation(b.anim);
        if (!a) continue;
        for (const auto& e : a->events) {
            if (e.name != "Hit") continue;
            engine::Vector2 p;
            if (!PoseBonePosition(data, b.anim, e.time, b.limb, p)) continue;
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    if (x0 > x1) return {};
    // The hip bone's length grows with the rig's scale, so the padding does too; without a hip
    // bone there is none.
    int hip = data->FindBone("hip");
    float pad = hip >= 0 ? data->bones()[hip].length : 0;  // about a fist
    return {x0 - pad, y0 - pad, x1 - x0 + 2 * pad, y1 - y0 + 2 * pad};
}
}  // namespace kf::art
