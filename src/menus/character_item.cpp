/*
 * Builds a hero tile and fills it from the hero table. Build creates the parts once as a template,
 * ShowData picks the art by rank and lock state, and SetChoosed turns the pick mark on or off;
 * what a press does is left to the code that owns the tile.
 */
#include "menus/character_item.hpp"

#include "art/sprites.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"

namespace kf {

namespace {
// An index without art clears the image, so a tile used again for another hero does not keep the
// old picture. A missing image is skipped.
void ShowArt(engine::Image* image, const std::vector<std::string>& names, int index) {
    if (!image) return;
    if (index < 0 || index >= static_cast<int>(names.size())) {
        image->ClearSprite();
        return;
    }
    image->SetSprite(art::Sprites::Get(names[static_cast<size_t>(index)]));
}
}  // namespace

void CharacterItem::ShowData(int idHero) {
    // Set before the lookup, so the tile knows its id even when the hero has no record and the
    // rest is left as it was.
    fighterIndex = idHero;
    const auto& table = ConfigDataManager::configHeroData;
    const HeroDataRecord* h = table ? table->At(idHero, "CharacterItem") : nullptr;
    if (!h) return;
    const bool unlocked = h->getUnlocked();
    const int r = static_cast<int>(h->getRank());
    const GameManager& gm = GameManager::I();
    // The same rank number indexes the open tiles, the locked tiles and the badges, so all three
    // lists must be in rank order.
    ShowArt(imgBackground.Get(), unlocked ? gm.spritesBG2 : gm.spritesBG2_Locked, r);
    ShowArt(imgRank.Get(), gm.spriteRanks, r);
    if (engine::Image* img = img_fighter.Get()) img->SetSprite(art::Sprites::Get(h->getSprite2(false)));
    _name = h->name;
    if (engine::GameObject* lock = objLock.Get()) lock->SetActive(!unlocked);
}

void CharacterItem::SetChoosed(bool isChoosed) {
    if (engine::GameObject* mark = objActive.Get()) mark->SetActive(isChoosed);
}

// Reads the flag ShowData set on the lock object; a tile without one counts as not locked.
bool CharacterItem::lockShown() const {
    engine::GameObject* lock = objLock.Get();
    return lock && lock->activeSelf();
}

void CharacterItem::RegisterTemplate() {
    // The check lets several screens call this without registering the template twice.
    if (!engine::Templates::Has(kTemplate)) engine::Templates::Register(kTemplate, Build);
}

engine::GameObject* CharacterItem::Build(engine::Transform* parent) {
    using engine::Color;
    // The hero card fills the tile; the card art carries a rank badge and, while locked, a padlock,
    // so the item's own badge sits exactly on the card's and its lock mark only shades the card.
    engine::GameObject* card = flowui::Node("CharacterItem", parent, {85, 108});
    auto* item = card->AddComponent<CharacterItem>();
    auto* bg = card->AddComponent<engine::Image>();
    item->imgBackground = bg;
    engine::GameObject* face = flowui::Node("Fighter", card->transform(), {75, 100}, {0, 0});
    auto* faceImg = face->AddComponent<engine::Image>();
    // The images laid over the card ignore the pointer, so a press anywhere on the tile reaches
    // the button on the card itself.
    faceImg->raycastTarget = false;
    item->img_fighter = faceImg;
    engine::GameObject* rank = flowui::Node("Rank", card->transform(), {22.5f, 25.5f}, {-22.5f, 33.5f});
    auto* rankImg = rank->AddComponent<engine::Image>();
    rankImg->raycastTarget = false;
    item->imgRank = rankImg;
    engine::GameObject* lock = flowui::Node("Lock", card->transform(), {85, 108});
    auto* shade = flowui::AddColourImage(lock, Color{0, 0, 0, 0.3f}, 8);
    shade->raycastTarget = false;
    item->objLock = lock;
    // Six units larger each way than the 85 by 108 card, so the ring shows around its edge.
    engine::GameObject* mark = flowui::Node("Active", card->transform(), {91, 114});
    auto* ring = mark->AddComponent<engine::Image>();
    ring->shape = engine::ImageShape::RoundedRect;
    ring->cornerRadius = 12;
    ring->color = Color{1.0f, 0.85f, 0.3f, 0.12f};
    ring->outlineWidth = 5;
    ring->outlineColor = Color::Hex(0xffd34a);
    ring->raycastTarget = false;
    mark->SetActive(false);
    item->objActive = mark;
    auto* btn = card->AddComponent<engine::Button>();
    btn->transition = engine::SelectionTransition::Scale;
    item->btnSelect = btn;
    return card;
}

}  // namespace kf
