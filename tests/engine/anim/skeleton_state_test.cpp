// Animation tracks: completion, events, queues, fades, listeners; and the skeleton components.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/anim/skeleton_draw.hpp"
#include "engine/anim/skeleton_ghost.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/base/log.hpp"
#include "engine/core/core.hpp"
#include "engine/core/time.hpp"
#include "support/engine_test.hpp"

using namespace kf::engine;

namespace {

// "idle" 1 s and "attack" 0.5 s turn the arm; "attack" fires "Hit" at 0.25 s, "idle" fires "Step"
// at 0.5 s.
std::shared_ptr<SkeletonData> Rig() {
    auto d = std::make_shared<SkeletonData>("rig");
    d->AddBone("root");
    d->AddBone("arm", "root", {.x = 1});
    d->AddSlot("arm", "arm", "arm");
    d->SetAttachment("default", "arm", "arm", Attachment::Capsule({0, 0}, {1, 0}, 0.1f, 0.05f));
    d->Animate("idle", 1).Rotate("arm", {{0, 0}, {1, 0}}).Event(0.5f, "Step");
    d->Animate("attack", 0.5f)
        .Rotate("arm", {{0, 90}})
        .Event(0.25f, "Hit", {.intValue = 7, .floatValue = 0, .stringValue = {}});
    d->Animate("raise", 1).Rotate("arm", {{0, 90}});
    d->Animate("lower", 1).Rotate("arm", {{0, 0}});
    return d;
}

// What the listeners heard, as "kind:animation" strings in order.
struct Journal {
    std::vector<std::string> lines;
    void Attach(AnimationState& s) {
        s.onStart.Add([this](TrackEntry& e) { lines.push_back("start:" + e.name()); });
        s.onComplete.Add([this](TrackEntry& e) { lines.push_back("complete:" + e.name()); });
        s.onEnd.Add([this](TrackEntry& e) { lines.push_back("end:" + e.name()); });
        s.onEvent.Add([this](TrackEntry& e, const AnimationEvent& ev) {
            lines.push_back("event:" + e.name() + ":" + std::string(ev.name));
        });
    }
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    int IndexOf(const std::string& line) const {
        auto it = std::find(lines.begin(), lines.end(), line);
        return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
    }
};

void Play(AnimationState& s, float seconds, float step = 1.0f / 60) {
    for (float t = 0; t < seconds - 1e-6f; t += step) s.Update(step);
}

}  // namespace

TEST(AnimationState, CompleteFiresAtTheEndOfEveryLoopAndOnceForAOneShot) {
    auto d = Rig();
    AnimationState s(d);
    Journal j;
    j.Attach(s);
    s.SetAnimation(0, "idle", true);
    Play(s, 3.5f);
    EXPECT_EQ(j.Count("complete:idle"), 3);
    EXPECT_EQ(s.GetCurrent(0)->completedLoops, 3);

    s.SetAnimation(1, "attack", false);
    Play(s, 2.0f);
    EXPECT_EQ(j.Count("complete:attack"), 1);
    EXPECT_EQ(s.GetCurrent(1)->name(), "attack");  // a one-shot holds its last pose until replaced
}

TEST(AnimationState, EventsFireOncePerPassEvenAcrossLongFrames) {
    struct Case {
        const char* what;
        bool loop;
        std::vector<float> frames;
        int hits;
        int completes;
    };
    const Case cases[] = {
        {"small steps", false, std::vector<float>(60, 1.0f / 60), 1, 1},
        {"one frame jumps over the event", false, {0.01f, 0.4f}, 1, 0},
        {"one frame jumps over the whole animation", false, {2.0f, 1.0f}, 1, 1},
        {"a long frame on a loop fires each pass", true, {1.3f}, 3, 2},
        {"frame edge exactly on the event", true, {0.25f, 0.25f, 0.25f, 0.25f}, 2, 2},
    };
    for (const Case& c : cases) {
        auto d = Rig();
        AnimationState s(d);
        Journal j;
        j.Attach(s);
        int payload = 0;
        s.onEvent.Add([&](TrackEntry&, const AnimationEvent& ev) { payload = ev.intValue; });
        s.SetAnimation(0, "attack", c.loop);
        for (float f : c.frames) s.Update(f);
        EXPECT_EQ(j.Count("event:attack:Hit"), c.hits) << c.what;
        EXPECT_EQ(j.Count("complete:attack"), c.completes) << c.what;
        if (c.hits) {
            EXPECT_EQ(payload, 7) << c.what;
        }
    }
}

TEST(AnimationState, QueuedAnimationStartsWhenTheCurrentOneCompletes) {
    auto d = Rig();
    AnimationState s(d);
    Journal j;
    j.Attach(s);
    s.SetAnimation(0, "attack", false);
    TrackEntry* queued = s.AddAnimation(0, "idle", true, 0);
    ASSERT_NE(queued, nullptr);
    Play(s, 0.45f);
    EXPECT_EQ(s.GetCurrent(0)->name(), "attack");
    Play(s, 0.1f);
    ASSERT_EQ(s.GetCurrent(0)->name(), "idle");
    EXPECT_TRUE(s.GetCurrent(0)->loop);
    EXPECT_LT(j.IndexOf("complete:attack"), j.IndexOf("start:idle"));
    // The rest of the frame in which the one before completed carries over.
    s.SetAnimation(4, "attack", false);
    s.AddAnimation(4, "idle", true);
    s.Update(0.6f);
    ASSERT_EQ(s.GetCurrent(4)->name(), "idle");
    EXPECT_NEAR(s.GetCurrent(4)->trackTime, 0.1f, 1e-5f);

    // Behind a loop, the queued one waits for the end of the pass in which it was queued.
    s.SetAnimation(1, "idle", true);
    Play(s, 1.25f);
    s.AddAnimation(1, "raise", false, 0);
    Play(s, 0.7f);
    EXPECT_EQ(s.GetCurrent(1)->name(), "idle");
    Play(s, 0.1f);
    EXPECT_EQ(s.GetCurrent(1)->name(), "raise");

    // A positive delay counts from the start of the one before.
    s.SetAnimation(2, "idle", true);
    s.AddAnimation(2, "lower", false, 0.3f);
    Play(s, 0.25f);
    EXPECT_EQ(s.GetCurrent(2)->name(), "idle");
    Play(s, 0.1f);
    EXPECT_EQ(s.GetCurrent(2)->name(), "lower");

    // Setting replaces the queue too: what was queued never starts.
    s.SetAnimation(0, "attack", false);
    s.AddAnimation(0, "raise", false);
    s.SetAnimation(0, "lower", true);
    Play(s, 2.0f);
    EXPECT_EQ(j.Count("start:raise"), 1);  // only the track-1 one
}

TEST(AnimationState, SetEmptyAnimationsFadesToSetupAndClearsEveryTrack) {
    auto d = Rig();
    AnimationState s(d);
    Journal j;
    j.Attach(s);
    Skeleton sk(d);
    s.SetAnimation(0, "idle", true);
    s.SetAnimation(1, "raise", true);
    s.SetAnimation(3, "attack", false);
    Play(s, 0.3f);
    s.Apply(sk);
    EXPECT_NEAR(sk.bones()[1].rotation, 90, 1e-3f);

    s.SetEmptyAnimations(0.2f);
    Play(s, 0.1f);
    s.Apply(sk);
    EXPECT_GT(sk.bones()[1].rotation, 20);  // still fading
    EXPECT_LT(sk.bones()[1].rotation, 70);
    Play(s, 0.15f);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(s.GetCurrent(t), nullptr) << t;
    EXPECT_EQ(j.Count("end:idle"), 1);
    EXPECT_EQ(j.Count("end:raise"), 1);
    EXPECT_EQ(j.Count("end:attack"), 1);
    s.Apply(sk);
    EXPECT_NEAR(sk.bones()[1].rotation, 0, 1e-4f);

    // With no fade the tracks are gone after the next step.
    s.SetAnimation(0, "raise", true);
    s.SetEmptyAnimations(0);
    s.Update(1.0f / 60);
    EXPECT_EQ(s.GetCurrent(0), nullptr);
}

TEST(AnimationState, CrossfadeBlendsTheOldIntoTheNew) {
    auto d = Rig();
    d->SetMix("raise", "lower", 0.2f);
    AnimationState s(d);
    Journal j;
    j.Attach(s);
    Skeleton sk(d);
    s.SetAnimation(0, "raise", true);
    s.Update(0.1f);
    TrackEntry* e = s.SetAnimation(0, "lower", true);
    EXPECT_FLOAT_EQ(e->mixDuration, 0.2f);
    s.Update(0.1f);
    s.Apply(sk);
    EXPECT_NEAR(sk.bones()[1].rotation, 45, 1e-3f);
    EXPECT_EQ(j.Count("end:raise"), 0);
    s.Update(0.15f);
    s.Apply(sk);
    EXPECT_NEAR(sk.bones()[1].rotation, 0, 1e-4f);
    EXPECT_EQ(j.Count("end:raise"), 1);
    // Other pairs use the data's default.
    EXPECT_FLOAT_EQ(s.SetAnimation(0, "idle", true)->mixDuration, d->defaultMix);
}

TEST(AnimationState, ListenersMayChangeTracksWhileTheyAreTold) {
    auto d = Rig();
    AnimationState s(d);
    Journal j;
    j.Attach(s);
    // The usual fighter habit: when a blow completes go back to idle, and the hit event arms
    // something that replaces the animation at once.
    s.onComplete.Add([&](TrackEntry& e) {
        if (e.name() == "attack") s.SetAnimation(0, "idle", true);
    });
    int hits = 0;
    s.onEvent.Add([&](TrackEntry& e, const AnimationEvent& ev) {
        if (ev.name == "Hit" && e.trackIndex == 1) {
            ++hits;
            s.SetAnimation(1, "raise", false);
            s.ClearTrack(2);
        }
    });
    s.SetAnimation(0, "attack", false);
    s.SetAnimation(1, "attack", false);
    s.SetAnimation(2, "idle", true);
    // A start listener that sets on its own track must not loop forever.
    int starts = 0;
    s.onStart.Add([&](TrackEntry& e) {
        if (e.trackIndex == 3 && ++starts < 3) s.SetAnimation(3, "lower", false);
    });
    s.SetAnimation(3, "raise", false);
    Play(s, 1.0f);
    EXPECT_EQ(s.GetCurrent(0)->name(), "idle");
    EXPECT_EQ(s.GetCurrent(1)->name(), "raise");
    EXPECT_EQ(s.GetCurrent(2), nullptr);
    EXPECT_EQ(s.GetCurrent(3)->name(), "lower");
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(j.Count("end:idle"), 1);  // track 2's
    // Each entry is told start once and end at most once.
    EXPECT_EQ(j.Count("start:attack"), 2);
    EXPECT_LE(j.Count("end:attack"), 2);
}

TEST(AnimationState, EntryListenersHearOnlyTheirEntry) {
    auto d = Rig();
    AnimationState s(d);
    TrackEntry* a = s.SetAnimation(0, "attack", false);
    int aEvents = 0, aEnds = 0;
    a->onEvent.Add([&](TrackEntry&, const AnimationEvent&) { ++aEvents; });
    a->onEnd.Add([&](TrackEntry&) { ++aEnds; });
    Play(s, 0.3f);
    s.SetAnimation(0, "attack", false);  // same name, fresh entry
    Play(s, 0.6f);
    EXPECT_EQ(aEvents, 1);
    EXPECT_EQ(aEnds, 1);
}

TEST(AnimationState, UnknownNamesAreRefusedAndTimeScalesMultiply) {
    auto d = Rig();
    AnimationState s(d);
    s.SetAnimation(0, "idle", true);
    {
        log::Capture cap;
        EXPECT_EQ(s.SetAnimation(0, "dance", true), nullptr);
        EXPECT_EQ(s.AddAnimation(0, "dance", true), nullptr);
        EXPECT_TRUE(cap.Contains("dance"));
    }
    EXPECT_EQ(s.GetCurrent(0)->name(), "idle");
    s.timeScale = 2;
    s.GetCurrent(0)->timeScale = 0.25f;
    s.Update(0.4f);
    EXPECT_NEAR(s.GetCurrent(0)->trackTime, 0.2f, 1e-5f);
    EXPECT_NEAR(s.GetCurrent(0)->animationTime(), 0.2f, 1e-5f);
}

TEST(SkeletonAnimationComponent, AdvancesInTheAnimationStepWithScaledTime) {
    auto* go = GameObject::Create("fighter");
    auto* sa = go->AddComponent<SkeletonAnimation>();
    sa->skeletonDataAsset = Rig();
    sa->startingAnimation = "idle";
    ASSERT_TRUE(sa->Initialize(true));
    sa->timeScale = 2;
    Time::SetTimeScale(0.5f);
    kf::test::Step(30);
    EXPECT_NEAR(sa->state()->GetCurrent(0)->trackTime, 0.5f, 1e-3f);

    go->SetActive(false);
    kf::test::Step(30);
    EXPECT_NEAR(sa->state()->GetCurrent(0)->trackTime, 0.5f, 1e-3f);
    go->SetActive(true);

    // The pose follows the object: move it and the arm's triangles move with it.
    go->transform()->SetPosition({10, 0, 0});
    SkeletonMesh mesh;
    sa->BuildWorldMesh(mesh);
    ASSERT_FALSE(mesh.vertices.empty());
    for (auto& v : mesh.vertices) EXPECT_GT(v.pos.x, 10.5f);

    // A rebuild drops the old state and its listeners.
    int heard = 0;
    sa->state()->onStart.Add([&](TrackEntry&) { ++heard; });
    sa->Initialize(true);
    sa->SetAnimation(0, "attack", false);
    EXPECT_EQ(heard, 0);
    Time::SetTimeScale(1);
}

TEST(SkeletonAnimationComponent, AfterImagesTrailWhileOnAndFadeWhenOff) {
    auto* go = GameObject::Create("fighter");
    auto* sa = go->AddComponent<SkeletonAnimation>();
    sa->skeletonDataAsset = Rig();
    sa->startingAnimation = "idle";
    sa->Initialize(true);
    auto* ghost = go->AddComponent<SkeletonGhost>();
    ghost->maximumGhosts = 3;
    ghost->Run(Color(0, 0.5f, 1, 0.8f));
    kf::test::Step(30);
    EXPECT_EQ(ghost->ghostCount(), 3);

    SkeletonMesh own, both;
    sa->BuildMesh(sa->SkeletonToWorld(), own);
    sa->BuildWorldMesh(both);
    EXPECT_GT(both.vertices.size(), own.vertices.size());
    // The copies come first (behind), in the trail colour, older ones fainter.
    EXPECT_TRUE(both.batches.front().additive);
    const SkeletonVertex& oldest = both.vertices.front();
    const SkeletonVertex& newest = both.vertices[both.vertices.size() - own.vertices.size() - 1];
    EXPECT_FLOAT_EQ(oldest.color.b, 1);
    EXPECT_LT(oldest.color.a, newest.color.a);
    EXPECT_LE(newest.color.a, 0.8f);

    ghost->Stop();
    kf::test::Step(30);
    EXPECT_EQ(ghost->ghostCount(), 0);
}

TEST(SkeletonGraphicComponent, MakesTrianglesInTheWidgetsSpaceOnUnscaledTime) {
    auto* go = GameObject::CreateUI("card");
    auto* g = go->AddComponent<SkeletonGraphic>();
    g->skeletonDataAsset = Rig();
    g->startingAnimation = "idle";
    g->Initialize(true);
    g->pixelsPerUnit = 100;
    g->offset = {5, 5};
    Time::SetTimeScale(0);  // paused game: the menu keeps moving
    kf::test::Step(6);
    EXPECT_NEAR(g->state()->GetCurrent(0)->trackTime, 0.1f, 1e-3f);
    Time::SetTimeScale(1);
    SkeletonMesh mesh;
    g->BuildUIMesh(mesh);
    ASSERT_FALSE(mesh.vertices.empty());
    float minX = 1e9f, maxX = -1e9f;
    for (auto& v : mesh.vertices) minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
    EXPECT_NEAR(minX, 5 + 100 * (1 - 0.1f), 1.5f);   // arm from x = 1 (radius 0.1) ...
    EXPECT_NEAR(maxX, 5 + 100 * (2 + 0.05f), 1.5f);  // ... to x = 2 (radius 0.05)

    // Drawn by the canvas: the widget's colour and the fade tint it, a grey button greys it.
    g->color = Color(1, 0, 0, 1);
    g->SetStateGrey(true);
    DrawList list;
    g->Draw(list, 0.5f);
    ASSERT_FALSE(list.vertices().empty());
    for (auto& v : list.vertices()) {
        EXPECT_NEAR(v.color.a, 0.5f, 1e-4f);
        EXPECT_NEAR(v.color.r, v.color.g, 1e-4f);
    }
}

TEST(SkeletonAnimationComponent, DrawsItsBatchesIntoTheDrawList) {
    auto d = Rig();
    d->AddSlot("halo", "root", "halo", Color::white(), true);
    d->SetAttachment("default", "halo", "halo", Attachment::Region("fx/halo", {0, 0, 1, 1}, {0, 0}, 1, 1));
    SkeletonTextures::Register("fx/halo", 42);
    auto* go = GameObject::Create("fighter");
    auto* sa = go->AddComponent<SkeletonAnimation>();
    sa->skeletonDataAsset = d;
    sa->Initialize(true);
    DrawList list;
    sa->Draw(list);
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].blend, BlendMode::Alpha);
    EXPECT_EQ(list.batches()[1].blend, BlendMode::Additive);
    EXPECT_EQ(list.batches()[1].texture, 42u);
    SkeletonMesh mesh;
    sa->BuildWorldMesh(mesh);
    EXPECT_EQ(list.triangleCount(), mesh.triangleCount());

    sa->visible = false;
    DrawList hidden;
    sa->Draw(hidden);
    EXPECT_TRUE(hidden.Empty());
    SkeletonTextures::Clear();
}

TEST(SkeletonAnimationComponent, AListenerMayRebuildTheSkeletonItListensTo) {
    SkeletonHost host;
    host.skeletonDataAsset = Rig();
    host.startingAnimation = "attack";
    host.startingLoop = false;
    ASSERT_TRUE(host.Initialize(true));
    host.SetFlipX(true);
    int rebuilds = 0;
    // Rebuilding throws away the state that is telling the listener; the rest of its notices are
    // dropped or delivered, but nothing may touch the freed state.
    host.state()->onEvent.Add([&](TrackEntry&, const AnimationEvent&) {
        ++rebuilds;
        host.initialSkinName = "";
        host.startingAnimation = "idle";
        host.startingLoop = true;
        host.Initialize(true);
    });
    host.state()->onStart.Add([&](TrackEntry&) { host.Initialize(true); });
    host.Advance(0.3f);  // "Hit" at 0.25 s
    EXPECT_EQ(rebuilds, 1);
    ASSERT_NE(host.state()->GetCurrent(0), nullptr);
    EXPECT_EQ(host.state()->GetCurrent(0)->name(), "idle");
    EXPECT_TRUE(host.flipX());  // the facing survives a rebuild

    AnimationState* s = host.state();
    s->onStart.Add([&](TrackEntry&) { host.Initialize(true); });
    s->SetAnimation(0, "raise", true);  // the state that is talking is freed inside this call
    ASSERT_NE(host.state(), nullptr);
    host.Advance(0.1f);
}
