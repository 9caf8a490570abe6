// The lose popup: the upgrade guide armed once, the talent button's lock, the back key closing a
// dialog first, and the first way out winning.
#include "flow/popup_lose.hpp"

#include <gtest/gtest.h>

#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/booster_dialog.hpp"
#include "menu_dialog_scene.hpp"

namespace kf {
namespace {

// Shows the lose popup over the menu layers, in versus mode with hero 0 as the current player.
class PopupLoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        layers = test::MakeMenuLayers();
        engine::Localization::SetLanguage("English");
        GameManager::I().gameMode = GameMode::VERSUS;
        GameManager::I().SetPlayer(0);
    }
    void TearDown() override { engine::Engine::I().Reset(); }
    // Returns null when the view manager holds no popup. The single step lets the popup run a
    // frame before a test reads it.
    PopupLose* Show() {
        layers.views->ShowLose();
        test::Step(1);
        return layers.views->_PopupLose ? layers.views->_PopupLose->GetComponent<PopupLose>() : nullptr;
    }
    test::MenuLayers layers;
};

TEST_F(PopupLoseTest, TheUpgradeGuideIsArmedOnceWhenTheHeroCanBeUpgraded) {
    DataManager& dm = DataManager::I();
    ASSERT_FALSE(PopupLose::CanUpgradeNow(0));  // a new player has nothing
    PopupLose* p = Show();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(PopupLose::kGuideKey, 0), 0);
    // Hidden first, so that the next Show is a new showing that looks at the guide again.
    p->gameObject()->SetActive(false);

    dm.AddGold(1000000, "test");
    dm.AddDiamond(100000, "test");
    dm.AddFragment(0, 500, "test");
    ASSERT_TRUE(PopupLose::CanUpgradeNow(0));
    p = Show();
    EXPECT_EQ(engine::Prefs::GetInt(PopupLose::kGuideKey, 0), 1);
    // The key reads 0 before the guide is armed, 1 once armed and 2 after it ran. A showing that
    // armed it again would put back 1 and fail the last check.
    engine::Prefs::SetInt(PopupLose::kGuideKey, 2);  // the guide ran
    p->gameObject()->SetActive(false);
    Show();
    EXPECT_EQ(engine::Prefs::GetInt(PopupLose::kGuideKey, 0), 2);
}

TEST(PopupLoseRules, TalentsOpenAfterTheFirstFiveLevels) {
    // Total levels count from 0, so 0 to 4 are the first five and 5 is the first that opens the
    // talents.
    EXPECT_FALSE(PopupLose::TalentsOpen(0));
    EXPECT_FALSE(PopupLose::TalentsOpen(4));
    EXPECT_TRUE(PopupLose::TalentsOpen(5));
}

TEST_F(PopupLoseTest, ALockedTalentButtonShowsTheWarningAndTheBackKeyClosesItFirst) {
    PopupLose* p = Show();
    ASSERT_NE(p, nullptr);
    // Guards the premise: up to total level 4 the talents are locked, so OnTalents has to take the
    // warning path.
    ASSERT_LE(GameManager::I().GetTotalLevel(), 4);
    p->OnTalents();
    test::Step(1);
    BaseDialog* shown = DialogManager::CurrentDialog();
    ASSERT_TRUE(shown && shown->isShow);
    EXPECT_EQ(shown->dialogID, DialogIndex::MessageDialog);
    p->OnBackKey();
    // Half a second of steps for the dialog to finish hiding.
    test::Step(30);
    EXPECT_FALSE(shown->isShow);
    EXPECT_FALSE(p->leaving());  // the key closed the dialog, not the popup
}

TEST_F(PopupLoseTest, ReplayOpensTheBoosterDialogAndTheFirstWayOutWins) {
    // Set before the showing; the booster dialog must receive this same pair as PrevLevel and
    // PrevMap.
    SelectMapView::LevelSelected = 6;
    SelectMapView::MapSelected = 1;
    PopupLose* p = Show();
    ASSERT_NE(p, nullptr);
    p->OnReplay();
    test::Step(1);
    auto* booster = test::ShownDialog<BoosterDialog>();
    ASSERT_NE(booster, nullptr);
    ASSERT_TRUE(booster->_params);
    EXPECT_EQ(booster->_params->eType, BoosterDialogParams::EType::REPLAY);
    EXPECT_EQ(booster->_params->PrevLevel, 6);
    EXPECT_EQ(booster->_params->PrevMap, 1);
    EXPECT_TRUE(p->leaving());
    // An unchanged view index is how the test sees that OnHome was ignored.
    const auto view = GameManager::I().defaultViewIndex;
    p->OnHome();  // a second way out while the first goes on does nothing
    EXPECT_EQ(GameManager::I().defaultViewIndex, view);
}

}  // namespace
}  // namespace kf
