/*
 * Runs timed animations: values, delayed calls and sequences of them. Each tween is a Node that
 * can show its state at a given elapsed time; Manager owns the top-level nodes and advances them
 * from an engine hook once per animation step. A node put into a sequence moves out of Manager's
 * list and is then driven by its parent with times from the parent's timeline. Handles hold a
 * serial number that is looked up on each call, so a handle to an ended tween does nothing.
 * Callbacks may create or kill tweens while a pass is running, so removal is put off until the
 * outermost pass ends.
 */
#include "engine/tween/tween.hpp"

#include <easing.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"

namespace kf::engine {

// The ends are returned exactly, so a finished tween lands on its end value without curve
// rounding. In between, the Back curves leave the 0 to 1 range, and callers must not rely on a
// clamped result.
float EaseValue(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return E::linear.run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic:
            return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic:
            return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::OutQuart:
            return E::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::OutQuint:
            return E::quinticOut.run(t, 0.0f, 1.0f);
        case Ease::InSine:
            return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine:
            return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::OutExpo:
            return E::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::OutCirc:
            return E::circularOut.run(t, 0.0f, 1.0f);
        case Ease::InBack:
            return E::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return E::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack:
            return E::backInOut.run(t, 0.0f, 1.0f);
    }
    return t;
}

namespace {

// An infinite length makes every "elapsed < full" test true, so an endless tween doesn't run out
// by itself.
constexpr float kEndless = std::numeric_limits<float>::infinity();
// Tweens run first in the animation step, before keyframe clips and skeletons.
constexpr int kHookOrder = -20;

// Timing, flags and callbacks shared by all tween kinds; subclasses supply Begin and ApplyAt. The
// setters write these fields directly, and Render reads them afresh on each call.
struct Node {
    uint64_t serial = 0;
    std::string id;
    Ref<Object> target;
    // Tells "no target was given" from "the target is gone", as both give a null Get().
    bool hasTarget = false;
    float delay = 0;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool killed = false;
    bool completed = false;
    bool started = false;
    bool inSequence = false;
    bool finishing = false;  // completing or being killed right now
    bool relative = false;   // the end value is an offset from the start value
    bool from = false;       // plays from the end value back to the start value
    // Counts from the start of the delay, not from the first pass.
    float elapsed = 0;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    virtual ~Node() = default;
    virtual bool IsSequence() const { return false; }
    // Reads the start value when the first pass begins.
    virtual void Begin() {}
    virtual bool SupportsFrom() const { return false; }
    // Shows the state at progress frac in [0,1] of pass loopIndex.
    virtual void ApplyAt(float frac, int loopIndex) = 0;

    bool TargetAlive() const { return !hasTarget || target.Get() != nullptr; }
    // An endless tween inside a sequence counts as one pass; otherwise the parent would have an
    // infinite length and later items could not be reached.
    int EffectiveLoops() const { return (inSequence && loops < 0) ? 1 : loops; }
    // The delay is counted once, not per loop: a delay of 0.5 with 3 loops of 2 gives 6.5.
    float FullDuration() const {
        int l = EffectiveLoops();
        return l < 0 ? kEndless : delay + static_cast<float>(l) * duration;
    }

    // Takes an absolute time instead of a step, so the same call serves playing forwards,
    // rewinding and jumping to the end. During the delay it only records the time, and the start
    // value is not read yet.
    void Render(float e) {
        elapsed = e;
        if (e < delay) return;
        if (!started) {
            started = true;
            Begin();
            if (onStart) {
                // Calls a copy, because the callback may replace onStart through its handle while
                // it is still running. The other callbacks are copied for the same reason.
                auto fn = onStart;
                fn();
            }
            if (killed) return;
        }
        float t = e - delay;
        int l = EffectiveLoops();
        int loopIndex = 0;
        float frac = 1.0f;
        if (duration <= 0.0f) {
            // A tween without length shows the end of its last pass at once, as frac is still 1.
            loopIndex = l < 0 ? 0 : std::max(0, l - 1);
        } else if (l >= 0 && t >= static_cast<float>(l) * duration) {
            // At the exact end the division below would give a new pass at progress 0 and snap
            // back to the start. Two loops of 1 s at t = 2 give pass 1 at progress 1 here instead.
            loopIndex = std::max(0, l - 1);
        } else {
            // For t = 2.5 and a duration of 1 this is pass 2 at progress 0.5.
            loopIndex = static_cast<int>(std::floor(t / duration));
            frac = std::clamp((t - static_cast<float>(loopIndex) * duration) / duration, 0.0f, 1.0f);
        }
        // Odd passes run backwards. The progress is mirrored before easing, so the way back
        // retraces the same curve, and two yoyo loops end at the start value.
        if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) frac = 1.0f - frac;
        ApplyAt(frac, loopIndex);
        if (onUpdate && !killed) {
            auto fn = onUpdate;
            fn();
        }
    }
};

// A value tween: start captured on Begin, value = lerp(start, end, eased progress).
template <class V>
struct Tweener final : Node {
    std::function<V()> get;
    std::function<void(V)> set;
    V start{};
    V end{};
    // False when the start value was given up front, which also makes SetRelative and From leave
    // the tween unchanged.
    bool fromGetter = true;

    void Begin() override {
        if (fromGetter && get) start = get();
        // The offset must be resolved before the swap. From a current value of 10 and a relative
        // end of 5, end becomes 15, and From then plays 15 to 10. The value is also set at once,
        // even before the first eased step.
        if (relative) end = Sum(start, end);
        if (from) {
            std::swap(start, end);
            if (set) set(start);
        }
    }
    bool SupportsFrom() const override { return fromGetter; }
    static V Sum(V a, V b) {
        if constexpr (std::is_same_v<V, Color>) {
            return Color{a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
        } else {
            return a + b;
        }
    }
    void ApplyAt(float frac, int) override {
        float k = EaseValue(ease, frac);
        if (set) set(Lerp(start, end, k));
    }
    // k is not clamped, so Back eases can carry the value past either end.
    static V Lerp(V a, V b, float k) {
        if constexpr (std::is_same_v<V, Color>) {
            return Color{a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
        } else {
            return a + (b - a) * k;
        }
    }
};

// An empty tween (delayed calls and intervals).
struct EmptyTween final : Node {
    void ApplyAt(float, int) override {}
};

// Plays child tweens and callbacks on one timeline. Items stay in the order they were added, not
// sorted by time, so callbacks due in the same render run in that order.
struct SequenceNode final : Node {
    struct Item {
        float at = 0;
        std::unique_ptr<Node> tween;  // or
        std::function<void()> callback;
    };
    std::vector<Item> items;
    float lastInsertAt = 0;
    float prevTime = -1;  // sequence time of the last render in this pass; -1 before the first
    int lastLoop = 0;

    // Replaces the default OutQuad, which would otherwise warp the timing of all the children.
    SequenceNode() { ease = Ease::Linear; }
    bool IsSequence() const override { return true; }

    // The length is the latest end of any item; a callback counts as having no length. It must run
    // again after an item is added or moved, because Append places the next one at duration.
    void Recompute() {
        float d = 0;
        for (auto& it : items) d = std::max(d, it.at + (it.tween ? it.tween->FullDuration() : 0.0f));
        duration = d;
    }

    void RenderChildren(float time) {
        // Counting by index keeps the loop valid if a callback appends to this sequence and the
        // vector reallocates. A callback that kills the sequence stops it before the next item.
        for (size_t i = 0; i < items.size() && !killed; ++i) {
            Item& it = items[i];
            if (!it.tween) {
                // Fires when the time passes over the callback: from 0.9 to 1.1 runs one at 1.0.
                // The initial -1 lets one at 0 fire. When time runs backwards the condition can't
                // hold, so backward yoyo passes skip callbacks.
                if (it.callback && prevTime < it.at && it.at <= time) {
                    auto fn = it.callback;
                    fn();
                }
                continue;
            }
            Node* c = it.tween.get();
            // A killed child or one with a dead target is skipped, but its slot still counts in
            // the sequence's length.
            if (c->killed || !c->TargetAlive()) continue;
            float local = time - it.at;
            float full = c->FullDuration();
            if (local < 0) {
                // Children that have not started are left alone; rendering them here could make
                // them read their start value too early.
                if (c->started) c->Render(0);  // a backwards pass rewinds it
                continue;
            }
            c->Render(std::min(local, full));
            // completed makes OnComplete run once although later frames keep rendering the
            // finished child. It is cleared when time moves back before the child's end, so the
            // callback can run again.
            if (local >= full && !c->completed && !c->killed) {
                c->completed = true;
                if (c->onComplete) {
                    auto fn = c->onComplete;
                    fn();
                }
            } else if (local < full) {
                c->completed = false;
            }
        }
        prevTime = time;
    }

    void ApplyAt(float frac, int loopIndex) override {
        float time = EaseValue(ease, frac) * duration;
        // With a length of 2, a step from 1.9 to 2.1 first renders 2, so a callback at 1.95 still
        // runs, and then 0.1 of the next pass. If one step spans several passes, those in between
        // are not played.
        if (loopIndex != lastLoop) {
            // Finish the pass the frame left, then start the new one from its beginning.
            bool wasBackward = loopType == LoopType::Yoyo && (lastLoop % 2) == 1;
            RenderChildren(wasBackward ? 0.0f : duration);
            lastLoop = loopIndex;
            if (loopType == LoopType::Restart) {
                // Resets what marks callbacks and children as done, so they run again. started
                // stays set, so children keep the start values read in the first pass.
                prevTime = -1;
                for (auto& it : items)
                    if (it.tween) it.tween->completed = false;
            }
        }
        RenderChildren(time);
    }
};

// Owner of all top-level tweens. busy_ is above 0 while raw node pointers are in use further up
// the call stack; in that time nodes are marked killed, not freed.
class Manager {
public:
    static Manager& I() {
        static Manager m;
        // A static local, so the reset listener is registered on the first call and not again.
        static const bool listening = [] {
            // A reset engine starts with no tweens, even ones that never saw a frame.
            Engine::I().AddResetListener([] {
                m.DropAll();
                m.lastFrame_ = 0;
            });
            return true;
        }();
        (void)listening;
        return m;
    }

    // A new engine (tests reset it between cases) starts with no tweens.
    void CheckEpoch() {
        // A frame count lower than the last one seen means the engine was reset; its old tweens
        // go.
        int f = Time::frameCount();
        if (f < lastFrame_) DropAll();
        lastFrame_ = f;
    }

    // Resetting the engine drops its hooks, so every new tween puts the manager's hook back.
    void EnsureHook() {
        // The old hook goes first, since two hooks would advance every tween twice per frame.
        if (hook_ != 0) Engine::I().RemoveHook(hook_);
        hook_ = Engine::I().AddHook(
            FrameStep::Animate, [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); }, kHookOrder);
    }

    // Drops everything without OnComplete or OnKill. The serial map is emptied at once, so handles
    // stop working even while the nodes themselves wait for the running pass to end.
    void DropAll() {
        nodes_.clear();
        if (busy_ > 0) {
            for (auto& p : tops_)
                if (p) p->killed = true;
            dirty_ = true;
            return;
        }
        tops_.clear();
    }

    template <class N>
    N* Add(std::unique_ptr<N> node) {
        // Must come before the node is stored, or a pending drop would take the new tween with it.
        CheckEpoch();
        EnsureHook();
        node->serial = nextSerial_++;
        N* raw = node.get();
        nodes_[raw->serial] = raw;
        tops_.push_back(std::move(node));
        return raw;
    }

    // Serial 0 means no tween; numbering starts at 1.
    Node* Find(uint64_t serial) const {
        if (serial == 0) return nullptr;
        auto it = nodes_.find(serial);
        return it == nodes_.end() ? nullptr : it->second;
    }

    // Children of a sequence are forgotten too, at any depth, so handles to them become inactive
    // together with the parent.
    void Unmap(Node* n) {
        nodes_.erase(n->serial);
        if (auto* s = dynamic_cast<SequenceNode*>(n))
            for (auto& it : s->items)
                if (it.tween) Unmap(it.tween.get());
    }

    // Takes a top-level tween out of the manager (it goes into a sequence).
    std::unique_ptr<Node> Detach(Node* n) {
        for (auto& p : tops_)
            if (p.get() == n) {
                // Leaves a null slot instead of erasing, because Update may be walking the list by
                // index; hence the null checks in the loops over tops_. The serial stays mapped,
                // so the tween's handle keeps working inside the sequence.
                auto owned = std::move(p);
                dirty_ = true;
                return owned;
            }
        return nullptr;
    }

    bool IsTop(const Node* n) const {
        for (auto& p : tops_)
            if (p.get() == n) return true;
        return false;
    }

    void JumpToEnd(Node* n) {
        if (n->killed) return;
        float e = n->FullDuration();
        // An endless tween ends with its current pass: without a delay, 2.5 elapsed at duration 1
        // gives 3 passes and e = 3. Setting loops to 3 makes Render show the end of pass 2; left
        // endless, it would show the start of pass 3.
        if (std::isinf(e)) {
            float t = std::max(0.0f, n->elapsed - n->delay);
            float passes = n->duration > 0 ? std::floor(t / n->duration) + 1.0f : 1.0f;
            e = n->delay + passes * n->duration;
            // Endless loops end on their pass's end; render that as a finite timeline.
            n->loops = static_cast<int>(passes);
        }
        n->Render(e);
    }

    // Ends a tween: optional jump to its end with OnComplete, then OnKill.
    // atEnd: the tween already shows its end (it ran out of time).
    void Finish(Node* n, bool complete, bool atEnd = false) {
        // finishing stops recursion: an OnComplete that kills its own tween returns here, and the
        // outer call goes on to OnKill.
        if (n->killed || n->finishing) return;
        n->finishing = true;
        ++busy_;  // callbacks below may kill n too: it must outlive this call
        if (complete) {
            if (!atEnd) JumpToEnd(n);
            // A callback run by the jump may have dropped all tweens, which sets killed; then
            // neither OnComplete nor OnKill follows.
            if (!n->killed) {
                n->completed = true;
                if (n->onComplete) {
                    auto fn = n->onComplete;
                    fn();
                }
            }
        }
        if (!n->killed) {
            // Killed and unmapped before OnKill, so the handle is already inactive inside that
            // callback. In OnComplete it is still active.
            n->killed = true;
            Unmap(n);
            if (n->onKill) {
                auto fn = n->onKill;
                fn();
            }
        }
        dirty_ = true;
        --busy_;
        Compact();
    }

    template <class Pred>
    int KillWhere(Pred pred, bool complete) {
        CheckEpoch();
        // Collected before finishing any, because callbacks may add tweens and reallocate tops_.
        // busy_ keeps the collected pointers valid until all are done.
        std::vector<Node*> hits;
        for (auto& p : tops_)
            if (p && !p->killed && pred(*p)) hits.push_back(p.get());
        ++busy_;
        // A tween whose target is gone is killed without the jump, as its setter might use the
        // dead object.
        for (Node* n : hits) Finish(n, complete && n->TargetAlive());
        --busy_;
        Compact();
        return static_cast<int>(hits.size());
    }

    void Update(float scaled, float unscaled) {
        CheckEpoch();
        ++busy_;
        // The count is taken once, so tweens created by callbacks get their first step in the next
        // update. The list can't shrink meanwhile, since busy_ holds back Compact.
        size_t n = tops_.size();
        for (size_t i = 0; i < n; ++i) {
            Node* node = tops_[i].get();
            if (!node || node->killed) continue;
            if (!node->TargetAlive()) {
                // No callbacks run here, as they might use the target that is gone.
                Drop(node);
                continue;
            }
            if (node->paused) continue;
            float dt = node->unscaled ? unscaled : scaled;
            float full = node->FullDuration();
            // The cap makes elapsed equal full exactly at the end, which the next test relies on.
            // For an endless tween full is infinite and the cap has no effect.
            node->Render(std::min(node->elapsed + dt, full));
            if (node->killed || node->elapsed < full) continue;
            Finish(node, true, true);
        }
        --busy_;
        Compact();
    }

    int Count() const {
        int c = 0;
        for (auto& p : tops_)
            if (p && !p->killed) ++c;
        return c;
    }

    template <class F>
    void ForEachTop(F&& f) const {
        for (auto& p : tops_)
            if (p && !p->killed) f(*p);
    }

private:
    void Drop(Node* n) {
        n->killed = true;
        Unmap(n);
        dirty_ = true;
    }
    // Frees killed nodes and null slots, but only when the outermost pass has ended. Nested Finish
    // calls return here early and leave dirty_ set for the outer one.
    void Compact() {
        if (!dirty_ || busy_ > 0) return;
        dirty_ = false;
        tops_.erase(
            std::remove_if(tops_.begin(), tops_.end(), [](const std::unique_ptr<Node>& p) { return !p || p->killed; }),
            tops_.end());
    }

    // Owns the top-level nodes. A slot can be null after Detach or hold a killed node until
    // Compact runs.
    std::vector<std::unique_ptr<Node>> tops_;
    // Does not own. It also holds children of sequences, which are no longer in tops_.
    std::unordered_map<uint64_t, Node*> nodes_;
    uint64_t nextSerial_ = 1;
    int lastFrame_ = 0;
    Engine::HookId hook_ = 0;
    int busy_ = 0;  // inside an update or a kill pass: removal waits until it ends
    bool dirty_ = false;
};

// The one way from a handle to its node. The result should not be kept across callbacks, which may
// end the tween.
Node* Live(uint64_t serial) {
    Node* n = Manager::I().Find(serial);
    return (n && !n->killed) ? n : nullptr;
}

template <class V>
uint64_t MakeTweener(std::function<V()> get, std::function<void(V)> set, V end, float duration, Object* target) {
    auto node = std::make_unique<Tweener<V>>();
    node->get = std::move(get);
    node->set = std::move(set);
    node->end = end;
    // A negative duration becomes 0, and the tween jumps to its end on its first step after the
    // delay.
    node->duration = std::max(0.0f, duration);
    if (target) {
        node->target = target;
        node->hasTarget = true;
    }
    return Manager::I().Add(std::move(node))->serial;
}

}  // namespace

// ---- handle ------------------------------------------------------------------------------------

bool TweenHandle::IsActive() const { return Live(serial_) != nullptr; }
bool TweenHandle::IsPlaying() const {
    Node* n = Live(serial_);
    return n && !n->paused;
}
// A top-level tween is unmapped right after completing, so true is seen from its OnComplete and
// false afterwards. A child of a sequence stays mapped and can report true for longer.
bool TweenHandle::IsComplete() const {
    Node* n = Live(serial_);
    return n ? n->completed : false;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Node* n = Live(serial_)) n->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Node* n = Live(serial_)) {
        n->delay = std::max(0.0f, seconds);
        if (n->inSequence) {
            // The parent's timeline changes length with it.
            Manager::I().ForEachTop([&](Node& top) {
                if (auto* s = dynamic_cast<SequenceNode*>(&top)) s->Recompute();
            });
        }
    }
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Node* n = Live(serial_)) {
        // Any negative count means endless and 0 counts as one pass.
        n->loops = loops < 0 ? -1 : std::max(1, loops);
        n->loopType = type;
    }
    return *this;
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
    // Refused once started, because Begin has already turned the offset into an end value. Kinds
    // without a start value to read ignore it as well.
    if (Node* n = Live(serial_); n && !n->started) n->relative = relative && n->SupportsFrom();
    return *this;
}
TweenHandle& TweenHandle::From() {
    if (Node* n = Live(serial_); n && !n->started) n->from = n->SupportsFrom();
    return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
    if (Node* n = Live(serial_)) n->unscaled = unscaled;
    return *this;
}
TweenHandle& TweenHandle::SetId(std::string id) {
    if (Node* n = Live(serial_)) n->id = std::move(id);
    return *this;
}
TweenHandle& TweenHandle::SetTarget(Object* target) {
    if (Node* n = Live(serial_)) {
        // Replaces the target, and with it the check that ends the tween when that object dies.
        // Passing null removes the check, so the callbacks must then not depend on the object.
        n->target = target;
        n->hasTarget = target != nullptr;
    }
    return *this;
}
TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    if (Node* n = Live(serial_)) n->onStart = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
    if (Node* n = Live(serial_)) n->onUpdate = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (Node* n = Live(serial_)) n->onComplete = std::move(fn);
    return *this;
}
TweenHandle& TweenHandle::OnKill(std::function<void()> fn) {
    if (Node* n = Live(serial_)) n->onKill = std::move(fn);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    Node* n = Live(serial_);
    if (!n) return;
    // For a child, complete is ignored and neither OnComplete nor OnKill runs. The parent still
    // owns the node and skips it from now on, and the timeline keeps its length.
    if (n->inSequence) {
        // A tween inside a sequence just stops playing there.
        n->killed = true;
        Manager::I().Unmap(n);
        return;
    }
    Manager::I().Finish(n, complete && n->TargetAlive());
}
void TweenHandle::Complete() { Kill(true); }
void TweenHandle::Pause() {
    if (Node* n = Live(serial_)) n->paused = true;
}
void TweenHandle::Play() {
    if (Node* n = Live(serial_)) n->paused = false;
}
float TweenHandle::Duration(bool includeLoops) const {
    Node* n = Live(serial_);
    if (!n) return 0;
    if (!includeLoops) return n->duration;
    float full = n->FullDuration();
    // Endless tweens report -1, so callers don't have to handle infinity.
    return std::isinf(full) ? -1.0f : full;
}
float TweenHandle::Elapsed() const {
    Node* n = Live(serial_);
    return n ? n->elapsed : 0.0f;
}

// ---- sequence ----------------------------------------------------------------------------------

namespace {
SequenceNode* LiveSequence(uint64_t serial) { return dynamic_cast<SequenceNode*>(Live(serial)); }

void InsertInto(SequenceNode* s, float at, TweenHandle tween) {
    Node* c = Live(tween.serial());
    // Ignores a dead handle and a sequence put into itself, which would end up owning itself.
    if (!c || c == s) return;
    if (c->inSequence || !Manager::I().IsTop(c)) {
        log::Warn("[Tween] A tween can be placed in one sequence only");
        return;
    }
    if (c->started) log::Warn("[Tween] A tween placed in a sequence after it started restarts there");
    auto owned = Manager::I().Detach(c);
    if (!owned) return;
    // Set before Recompute below, so that an endless child is counted as one pass. Clearing
    // started makes it read its start value when the sequence reaches it, not where it left off.
    owned->inSequence = true;
    owned->started = false;
    owned->elapsed = 0;
    s->items.push_back({at, std::move(owned), nullptr});
    // Remembered for Join, which starts its tween at the same time as the one added last.
    s->lastInsertAt = at;
    s->Recompute();
}
}  // namespace

SequenceHandle& SequenceHandle::Append(TweenHandle tween) {
    // Placed at the current end: tweens of 1 s and 2 s start at 0 and 1, and the sequence is then
    // 3 long. A Join after that starts at 1.
    if (SequenceNode* s = LiveSequence(serial_)) InsertInto(s, s->duration, tween);
    return *this;
}
SequenceHandle& SequenceHandle::Join(TweenHandle tween) {
    if (SequenceNode* s = LiveSequence(serial_)) InsertInto(s, s->lastInsertAt, tween);
    return *this;
}
SequenceHandle& SequenceHandle::Insert(float atTime, TweenHandle tween) {
    if (SequenceNode* s = LiveSequence(serial_)) InsertInto(s, std::max(0.0f, atTime), tween);
    return *this;
}
SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (SequenceNode* s = LiveSequence(serial_)) {
        // The gap is a real item, so it survives Recompute. It does not go through Manager and has
        // no serial, so no handle can reach it.
        auto gap = std::make_unique<EmptyTween>();
        gap->duration = std::max(0.0f, seconds);
        gap->inSequence = true;
        s->lastInsertAt = s->duration;
        s->items.push_back({s->duration, std::move(gap), nullptr});
        s->Recompute();
    }
    return *this;
}
SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (SequenceNode* s = LiveSequence(serial_)) {
        float d = std::max(0.0f, seconds);
        for (auto& it : s->items) it.at += d;
        s->lastInsertAt += d;
        s->Recompute();
        // An empty sequence has nothing to shift and Recompute gives 0; this keeps the interval,
        // so the next Append starts after it.
        s->duration = std::max(s->duration, d);
    }
    return *this;
}
SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
    if (SequenceNode* s = LiveSequence(serial_)) {
        // The length doesn't change, so a following Append or Join starts at the moment of the
        // callback.
        s->lastInsertAt = s->duration;
        s->items.push_back({s->duration, nullptr, std::move(fn)});
    }
    return *this;
}
SequenceHandle& SequenceHandle::InsertCallback(float atTime, std::function<void()> fn) {
    if (SequenceNode* s = LiveSequence(serial_)) {
        float at = std::max(0.0f, atTime);
        s->items.push_back({at, nullptr, std::move(fn)});
        // A callback past the end lengthens the sequence so that it is reached. lastInsertAt is
        // left alone, so Join still refers to the item before.
        s->duration = std::max(s->duration, at);
    }
    return *this;
}

// ---- makers ------------------------------------------------------------------------------------

TweenHandle Tweens::To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                       Object* target) {
    return TweenHandle(MakeTweener<float>(std::move(get), std::move(set), end, duration, target));
}
TweenHandle Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration,
                       Object* target) {
    return TweenHandle(MakeTweener<Vector2>(std::move(get), std::move(set), end, duration, target));
}
TweenHandle Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration,
                       Object* target) {
    return TweenHandle(MakeTweener<Vector3>(std::move(get), std::move(set), end, duration, target));
}
TweenHandle Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
                       Object* target) {
    return TweenHandle(MakeTweener<Color>(std::move(get), std::move(set), end, duration, target));
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue, Object* target) {
    auto node = std::make_unique<Tweener<float>>();
    node->set = std::move(onValue);
    node->start = from;
    node->end = to;
    // The start is given, so there is no getter to read, and SetRelative and From have no effect.
    node->fromGetter = false;
    node->duration = std::max(0.0f, duration);
    if (target) {
        node->target = target;
        node->hasTarget = true;
    }
    return TweenHandle(Manager::I().Add(std::move(node))->serial);
}

TweenHandle Tweens::DelayedCall(float delay, std::function<void()> fn, Object* target) {
    auto node = std::make_unique<EmptyTween>();
    node->delay = std::max(0.0f, delay);
    // The call is stored as the completion callback. Setting OnComplete on the returned handle
    // therefore replaces it, and completing the tween early runs it at once.
    node->onComplete = std::move(fn);
    if (target) {
        node->target = target;
        node->hasTarget = true;
    }
    return TweenHandle(Manager::I().Add(std::move(node))->serial);
}

TweenHandle Tweens::Move(Transform* t, Vector3 end, float duration) {
    if (!t) return {};
    // t is captured as a raw pointer and also passed as the target. The target is checked before
    // each step, so the lambdas don't run after the transform is gone. The other transform makers
    // rely on the same pairing.
    return To([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, duration, t);
}
TweenHandle Tweens::MoveX(Transform* t, float end, float duration) {
    if (!t) return {};
    return To([t] { return t->position().x; },
              [t](float v) {
                  // Reads the whole position on each step and changes one axis, so a MoveX and a
                  // MoveY can run on the same transform together.
                  Vector3 p = t->position();
                  p.x = v;
                  t->SetPosition(p);
              },
              end, duration, t);
}
TweenHandle Tweens::MoveY(Transform* t, float end, float duration) {
    if (!t) return {};
    return To([t] { return t->position().y; },
              [t](float v) {
                  Vector3 p = t->position();
                  p.y = v;
                  t->SetPosition(p);
              },
              end, duration, t);
}
TweenHandle Tweens::LocalMove(Transform* t, Vector3 end, float duration) {
    if (!t) return {};
    return To([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, end, duration, t);
}
TweenHandle Tweens::LocalMoveX(Transform* t, float end, float duration) {
    if (!t) return {};
    return To([t] { return t->localPosition().x; },
              [t](float v) {
                  Vector3 p = t->localPosition();
                  p.x = v;
                  t->SetLocalPosition(p);
              },
              end, duration, t);
}
TweenHandle Tweens::LocalMoveY(Transform* t, float end, float duration) {
    if (!t) return {};
    return To([t] { return t->localPosition().y; },
              [t](float v) {
                  Vector3 p = t->localPosition();
                  p.y = v;
                  t->SetLocalPosition(p);
              },
              end, duration, t);
}
TweenHandle Tweens::Scale(Transform* t, Vector3 end, float duration) {
    if (!t) return {};
    return To([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end, duration, t);
}
TweenHandle Tweens::Scale(Transform* t, float end, float duration) {
    return Scale(t, Vector3{end, end, end}, duration);
}
TweenHandle Tweens::RotateZ(Transform* t, float endDegrees, float duration) {
    if (!t) return {};
    // Degrees are interpolated as plain numbers, not along the shorter way: from 350 to 10 it
    // turns back through 340 degrees.
    return To([t] { return t->rotationZ(); }, [t](float v) { t->SetRotationZ(v); }, endDegrees, duration, t);
}
TweenHandle Tweens::LocalRotateZ(Transform* t, float endDegrees, float duration) {
    if (!t) return {};
    return To([t] { return t->localRotationZ(); }, [t](float v) { t->SetLocalRotationZ(v); }, endDegrees, duration, t);
}
TweenHandle Tweens::AnchorPos(RectTransform* t, Vector2 end, float duration) {
    if (!t) return {};
    return To([t] { return t->anchoredPosition; }, [t](Vector2 v) { t->anchoredPosition = v; }, end, duration, t);
}
TweenHandle Tweens::AnchorPosX(RectTransform* t, float end, float duration) {
    if (!t) return {};
    // Only x is written, so another tween can drive y at the same time.
    return To([t] { return t->anchoredPosition.x; }, [t](float v) { t->anchoredPosition.x = v; }, end, duration, t);
}
TweenHandle Tweens::AnchorPosY(RectTransform* t, float end, float duration) {
    if (!t) return {};
    return To([t] { return t->anchoredPosition.y; }, [t](float v) { t->anchoredPosition.y = v; }, end, duration, t);
}
TweenHandle Tweens::SizeDelta(RectTransform* t, Vector2 end, float duration) {
    if (!t) return {};
    return To([t] { return t->sizeDelta; }, [t](Vector2 v) { t->sizeDelta = v; }, end, duration, t);
}

// Starts with length 0, so it must be filled before the next update; an empty one completes there
// and later appends do nothing.
SequenceHandle Tweens::Sequence() { return SequenceHandle(Manager::I().Add(std::make_unique<SequenceNode>())->serial); }

// ---- queries -----------------------------------------------------------------------------------

int Tweens::Kill(const Object* target, bool complete) {
    // Without this check, null would match tweens whose target has died, since their Get() is null
    // too.
    if (!target) return 0;
    return Manager::I().KillWhere([&](const Node& n) { return n.hasTarget && n.target.Get() == target; }, complete);
}
int Tweens::Kill(std::string_view id, bool complete) {
    return Manager::I().KillWhere([&](const Node& n) { return n.id == id; }, complete);
}
int Tweens::KillAll(bool complete) {
    // Runs OnKill for each tween, and OnComplete too when complete is set, unlike Clear, which
    // drops them silently.
    return Manager::I().KillWhere([](const Node&) { return true; }, complete);
}
int Tweens::Complete(const Object* target) { return Kill(target, true); }

bool Tweens::IsTweening(const Object* target) {
    Manager::I().CheckEpoch();
    bool found = false;
    Manager::I().ForEachTop([&](const Node& n) {
        // Paused tweens don't count, and only top-level ones are looked at: a tween inside a
        // sequence is not found by its own target.
        if (n.hasTarget && n.target.Get() == target && !n.paused) found = true;
    });
    return found;
}
bool Tweens::IsTweening(std::string_view id) {
    Manager::I().CheckEpoch();
    bool found = false;
    Manager::I().ForEachTop([&](const Node& n) {
        if (n.id == id && !n.paused) found = true;
    });
    return found;
}
int Tweens::ActiveCount() {
    Manager::I().CheckEpoch();
    // A sequence counts as one whatever it holds, and paused tweens are included.
    return Manager::I().Count();
}

void Tweens::Clear() {
    Manager::I().CheckEpoch();
    Manager::I().DropAll();
}

// The engine hook already calls this each animation step, so a call by hand moves the tweens on by
// an extra step.
void Tweens::Update(float scaledDelta, float unscaledDelta) { Manager::I().Update(scaledDelta, unscaledDelta); }

}  // namespace kf::engine
