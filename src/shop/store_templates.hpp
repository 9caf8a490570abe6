#pragma once
// The object template of the store dialog "ui/Dialog/PopupIAP": the tab strip, the title, the back
// button and the gem, coin and chest panels with their tabs wired to the dialog.
#include <vector>

namespace kf::engine {
class GameObject;
class Transform;
}  // namespace kf::engine

namespace kf {

class StoreTemplates {
public:
    // The coin packs, smallest first: coins and gem price (bigger packs give more per gem).
    static const std::vector<int>& CoinPacks();
    static const std::vector<int>& CoinPackPrices();
    // Registers the store's template and the chest's skeleton (once).
    static void EnsureRegistered();
    static engine::GameObject* BuildPopupIAP(engine::Transform* parent);
};

}  // namespace kf
