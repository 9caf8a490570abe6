/*
 * Keeps one current entry per track and links the others to it: entries waiting to play hang on
 * next, entries fading out hang on mixingFrom. Update moves time forward, collects the events it
 * passes and hands a track over to its queued entry; Apply changes nothing in the state and poses
 * the skeleton from the times Update left. Changes only append to a shared list of notices, and
 * Drain calls the listeners once the tracks are consistent again.
 */
#include "engine/anim/animation_state.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/skeleton.hpp"
#include "engine/base/log.hpp"

namespace kf::engine {

namespace {
constexpr int kMaxFadeDepth = 6;  // entries fading under one another on a track
constexpr int kMaxLoopPassesPerStep = 64;
constexpr int kMaxStartsPerStep = 64;  // queued zero-length entries started in one update
}  // namespace

const Animation& AnimationState::EmptyAnimation() {
    static const Animation empty("<empty>", 0);
    return empty;
}

// Compares addresses, so a rig animation with no length or with the same name does not count as
// empty.
bool TrackEntry::IsEmpty() const { return animation == &AnimationState::EmptyAnimation(); }

// With a duration of 2 and a track time of 5 this gives 1 when looping and 2 otherwise. The early
// return keeps fmod from dividing by zero.
float TrackEntry::animationTime() const {
    float d = animation->duration();
    if (d <= 0) return 0;
    if (loop) return std::fmod(trackTime, d);
    return std::min(trackTime, d);
}

bool TrackEntry::isComplete() const { return trackTime >= animation->duration(); }

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), alive_(std::make_shared<bool>(true)) {}

// Drain holds its own share of this flag, so after a callback it can learn that the state is gone
// without reading a member.
AnimationState::~AnimationState() { *alive_ = false; }

const Animation* AnimationState::Find(std::string_view name) const {
    const Animation* a = data_->FindAnimation(name);
    if (!a) log::Errorf("[AnimationState] {}: no animation named '{}'", data_->name(), name);
    return a;
}

AnimationState::EntryPtr AnimationState::NewEntry(int track, const Animation* anim, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->animation = anim;
    e->trackIndex = track;
    e->loop = loop;
    // Callers receive a raw pointer, and a listener run by Drain may replace the entry before they
    // get it. This reference holds it until the next Update.
    keepAlive_.push_back(e);
    return e;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].get();
}

void AnimationState::Queue(NoticeKind kind, const EntryPtr& e, const EventKey* ev) {
    notices_.push_back({kind, e, ev});
}

void AnimationState::DropQueue(const EntryPtr& e) {
    EntryPtr n = std::move(e->next);
    while (n) {
        n->ended = true;
        n = std::move(n->next);
    }
}

void AnimationState::EndChain(const EntryPtr& e) {
    std::vector<EntryPtr> chain;
    // The links are cut below, and e may itself refer to a mixingFrom field, so the chain is
    // gathered with owning pointers before anything changes.
    for (EntryPtr x = e; x; x = x->mixingFrom) chain.push_back(x);
    for (auto& x : chain) {
        DropQueue(x);
        // An entry can be reached more than once; the flag limits it to one end notice.
        if (!x->ended) {
            x->ended = true;
            Queue(NoticeKind::End, x);
        }
        x->mixingFrom = nullptr;
    }
}

void AnimationState::StartEntry(int track, const EntryPtr& e) {
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
    EntryPtr cur = tracks_[track];
    if (cur) {
        // A replacement also discards what waited behind the old entry. Update therefore unlinks
        // the entry it is about to start, which would otherwise be marked as ended here.
        DropQueue(cur);
        Queue(NoticeKind::Interrupt, cur);
        if (e->mixDuration > 0)
            e->mixingFrom = cur;
        else
            EndChain(cur);
    }
    tracks_[track] = e;
    e->started = true;
    Queue(NoticeKind::Start, e);
    // A long run of quick replacements would stack fades without end: end the oldest.
    int depth = 0;
    for (TrackEntry* x = e.get(); x && x->mixingFrom; x = x->mixingFrom.get()) {
        if (++depth >= kMaxFadeDepth) {
            EndChain(x->mixingFrom);
            break;
        }
    }
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (track < 0) return nullptr;
    const Animation* anim = Find(name);
    if (!anim) return nullptr;
    EntryPtr e = NewEntry(track, anim, loop);
    if (TrackEntry* cur = GetCurrent(track)) e->mixDuration = data_->GetMix(cur->name(), anim->name());
    StartEntry(track, e);
    // When called from a listener this returns at once, and the outer Drain delivers the new
    // notices after those already waiting.
    Drain();
    return e.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    if (track < 0) return nullptr;
    const Animation* anim = Find(name);
    if (!anim) return nullptr;
    TrackEntry* cur = GetCurrent(track);
    if (!cur) return SetAnimation(track, name, loop);
    EntryPtr e = NewEntry(track, anim, loop);
    TrackEntry* last = cur;
    while (last->next) last = last->next.get();
    float d = last->animation->duration();
    if (delay > 0) {
        e->delay = delay;
    } else if (last == cur && last->loop && d > 0) {
        // The next pass boundary in track time: duration 2 and track time 5 give (2 + 1) * 2 = 6.
        e->delay = (std::floor(cur->trackTime / d) + 1) * d;
    } else {
        e->delay = std::max(0.0f, d);
    }
    // Looked up from the last queued entry, since that one, not the current one, will be playing
    // when this one starts.
    e->mixDuration = data_->GetMix(last->name(), anim->name());
    last->next = e;
    return e.get();
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (track < 0) return nullptr;
    EntryPtr e = NewEntry(track, &EmptyAnimation(), false);
    e->mixDuration = std::max(0.0f, mixDuration);
    StartEntry(track, e);
    Drain();
    return e.get();
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (track < 0) return nullptr;
    TrackEntry* cur = GetCurrent(track);
    if (!cur) return SetEmptyAnimation(track, mixDuration);
    EntryPtr e = NewEntry(track, &EmptyAnimation(), false);
    TrackEntry* last = cur;
    while (last->next) last = last->next.get();
    // An empty animation lasts 0, so an entry queued behind one without a delay is due at the next
    // Update, even while the empty one still fades.
    float d = last->animation->duration();
    if (delay > 0)
        e->delay = delay;
    else if (last == cur && last->loop && d > 0)
        e->delay = (std::floor(cur->trackTime / d) + 1) * d;
    else
        e->delay = std::max(0.0f, d);
    e->mixDuration = std::max(0.0f, mixDuration);
    last->next = e;
    return e.get();
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    for (size_t t = 0; t < tracks_.size(); ++t) {
        if (!tracks_[t]) continue;
        EntryPtr e = NewEntry(static_cast<int>(t), &EmptyAnimation(), false);
        e->mixDuration = std::max(0.0f, mixDuration);
        StartEntry(static_cast<int>(t), e);
    }
    Drain();
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track]) return;
    // Emptied before the notices go out, so an end listener finds no current entry. A cleared
    // track sends end but no interrupt.
    EntryPtr cur = std::move(tracks_[track]);
    EndChain(cur);
    Drain();
}

void AnimationState::ClearTracks() {
    for (auto& t : tracks_) {
        if (!t) continue;
        EntryPtr cur = std::move(t);
        EndChain(cur);
    }
    // A listener may start an animation on a new track and resize tracks_, which would break the
    // loop above if it were called from inside it.
    Drain();
}

// Goes down to the oldest fade first. A fading entry keeps moving at its own timeScale, while the
// fade itself runs on delta alone. Its events and completions no longer fire, since Update calls
// FireTimeEvents just for the current entry.
void AnimationState::UpdateMix(const EntryPtr& to, float delta) {
    EntryPtr from = to->mixingFrom;
    if (!from) return;
    UpdateMix(from, delta);
    from->trackTime += delta * from->timeScale;
    to->mixTime += delta;
    if (to->mixTime >= to->mixDuration) {
        EndChain(from);
        to->mixingFrom = nullptr;
    }
}

// Covers the span after the cursor up to and including upTo. The cursor starts at -1, so an event
// at time 0 fires on the first call.
void AnimationState::FireTimeEvents(const EntryPtr& e, float upTo) {
    float cursor = e->eventCursor;
    if (upTo <= cursor) return;
    e->eventCursor = upTo;
    const Animation& anim = *e->animation;
    float dur = anim.duration();
    if (dur <= 0) {
        if (cursor < 0) {
            for (const EventKey& ev : anim.events) Queue(NoticeKind::Event, e, &ev);
            e->completedLoops += 1;
            Queue(NoticeKind::Complete, e);
        }
        return;
    }
    if (!e->loop) {
        for (const EventKey& ev : anim.events)
            if (ev.time > cursor && ev.time <= upTo) Queue(NoticeKind::Event, e, &ev);
        // True only in the step that crosses the end. If a queued entry takes over earlier, upTo
        // stops short of it and no completion is sent.
        if (cursor < dur && upTo >= dur) {
            e->completedLoops += 1;
            Queue(NoticeKind::Complete, e);
        }
        return;
    }
    // With duration 2, a cursor of 1.5 and upTo 4.5, passes 0 to 2 are walked: completions at 2
    // and 4, and an event at 0.5 fires for 2.5 and 4.5.
    long long k0 = cursor < 0 ? 0 : static_cast<long long>(std::floor(cursor / dur));
    long long k1 = static_cast<long long>(std::floor(upTo / dur));
    // After a huge step only the last 64 pass ends are walked; older passes fire no events and are
    // not added to completedLoops.
    if (k1 - k0 > kMaxLoopPassesPerStep) k0 = k1 - kMaxLoopPassesPerStep;
    for (long long k = k0; k <= k1; ++k) {
        float base = static_cast<float>(k) * dur;
        for (const EventKey& ev : anim.events) {
            float t = base + ev.time;
            if (t > cursor && t <= upTo) Queue(NoticeKind::Event, e, &ev);
        }
        float end = base + dur;
        if (end > cursor && end <= upTo) {
            e->completedLoops += 1;
            Queue(NoticeKind::Complete, e);
        }
    }
}

void AnimationState::Update(float delta) {
    keepAlive_.clear();
    delta *= timeScale;
    // A negative, infinite or NaN step becomes 0, which still lets queued entries that are due
    // start.
    if (delta < 0 || !std::isfinite(delta)) delta = 0;
    for (size_t t = 0; t < tracks_.size(); ++t) {
        EntryPtr e = tracks_[t];
        if (!e) continue;
        UpdateMix(e, delta);
        e->trackTime += delta * e->timeScale;
        for (int starts = 0;; ++starts) {
            EntryPtr next = e->next;
            float startAt = next ? next->delay : std::numeric_limits<float>::infinity();
            // Stops at the start of the next entry, so the old one sends nothing for time it did
            // not play.
            FireTimeEvents(e, std::min(e->trackTime, startAt));
            if (!next || e->trackTime < startAt || starts >= kMaxStartsPerStep) break;
            // The queued entry starts where the one before it reached its start, with what is
            // left of this step (never more than the step itself).
            float overshoot = (e->trackTime - startAt) / std::max(e->timeScale, 1e-6f);
            // At timeScale 2, a start at 1 and a track time of 1.5 leave 0.25 seconds. The clamp
            // matters for an entry queued behind a one-shot that ended long ago: it must not skip
            // ahead by all that time.
            float carry = std::clamp(overshoot, 0.0f, delta);
            e->next = nullptr;
            next->trackTime = carry * next->timeScale;
            next->mixTime = carry;
            StartEntry(static_cast<int>(t), next);
            // The carried time may already cover a short fade; UpdateMix ran before this start and
            // would notice only in the next step.
            if (next->mixingFrom && next->mixTime >= next->mixDuration) {
                EndChain(next->mixingFrom);
                next->mixingFrom = nullptr;
            }
            e = next;  // what was queued behind it waits its turn the same way
        }
        if (e->IsEmpty() && !e->mixingFrom && !e->next && tracks_[t] == e) {
            EndChain(e);
            tracks_[t] = nullptr;
        }
    }
    Drain();
}

void AnimationState::ApplyEntry(const TrackEntry& e, Skeleton& skeleton, float alpha) const {
    if (e.mixingFrom) {
        float a = e.mixDuration > 0 ? mathf::Clamp01(e.mixTime / e.mixDuration) : 1.0f;
        if (e.IsEmpty()) {
            // The empty entry has no pose to blend in, so the old one is weakened instead: a
            // quarter into the fade it is applied at 0.75 of alpha.
            ApplyEntry(*e.mixingFrom, skeleton, alpha * (1 - a));
            return;
        }
        ApplyEntry(*e.mixingFrom, skeleton, alpha);
        alpha *= a;
    }
    if (!e.IsEmpty()) e.animation->Apply(skeleton, e.trackTime, e.loop, alpha);
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Animations are applied over what the skeleton holds, so last frame's values are wiped first;
    // parts that no track animates any more would otherwise keep them.
    skeleton.SetBonesToSetupPose();
    auto& slots = skeleton.slots();
    for (size_t i = 0; i < slots.size(); ++i) {
        Slot& s = slots[i];
        s.color = s.data->color;
        if (s.attachmentName != s.data->attachment) skeleton.SetAttachment(static_cast<int>(i), s.data->attachment);
    }
    for (const EntryPtr& e : tracks_)
        if (e) ApplyEntry(*e, skeleton, e->alpha);
}

void AnimationState::Drain() {
    if (draining_) return;
    draining_ = true;
    std::shared_ptr<bool> alive = alive_;
    for (size_t i = 0; i < notices_.size(); ++i) {
        // Listeners may append notices, so the loop goes by index, and this one is copied because
        // growth can move the list. The copy also holds the entry until its callbacks are done.
        Notice n = notices_[i];
        TrackEntry& e = *n.entry;
        AnimationEvent ev;
        if (n.kind == NoticeKind::Event) {
            ev = {n.event->name, n.event->time, n.event->intValue, n.event->floatValue, n.event->stringValue};
        }
        auto dispatch = [&](TrackListeners& l) {
            switch (n.kind) {
                case NoticeKind::Start:
                    l.onStart(e);
                    break;
                case NoticeKind::Interrupt:
                    l.onInterrupt(e);
                    break;
                case NoticeKind::Complete:
                    l.onComplete(e);
                    break;
                case NoticeKind::End:
                    l.onEnd(e);
                    break;
                case NoticeKind::Event:
                    l.onEvent(e, ev);
                    break;
            }
        };
        dispatch(e);
        if (!*alive) return;  // a listener destroyed this state
        dispatch(*this);
        if (!*alive) return;
        // Dropping the callbacks releases what they captured, which could otherwise include a
        // reference that keeps the entry alive.
        if (n.kind == NoticeKind::End) static_cast<TrackListeners&>(e) = TrackListeners{};
    }
    notices_.clear();
    draining_ = false;
}

}  // namespace kf::engine
