// The battle input record: locks and cooldowns drop presses, the notices say why, the tutorial's
// gates let only opened controls through, and a halted match keeps the record as it was.
#include "combat/input_manager.hpp"

#include <gtest/gtest.h>

#include "combat/input_note.hpp"
#include "control_test_support.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/image.hpp"

namespace kf {
namespace {

// Feeds button taps and axis values into a battle input record and checks what gets through and
// which notices appear. The record is the test's own, apart from the fighter's, and is refreshed
// only by Frame. Nothing hands it the notes, the fighter or the match: UpdateInput finds them in
// the scene, so locks, cooldowns, jump and fighting state must be set before Frame is called. The
// notice count only adds up within a test, so table checks compare it with the value before the
// press.
class InputRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::MakeArena();
        note = engine::GameObject::Create("Controls")->AddComponent<InputNote>();
        // A player's fighter for the jump check; its own update stays out of the way.
        fighter = test::MakeArenaFighter<PlayerControl>("P", true, 0);
        fighter->_isPause = true;
        // A frame has to pass before the height is read; it later serves as "standing on the
        // ground".
        test::Step(1);
        rest = fighter->transform()->position().y;
    }
    // Presses the buttons in the next frame and reads the record in it.
    void Frame(std::initializer_list<const char*> taps) {
        for (const char* b : taps) engine::Input::TapButton(b);
        // The step must sit between tap and read: a tap holds for the one frame that follows, so
        // reading earlier or a frame later would miss it.
        test::Step(1);
        in.UpdateInput();
    }
    // Expected notices are looked up by key, so the checks hold in whatever language is loaded.
    std::string Text(const char* key) { return engine::Localization::Get(key); }

    InputNote* note = nullptr;
    PlayerControl* fighter = nullptr;
    InputManager in;
    float rest = 0;
};

TEST_F(InputRecordTest, LocksAndCooldownsDropPressesAndTheNoticesSayWhy) {
    struct Case {
        const char* what;
        const char* button;
        bool lockKi, lockUlt, lockUltra, lockFlash, ultCooling, ultraCooling, unlockUltra, inAir;
        bool acts;
        int notices;
        const char* lastKey;
    };
    // The cooling rows also set the lock, which shows that a cooldown silences the "not enough"
    // notice as well as dropping the press. In the same way, being in the air silences the locked
    // ultimate, and a missing level replaces the lock's notice: the row has lockUltra set, yet one
    // notice comes and it is about the level.
    const Case cases[] = {
        {"free blast", "KI", false, false, false, false, false, false, true, false, true, 0, nullptr},
        {"locked blast", "KI", true, false, false, false, false, false, true, false, false, 1, "Other.NotEnoughKI"},
        {"locked teleport", "TELEPORT", false, false, false, true, false, false, true, false, false, 1,
         "Other.NotEnoughKI"},
        {"ultimate cooling: silent", "ULTIMATE", false, true, false, false, true, false, true, false, false, 0,
         nullptr},
        {"ultimate locked on the ground", "ULTIMATE", false, true, false, false, false, false, true, false, false, 1,
         "Other.NotEnoughKI"},
        {"ultimate locked in the air: silent", "ULTIMATE", false, true, false, false, false, false, true, true, false,
         0, nullptr},
        {"ultra below the level: only the level notice", "ULTRA", false, false, true, false, false, false, false, false,
         false, 1, "Other.RequireLevel10"},
        {"ultra locked", "ULTRA", false, false, true, false, false, false, true, false, false, 1, "Other.NotEnoughKI"},
        {"ultra cooling: silent", "ULTRA", false, false, true, false, false, true, true, false, false, 0, nullptr},
        {"free ultra", "ULTRA", false, false, false, false, false, false, true, false, true, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The note and the record are shared by the rows, so each lock, cooldown and unlock is
        // written again, including the ones that are off.
        note->lockKi.SetEnable(c.lockKi);
        note->lockUltimate.SetEnable(c.lockUlt);
        note->lockUltra.SetEnable(c.lockUltra);
        note->lockFlash.SetEnable(c.lockFlash);
        // 5 seconds cannot run out in the single frame of a row; 0 with false ends a cooldown left
        // by the row before.
        note->coolDownUltimate.Active(c.ultCooling ? 5.0f : 0.0f, c.ultCooling);
        note->coolDownUltra.Active(c.ultraCooling ? 5.0f : 0.0f, c.ultraCooling);
        in.SetUnlockUltra(c.unlockUltra);
        fighter->transform()->SetPosition({0, rest, 0});
        fighter->moveHandler->SetJump(c.inAir);
        const int before = note->notiCount();
        Frame({c.button});
        const bool acted = in.ki || in.teleport || in.ultimate || in.ultra;
        EXPECT_EQ(acted, c.acts);
        EXPECT_EQ(note->notiCount() - before, c.notices);
        // Silent rows skip the text, since the last notice would still be that of an earlier row.
        if (c.lastKey) {
            EXPECT_EQ(note->lastNoti(), Text(c.lastKey));
        }
    }
}

TEST_F(InputRecordTest, EveryPressOfALockedButtonShowsItsOwnNotice) {
    note->lockKi.SetEnable(true);
    // Three presses in consecutive frames give three notices, so they are neither merged nor
    // limited in rate. The empty frame after them adds none.
    for (int i = 0; i < 3; ++i) Frame({"KI"});
    EXPECT_EQ(note->notiCount(), 3);
    Frame({});
    EXPECT_EQ(note->notiCount(), 3);
}

TEST_F(InputRecordTest, ACooldownRunsOnlyWhileFightingAndEmptiesItsFill) {
    auto* overlay = engine::GameObject::Create("Cooldown");
    // The same object is both the overlay to hide and the holder of the fill image, so the end of
    // the cooldown shows in both.
    note->coolDownUltimate.objCoolDown = overlay;
    note->coolDownUltimate.imgCoolDown = overlay->AddComponent<engine::Image>();
    note->coolDownUltimate.Active(0.5f, true);
    EXPECT_FLOAT_EQ(note->coolDownUltimate.imgCoolDown->fillAmount(), 1.0f);
    engine::FindObjectOfType<InGameManager>()->isFighting = false;
    // One second, twice the cooldown's length, yet nothing runs down while the match is halted.
    for (int i = 0; i < 60; ++i) Frame({});
    EXPECT_TRUE(note->coolDownUltimate.Enable());
    engine::FindObjectOfType<InGameManager>()->isFighting = true;
    // 0.5 s is 30 frames; one more absorbs rounding.
    for (int i = 0; i < 31; ++i) Frame({});
    EXPECT_FALSE(note->coolDownUltimate.Enable());
    EXPECT_FLOAT_EQ(note->coolDownUltimate.imgCoolDown->fillAmount(), 0.0f);
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(InputRecordTest, AHaltedMatchKeepsTheLastRecord) {
    engine::Input::SetAxis("Horizontal", 1);
    Frame({"ATK"});
    EXPECT_TRUE(in.attack);
    EXPECT_FLOAT_EQ(in.moveX, 1);
    engine::FindObjectOfType<InGameManager>()->isFighting = false;
    engine::Input::ClearAxis("Horizontal");
    // Neither the attack nor the axis is active in this frame. A running match would clear both,
    // so the old values prove that the record was not refreshed.
    Frame({});
    EXPECT_TRUE(in.attack);
    EXPECT_FLOAT_EQ(in.moveX, 1);
}

TEST_F(InputRecordTest, TheTutorialLetsOnlyOpenedControlsThrough) {
    TutorialScene::isTutorial = true;
    auto* tut = engine::GameObject::Create("Tutorial")->AddComponent<TutorialScene>();
    // A locked blast would normally be dropped; the tutorial applies no lock.
    note->lockKi.SetEnable(true);
    // Only the blast and the joystick are opened. The attack is pressed in the same frame and must
    // be dropped, without a notice.
    tut->UnlockUIObj(tut->objKi);
    tut->UnlockUIObj(tut->objMoveJoystic);
    engine::Input::SetAxis("Horizontal", 1);
    engine::Input::SetAxis("Vertical", 1);
    Frame({"KI", "ATK"});
    EXPECT_TRUE(in.ki);
    EXPECT_FALSE(in.attack);
    // Both axes at 1 have length 1.414; scaled to length 1, x becomes 0.7071.
    EXPECT_NEAR(in.moveX, 0.7071f, 1e-3f);
    EXPECT_EQ(note->notiCount(), 0);
    // A closed joystick keeps the last direction.
    tut->LockUIObj(tut->objMoveJoystic);
    // An opposite and oversized value, so any leak past the closed joystick would be plain to see.
    engine::Input::SetAxis("Horizontal", -2);
    Frame({"SCREEN_TAB"});
    EXPECT_NEAR(in.moveX, 0.7071f, 1e-3f);
    EXPECT_TRUE(in.screenTab);
    EXPECT_FALSE(in.ki);
    // The flag is static and would reach later tests. The checks above are all EXPECT, so a failed
    // one does not skip this reset.
    TutorialScene::isTutorial = false;
}

}  // namespace
}  // namespace kf
