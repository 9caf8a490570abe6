#pragma once
// The bar at the top of the menu screens: coins, gems, lives and (on some screens) spin tickets,
// kept current while the bar is enabled, with shortcuts to the store's coin and gem tabs and to the
// lives dialog. It also tells the dialog manager where flying coins, gems and tickets land.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace kf {

class TopUIMenu : public engine::Component {
public:
    engine::Ref<engine::Text> txtCoin;
    engine::Ref<engine::Text> txtGem;
    engine::Ref<engine::Text> txtTicket;      // lives, "37/100"
    engine::Ref<engine::Text> txtTicketSpin;  // optional
    engine::Ref<engine::RectTransform> tfCoin;
    engine::Ref<engine::RectTransform> vtCoin;
    engine::Ref<engine::RectTransform> vtGem;
    engine::Ref<engine::RectTransform> vtTicket;  // optional
    engine::Ref<engine::RectTransform> vtDogtag;  // optional
    engine::Ref<engine::RectTransform> vtParrent;

    void OnRefreshItem();
    void OnShowCoinPacks();
    void OnShowGemPacks();
    void OnShowTicket();

    void OnEnable() override;
    void OnDisable() override;

    int refreshes = 0;  // label rewrites so far

    // Subscriptions to the balance changes the bar holds now (0 or 1).
    int subscriptionCount() const { return itemListener_ != 0 ? 1 : 0; }

    // A bar under parent, anchored top right; withSpin adds the spin-ticket group.
    static engine::GameObject* Build(engine::Transform* parent, bool withSpin);

private:
    // Tells the dialog manager where flying coins, gems, tickets and dogtags land on this bar.
    void TakeLandingPoints();
    int itemListener_ = 0;
};

}  // namespace kf
