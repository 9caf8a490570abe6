/*
 * Runs one lucky card from tap to reward. A tap goes through OnOpenCard, which opens a free card
 * at once and a video-locked one only after a watched video. OpenCard then credits the content,
 * marks the card taken, redraws it, tells the popup and shows a dialog. The state steers both the
 * redraw and what a tap may do, and here it changes only after the credit has gone through. The
 * dialogs are told the amount is already paid, so they only show it.
 */
#include "shop/card_item.hpp"

#include <memory>

#include "art/icons_registry.hpp"
#include "art/sprites.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/dialog_params.hpp"
#include "menus/popup_show_card_hero.hpp"
#include "progression/reward_grant.hpp"
#include "shop/popup_lucky_card.hpp"

namespace kf::Popup::LuckyCard {

using ShowReward::CardData;
using ShowReward::ItemType;

// Leaves the icon alone for coins and gems, since CardItem::OnRefreshUI sets that one itself. When
// no hero record is found the old portrait stays, but the amount is still written.
void CardItemCurrency::OnShow(int value, CurrencyType currency, int IDHero) {
    if (engine::GameObject* o = obj.Get()) o->SetActive(true);
    if (engine::Text* t = txtValue.Get()) t->SetText("x" + std::to_string(value));
    if (currency != CurrencyType::FRAGMENT) return;
    const HeroDataRecord* hero =
        ConfigDataManager::configHeroData ? ConfigDataManager::configHeroData->At(IDHero, "LuckyCard") : nullptr;
    if (engine::Image* img = imgIcon.Get(); img && hero) img->SetSprite(art::Sprites::Get(hero->getSprite2(true)));
}

void CardItem::BindButtons() {
    engine::Ref<CardItem> self = this;
    for (engine::Button* b : {btnFree.Get(), btnVideoAds.Get()})
        if (b) {
            // Without this, binding a second time would run OnOpenCard twice for one tap.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([self] {
                if (CardItem* c = self.Get()) c->OnOpenCard();
            });
        }
}

void CardItem::OnOpenCard() {
    if (PopupLuckyCard* p = popupParent.Get(); p && p->closing()) return;
    switch (state) {
        case STATE::FREE:
            OpenCard();
            break;
        case STATE::LOCKED_VIDEO: {
            engine::Ref<CardItem> self = this;
            PopupLuckyCard* popup = popupParent.Get();
            // Remembered so that the answer can tell this showing of the popup from a later one; a
            // card without a popup uses 0 and skips that check.
            const int showing = popup ? popup->showing() : 0;
            PopupLuckyCard::AskVideo([self, showing](bool watched) {
                CardItem* c = self.Get();
                // The state is checked again because the card may have been taken or revealed
                // while the video played.
                if (!watched || !c || c->state != STATE::LOCKED_VIDEO) return;
                // An answer after the popup closed (or was shown again) turns nothing.
                PopupLuckyCard* p = c->popupParent.Get();
                if (p && (p->showing() != showing || p->closing() || !p->gameObject()->activeInHierarchy())) return;
                c->OpenCard();
            });
            break;
        }
        default:
            break;
    }
}

bool CardItem::OpenCard() {
    if (state != STATE::FREE && state != STATE::LOCKED_VIDEO) return false;
    CardData card;
    switch (currency) {
        case CurrencyType::GEM:
            card = CardData::Of(ItemType::GEM, 0, value);
            break;
        case CurrencyType::FRAGMENT:
            card = CardData::Of(ItemType::HERO, IDHero, value);
            break;
        // A currency other than gems and fragments is paid as coins, and ShowDialog shows it as
        // coins too.
        default:
            card = CardData::Of(ItemType::COIN, 0, value);
            break;
    }
    {
        engine::Prefs::Transaction tx;
        // A refused grant leaves before the commit and before the state changes, so the card can
        // still be taken.
        if (!GrantReward(card, kLocation)) {
            engine::log::Warnf("[LuckyCard] Card {} holds nothing the profile knows; nothing is paid", ID);
            return false;
        }
        tx.Commit();
    }
    state = STATE::UNLOCKED;
    OnRefreshUI();
    // Raised once this card is already UNLOCKED, so a listener going over the free cards does not
    // count this one among them.
    if (PopupLuckyCard* p = popupParent.Get()) p->OnOpenCard.Invoke();
    ShowDialog();
    return true;
}

void CardItem::ShowDialog() {
    if (currency == CurrencyType::FRAGMENT) {
        auto p = std::make_shared<PopupShowCardHeroParams>();
        p->ID = IDHero;
        p->value = value;
        p->isX2 = false;
        p->isCredited = true;
        DialogManager::Show(DialogIndex::PopupShowCardHero, p);
        return;
    }
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD_FREE);
    if (currency == CurrencyType::GEM) {
        auto p = std::make_shared<GemDialogParams>();
        p->value = value;
        p->isX2 = false;
        p->location = kLocation;
        p->isCredited = true;
        DialogManager::Show(DialogIndex::BuyGoldDialog, p);
        return;
    }
    auto p = std::make_shared<BuyGoldDialogParams>();
    p->gold = value;
    p->isX2 = false;
    p->location = kLocation;
    p->isCredited = true;
    DialogManager::Show(DialogIndex::BuyGoldDialog, p);
}

void CardItem::OnRefreshUI(int _value, CurrencyType _currency, int _IDHero) {
    value = _value;
    currency = _currency;
    IDHero = _IDHero;
    OnRefreshUI();
}

void CardItem::OnRefreshUI() {
    ++refreshCount_;
    const bool faceUp = state == STATE::UNLOCKED || state == STATE::UNLOCKED_2;
    if (engine::Button* b = btnFree.Get()) b->gameObject()->SetActive(state == STATE::FREE);
    if (engine::Button* b = btnVideoAds.Get()) b->gameObject()->SetActive(state == STATE::LOCKED_VIDEO);
    if (engine::GameObject* face = objLock.Get()) face->SetActive(faceUp);
    if (engine::Image* bg = imgBackground.Get()) bg->color = spriteBG[faceUp ? 1 : 0];
    // The tick is hidden only in UNLOCKED_2, the state of a card revealed without being taken.
    if (engine::GameObject* tick = objTick.Get()) tick->SetActive(state != STATE::UNLOCKED_2);
    const bool fragments = currency == CurrencyType::FRAGMENT;
    // Hides the slot not in use; a card redrawn with another kind of currency would otherwise show
    // both amounts.
    if (engine::GameObject* o = typeReward[fragments ? 0 : 1].obj.Get()) o->SetActive(false);
    typeReward[fragments ? 1 : 0].OnShow(value, currency, IDHero);
    if (!fragments)
        if (engine::Image* icon = imgIconCoin.Get())
            icon->SetSprite(art::ArtSprites::Get(currency == CurrencyType::GEM ? spriteGem : spriteCoin));
}

}  // namespace kf::Popup::LuckyCard
