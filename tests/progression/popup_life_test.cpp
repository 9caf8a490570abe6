// The lives dialog: 30 lives for 50 gems credited with the spend (the flight only shows them),
// three video refills a day checked again at the result, both refills refused while unlimited lives
// run, and the text that switches between full and the countdown.
#include "progression/popup_life.hpp"

#include <gtest/gtest.h>

#include "engine/localization/localization.hpp"
#include "foundation/message_with_option_dialog.hpp"
#include "shop/store_fixture.hpp"

namespace kf::test {
namespace {

class PopupLifeTest : public StoreTest {
protected:
    PopupLife* Open() {
        DialogManager::Show(DialogIndex::PopupLife);
        Step(1);
        return dynamic_cast<PopupLife*>(DialogManager::CurrentDialog());
    }
    static LifeSystemTask& Lives() { return *User().lifeSystem; }
};

TEST_F(PopupLifeTest, FiftyGemsBuyThirtyLivesAtOnceAndFortyNineOfferTheStore) {
    PopupLife* d = Open();
    ASSERT_NE(d, nullptr);
    DataManager& data = DataManager::I();
    Lives().SetLifeCurrent(0);
    data.AddDiamond(49 - data.diamond(), "test");
    d->OnGem();
    EXPECT_EQ(Lives().LifeCurrent(), 0);
    EXPECT_EQ(data.diamond(), 49);
    auto* msg = dynamic_cast<MessageWithOptionDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(msg, nullptr);
    msg->OnOptionButton();
    auto* store = dynamic_cast<PopupIAP*>(DialogManager::CurrentDialog());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->targetPanel, 1);
    DialogManager::Hide(store);
    Step(1);
    d = Open();
    data.AddDiamond(1, "test");
    d->OnGem();
    // Credited with the spend: a kill during the flight keeps all 30.
    EXPECT_EQ(Lives().LifeCurrent(), 30);
    EXPECT_EQ(data.diamond(), 0);
    Step(120);
    EXPECT_EQ(Lives().LifeCurrent(), 30) << "the flying lives credit nothing more";
}

TEST_F(PopupLifeTest, ThreeVideoRefillsADayThenNothingUntilTheRollover) {
    PopupLife* d = Open();
    ASSERT_NE(d, nullptr);
    Lives().SetLifeCurrent(10);
    for (int i = 1; i <= 3; ++i) {
        d->OnFree();
        ASSERT_TRUE(FinishVideo(true)) << i;
        EXPECT_EQ(d->txtRemaining->text, std::to_string(i) + "/3");
    }
    EXPECT_EQ(Lives().LifeCurrent(), 100);
    placements.clear();
    d->OnFree();
    EXPECT_TRUE(placements.empty());
    // The day rollover gives the three back.
    Left(*User()._OnedaySchedule, 0);
    DataManager::I().CheckResetNewDay();
    d->OnFree();
    ASSERT_EQ(placements.size(), 1u);
    ASSERT_TRUE(FinishVideo(true));
    EXPECT_EQ(d->txtRemaining->text, "1/3");
    EXPECT_EQ(Lives().LifeCurrent(), 130) << "refills are not capped at 100";
    // An incomplete video changes nothing; a count used up while a video ran pays nothing.
    engine::Prefs::SetInt(PopupLife::kRemainingKey, 2);
    d->OnFree();
    ASSERT_TRUE(FinishVideo(false));
    EXPECT_EQ(Lives().LifeCurrent(), 130);
    d->OnFree();
    engine::Prefs::SetInt(PopupLife::kRemainingKey, 3);
    ASSERT_TRUE(FinishVideo(true));
    EXPECT_EQ(Lives().LifeCurrent(), 130);
}

TEST_F(PopupLifeTest, UnlimitedLivesRefuseBothRefills) {
    PopupLife* d = Open();
    ASSERT_NE(d, nullptr);
    Lives().SetUnlimitedLives(1, 0);
    DataManager& data = DataManager::I();
    data.AddDiamond(100 - data.diamond(), "test");
    d->OnGem();
    d->OnFree();
    EXPECT_EQ(data.diamond(), 100);
    EXPECT_TRUE(placements.empty());
    EXPECT_EQ(engine::Prefs::GetInt(PopupLife::kRemainingKey, 0), 0);
}

TEST_F(PopupLifeTest, TheTextSaysFullOrCountsDownToTheNextLife) {
    PopupLife* d = Open();
    ASSERT_NE(d, nullptr);
    Step(2);
    EXPECT_EQ(d->txtDesc->text, engine::Localization::Get("Other.DogtagFull"));
    Lives().AddLife(-60);
    Step(70);  // the lives task notices the spend within a second
    EXPECT_EQ(d->txtDesc->text, engine::Localization::Get("Other.DogtagDesc", Lives().GetTimer()));
    EXPECT_NE(Lives().GetTimer(), "...");
}

}  // namespace
}  // namespace kf::test
