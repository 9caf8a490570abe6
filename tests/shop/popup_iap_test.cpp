// The store dialog: it opens on the caller's panel with that tab pressed in and the title of the
// panel, another tab switches it, and the tab notes follow the video timers, the chest timers and
// the keys, at once on a balance change.
#include <gtest/gtest.h>

#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "shop/store_fixture.hpp"

namespace kf::test {
namespace {

using Panel = PopupIapParams::TypePopup;

class PopupIAPTest : public StoreTest {
protected:
    static bool On(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static void ExpectShown(PopupIAP& d, int panel, const char* titleKey) {
        for (int i = 1; i <= 3; ++i) {
            auto* t = d.toggles[static_cast<size_t>(i)].Get();
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->isOn(), i == panel) << "tab " << i;
            EXPECT_EQ(t->interactable(), i != panel) << "tab " << i;
            EXPECT_EQ(On(d.panels[static_cast<size_t>(i)]), i == panel) << "panel " << i;
        }
        EXPECT_EQ(d.txtTitle->text, engine::unicode::ToUpper(engine::Localization::Get(titleKey)));
    }
};

TEST_F(PopupIAPTest, OpensOnTheCallersPanelAndTheTabsSwitchIt) {
    const struct {
        Panel panel;
        const char* title;
    } cases[] = {{Panel::GEMS, "Gem.Title"}, {Panel::COINS, "Coin.Title"}, {Panel::CHEST, "Chest.Title"}};
    for (const auto& c : cases) {
        PopupIAP* d = OpenStore(c.panel);
        ASSERT_NE(d, nullptr);
        ExpectShown(*d, static_cast<int>(c.panel), c.title);
        DialogManager::Hide(d);
        Step(1);
    }
    PopupIAP* d = OpenStore(Panel::COINS);
    ASSERT_NE(d, nullptr);
    // The shown tab takes no tap; another one switches the panel, its colour and the title.
    EXPECT_FALSE(d->toggles[2]->Press());
    ExpectShown(*d, 2, "Coin.Title");
    EXPECT_TRUE(engine::UI::Click(d->toggles[3]->gameObject()));
    ExpectShown(*d, 3, "Chest.Title");
    EXPECT_EQ(d->txtNameTabs[3]->color, d->colorsNameTab[0]);
    EXPECT_EQ(d->txtNameTabs[2]->color, d->colorsNameTab[1]);
}

TEST_F(PopupIAPTest, OpenedWithoutAPanelTheStoreStaysClosed) {
    DialogManager::Show(DialogIndex::PopupIAP);
    Step(1);
    auto* d = engine::FindObjectOfType<PopupIAP>();
    EXPECT_TRUE(d == nullptr || !d->gameObject()->activeInHierarchy());
}

TEST_F(PopupIAPTest, TheNotesFollowTheVideoTimersTheChestTimersAndTheKeys) {
    CurrentUser& u = User();
    Left(*u._CommonChestSchedule, kHour);
    Left(*u._EpicChestSchedule, kHour);
    Left(*u._freeCoinVideoSchedule, kHour);
    Left(*u._freeGemVideoSchedule, kHour);
    // The plain free-coin and free-gem timers have run out for good: they light no note.
    Left(*u._freeCoinSchedule, 0);
    Left(*u._freeGemSchedule, 0);
    PopupIAP* d = OpenStore(Panel::GEMS);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(On(d->objGemsNote));
    EXPECT_FALSE(On(d->objCoinsNote));
    EXPECT_FALSE(On(d->objChestNote));
    DataManager::I().AddCommonKey(1, "test");  // the balance change refreshes the notes at once
    EXPECT_TRUE(On(d->objChestNote));
    DataManager::I().SpendCommonKey(1, "test");
    EXPECT_FALSE(On(d->objChestNote));
    Left(*u._EpicChestSchedule, 0);
    Left(*u._freeGemVideoSchedule, 0);
    d->ShowCoin();
    EXPECT_TRUE(On(d->objChestNote));
    EXPECT_TRUE(On(d->objGemsNote));
    EXPECT_FALSE(On(d->objCoinsNote));
    DialogManager::Hide(d);
    Step(1);
    Left(*u._freeCoinVideoSchedule, 0);
    DataManager::I().AddGold(10, "test");  // no longer subscribed
    EXPECT_FALSE(On(d->objCoinsNote));
}

}  // namespace
}  // namespace kf::test
