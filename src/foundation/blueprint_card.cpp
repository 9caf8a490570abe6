/*
 * Fills a reward card from a hero id and an amount, and switches the card's object on or off.
 */
#include "foundation/blueprint_card.hpp"

#include "art/sprites.hpp"
#include "engine/core/transform.hpp"
#include "foundation/config_data_manager.hpp"

namespace kf {

void BlueprintCard::Show(const BlueprintItem& item) {
    if (auto* img = imgRewardIcon.Get()) {
        // The hero id is used as a row position in the hero table. Without the table or the row
        // the icon keeps its last picture, while the amount is still written and the card still
        // shown.
        const HeroDataRecord* hero = ConfigDataManager::configHeroData
                                         ? ConfigDataManager::configHeroData->At(item.id, "BlueprintCard")
                                         : nullptr;
        if (hero) img->SetSprite(art::Sprites::Get(hero->getSprite2(true)));
    }
    if (auto* t = txtRewardValue.Get()) t->SetText(std::to_string(item.value));
    if (auto* go = objReward.Get()) go->SetActive(true);
}

void BlueprintCard::Show(const BlueprintItem& item, engine::Vector3 position) {
    if (auto* go = objReward.Get()) go->transform()->SetPosition(position);
    Show(item);
}

void BlueprintCard::Off() {
    if (auto* go = objReward.Get()) go->SetActive(false);
}

}  // namespace kf
