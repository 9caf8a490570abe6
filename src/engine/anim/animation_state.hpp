#pragma once
// Plays a rig's animations on numbered tracks: set (replace, crossfading from what played), add
// (queue behind the current one), set empty (fade back to the setup pose and clear the track).
// Higher tracks are applied over lower ones. Listeners hear start, interrupt, complete (at the end
// of every loop pass, and once at the end of a one-shot), end (the entry will never be applied
// again) and named events (each fires once when its time is passed, also in a long frame, and
// once per loop pass). Notices are delivered after the state has finished changing, so a listener
// may set or add animations, even on the track that is notifying.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.hpp"

namespace kf::engine {

class Skeleton;
class AnimationState;
struct TrackEntry;

// An event as it fires: the key's name, time and payload.
struct AnimationEvent {
    std::string_view name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string_view stringValue;
};

// A list of callbacks; adding and removing while it calls them is safe.
template <class... Args>
class AnimSignal {
public:
    using Fn = std::function<void(Args...)>;
    int Add(Fn fn) {
        int id = ++nextId_;
        fns_.push_back({id, std::make_shared<Fn>(std::move(fn))});
        return id;
    }
    void Remove(int id) {
        std::erase_if(fns_, [id](const auto& e) { return e.first == id; });
    }
    void Clear() { fns_.clear(); }
    bool empty() const { return fns_.empty(); }
    void operator()(Args... args) const {
        if (fns_.empty()) return;
        auto copy = fns_;
        for (auto& [id, fn] : copy) (*fn)(args...);
    }

private:
    std::vector<std::pair<int, std::shared_ptr<Fn>>> fns_;
    int nextId_ = 0;
};

struct TrackListeners {
    AnimSignal<TrackEntry&> onStart;
    AnimSignal<TrackEntry&> onInterrupt;  // replaced by another entry (it may still be fading out)
    AnimSignal<TrackEntry&> onComplete;
    AnimSignal<TrackEntry&> onEnd;
    AnimSignal<TrackEntry&, const AnimationEvent&> onEvent;
};

// One animation playing (or queued) on a track. Pointers to an entry stay valid until its end
// notice has been delivered; hold them no longer than that.
struct TrackEntry : TrackListeners {
    const Animation* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    float timeScale = 1;
    float alpha = 1;        // how strongly the track is applied over the tracks below it
    float trackTime = 0;    // seconds played, scaled by timeScale
    float delay = 0;        // queued entries: when to start, in the previous entry's track time
    float mixDuration = 0;  // crossfade from the entry it replaced
    float mixTime = 0;
    int completedLoops = 0;
    bool IsEmpty() const;
    const std::string& name() const { return animation->name(); }
    // Time inside the animation: wrapped when looping, held at the end otherwise.
    float animationTime() const;
    bool isComplete() const;  // played to its end at least once

private:
    friend class AnimationState;
    std::shared_ptr<TrackEntry> next;        // queued behind this one
    std::shared_ptr<TrackEntry> mixingFrom;  // fading out under this one
    float eventCursor = -1;                  // track time up to which events have fired
    bool started = false;
    bool ended = false;
};

class AnimationState : public TrackListeners {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *data_; }

    // Replaces what plays on the track, crossfading over the mix for the pair. Anything queued is
    // dropped. Null (logged) for an unknown animation, and nothing changes.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues behind the last entry of the track. delay <= 0: starts when the one before completes
    // (the end of its current loop pass when it loops); delay > 0: that many seconds after the one
    // before starts. On an empty track it plays at once.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    // Fades the track back to the setup pose over mixDuration, then clears it.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay = 0);
    void SetEmptyAnimations(float mixDuration);
    // Stops the track (or all) at once, without fading.
    void ClearTrack(int track);
    void ClearTracks();

    // Null when nothing plays on the track.
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    // Advances every track by delta seconds (times the state's timeScale); events, completions,
    // queued starts and finished fades happen here.
    void Update(float delta);
    // Poses the skeleton: setup pose, then every track from the lowest up.
    void Apply(Skeleton& skeleton) const;

    float timeScale = 1;

    // The animation an empty entry plays: nothing, for no time.
    static const Animation& EmptyAnimation();

private:
    using EntryPtr = std::shared_ptr<TrackEntry>;
    enum class NoticeKind { Start, Interrupt, Complete, End, Event };
    struct Notice {
        NoticeKind kind;
        EntryPtr entry;
        const EventKey* event = nullptr;
    };

    EntryPtr NewEntry(int track, const Animation* anim, bool loop);
    void EndChain(const EntryPtr& e);   // the entry and everything fading under it
    void DropQueue(const EntryPtr& e);  // queued entries never started: dropped quietly
    void StartEntry(int track, const EntryPtr& entry);
    void UpdateMix(const EntryPtr& to, float delta);
    void FireTimeEvents(const EntryPtr& e, float upTo);
    void ApplyEntry(const TrackEntry& e, Skeleton& skeleton, float alpha) const;
    void Queue(NoticeKind kind, const EntryPtr& e, const EventKey* ev = nullptr);
    void Drain();
    const Animation* Find(std::string_view name) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<EntryPtr> tracks_;
    std::vector<Notice> notices_;
    std::vector<EntryPtr> keepAlive_;  // entries handed out since the last Update stay valid until it
    bool draining_ = false;
    std::shared_ptr<bool> alive_;
};

}  // namespace kf::engine
