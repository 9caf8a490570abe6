#pragma once
// Tweens: values driven from their current state to an end value over time, with easing, delay,
// loops, callbacks and sequences. The tween manager advances every live tween once per frame in the
// animation step. A tween bound to a target object dies silently once that object is destroyed.
//
//   Tweens::LocalMoveY(panel->transform(), 120.0f, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   auto seq = Tweens::Sequence();
//   seq.Append(Tweens::Scale(icon, 1.2f, 0.1f)).Append(Tweens::Scale(icon, 1.0f, 0.1f)).AppendInterval(0.5f);
//   seq.SetLoops(-1);
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/math.hpp"

namespace kf::engine {

class Object;
class Transform;
class RectTransform;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    OutQuint,
    InSine,
    OutSine,
    InOutSine,
    OutExpo,
    OutCirc,
    InBack,
    OutBack,
    InOutBack,
};

// The eased progress for t in [0,1]; exactly 0 at t <= 0 and exactly 1 at t >= 1.
float EaseValue(Ease ease, float t);

enum class LoopType {
    Restart,  // every pass runs from the start value to the end value
    Yoyo,     // every second pass runs backwards
};

// A handle to a live tween or sequence. Handles are cheap to copy; once the tween has completed or
// been killed every call on it does nothing and IsActive() reads false.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    uint64_t serial() const { return serial_; }

    TweenHandle& SetEase(Ease ease);
    // Seconds before the tween starts; a tween captures its start value when the delay has passed.
    TweenHandle& SetDelay(float seconds);
    // loops = -1 repeats for ever; 1 (the default) plays once.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value counts as an offset from the start value (MoveY(t, 2, d).SetRelative() rises by 2).
    TweenHandle& SetRelative(bool relative = true);
    // Plays backwards: jumps to the end value when it starts and moves to the value it had.
    TweenHandle& From();
    // Unscaled tweens run on real frame time, also while the time scale is 0 (pause menus).
    TweenHandle& SetUpdate(bool unscaled);
    TweenHandle& SetId(std::string id);
    // Binds the tween to an object: it dies silently with it and is found by Tweens::Kill(target).
    TweenHandle& SetTarget(Object* target);
    TweenHandle& OnStart(std::function<void()> fn);
    TweenHandle& OnUpdate(std::function<void()> fn);
    TweenHandle& OnComplete(std::function<void()> fn);
    // Called when the tween goes away for any reason other than its target dying.
    TweenHandle& OnKill(std::function<void()> fn);

    // Removes the tween; with complete = true it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (the end of the current pass for endless loops) and completes.
    void Complete();
    void Pause();
    void Play();
    // Length of one pass, or of every pass and the delay (-1 for endless loops).
    float Duration(bool includeLoops = false) const;
    // Seconds played, the delay included.
    float Elapsed() const;

protected:
    friend class Tweens;
    explicit TweenHandle(uint64_t serial) : serial_(serial) {}
    uint64_t serial_ = 0;
};

// A handle to a sequence: a timeline of tweens, intervals and callbacks played as one tween.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    // Adds the tween after everything so far. The tween leaves the manager and plays inside the
    // sequence (its own delay, loops and easing still apply inside).
    SequenceHandle& Append(TweenHandle tween);
    // Adds the tween at the start time of the item appended or inserted last.
    SequenceHandle& Join(TweenHandle tween);
    // Adds the tween at the given time of the sequence.
    SequenceHandle& Insert(float atTime, TweenHandle tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& PrependInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> fn);
    SequenceHandle& InsertCallback(float atTime, std::function<void()> fn);

private:
    friend class Tweens;
    explicit SequenceHandle(uint64_t serial) : TweenHandle(serial) {}
};

// Makers of tweens and the manager's queries.
class Tweens {
public:
    // Generic tweens on a getter/setter pair. The start value is read when the tween starts.
    static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                          Object* target = nullptr);
    static TweenHandle To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration,
                          Object* target = nullptr);
    static TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration,
                          Object* target = nullptr);
    static TweenHandle To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration,
                          Object* target = nullptr);
    // A plain value from `from` to `to`, handed to onValue every frame.
    static TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue,
                             Object* target = nullptr);
    // Calls fn after the delay (an empty tween with a callback).
    static TweenHandle DelayedCall(float delay, std::function<void()> fn, Object* target = nullptr);

    // Transform tweens; their target is the transform.
    static TweenHandle Move(Transform* t, Vector3 end, float duration);
    static TweenHandle MoveX(Transform* t, float end, float duration);
    static TweenHandle MoveY(Transform* t, float end, float duration);
    static TweenHandle LocalMove(Transform* t, Vector3 end, float duration);
    static TweenHandle LocalMoveX(Transform* t, float end, float duration);
    static TweenHandle LocalMoveY(Transform* t, float end, float duration);
    static TweenHandle Scale(Transform* t, Vector3 end, float duration);
    static TweenHandle Scale(Transform* t, float end, float duration);
    // Degrees about z, from the current angle straight to the end: 720 makes two whole turns.
    static TweenHandle RotateZ(Transform* t, float endDegrees, float duration);
    static TweenHandle LocalRotateZ(Transform* t, float endDegrees, float duration);
    static TweenHandle AnchorPos(RectTransform* t, Vector2 end, float duration);
    static TweenHandle AnchorPosX(RectTransform* t, float end, float duration);
    static TweenHandle AnchorPosY(RectTransform* t, float end, float duration);
    static TweenHandle SizeDelta(RectTransform* t, Vector2 end, float duration);

    static SequenceHandle Sequence();

    // Kill every top-level tween bound to the target / with the id; returns how many went.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static bool IsTweening(const Object* target);
    static bool IsTweening(std::string_view id);
    // Top-level tweens and sequences alive.
    static int ActiveCount();

    // Drops every tween at once, calling nothing (a fresh start for tests and shutdown).
    static void Clear();

    // Advances every tween by the frame's time. The animation hook calls it; tests need not.
    static void Update(float scaledDelta, float unscaledDelta);
};

}  // namespace kf::engine
