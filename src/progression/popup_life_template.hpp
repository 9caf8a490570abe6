#pragma once
// The object template of the lives dialog "ui/Dialog/PopupLife".
namespace kf::engine {
class GameObject;
class Transform;
}  // namespace kf::engine

namespace kf {

class PopupLifeTemplate {
public:
    // Registers the template unless its path is taken.
    static void EnsureRegistered();
    static engine::GameObject* Build(engine::Transform* parent);
};

}  // namespace kf
