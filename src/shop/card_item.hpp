#pragma once
// One card of the lucky-card popup: free, locked behind a video, opened, or turned face up when
// the popup closes.
#include "engine/core/component.hpp"
#include "foundation/game_enums.hpp"

namespace kf::Popup::LuckyCard {

class CardItem : public engine::Component {
public:
    enum class STATE { FREE = 0, LOCKED_VIDEO = 1, UNLOCKED = 2, UNLOCKED_2 = 3 };

    STATE state = STATE::FREE;
    int value = 0;
    CurrencyType currency = CurrencyType::GOLD;
    int IDHero = -1;

    // Redraws the card for its state with this content (face up for UNLOCKED_2).
    void OnRefreshUI(int _value, CurrencyType _currency, int _IDHero);
    // How many times the card has been redrawn (its look follows the state).
    int refreshCount() const { return refreshCount_; }

private:
    int refreshCount_ = 0;
};

}  // namespace kf::Popup::LuckyCard
