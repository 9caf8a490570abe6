#pragma once
// The object templates of the store's dialogs: the single-reward dialog "ui/Dialog/BuyGoldDialog".
namespace kf::engine {
class GameObject;
class Transform;
}  // namespace kf::engine

namespace kf {

class ShopTemplates {
public:
    // Registers every template whose path is still free.
    static void EnsureRegistered();
    static engine::GameObject* BuildBuyGoldDialog(engine::Transform* parent);
};

}  // namespace kf
