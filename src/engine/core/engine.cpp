/*
 * Owns the game objects and drives them through a fixed sequence each frame: time, input, starts,
 * updates, routines, delayed calls, hooks, rendering and deferred destruction. Callbacks may
 * create, stop or destroy things in the middle of a pass, so removals mostly mark an entry or null
 * its slot, and Compact closes the gaps between passes. Passes walk by index up to a size taken at
 * their start, which leaves newcomers for later. Raw pointers in the update order and start queue
 * are withdrawn by FreeComponent before their component is deleted.
 */
#include "engine/core/engine.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/log.hpp"
#include "engine/core/routine_task.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/time.hpp"
#include "engine/core/time_state.hpp"

namespace kf::engine {

using detail::Clock;
using detail::RoutineTask;

namespace {
// Tolerance for time comparisons: summed float deltas can land a hair short of the due time, which
// would otherwise cost a whole extra frame.
constexpr double kTimeEpsilon = 1e-6;
using SteadyClock = std::chrono::steady_clock;
SteadyClock::time_point gStart = SteadyClock::now();
SteadyClock::time_point gLastFrame = gStart;
}  // namespace

// One delayed call; a rate of 0 means it runs once. The owner handle tells whether the component
// still exists, while ownerRaw serves only for address comparison and is not dereferenced.
struct Engine::Invocation {
    Ref<Component> owner;
    const Component* ownerRaw = nullptr;
    std::function<void()> fn;
    double due = 0;
    float rate = 0;
    int startFrame = 0;
    std::string key;
    bool cancelled = false;
};

Engine& Engine::I() {
    static Engine engine;
    return engine;
}

void Engine::Configure(const EngineConfig& config) {
    config_ = config;
    // AdvanceTime reads the fixed-step setting from the clock, not from config_.
    Clock().fixedStep = config.fixedStep;
}

size_t Engine::objectCount() const {
    size_t n = 0;
    for (auto& o : objects_)
        if (o && !o->destroyed_) ++n;
    return n;
}

// ---- objects -------------------------------------------------------------------------------

GameObject* Engine::NewObject(std::string name, Transform* parent, bool rect) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->scene_ = currentScene_;
    // The object remembers its slot so that DestroyNow can empty it without a search; Compact
    // rewrites the index when the object moves.
    go->objectIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (rect)
        go->AddComponent<RectTransform>();
    else
        go->AddComponent<Transform>();
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

void Engine::RegisterComponent(Component* c) {
    c->orderIndex_ = order_.size();
    order_.push_back(c);
}

void Engine::QueueStart(Component* c) {
    // Together the two flags keep a component in the queue at most once and stop it from being
    // queued again after Start has run.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.push_back(c);
}

// Switches a subtree on or off, parent before children. A child whose own activeSelf_ is off is
// skipped together with everything below it.
void Engine::ActivateTree(GameObject* go, bool active) {
    // The size is read again on each turn, because a callback may add components to this object.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        Component* c = go->components_[i].get();
        if (c->destroyed_) continue;
        if (active) {
            if (!go->activeInHierarchy()) return;  // switched off again by a callback
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (c->enabledSelf_ && !c->enableCalled_ && go->activeInHierarchy()) {
                // Set before the call, so an OnEnable that disables its own component sees the
                // flag and gets its OnDisable.
                c->enableCalled_ = true;
                c->OnEnable();
                QueueStart(c);
            }
        } else {
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            // Deactivating the object ends its routines, unlike SetEnabled(false), which leaves
            // them running. Delayed calls are not touched here.
            StopRoutinesOf(c);
        }
    }
    // Children may be re-parented by callbacks: walk a copy.
    std::vector<Transform*> kids = go->transform_->children();
    for (Transform* ch : kids) {
        GameObject* cg = ch->gameObject();
        // The parent check leaves out a child that a callback has moved elsewhere since the copy
        // was taken.
        if (cg->activeSelf_ && !cg->destroyed_ && ch->parent() == go->transform_) ActivateTree(cg, active);
    }
}

// Lists each parent ahead of its children; DestroyNow relies on this when it frees the list
// backwards.
void Engine::CollectTree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* ch : go->transform_->children()) CollectTree(ch->gameObject(), out);
}

void Engine::FreeComponent(Component* c) {
    StopRoutinesOf(c);
    CancelInvokes(c, {}, true);
    // A component destroyed before its first Start must leave the start queue: the queue holds raw
    // pointers until the next Start pass.
    if (c->startQueued_) {
        startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), c), startQueue_.end());
        c->startQueued_ = false;
    }
    // The slot is nulled, not erased, because Frame may be walking order_ by index at this moment
    // and erasing would shift the components behind it.
    if (c->orderIndex_ < order_.size() && order_[c->orderIndex_] == c) order_[c->orderIndex_] = nullptr;
    needsCompact_ = true;
}

// Tears down an object and its subtree at once: OnDisable for what is active, then OnDestroy, then
// release of memory. The phases run over the whole tree in turn, so no object is freed while
// another in the tree still has its OnDestroy to come.
void Engine::DestroyNow(GameObject* go) {
    if (go->destroyed_) return;
    if (go->activeInHierarchy()) ActivateTree(go, false);
    std::vector<GameObject*> tree;
    CollectTree(go, tree);
    // The whole tree is marked before the first OnDestroy, so a callback that destroys a member of
    // it again returns at the check above.
    for (GameObject* g : tree) {
        g->destroyed_ = true;
        g->destroyPending_ = true;
    }
    for (GameObject* g : tree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            c->destroyPending_ = true;
            // A component that never had Awake gets no OnDestroy either.
            if (c->awoken_) c->OnDestroy();
        }
    }
    // Only the root has a parent that lives on, so only this link has to be cut.
    if (Transform* p = go->transform_->parent()) {
        auto& v = p->children_;
        v.erase(std::remove(v.begin(), v.end(), go->transform_), v.end());
        go->transform_->parent_ = nullptr;
    }
    // Must come before the objects are released, since the start queue and update order still hold
    // raw pointers to these components.
    for (GameObject* g : tree)
        for (auto& c : g->components_) FreeComponent(c.get());
    // Free children before parents so that no transform outlives the one it points to.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* g = *it;
        size_t idx = g->objectIndex_;
        // Leaves an empty slot, so the stored indices of the other objects stay right until
        // Compact.
        if (idx < objects_.size() && objects_[idx].get() == g) objects_[idx].reset();
    }
    needsCompact_ = true;
}

void Engine::DestroyLater(Object* o, float delay) {
    if (!o) return;
    // Due times use scaled time: while the time scale is 0, a request with a positive delay does
    // not come closer.
    double due = Clock().time + std::max(0.0f, delay);
    if (delay <= 0) o->destroyPending_ = true;
    // Slot and generation are stored so that RunDestroys can look the object up again; it may have
    // been destroyed by other means before the request falls due.
    destroys_.push_back({o, o->slot(), o->generation(), due});
}

void Engine::UnloadSceneObjects(int sceneIndex) {
    std::vector<GameObject*> roots;
    for (auto& o : objects_) {
        // Only roots are judged by scene and survives_; children share the fate of their root.
        if (!o || o->destroyed_ || o->transform_->parent()) continue;
        if (o->scene_ == sceneIndex && !o->survives_) roots.push_back(o.get());
    }
    // Handles instead of raw pointers, because callbacks run for one root may destroy another.
    std::vector<Ref<GameObject>> handles(roots.begin(), roots.end());
    // Every object is switched off first, then destroyed.
    for (auto& h : handles)
        if (GameObject* g = h.Get(); g && g->activeInHierarchy()) ActivateTree(g, false);
    for (auto& h : handles)
        if (GameObject* g = h.Get()) DestroyNow(g);
}

void Engine::SetCurrentScene(int index) {
    // NewObject stamps this index on objects made from now on, and UnloadSceneObjects later
    // selects by it.
    currentScene_ = index;
    Clock().levelLoadTime = Clock().time;
}

// ---- routines and delayed calls -------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || owner->destroyed_ || !owner->gameObject()->activeInHierarchy()) {
        log::Warnf("[Routine] Cannot start a routine on \"{}\": the object is inactive",
                   owner && owner->gameObject() ? owner->gameObject()->name : std::string("?"));
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    RoutineTask* t = task.get();
    t->id = nextRoutine_++;
    t->owner = owner;
    t->root = std::move(routine);
    t->leaf = t->root.handle();
    t->leaf.promise().task = t;
    tasks_.push_back(std::move(task));
    RoutineHandle h{t->id};
    // Marks the task as being inside its own step. RunRoutines will not resume it a second time
    // and Compact will not free it until the step returns.
    t->running = true;
    t->leaf.resume();
    t->running = false;
    // A routine that ends within its first step still yields a handle, but IsRoutineRunning
    // reports false for it.
    if (t->finished || t->stopped) needsCompact_ = true;
    return h;
}

void Engine::StopRoutine(RoutineHandle h) {
    if (!h) return;
    for (auto& t : tasks_)
        if (t->id == h.id) {
            // Only marked: the routine may be stopping itself, and destroying a coroutine while it
            // executes is undefined. Compact frees it later.
            t->stopped = true;
            needsCompact_ = true;
        }
}

void Engine::StopRoutinesOf(const Component* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner && !t->stopped) {
            t->stopped = true;
            needsCompact_ = true;
        }
}

bool Engine::IsRoutineRunning(RoutineHandle h) const {
    for (auto& t : tasks_)
        if (t->id == h.id) return !t->finished && !t->stopped;
    return false;
}

// Resumes the waiting routines whose condition holds. Frame calls it twice: once after Update for
// all waits except EndOfFrame, and once after rendering for those alone.
void Engine::RunRoutines(bool endOfFrame) {
    const detail::TimeState& c = Clock();
    // Routines started during the pass lie beyond n; StartRoutine has already run their first
    // step.
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask* t = tasks_[i].get();
        if (t->finished || t->stopped || t->running) continue;
        const WaitSpec& w = t->wait;
        bool ready = false;
        if (endOfFrame) {
            // A wait set earlier in frame 10 ends at the close of frame 10. One set during that
            // closing pass holds until frame 11, so a loop of such waits advances once per frame.
            ready = w.kind == WaitSpec::Kind::EndOfFrame &&
                    (c.frame > t->waitFrame || (c.frame == t->waitFrame && !t->waitSetAtEndOfFrame));
        } else if (w.kind != WaitSpec::Kind::EndOfFrame && c.frame > t->waitFrame) {
            // The frame test above makes these waits last into a later frame, so even a wait of 0
            // seconds does not resume in the frame that set it.
            switch (w.kind) {
                case WaitSpec::Kind::Seconds:
                    ready = c.time - t->waitStart + kTimeEpsilon >= w.seconds;
                    break;
                case WaitSpec::Kind::Realtime:
                    ready = c.unscaledTime - t->waitStart + kTimeEpsilon >= w.seconds;
                    break;
                case WaitSpec::Kind::NextFrame:
                    ready = true;
                    break;
                case WaitSpec::Kind::Until:
                    // A missing predicate counts as fulfilled, here and for While, so the routine
                    // cannot hang on it.
                    ready = !w.pred || w.pred();
                    break;
                case WaitSpec::Kind::While:
                    ready = !w.pred || !w.pred();
                    break;
                default:
                    break;
            }
        }
        // The stopped flag is tested again because the predicate itself may have stopped the
        // routine.
        if (!ready || t->stopped) continue;
        t->running = true;
        t->leaf.resume();
        t->running = false;
        if (t->finished || t->stopped) needsCompact_ = true;
    }
}

void Engine::AddInvoke(Component* owner, std::function<void()> fn, float t, float rate, std::string key) {
    auto inv = std::make_unique<Invocation>();
    inv->owner = owner;
    inv->ownerRaw = owner;
    inv->fn = std::move(fn);
    inv->due = Clock().time + std::max(0.0f, t);
    inv->rate = rate;
    // RunInvokes requires a later frame than this one, so a delay of 0 means the next frame at the
    // earliest.
    inv->startFrame = Clock().frame;
    inv->key = std::move(key);
    invokes_.push_back(std::move(inv));
}

void Engine::CancelInvokes(const Component* owner, std::string_view key, bool all) {
    for (auto& inv : invokes_)
        if (inv->ownerRaw == owner && (all || inv->key == key)) {
            // Marked instead of erased, as the cancelling code may itself be a delayed call
            // running inside RunInvokes.
            inv->cancelled = true;
            needsCompact_ = true;
        }
}

bool Engine::IsInvoking(const Component* owner, std::string_view key, bool any) const {
    for (auto& inv : invokes_)
        if (!inv->cancelled && inv->ownerRaw == owner && (any || inv->key == key)) return true;
    return false;
}

void Engine::RunInvokes() {
    const detail::TimeState& c = Clock();
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        Invocation* inv = invokes_[i].get();
        if (inv->cancelled) continue;
        if (!inv->owner) {
            inv->cancelled = true;
            needsCompact_ = true;
            continue;
        }
        // Both conditions must hold: a later frame than the one that made the call, and the due
        // time reached.
        if (c.frame <= inv->startFrame || c.time + kTimeEpsilon < inv->due) continue;
        // The copy keeps the callable alive while it runs, whatever the call does to the list.
        std::function<void()> fn = inv->fn;
        if (inv->rate > 0) {
            // Counts on from the old due time, so lateness does not add up. With a rate of 0.5 and
            // a call due at 1.0 that runs at 1.7, the next is due at 1.5 and catches up one frame
            // later, as a pass runs each entry at most once.
            inv->due += inv->rate;
        } else {
            // Retired before it runs, so inside its own call IsInvoking no longer counts it.
            inv->cancelled = true;
            needsCompact_ = true;
        }
        if (fn) fn();
    }
}

// ---- the frame ------------------------------------------------------------------------------

Engine::HookId Engine::AddHook(FrameStep step, std::function<void()> fn, int order) {
    HookId id = nextHook_++;
    hooks_.push_back({id, step, order, std::move(fn)});
    // Stable, so hooks with equal step and order run in the order they were added.
    std::stable_sort(hooks_.begin(), hooks_.end(), [](const Hook& a, const Hook& b) {
        return a.step != b.step ? a.step < b.step : a.order < b.order;
    });
    return id;
}

void Engine::RemoveHook(HookId id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const Hook& h) { return h.id == id; }), hooks_.end());
}

void Engine::RunHooks(FrameStep step) {
    // A hook may add or remove hooks: hooks added now wait for the next frame, hooks removed now do
    // not run any more (their owner may be gone), and each call runs on a copy so that a hook may
    // remove itself.
    std::vector<HookId> ids;
    for (auto& h : hooks_)
        if (h.step == step) ids.push_back(h.id);
    for (HookId id : ids) {
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks_.end()) continue;
        std::function<void()> fn = it->fn;
        if (fn) fn();
    }
}

void Engine::AdvanceTime() {
    detail::TimeState& c = Clock();
    c.frame += 1;
    float unscaled;
    float gameplay;
    if (c.fixedStep) {
        // Each frame advances by the same amount whatever the wall clock says, which keeps the
        // timing of a run repeatable.
        unscaled = Time::kFixedDelta;
        gameplay = unscaled;
        c.realtime += unscaled;
    } else {
        auto now = SteadyClock::now();
        double dt = std::chrono::duration<double>(now - gLastFrame).count();
        gLastFrame = now;
        // gLastFrame still holds the time of startup or of the last Reset here, so the first frame
        // takes one nominal period instead of all the loading time.
        if (c.frame == 1) dt = 1.0 / std::max(1, config_.targetFps);
        // After a stall of 3 seconds unscaled time moves by 0.25 and gameplay by no more than
        // maxGameplayDelta; realtime takes the full 3 seconds.
        unscaled = static_cast<float>(std::clamp(dt, 0.0, 0.25));
        gameplay = std::min(unscaled, config_.maxGameplayDelta);
        c.realtime = std::chrono::duration<double>(now - gStart).count();
    }
    c.unscaledDelta = unscaled;
    // The scale touches only delta and time, so waits on unscaled time go on during a pause.
    c.delta = gameplay * c.scale;
    c.unscaledTime += unscaled;
    c.time += c.delta;
}

void Engine::RunStarts() {
    // Components made during a Start get theirs in the same pass.
    for (int guard = 0; guard < 16 && !startQueue_.empty(); ++guard) {
        // Handles, because one Start may destroy a component that comes later in the batch.
        std::vector<Ref<Component>> batch(startQueue_.begin(), startQueue_.end());
        startQueue_.clear();
        std::vector<Component*> later;
        for (auto& r : batch) {
            Component* c = r.Get();
            if (!c) continue;
            // Cleared before the checks below; otherwise QueueStart would refuse a component
            // skipped as inactive when it is switched on again.
            c->startQueued_ = false;
            if (c->started_ || c->destroyed_) continue;
            if (!c->isActiveAndEnabled()) continue;  // queued again when switched on
            c->started_ = true;
            c->Start();
        }
    }
}

void Engine::RunDestroys() {
    const detail::TimeState& c = Clock();
    // An OnDestroy may ask for further destruction. Requests already due are served in the next
    // round of the same frame, up to 64 rounds; what is left waits in destroys_.
    for (int guard = 0; guard < 64; ++guard) {
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> keep;
        for (auto& d : destroys_) (c.time + kTimeEpsilon >= d.due ? due : keep).push_back(d);
        if (due.empty()) break;
        // Put back before any callback runs, so requests made by callbacks are appended to the
        // list and not overwritten.
        destroys_ = std::move(keep);
        for (auto& d : due) {
            // Gives null for an object already gone, which makes a duplicate request harmless.
            Object* o = detail::LookupObject(d.slot, d.generation);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
            } else if (auto* comp = dynamic_cast<Component*>(o)) {
                if (comp->destroyed_) continue;
                if (dynamic_cast<Transform*>(comp)) {
                    log::Warn("[Engine] A transform cannot be destroyed on its own; destroy its object");
                    continue;
                }
                GameObject* owner = comp->gameObject_;
                // Same order as in DestroyNow: OnDisable if it was enabled, then OnDestroy, then
                // removal from the engine's lists.
                if (comp->enableCalled_) {
                    comp->enableCalled_ = false;
                    comp->OnDisable();
                }
                comp->destroyed_ = true;
                comp->destroyPending_ = true;
                if (comp->awoken_) comp->OnDestroy();
                FreeComponent(comp);
                auto& v = owner->components_;
                for (auto it = v.begin(); it != v.end(); ++it)
                    if (it->get() == comp) {
                        // This deletes the component, so it has to follow FreeComponent, which
                        // still reads it.
                        v.erase(it);
                        break;
                    }
            }
        }
    }
}

// Removes finished entries and closes the gaps left by destroyed ones. It shifts indices, so Frame
// calls it only between passes, never inside one.
void Engine::Compact() {
    if (!needsCompact_) return;
    needsCompact_ = false;
    tasks_.erase(std::remove_if(
                     tasks_.begin(), tasks_.end(),
                     [](const std::unique_ptr<RoutineTask>& t) { return (t->finished || t->stopped) && !t->running; }),
                 tasks_.end());
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(),
                                  [](const std::unique_ptr<Invocation>& i) { return i->cancelled; }),
                   invokes_.end());
    // Entries slide down in order, which preserves creation order: [A, empty, B] becomes [A, B]
    // and B's stored index changes from 2 to 1.
    size_t w = 0;
    for (size_t r = 0; r < objects_.size(); ++r) {
        if (!objects_[r]) continue;
        objects_[r]->objectIndex_ = w;
        if (w != r) objects_[w] = std::move(objects_[r]);
        ++w;
    }
    objects_.resize(w);
    w = 0;
    for (size_t r = 0; r < order_.size(); ++r) {
        if (!order_[r]) continue;
        order_[r]->orderIndex_ = w;
        order_[w++] = order_[r];
    }
    order_.resize(w);
}

void Engine::Frame() {
    inFrame_ = true;
    AdvanceTime();
    // 1. input and window events, then a pending scene load
    RunHooks(FrameStep::Input);
    if (sceneStep_) {
        // Runs on a copy, so the step may replace or clear sceneStep_ while it executes.
        auto step = sceneStep_;
        step();
    }
    Compact();
    // 2. Start
    RunStarts();
    // 3. Update, in creation order; components made during the pass wait for the next frame
    size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = order_[i];
        // The slot may have been nulled by a destruction earlier in the pass, and a component
        // enabled during it still lacks its Start, so both are tested at each turn.
        if (c && c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->Update();
    }
    // 4. routines and delayed calls
    RunRoutines(false);
    RunInvokes();
    // 5. tweens, clips, skeletons, particles, pools
    RunHooks(FrameStep::Animate);
    // 6. LateUpdate
    n = order_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = order_[i];
        if (c && c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
    // 7. render
    RunHooks(FrameStep::Render);
    // 8. end of frame
    Clock().inEndOfFrame = true;
    RunRoutines(true);
    RunHooks(FrameStep::EndOfFrame);
    Clock().inEndOfFrame = false;
    if (sceneLoadedNotice_) {
        // Moved out first, so the notice can store a new one for a later frame without having it
        // erased here.
        auto notice = std::move(sceneLoadedNotice_);
        sceneLoadedNotice_ = nullptr;
        notice();
    }
    // 9. deferred destruction
    RunDestroys();
    Compact();
    inFrame_ = false;
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Frame();
}

void Engine::Run(const std::function<bool()>& keepGoing) {
    auto period = std::chrono::duration<double>(1.0 / std::max(1, config_.targetFps));
    auto next = SteadyClock::now();
    // Quit and keepGoing are looked at only between frames; a frame once begun runs to its end.
    while (!quitRequested_ && (!keepGoing || keepGoing())) {
        Frame();
        // With a fixed step there is no sleep, so frames follow each other as fast as they can be
        // computed.
        if (!config_.fixedStep) {
            // Adds to the planned time, not the actual one, so small oversleeps do not add up.
            // When a frame overruns its slot, the plan restarts from now and no burst of short
            // frames follows.
            next += std::chrono::duration_cast<SteadyClock::duration>(period);
            auto now = SteadyClock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now;
        }
    }
}

int Engine::AddResetListener(std::function<void()> fn) {
    int id = nextHook_++;
    resetListeners_.emplace_back(id, std::move(fn));
    return id;
}

// Returns the engine to an empty state for another run. Reset listeners go first, while objects
// still exist, and stay registered afterwards; hooks are dropped.
void Engine::Reset() {
    // A copy, so a listener may register another one during the loop.
    auto listeners = resetListeners_;
    for (auto& [id, fn] : listeners)
        if (fn) fn();
    std::vector<Ref<GameObject>> roots;
    for (auto& o : objects_)
        if (o && !o->destroyed_ && !o->transform_->parent()) roots.emplace_back(o.get());
    for (auto& h : roots)
        if (GameObject* g = h.Get(); g && g->activeInHierarchy()) ActivateTree(g, false);
    for (auto& h : roots)
        if (GameObject* g = h.Get()) DestroyNow(g);
    for (auto& t : tasks_) t->stopped = true;
    // Follows the teardown, because OnDisable and OnDestroy callbacks can still queue routines,
    // calls and destroy requests.
    tasks_.clear();
    invokes_.clear();
    destroys_.clear();
    startQueue_.clear();
    needsCompact_ = true;
    Compact();
    objects_.clear();
    order_.clear();
    sceneStep_ = nullptr;
    sceneLoadedNotice_ = nullptr;
    SceneManager::ResetState();
    hooks_.clear();
    currentScene_ = -1;
    quitRequested_ = false;
    bool fixed = Clock().fixedStep;
    // Frame count and times return to their defaults, while the fixed-step setting is carried over
    // because it comes from Configure.
    Clock() = detail::TimeState{};
    Clock().fixedStep = fixed;
    gLastFrame = SteadyClock::now();
}

void Engine::BroadcastApplicationFocus(bool hasFocus) {
    ForEachComponent([&](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
    });
}
void Engine::BroadcastApplicationPause(bool paused) {
    ForEachComponent([&](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationPause(paused);
    });
}
void Engine::BroadcastApplicationQuit() {
    ForEachComponent([&](Component* c) {
        if (c->isActiveAndEnabled()) c->OnApplicationQuit();
    });
}

// ---- free functions ---------------------------------------------------------------------------

GameObject* Instantiate(std::string_view path, Transform* parent) {
    GameObject* go = Templates::Build(path, parent);
    if (!go) log::Warnf("[Engine] No object template at \"{}\"", path);
    return go;
}

// Only queues the request; the object lives on until a RunDestroys pass finds it due.
void Destroy(Object* object, float delay) { Engine::I().DestroyLater(object, delay); }

}  // namespace kf::engine
