#include "shop/card_item.hpp"

namespace kf::Popup::LuckyCard {

void CardItem::OnRefreshUI(int _value, CurrencyType _currency, int _IDHero) {
    value = _value;
    currency = _currency;
    IDHero = _IDHero;
    ++refreshCount_;
}

}  // namespace kf::Popup::LuckyCard
