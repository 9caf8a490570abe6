// Object and component lifecycle: Awake/OnEnable/Start, Update order, deferred destruction, delayed
// calls, finding objects, and the order of the steps inside one frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "support/engine_test.hpp"

using namespace kf::engine;
using kf::test::Step;

namespace {

using Log = std::vector<std::string>;

// Writes every lifecycle call into a shared calls as "<name>:<call>".
struct Recorder : Component {
    // Borrowed from the test. It must stay valid until the component is destroyed, because
    // OnDisable and OnDestroy still write to it.
    Log* calls = nullptr;
    // Separate from the object's name, so that two recorders on one object can be told apart.
    std::string id;
    Recorder(Log* l, std::string n) : calls(l), id(std::move(n)) {}
    void Put(const char* what) { calls->push_back(id + ":" + what); }
    void Awake() override { Put("Awake"); }
    void OnEnable() override { Put("OnEnable"); }
    void Start() override { Put("Start"); }
    void Update() override { Put("Update"); }
    void LateUpdate() override { Put("LateUpdate"); }
    void OnDisable() override { Put("OnDisable"); }
    void OnDestroy() override { Put("OnDestroy"); }
};

// The calls outlives the objects: the engine is emptied (running OnDisable and OnDestroy) before the
// fixture goes.
class LoggingTest : public ::testing::Test {
protected:
    Log calls;
    void TearDown() override { Engine::I().Reset(); }
};
class EngineLifecycle : public LoggingTest {};
class EngineFrame : public LoggingTest {};

// Used where the number of calls matters but their order across objects does not.
int CountOf(const Log& calls, const std::string& entry) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), entry));
}

TEST_F(EngineLifecycle, AwakeAndOnEnableRunAtOnceStartOnceBeforeTheFirstUpdate) {
    auto* r = GameObject::Create("a")->AddComponent<Recorder>(&calls, "a");
    // Both ran inside AddComponent, before any frame; Start is left to the next Step.
    EXPECT_EQ(calls, (Log{"a:Awake", "a:OnEnable"}));
    Step(1);
    EXPECT_EQ(calls, (Log{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));

    calls.clear();
    // Switching the object and switching the component lead to the same pair of calls, each made
    // at once. The frame that follows adds no second Start.
    r->gameObject()->SetActive(false);
    EXPECT_EQ(calls, Log{"a:OnDisable"});
    r->gameObject()->SetActive(true);
    r->SetEnabled(false);
    r->SetEnabled(true);
    Step(1);
    EXPECT_EQ(calls, (Log{"a:OnDisable", "a:OnEnable", "a:OnDisable", "a:OnEnable", "a:Update", "a:LateUpdate"}))
        << "Start and Awake run once per lifetime";
}

TEST_F(EngineLifecycle, AwakeWaitsUntilTheObjectIsActive) {
    // Two ways to be inactive: the child is switched on itself but sits under an inactive parent,
    // while own is switched off directly. Both must hold back Awake.
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>(&calls, "c");
    auto* own = GameObject::Create("own");
    own->SetActive(false);
    own->AddComponent<Recorder>(&calls, "o");
    Step(2);
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    // SetActive on the parent wakes the child before it returns, with no frame in between.
    EXPECT_EQ(calls, (Log{"c:Awake", "c:OnEnable"}));
    own->SetActive(true);
    Step(1);
    // Each phase runs over both objects before the next begins, so o starts before c gets its
    // first Update.
    EXPECT_EQ(calls, (Log{"c:Awake", "c:OnEnable", "o:Awake", "o:OnEnable", "c:Start", "o:Start", "c:Update",
                          "o:Update", "c:LateUpdate", "o:LateUpdate"}));
}

TEST_F(EngineLifecycle, ADisabledComponentIsAwokenButNotEnabledOrStarted) {
    GameObject* go = GameObject::Create("g");
    // Switched off first so the component can be disabled before it wakes. On an active object,
    // AddComponent would have called OnEnable at once.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>(&calls, "r");
    r->SetEnabled(false);
    go->SetActive(true);
    Step(1);
    // Awake needs just an active object; OnEnable and Start also need the component to be enabled.
    EXPECT_EQ(calls, Log{"r:Awake"});
    r->SetEnabled(true);
    Step(1);
    EXPECT_EQ(calls, (Log{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(EngineLifecycle, UpdateRunsInCreationOrderAndNewcomersWaitForTheNextFrame) {
    struct Spawner : Component {
        Log* calls;
        bool spawned = false;
        explicit Spawner(Log* l) : calls(l) {}
        void Update() override {
            calls->push_back("spawner:Update");
            if (!spawned) {
                // Without the flag, a new object would appear on each Update and the second
                // frame's log would not stay fixed.
                spawned = true;
                GameObject::Create("late")->AddComponent<Recorder>(calls, "late");
            }
        }
    };
    // b is made before a, and their components are added in the order b1, a1, spawner, b2. The
    // expected log follows the components, so neither the order of the objects nor their names
    // decides.
    GameObject* b = GameObject::Create("b");
    GameObject* a = GameObject::Create("a");
    b->AddComponent<Recorder>(&calls, "b1");
    a->AddComponent<Recorder>(&calls, "a1");
    a->AddComponent<Spawner>(&calls);
    b->AddComponent<Recorder>(&calls, "b2");
    Step(1);
    // Keeps the Update entries alone. The colon in the pattern matters: without it, LateUpdate
    // entries would match too.
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [](const std::string& s) { return s.find(":Update") == std::string::npos; }),
                calls.end());
    // The late recorder already exists by now, but it is missing because it joined during this
    // frame.
    EXPECT_EQ(calls, (Log{"b1:Update", "a1:Update", "spawner:Update", "b2:Update"}));
    calls.clear();
    Step(1);
    // The newcomer's Start comes ahead of all Updates in its first frame, and its own Update runs
    // last because it was added last. Spawner has no LateUpdate, so it leaves no entry there.
    EXPECT_EQ(calls, (Log{"late:Start", "b1:Update", "a1:Update", "spawner:Update", "b2:Update", "late:Update",
                          "b1:LateUpdate", "a1:LateUpdate", "b2:LateUpdate", "late:LateUpdate"}));
}

TEST_F(EngineLifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    struct SelfDestruct : Component {
        Log* calls;
        explicit SelfDestruct(Log* l) : calls(l) {}
        // Only a request: the same component's LateUpdate still runs later in this frame.
        void Update() override { Destroy(gameObject()); }
        void LateUpdate() override { calls->push_back("LateUpdate"); }
        void OnDisable() override { calls->push_back("OnDisable"); }
        void OnDestroy() override { calls->push_back("OnDestroy"); }
    };
    GameObject* go = GameObject::Create("doomed");
    auto* s = go->AddComponent<SelfDestruct>(&calls);
    // References are taken before the frame because the raw pointers must not be used once the
    // object is gone, whereas a Ref then reads as null.
    Ref<GameObject> goRef = go;
    Ref<SelfDestruct> ref = s;
    // Looks at the object from the end-of-frame step, which shows that removal comes after the
    // hooks of that step.
    Engine::I().AddHook(FrameStep::EndOfFrame,
                        [&] { calls.push_back(goRef ? "alive at end of frame" : "gone at end of frame"); });
    Step(1);
    EXPECT_EQ(calls, (Log{"LateUpdate", "alive at end of frame", "OnDisable", "OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(GameObject::Find("doomed"), nullptr);
}

TEST_F(EngineLifecycle, DestroyRequestedBetweenFramesIsPendingUntilTheNextFrameEnds) {
    GameObject* go = GameObject::Create("g");
    go->AddComponent<Recorder>(&calls, "r");
    Step(1);
    Ref<GameObject> ref = go;
    Destroy(go);
    // Pending is not gone: the Ref still resolves, and the object gets one more full frame.
    EXPECT_TRUE(go->IsDestroyPending());
    EXPECT_TRUE(ref);
    Destroy(go);  // twice is harmless
    calls.clear();
    Step(1);
    // OnDisable and OnDestroy appear once each although destruction was requested twice.
    EXPECT_EQ(calls, (Log{"r:Update", "r:LateUpdate", "r:OnDisable", "r:OnDestroy"}));
    EXPECT_FALSE(ref);
}

TEST_F(EngineLifecycle, AnObjectDestroyedBeforeItsFirstStartNeverStarts) {
    // Made and thrown away in the same Update (an effect spawned and cancelled at once), and a
    // component removed in the frame it was added.
    struct Spawner : Component {
        Log* calls;
        explicit Spawner(Log* l) : calls(l) {}
        void Update() override {
            // Acts in the first frame alone; otherwise each of the three steps would make new
            // objects and lengthen the log.
            if (Time::frameCount() != 1) return;
            GameObject* fx = GameObject::Create("fx");
            fx->AddComponent<Recorder>(calls, "fx");
            Destroy(fx);
            auto* extra = gameObject()->AddComponent<Recorder>(calls, "extra");
            Destroy(extra);
        }
    };
    GameObject::Create("spawner")->AddComponent<Spawner>(&calls);
    Step(3);
    // Newcomers would start in the next frame, but both are removed at the end of this one.
    // Teardown follows the order of the requests, fx and then extra.
    EXPECT_EQ(calls, (Log{"fx:Awake", "fx:OnEnable", "extra:Awake", "extra:OnEnable", "fx:OnDisable", "fx:OnDestroy",
                          "extra:OnDisable", "extra:OnDestroy"}));
}

TEST_F(EngineLifecycle, DelayedDestroyUsesScaledTime) {
    GameObject* go = GameObject::Create("g");
    Ref<GameObject> ref = go;
    Destroy(go, 1.0f);
    EXPECT_FALSE(go->IsDestroyPending());
    // One second is 60 frames of 1/60 s, so 59 leave the object one frame short. The 100 frames at
    // scale zero add nothing, and a single frame after that completes the delay.
    Step(59);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0);
    Step(100);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    Step(1);
    EXPECT_FALSE(ref);
}

TEST_F(EngineLifecycle, DestroyingAParentDestroysItsChildrenAndAComponentAlone) {
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Recorder>(&calls, "p");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>(&calls, "c");
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    auto* gcr = grandchild->AddComponent<Recorder>(&calls, "g");
    Ref<GameObject> childRef = child, grandRef = grandchild;
    Ref<Recorder> gcRef = gcr;
    Step(1);
    calls.clear();
    // Just the top object is named; the two levels below it must go with it, along with their
    // components.
    Destroy(parent);
    Step(1);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandRef);
    EXPECT_FALSE(gcRef);
    for (const char* id : {"p", "c", "g"}) {
        EXPECT_EQ(CountOf(calls, std::string(id) + ":OnDisable"), 1) << id;
        EXPECT_EQ(CountOf(calls, std::string(id) + ":OnDestroy"), 1) << id;
    }
    // Every object is switched off before any is destroyed.
    auto lastDisable = std::find(calls.begin(), calls.end(), "g:OnDisable");
    auto firstDestroy = std::find_if(calls.begin(), calls.end(),
                                     [](const std::string& s) { return s.find("OnDestroy") != std::string::npos; });
    // Both iterators point into the same log, so comparing them compares positions.
    EXPECT_LT(lastDisable, firstDestroy);
    EXPECT_EQ(Engine::I().objectCount(), 0u);

    // From here on a single component is destroyed and its object must survive.
    calls.clear();
    GameObject* keeper = GameObject::Create("keeper");
    auto* part = keeper->AddComponent<Recorder>(&calls, "part");
    Ref<Recorder> partRef = part;
    Destroy(part);
    Step(1);
    EXPECT_FALSE(partRef);
    EXPECT_EQ(keeper->GetComponent<Recorder>(), nullptr);
    // The request was made between frames, so the component still gets its whole first frame,
    // Start included. This differs from one added and destroyed within the same Update, which is
    // removed before its first Start could come.
    EXPECT_EQ(calls, (Log{"part:Awake", "part:OnEnable", "part:Start", "part:Update", "part:LateUpdate",
                          "part:OnDisable", "part:OnDestroy"}));
    EXPECT_NE(Ref<GameObject>(keeper).Get(), nullptr);
}

TEST_F(EngineLifecycle, RefOfADestroyedObjectStaysNullWhenItsSlotIsReused) {
    GameObject* a = GameObject::Create("a");
    Ref<GameObject> ref = a;
    Destroy(a);
    Step(1);
    // New objects are made so that the freed slot can be taken again. A Ref that looked at the
    // slot alone would then resolve to a filler.
    for (int i = 0; i < 8; ++i) GameObject::Create("filler");
    EXPECT_FALSE(ref);
}

TEST_F(EngineLifecycle, FindObjectOfTypeReturnsTheFirstActiveOne) {
    // Declared inside the test, so no component from elsewhere can match the search.
    struct Marker : Component {};
    GameObject* first = GameObject::Create("first");
    auto* m1 = first->AddComponent<Marker>();
    GameObject* parent = GameObject::Create("parent");
    auto* m2 = GameObject::Create("second", parent->transform())->AddComponent<Marker>();
    auto* m3 = GameObject::Create("third")->AddComponent<Marker>();
    EXPECT_EQ(FindObjectOfType<Marker>(), m1);
    first->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), m2);
    // The marker's own object is still switched on; being under an inactive parent is enough to
    // hide it from the search.
    parent->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), m3);
    EXPECT_EQ(FindObjectsOfType<Marker>(), std::vector<Marker*>{m3});
    m3->gameObject()->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
}

TEST_F(EngineLifecycle, FindByNameAndTagSkipsInactiveObjects) {
    // Both objects share a name and a tag, so the first one made is found until it is switched
    // off, and the search then falls through to the second.
    GameObject* a = GameObject::Create("Enemy");
    a->tag = "Fighter";
    GameObject* b = GameObject::Create("Enemy");
    b->tag = "Fighter";
    EXPECT_EQ(GameObject::Find("Enemy"), a);
    EXPECT_EQ(GameObject::FindWithTag("Fighter"), a);
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("Enemy"), b);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Fighter"), std::vector<GameObject*>{b});
}

TEST_F(EngineLifecycle, ApplicationNoticesReachActiveEnabledComponentsOnly) {
    struct Listener : Component {
        std::vector<std::string> heard;
        void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
        void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { heard.push_back("quit"); }
    };
    auto* on = GameObject::Create("on")->AddComponent<Listener>();
    auto* off = GameObject::Create("off")->AddComponent<Listener>();
    auto* disabled = GameObject::Create("disabled")->AddComponent<Listener>();
    // One listener is silenced through its object, the other through its own switch.
    off->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    Engine& e = Engine::I();
    e.BroadcastApplicationFocus(false);
    e.BroadcastApplicationPause(true);
    e.BroadcastApplicationPause(false);
    e.BroadcastApplicationFocus(true);
    e.BroadcastApplicationQuit();
    // No frame was stepped: each broadcast delivers before it returns, in the order of the calls.
    EXPECT_EQ(on->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit"}));
    EXPECT_TRUE(off->heard.empty());
    EXPECT_TRUE(disabled->heard.empty());
}

TEST_F(EngineLifecycle, ANoticeMayBuildObjects) {
    // Pausing shows a popup: the notice builds objects while the engine walks its components. The
    // new ones do not hear the notice that made them.
    struct PauseMenu : Component {
        int heard = 0;
        void OnApplicationPause(bool) override {
            ++heard;
            // The popups are PauseMenus themselves. If they heard this notice, each would build 64
            // more and the broadcast would never end. The large number also makes it likely that
            // the engine's component storage grows during the walk.
            for (int i = 0; i < 64; ++i) GameObject::Create("popup")->AddComponent<PauseMenu>();
        }
    };
    struct Hud : Component {
        int heard = 0;
        void OnApplicationPause(bool) override { ++heard; }
    };
    auto* first = GameObject::Create("menu")->AddComponent<PauseMenu>();
    auto* hud = GameObject::Create("hud")->AddComponent<Hud>();
    Engine::I().BroadcastApplicationPause(true);
    EXPECT_EQ(first->heard, 1);
    // Added after the menu, so it shows that the walk goes on properly past the point where the
    // objects were built.
    EXPECT_EQ(hud->heard, 1);
    // The first menu and its 64 popups.
    EXPECT_EQ(FindObjectsOfType<PauseMenu>().size(), 65u);
    for (auto* p : FindObjectsOfType<PauseMenu>()) {
        if (p != first) {
            EXPECT_EQ(p->heard, 0);
        }
    }
}

// ---- delayed calls -----------------------------------------------------------------------------

struct Caller : Component {};

TEST(EngineInvoke, RunsAfterScaledTimeEvenWhileTheObjectIsInactive) {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    Step(1);
    int start = Time::frameCount(), ranAt = -1;
    c->Invoke([&] { ranAt = Time::frameCount(); }, 0.5f);
    EXPECT_TRUE(c->IsInvoking());
    // Switched off after scheduling: the call belongs to the component but does not wait for it to
    // be active.
    c->gameObject()->SetActive(false);
    Step(40);
    // 0.5 s at 60 frames a second is 30 frames, inside the 40 that were stepped.
    EXPECT_EQ(ranAt - start, 30);
    EXPECT_FALSE(c->IsInvoking());
}

TEST(EngineInvoke, ZeroDelayRunsOnTheNextFrame) {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    int ranAt = -1;
    Step(2);
    c->Invoke([&] { ranAt = Time::frameCount(); }, 0);
    // Even with no delay, the call does not run inside Invoke. Two frames have passed, so it runs
    // in frame 3.
    EXPECT_EQ(ranAt, -1);
    Step(1);
    EXPECT_EQ(ranAt, 3);
}

TEST(EngineInvoke, CancelledOrDestroyedOwnersCallsNeverRun) {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    auto* d = GameObject::Create("d")->AddComponent<Caller>();
    int keyed = 0, plain = 0, destroyed = 0;
    c->Invoke([&] { ++keyed; }, 0.1f, "hit");
    c->Invoke([&] { ++plain; }, 0.1f);
    d->Invoke([&] { ++destroyed; }, 0.5f);
    // Drops the calls with that key alone; the one without a key, due at the same moment, still
    // runs.
    c->CancelInvoke("hit");
    EXPECT_FALSE(c->IsInvoking("hit"));
    EXPECT_TRUE(c->IsInvoking());
    // d is gone at the end of the next frame, long before its call would be due in frame 30.
    Destroy(d->gameObject());
    Step(60);
    EXPECT_EQ(keyed, 0);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(destroyed, 0);

    c->Invoke([&] { ++plain; }, 0.1f);
    // Takes no key and drops the unkeyed call too, so plain stays at 1.
    c->CancelInvokes();
    Step(60);
    EXPECT_EQ(plain, 1);
}

TEST(EngineInvoke, RepeatingCallsKeepTheirRateUntilCancelled) {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    Step(1);
    int start = Time::frameCount();
    std::vector<int> frames;
    c->InvokeRepeating([&] { frames.push_back(Time::frameCount() - start); }, 0.5f, 0.25f, "tick");
    Step(75);
    // The first run comes after 0.5 s, or 30 frames, and then one each 0.25 s, or 15 frames. Exact
    // frames are compared, so a drift of a single frame would fail.
    EXPECT_EQ(frames, (std::vector<int>{30, 45, 60, 75}));
    c->CancelInvoke("tick");
    Step(60);
    EXPECT_EQ(frames.size(), 4u);
}

TEST(EngineInvoke, ACallMayCancelItselfOrScheduleAnother) {
    auto* c = GameObject::Create("c")->AddComponent<Caller>();
    int repeats = 0, chained = 0;
    c->InvokeRepeating(
        [&] {
            // Cancels the repeat from inside its own run. The rest of the body still executes,
            // which is why the second run also schedules a chained call and both counters end at
            // 2.
            if (++repeats == 2) c->CancelInvoke("r");
            c->Invoke([&] { ++chained; }, 0);
        },
        0.1f, 0.1f, "r");
    // Two seconds, enough for about 20 runs if the cancel had no effect.
    Step(120);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(chained, 2);
}

// ---- the order of one frame ----------------------------------------------------------------------

TEST_F(EngineFrame, StepsRunInTheDocumentedOrder) {
    struct Probe : Component {
        Log* calls;
        explicit Probe(Log* l) : calls(l) {}
        void Start() override { calls->push_back("Start"); }
        void Update() override { calls->push_back("Update"); }
        void LateUpdate() override { calls->push_back("LateUpdate"); }
        void OnDestroy() override { calls->push_back("OnDestroy"); }
        // A member coroutine that reaches the log through its Probe, so the component must still
        // exist when the end-of-frame part resumes.
        Routine Body() {
            co_await Wait::NextFrame();
            calls->push_back("routine");
            co_await Wait::EndOfFrame();
            calls->push_back("end-of-frame routine");
        }
    };
    struct Quiet : Component {};
    auto* host = GameObject::Create("host")->AddComponent<Quiet>();
    Engine& e = Engine::I();
    // Registered in the reverse of the order in which they run, so the expected log can come from
    // the frame steps alone and not from the order of registration.
    e.AddHook(FrameStep::EndOfFrame, [&] { calls.push_back("end-of-frame hook"); });
    e.AddHook(FrameStep::Render, [&] { calls.push_back("render"); });
    e.AddHook(FrameStep::Animate, [&] { calls.push_back("animate"); });
    e.AddHook(FrameStep::Input, [&] { calls.push_back("input"); });
    Step(1);
    calls.clear();
    auto* probe = GameObject::Create("probe")->AddComponent<Probe>(&calls);
    probe->StartRoutine(probe->Body());
    host->Invoke([&] { calls.push_back("delayed call"); }, 0);
    // Requested before the frame, yet the probe still goes through all of it, and OnDestroy
    // becomes the last entry.
    Destroy(probe->gameObject());
    Step(1);
    EXPECT_EQ(calls, (Log{"input", "Start", "Update", "routine", "delayed call", "animate", "LateUpdate", "render",
                          "end-of-frame routine", "end-of-frame hook", "OnDestroy"}));
}

TEST_F(EngineFrame, HooksRunByOrderAndCanBeRemoved) {
    Engine& e = Engine::I();
    // Added first but with order 10, so the world hook with order 0 runs ahead of it.
    e.AddHook(
        FrameStep::Render, [&] { calls.push_back("ui"); }, 10);
    auto world = e.AddHook(
        FrameStep::Render, [&] { calls.push_back("world"); }, 0);
    Step(1);
    EXPECT_EQ(calls, (Log{"world", "ui"}));
    e.RemoveHook(world);
    calls.clear();
    Step(1);
    EXPECT_EQ(calls, Log{"ui"});
}

TEST_F(EngineFrame, AHookRemovedDuringItsStepDoesNotRunAndAddedOnesWaitForTheNextFrame) {
    Engine& e = Engine::I();
    // The hooks below capture these by reference and read them when they run. Both ids are filled
    // in before the first Step, and the variables must stay in scope while frames are stepped.
    Engine::HookId second = 0, self = 0;
    bool added = false;
    e.AddHook(FrameStep::Animate, [&] {
        calls.push_back("first");
        e.RemoveHook(second);
        if (!added) {
            added = true;
            // Order 5 places it after all the others, so it would run later in this same frame if
            // additions took effect at once.
            e.AddHook(
                FrameStep::Animate, [&] { calls.push_back("added"); }, 5);
        }
    });
    second = e.AddHook(
        FrameStep::Animate, [&] { calls.push_back("second"); }, 1);
    self = e.AddHook(
        FrameStep::Animate,
        [&] {
            calls.push_back("once");
            e.RemoveHook(self);  // a hook may remove itself while it runs
        },
        2);
    Step(1);
    EXPECT_EQ(calls, (Log{"first", "once"}));
    calls.clear();
    Step(1);
    // The second and the once hook are gone, and the added one now runs. The first hook again
    // removes an id that no longer exists, which must change nothing.
    EXPECT_EQ(calls, (Log{"first", "added"}));
}

TEST_F(EngineFrame, ResetForgetsHooksObjectsAndTime) {
    // A plain counter that hides the fixture's log of the same name.
    int calls = 0;
    Engine::I().AddHook(FrameStep::Animate, [&] { ++calls; });
    GameObject::Create("x");
    Time::SetTimeScale(0.5f);
    Step(3);
    Engine::I().Reset();
    EXPECT_EQ(Engine::I().objectCount(), 0u);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Step(2);
    // Three frames ran before the Reset; the two after it must not reach the hook.
    EXPECT_EQ(calls, 3);
}

TEST_F(EngineFrame, FixedStepTimeAdvancesBySixtiethsAndTheScale) {
    Step(60);
    // Sums of 60 float steps are compared with a tolerance, since 1/60 has no exact binary form.
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60.0f);
    Time::SetTimeScale(0.5f);
    Step(60);
    // At half scale, 60 frames add 0.5 s to scaled time and a full second to unscaled time.
    EXPECT_NEAR(Time::time(), 1.5f, 1e-4f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 60.0f);
    // A negative scale becomes zero, so scaled time can stand still but not run backwards.
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
