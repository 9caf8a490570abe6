// The fighter's animation control on a tiny hand-made rig with "Hit" events.
#include "combat/fighter_animator.hpp"

#include <gtest/gtest.h>

#include "art/art_library.hpp"
#include "art/fighter_rig.hpp"
#include "combat_test_support.hpp"
#include "engine/anim/skeleton_data.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/game_manager.hpp"
#include "support/engine_test.hpp"

namespace kf {
namespace {

// Builds the smallest rig the animator can work with: one moving bone, one slot, a second skin to
// switch to, and animations whose names and event times the cases below rely on. A bone is added
// before whatever names it as parent.
std::shared_ptr<engine::SkeletonData> TinyRig() {
    auto data = std::make_shared<engine::SkeletonData>("tiny");
    data->AddBone("root");
    data->AddBone("arm", "root", {0, 1});
    data->AddSlot("arm", "arm", "fist");
    data->SetAttachment("default", "arm", "fist", engine::Attachment::Circle({0, 0}, 0.2f));
    data->GetOrAddSkin("red");
    // Attacks: a blow at 0.1 s of 0.3 s. Skills, an unknown move and the loops.
    for (const char* name : {"Atk_Combo_0", "Atk_Combo_7", "Atk_Combo_2", "Atk_Combo_3", "Atk_Combo_3-Rush",
                             "Atk_Strong_1", "Atk_Strong_Dash", "Atk_Combo_1", "Atk_Combo_4", "Atk_Combo_5",
                             "Counter_prepare", "Skill_Wave_Aster", "Normal_Skill_Duo", "Mystery_Move"})
        data->Animate(name, 0.3f).Rotate("arm", {{0, 0}, {0.3f, 40}}).Event(0.1f, "Hit");
    // It differs from the attacks in the name of its event, which shows that an event other than
    // "Hit" neither arms the box nor changes the index.
    data->Animate("Taunt", 0.3f).Rotate("arm", {{0, 0}, {0.3f, 10}}).Event(0.1f, "Shout");
    data->Animate("idle_3_1", 1.0f).Rotate("arm", {{0, 0}, {1.0f, 5}});
    data->Animate("run", 0.5f).Rotate("arm", {{0, 0}, {0.5f, 20}});
    return data;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The order matters: the rig is registered before GetDataAsset looks it up, and the sprite and
    // the attack box are hung under the body before the animator is added. Handlers are not
    // connected yet at the end of this; that takes a ChangeSkin.
    void SetUp() override {
        engine::Prefs::UseMemory();
        engine::SkeletonLibrary::Register("characters/DataAssets/Players/0", TinyRig());
        fighter = test::MakeFighter("P", true, 0);
        auto* root = fighter->gameObject();
        auto* sprite = engine::GameObject::Create("SPRITE", fighter->bodyTrans.Get());
        skeleton = sprite->AddComponent<engine::SkeletonAnimation>();
        atk = engine::GameObject::Create("ATK_COLLIDER", fighter->bodyTrans.Get());
        atk->SetActive(false);
        animator = root->AddComponent<FighterAnimator>();
        animator->GetDataAsset(true);
    }
    // The library is shared by the whole process, so it is emptied to keep one test's rig from
    // reaching the next.
    void TearDown() override { engine::SkeletonLibrary::Clear(); }
    // Track 0 must hold an animation, since the entry is used without a null check; call this only
    // after a Play.
    float TrackTime() const { return skeleton->state()->GetCurrent(0)->trackTime; }

    test::TestFighter* fighter = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::GameObject* atk = nullptr;
    FighterAnimator* animator = nullptr;
};

// The "Hit" key frame of each attack names its hit; skills leave everything alone; an unknown
// animation arms the box with the index left as it was and says so.
TEST_F(AnimatorTest, HitEventSelectsTheHitByAnimationName) {
    // The event handlers are subscribed by the skin change. Without this call the "Hit" events
    // would pass unheard and the arming cases would fail.
    animator->ChangeSkin("red");
    // The number in an animation's name is not the number of its hit: Atk_Combo_0 gives
    // ATK_COMBO_1, but Atk_Combo_7 gives ATK_COMBO_2, and Atk_Combo_4 gives DASH_ATK. The expected
    // index is therefore spelled out for each name.
    struct Case {
        const char* animation;
        HitDataIndexName index;
        bool armed;
    } cases[] = {
        {"Atk_Combo_0", HitDataIndexName::ATK_COMBO_1, true},
        {"Atk_Combo_7", HitDataIndexName::ATK_COMBO_2, true},
        {"Atk_Combo_2", HitDataIndexName::ATK_COMBO_3, true},
        {"Atk_Combo_3", HitDataIndexName::ATK_COMBO_4, true},
        {"Atk_Combo_3-Rush", HitDataIndexName::ATK_COMBO_4, true},
        {"Atk_Strong_1", HitDataIndexName::SUPER_ATK_1, true},
        {"Atk_Strong_Dash", HitDataIndexName::SUPER_ATK_PUSH, true},
        {"Atk_Combo_4", HitDataIndexName::DASH_ATK, true},
        {"Counter_prepare", HitDataIndexName::COUNTER_ATK, true},
        {"Skill_Wave_Aster", HitDataIndexName::NORMAL_MOVE, false},
        {"Normal_Skill_Duo", HitDataIndexName::NORMAL_MOVE, false},
        {"Mystery_Move", HitDataIndexName::NORMAL_MOVE, true},
        {"Taunt", HitDataIndexName::NORMAL_MOVE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        // Going through idle gives each case the same starting point, with no attack left on the
        // track from the case before.
        animator->Play("idle_3_1");
        test::Step(1);
        // NORMAL_MOVE serves as the marker for "not touched": no attack in the table selects it,
        // so finding it afterwards means the event left the index alone.
        fighter->SetHitDataIndex(HitDataIndexName::NORMAL_MOVE);
        // A new capture for each case keeps the message of one animation from being credited to
        // another.
        engine::log::Capture cap;
        animator->Play(c.animation);
        test::Step(9);  // 0.15 s: past the key frame, before the end
        EXPECT_EQ(fighter->currentHitDataIndex, c.index);
        EXPECT_EQ(atk->activeSelf(), c.armed);
        // This checks both directions: the message must appear for Mystery_Move and must not
        // appear for the others.
        EXPECT_EQ(cap.Contains("khong co su kien ----------->>Mystery_Move"),
                  std::string(c.animation) == "Mystery_Move");
        test::Step(12);  // the animation completes: the box goes off
        EXPECT_FALSE(atk->activeSelf());
    }
}

TEST_F(AnimatorTest, DashAttacksArmTheBoxForTheirWholeLength) {
    animator->ChangeSkin("");
    animator->Play("Atk_Combo_5");
    // One frame is long before the rig's "Hit" at 0.1 s, so the box can only have been armed by
    // the start of the animation.
    test::Step(1);
    EXPECT_TRUE(atk->activeSelf());
    // The attack lasts 0.3 s and is cut off after one frame, so the box has to go off on the
    // change of animation and cannot wait for the attack to complete.
    animator->Play("run");
    test::Step(1);
    EXPECT_FALSE(atk->activeSelf());
}

TEST_F(AnimatorTest, PlayKeepsARunningAnimationAndPlayAnyRestartsIt) {
    animator->ChangeSkin("red");
    animator->Play("idle_3_1");
    test::Step(10);
    const float t = TrackTime();
    EXPECT_GT(t, 0.1f);
    animator->Play("idle_3_1");
    EXPECT_FLOAT_EQ(TrackTime(), t);
    animator->PlayAny("idle_3_1");
    EXPECT_LT(TrackTime(), t);
    // Restarting does not by itself turn looping off: idle still loops after PlayAny, while run
    // loops after Play but not after PlayAny.
    EXPECT_TRUE(skeleton->state()->GetCurrent(0)->loop);

    animator->Play("run");
    EXPECT_TRUE(skeleton->state()->GetCurrent(0)->loop);
    animator->PlayAny("run");
    EXPECT_FALSE(skeleton->state()->GetCurrent(0)->loop);

    animator->Play("Atk_Combo_0");
    animator->Add("run");
    // The attack takes 0.3 s and 30 frames are 0.5 s, so the queued run has taken over by then.
    test::Step(30);
    EXPECT_EQ(animator->CurrentName(), "run");
    animator->Clear();
    test::Step(1);
    // After Clear the track may hold nothing or an empty animation, and both count as cleared. The
    // name is tested first so that the entry is read only when there is one.
    EXPECT_TRUE(animator->CurrentName().empty() || skeleton->state()->GetCurrent(0)->IsEmpty());
}

TEST_F(AnimatorTest, NoHandlersBeforeTheFirstSkinChange) {
    skeleton->Initialize(true);  // built without going through the animator
    fighter->SetHitDataIndex(HitDataIndexName::NONE);
    skeleton->state()->SetAnimation(0, "Atk_Combo_0", false);
    // Twelve frames are 0.2 s, past the key frame at 0.1 s, so the event did fire and nothing was
    // listening.
    test::Step(12);
    EXPECT_EQ(fighter->currentHitDataIndex, HitDataIndexName::NONE);
    EXPECT_FALSE(atk->activeSelf());

    // A rebuild with a new skin drops the old handlers and subscribes them again, once.
    animator->ChangeSkin("red");
    // The second call matters: it finds handlers already connected, so it has some to drop before
    // subscribing again.
    animator->ChangeSkin("red");
    animator->Play("Atk_Combo_0");
    test::Step(9);
    EXPECT_EQ(fighter->currentHitDataIndex, HitDataIndexName::ATK_COMBO_1);
}

TEST_F(AnimatorTest, MissingSkeletonDataIsReportedAndTheRigKept) {
    animator->ChangeSkin("red");
    // Taken before the library is emptied, so the comparison at the end shows that the failed
    // lookup left this very asset in place.
    auto before = skeleton->skeletonDataAsset;
    engine::SkeletonLibrary::Clear();
    engine::log::Capture cap;
    animator->GetDataAsset(true);
    EXPECT_TRUE(cap.Contains("[FighterAnimator]"));
    EXPECT_EQ(skeleton->skeletonDataAsset, before);
}

}  // namespace
}  // namespace kf

namespace kf {
namespace {

// The art kit's battle rig drives the animator: every attack of the rig names a hit through its
// "Hit" key frame, with the skin of the hero table.
TEST_F(AnimatorTest, TheShippedRigsAttacksNameTheirHits) {
    // Each step needs the one before: the rig goes into the library under hero 3's path, SetPlayer
    // makes hero 3 the current one, GetDataAsset then loads that rig, and only then does the skin
    // name exist for ChangeSkin.
    engine::SkeletonLibrary::Register(art::ArtLibrary::PlayerPath(3),
                                      art::ArtLibrary::BuildHeroRig(3, art::FighterRig::kBattleUnitsPerDesign));
    GameManager::I().SetPlayer(3);
    animator->GetDataAsset(true);
    animator->ChangeSkin("dresk_form0");
    ASSERT_NE(skeleton->skeleton(), nullptr);
    EXPECT_EQ(skeleton->skeleton()->skinName(), "dresk_form0");
    for (const std::string& name : art::FighterRig::AttackAnimations()) {
        SCOPED_TRACE(name);
        animator->Play("idle_3_1");
        test::Step(1);
        // The index starts at NONE because the concrete hit is of no interest here: whatever the
        // attack selects must differ from it.
        fighter->SetHitDataIndex(HitDataIndexName::NONE);
        engine::log::Capture cap;
        animator->Play(name);
        const engine::Animation* anim = skeleton->skeletonDataAsset->FindAnimation(name);
        ASSERT_NE(anim, nullptr);
        // Latched over the whole animation, because the box may be on for only part of it.
        bool armed = false;
        // Stops 0.02 s short of the end, so completion does not interfere. An animation of 0.3 s
        // gets 17 steps, up to about 0.283 s.
        for (int frame = 0; frame * (1.0f / 60.0f) < anim->duration() - 0.02f; ++frame) {
            test::Step(1);
            armed = armed || atk->activeSelf();
        }
        EXPECT_TRUE(armed);
        EXPECT_NE(fighter->currentHitDataIndex, HitDataIndexName::NONE);
        EXPECT_FALSE(cap.Contains("khong co su kien"));
    }
}

}  // namespace
}  // namespace kf
