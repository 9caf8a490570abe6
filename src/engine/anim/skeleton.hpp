#pragma once
// One posed instance of a rig: the bones' current local pose and world transforms, the slots'
// colours and attachments, the active skin and the mirror flag. Many skeletons share one data.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.hpp"

namespace kf::engine {

// 2D affine: x' = a x + c y + tx, y' = b x + d y + ty.
struct BoneAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    BoneAffine operator*(const BoneAffine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    static BoneAffine FromPose(float x, float y, float rotationDeg, float sx, float sy);
};

struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // current local pose
    BoneAffine world;                                          // skeleton space, after UpdateWorldTransform

    Vector2 worldPosition() const { return {world.tx, world.ty}; }
    float worldRotation() const;  // degrees
    Vector2 LocalToWorld(Vector2 p) const { return world.Apply(p); }
    void SetToSetupPose();
};

struct Slot {
    const SlotData* data = nullptr;
    Color color = Color::white();
    const Attachment* attachment = nullptr;
    std::string attachmentName;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Placement of the root in the space the skeleton is drawn in.
    float x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    bool flipX = false;            // mirrors the whole rig about its origin
    Color color = Color::white();  // tints every slot

    // The skin by name; false (and nothing changes) when the rig has no such skin. The slots go back
    // to their setup attachments as the new skin resolves them.
    bool SetSkin(std::string_view name);
    const Skin* skin() const { return skin_; }
    std::string_view skinName() const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Shows the named attachment (skin first, then default skin) in the slot; empty hides it.
    void SetAttachment(int slot, std::string_view name);
    const Attachment* GetAttachment(int slot, std::string_view name) const;

    // Recomputes every bone's world transform from the local poses, parents first.
    void UpdateWorldTransform();
    BoneAffine RootAffine() const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
};

}  // namespace kf::engine
