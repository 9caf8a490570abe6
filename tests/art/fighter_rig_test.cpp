/*
 * Checks one hero rig's animations both as stored data and in motion. Two helpers pose a fresh
 * skeleton at a chosen time, one returning local bone values and the other a bone's world
 * position, and the tests compare such poses for closed cycles, movement and reach. The "Hit"
 * event links the rest: its count and timing are read from the data, its time picks the strike
 * pose, and a running animation state must deliver it once. The rig is shared, so no test may
 * alter it.
 */
#include "art/fighter_rig.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "art/art_library.hpp"
#include "art/fighter_looks.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeleton_mesh.hpp"

using kf::art::ArtLibrary;
using kf::art::FighterLooks;
using kf::art::FighterRig;
namespace engine = kf::engine;

namespace {

// Built once: rigs are read-only and building them is the slow part of these tests.
const std::shared_ptr<const engine::SkeletonData>& BattleRig() {
    static std::shared_ptr<const engine::SkeletonData> rig =
        ArtLibrary::BuildHeroRig(0, FighterRig::kBattleUnitsPerDesign);
    return rig;
}

int CountHits(const engine::Animation& a) {
    return static_cast<int>(std::count_if(a.events.begin(), a.events.end(), [](auto& e) { return e.name == "Hit"; }));
}

// Every bone's local pose after applying the animation at time t.
std::vector<float> PoseAt(const std::shared_ptr<const engine::SkeletonData>& rig, const engine::Animation& a, float t) {
    // A new skeleton for each sample keeps values from an earlier pose out of bones that this
    // animation doesn't move.
    engine::Skeleton s(rig);
    s.SetToSetupPose();
    a.Apply(s, t, false, 1);
    std::vector<float> v;
    // Five values per bone go in, in this order, so a failing index can be traced back: value 12
    // is 12 / 5 = bone 2, and 12 % 5 = 2 is its rotation.
    for (auto& b : s.bones()) v.insert(v.end(), {b.x, b.y, b.rotation, b.scaleX, b.scaleY});
    return v;
}

engine::Vector2 BoneAt(const std::shared_ptr<const engine::SkeletonData>& rig, const engine::Animation& a, float t,
                       const char* bone) {
    engine::Skeleton s(rig);
    s.SetToSetupPose();
    a.Apply(s, t, false, 1);
    // Applying an animation changes local values only. Without this step the world position read
    // below would not reflect the pose.
    s.UpdateWorldTransform();
    return s.FindBone(bone)->worldPosition();
}

}  // namespace

TEST(FighterRig, EveryAnimationTheStatesPlayExistsWithALength) {
    const char* const played[] = {
        "idle_3_1",
        "run",
        "Jump_Up_1",
        "Jump_Up_1_1",
        "Jump_Down_1",
        "Jump_Down_1_1",
        "Atk_Combo_0",
        "Atk_Combo_7",
        "Atk_Combo_2",
        "Atk_Combo_3",
        "Atk_Combo_3-Rush",
        "Block",
        "Counter_prepare",
        "Push",
        "Teleport",
        "Atk_Combo_1",
        "Atk_Combo_4",
        "Atk_Combo_5",
        "buff_power_2_2_2",
        "Tranform_1_1",
        "Normal_Skill_0",
        "Normal_Skill_1",
        "Atk_Strong_Dash",
        "Atk_Strong_1",
        "Hit_Normal_0",
        "Hit_Normal_1",
        "Hit_die",
        "Tranform_2_2",
        "Move_Down",
        "Skill_Ultimate_1",
        "idle_1_1",
        "Skill_Ultimate_Aster",
        "Skill_Wave_Aster",
        "Skill_Ultimate_Rush",
        "2Skill_Wave_Rain4567",
        "Normal_Skill_Duo",
        "Normal_Skill_Duo2",
        "animation",
    };
    for (const char* name : played) {
        const engine::Animation* a = BattleRig()->FindAnimation(name);
        ASSERT_NE(a, nullptr) << name;
        // The bounds are in seconds. They catch an animation that exists but has no real length,
        // and one too long for a move.
        EXPECT_GT(a->duration(), 0.1f) << name;
        EXPECT_LT(a->duration(), 3.0f) << name;
    }
    // The list above pins the names that are played. This loop checks the other source, the names
    // the rig class itself announces.
    for (const std::string& name : FighterRig::AnimationNames())
        EXPECT_NE(BattleRig()->FindAnimation(name), nullptr) << name;
}

TEST(FighterRig, AttacksStrikeOnceNearTheMiddleAndNothingElseStrikes) {
    const auto& attacks = FighterRig::AttackAnimations();
    for (const auto& anim : BattleRig()->animations()) {
        bool attack = std::find(attacks.begin(), attacks.end(), anim->name()) != attacks.end();
        int hits = CountHits(*anim);
        if (!attack) {
            // A stray "Hit" would arm the melee box of a move that has none.
            EXPECT_EQ(hits, 0) << anim->name();
            continue;
        }
        ASSERT_EQ(hits, 1) << anim->name();
        auto it = std::find_if(anim->events.begin(), anim->events.end(), [](auto& e) { return e.name == "Hit"; });
        // The strike time as a part of the whole length: a hit at 0.2 seconds in a 0.5 second move
        // gives 0.4, which lies within the limits.
        float share = it->time / anim->duration();
        EXPECT_GT(share, 0.15f) << anim->name() << " strikes before any wind-up";
        EXPECT_LT(share, 0.6f) << anim->name() << " leaves no follow-through";
    }
    // The loop takes its idea of an attack from the list, so the fixed count is what notices a
    // name added to or dropped from it.
    EXPECT_EQ(attacks.size(), 11u);
}

TEST(FighterRig, OnlyIdleAndRunLoopAndTheCyclesCloseSeamlessly) {
    for (const std::string& name : FighterRig::AnimationNames())
        EXPECT_EQ(FighterRig::Loops(name), name == "idle_3_1" || name == "run") << name;
    std::vector<std::string> cycles = {"idle_3_1", "run"};
    // The menu cycles must close as well, although Loops answers true only for the idle and the
    // run.
    for (auto& c : FighterRig::MenuCycles()) cycles.push_back(c);
    for (const std::string& name : cycles) {
        const engine::Animation* a = BattleRig()->FindAnimation(name);
        ASSERT_NE(a, nullptr) << name;
        auto start = PoseAt(BattleRig(), *a, 0), end = PoseAt(BattleRig(), *a, a->duration());
        ASSERT_EQ(start.size(), end.size());
        // The first and last poses are compared value by value, because a difference in any bone
        // would show as a jump each time the cycle restarts.
        for (size_t i = 0; i < start.size(); ++i) EXPECT_NEAR(start[i], end[i], 1e-4f) << name << " value " << i;
    }
}

TEST(FighterRig, IdleBreathesAndRunLeansForward) {
    const engine::Animation* idle = BattleRig()->FindAnimation("idle_3_1");
    // The second sample is taken halfway, since the start and end of this cycle are required to be
    // the same pose.
    auto a = PoseAt(BattleRig(), *idle, 0), b = PoseAt(BattleRig(), *idle, idle->duration() * 0.5f);
    EXPECT_NE(a, b) << "the idle must move";
    const engine::Animation* run = BattleRig()->FindAnimation("run");
    engine::Vector2 hip = BoneAt(BattleRig(), *run, 0, "hip"), head = BoneAt(BattleRig(), *run, 0, "head");
    EXPECT_GT(head.x - hip.x, 0) << "the runner's head leads the hips";
}

TEST(FighterRig, BlowsReachForwardOnTheHitFrame) {
    struct Case {
        const char* anim;
        const char* limb;
    };
    // Each attack is paired with the body part that delivers the blow, so a kick is measured at
    // the foot and a rush at the forearm.
    const Case cases[] = {
        {"Atk_Combo_0", "hand_f"},         {"Atk_Combo_7", "hand_b"},     {"Atk_Combo_2", "foot_f"},
        {"Atk_Combo_3-Rush", "forearm_f"}, {"Counter_prepare", "hand_f"}, {"Atk_Strong_1", "hand_f"},
    };
    for (const Case& c : cases) {
        const engine::Animation* a = BattleRig()->FindAnimation(c.anim);
        ASSERT_NE(a, nullptr);
        auto it = std::find_if(a->events.begin(), a->events.end(), [](auto& e) { return e.name == "Hit"; });
        ASSERT_NE(it, a->events.end());
        // Both positions come from the same animation, at its start and at its strike, so the
        // difference is how far the limb moved. Positive x is the direction the fighter faces.
        float rest = BoneAt(BattleRig(), *a, 0, c.limb).x, strike = BoneAt(BattleRig(), *a, it->time, c.limb).x;
        EXPECT_GT(strike - rest, 0.01f) << c.anim << ": the " << c.limb << " does not travel toward the opponent";
    }
}

TEST(FighterRig, StandingFighterIsAQuarterOfTheBattleView) {
    engine::Skeleton s(BattleRig());
    ASSERT_TRUE(s.SetSkin("aurex_form0"));
    s.SetToSetupPose();
    // The height is measured on the first frame of the idle, not on the bare setup pose.
    BattleRig()->FindAnimation("idle_3_1")->Apply(s, 0, true, 1);
    s.UpdateWorldTransform();
    engine::SkeletonMesh mesh;
    engine::BuildSkeletonMesh(s, {}, mesh);
    ASSERT_FALSE(mesh.vertices.empty());
    // The limits start reversed so that the first vertex replaces both. The check for an empty
    // mesh above makes sure there is one.
    float lo = 1e9f, hi = -1e9f;
    for (auto& v : mesh.vertices) {
        lo = std::min(lo, v.pos.y);
        hi = std::max(hi, v.pos.y);
    }
    float worldHeight = (hi - lo) * FighterRig::kSpriteScale;
    // The battle view is 10 world units high, so a quarter is 2.5 units, and heights from 1.9 to
    // 3.1 pass.
    EXPECT_NEAR(worldHeight / 10.0f, 0.25f, 0.06f) << "world height " << worldHeight;
    EXPECT_NEAR(lo, 0, 0.01f) << "the feet stand on the origin";
}

TEST(FighterRig, HitEventFiresOnceWhenTheStatePlaysAnAttack) {
    // No skeleton is posed in this test: the events must come from advancing the state alone.
    engine::AnimationState state(BattleRig());
    int hits = 0, completes = 0;
    // The handlers are added once and stay in place for the whole loop, which is why the counters
    // are cleared before each attack. The comparison adds 1 for a "Hit" and 0 for any other event.
    state.onEvent.Add([&](engine::TrackEntry&, const engine::AnimationEvent& e) { hits += e.name == "Hit"; });
    state.onComplete.Add([&](engine::TrackEntry&) { ++completes; });
    for (const std::string& name : FighterRig::AttackAnimations()) {
        hits = completes = 0;
        ASSERT_NE(state.SetAnimation(0, name, false), nullptr);
        // Ninety steps of a sixtieth make 1.5 seconds. An attack has to finish within that time,
        // or its completion is not counted.
        for (int f = 0; f < 90; ++f) state.Update(1.0f / 60);
        EXPECT_EQ(hits, 1) << name;
        EXPECT_EQ(completes, 1) << name;
    }
}
