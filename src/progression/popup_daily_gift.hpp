#pragma once
// The daily-gift calendar popup. This part keeps the caller's callbacks and shows the popup.
#include <functional>

#include "engine/core/component.hpp"
#include "foundation/view_manager.hpp"

namespace kf {

class PopupDailyGift : public engine::Component, public IDailyGiftPopup {
public:
    std::function<void(bool)> onClose;
    std::function<void()> claimCallback;

    // Stores the claim and close callbacks and shows the popup.
    void Show(std::function<void()> _claimCallback, std::function<void(bool)> _onClose) override;
};

}  // namespace kf
