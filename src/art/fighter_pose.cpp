#include "art/fighter_pose.hpp"

#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeleton_draw.hpp"
#include "engine/anim/skeleton_mesh.hpp"

namespace kf::art {

bool DrawFighterPose(engine::DrawList& list, const std::shared_ptr<const engine::SkeletonData>& data,
                     std::string_view skin, std::string_view animation, float time, bool loop,
                     const PoseOptions& o) {
    if (!data) return false;
    engine::Skeleton skeleton(data);
    if (!skeleton.SetSkin(skin)) return false;
    skeleton.SetToSetupPose();
    const engine::Animation* anim = data->FindAnimation(animation);
    if (anim) anim->Apply(skeleton, time, loop, 1);
    skeleton.flipX = o.flipX;
    skeleton.UpdateWorldTransform();
    engine::MeshOptions mo;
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
