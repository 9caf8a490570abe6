/*
 * Runs popup routines and small visual effects on hand-built objects and checks on which frame
 * each change shows. The tests create only the parts a component needs, start its routine and then
 * use Step to move the engine by a set number of frames, at 60 to the second. What a routine does
 * before its first wait is already visible when StartRoutine returns, so some checks come before
 * any Step. Covered are the closing of the lucky card popup, the hints and video button of the
 * reward popup, the star claim animation and the flash sweep.
 */
#include <gtest/gtest.h>

#include "engine/anim/skeleton_data.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/core.hpp"
#include "engine/ui/widgets.hpp"
#include "foundation/fx_claim_star_reward.hpp"
#include "foundation/ui_flash_fx.hpp"
#include "progression/popup_show_reward.hpp"
#include "shop/popup_lucky_card.hpp"
#include "support/engine_test.hpp"

namespace kf::test {
namespace {

using Popup::LuckyCard::CardItem;
using Popup::LuckyCard::PopupLuckyCard;
using Popup::ShowReward::PopupShowReward;

TEST(PopupLuckyCard, ClosingTurnsTheUnopenedCardsFaceUpThenGoes) {
    using S = CardItem::STATE;
    struct Case {
        const char* name;
        std::vector<S> states;
        int framesToClose;  // 1.5 s when a card turned, 0.1 s otherwise
    };
    const Case cases[] = {
        {"two unopened", {S::UNLOCKED, S::FREE, S::LOCKED_VIDEO}, 90},
        {"all opened", {S::UNLOCKED, S::UNLOCKED}, 6},
    };
    for (const auto& c : cases) {
        auto* go = engine::GameObject::CreateUI("PopupLuckyCard");
        auto* close = engine::GameObject::CreateUI("BtnClose", go->transform())->AddComponent<engine::Button>();
        auto* popup = go->AddComponent<PopupLuckyCard>();
        popup->btnClose = close;
        std::vector<CardItem*> cards;
        for (S s : c.states) {
            auto* card = engine::GameObject::CreateUI("Card", go->transform())->AddComponent<CardItem>();
            card->state = s;
            card->value = 50;
            card->currency = CurrencyType::GEM;
            cards.push_back(card);
            popup->cardItems.push_back(card);
        }
        // The routine runs up to its first wait at once, so the hidden button and the turned cards
        // can be checked without a frame.
        popup->StartRoutine(popup->IEClose());
        EXPECT_FALSE(close->gameObject()->activeSelf()) << c.name;
        for (size_t i = 0; i < cards.size(); ++i) {
            const bool wasOpen = c.states[i] == S::UNLOCKED;
            // Cards turned by closing get a state of their own, which keeps them apart from the
            // cards that were already open.
            EXPECT_EQ(cards[i]->state, wasOpen ? S::UNLOCKED : S::UNLOCKED_2) << c.name;
            // An open card must not be drawn again; each of the others is refreshed exactly once.
            EXPECT_EQ(cards[i]->refreshCount(), wasOpen ? 0 : 1) << c.name;
            EXPECT_EQ(cards[i]->value, 50);
        }
        // Stops one frame short and then takes the last one, which pins the close to an exact
        // frame: 90 frames for 1.5 s, 6 for 0.1 s.
        Step(c.framesToClose - 1);
        EXPECT_TRUE(go->activeSelf()) << c.name;
        Step(1);
        EXPECT_FALSE(go->activeSelf()) << c.name;
    }
}

class RevealTest : public ::testing::Test {
protected:
    // Builds the popup with just the texts, image and buttons that these routines touch. The
    // decline text and the video button begin hidden, so a test can see them appear.
    void SetUp() override {
        auto* go = engine::GameObject::CreateUI("PopupShowReward");
        dialog = go->AddComponent<PopupShowReward>();
        auto child = [go](const char* n) { return engine::GameObject::CreateUI(n, go->transform()); };
        dialog->txtTapTap = child("TapTap")->AddComponent<engine::Text>();
        dialog->txtNoThanks = child("NoThanks")->AddComponent<engine::Text>();
        dialog->imgButtonVideo = child("ImgVideo")->AddComponent<engine::Image>();
        dialog->btnNextCard = child("Next")->AddComponent<engine::Button>();
        dialog->btnVideoAds = child("Video")->AddComponent<engine::Button>();
        // The two texture numbers serve only to tell the sprites apart in the checks.
        dialog->sprite_NotVideo.texture = 1;
        dialog->sprite_HasVideo.texture = 2;
        dialog->txtNoThanks->gameObject()->SetActive(false);
        dialog->btnVideoAds->gameObject()->SetActive(false);
    }
    // The hook is static and may hold a lambda that refers to a test's local variable, so it must
    // be cleared before the next test.
    void TearDown() override { PopupShowReward::videoReady = nullptr; }
    PopupShowReward* dialog = nullptr;
};

TEST_F(RevealTest, TapHintComesBackAfterFiveSeconds) {
    dialog->StartRoutine(dialog->IEShowTapTap());
    EXPECT_FALSE(dialog->txtTapTap->gameObject()->activeSelf());
    // Five seconds are 300 frames: the hint is still hidden after 299 and back after one more.
    Step(299);
    EXPECT_FALSE(dialog->txtTapTap->gameObject()->activeSelf());
    Step(1);
    EXPECT_TRUE(dialog->txtTapTap->gameObject()->activeSelf());
}

TEST_F(RevealTest, VideoButtonLooksReadyAsSoonAsAVideoIs) {
    struct Case {
        const char* name;
        int readyAfterFrames;
    };
    const Case cases[] = {{"ready at once: same frame", 0}, {"ready later", 20}};
    for (const auto& c : cases) {
        int frames = 0;
        const int readyAt = c.readyAfterFrames;
        // The frame counter is captured by reference, so the routine sees it grow; the limit is
        // fixed for each case.
        PopupShowReward::videoReady = [&frames, readyAt] { return frames >= readyAt; };
        dialog->StartRoutine(dialog->IEWaitVideo());
        // Read before any frame, so the routine has to look for a video before it first waits. In
        // the second case the image still shows the ready sprite from the first, so the routine
        // must also set it back.
        const bool readyNow = dialog->imgButtonVideo->sprite().texture == 2;
        EXPECT_EQ(readyNow, c.readyAfterFrames == 0) << c.name;
        // Thirty frames go past the 20 after which the second case has its video.
        while (frames < 30) {
            ++frames;
            Step(1);
        }
        EXPECT_EQ(dialog->imgButtonVideo->sprite().texture, 2u) << c.name;
    }
}

TEST_F(RevealTest, AfterTheLastCardTheVideoOfferComesThenTheDecline) {
    dialog->StartRoutine(dialog->OnMoreOpenVideo());
    // The way forward is closed while the offer is open, and the decline is held back at first.
    EXPECT_FALSE(dialog->btnNextCard->interactable());
    EXPECT_TRUE(dialog->btnVideoAds->gameObject()->activeSelf());
    EXPECT_FALSE(dialog->txtNoThanks->gameObject()->activeSelf());
    // Two seconds later the decline has to be there.
    Step(120);
    EXPECT_TRUE(dialog->txtNoThanks->gameObject()->activeSelf());
}

// A rig with a single bone and four animations of half a second, or 30 frames each.
std::shared_ptr<engine::SkeletonData> StarRig() {
    auto data = std::make_shared<engine::SkeletonData>("star");
    data->AddBone("root");
    for (const char* a : {"idle", "show", "loop", "claim"}) data->Animate(a, 0.5f);
    return data;
}

TEST(FxClaimStarReward, CallsBackWhenTheClaimEndsAlsoAfterBeingShownAgain) {
    auto* go = engine::GameObject::CreateUI("StarFx");
    auto* graphic = go->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataAsset = StarRig();
    ASSERT_TRUE(graphic->Initialize(true));
    auto* fx = go->AddComponent<FxClaimStarReward>();
    fx->skeletonGraphic = graphic;
    fx->animationReferenceAsset = {"idle", "show", "loop", "claim"};
    struct Case {
        const char* name;
        bool reenableFirst;
    };
    const Case cases[] = {{"first showing", false}, {"after the popup was hidden and shown again", true}};
    // Both cases use the same object, so a callback hook left over from the first showing would
    // make the second count wrong.
    for (const auto& c : cases) {
        if (c.reenableFirst) {
            // Hiding and showing may drop the component's hook on the animation or add it twice; a
            // count of exactly 1 below rules out both.
            go->SetActive(false);
            go->SetActive(true);
        }
        int done = 0;
        fx->OnShowAnim([&] { ++done; });
        // The animation takes 30 frames, so after 20 the callback must still be waiting, and after
        // 40 it must have come.
        Step(20);
        EXPECT_EQ(done, 0) << c.name;
        Step(20);
        EXPECT_EQ(done, 1) << c.name;
        graphic->SetAnimation(0, "loop", false);  // another animation ending is not the claim
        Step(40);
        EXPECT_EQ(done, 1) << c.name;
    }
}

TEST(UIFlashFX, WithoutAShineItDoesNothing) {
    auto* go = engine::GameObject::CreateUI("Button");
    // No child image exists, so the component finds nothing to move and must get through five
    // frames without one.
    auto* fx = go->AddComponent<UIFlashFX>();
    Step(5);
    EXPECT_FALSE(fx->mFlashFX);
}

TEST(UIFlashFX, EachSweepStartsAgainFromTheStartPosition) {
    auto* go = engine::GameObject::CreateUI("Button");
    // Kept inactive while it is put together, so that the component starts only once the shine,
    // its position and the timings are in place.
    go->SetActive(false);
    auto* shineGo = engine::GameObject::CreateUI("UIFlashFX", go->transform());
    shineGo->rectTransform()->anchoredPosition = {-100, 0};
    auto* fx = go->AddComponent<UIFlashFX>();
    fx->Duration = 1.0f;
    fx->Interval = 0.5f;  // shorter than a sweep
    shineGo->AddComponent<engine::Image>();
    go->SetActive(true);
    ASSERT_TRUE(fx->mFlashFX);
    // The start position is taken from the shine itself and is what each sweep returns to.
    EXPECT_FLOAT_EQ(fx->mFXInitPos.x, -100.0f);
    // Starts far below any expected position, so the first frame already replaces it.
    float maxX = -1000, maxAlpha = 0;
    // 200 frames last over three seconds, enough for several sweeps at a half-second interval.
    for (int i = 0; i < 200; ++i) {
        Step(1);
        maxX = std::max(maxX, shineGo->rectTransform()->anchoredPosition.x);
        maxAlpha = std::max(maxAlpha, fx->mFlashFX->color.a);
        // a sweep is cut off after half its way: the shine never reaches the far side
    }
    // The upper limit catches a sweep that goes on from where the last one was cut off; the lower
    // one shows that the shine moved at all.
    EXPECT_LT(maxX, 10.0f);
    EXPECT_GT(maxX, -100.0f);
    // The small margin allows for float rounding at the peak of 0.8, and the check below makes
    // sure the shine became clearly visible.
    EXPECT_LE(maxAlpha, 0.8f + 1e-4f);
    EXPECT_GT(maxAlpha, 0.5f);
}

}  // namespace
}  // namespace kf::test
