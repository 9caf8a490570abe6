/*
 * Checks keyframe clips and the animator that plays them. Clips are first sampled straight onto a
 * small object tree and read from JSON, then played through animator states, where events,
 * completion, transitions and handlers that switch state come in. Most tests call Advance with
 * chosen time steps, so the expected counts and poses can be worked out by hand; one lets the
 * frame loop drive the animator instead. The tests share a dialog tree and, where a pose matters,
 * often the same one-second opening clip.
 */
#include "engine/anim/clip.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "support/engine_test.hpp"

using namespace kf::engine;
using kf::test::Step;

namespace {

// A dialog with a panel and a glow below it; alpha keys land in a map through the animator's hook.
struct Dialog {
    GameObject* root;
    GameObject* panel;
    GameObject* glow;
    Animator* anim;
    // Keyed by the object's name and not its path, so the glow is found under "Glow".
    std::map<std::string, float> alpha;

    Dialog() {
        root = GameObject::Create("Dialog");
        panel = GameObject::Create("Panel", root->transform());
        glow = GameObject::Create("Glow", panel->transform());
        // Starts switched off, so that the clip's active key is what turns it on.
        glow->SetActive(false);
        anim = root->AddComponent<Animator>();
        // The hook captures this, so a Dialog must stay where it was built and not be copied.
        anim->alphaSetter = [this](GameObject* g, float a) { alpha[g->name] = a; };
    }
};

// Paths start at the object being animated: an empty one is the root itself, "Panel/Glow" a
// grandchild. No length is set, so it comes from the last key, at 1 second.
std::shared_ptr<AnimationClip> OpenClip() {
    auto clip = std::make_shared<AnimationClip>("Open");
    clip->AddScaleKey("Panel", 0.0f, {0.5f, 0.5f, 1})
        .AddScaleKey("Panel", 0.5f, {1, 1, 1})
        .AddPositionKey("", 0.0f, {0, -100, 0})
        .AddPositionKey("", 1.0f, {0, 0, 0})
        .AddRotationKey("Panel", 0.0f, 0.0f)
        .AddRotationKey("Panel", 1.0f, 720.0f)
        .AddAlphaKey("Panel/Glow", 0.0f, 0.0f)
        .AddAlphaKey("Panel/Glow", 1.0f, 1.0f)
        .AddActiveKey("Panel/Glow", 0.0f, false)
        .AddActiveKey("Panel/Glow", 0.6f, true);
    return clip;
}

TEST(AnimationClip, SamplesEveryKindOfKeyOntoTheTree) {
    Dialog d;
    auto clip = OpenClip();
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    struct Case {
        float t;
        float scale, y, rotation, alpha;
        bool glowOn;
    };
    // At 0.25 the scale is halfway between its keys at 0 and 0.5, giving 0.75, while y has covered
    // a quarter of the way from -100 to 0, giving -75. At 0.6 the glow is on exactly at its key,
    // and 2.0 holds the last values. The final case goes back to 0.3 and must switch the glow off
    // again, so a sample depends on its time alone.
    for (const Case& c : {Case{0.0f, 0.5f, -100, 0, 0, false}, Case{0.25f, 0.75f, -75, 180, 0.25f, false},
                          Case{0.6f, 1.0f, -40, 432, 0.6f, true}, Case{2.0f, 1.0f, 0, 720, 1.0f, true},
                          Case{0.3f, 0.8f, -70, 216, 0.3f, false}}) {
        SCOPED_TRACE(c.t);
        clip->Sample(d.root->transform(), c.t, d.anim->alphaSetter);
        EXPECT_NEAR(d.panel->transform()->localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(d.root->transform()->localPosition().y, c.y, 1e-3f);
        // Angles are not wrapped: 0.6 of 720 is expected as 432, not 72.
        EXPECT_NEAR(d.panel->transform()->localRotationZ(), c.rotation, 1e-3f);
        EXPECT_NEAR(d.alpha["Glow"], c.alpha, 1e-4f);
        EXPECT_EQ(d.glow->activeSelf(), c.glowOn);
    }
}

TEST(AnimationClip, ReadsOurJsonFormatAndRefusesBrokenData) {
    std::string error;
    auto clip = AnimationClip::FromJson(R"({"name":"Hit","length":0.8,
        "curves":[{"path":"Fx","property":"active","keys":[[0,false],[0.2,true]]},
                  {"path":"","property":"position","keys":[[0,0,0,0],[0.4,2,1,0]]}],
        "events":[{"time":0.3,"name":"Hit","string":"ATK_COMBO_1","int":2}]})",
                                        &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name, "Hit");
    // The stated length wins over the last key, which is at 0.4.
    EXPECT_FLOAT_EQ(clip->length(), 0.8f);
    ASSERT_EQ(clip->events().size(), 1u);
    EXPECT_EQ(clip->events()[0].stringParameter, "ATK_COMBO_1");
    EXPECT_EQ(clip->events()[0].intParameter, 2);
    // A key holds its time first and then its values. 0.2 is halfway between the keys at 0 and
    // 0.4, so (2, 1, 0) is reached by half.
    EXPECT_EQ(AnimationClip::Evaluate(clip->curves()[1], 0.2f), Vector3(1, 0.5f, 0));

    // Each text breaks one thing: a top level that is no object, curves that are no list, an
    // unknown property, too few scale values, text for a number, an event without a time, and
    // input that is cut off.
    const char* broken[] = {
        "[1,2]",
        "{\"curves\":{}}",
        "{\"curves\":[{\"path\":\"a\",\"property\":\"colour\",\"keys\":[]}]}",
        "{\"curves\":[{\"path\":\"a\",\"property\":\"scale\",\"keys\":[[0,1]]}]}",
        "{\"curves\":[{\"path\":\"a\",\"property\":\"alpha\",\"keys\":[[0,\"x\"]]}]}",
        "{\"events\":[{\"name\":\"Hit\"}]}",
        "{\"name\":",
    };
    for (const char* text : broken) {
        // Cleared on each pass, so that a message left by the text before cannot satisfy the
        // check.
        error.clear();
        EXPECT_EQ(AnimationClip::FromJson(text, &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(Animator, LoopingEventFiresOncePerPassEvenAcrossALongFrame) {
    Dialog d;
    auto clip = std::make_shared<AnimationClip>("Idle");
    // Added out of order on purpose: the event at 0 must still be heard before the one at 0.5.
    clip->AddEvent(0.5f, "Hit").AddEvent(0.0f, "Start").SetLength(1.0f);
    d.anim->AddState("Idle", clip, true);
    std::vector<std::string> fired;
    int completes = 0;
    d.anim->On("Hit", [&](const ClipEvent& e) { fired.push_back(e.name); });
    d.anim->On("Start", [&](const ClipEvent& e) { fired.push_back(e.name); });
    d.anim->onClipComplete = [&](const std::string& s) {
        EXPECT_EQ(s, "Idle");
        ++completes;
    };
    d.anim->Play("Idle");
    struct StepCase {
        float dt;
        std::vector<std::string> expected;
        int completes;
    };
    // The expected lists are cumulative. The 2-second step crosses 1.0, 1.5, 2.0 and 2.5, so it
    // adds Start and Hit twice and completes two passes. The last step ends at 2.95 and crosses
    // nothing.
    const std::vector<StepCase> steps = {
        {0.25f, {"Start"}, 0},
        {0.30f, {"Start", "Hit"}, 0},
        {2.00f, {"Start", "Hit", "Start", "Hit", "Start", "Hit"}, 2},  // 0.55 -> 2.55
        {0.40f, {"Start", "Hit", "Start", "Hit", "Start", "Hit"}, 2},
    };
    for (const StepCase& s : steps) {
        d.anim->Advance(s.dt);
        EXPECT_EQ(fired, s.expected) << s.dt;
        EXPECT_EQ(completes, s.completes) << s.dt;
    }
    // Normalized time keeps counting passes, while state time is the position within the current
    // one.
    EXPECT_NEAR(d.anim->normalizedTime(), 2.95f, 1e-4f);
    EXPECT_NEAR(d.anim->stateTime(), 0.95f, 1e-4f);
}

TEST(Animator, OneShotEndsOnItsLastPoseAndCompletesOnce) {
    Dialog d;
    auto clip = OpenClip();
    clip->AddEvent(1.0f, "Shown");
    d.anim->AddState("Open", clip);
    int shown = 0, completes = 0;
    d.anim->On("Shown", [&](const ClipEvent&) { ++shown; });
    d.anim->onClipComplete = [&](const std::string&) { ++completes; };
    d.anim->Play("Open");
    EXPECT_FLOAT_EQ(d.panel->transform()->localScale().x, 0.5f);  // first pose at once
    d.anim->Advance(0.7f);
    EXPECT_EQ(shown, 0);
    d.anim->Advance(5.0f);
    // Time spent after the end must not fire the event or complete the clip again.
    d.anim->Advance(1.0f);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(d.anim->normalizedTime(), 1.0f);
    EXPECT_EQ(d.root->transform()->localPosition().y, 0.0f);
    EXPECT_TRUE(d.glow->activeSelf());
    // Playing the same state again rewinds it, shows the first pose at once and lets the end event
    // fire a second time.
    d.anim->Play("Open");  // replay from the start
    EXPECT_FALSE(d.glow->activeSelf());
    d.anim->Advance(1.0f);
    EXPECT_EQ(shown, 2);
}

TEST(Animator, BoolParametersDriveTransitions) {
    Dialog d;
    auto idle = std::make_shared<AnimationClip>("Idle");
    idle->AddPositionKey("", 0, {0, 0, 0}).SetLength(1);
    auto run = std::make_shared<AnimationClip>("Run");
    run->AddPositionKey("", 0, {5, 0, 0}).SetLength(1);
    auto hurt = std::make_shared<AnimationClip>("Hurt");
    hurt->AddPositionKey("", 0, {-5, 0, 0}).SetLength(1);
    d.anim->AddState("Idle", idle, true);
    d.anim->AddState("Run", run, true);
    d.anim->AddState("Hurt", hurt);
    d.anim->AddTransition("Idle", "Run", "moving", true);
    d.anim->AddTransition("Run", "Idle", "moving", false);
    // An empty source state matches whichever state is current, so a hit is taken from Idle as
    // well as from Run.
    d.anim->AddTransition("", "Hurt", "hit", true);
    struct Case {
        const char* param;
        bool value;
        const char* state;
        float x;
    };
    d.anim->Advance(0.1f);
    EXPECT_EQ(d.anim->currentState(), "Idle");  // the first state is the default
    // Each clip has a single position key, so x tells which one is being applied. The last case
    // stays in Hurt because "moving" only leads out of Idle.
    for (const Case& c :
         {Case{"moving", true, "Run", 5}, Case{"moving", true, "Run", 5}, Case{"moving", false, "Idle", 0},
          Case{"hit", true, "Hurt", -5}, Case{"moving", true, "Hurt", -5}}) {
        d.anim->SetBool(c.param, c.value);
        d.anim->Advance(0.1f);
        EXPECT_EQ(d.anim->currentState(), c.state) << c.param << "=" << c.value;
        EXPECT_EQ(d.root->transform()->localPosition().x, c.x) << c.param << "=" << c.value;
    }
    EXPECT_TRUE(d.anim->GetBool("hit"));
    EXPECT_FALSE(d.anim->GetBool("never set"));
}

TEST(Animator, HandlerThatSwitchesStateStopsTheOldClipsEvents) {
    Dialog d;
    auto combo = std::make_shared<AnimationClip>("Combo");
    combo->AddEvent(0.1f, "Hit").AddEvent(0.2f, "Hit").SetLength(1);
    auto rest = std::make_shared<AnimationClip>("Rest");
    rest->SetLength(1);
    d.anim->AddState("Combo", combo);
    d.anim->AddState("Rest", rest, true);
    int hits = 0;
    d.anim->On("Hit", [&](const ClipEvent&) {
        ++hits;
        d.anim->Play("Rest");
    });
    d.anim->Play("Combo");
    // The step covers both hits, at 0.1 and 0.2, but the first handler leaves the clip, so the
    // second is dropped. Rest starts at 0 and gets none of the leftover time.
    d.anim->Advance(0.5f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(d.anim->currentState(), "Rest");
    EXPECT_FLOAT_EQ(d.anim->stateTime(), 0.0f);
}

TEST(Animator, RunsInTheFrameLoopAndHonoursUnscaledTime) {
    Dialog d;
    auto clip = OpenClip();
    d.anim->AddState("Open", clip);
    d.anim->unscaledTime = true;
    // Scaled time stands still, so whatever moves below runs on unscaled time.
    Time::SetTimeScale(0.0f);
    Step(30);
    EXPECT_EQ(d.anim->currentState(), "Open");
    // 30 steps are half a second, halfway from -100 to 0. One step moves about 1.7, so the
    // tolerance allows for a single frame.
    EXPECT_NEAR(d.root->transform()->localPosition().y, -50.0f, 2.0f);
    Step(31);
    EXPECT_TRUE(d.glow->activeSelf());
    // Switched off, it holds still; destroyed, the loop forgets it.
    d.anim->Play("Open");
    d.root->SetActive(false);
    Step(30);
    EXPECT_FLOAT_EQ(d.anim->stateTime(), 0.0f);
    Destroy(d.root);
    // Passes if the loop can run on after the animator's object is destroyed.
    Step(2);
    // The time scale is global and would otherwise carry over into later tests.
    Time::SetTimeScale(1.0f);
}

TEST(Animator, UnknownStateIsIgnored) {
    Dialog d;
    d.anim->AddState("Open", OpenClip());
    d.anim->Play("Open");
    // No such state was added, so the call must leave the current one playing.
    d.anim->Play("Close");
    EXPECT_EQ(d.anim->currentState(), "Open");
}

}  // namespace
