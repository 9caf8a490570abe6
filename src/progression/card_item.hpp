#pragma once
// The big card of the reward reveal: it flips open on its skeleton and, when the open animation
// fires its open event, shows what the record brings (a coin, gem, key, ticket or stone with its
// name and amount, or the hero's portrait with its fragment bar). The record has been credited
// before the card is shown; the card credits nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "progression/card_data.hpp"

namespace kf::Popup::ShowReward {

class CardItem : public engine::Component {
public:
    using ItemType = ShowReward::ItemType;
    enum class AnimationName {
        IDLE = 0,
        OPEN = 1,
        OPEN_COIN = 2,
        OPEN_END = 3,
        OPEN_SL = 4,
        OPEN_SHOW = 5,
        OPEN_SHOW_COIN = 6
    };

    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::vector<std::string> skinsRank;
    std::vector<std::string> anims;  // by AnimationName
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtAddValue;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Image> imgCoin;
    engine::Sprite spriteCoin, spriteGem, spriteEpicKey, spriteCommonKey, spriteTicketSpin;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtPogress;
    std::vector<engine::Sprite> spritesProgress;  // 0 enough fragments, 1 not enough
    engine::Ref<engine::GameObject> objProgress;
    engine::Ref<engine::GameObject> objArrow;
    engine::Ref<engine::GameObject> objCoin;
    engine::Ref<engine::GameObject> objHero;
    engine::Ref<engine::GameObject> objContent;  // the content layer over the card's face

    std::string open_card = "footstep";
    std::function<void()> OnShowComplete;
    bool isShow = false;
    ItemType itemType = ItemType::HERO;
    int IDHero = 0;
    int addValue = 0;
    int oldValue = 0;
    // Fragments of the same hero that records after this one bring: they are in the profile already,
    // so the bar leaves them out.
    int laterSameHero = 0;

    // Starts the reveal of one record.
    void OnShow(ItemType itemType, int idHero, int addValue);
    // The open event shows the content; any event ends the flip.
    void HandleEvent(const engine::AnimationEvent& e);
    void OnShowMoneyUI(ItemType itemType, const engine::Sprite& sprite, int AddValue, const std::string& name_item);
    void OnShowStoneUI(int AddValue, int ID);
    void OnShowHeroProfile(int IDHero, int AddValue);
    // The hero card after its doubling video: the amount reads twice the record, the bar counts the
    // record as it stands in the profile.
    void OnShowHeroProfile2(int IDHero, int AddValue);
    void OnShowContent(bool isShow);

    // The item image of a kind ("icon/coin" …); the white sprite for heroes.
    static engine::Sprite ItemSprite(ItemType type);
    // The localized name of an item kind or stone, in upper case ("COIN", "SOUL AA").
    static std::string ItemName(ItemType type, int id);

    void Awake() override;
    void Start() override;

private:
    void Listen();
    void ShowHeroProgress(int IDHero, int AddValue);
    int eventListener_ = 0;
    const void* listenedState_ = nullptr;  // compared only, never followed
};

}  // namespace kf::Popup::ShowReward
