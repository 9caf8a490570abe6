#pragma once
// Where the store dialog opens: its gem, coin or chest panel.
#include "foundation/dialog_params.hpp"

namespace kf {

class PopupIapParams : public DialogParams {
public:
    enum class TypePopup { GEMS = 1, COINS = 2, CHEST = 3 };
    int targetPanel = static_cast<int>(TypePopup::GEMS);

    PopupIapParams() = default;
    explicit PopupIapParams(TypePopup panel) : targetPanel(static_cast<int>(panel)) {}
};

}  // namespace kf
