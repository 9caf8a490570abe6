// The revive popup: the first-time panel, stored free revivals, the gem price, the real-time
// countdown while the game's time stands still, and one choice per showing.
#include "flow/popup_revive.hpp"

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "menu_dialog_scene.hpp"

namespace kf {
namespace {

// Shows the revive popup with its video request replaced: the answer callback is kept in
// pendingVideo, so that a test decides when the video ends and whether it was watched.
class PopupReviveTest : public ::testing::Test {
protected:
    void SetUp() override {
        layers = test::MakeMenuLayers();
        engine::Localization::SetLanguage("English");
        PopupRevive::videoRequest = [this](const std::string&, std::function<void(bool)> done) {
            pendingVideo = std::move(done);
        };
    }
    void TearDown() override {
        // The request is static and its lambda holds this fixture's pointer, so it must go before
        // the fixture does.
        PopupRevive::videoRequest = nullptr;
        pendingVideo = nullptr;
        engine::Engine::I().Reset();
    }
    PopupRevive* Show() {
        layers.views->ShowRevive();
        test::Step(1);
        return layers.views->_PopupRevive ? layers.views->_PopupRevive->GetComponent<PopupRevive>() : nullptr;
    }
    // Asks for the whole hierarchy, so a button under a hidden panel counts as hidden too. An
    // empty reference is not shown.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
    // The daily mission's counter, which shows whether a revival was counted once, twice or not at
    // all.
    static int Revives() {
        return DataManager::I().GetDailyMission(static_cast<int>(ConfigDailyMissionRecord::TypeMission::REVIVE)).number;
    }
    test::MenuLayers layers;
    std::function<void(bool)> pendingVideo;
};

TEST(PopupReviveRules, TheHealthShareReadsAWholePercent) {
    EXPECT_EQ(PopupRevive::RevivePercent(0.0f), "30%");
    // The share is added to a base of 30 percent, and the float sum must still print as a whole
    // number.
    EXPECT_EQ(PopupRevive::RevivePercent(0.1f), "40%");
}

TEST_F(PopupReviveTest, TheFirstShowingOffersAFreeRevivalThenTheNormalPanel) {
    const int gems = DataManager::I().diamond();
    PopupRevive* p = Show();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(p->objTutorial->activeSelf());
    EXPECT_FALSE(p->objNormal->activeSelf());
    EXPECT_NE(p->txtDesc->text.find("30%"), std::string::npos);
    p->btnFree->Press();
    EXPECT_EQ(p->outcome(), PopupRevive::Outcome::Revived);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(DataManager::I().diamond(), gems);
    EXPECT_EQ(Revives(), 1);
    p->btnFree->Press();  // one choice per showing
    EXPECT_EQ(Revives(), 1);
    p = Show();
    EXPECT_TRUE(p->objNormal->activeSelf());
    EXPECT_FALSE(p->objTutorial->activeSelf());
}

TEST_F(PopupReviveTest, AStoredFreeRevivalReplacesTheGemOfferAndIsSpentOnce) {
    // With this key at 1 the first-time panel is skipped and the normal one shows, as after a
    // first showing.
    engine::Prefs::SetInt(PopupRevive::kTutorialKey, 1);
    DataManager::I().saveData.freeRevival = 1;
    PopupRevive* p = Show();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->btnFreeRevival->activeSelf());
    EXPECT_FALSE(Shown(p->btnReviveGem));
    EXPECT_EQ(p->txtFreeRevival->text, "x1");
    p->OnFreeRevival();
    EXPECT_EQ(p->outcome(), PopupRevive::Outcome::Revived);
    EXPECT_EQ(DataManager::I().saveData.freeRevival, 0);
    EXPECT_FALSE(DataManager::I().SpendFreeRevival("test"));  // none left: refused
    p = Show();
    EXPECT_FALSE(p->btnFreeRevival->activeSelf());
    EXPECT_TRUE(Shown(p->btnReviveGem));
}

TEST_F(PopupReviveTest, With99GemsThePriceIsRedAndTheCountdownEndsTheBattleInRealTime) {
    engine::Prefs::SetInt(PopupRevive::kTutorialKey, 1);
    // The price is 100 gems, so 99 is one short. The press must then take nothing and leave the
    // choice open.
    DataManager::I().AddDiamond(99, "test");
    PopupRevive* p = Show();
    ASSERT_NE(p, nullptr);
    // White would have full green, so any other value tells the warning colour from it.
    EXPECT_NE(p->txtGem->color.g, 1.0f);  // red
    p->btnReviveGem->Press();
    EXPECT_EQ(p->outcome(), PopupRevive::Outcome::Open);
    EXPECT_EQ(DataManager::I().diamond(), 99);
    EXPECT_FALSE(Shown(p->btnNoThank));
    // Sixty steps make a second, and the extra five carry the test past the boundary. Both waits
    // together are 185 + 425 = 610 steps, just over ten seconds.
    test::Step(60 * 3 + 5);
    EXPECT_TRUE(Shown(p->btnNoThank));  // after 3 s although time stands still
    test::Step(60 * 7 + 5);
    EXPECT_EQ(p->outcome(), PopupRevive::Outcome::Lost);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(PopupReviveTest, GemsRevivalSpendsAndCountsTogether) {
    engine::Prefs::SetInt(PopupRevive::kTutorialKey, 1);
    DataManager::I().AddDiamond(150, "test");
    PopupRevive* p = Show();
    p->btnReviveGem->Press();
    EXPECT_EQ(p->outcome(), PopupRevive::Outcome::Revived);
    // 150 - 100 = 50.
    EXPECT_EQ(DataManager::I().diamond(), 50);
    EXPECT_EQ(Revives(), 1);
}

TEST_F(PopupReviveTest, AnUnwatchedVideoResumesTheCountdownAndALateAnswerDoesNothing) {
    engine::Prefs::SetInt(PopupRevive::kTutorialKey, 1);
    PopupRevive* p = Show();
    ASSERT_NE(p, nullptr);
    test::Step(60 * 4);
    p->btnRevive->Press();
    // With four of about ten seconds gone, the eight seconds below would end the battle if the
    // countdown ran on. The comparison is exact because the timer may not move at all.
    const float left = p->timer;
    test::Step(60 * 8);  // the countdown stands while the video plays
    EXPECT_EQ(p->timer, left);
    EXPECT_FALSE(p->btnNoThank->Press());  // the buttons wait for the video
    // Kept in a local, so that the same callback can be called a second time after the battle is
    // lost.
    auto answer = std::move(pendingVideo);
    answer(false);
    EXPECT_EQ(p->outcome(), PopupRevive::Outcome::Open);
    // Four seconds before the video and seven after it pass the ten of the countdown.
    test::Step(60 * 7);
    EXPECT_EQ(p->outcome(), PopupRevive::Outcome::Lost);
    answer(true);  // a late answer revives nobody
    EXPECT_EQ(p->outcome(), PopupRevive::Outcome::Lost);
    EXPECT_EQ(Revives(), 0);
}

TEST_F(PopupReviveTest, DeclineLosesAtOnce) {
    engine::Prefs::SetInt(PopupRevive::kTutorialKey, 1);
    PopupRevive* p = Show();
    // The decline button appears only after three seconds, so the press has to wait for it.
    test::Step(60 * 3 + 5);
    p->btnNoThank->Press();
    EXPECT_EQ(p->outcome(), PopupRevive::Outcome::Lost);
    EXPECT_EQ(Revives(), 0);
}

}  // namespace
}  // namespace kf
