#pragma once
// The object templates of the store's screens: the single-reward dialog "ui/Dialog/BuyGoldDialog" and
// the hero shop "ui/View/ShopView".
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
