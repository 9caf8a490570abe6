/*
 * Fills, refreshes and empties one card slot, with idHero deciding whether there is a hero to show
 * again.
 */
#include "foundation/card_convert.hpp"

#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/infor_hero.hpp"

namespace kf {

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* go = o.Get()) go->SetActive(on);
}
}  // namespace

void CardConvert::OnShowData(int id) {
    if (!ConfigDataManager::configHeroData) return;
    const HeroDataRecord* hero = ConfigDataManager::configHeroData->At(id, "CardConvert");
    // Leaving before any field changes keeps the slot's previous hero intact when the id has no
    // row.
    if (!hero) return;
    idHero = id;
    isSelected = true;
    rank = static_cast<int>(hero->getRank());
    Show(objIcon, true);
    Show(objTextName, true);
    Show(objFragment, true);
    const int have = DataManager::I().GetFragment(id);
    // With a target of 5, owning 3 gives 0.6 and the in-progress sprite, and owning 5 gives 1.0
    // and the full one. A target of zero or less counts as full, which also avoids the division.
    const float fill = number_card > 0 ? static_cast<float>(have) / number_card : 1.0f;
    if (auto* img = img_progressFragment.Get()) {
        img->SetFillAmount(fill);
        if (sprite_progress.size() >= 2) hero_looks::ShowSprite(img, sprite_progress[fill >= 1.0f ? 0 : 1]);
    }
    if (auto* t = txt_progress.Get()) t->SetText(std::to_string(have) + "/" + hero_looks::ShortNumber(number_card));
    hero_looks::ShowSprite(imgBG.Get(), hero_looks::CardBackground(rank));
    hero_looks::ShowSprite(imgAvatar.Get(), hero->getSprite2(true));
    if (auto* t = txtName.Get()) t->SetText(hero->name);
}

void CardConvert::OnRefresh() {
    if (idHero >= 0) OnShowData(idHero);
}

void CardConvert::OnReset() {
    hero_looks::ShowSprite(imgBG.Get(), sprite_default);
    Show(objIcon, false);
    Show(objTextName, false);
    Show(objFragment, false);
    Show(objActive, false);
    // This is what turns a later OnRefresh into a no-op.
    idHero = -1;
    isSelected = false;
}

void CardConvert::OnSelect(bool selected) { Show(objActive, selected); }

}  // namespace kf
