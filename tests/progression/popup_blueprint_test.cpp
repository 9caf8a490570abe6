// The fragment-card pick: one card per showing, its fragment granted at once, exit ending the popup,
// and the unlock offer of a locked hero holding ten fragments, which goes through the hero shop's
// fragment unlock and its refusals.
#include "progression/popup_blueprint.hpp"

#include <gtest/gtest.h>

#include "menus/message_shop_view_dialog.hpp"
#include "shop/hero_shop_fixture.hpp"

namespace kf::test {
namespace {

class PopupBlueprintTest : public HeroShopTest {
protected:
    PopupBlueprint* Open(bool* closed) {
        engine::GameObject* go = engine::Instantiate(PopupBlueprint::kTemplate, canvas->transform());
        auto* p = go ? go->GetComponent<PopupBlueprint>() : nullptr;
        if (p) p->Show([closed] { *closed = true; });
        Step(2);
        return p;
    }
    static int AllFragments() {
        int sum = 0;
        for (int i = 0; i < 15; ++i) sum += DataManager::I().GetFragment(i);
        return sum;
    }
};

TEST_F(PopupBlueprintTest, TwoTapsOpenOneCardAndGrantOneFragment) {
    bool closed = false;
    PopupBlueprint* p = Open(&closed);
    ASSERT_NE(p, nullptr);
    ASSERT_GE(p->cards.size(), 2u);
    EXPECT_FALSE(p->btnExit->gameObject()->activeSelf());
    EXPECT_TRUE(p->cards[0]->Press());
    p->cards[1]->Press();
    EXPECT_EQ(p->rewardItems.size(), 1u);
    EXPECT_EQ(AllFragments(), 1);
    EXPECT_EQ(DataManager::I().GetFragment(p->rewardItems[0].id), 1);
    EXPECT_FALSE(p->cards[0]->gameObject()->activeSelf());
    EXPECT_TRUE(p->cards[1]->gameObject()->activeSelf());
    Step(60);
    ASSERT_TRUE(p->btnExit->gameObject()->activeSelf());
    // No drawn hero can be offered: exit ends the popup.
    engine::Ref<PopupBlueprint> ref = p;
    p->btnExit->Press();
    EXPECT_TRUE(closed);
    Step(2);
    EXPECT_FALSE(ref);
}

TEST_F(PopupBlueprintTest, ALockedHeroWithTwelveFragmentsIsOfferedAndTheShopDecides) {
    ASSERT_FALSE(Hero(3).getUnlocked());
    DataManager::I().AddFragment(3, 12, "test");
    bool closed = false;
    PopupBlueprint* p = Open(&closed);
    ASSERT_NE(p, nullptr);
    p->isOpen = true;
    p->rewardItems = {{0, 1}, {3, 1}};  // hero 0 is owned already and is passed over
    ASSERT_TRUE(p->CheckUnlockCharacter());
    EXPECT_FALSE(closed);
    EXPECT_EQ(p->unlockCharId, 3);
    EXPECT_EQ(p->unlockCard.txtRewardValue->text, "12/10");

    // The hero's own requirement (story progress, then its fragments) refuses with its message.
    p->btnUnlock->Press();
    Step(3);
    EXPECT_FALSE(Hero(3).getUnlocked());
    EXPECT_NE(Message().find(Hero(3).name), std::string::npos) << Message();
    CloseDialogs();
    SetStory(Costs().GetFragmentUnlock(3).LevelRequire);
    p->btnUnlock->Press();
    Step(3);
    EXPECT_FALSE(Hero(3).getUnlocked());
    EXPECT_NE(Top<MessageShopViewDialog>(), nullptr);
    CloseDialogs();
    EXPECT_EQ(DataManager::I().GetFragment(3), 12);

    // Enough of everything: the hero shop's unlock takes the fragments and unlocks the hero.
    const int need = Costs().GetFragmentUnlock(3).value;
    DataManager::I().AddFragment(3, need - 12, "test");
    p->btnUnlock->Press();
    EXPECT_TRUE(Hero(3).getUnlocked());
    EXPECT_EQ(DataManager::I().GetFragment(3), 0);
    EXPECT_EQ(GameManager::I().player(), 3);
    p->OnExit();  // from the offer, exit ends the popup
    EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace kf::test
