// The unlock celebration: the unlock form stores the unlock and the active hero as it opens (so
// closing or quitting mid-effect keeps it), the back key and button wait for the effect's end, and
// the rank-up form touches neither the unlock nor the team.
#include "progression/popup_unlock.hpp"

#include <gtest/gtest.h>

#include "shop/hero_shop_fixture.hpp"

namespace kf::test {
namespace {

class PopupUnlockTest : public HeroShopTest {
protected:
    PopupUnlock* Open(int hero, bool rankup) {
        auto p = std::make_shared<PopupUnlockParams>();
        p->ID = hero;
        p->isRankup = rankup;
        DialogManager::Show(DialogIndex::PopupUnlock, p);
        return Top<PopupUnlock>();
    }
};

TEST_F(PopupUnlockTest, TheUnlockIsStoredAtEntryWithTheSlotSwap) {
    GameManager& gm = GameManager::I();
    gm.SetPlayer(0);
    gm.SetPlayer2(10);
    gm.SetPlayer3(14);
    ASSERT_FALSE(Hero(1).getUnlocked());
    PopupUnlock* d = Open(1, false);
    ASSERT_NE(d, nullptr);
    // Before a single frame of the effect.
    EXPECT_EQ(engine::Prefs::GetInt(Hero(1).UnlockKey(), 0), 1);
    EXPECT_EQ(gm.player(), 1);
    EXPECT_EQ(gm.player2(), 10);
    EXPECT_EQ(gm.player3(), 14);
    EXPECT_NE(d->txtLevel->text.find("1/"), std::string::npos);
    // The game goes away mid-effect: the unlock stays.
    engine::Engine::I().Reset();
    EXPECT_EQ(engine::Prefs::GetInt(Hero(1).UnlockKey(), 0), 1);
}

TEST_F(PopupUnlockTest, BackWaitsForTheEffectsEndEveryShowing) {
    for (int showing = 0; showing < 2; ++showing) {
        PopupUnlock* d = Open(10, true);
        ASSERT_NE(d, nullptr);
        Step(10);
        EXPECT_FALSE(d->btnBack->gameObject()->activeSelf());
        EXPECT_FALSE(ViewManager::I().OnDeviceBack() && !d->isShow) << showing;
        d->OnBack();
        Step(2);
        EXPECT_EQ(Top<PopupUnlock>(), d) << "closed mid-effect on showing " << showing;
        Step(150);  // "uprank", then "end"
        EXPECT_TRUE(d->btnBack->gameObject()->activeSelf());
        EXPECT_FALSE(d->isSkipDevice);
        d->OnBack();
        Step(30);
        EXPECT_FALSE(d->isShow);
    }
}

TEST_F(PopupUnlockTest, TheRankUpFormLeavesUnlockAndTeamAlone) {
    GameManager& gm = GameManager::I();
    gm.SetPlayer(0);
    PopupUnlock* d = Open(2, true);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(Hero(2).getUnlocked());
    EXPECT_EQ(gm.player(), 0);
    EXPECT_NE(d->txtRank->text.find(hero_looks::RankName(static_cast<int>(Hero(2).getRank()))), std::string::npos);
}

}  // namespace
}  // namespace kf::test
