#pragma once
// One card of the lucky-card popup: free, locked behind a video, opened, or turned face up when
// the popup closes. A card is credited the moment it is taken; the dialog that follows only shows
// what it held.
#include <array>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_enums.hpp"

namespace kf::Popup::LuckyCard {

class PopupLuckyCard;

// One of the card face's two reward slots: coins and gems, or a hero's fragments.
struct CardItemCurrency {
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::GameObject> obj;

    // "x" and the amount; for fragments the hero's portrait.
    void OnShow(int value, CurrencyType currency, int IDHero);
};

class CardItem : public engine::Component {
public:
    enum class STATE { FREE = 0, LOCKED_VIDEO = 1, UNLOCKED = 2, UNLOCKED_2 = 3 };
    static constexpr const char* kLocation = "LuckyCard";

    engine::Ref<PopupLuckyCard> popupParent;
    int ID = 0;
    engine::Ref<engine::Image> imgBackground;
    std::array<engine::Color, 2> spriteBG{engine::Color::Hex(0x3a2f8b), engine::Color::Hex(0xfdf0c8)};
    engine::Ref<engine::Button> btnFree;
    engine::Ref<engine::Button> btnVideoAds;
    std::array<CardItemCurrency, 2> typeReward;  // 0: coins and gems, 1: hero fragments
    engine::Ref<engine::GameObject> objLock;     // the card's face
    STATE state = STATE::FREE;
    int value = 0;
    int IDHero = -1;
    CurrencyType currency = CurrencyType::GOLD;
    engine::Ref<engine::Image> imgIconCoin;
    std::string spriteCoin = "icon/coin";
    std::string spriteGem = "icon/gem";
    engine::Ref<engine::GameObject> objTick;

    // A tap on either turn button: a free card turns at once, a video-locked one after a watched
    // video; a turned card does nothing.
    void OnOpenCard();
    // Takes the card: its reward is credited and the card turned in one commit, the other free
    // cards lock, then the reward's dialog shows it. False (nothing paid) for a card already taken
    // or revealed.
    bool OpenCard();
    // Stores the content and redraws the card for its state.
    void OnRefreshUI(int _value, CurrencyType _currency, int _IDHero);
    void OnRefreshUI();
    // How many times the card has been redrawn (its look follows the state).
    int refreshCount() const { return refreshCount_; }

    // Binds both turn buttons to OnOpenCard (their listeners cleared first).
    void BindButtons();

private:
    void ShowDialog();
    int refreshCount_ = 0;
};

}  // namespace kf::Popup::LuckyCard
