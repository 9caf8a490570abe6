#include "progression/popup_daily_gift.hpp"

#include "engine/core/game_object.hpp"

namespace kf {

void PopupDailyGift::Show(std::function<void()> _claimCallback, std::function<void(bool)> _onClose) {
    claimCallback = std::move(_claimCallback);
    onClose = std::move(_onClose);
    gameObject()->SetActive(true);
}

}  // namespace kf
