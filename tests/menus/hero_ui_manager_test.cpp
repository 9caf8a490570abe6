// The hero portrait: the form it shows, a repeated show that loads nothing, the last form, and a
// form past the authored skins.
#include "menus/hero_ui_manager.hpp"

#include <gtest/gtest.h>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/ui/widgets.hpp"
#include "hero_widgets_scene.hpp"

namespace kf {
namespace {

// Puts the rig's graphic and the portrait on one object under a canvas. Both pointers refer to
// components of the engine's world, so they are of no use after TearDown resets it.
class HeroPortrait : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshHeroWorld();
        auto* canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* go = engine::GameObject::CreateUI("Portrait", canvas->transform());
        graphic = go->AddComponent<engine::SkeletonGraphic>();
        portrait = go->AddComponent<HeroUIManager>();
        portrait->skeleton = graphic;
        portrait->UseArtKitNames();
        // Starts hidden, so a test can tell that OnShow turned it on.
        go->SetActive(false);
    }
    void TearDown() override { engine::Engine::I().Reset(); }
    // No skin gives an empty name, so a comparison fails with a readable message instead of
    // following a null pointer.
    std::string Skin() const { return graphic->skeleton()->skin() ? graphic->skeleton()->skin()->name() : ""; }
    std::string Playing() const {
        auto* t = graphic->state()->GetCurrent(0);
        return t && t->animation ? t->animation->name() : "";
    }
    engine::SkeletonGraphic* graphic = nullptr;
    HeroUIManager* portrait = nullptr;
};

TEST_F(HeroPortrait, ShowsTheCurrentFormAndTheNextOneOfAHeroWithTwoRankUps) {
    // Skins are numbered from zero, so two rank-ups show dresk_form2, the third form, and the next
    // one is dresk_form3.
    test::SetRankUps(3, 2);
    portrait->OnShow(3, true);
    EXPECT_TRUE(portrait->gameObject()->activeSelf());
    EXPECT_EQ(Skin(), "dresk_form2");
    EXPECT_EQ(Playing(), "animation");
    portrait->gameObject()->SetActive(false);
    portrait->OnShowNextRank(3, true);
    EXPECT_EQ(Skin(), "dresk_form3");
    EXPECT_FALSE(portrait->gameObject()->activeSelf());  // the preview leaves the portrait as it was
}

TEST_F(HeroPortrait, TheSameHeroShownAgainLoadsNothingAndRestartsItsCycle) {
    portrait->OnShow(5, true);
    ASSERT_EQ(portrait->loadCount(), 1);
    const auto rig = graphic->skeletonDataAsset;
    // Moves the cycle off its start, so that the zero read after the second OnShow means a restart
    // and not a track that had yet to run.
    test::Step(30);
    ASSERT_GT(graphic->state()->GetCurrent(0)->trackTime, 0.0f);
    portrait->OnShow(5, true);
    EXPECT_EQ(portrait->loadCount(), 1);
    EXPECT_EQ(graphic->skeletonDataAsset, rig);
    EXPECT_FLOAT_EQ(graphic->state()->GetCurrent(0)->trackTime, 0.0f);
    // Another hero must load again, which shows that the count above stayed at 1 because the hero
    // was the same.
    portrait->OnShow(6, true);
    EXPECT_EQ(portrait->loadCount(), 2);
    EXPECT_NE(graphic->skeletonDataAsset, rig);
}

TEST_F(HeroPortrait, TheLastFormWhateverTheHerosProgressAndTheLastOneForAFormPastTheSkins) {
    portrait->OnShowRankMax(2);
    EXPECT_EQ(Skin(), "cato_form4");
    // Form 9 is held at the last index: five skins run from 0 to 4.
    portrait->OnShowRank(2, 9);  // past the five authored skins
    EXPECT_EQ(Skin(), "cato_form4");
}

TEST_F(HeroPortrait, SharedModeSwitchesSkinAndCycleOnTheRigAlreadyThere) {
    portrait->OnShow(1, false);
    EXPECT_EQ(graphic->skeletonDataAsset->name(), "All");
    const auto rig = graphic->skeletonDataAsset;
    // With three arguments the second picks the cycle and the third the skin: 6 plays rank_6 while
    // 3 wears brivana_form3.
    portrait->OnShowRank(1, 6, 3);
    EXPECT_EQ(graphic->skeletonDataAsset, rig);
    EXPECT_EQ(Skin(), "brivana_form3");
    EXPECT_EQ(Playing(), "rank_6");
}

}  // namespace
}  // namespace kf
