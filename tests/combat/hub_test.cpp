// A side's status panel on screen: the hit counter's digits (never above 99), the trailing HP bar that
// catches up after its pause, and a member button's switch delay sweep, lock and tap.
#include "combat/hub.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "art/icons_registry.hpp"
#include "combat/char_hub.hpp"
#include "engine/core/core.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/widgets.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using engine::Color;
using engine::GameObject;

// Builds status panels under a UI canvas, feeds them hits, HP changes and switch delays, and reads
// the resulting widgets back. Nothing animates by itself here: a test calls a panel method,
// advances the engine with test::Step at 60 frames a second, then checks fills, textures and
// active flags. The tests share the canvas and MakeHub, which decides the side by placement alone.
// The event system is reset before and after a test, so no registration or pointer state passes
// from one to the next. The last test is disabled and draws both panels to a picture.
class HubTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EventSystem::Reset();
        canvas = GameObject::CreateUI("HubCanvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override { engine::EventSystem::Reset(); }

    // A panel placed the way the battle screen places it: the top left corner for the player, the
    // top right one for the enemy.
    Hub* MakeHub(bool player) {
        // The Hub gets no side flag from here. The two sides differ only in object name, anchor,
        // pivot and position, so isPlayerSide() has to follow from those. The rect is filled in
        // before the Hub is added, so whatever the Hub reads from it on being added is already
        // final.
        GameObject* go = GameObject::CreateUI(player ? "P1Hub" : "P2Hub", canvas->transform());
        auto* rt = go->rectTransform();
        rt->SetAnchor({player ? 0.0f : 1.0f, 1.0f});
        rt->pivot = {player ? 0.0f : 1.0f, 1.0f};
        rt->sizeDelta = {470, 110};
        rt->anchoredPosition = {player ? 20.0f : -20.0f, -16};
        return go->AddComponent<Hub>();
    }
    // Compares the image's texture with the registry's entry for the digit, so 7 is looked up as
    // "ui/num_7". A null image counts as not showing the digit, which lets a missing widget fail
    // the check instead of crashing the test.
    static bool Shows(const engine::Image* img, int digit) {
        return img && img->sprite().texture == art::ArtSprites::Texture("ui/num_" + std::to_string(digit));
    }

    GameObject* canvas = nullptr;
};

TEST_F(HubTest, TheHitCounterShowsTwoDigitsAtMost99AndHidesAMomentAfterTheSeries) {
    Hub* hub = MakeHub(true);
    ASSERT_EQ(hub->imgNumHits.size(), 2u);
    EXPECT_FALSE(hub->hitCounterVisible());

    hub->ShowHit();
    EXPECT_TRUE(hub->hitCounterVisible());
    // Index 1 holds the tens and index 0 the units, so the first hit of a series reads 0 then 1.
    EXPECT_TRUE(Shows(hub->imgNumHits[1].Get(), 0)) << "a new series reads 01";
    EXPECT_TRUE(Shows(hub->imgNumHits[0].Get(), 1));

    // One hit is already counted, so 26 more make 27: tens 2, units 7.
    for (int i = 1; i < 27; ++i) hub->ShowHit();
    EXPECT_TRUE(Shows(hub->imgNumHits[1].Get(), 2));
    EXPECT_TRUE(Shows(hub->imgNumHits[0].Get(), 7));

    // Another 103 hits bring the count to 130. Only the digits are capped; hitCount() keeps the
    // true number.
    for (int i = 27; i < 130; ++i) hub->ShowHit();
    EXPECT_EQ(hub->hitCounter().hitCount(), 130) << "counting goes on";
    EXPECT_TRUE(Shows(hub->imgNumHits[1].Get(), 9)) << "the counter stops at 99";
    EXPECT_TRUE(Shows(hub->imgNumHits[0].Get(), 9));

    // The show time in frames, plus 5 frames of margin for rounding.
    test::Step(static_cast<int>(Hub::kHitShowSeconds * 60) + 5);
    EXPECT_FALSE(hub->hitCounterVisible());

    hub->isShowHit = false;
    hub->ShowHit();
    EXPECT_FALSE(hub->hitCounterVisible()) << "a panel that does not count hits shows nothing";
}

TEST_F(HubTest, TheTrailingBarHoldsTheOldHpThenDrainsDownToTheHpBar) {
    Hub* hub = MakeHub(true);
    ASSERT_NE(hub->IMG_HP.Get(), nullptr);
    ASSERT_NE(hub->IMG_DELAYHP.Get(), nullptr);
    hub->SetHp(0.6f);
    EXPECT_FLOAT_EQ(hub->IMG_HP->fillAmount(), 0.6f);
    EXPECT_FLOAT_EQ(hub->IMG_DELAYHP->fillAmount(), 1.0f);

    // Half a second. The trailing bar still stands at the full 1.0 it had before the first SetHp.
    test::Step(30);  // within the pause
    EXPECT_FLOAT_EQ(hub->IMG_DELAYHP->fillAmount(), 1.0f);
    hub->SetHp(0.5f);  // a follow-up hit keeps the series' starting HP
    // 75 frames after the first SetHp and 45 after the second, the bar must still hold. The next
    // check, 30 frames later, needs it to be moving, so a change of the pause length has to stay
    // inside that window.
    test::Step(45);
    EXPECT_FLOAT_EQ(hub->IMG_DELAYHP->fillAmount(), 1.0f);

    test::Step(30);  // draining at 0.3 of the bar per second
    EXPECT_LT(hub->IMG_DELAYHP->fillAmount(), 1.0f);
    EXPECT_GT(hub->IMG_DELAYHP->fillAmount(), 0.5f);

    // Draining from 1.0 to 0.5 at 0.3 a second takes about 1.67 s, or 100 frames, so 120 more are
    // enough wherever in the window the drain began.
    test::Step(120);
    EXPECT_FLOAT_EQ(hub->IMG_DELAYHP->fillAmount(), 0.5f) << "caught up, never below the HP bar";
    EXPECT_FLOAT_EQ(hub->IMG_HP->fillAmount(), 0.5f);
}

TEST_F(HubTest, AMemberButtonSweepsItsSwitchDelayStaysLockedMeanwhileAndSwitchesOnATap) {
    Hub* hub = MakeHub(true);
    ASSERT_EQ(hub->btnChars.size(), static_cast<size_t>(Hub::kMemberButtons));
    CharHub* ready = hub->btnChars[0].Get();
    CharHub* fallen = hub->btnChars[1].Get();
    // No button uses slot -1, so it stands for "the action has not run".
    int switchedTo = -1;
    auto action = [&](int slot) { switchedTo = slot; };
    ready->Show(1, 10, 0.8f, true, action);
    // The HP share of 0 is what makes this member fallen. Everything else about the two buttons is
    // set up alike, so their later differences come from the HP.
    fallen->Show(2, 14, 0, true, action);
    ASSERT_TRUE(ready->gameObject()->activeSelf());
    ASSERT_NE(ready->btnSelect.Get(), nullptr);

    ready->StartDelay(5);
    fallen->StartDelay(5);
    EXPECT_FLOAT_EQ(ready->delayFill(), 1.0f);
    EXPECT_TRUE(ready->lockedLook());
    EXPECT_TRUE(ready->imgDelay->gameObject()->activeSelf());
    EXPECT_FALSE(ready->btnSelect->IsInteractable());
    // The tap is refused by the button being non-interactable, and the action must not run either,
    // hence the check of switchedTo after it.
    EXPECT_FALSE(engine::UI::Click(ready->btnSelect->gameObject()));
    EXPECT_EQ(switchedTo, -1);
    EXPECT_FALSE(fallen->imgDelay->gameObject()->activeSelf()) << "a fallen member does not wait, it is locked";

    test::Step(150);  // 2.5 s of the 5
    // The fill is the share of the delay still to wait: 2.5 of 5 seconds gives 0.5. The tolerance
    // of 0.02 is 0.1 s, or 6 frames.
    EXPECT_NEAR(ready->delayFill(), 0.5f, 0.02f);
    EXPECT_EQ(ready->txtDelay->text, ready->delayText());
    EXPECT_FALSE(ready->txtDelay->text.empty());

    // 310 frames in all, just past the 300 of the 5 s delay.
    test::Step(160);
    EXPECT_FLOAT_EQ(ready->delayFill(), 0.0f);
    EXPECT_FALSE(ready->imgDelay->gameObject()->activeSelf());
    EXPECT_FALSE(ready->lockedLook());
    EXPECT_FALSE(ready->imgIcon->grey);
    EXPECT_TRUE(engine::UI::Click(ready->btnSelect->gameObject()));
    EXPECT_EQ(switchedTo, 1);

    // The same time has passed for the fallen member, yet it stays locked and grey: its lock comes
    // from its HP and does not run out.
    EXPECT_TRUE(fallen->lockedLook());
    EXPECT_TRUE(fallen->imgIcon->grey);
    EXPECT_TRUE(fallen->imgLock->gameObject()->activeSelf());
    EXPECT_FALSE(fallen->Press());
    EXPECT_FLOAT_EQ(fallen->imgHpProgress->fillAmount(), 0.0f);
}

TEST_F(HubTest, TheEnemysPanelIsMirroredAndItsButtonsTakeNoTap) {
    Hub* hub = MakeHub(false);
    EXPECT_FALSE(hub->isPlayerSide());
    ASSERT_NE(hub->IMG_HP.Get(), nullptr);
    EXPECT_EQ(hub->IMG_HP->fillOrigin, engine::FillOrigin::Right);
    EXPECT_EQ(hub->IMG_HP->rectTransform()->anchorMin.x, 1.0f);
    // With the anchor on the right edge, a negative x moves the bar inward, the mirror image of
    // the player's side.
    EXPECT_LT(hub->IMG_HP->rectTransform()->anchoredPosition.x, 0.0f);
    CharHub* b = hub->btnChars[0].Get();
    bool ran = false;
    // Full HP and a real action are given on purpose, so that only the side flag, false here, can
    // be what refuses the tap.
    b->Show(1, 3, 1, false, [&](int) { ran = true; });
    EXPECT_FALSE(b->Press());
    engine::UI::Click(b->btnSelect->gameObject());
    EXPECT_FALSE(ran);
}

// A review picture of both panels over a dusk backdrop: run with --gtest_also_run_disabled_tests;
// KF_HUB_SHOT names the file (default /tmp/hub.png).
TEST_F(HubTest, DISABLED_ReviewShot) {
    const char* zoom = std::getenv("KF_HUB_SHOT_ZOOM");
    // The zoom multiplies both sides of the frame: 2 gives 2560 by 1440. Without the variable it
    // is 1.
    const int z = zoom ? std::atoi(zoom) : 1;
    ASSERT_TRUE(engine::RenderSystem::Init(engine::BackendKind::Offscreen, 1280 * z, 720 * z));
    engine::UI::InstallOverlay();
    auto* bg = GameObject::CreateUI("Backdrop", canvas->transform())->AddComponent<engine::Image>();
    bg->rectTransform()->StretchToParent();
    bg->rectTransform()->SetSiblingIndex(0);
    bg->shape = engine::ImageShape::RoundedRect;
    bg->cornerRadius = 0;
    bg->useGradient = true;
    bg->gradientTop = Color::Hex(0x5a6fa0);
    bg->gradientBottom = Color::Hex(0xc88a5a);
    auto* ground = GameObject::CreateUI("Ground", canvas->transform())->AddComponent<engine::Image>();
    ground->rectTransform()->SetAnchors({0, 0}, {1, 0.22f});
    // With a zero sizeDelta the rect equals its anchors: the full width and the lowest 22 percent
    // of the canvas.
    ground->rectTransform()->sizeDelta = {0, 0};
    ground->color = Color::Hex(0x3a3a44);

    Hub* p1 = MakeHub(true);
    Hub* p2 = MakeHub(false);
    p1->SetAvatar(0, true);
    p2->SetAvatar(3, false);
    p1->TXT_NAME->SetText("Aurex");  // the hero table and the roster are not loaded here
    p2->TXT_NAME->SetText("Gorran the Iron");
    p1->SetHp(0.84f);
    p2->SetHp(0.35f);
    p1->SetKi(240, 0.8f);
    p2->SetKi(105, 0.35f);
    p1->btnChars[0]->Show(1, 10, 0.9f, true, [](int) {});
    p1->btnChars[1]->Show(2, 14, 0, true, [](int) {});
    p2->btnChars[0]->Show(1, 7, 1, false, nullptr);
    p2->btnChars[1]->Show(2, 12, 0.25f, false, nullptr);
    test::Step(150);
    p1->btnChars[0]->StartDelay(5);
    // 290 frames after the first SetHp calls both trailing bars have caught up, even the enemy's
    // drop of 0.65, which drains for about 130 frames after its pause. The next SetHp therefore
    // starts a fresh trail from 0.84.
    test::Step(140);
    p1->SetHp(0.58f);
    for (int i = 0; i < 27; ++i) p1->ShowHit();
    // Short enough to stay inside the trailing bar's pause, so the picture shows the gap between
    // 0.84 and 0.58. The switch delay is then about half swept.
    test::Step(12);
    const char* path = std::getenv("KF_HUB_SHOT");
    // EXPECT, not ASSERT, so a failed screenshot still reaches the Shutdown below.
    EXPECT_TRUE(engine::RenderSystem::Screenshot(path ? path : "/tmp/hub.png"));
    engine::RenderSystem::Shutdown();
}

}  // namespace
}  // namespace kf
