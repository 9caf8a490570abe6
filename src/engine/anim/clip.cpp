/*
 * Stores curves of keys and timed events, and turns a time given by the caller into values on the
 * objects under a root. Keys and events are sorted as they are added, whether by code or through
 * FromJson, and length, Evaluate and the event lookup rely on that order. The clip keeps no
 * playback position, so several players can share one.
 */
#include "engine/anim/clip.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace kf::engine {

// Keeps one curve for each pair of path and property. The reference is good until another curve is
// added, which may move the list.
AnimationClip::Curve& AnimationClip::CurveFor(std::string_view path, Property property) {
    for (Curve& c : curves_)
        if (c.path == path && c.property == property) return c;
    curves_.push_back({std::string(path), property, {}});
    return curves_.back();
}

void AnimationClip::AddKey(std::string_view path, Property property, float time, Vector3 value) {
    Curve& c = CurveFor(path, property);
    time = std::max(0.0f, time);
    // A key goes after those with the same time. Two keys at 1 between other keys therefore make a
    // jump: the value runs towards the first and is the second from 1 on.
    auto it = std::upper_bound(c.keys.begin(), c.keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    c.keys.insert(it, Key{time, value});
}

AnimationClip& AnimationClip::AddPositionKey(std::string_view path, float time, Vector3 position) {
    AddKey(path, Property::Position, time, position);
    return *this;
}
AnimationClip& AnimationClip::AddScaleKey(std::string_view path, float time, Vector3 scale) {
    AddKey(path, Property::Scale, time, scale);
    return *this;
}
// Single values travel in x, where Sample reads them back.
AnimationClip& AnimationClip::AddRotationKey(std::string_view path, float time, float degrees) {
    AddKey(path, Property::RotationZ, time, {degrees, 0, 0});
    return *this;
}
AnimationClip& AnimationClip::AddAlphaKey(std::string_view path, float time, float alpha) {
    AddKey(path, Property::Alpha, time, {alpha, 0, 0});
    return *this;
}
AnimationClip& AnimationClip::AddActiveKey(std::string_view path, float time, bool active) {
    AddKey(path, Property::Active, time, {active ? 1.0f : 0.0f, 0, 0});
    return *this;
}
AnimationClip& AnimationClip::AddEvent(float time, std::string eventName, std::string stringParameter) {
    ClipEvent e;
    e.time = time;
    e.name = std::move(eventName);
    e.stringParameter = std::move(stringParameter);
    return AddEvent(std::move(e));
}
AnimationClip& AnimationClip::AddEvent(ClipEvent event) {
    event.time = std::max(0.0f, event.time);
    // Events with equal times keep the order in which they were added, and fire in it.
    auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    events_.insert(it, std::move(event));
    return *this;
}

// The set length can extend the clip but not cut it: a length of 1 with a last key at 1.5 gives
// 1.5. Sorting makes back() the latest time.
float AnimationClip::length() const {
    float len = length_;
    for (const Curve& c : curves_)
        if (!c.keys.empty()) len = std::max(len, c.keys.back().time);
    if (!events_.empty()) len = std::max(len, events_.back().time);
    return len;
}

Vector3 AnimationClip::Evaluate(const Curve& curve, float time) {
    const auto& k = curve.keys;
    if (k.empty()) return {};
    // Outside the keys the nearest value is held. These two returns also guarantee that the search
    // below finds a key on both sides of the time.
    if (time <= k.front().time) return k.front().value;
    if (time >= k.back().time) return k.back().value;
    auto hi = std::upper_bound(k.begin(), k.end(), time, [](float t, const Key& key) { return t < key.time; });
    auto lo = hi - 1;
    // On and off has no middle value, so the earlier key holds until the next one is reached.
    if (curve.property == Property::Active) return lo->value;
    float span = hi->time - lo->time;
    // Keys of 0 at time 1 and 10 at time 3 give a share of 0.25 at time 1.5, hence 2.5.
    float f = span > 0 ? (time - lo->time) / span : 1.0f;
    return lo->value + (hi->value - lo->value) * f;
}

void AnimationClip::Sample(Transform* root, float time, const AlphaSetter& alpha) const {
    if (!root) return;
    for (const Curve& c : curves_) {
        if (c.keys.empty()) continue;
        // An empty path means the root itself. A path that finds nothing is skipped, so the other
        // curves still play on an object that lacks a part.
        Transform* t = c.path.empty() ? root : root->Find(c.path);
        if (!t) continue;
        Vector3 v = Evaluate(c, time);
        switch (c.property) {
            case Property::Position:
                t->SetLocalPosition(v);
                break;
            case Property::Scale:
                t->SetLocalScale(v);
                break;
            case Property::RotationZ:
                t->SetLocalRotationZ(v.x);
                break;
            case Property::Alpha:
                if (alpha) alpha(t->gameObject(), v.x);
                break;
            case Property::Active: {
                bool on = v.x >= 0.5f;
                // Called only on a change, since sampling happens each frame and would otherwise
                // repeat the switch.
                if (t->gameObject()->activeSelf() != on) t->gameObject()->SetActive(on);
                break;
            }
        }
    }
}

// The start is excluded unless includeFrom is set, and the end is included. Spans that follow each
// other, such as 0 to 0.5 and 0.5 to 1, thus report an event at 0.5 once, in the first.
void AnimationClip::ForEachEvent(float from, float to, bool includeFrom,
                                 const std::function<void(const ClipEvent&)>& fn) const {
    // Copy the matches first: a handler may do anything, including dropping this clip.
    std::vector<ClipEvent> hits;
    for (const ClipEvent& e : events_)
        if ((e.time > from || (includeFrom && e.time >= from)) && e.time <= to) hits.push_back(e);
    for (const ClipEvent& e : hits) fn(e);
}

// Gives null on the first malformed curve, key or event and drops what was built so far; error may
// be null and is written only on failure. A name or length of the wrong type is just ignored.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::shared_ptr<AnimationClip> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // The last argument turns exceptions off, so bad text comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    auto clip = std::make_shared<AnimationClip>();
    if (j.contains("name") && j["name"].is_string()) clip->name = j["name"].get<std::string>();
    if (j.contains("length") && j["length"].is_number()) clip->SetLength(j["length"].get<float>());
    if (j.contains("curves")) {
        if (!j["curves"].is_array()) return fail("\"curves\" is not an array");
        for (const auto& c : j["curves"]) {
            if (!c.is_object() || !c.contains("property") || !c["property"].is_string())
                return fail("a curve has no property");
            std::string path = c.contains("path") && c["path"].is_string() ? c["path"].get<std::string>() : "";
            std::string prop = c["property"].get<std::string>();
            Property p;
            // Counts the numbers that must follow the time in each key: a rotation key [0.5, 90]
            // needs two elements, a position key four.
            size_t width;
            if (prop == "position")
                p = Property::Position, width = 3;
            else if (prop == "scale")
                p = Property::Scale, width = 3;
            else if (prop == "rotation")
                p = Property::RotationZ, width = 1;
            else if (prop == "alpha")
                p = Property::Alpha, width = 1;
            else if (prop == "active")
                p = Property::Active, width = 1;
            else
                return fail("unknown property \"" + prop + "\"");
            if (!c.contains("keys") || !c["keys"].is_array()) return fail("a curve has no keys");
            for (const auto& k : c["keys"]) {
                // Further elements are allowed and ignored.
                if (!k.is_array() || k.size() < 1 + width) return fail("a key of \"" + path + "\" is too short");
                float v[4] = {0, 0, 0, 0};
                for (size_t i = 0; i < 1 + width; ++i) {
                    // Lets an active key be written with true or false; the numbers 1 and 0 mean
                    // the same.
                    if (k[i].is_boolean())
                        v[i] = k[i].get<bool>() ? 1.0f : 0.0f;
                    else if (k[i].is_number())
                        v[i] = k[i].get<float>();
                    else
                        return fail("a key of \"" + path + "\" is not numbers");
                }
                // Going through AddKey sorts the keys, so the text may list them in any order. A
                // curve with an empty key list leaves no curve behind.
                clip->AddKey(path, p, v[0], {v[1], v[2], v[3]});
            }
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) return fail("\"events\" is not an array");
        for (const auto& e : j["events"]) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("name") ||
                !e["name"].is_string())
                return fail("an event needs a time and a name");
            ClipEvent ev;
            ev.time = e["time"].get<float>();
            ev.name = e["name"].get<std::string>();
            // The payload is optional, and a value of the wrong type leaves the default. For "int"
            // that includes 3.0, which the parser stores as a floating-point number.
            if (e.contains("string") && e["string"].is_string()) ev.stringParameter = e["string"].get<std::string>();
            if (e.contains("float") && e["float"].is_number()) ev.floatParameter = e["float"].get<float>();
            if (e.contains("int") && e["int"].is_number_integer()) ev.intParameter = e["int"].get<int>();
            clip->AddEvent(std::move(ev));
        }
    }
    return clip;
}

}  // namespace kf::engine
