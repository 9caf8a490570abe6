// The won-hero card: it displays fragments its payer credited, credits unpaid ones once, waits for
// the reveal before closing, and doubles once at a watched video's result.
#include "menus/popup_show_card_hero.hpp"

#include <gtest/gtest.h>

#include "engine/ui/widgets.hpp"
#include "foundation/data_manager.hpp"
#include "menus_fixture.hpp"
#include "progression/progression_templates.hpp"

namespace kf {
namespace {

class PopupShowCardHeroTest : public test::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        ProgressionTemplates::EnsureRegistered();
        MakeLayers();
        PopupShowCardHero::videoRequest = [this](const std::string&, std::function<void(bool)> done) {
            pendingVideo = std::move(done);
        };
    }
    void TearDown() override {
        PopupShowCardHero::videoRequest = nullptr;
        pendingVideo = nullptr;
        MenusTest::TearDown();
    }
    PopupShowCardHero* Open(int hero, int value, bool credited, bool x2) {
        auto p = std::make_shared<PopupShowCardHeroParams>();
        p->ID = hero;
        p->value = value;
        p->isCredited = credited;
        p->isX2 = x2;
        DialogManager::Show(DialogIndex::PopupShowCardHero, p);
        test::Step(1);
        return dynamic_cast<PopupShowCardHero*>(DialogManager::CurrentDialog());
    }
    void RunReveal(PopupShowCardHero* d) {
        for (int i = 0; i < 60 * 5 && !d->isReadyClose; ++i) test::Step(1);
    }
    std::function<void(bool)> pendingVideo;
};

TEST_F(PopupShowCardHeroTest, APaidCardOnlyDisplaysAndClosesOnlyAfterTheReveal) {
    DataManager& dm = DataManager::I();
    dm.AddFragment(3, 4, "test");  // the payer's credit
    PopupShowCardHero* d = Open(3, 4, true, false);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isSkipDevice);
    d->OnBack();  // during the reveal: nothing
    test::Step(1);
    EXPECT_TRUE(d->isShow);
    RunReveal(d);
    ASSERT_TRUE(d->isReadyClose);
    EXPECT_FALSE(d->btnVideoX2->gameObject()->activeSelf());  // no doubling offered
    EXPECT_EQ(dm.GetFragment(3), 4);
    d->OnBack();
    test::Step(30);
    EXPECT_FALSE(d->isShow);
    EXPECT_EQ(dm.GetFragment(3), 4);
}

TEST_F(PopupShowCardHeroTest, AnUnpaidCardIsCreditedOnceAndAWatchedVideoDoublesOnce) {
    DataManager& dm = DataManager::I();
    PopupShowCardHero* d = Open(2, 3, false, true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(dm.GetFragment(2), 3);
    RunReveal(d);
    ASSERT_TRUE(d->btnVideoX2->gameObject()->activeSelf());
    d->btnVideoX2->Press();
    EXPECT_FALSE(d->isReadyClose);  // closing waits for the video
    auto answer = pendingVideo;
    ASSERT_TRUE(answer);
    answer(true);
    answer(true);  // answered twice: still one doubling
    EXPECT_EQ(dm.GetFragment(2), 6);
    EXPECT_TRUE(d->isReadyClose);
}

TEST_F(PopupShowCardHeroTest, AVideoAnswerAfterTheCardClosedGrantsNothing) {
    DataManager& dm = DataManager::I();
    PopupShowCardHero* d = Open(5, 2, false, true);
    RunReveal(d);
    d->btnVideoX2->Press();
    auto answer = pendingVideo;
    DialogManager::Hide(d);  // gone while the video plays (a scene change)
    test::Step(30);
    answer(true);
    EXPECT_EQ(dm.GetFragment(5), 2);
}

}  // namespace
}  // namespace kf
