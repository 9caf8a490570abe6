// The booster dialog's hero card: a locked hero's card is off and deaf to clicks; an unlocked one
// reports itself.
#include "menus/select_hero_item.hpp"

#include <gtest/gtest.h>

#include "engine/ui/widgets.hpp"
#include "hero_widgets_scene.hpp"

namespace kf {
namespace {

// Wires by hand the parts a card needs. The background is an Image on the card's own object, while
// the portrait, rank, lock and selection mark are children that can be switched one by one. The
// mark starts off, so a fresh card does not read as selected, and fighterIndex is set before
// OnShow works out the lock state for that hero.
SelectHeroItem* MakeCard(int hero) {
    auto* go = engine::GameObject::CreateUI("Card");
    auto* card = go->AddComponent<SelectHeroItem>();
    card->img_fighter = engine::GameObject::CreateUI("Fighter", go->transform())->AddComponent<engine::Image>();
    card->imgBackground = go->AddComponent<engine::Image>();
    card->imgRank = engine::GameObject::CreateUI("Rank", go->transform())->AddComponent<engine::Image>();
    card->objLock = engine::GameObject::CreateUI("Lock", go->transform());
    auto* mark = engine::GameObject::CreateUI("Selected", go->transform());
    mark->SetActive(false);
    card->objSelected = mark;
    card->fighterIndex = hero;
    return card;
}

TEST(SelectHeroItem, ALockedHerosCardIsOffAndIgnoresClicksAnOwnedOneReportsItself) {
    test::FreshHeroWorld();
    const struct {
        int hero;
        bool owned;
    } cases[] = {{0, true}, {3, false}, {10, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        SelectHeroItem* card = MakeCard(c.hero);
        SelectHeroItem* clicked = nullptr;
        // The handler holds clicked by reference, and clicked ends with this loop round, so a card
        // must not be clicked after its own round.
        card->OnShow([&](SelectHeroItem* item) { clicked = item; });
        EXPECT_EQ(card->unlock, c.owned);
        EXPECT_EQ(card->gameObject()->activeSelf(), c.owned);
        EXPECT_EQ(card->objLock->activeSelf(), !c.owned);
        // Called directly rather than through a touch, so for hero 3 it is the card's own check
        // that keeps clicked null, not the switched-off object.
        card->OnClick();
        EXPECT_EQ(clicked, c.owned ? card : nullptr);
    }
    engine::Engine::I().Reset();
}

TEST(SelectHeroItem, TheSelectionMarkIsWhatTheCardReportsAsSelected) {
    test::FreshHeroWorld();
    SelectHeroItem* card = MakeCard(0);
    card->OnShow(nullptr);
    EXPECT_FALSE(card->isSelected());
    card->OnSelectedCard();
    EXPECT_TRUE(card->isSelected());
    EXPECT_TRUE(card->objSelected->activeSelf());
    card->UnSelectedCard();
    EXPECT_FALSE(card->isSelected());
    card->OnClick();  // no handler: nothing happens
    engine::Engine::I().Reset();
}

}  // namespace
}  // namespace kf
