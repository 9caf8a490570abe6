/*
 * Draws one hero's card from the saved fragment count and the hero table. The progress part needs
 * only the id and is drawn first, so a hero without a record still gets its bar and count, while
 * background, portrait and name stay as they were.
 */
#include "menus/card_hero.hpp"

#include "art/sprites.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"

namespace kf {

void CardHero::OnShow(int id) {
    gameObject()->SetActive(true);
    index_fighter = id;
    const int have = DataManager::I().GetFragment(id);
    // The cast keeps the fraction, as integer division would turn 3 of 5 into 0. Three fragments
    // give 0.6 and the not-full sprite; seven give 1.4, the full sprite and the text 7/5.
    const float fill = static_cast<float>(have) / kFragmentsPerConversion;
    if (engine::Image* bar = img_progressFragment.Get()) {
        bar->SetFillAmount(fill);
        if (sprite_progress.size() >= 2) bar->SetSprite(art::Sprites::Get(sprite_progress[fill >= 1.0f ? 0 : 1]));
    }
    if (engine::Text* t = txt_progress.Get())
        t->SetText(std::to_string(have) + "/" + std::to_string(kFragmentsPerConversion));
    const auto& table = ConfigDataManager::configHeroData;
    const HeroDataRecord* hero = table ? table->At(id, "CardHero") : nullptr;
    if (!hero) return;
    const auto& backgrounds = GameManager::I().spriteBluprintCardBg;
    const int rank = static_cast<int>(hero->getRank());
    // A rank with no entry in the list leaves the background unchanged.
    if (engine::Image* bg = imgBackground.Get(); bg && rank >= 0 && rank < static_cast<int>(backgrounds.size()))
        bg->SetSprite(art::Sprites::Get(backgrounds[static_cast<size_t>(rank)]));
    if (engine::Image* img = imgAvatar.Get()) img->SetSprite(art::Sprites::Get(hero->getSprite2(true)));
    if (engine::Text* t = txtName.Get()) t->SetText(hero->name);
}

void CardHero::OnSelectedCard(bool isSelected) {
    if (engine::GameObject* mark = objSelect.Get()) mark->SetActive(isSelected);
}

}  // namespace kf
