/*
 * Computes world placement on demand from local values by walking up the parent chain; no world
 * result is cached, so a change to a parent shows at the next query. Points go through 2D affines,
 * while rotation is a plain sum and scale a plain product along the chain. Setters turn world
 * values into local ones against the current parent, and the tree edits keep parent_ and children_
 * in step.
 */
#include "engine/core/transform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace kf::engine {

// The product applies o first and then this one, so a parent's affine stands on the left of its
// child's.
Transform::Affine Transform::Affine::operator*(const Affine& o) const {
    Affine r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Transform::Affine Transform::Affine::Inverse() const {
    float det = a * d - b * c;
    // A collapsed scale, such as 0 on one axis, has no inverse; only the translation is undone
    // then, which avoids dividing by zero.
    if (std::fabs(det) < 1e-12f) return Affine{1, 0, 0, 1, -tx, -ty};
    float id = 1.0f / det;
    Affine r;
    r.a = d * id;
    r.b = -b * id;
    r.c = -c * id;
    r.d = a * id;
    // The inverse translation uses the already inverted linear part: with scale 2 and tx 6, r.a is
    // 0.5 and r.tx is -3, so x = 10 maps back to 2.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Transform::Affine Transform::LocalAffine() const {
    float rad = localRotationZ_ * mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    Affine m;
    // Scale is applied before rotation: the first column is the turned x axis times the x scale,
    // the second the turned y axis times the y scale.
    m.a = cs * localScale_.x;
    m.b = sn * localScale_.x;
    m.c = -sn * localScale_.y;
    m.d = cs * localScale_.y;
    m.tx = localPosition_.x;
    m.ty = localPosition_.y;
    return m;
}

Transform::Affine Transform::WorldAffine() const {
    Affine m = LocalAffine();
    for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalAffine() * m;
    return m;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a loop
    // World values are read before the links change, because they are computed through the old
    // parent.
    Vector3 worldPos = position();
    float worldRot = rotationZ();
    Vector3 worldScale = lossyScale();
    if (parent_) {
        auto& v = parent_->children_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    // Has to be read while parent_ is still the old one; comparing it with the state under the new
    // parent shows whether the subtree must be switched on or off.
    bool wasActive = gameObject()->activeInHierarchy();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotationZ(worldRot);
        // The local scale is the world scale divided by the new parent's: world 2 under a parent
        // of 4 gives 0.5. A parent scale of 0 cannot be divided by, so the world value is taken as
        // it is.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                       worldScale.z};
    }
    bool nowActive = gameObject()->activeInHierarchy();
    if (wasActive != nowActive) Engine::I().ActivateTree(gameObject(), nowActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // Clamped after the removal, so the index counts the other siblings only. With three children
    // the largest index is 2, which is how SetAsLastSibling's huge value lands at the end.
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    // Starts at this transform, so it counts as its own child; SetParent relies on the walk to
    // refuse loops.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    // Takes one name per round and returns this transform for an empty path. The first matching
    // child is final: if two children are called "a" and only the second holds "b", "a/b" gives
    // null.
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* ch : cur->children_) {
            // Objects waiting to be destroyed are passed over, so a replacement with the same name
            // is found instead.
            if (!ch->gameObject()->IsDestroyPending() && ch->gameObject()->name == part) {
                next = ch;
                break;
            }
        }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* ch : children_) {
        // Each child is tested before its own subtree, and that subtree before the next sibling.
        if (ch->gameObject()->name == name) return ch;
        if (Transform* t = ch->FindDeep(name)) return t;
    }
    return nullptr;
}

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    // Only the ancestors' affine matters, as a transform's own rotation and scale do not move its
    // origin; z passes through unchanged.
    Vector2 p = parent_->WorldAffine().Apply({localPosition_.x, localPosition_.y});
    return {p.x, p.y, localPosition_.z};
}

void Transform::SetPosition(Vector3 world) {
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    Vector2 p = parent_->WorldAffine().Inverse().Apply({world.x, world.y});
    localPosition_ = {p.x, p.y, world.z};
}

// World rotation is the sum of the local rotations; scale, mirroring included, never turns it. A
// fighter mirrored by a negative x scale keeps +x as its right axis and flips its moves by its own
// scale sign.
float Transform::rotationZ() const {
    float r = localRotationZ_;
    for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotationZ_;
    return r;
}

void Transform::SetRotationZ(float degrees) {
    float parentRot = parent_ ? parent_->rotationZ() : 0.0f;
    // The inverse of the sum in rotationZ: a world angle of 90 under a parent at 30 gives a local
    // 60.
    localRotationZ_ = degrees - parentRot;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 p = WorldAffine().Apply({local.x, local.y});
    return {p.x, p.y, local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector2 p = WorldAffine().Inverse().Apply({world.x, world.y});
    return {p.x, p.y, world.z};
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    float rad = rotationZ() * mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y, local.z};
}

Vector3 Transform::TransformVector(Vector3 local) const {
    Affine m = WorldAffine();
    // Leaves out tx and ty, so lengths and mirroring follow the scale but the position adds
    // nothing.
    return {m.a * local.x + m.c * local.y, m.b * local.x + m.d * local.y, local.z};
}

Vector3 Transform::right() const { return TransformDirection({1, 0, 0}); }
Vector3 Transform::up() const { return TransformDirection({0, 1, 0}); }

void Transform::Translate(Vector3 v, bool worldSpace) {
    if (worldSpace) {
        SetPosition(position() + v);
    } else {
        float rad = rotationZ() * mathf::Deg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        // The offset is turned but not scaled: at a world rotation of 90, moving by (1, 0) adds
        // (0, 1) in world space, whatever the scale.
        SetPosition(position() + Vector3{cs * v.x - sn * v.y, sn * v.x + cs * v.y, v.z});
    }
}

}  // namespace kf::engine
