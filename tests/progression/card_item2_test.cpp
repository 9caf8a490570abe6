// The summary tile: the item or the portrait, the card background by kind, and the amount.
#include <gtest/gtest.h>

#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "reward_fixture.hpp"

namespace kf::test {
namespace {

using Popup::ShowReward::CardItem2;
using Popup::ShowReward::ItemType;
using Popup::ShowReward::PopupShowReward;

class CardItem2Test : public RewardTest {
protected:
    // Builds a whole reward popup under the canvas and hands out its first summary tile. The tile
    // belongs to that popup, and another call builds another popup and overwrites the pointer to
    // it.
    CardItem2* Tile() {
        popup = ProgressionTemplates::BuildPopupShowReward(canvas->transform());
        return popup->GetComponent<PopupShowReward>()->cardsItem2.front().Get();
    }
    // The reference is tested first, so a missing image counts as not shown.
    static bool On(const engine::Ref<engine::Image>& i) { return i && i->gameObject()->activeSelf(); }
    engine::GameObject* popup = nullptr;
};

TEST_F(CardItem2Test, BackgroundsFollowTheRankOrTheItemCardsAtTheEnd) {
    const auto& bgs = GameManager::I().spriteBluprintCardBg;
    // Expected positions are counted from the end of the list: coins, common keys and spin tickets
    // take the last but one, gems and epic keys the last. With ten names that is index 8 and index
    // 9. A hero takes the index of its own rank.
    const int n = static_cast<int>(bgs.size());
    const int heroRank = static_cast<int>(ConfigDataManager::configHeroData->records[4].getRank());
    struct Case {
        ItemType type;
        int id;
        int index;
    };
    const Case cases[] = {{ItemType::COIN, 0, n - 2},        {ItemType::COMMON_KEY, 0, n - 2},
                          {ItemType::TICKET_SPIN, 0, n - 2}, {ItemType::GEM, 0, n - 1},
                          {ItemType::EPIC_KEY, 0, n - 1},    {ItemType::STONE, 3, 5},
                          {ItemType::HERO, 4, heroRank}};
    for (const Case& c : cases)
        EXPECT_EQ(CardItem2::BackgroundName(c.type, c.id), bgs[static_cast<size_t>(c.index)])
            << static_cast<int>(c.type);
}

TEST_F(CardItem2Test, ItemsShowTheirImageAndHeroesThePortraitWithTheBadge) {
    CardItem2* tile = Tile();
    tile->OnShow(ItemType::STONE, 2, 3);
    EXPECT_TRUE(On(tile->imgMoney));
    EXPECT_FALSE(On(tile->imgIcon));
    EXPECT_FALSE(On(tile->imgIconFrag));
    EXPECT_EQ(tile->txtValue->text, "x3");
    // Compares the last two characters only, so the rest of the stone's name may change. The name
    // needs at least two characters.
    EXPECT_EQ(tile->txtName->text.substr(tile->txtName->text.size() - 2), " A");  // stone 2 is of rank A
    // The same tile is used again, so showing a hero also has to switch off the image the stone
    // left on.
    tile->OnShow(ItemType::HERO, 1, 7);
    EXPECT_FALSE(On(tile->imgMoney));
    EXPECT_TRUE(On(tile->imgIcon));
    EXPECT_TRUE(On(tile->imgIconFrag));
    EXPECT_EQ(tile->txtName->text, ConfigDataManager::configHeroData->records[1].name);
    EXPECT_EQ(tile->txtValue->text, "x7");
}

TEST_F(CardItem2Test, TheCurrencyFormLeavesTheNameAsItWas) {
    CardItem2* tile = Tile();
    // A marker text: OnShow writes the name, while OnShowItem has to leave it alone in both calls
    // below.
    tile->txtName->SetText("FREE SPIN");
    tile->OnShowItem(CurrencyType::FRAGMENT, 2, 5);
    EXPECT_TRUE(On(tile->imgIcon));
    EXPECT_FALSE(On(tile->imgMoney));
    tile->OnShowItem(CurrencyType::GOLD, 0, 900);
    EXPECT_TRUE(On(tile->imgMoney));
    EXPECT_FALSE(On(tile->imgIconFrag));
    EXPECT_EQ(tile->txtValue->text, "x900");
    EXPECT_EQ(tile->txtName->text, "FREE SPIN");
}

}  // namespace
}  // namespace kf::test
