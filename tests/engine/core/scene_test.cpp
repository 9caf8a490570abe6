// Scene loads: what is unloaded, what survives, progress, and when the loaded notice arrives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.hpp"
#include "support/engine_test.hpp"

using namespace kf::engine;
using kf::test::Step;

namespace {

using Log = std::vector<std::string>;

// Checks scene loading by registering small scenes built in code and stepping the engine until a
// load is done. The fixture registers a menu scene, with one object that survives loads, and a
// battle scene. Components report their callbacks into one log owned by the fixture, and the tests
// compare its order. Registry, scene state and engine are shared between tests, so the fixture
// clears them before and after; the engine must be reset while the log still exists, because
// destruction writes to it.
struct Tracker : Component {
    Log* calls;
    std::string id;
    Tracker(Log* l, std::string n) : calls(l), id(std::move(n)) {}
    void OnDisable() override { calls->push_back(id + ":OnDisable"); }
    void OnDestroy() override { calls->push_back(id + ":OnDestroy"); }
};

// Sets itself up at the end of its first frame, like the game's screen managers.
struct LateManager : Component {
    // Stays false through the scene's first Start and Update, and turns true at the end of that
    // frame. A notice that came earlier in the frame would find it false.
    bool ready = false;
    Routine SetUp() {
        co_await Wait::EndOfFrame();
        ready = true;
    }
    void Start() override { StartRoutine(SetUp()); }
};

class EngineScene : public ::testing::Test {
protected:
    static constexpr int kMenu = 2, kBattle = 3;
    Log calls;

    void SetUp() override {
        // Both are static state, so leftovers from another test would otherwise be seen here.
        SceneManager::ClearRegistry();
        SceneManager::ResetState();
        // The builder runs again on each load of the menu, so a second load makes another Music
        // object beside the surviving one. It captures the fixture, which must therefore outlive
        // the registration.
        SceneManager::Register(kMenu, "Main", [this] {
            GameObject* root = GameObject::Create("MenuRoot");
            root->AddComponent<Tracker>(&calls, "menu");
            GameObject::Create("Panel", root->transform())->AddComponent<Tracker>(&calls, "panel");
            GameObject* keep = GameObject::Create("Music");
            keep->AddComponent<Tracker>(&calls, "music");
            SceneManager::DontDestroyOnLoad(keep);
        });
        SceneManager::Register(kBattle, "Battle",
                               [] { GameObject::Create("BattleManager")->AddComponent<LateManager>(); });
    }
    void TearDown() override {
        Engine::I().Reset();  // while the calls still lives
        SceneManager::ResetState();
        // The menu's builder holds a pointer to this fixture and must not stay registered after
        // it.
        SceneManager::ClearRegistry();
    }

    // Steps until the load is done; returns the frames it took.
    int LoadAndWait(int index) {
        // The null check in the loop is needed because EXPECT_NE reports a refusal but does not
        // return.
        auto op = SceneManager::LoadSceneAsync(index);
        EXPECT_NE(op, nullptr);
        int frames = 0;
        // Ten frames is the limit, so a load that never finishes becomes a failed check in the
        // test and not an endless loop.
        while (op && !op->isDone() && frames < 10) {
            Step(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(EngineScene, UnloadingRunsOnDisableThenOnDestroyExceptOnSurvivors) {
    LoadAndWait(kMenu);
    EXPECT_EQ(SceneManager::activeSceneIndex(), kMenu);
    EXPECT_EQ(SceneManager::activeSceneName(), "Main");
    // Held as Refs because these test false after destruction, when raw pointers could no longer
    // be used.
    Ref<GameObject> menu = GameObject::Find("MenuRoot");
    Ref<GameObject> panel = GameObject::Find("MenuRoot/Panel");
    Ref<GameObject> music = GameObject::Find("Music");
    ASSERT_TRUE(menu && panel && music);
    // An object made later by the scene's code belongs to it too.
    Ref<GameObject> later = GameObject::Create("Later");
    later->AddComponent<Tracker>(&calls, "later");
    // A child of a survivor survives with it.
    Ref<GameObject> track = GameObject::Create("Track", music->transform());
    Step(2);

    LoadAndWait(kBattle);
    EXPECT_EQ(SceneManager::activeSceneIndex(), kBattle);
    EXPECT_FALSE(menu);
    EXPECT_FALSE(panel);
    EXPECT_FALSE(later);
    EXPECT_TRUE(music);
    EXPECT_TRUE(track);
    EXPECT_TRUE(music->activeInHierarchy());
    // Every object is disabled before the first is destroyed, and both passes go in creation
    // order. The survivor adds no entry at all, not even OnDisable.
    EXPECT_EQ(calls, (Log{"menu:OnDisable", "panel:OnDisable", "later:OnDisable", "menu:OnDestroy", "panel:OnDestroy",
                          "later:OnDestroy"}));

    // And it survives the next load as well.
    calls.clear();
    LoadAndWait(kMenu);
    EXPECT_TRUE(music);
    // Counts the exact entry, because this log also holds callbacks of other objects and the
    // menu's builder has made a second tracker with the same id.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "music:OnDestroy"), 0);
    EXPECT_EQ(FindObjectsOfType<LateManager>().size(), 0u);
}

TEST_F(EngineScene, ProgressRisesToExactlyOneWhenTheSceneStands) {
    LoadAndWait(kMenu);
    int built = 0;
    SceneManager::Register(5, "Probe", [&] { ++built; });
    auto op = SceneManager::LoadSceneAsync("Probe");
    ASSERT_NE(op, nullptr);
    // The first sample is taken before any step, so the rise is checked from the moment of the
    // request.
    std::vector<float> progress{op->progress()};
    bool completedSeen = false;
    // Records whether, at the moment of the call, the scene was built and progress already stood
    // at one. The operation is captured by reference, so the callback stored in it holds no copy
    // of it.
    op->completed = [&] { completedSeen = built == 1 && op->progress() == 1.0f; };
    for (int i = 0; i < 4; ++i) {
        Step(1);
        progress.push_back(op->progress());
    }
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completedSeen);
    EXPECT_EQ(built, 1);
    // An exact comparison: a value that merely comes close to one would fail.
    EXPECT_EQ(progress.back(), 1.0f);
    for (size_t i = 0; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], 0.0f);
        EXPECT_LE(progress[i], 1.0f);
        if (i > 0) {
            EXPECT_GE(progress[i], progress[i - 1]);
        }
    }
    EXPECT_EQ(op->buildIndex(), 5);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 5);
    // The level clock restarted in the frame the scene stood (the second of the four): two frames
    // have passed since.
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 2.0f / 60.0f, 1e-5f);
    // The overall clock was not restarted with the level clock, so it also holds the frames before
    // the load.
    EXPECT_GT(Time::time(), Time::timeSinceLevelLoad());
}

TEST_F(EngineScene, TheLoadedNoticeComesAfterTheNewScenesFirstEndOfFrame) {
    LoadAndWait(kMenu);
    std::vector<std::pair<int, bool>> notices;
    int firstFrameOfScene = -1;
    SceneManager::AddSceneLoadedListener([&](int index) {
        auto* m = FindObjectOfType<LateManager>();
        // Finds the new scene's manager and notes its state at the time of the notice; the null
        // check covers a notice sent before the scene is built.
        notices.emplace_back(index, m && m->ready);
        firstFrameOfScene = Time::frameCount();
    });
    auto op = SceneManager::LoadSceneAsync(kBattle);
    int doneAt = -1;
    for (int i = 0; i < 5; ++i) {
        Step(1);
        // Keeps the first frame in which the load reads as done, to compare with the frame of the
        // notice.
        if (op->isDone() && doneAt < 0) doneAt = Time::frameCount();
    }
    ASSERT_EQ(notices.size(), 1u) << "one notice per load";
    EXPECT_EQ(notices[0].first, kBattle);
    EXPECT_TRUE(notices[0].second) << "the manager set itself up before the notice";
    EXPECT_EQ(firstFrameOfScene, doneAt);
}

TEST_F(EngineScene, ASecondRequestReplacesAPendingLoadAndUnknownScenesAreRefused) {
    LoadAndWait(kMenu);
    log::Capture cap;
    EXPECT_EQ(SceneManager::LoadSceneAsync(42), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // One line for the unknown index and one for the unknown name.
    EXPECT_EQ(cap.Lines().size(), 2u);
    auto first = SceneManager::LoadSceneAsync(kBattle);
    auto second = SceneManager::LoadSceneAsync(kMenu);
    Step(4);
    // A replaced load is dropped, not completed: its operation stays unfinished and its scene is
    // never built, as the last check shows.
    EXPECT_FALSE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(SceneManager::activeSceneIndex(), kMenu);
    EXPECT_EQ(FindObjectsOfType<LateManager>().size(), 0u);
}

TEST_F(EngineScene, AnObjectUnloadedBeforeItsFirstStartNeverStarts) {
    struct Starter : Component {
        Log* calls;
        explicit Starter(Log* l) : calls(l) {}
        void Start() override { calls->push_back("Start"); }
        void OnDestroy() override { calls->push_back("OnDestroy"); }
    };
    LoadAndWait(kMenu);
    auto op = SceneManager::LoadSceneAsync(kBattle);
    // The load takes two frames to bring up the new scene, so after this step the menu is still
    // active and the next object belongs to it.
    Step(1);
    // Made in the last frame before the scene goes: its Start would come after the unload.
    GameObject::Create("straggler")->AddComponent<Starter>(&calls);
    Step(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Start"), 0);
    // OnDestroy arrives even though Start never ran. The menu's trackers write to the same log,
    // but with an id in front, so they do not match this entry.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnDestroy"), 1);
}

TEST_F(EngineScene, ObjectsBelongToTheSceneThatWasActiveWhenTheyWereMade) {
    LoadAndWait(kBattle);
    GameObject* made = GameObject::Create("made");
    EXPECT_EQ(made->sceneIndex(), kBattle);
    GameObject* child = GameObject::Create("child", made->transform());
    // Called on the child, yet the parent is marked too: survival applies to the whole tree from
    // its root.
    SceneManager::DontDestroyOnLoad(child);  // marks the root
    EXPECT_TRUE(made->survivesLoads());
    EXPECT_TRUE(child->survivesLoads());
    EXPECT_EQ(SceneManager::BuildIndexOf("Battle"), kBattle);
    // An unregistered name gives -1 and not an error.
    EXPECT_EQ(SceneManager::BuildIndexOf("Nope"), -1);
}

}  // namespace
