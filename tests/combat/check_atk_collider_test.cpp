// Attack boxes: one hit per activation, at the first frame of overlap, re-armed by switching on.
#include "combat/check_atk_collider.hpp"

#include <gtest/gtest.h>

#include "combat/battle_layers.hpp"
#include "combat/hitbox_area.hpp"
#include "combat_test_support.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/prefs/prefs.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

using test::MakeHit;

// Both bodies are 40 wide and the box is 30 wide with its centre at x 20, so the box spans 5 to 35
// and the victim at x 30 spans 10 to 50. They overlap from the start, and a test that needs a miss
// has to move the victim.
class AttackBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::UseMemory();
        attacker = test::MakeFighter("P", true, 0);
        victim = test::MakeFighter("E", false, 30);
        test::Link(attacker, victim);
        attacker->MakeRecordingStates();
        victim->MakeRecordingStates();
        // The two hits deal different damage so that the victim's HP tells which index was dealt:
        // 10 leaves 490, and a further 20 leaves 470.
        attacker->baseCharInfos = {test::MakeMemberRecord(
            0, true, 500, 500, 0, 100,
            test::MakeInfo("A", 500,
                           {MakeHit(HitDataIndexName::ATK_COMBO_1, 10), MakeHit(HitDataIndexName::ATK_COMBO_2, 20)}))};
        victim->baseCharInfos = {test::MakeMemberRecord(0, false, 500, 500)};
        attacker->SwitchChar(0);
        victim->SwitchChar(0);
        victim->bodyTrans->gameObject()->AddComponent<HitboxArea>();
        box = engine::GameObject::Create("ATK_COLLIDER", attacker->bodyTrans.Get());
        box->transform()->SetLocalPosition({20, 0, 0});
        box->AddComponent<engine::BoxCollider2D>(engine::Vector2{30, 30});
        // Switched off before the checker is added, so the first activation is the one a test
        // makes after choosing the hit index.
        box->SetActive(false);
        check = box->AddComponent<CheckAtkCollider>();
        check->opMask = engine::LayerMask::Of(BattleLayers::Enemy);
    }
    test::TestFighter* attacker = nullptr;
    test::TestFighter* victim = nullptr;
    engine::GameObject* box = nullptr;
    CheckAtkCollider* check = nullptr;
};

TEST_F(AttackBoxTest, OneActivationHitsOnceInTheFrameItIsSwitchedOn) {
    attacker->SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    box->SetActive(true);  // overlapping already: the hit lands at once
    EXPECT_EQ(victim->HP(), 490);
    test::Step(10);
    EXPECT_EQ(victim->HP(), 490);  // staying on deals nothing more

    // Still on across the next combo step: that step's hit is not dealt.
    attacker->SetHitDataIndex(HitDataIndexName::ATK_COMBO_2);
    test::Step(5);
    // A hit from the second step would have left 470 here.
    EXPECT_EQ(victim->HP(), 490);

    // Switched off and on again: re-armed, with the index of that moment.
    box->SetActive(false);
    box->SetActive(true);
    EXPECT_EQ(victim->HP(), 470);
}

TEST_F(AttackBoxTest, HitsAtTheFirstFrameOfOverlap) {
    // At 200 the body spans 180 to 220, well clear of the box's right edge at 35.
    victim->transform()->SetPosition({200, 0, 0});
    attacker->SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    box->SetActive(true);
    test::Step(3);
    EXPECT_EQ(victim->HP(), 500);
    victim->transform()->SetPosition({30, 0, 0});
    test::Step(1);
    EXPECT_EQ(victim->HP(), 490);
    test::Step(3);
    EXPECT_EQ(victim->HP(), 490);
}

TEST_F(AttackBoxTest, EmptyMaskNeverHits) {
    // The boxes overlap just as in the first test, so the empty mask alone keeps the hit from
    // landing.
    check->opMask = engine::LayerMask{};
    attacker->SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    box->SetActive(true);
    test::Step(5);
    EXPECT_EQ(victim->HP(), 500);
}

TEST_F(AttackBoxTest, BodyBoxNamesItsFighter) {
    // The point is the centre of the victim's body; the attacker's body ends at x 20 and lies on
    // the other layer.
    auto hit = engine::Physics2D::OverlapPoint({30, 0}, engine::LayerMask::Of(BattleLayers::Enemy));
    ASSERT_NE(hit, nullptr);
    auto* area = hit->GetComponent<HitboxArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->parent.Get(), victim);
}

}  // namespace
}  // namespace kf
