// Routines: when each kind of wait resumes, joining, stopping, and what deactivation does to them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "support/engine_test.hpp"

using namespace kf::engine;
using kf::test::Step;

namespace {

// Checks routines, coroutines that a component starts and the engine resumes frame by frame, by
// counting frames instead of measuring time. A test starts a routine on a component, moves the
// engine on with Step, then reads what the routine wrote through pointers into variables the test
// can see. Frame numbers are the common yardstick: the first Step of a test runs frame 1, and
// sixty frames make one second of unscaled time. Small routines such as WaitOnce and CountFrames
// are shared between tests, and this component is a plain owner that also counts its OnDisable
// calls.
struct Host : Component {
    int disables = 0;
    void OnDisable() override { ++disables; }
};

Host* MakeHost(const char* name = "host") { return GameObject::Create(name)->AddComponent<Host>(); }

// The factory is a by-value parameter, so it is kept in the coroutine's own frame and the awaiter
// is made during the routine's first step. The frame number is written once the wait is over;
// until then the caller's -1 stays.
Routine WaitOnce(std::function<WaitAwaiter()> make, int* resumedAt) {
    co_await make();
    *resumedAt = Time::frameCount();
}

// Waits before it counts, so the number equals the resumes and is still 0 when StartRoutine
// returns. The loop has no exit: the routine ends when it is stopped or its owner is deactivated
// or destroyed.
Routine CountFrames(int* count) {
    for (;;) {
        co_await Wait::NextFrame();
        ++*count;
    }
}

// ---- when a wait ends ------------------------------------------------------------------------

struct WaitCase {
    const char* name;
    // Called inside the routine, so the wait begins after the test has set the time scale.
    std::function<WaitAwaiter()> make;
    float timeScale;
    int framesUntilResume;  // -1: never within the test's horizon
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class EngineRoutineWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(EngineRoutineWait, ResumesAfterTheExpectedNumberOfFrames) {
    const WaitCase& c = GetParam();
    Host* h = MakeHost();
    // Moves off frame 0, so the expected values hold as differences and not just as absolute frame
    // numbers.
    Step(3);
    Time::SetTimeScale(c.timeScale);
    int start = Time::frameCount();
    int resumedAt = -1;
    h->StartRoutine(WaitOnce(c.make, &resumedAt));
    EXPECT_EQ(resumedAt, -1) << "a wait never ends inside the call that starts it";
    // The longest finite case needs 120 frames, so 200 is enough to tell a slow wait from one that
    // does not end.
    Step(200);
    // A wait that did not end leaves -1. Subtracting a start of 3 would turn that into -4, so this
    // case compares the raw value.
    if (c.framesUntilResume < 0)
        EXPECT_EQ(resumedAt, -1);
    else
        EXPECT_EQ(resumedAt - start, c.framesUntilResume);
}

// Scaled seconds divide by the time scale: one second at 0.5 takes two real seconds, 120 frames,
// and at 0 it does not end. Realtime stays at 60 frames whatever the scale. A zero or negative
// wait still costs one frame, even while paused.
INSTANTIATE_TEST_SUITE_P(Kinds, EngineRoutineWait,
                         ::testing::Values(WaitCase{"SecondsZero", [] { return Wait::Seconds(0); }, 1.0f, 1},
                                           WaitCase{"SecondsZeroPaused", [] { return Wait::Seconds(0); }, 0.0f, 1},
                                           WaitCase{"SecondsNegativePaused", [] { return Wait::Seconds(-1); }, 0.0f, 1},
                                           WaitCase{"NextFramePaused", [] { return Wait::NextFrame(); }, 0.0f, 1},
                                           WaitCase{"OneSecond", [] { return Wait::Seconds(1); }, 1.0f, 60},
                                           WaitCase{"HalfSecond", [] { return Wait::Seconds(0.5f); }, 1.0f, 30},
                                           WaitCase{"OneSecondHalfSpeed", [] { return Wait::Seconds(1); }, 0.5f, 120},
                                           WaitCase{"OneSecondPaused", [] { return Wait::Seconds(1); }, 0.0f, -1},
                                           WaitCase{"RealtimePaused", [] { return Wait::Realtime(1); }, 0.0f, 60},
                                           WaitCase{"RealtimeDoubleSpeed", [] { return Wait::Realtime(1); }, 2.0f, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EngineRoutine, FirstStepRunsInsideStartRoutine) {
    Host* h = MakeHost();
    std::vector<std::string> log;
    // The log comes in as a parameter because parameters are copied into the coroutine's frame,
    // while captures would stay in the lambda object and be reached through it after each resume.
    auto body = [](std::vector<std::string>* out) -> Routine {
        out->push_back("first");
        co_await Wait::NextFrame();
        out->push_back("second");
    };
    RoutineHandle handle = h->StartRoutine(body(&log));
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_TRUE(h->IsRoutineRunning(handle));
    // The second step runs off the end of the body, which is what makes the handle report false
    // below.
    Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(h->IsRoutineRunning(handle));
}

TEST(EngineRoutine, ScaledWaitFreezesWhilePausedAndGoesOnAfter) {
    Host* h = MakeHost();
    Step(1);
    int resumedAt = -1;
    h->StartRoutine(WaitOnce([] { return Wait::Seconds(1); }, &resumedAt));
    Step(30);  // half a second passes
    Time::SetTimeScale(0);
    Step(100);
    EXPECT_EQ(resumedAt, -1);
    Time::SetTimeScale(1);
    // Frame 131, after 1 + 30 + 100 steps. Thirty of the wait's sixty frames were used before the
    // pause, so it must resume thirty frames later, at 161. A wait that ignored the pause would
    // already have failed the check above.
    int restored = Time::frameCount();
    Step(40);
    EXPECT_EQ(resumedAt - restored, 30);
}

TEST(EngineRoutine, WaitStartedInUpdateCountsFromThatFrame) {
    struct Starter : Component {
        int resumedAt = -1, startedAt = -1;
        void Update() override {
            // Update runs again in later frames; without this guard a new routine would start in
            // each and overwrite both numbers.
            if (startedAt >= 0) return;
            startedAt = Time::frameCount();
            StartRoutine(WaitOnce([] { return Wait::Seconds(1); }, &resumedAt));
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<Starter>();
    // The routine starts in frame 1 and ends in frame 61, so 70 frames cover it.
    Step(70);
    EXPECT_EQ(s->resumedAt - s->startedAt, 60);
}

// Logs the tag with the frame number after each wait, so one entry shows both who resumed and
// when. The tag is taken by value and lives in the coroutine's frame across the waits.
Routine Tagged(std::vector<std::string>* out, std::string tag, int frames) {
    for (int i = 0; i < frames; ++i) {
        co_await Wait::NextFrame();
        out->push_back(tag + std::to_string(Time::frameCount()));
    }
}

TEST(EngineRoutine, RoutinesResumeInTheOrderTheyWereStarted) {
    // A replayed fight depends on this order, not on which object made the routine.
    Host* late = MakeHost("late");
    // Created second but started first: ordering by object would put "a" ahead of "b" in the
    // result.
    Host* early = MakeHost("early");
    std::vector<std::string> out;
    early->StartRoutine(Tagged(&out, "b", 2));
    late->StartRoutine(Tagged(&out, "a", 2));
    auto spawner = [](Host* h, std::vector<std::string>* o) -> Routine {
        co_await Wait::NextFrame();
        h->StartRoutine(Tagged(o, "c", 1));  // made while routines run: its first wait ends next frame
    };
    early->StartRoutine(spawner(early, &out));
    Step(2);
    // Frame 1 resumes b, a and then the spawner, which starts c. That new routine is not resumed
    // in the pass that created it, so its entry comes last in frame 2.
    EXPECT_EQ(out, (std::vector<std::string>{"b1", "a1", "b2", "a2", "c2"}));
}

// ---- joining -----------------------------------------------------------------------------------

Routine Child(std::vector<std::string>* log, int frames) {
    log->push_back("child:start@" + std::to_string(Time::frameCount()));
    // With zero frames the loop never suspends, and the child runs from start to end inside the
    // parent's co_await.
    for (int i = 0; i < frames; ++i) co_await Wait::NextFrame();
    log->push_back("child:end@" + std::to_string(Time::frameCount()));
}

// Joins one child that may wait and one that does not, so the log shows both a suspended join and
// a join that goes straight on in the same frame.
Routine Parent(std::vector<std::string>* log, int childFrames) {
    log->push_back("parent:start@" + std::to_string(Time::frameCount()));
    co_await Child(log, childFrames);
    log->push_back("parent:after@" + std::to_string(Time::frameCount()));
    co_await Child(log, 0);
    log->push_back("parent:end@" + std::to_string(Time::frameCount()));
}

TEST(EngineRoutine, JoinRunsTheChildAtOnceAndResumesTheParentWhenItEnds) {
    Host* h = MakeHost();
    Step(1);
    std::vector<std::string> log;
    RoutineHandle handle = h->StartRoutine(Parent(&log, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"parent:start@1", "child:start@1"}));
    Step(1);
    // The child resumed in frame 2 but went straight into its second wait, so nothing was added to
    // the log.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(h->IsRoutineRunning(handle));
    Step(1);
    // The child's two waits end in frame 3. The parent goes on in that same frame, and since the
    // second child needs no wait, the whole remainder runs without another step.
    EXPECT_EQ(log, (std::vector<std::string>{"parent:start@1", "child:start@1", "child:end@3", "parent:after@3",
                                             "child:start@3", "child:end@3", "parent:end@3"}));
    EXPECT_FALSE(h->IsRoutineRunning(handle));
}

// The three routines form a chain in which the stage number shows how far it got: 1 and 2 here, 3
// in the middle one, 4 in the outer one.
Routine Grandchild(int* stage) {
    *stage = 1;
    co_await Wait::Seconds(0.5f);
    *stage = 2;
}
Routine Middle(int* stage) {
    co_await Grandchild(stage);
    co_await Wait::NextFrame();
    *stage = 3;
}
Routine Outer(int* stage) {
    co_await Middle(stage);
    *stage = 4;
}

TEST(EngineRoutine, NestedJoinsAndStoppingWhileAChildWaits) {
    Host* h = MakeHost();
    int stage = 0;
    h->StartRoutine(Outer(&stage));
    EXPECT_EQ(stage, 1);
    // Half a second is 30 frames. The middle routine then resumes at once but stops at its own
    // NextFrame, so the stage is still 2.
    Step(30);
    EXPECT_EQ(stage, 2);
    // One frame finishes both remaining routines, so stage 3 is passed through and cannot be seen
    // from here.
    Step(1);
    EXPECT_EQ(stage, 4);

    int stopped = 0;
    RoutineHandle handle = h->StartRoutine(Outer(&stopped));
    Step(5);
    h->StopRoutine(handle);  // the innermost routine is waiting: the whole chain goes
    // An unstopped chain would need 31 frames in total, so after these 60 a surviving one would
    // have reached 4.
    Step(60);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(h->IsRoutineRunning(handle));
}

// ---- end of frame, predicates ------------------------------------------------------------------

TEST(EngineRoutine, EndOfFrameResumesInTheSameFrameAfterRendering) {
    struct Rec : Component {
        std::vector<std::string>* log = nullptr;
        bool started = false;
        // Static, with the log passed in: the routine uses nothing of the component while it
        // waits.
        static Routine AtEnd(std::vector<std::string>* log) {
            co_await Wait::EndOfFrame();
            log->push_back("eof1@" + std::to_string(Time::frameCount()));
            co_await Wait::EndOfFrame();  // asked at the end of a frame: the next frame's end
            log->push_back("eof2@" + std::to_string(Time::frameCount()));
        }
        void Update() override {
            log->push_back("update@" + std::to_string(Time::frameCount()));
            if (!started) {
                started = true;
                StartRoutine(AtEnd(log));
            }
        }
    };
    std::vector<std::string> log;
    Engine::I().AddHook(FrameStep::Render, [&] { log.push_back("render@" + std::to_string(Time::frameCount())); });
    // The log must be set before the first Step, because Update writes through it without a check.
    GameObject::Create("r")->AddComponent<Rec>()->log = &log;
    Step(2);
    // The first wait is asked for in Update of frame 1 and still ends in frame 1, after the render
    // hook. The second is asked for at that end and must not be satisfied by it again.
    EXPECT_EQ(log, (std::vector<std::string>{"update@1", "render@1", "eof1@1", "update@2", "render@2", "eof2@2"}));
}

TEST(EngineRoutine, EndOfFrameAskedBetweenFramesEndsWithTheNextFrame) {
    Host* h = MakeHost();
    Step(1);
    int at = -1;
    h->StartRoutine(WaitOnce([] { return Wait::EndOfFrame(); }, &at));
    // The end of frame 1 has already passed, so the wait needs a whole further frame and ends in
    // frame 2.
    Step(1);
    EXPECT_EQ(at, 2);
}

TEST(EngineRoutine, UntilAndWhileCheckNowThenOncePerFrame) {
    Host* h = MakeHost();
    Step(1);
    bool flag = true;
    int untilAt = -1, whileAt = -1;
    // Already satisfied: no suspension at all.
    h->StartRoutine(WaitOnce([&] { return Wait::Until([&] { return flag; }); }, &untilAt));
    // Written inside StartRoutine: frame 1 is the current frame and no step was taken since.
    EXPECT_EQ(untilAt, 1);
    flag = false;
    h->StartRoutine(WaitOnce([&] { return Wait::While([&] { return !flag; }); }, &whileAt));
    // Clears the 1 left by the first wait, so the next value can only come from the second.
    untilAt = -1;
    h->StartRoutine(WaitOnce([&] { return Wait::Until([&] { return flag; }); }, &untilAt));
    Step(5);
    EXPECT_EQ(untilAt, -1);
    EXPECT_EQ(whileAt, -1);
    flag = true;
    Step(1);
    // One step before the waits, five with the condition unmet and one after the flag changed make
    // frame 7.
    EXPECT_EQ(untilAt, 7);
    EXPECT_EQ(whileAt, 7);
}

TEST(EngineRoutine, PredicateWaitSeesThisFramesUpdate) {
    struct Setter : Component {
        bool flag = false;
        // True during frame 4 alone. A predicate checked ahead of Update would still see false in
        // frame 4 and resume in frame 5, so the expected 4 fixes the order of the two.
        void Update() override { flag = Time::frameCount() == 4; }
    };
    auto* s = GameObject::Create("s")->AddComponent<Setter>();
    int at = -1;
    s->StartRoutine(WaitOnce([s] { return Wait::Until([s] { return s->flag; }); }, &at));
    Step(6);
    EXPECT_EQ(at, 4);
}

// ---- stopping ----------------------------------------------------------------------------------

TEST(EngineRoutine, StopRoutineAndStopAllRoutines) {
    Host* h = MakeHost();
    int a = 0, b = 0, c = 0;
    RoutineHandle ha = h->StartRoutine(CountFrames(&a));
    h->StartRoutine(CountFrames(&b));
    Host* other = MakeHost("other");
    other->StartRoutine(CountFrames(&c));
    Step(2);
    // Both counters stand at 2 here. Two more frames take b to 4 while a stays, which shows that a
    // handle stops one routine and not its neighbours.
    h->StopRoutine(ha);
    Step(2);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
    h->StopAllRoutines();
    Step(2);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 6) << "another component's routines go on";
    h->StopRoutine(ha);               // stopping twice is harmless
    h->StopRoutine(RoutineHandle{});  // so is an empty handle
}

TEST(EngineRoutine, ARoutineStoppedEarlierInTheSamePassDoesNotResume) {
    Host* h = MakeHost();
    int victimCount = 0;
    RoutineHandle victim{};
    // Takes the address of the handle because the victim does not exist yet when the killer
    // starts. The handle is read after the wait, in frame 1, when it has been filled in.
    auto killer = [](Host* host, RoutineHandle* target) -> Routine {
        co_await Wait::NextFrame();
        host->StopRoutine(*target);
    };
    // Started first, so it resumes first in the pass and the victim is stopped just before its own
    // turn.
    h->StartRoutine(killer(h, &victim));
    victim = h->StartRoutine(CountFrames(&victimCount));
    Step(3);
    EXPECT_EQ(victimCount, 0);
}

TEST(EngineRoutine, ARoutineCanStopItselfOrSwitchOffItsObject) {
    struct Self : Component {
        int after = 0;
        int disables = 0;
        void OnDisable() override { ++disables; }
        // Stops itself either inside StartRoutine or in a later frame. In both cases the running
        // step is not cut short: the first increment happens and the second does not, so two runs
        // give 2.
        Routine StopsItself(bool inFirstStep) {
            if (!inFirstStep) co_await Wait::NextFrame();
            StopAllRoutines();
            ++after;  // the step goes on to its next wait
            co_await Wait::NextFrame();
            ++after;
        }
        // Deactivation from inside the routine also lets the step reach its next wait. Seconds(0)
        // would otherwise end one frame later, so the second increment would show if the routine
        // had survived.
        Routine SwitchesOff() {
            co_await Wait::NextFrame();
            gameObject()->SetActive(false);
            ++after;
            co_await Wait::Seconds(0);
            ++after;
        }
        Routine DestroysItsObject() {
            co_await Wait::NextFrame();
            Destroy(gameObject());
            co_await Wait::NextFrame();
            ++after;
        }
    };
    auto* s = GameObject::Create("self")->AddComponent<Self>();
    s->StartRoutine(s->StopsItself(true));
    EXPECT_EQ(s->after, 1);
    s->StartRoutine(s->StopsItself(false));
    Step(3);
    EXPECT_EQ(s->after, 2);

    s->after = 0;
    s->StartRoutine(s->SwitchesOff());
    Step(1);
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(s->disables, 1);
    // Activating the object again does not bring the old routine back, so the count stays at 1
    // over three more frames.
    s->gameObject()->SetActive(true);
    Step(3);
    EXPECT_EQ(s->after, 1);

    s->after = 0;
    // The raw pointer must not be used once the object is destroyed, so the outcome is read from
    // the Ref, which then tests false.
    Ref<Self> ref = s;
    s->StartRoutine(s->DestroysItsObject());
    Step(3);
    EXPECT_FALSE(ref);
}

TEST(EngineRoutine, DeactivationStopsRoutinesForGoodAndDisablingTheComponentDoesNot) {
    GameObject* parent = GameObject::Create("parent");
    auto* onParent = parent->AddComponent<Host>();
    auto* onChild = GameObject::Create("child", parent->transform())->AddComponent<Host>();
    int p = 0, c = 0;
    onParent->StartRoutine(CountFrames(&p));
    onChild->StartRoutine(CountFrames(&c));
    Step(2);
    parent->SetActive(false);
    EXPECT_EQ(onParent->disables, 1) << "OnDisable runs inside SetActive";
    EXPECT_EQ(onChild->disables, 1);
    Step(2);
    parent->SetActive(true);
    Step(2);
    // Both counters stop at the two frames before the deactivation, though two frames ran while
    // inactive and two after. The child is affected although SetActive was called on its parent.
    EXPECT_EQ(p, 2);
    EXPECT_EQ(c, 2);

    int e = 0;
    onParent->StartRoutine(CountFrames(&e));
    onParent->SetEnabled(false);
    Step(2);
    EXPECT_EQ(e, 2) << "a disabled component's routines go on";
}

TEST(EngineRoutine, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
    Host* h = MakeHost("sleeper");
    h->gameObject()->SetActive(false);
    log::Capture cap;
    int ran = 0;
    // The body has no wait, so a single started step would already show in the counter. The
    // co_return is what makes this lambda a coroutine.
    auto body = [](int* n) -> Routine {
        ++*n;
        co_return;
    };
    // Calling the lambda just creates the routine; its body would first run inside StartRoutine,
    // which refuses here. The returned handle is empty and tests false.
    RoutineHandle handle = h->StartRoutine(body(&ran));
    EXPECT_FALSE(handle);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(cap.Contains("sleeper"));
}

// Counts its first step, then throws from a resume, when StartRoutine has long returned and no
// caller in the test could catch it.
Routine Throws(int* reached) {
    ++*reached;
    co_await Wait::NextFrame();
    throw std::runtime_error("bad move data");
}
Routine JoinsAThrower(int* reached, int* after) {
    co_await Throws(reached);
    ++*after;  // never: the child did not do its work
}

TEST(EngineRoutine, AnErrorEndsTheWholeRoutineWithALogLineAndNothingElse) {
    Host* h = MakeHost();
    log::Capture cap;
    int reached = 0, after = 0, others = 0;
    RoutineHandle handle = h->StartRoutine(JoinsAThrower(&reached, &after));
    h->StartRoutine(CountFrames(&others));
    Step(3);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(h->IsRoutineRunning(handle));
    // The error passes through the child and the routine joined to it, yet is logged once for the
    // chain.
    EXPECT_EQ(cap.Count("bad move data"), 1);
    // The thrower was started first and fails in frame 1; the counter behind it in the same pass
    // still gets that frame and the two after it.
    EXPECT_EQ(others, 3);
}

TEST(EngineRoutine, DestroyingTheOwnerStopsItsRoutines) {
    Host* h = MakeHost();
    int n = 0;
    RoutineHandle handle = h->StartRoutine(CountFrames(&n));
    Step(1);
    Destroy(h);
    Step(1);  // still counts in the frame of the request: destruction comes last
    Step(3);
    EXPECT_EQ(n, 2);
    // Asks the engine by handle, since the owner no longer exists to be asked.
    EXPECT_FALSE(Engine::I().IsRoutineRunning(handle));
}

}  // namespace
