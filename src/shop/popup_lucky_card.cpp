#include "shop/popup_lucky_card.hpp"

#include "engine/core/game_object.hpp"

namespace kf::Popup::LuckyCard {

void PopupLuckyCard::Awake() {
    if (auto* b = btnClose.Get()) {
        engine::Ref<PopupLuckyCard> self = this;
        b->onClick.AddListener([self] {
            if (auto* p = self.Get()) p->StartRoutine(p->IEClose());
        });
    }
}

engine::Routine PopupLuckyCard::IEClose() {
    bool turned = false;
    for (auto& ref : cardItems) {
        CardItem* card = ref.Get();
        if (!card || card->state == CardItem::STATE::UNLOCKED) continue;
        card->state = CardItem::STATE::UNLOCKED_2;
        card->OnRefreshUI(card->value, card->currency, card->IDHero);
        turned = true;
    }
    if (auto* b = btnClose.Get()) b->gameObject()->SetActive(false);
    co_await engine::Wait::Seconds(turned ? kRevealSeconds : kPlainCloseSeconds);
    gameObject()->SetActive(false);
}

}  // namespace kf::Popup::LuckyCard
