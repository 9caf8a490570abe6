/*
 * Fills one hero entry of a selection list from the hero table and reports taps to the handler
 * given to OnShow. OnShow must run first: it sets unlock, which decides whether the entry is
 * visible and whether OnClick passes the tap on. The selected state is not kept in a field but
 * read from whether the mark object is active.
 */
#include "menus/select_hero_item.hpp"

#include "art/sprites.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"

namespace kf {

namespace {
// An index outside the list clears the image instead of keeping the sprite of an earlier hero:
// with 5 names, 0 to 4 show art, while -1 and 5 clear it.
void ShowArt(engine::Image* image, const std::vector<std::string>& names, int index) {
    if (!image) return;
    if (index < 0 || index >= static_cast<int>(names.size())) {
        image->ClearSprite();
        return;
    }
    image->SetSprite(art::Sprites::Get(names[static_cast<size_t>(index)]));
}
}  // namespace

bool SelectHeroItem::isSelected() const {
    engine::GameObject* mark = objSelected.Get();
    return mark && mark->activeSelf();
}

void SelectHeroItem::OnShow(std::function<void(SelectHeroItem*)> handler) {
    onClick = std::move(handler);
    const auto& table = ConfigDataManager::configHeroData;
    const HeroDataRecord* hero = table ? table->At(fighterIndex, "SelectHeroItem") : nullptr;
    // A missing table or an unknown fighterIndex counts as locked, so the entry is hidden and its
    // art is left untouched.
    unlock = hero && hero->getUnlocked();
    if (hero) {
        const int rank = static_cast<int>(hero->getRank());
        const GameManager& gm = GameManager::I();
        if (engine::GameObject* lock = objLock.Get()) lock->SetActive(!unlock);
        ShowArt(imgBackground.Get(), unlock ? gm.spritesBG1 : gm.spritesBG1_Locked, rank);
        ShowArt(imgRank.Get(), gm.spriteRanks, rank);
        if (engine::Image* img = img_fighter.Get()) img->SetSprite(art::Sprites::Get(hero->getSprite(false)));
    }
    // Locked heroes are not offered.
    gameObject()->SetActive(unlock);
}

void SelectHeroItem::OnClick() {
    if (unlock && onClick) onClick(this);
}

// Marks this entry only; taking the mark off the one chosen before is left to the caller, through
// UnSelectedCard.
void SelectHeroItem::OnSelectedCard() {
    if (engine::GameObject* mark = objSelected.Get()) mark->SetActive(true);
}

void SelectHeroItem::UnSelectedCard() {
    if (engine::GameObject* mark = objSelected.Get()) mark->SetActive(false);
}

}  // namespace kf
