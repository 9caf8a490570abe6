#pragma once
// One small tile of the reward summary: the item or the hero's portrait on its card background,
// with the name and the amount.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/game_enums.hpp"
#include "progression/card_data.hpp"

namespace kf::Popup::ShowReward {

class CardItem2 : public engine::Component {
public:
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Image> imgIcon;  // hero portrait
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Image> imgIconFrag;  // fragment badge
    engine::Ref<engine::Image> imgMoney;     // item image
    engine::Sprite spriteCoin, spriteGem, spriteEpicKey, spriteCommonKey, spriteTicketSpin;

    // The tile of one record.
    void OnShow(ItemType itemType, int id, int value);
    // The same tile for a currency (the free-spin popup); the name is left as it is.
    void OnShowItem(CurrencyType currency, int id, int value);

    // Card background of a record: the hero's rank, the stone's rank, or one of the two item
    // backgrounds at the end of the game state's list.
    static std::string BackgroundName(ItemType itemType, int id);

private:
    // The tile's own item image; the art kit's when the layout left one out.
    engine::Sprite SpriteFor(ItemType type) const;
    void ShowItem(const engine::Sprite& sprite);
    void ShowHero(int id);
    void ShowBackground(const std::string& name);
};

}  // namespace kf::Popup::ShowReward
