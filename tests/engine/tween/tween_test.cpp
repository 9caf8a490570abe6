/*
 * Checks how values are animated over fixed frames, from the bare easing curves to single tweens
 * and whole sequences. A tween is created, set up through its handle and then driven by Step, or
 * by a direct Update call where one long frame is wanted. Running tweens sit in a shared registry,
 * which is what the active counts and the kills by target or id look at. Many setters write to a
 * test's locals by reference, so a tween still alive at the end of a test has to be cleared before
 * those locals go.
 */
#include "engine/tween/tween.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/engine_test.hpp"

using namespace kf::engine;
using kf::test::Step;

namespace {

// One second is 60 fixed frames; one more frame makes sure the end was reached.
constexpr int kSecond = 60;

TEST(Easing, EndpointsAreExactAndMidpointsFollowTheCurve) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The overshoot constant of the back curves. For InBack at 0.5 it gives 0.25 * (2.70158 * 0.5
    // - 1.70158), about -0.088, already below the start.
    const float s = 1.70158f;
    const std::vector<Case> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::OutQuint, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::OutSine, 0.5f, std::sin(0.25f * 3.14159265f)},
        {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, 0.25f * ((s + 1) * 0.5f - s)},
        {Ease::OutBack, 0.5f, 1.0f + (-0.5f) * (-0.5f) * ((s + 1) * -0.5f + s)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The ends are compared exactly because a finished tween has to land on its target without
        // rounding error. Times outside 0 to 1 are clamped, so an overshooting frame cannot carry
        // a value past the end.
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 2.0f), 1.0f);
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
    // The back curves leave the [0,1] range on their way.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);
}

TEST(Tween, TransformAndRectTweensEndExactlyOnTheirTargets) {
    struct Case {
        const char* name;
        std::function<TweenHandle(GameObject*)> make;
        std::function<float(GameObject*)> read;
        float expected;
    };
    const std::vector<Case> cases = {
        {"local move",
         [](GameObject* g) {
             // The reader below folds both axes into one number, x + 10y, so the expected end is 3
             // - 20 = -17 and an error in either axis shows.
             return Tweens::LocalMove(g->transform(), {3, -2, 0}, 0.5f);
         },
         [](GameObject* g) { return g->transform()->localPosition().x + 10 * g->transform()->localPosition().y; },
         3.0f - 20.0f},
        {"move y", [](GameObject* g) { return Tweens::MoveY(g->transform(), 7.5f, 0.5f); },
         [](GameObject* g) { return g->transform()->position().y; }, 7.5f},
        {"scale", [](GameObject* g) { return Tweens::Scale(g->transform(), 2.5f, 0.5f); },
         [](GameObject* g) { return g->transform()->localScale().y; }, 2.5f},
        {"two whole turns", [](GameObject* g) { return Tweens::LocalRotateZ(g->transform(), 720.0f, 0.5f); },
         [](GameObject* g) { return g->transform()->localRotationZ(); }, 720.0f},
        {"anchored x", [](GameObject* g) { return Tweens::AnchorPosX(g->rectTransform(), -140.0f, 0.5f); },
         [](GameObject* g) { return g->rectTransform()->anchoredPosition.x; }, -140.0f},
        {"anchored y", [](GameObject* g) { return Tweens::AnchorPosY(g->rectTransform(), 55.0f, 0.5f); },
         [](GameObject* g) { return g->rectTransform()->anchoredPosition.y; }, 55.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A UI object has a rect transform as well as the usual transform calls, so one kind of
        // object serves all the cases.
        GameObject* g = GameObject::CreateUI(c.name);
        bool done = false;
        // This ease goes past the target before settling, so an exact end value shows that the
        // last frame writes the target itself.
        c.make(g).SetEase(Ease::OutBack).OnComplete([&] { done = true; });
        Step(kSecond / 4);
        EXPECT_FALSE(done);
        EXPECT_NE(c.read(g), c.expected);
        // 15 + 16 frames are one more than the half second needs.
        Step(kSecond / 4 + 1);
        EXPECT_TRUE(done);
        EXPECT_FLOAT_EQ(c.read(g), c.expected);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, GenericColourAndVectorTweensMoveEveryChannel) {
    Color c{1, 0, 0, 1};
    Vector2 v{0, 10};
    Tweens::To([&] { return c; }, [&](Color x) { c = x; }, Color{0, 1, 0.5f, 0}, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return v; }, [&](Vector2 x) { v = x; }, Vector2{4, -10}, 0.5f).SetEase(Ease::Linear);
    // 15 frames are half of the 0.5 seconds, so each channel should be midway: blue goes from 0 to
    // 0.5 and reads 0.25, and y goes from 10 to -10 and reads 0.
    Step(15);
    EXPECT_NEAR(c.r, 0.5f, 1e-3f);
    EXPECT_NEAR(c.g, 0.5f, 1e-3f);
    EXPECT_NEAR(c.b, 0.25f, 1e-3f);
    EXPECT_NEAR(c.a, 0.5f, 1e-3f);
    EXPECT_NEAR(v.x, 2.0f, 1e-3f);
    EXPECT_NEAR(v.y, 0.0f, 1e-3f);
    Step(16);
    EXPECT_EQ(c, (Color{0, 1, 0.5f, 0}));
    EXPECT_EQ(v, (Vector2{4, -10}));
}

TEST(Tween, RelativeAndFromTweensWorkOffTheStartValue) {
    struct Case {
        const char* name;
        bool relative, from;
        float atStart, atEnd;
    };
    // The value starts at 10 and the argument is 4. Relative makes the end 10 + 4 = 14; from swaps
    // the ends, so the value jumps to 4 and returns to 10. Both together run from 14 back to 10.
    for (const Case& c : {Case{"plain", false, false, 10, 4}, Case{"relative", true, false, 10, 14},
                          Case{"from", false, true, 4, 10}, Case{"relative from", true, true, 14, 10}}) {
        SCOPED_TRACE(c.name);
        float v = 10;
        auto t = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 4.0f, 0.5f).SetEase(Ease::Linear);
        t.SetRelative(c.relative);
        if (c.from) t.From();
        Step(1);
        // One frame is a thirtieth of the way, so the plain case reads 10 - 6/30 = 9.8. The from
        // cases show here that the jump to the other end has already happened.
        EXPECT_NEAR(v, c.atStart + (c.atEnd - c.atStart) / 30.0f, 1e-3f);
        Step(30);
        EXPECT_FLOAT_EQ(v, c.atEnd);
    }
}

TEST(Tween, PausedTweenHoldsUntilPlayed) {
    float v = 0;
    auto t = Tweens::Value(0, 1, 0.5f, [&](float x) { v = x; }).SetEase(Ease::Linear);
    Step(15);
    t.Pause();
    float held = v;
    Step(60);
    EXPECT_EQ(v, held);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // 15 frames were played before the pause and 15 remain, plus one to be sure. The second spent
    // paused must not count.
    Step(16);
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST(Tween, RotationPassesThroughEveryTurnWithoutWrapping) {
    GameObject* g = GameObject::Create("wheel");
    Tweens::LocalRotateZ(g->transform(), 1080.0f, 1.0f).SetEase(Ease::Linear);
    Step(kSecond / 2);
    // Half of three turns is 540 degrees. An angle wrapped to a single turn would read 180.
    EXPECT_NEAR(g->transform()->localRotationZ(), 540.0f, 0.5f);
}

TEST(Tween, TweenDiesSilentlyWithItsTarget) {
    GameObject* g = GameObject::Create("doomed");
    bool completed = false, killed = false;
    Tweens::LocalMoveX(g->transform(), 10.0f, 1.0f).OnComplete([&] { completed = true; }).OnKill([&] {
        killed = true;
    });
    // A generic tween bound to an object through its target argument.
    float alpha = 1.0f;
    // This tween writes to a local, not to the object. Passing g only ties its lifetime to the
    // object, so it has to stop when g is destroyed.
    Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0f, g);
    Step(10);
    Destroy(g);
    Step(1);  // the object goes at the end of this frame
    // Taken after the frame in which the object went, so any later change would mean the tween
    // outlived it.
    float alphaAtDeath = alpha;
    Step(kSecond * 2);
    EXPECT_FALSE(completed);
    // Losing the target is not reported as a kill, so cleanup that hangs on OnKill does not run in
    // this case.
    EXPECT_FALSE(killed);
    EXPECT_EQ(alpha, alphaAtDeath);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, UnscaledTweenRunsWhileTimeIsFrozen) {
    Time::SetTimeScale(0.0f);
    float scaled = 0, unscaled = 0;
    Tweens::Value(0, 1, 0.5f, [&](float v) { scaled = v; });
    Tweens::Value(0, 1, 0.5f, [&](float v) { unscaled = v; }).SetUpdate(true);
    Step(kSecond / 2 + 1);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(scaled, 0.0f);
    // The one left is the scaled tween, still waiting at its start. Its setter refers to a local,
    // which is why the test clears the registry before it ends.
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Time::SetTimeScale(1.0f);
    Tweens::Clear();
}

TEST(Tween, DelayedTweenReadsItsStartWhenTheDelayEnds) {
    float v = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(kSecond / 4);
    EXPECT_EQ(v, 0.0f);
    v = 6.0f;  // someone else moved it during the delay
    // 15 frames finish the delay and 30 play half of the tween. Starting from 6, half way to 10 is
    // 8; a start read at creation would have given 5.
    Step(kSecond / 4 + kSecond / 2);
    EXPECT_NEAR(v, 8.0f, 0.1f);
}

TEST(Tween, LoopsRestartAndYoyo) {
    struct Case {
        LoopType type;
        float atOneAndAQuarter;
        float atEnd;
    };
    // After 1.25 seconds the second pass is a quarter done. Restart counts up again and reads
    // 0.25, while Yoyo runs backwards and reads 0.75, ending at 0 after its two passes.
    for (const Case& c : {Case{LoopType::Restart, 0.25f, 1.0f}, Case{LoopType::Yoyo, 0.75f, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float v = -1;
        int completions = 0;
        Tweens::Value(0, 1, 1.0f, [&](float x) { v = x; }).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([&] {
            ++completions;
        });
        Step(kSecond + kSecond / 4);
        EXPECT_NEAR(v, c.atOneAndAQuarter, 0.02f);
        // 75 + 46 frames are one more than the 120 that two passes take. OnComplete is expected
        // once for the whole tween, not once per pass.
        Step(kSecond * 3 / 4 + 1);
        EXPECT_FLOAT_EQ(v, c.atEnd);
        EXPECT_EQ(completions, 1);
        Step(kSecond);
        EXPECT_EQ(completions, 1);
    }
}

TEST(Tween, EndlessLoopLivesUntilKilledById) {
    float v = 0;
    int completions = 0, kills = 0;
    Tweens::Value(0, 1, 0.25f, [&](float x) { v = x; })
        .SetLoops(-1, LoopType::Yoyo)
        .SetId("pulse")
        .OnComplete([&] { ++completions; })
        .OnKill([&] { ++kills; });
    Step(kSecond * 5);
    EXPECT_TRUE(Tweens::IsTweening("pulse"));
    EXPECT_EQ(completions, 0);
    // Returns the number of tweens killed. With true the tween is completed first, so both
    // callbacks run even for a loop that has no end of its own.
    EXPECT_EQ(Tweens::Kill("pulse", true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(v == 0.0f || v == 1.0f);  // ends on a pass boundary
    EXPECT_FALSE(Tweens::IsTweening("pulse"));
}

TEST(Tween, KillByTargetWithAndWithoutCompleting) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    bool aDone = false, bDone = false;
    Tweens::LocalMoveX(a->transform(), 4.0f, 1.0f).OnComplete([&] { aDone = true; });
    Tweens::LocalMoveX(b->transform(), 4.0f, 1.0f).OnComplete([&] { bDone = true; });
    Step(10);
    // Without the second argument the tween stops where it is and OnComplete stays silent. With
    // it, as on the next line, the target jumps to its end value and the callback runs.
    EXPECT_EQ(Tweens::Kill(a->transform()), 1);
    EXPECT_EQ(Tweens::Kill(b->transform(), true), 1);
    float aStopped = a->transform()->localPosition().x;
    EXPECT_FALSE(aDone);
    EXPECT_TRUE(bDone);
    EXPECT_EQ(b->transform()->localPosition().x, 4.0f);
    Step(kSecond);
    EXPECT_EQ(a->transform()->localPosition().x, aStopped);
    EXPECT_FALSE(Tweens::IsTweening(a->transform()));
}

TEST(Tween, CallbacksMayKillTheirOwnTween) {
    int updates = 0, kills = 0;
    // Declared before it is assigned, because the callback captures the handle by reference in
    // order to kill its own tween.
    TweenHandle t;
    t = Tweens::Value(0, 1, 1.0f, [](float) {}).OnUpdate([&] {
        ++updates;
        t.Kill();
    });
    t.OnKill([&] { ++kills; });
    t.Complete();  // jumping to the end runs OnUpdate, which kills it first
    Step(10);
    EXPECT_EQ(updates, 1);
    // The kill happens inside Complete, which then has to notice that the tween is gone and must
    // not report a second kill.
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());

    int completes = 0;
    auto u = Tweens::Value(0, 1, 0.1f, [](float) {});
    u.OnComplete([&] {
        ++completes;
        // Asks for completion from inside the completion callback. The tween must already count as
        // finished, or this would call itself without end.
        u.Kill(true);
    });
    Step(10);
    EXPECT_EQ(completes, 1);
}

TEST(Tween, CompletionCallbackCanChainTheNextTween) {
    float v = 0;
    Tweens::Value(0, 1, 0.25f, [&](float x) { v = x; }).OnComplete([&] {
        // This adds a tween while the registry is being updated, so the update loop has to cope
        // with its list growing under it.
        Tweens::Value(1, 3, 0.25f, [&](float x) { v = x; });
    });
    // Two quarter seconds are 30 frames. The two extra ones cover the handover between the tweens.
    Step(kSecond / 2 + 2);
    EXPECT_FLOAT_EQ(v, 3.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Sequence, PlaysItemsOnOneTimelineWithJoinIntervalAndCallback) {
    GameObject* g = GameObject::Create("card");
    Transform* t = g->transform();
    std::vector<std::string> log;
    auto seq = Tweens::Sequence();
    // Join starts the scale together with the item before it. On the timeline the move takes 0 to
    // 0.5 and the scale 0 to 0.25, the interval lasts to 0.75, where the callback sits, and the
    // last move ends at 1.25.
    seq.Append(Tweens::LocalMoveX(t, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(t, 3.0f, 0.25f).OnComplete([&] { log.push_back("scaled"); }))
        .AppendInterval(0.25f)
        .AppendCallback([&] { log.push_back("flip"); })
        .Append(Tweens::LocalMoveY(t, 5.0f, 0.5f));
    seq.OnComplete([&] { log.push_back("done"); });
    // Appending takes the parts out of the registry's own count, so they are not advanced twice in
    // a frame.
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the parts play inside the sequence
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

    Step(16);  // the joined scale is done, the move a little past half way
    EXPECT_EQ(t->localScale().x, 3.0f);
    EXPECT_NEAR(t->localPosition().x, 2.0f * (16.0f / 60.0f) / 0.5f, 0.01f);
    EXPECT_EQ(log, std::vector<std::string>{"scaled"});
    // 41 frames are about 0.68 seconds, still short of the callback at 0.75.
    Step(25);  // inside the interval: the callback waits for its end
    EXPECT_EQ(t->localPosition().x, 2.0f);
    EXPECT_EQ(t->localPosition().y, 0.0f);
    EXPECT_EQ(log.size(), 1u);
    // 76 frames are about 1.27 seconds, just past the end. The log also fixes the order: the
    // callback comes before the sequence reports that it is done.
    Step(35);
    EXPECT_EQ(log, (std::vector<std::string>{"scaled", "flip", "done"}));
    EXPECT_EQ(t->localPosition().y, 5.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST(Sequence, LongFrameCrossesCallbacksOnceAndLandsOnEndValues) {
    float a = 0, b = 0;
    int calls = 0;
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Value(0, 1, 0.2f, [&](float v) { a = v; }))
        .AppendCallback([&] { ++calls; })
        .Append(Tweens::Value(0, 2, 0.2f, [&](float v) { b = v; }))
        .AppendInterval(1.0f);
    // One step of 0.9 seconds passes both tweens and the callback at 0.2, and stops inside the
    // final interval, as the whole lasts 1.4. Items passed in one step must still be set to their
    // end values.
    Tweens::Update(0.9f, 0.9f);  // one long hitch
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(calls, 1);
    Tweens::Update(0.05f, 0.05f);
    // At 0.95 seconds the callback lies behind the playhead and must not run again.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(seq.IsActive());
    Tweens::Clear();
}

TEST(Sequence, RestartLoopsReplayCallbacksEveryPass) {
    int calls = 0;
    float v = 0;
    auto seq = Tweens::Sequence();
    // The callback sits at time zero, the spot most easily missed when a pass wraps round, so each
    // restart has to run it again.
    seq.AppendCallback([&] { ++calls; }).Append(Tweens::Value(0, 1, 0.5f, [&](float x) { v = x; }));
    seq.SetLoops(3);
    // Three passes of 30 frames, with two to spare.
    Step(kSecond / 2 * 3 + 2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST(Sequence, KillingASequenceStopsItsParts) {
    float v = 0;
    auto part = Tweens::Value(0, 1, 1.0f, [&](float x) { v = x; });
    auto seq = Tweens::Sequence();
    // From here the sequence drives the part. Killing the sequence must also end the part, or its
    // own handle would go on reporting it as active.
    seq.Append(part);
    Step(10);
    seq.Kill();
    float stopped = v;
    Step(kSecond);
    EXPECT_EQ(v, stopped);
    EXPECT_FALSE(part.IsActive());
}

}  // namespace
