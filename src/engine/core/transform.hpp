#pragma once
// Placement of a game object: parent and children, local position, z rotation and scale
// (a negative x scale mirrors), and the world-space views of them.
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/component.hpp"

namespace kf::engine {

class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const { return parent_; }
    // Keeps the world placement by default, like re-parenting in a scene editor.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    // Direct child by name, or a path "a/b/c" of names below this one.
    Transform* Find(std::string_view path) const;
    // First descendant (depth first, this excluded) with the name.
    Transform* FindDeep(std::string_view name) const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    // Degrees about z.
    float localRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees) { localRotationZ_ = degrees; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotationZ() const;
    void SetRotationZ(float degrees);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Turns a direction by the world rotation only: scale and mirroring leave it alone.
    Vector3 TransformDirection(Vector3 local) const;
    // Maps a vector through rotation and scale (mirroring included), without the position.
    Vector3 TransformVector(Vector3 local) const;
    // Unit axes of the world rotation; a negative scale does not flip them.
    Vector3 right() const;
    Vector3 up() const;
    // Moves by v in local axes (or world axes when worldSpace).
    void Translate(Vector3 v, bool worldSpace = false);

    // 2D affine of this transform in world space: x' = a x + c y + tx, y' = b x + d y + ty.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        Affine operator*(const Affine& o) const;
        Affine Inverse() const;
    };
    Affine LocalAffine() const;
    Affine WorldAffine() const;

private:
    friend class GameObject;
    friend class Engine;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Vector3 localScale_{1, 1, 1};
    float localRotationZ_ = 0;
};

}  // namespace kf::engine
