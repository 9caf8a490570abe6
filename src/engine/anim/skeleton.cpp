/*
 * Holds the working pose of one rig. The constructor copies the setup pose from shared data;
 * callers then change local bone values, slots or the skin, and UpdateWorldTransform turns the
 * local values into world matrices. World values are stale after a pose change until that call,
 * whereas attachments are resolved at once through the active skin.
 */
#include "engine/anim/skeleton.hpp"

#include <cmath>

namespace kf::engine {

// Scales first, then rotates, then moves: with rotation 90, sx 2 and no offset, the point (1, 0)
// lands on (0, 2).
BoneAffine BoneAffine::FromPose(float x, float y, float rotationDeg, float sx, float sy) {
    float r = rotationDeg * mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

float Bone::worldRotation() const { return std::atan2(world.b, world.a) * mathf::Rad2Deg; }

void Bone::SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones().size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        // The pointers go into the data's own vectors, here and for the slots below, so the rig
        // must not gain bones or slots while a skeleton uses it.
        bones_[i].data = &data_->bones()[i];
        bones_[i].parent = data_->bones()[i].parent;
    }
    slots_.resize(data_->slots().size());
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots()[i];
    skin_ = data_->defaultSkin();
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[i];
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* s = name.empty() ? data_->defaultSkin() : data_->FindSkin(name);
    if (!s) return false;
    skin_ = s;
    SetSlotsToSetupPose();
    return true;
}

std::string_view Skeleton::skinName() const { return skin_ ? std::string_view(skin_->name()) : std::string_view(); }

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        s.color = s.data->color;
        SetAttachment(static_cast<int>(i), s.data->attachment);  // resolved again: the skin may have changed
    }
}

const Attachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (skin_)
        if (const Attachment* a = skin_->Find(slot, name)) return a;
    const Skin* def = data_->defaultSkin();
    // Skips a second search when the active skin is the default one.
    if (def && def != skin_) return def->Find(slot, name);
    return nullptr;
}

void Skeleton::SetAttachment(int slot, std::string_view name) {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return;
    Slot& s = slots_[slot];
    if (s.attachmentName != name) s.attachmentName.assign(name);
    // An unresolved name stays recorded with a null attachment, which makes Animation::Apply look
    // it up again.
    s.attachment = GetAttachment(slot, name);
}

BoneAffine Skeleton::RootAffine() const { return BoneAffine::FromPose(x, y, 0, flipX ? -scaleX : scaleX, scaleY); }

void Skeleton::UpdateWorldTransform() {
    BoneAffine root = RootAffine();
    // One pass is enough: AddBone accepts only parents that already exist, so a parent has the
    // lower index and its matrix is ready.
    for (Bone& b : bones_) {
        BoneAffine local = BoneAffine::FromPose(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        b.world = (b.parent >= 0 ? bones_[b.parent].world : root) * local;
    }
}

}  // namespace kf::engine
