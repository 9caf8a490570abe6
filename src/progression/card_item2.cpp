/*
 * Fills one summary tile with a picture, a card background and an amount, either from a reward
 * record or from a currency. Both entry points choose between ShowHero and ShowItem, then pass the
 * name found by BackgroundName to ShowBackground. OnShowItem first translates the currency into an
 * item type and leaves the name text untouched. Stone images and backgrounds come from the game
 * manager's lists, while names and fallback item images come from CardItem.
 */
#include "progression/card_item2.hpp"

#include <algorithm>

#include "art/sprites.hpp"
#include "engine/core/game_object.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "progression/card_item.hpp"

namespace kf::Popup::ShowReward {

namespace {
const HeroDataRecord* Hero(int id) {
    const auto& table = ConfigDataManager::configHeroData;
    return table ? table->At(id, "CardItem2") : nullptr;
}
// The game state's stone image of the kind (the nearest kind's outside the table).
engine::Sprite StoneSprite(int id) {
    const auto& stones = GameManager::I().spritesStone;
    if (stones.empty()) return art::Sprites::Get("stone_0");
    // With 4 images, id 9 takes the last one and a negative id the first.
    return art::Sprites::Get(stones[static_cast<size_t>(std::clamp(id, 0, static_cast<int>(stones.size()) - 1))]);
}
void Show(const engine::Ref<engine::Image>& img, bool on) {
    if (auto* i = img.Get()) i->gameObject()->SetActive(on);
}
}  // namespace

// Turns the record into an index from the front of the list (hero rank, stone kind plus two) or
// from its end (other items). With 7 backgrounds a gem takes index 6, a coin 5 and stone 1 index
// 3. The list's order is therefore part of the rule: new entries shift what the items at the end
// get.
std::string CardItem2::BackgroundName(ItemType itemType, int id) {
    const std::vector<std::string>& bgs = GameManager::I().spriteBluprintCardBg;
    if (bgs.empty()) return {};
    const int n = static_cast<int>(bgs.size());
    int index = n - 2;
    switch (itemType) {
        case ItemType::GEM:
        case ItemType::EPIC_KEY:
            index = n - 1;
            break;
        case ItemType::COIN:
        case ItemType::COMMON_KEY:
        case ItemType::TICKET_SPIN:
            index = n - 2;
            break;
        case ItemType::STONE:
            index = id + 2;
            break;
        case ItemType::HERO:
            // A hero that the table does not have keeps the starting index, the background before
            // the last.
            if (const HeroDataRecord* h = Hero(id)) index = static_cast<int>(h->getRank());
            break;
    }
    // The clamp also covers a list with one entry, where n - 2 is -1 and becomes 0.
    return bgs[static_cast<size_t>(std::clamp(index, 0, n - 1))];
}

// Types not named here fall through to the ticket image, so both callers sort out heroes and
// stones first.
engine::Sprite CardItem2::SpriteFor(ItemType type) const {
    const engine::Sprite* own = type == ItemType::COIN         ? &spriteCoin
                                : type == ItemType::GEM        ? &spriteGem
                                : type == ItemType::EPIC_KEY   ? &spriteEpicKey
                                : type == ItemType::COMMON_KEY ? &spriteCommonKey
                                                               : &spriteTicketSpin;
    return own->texture != engine::Textures::kWhite ? *own : CardItem::ItemSprite(type);
}

void CardItem2::ShowBackground(const std::string& name) {
    // With an empty name the tile keeps the background it had.
    if (auto* bg = imgBackground.Get(); bg && !name.empty()) bg->SetSprite(art::Sprites::Get(name));
}

// ShowItem and ShowHero switch the same three images in opposite ways, so a tile can be reused for
// another kind without leftovers of the former one. An image added to one has to be switched in
// the other too.
void CardItem2::ShowItem(const engine::Sprite& sprite) {
    Show(imgMoney, true);
    Show(imgIcon, false);
    Show(imgIconFrag, false);
    if (auto* m = imgMoney.Get()) m->SetSprite(sprite);
}

void CardItem2::ShowHero(int id) {
    Show(imgMoney, false);
    Show(imgIcon, true);
    Show(imgIconFrag, true);
    // For an unknown hero the portrait is shown with whatever sprite it already has.
    if (auto* icon = imgIcon.Get())
        if (const HeroDataRecord* h = Hero(id)) icon->SetSprite(art::Sprites::Get(h->getSprite2(true)));
}

void CardItem2::OnShow(ItemType itemType, int id, int value) {
    gameObject()->SetActive(true);
    if (itemType == ItemType::HERO) {
        ShowHero(id);
    } else if (itemType == ItemType::STONE) {
        ShowItem(StoneSprite(id));
    } else {
        ShowItem(SpriteFor(itemType));
    }
    ShowBackground(BackgroundName(itemType, id));
    if (auto* t = txtName.Get()) t->SetText(CardItem::ItemName(itemType, id));
    if (auto* t = txtValue.Get()) t->SetText("x" + std::to_string(value));
}

void CardItem2::OnShowItem(CurrencyType currency, int id, int value) {
    gameObject()->SetActive(true);
    ItemType kind = ItemType::COIN;
    bool known = true;
    switch (currency) {
        case CurrencyType::GOLD:
            kind = ItemType::COIN;
            break;
        case CurrencyType::FRAGMENT:
            // Fragments are shown as their hero, so id is a hero id here; for stones it is the
            // stone kind.
            kind = ItemType::HERO;
            break;
        case CurrencyType::GEM:
            kind = ItemType::GEM;
            break;
        case CurrencyType::KEY_EPIC:
            kind = ItemType::EPIC_KEY;
            break;
        case CurrencyType::KEY_COMMON:
            kind = ItemType::COMMON_KEY;
            break;
        case CurrencyType::STONE:
            kind = ItemType::STONE;
            break;
        case CurrencyType::TICKET_SPIN:
            kind = ItemType::TICKET_SPIN;
            break;
        default:
            // A currency without a matching item type leaves picture and background as they were;
            // the amount below is still written.
            known = false;
            break;
    }
    if (known) {
        if (kind == ItemType::HERO)
            ShowHero(id);
        else if (kind == ItemType::STONE)
            ShowItem(StoneSprite(id));
        else
            ShowItem(SpriteFor(kind));
        ShowBackground(BackgroundName(kind, id));
    }
    if (auto* t = txtValue.Get()) t->SetText("x" + std::to_string(value));
}

}  // namespace kf::Popup::ShowReward
