#pragma once
// Keyframe clips: curves that move, scale, fade and switch on or off the objects below an animated
// object (named by their path from it, "" for the object itself), plus named events at set times.
// Values between two keys are interpolated linearly; "active" keys switch at their time.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.hpp"

namespace kf::engine {

class GameObject;
class Transform;

struct ClipEvent {
    float time = 0;
    std::string name;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

// How an alpha key reaches an object (the UI sets one that writes canvas group or image alpha).
using AlphaSetter = std::function<void(GameObject* target, float alpha)>;

class AnimationClip {
public:
    enum class Property { Position, Scale, RotationZ, Alpha, Active };
    struct Key {
        float time;
        Vector3 value;  // alpha, rotation and active (0/1) in x
    };
    struct Curve {
        std::string path;
        Property property;
        std::vector<Key> keys;  // sorted by time
    };

    AnimationClip() = default;
    explicit AnimationClip(std::string clipName) : name(std::move(clipName)) {}

    std::string name;

    // Local position of the object at path.
    AnimationClip& AddPositionKey(std::string_view path, float time, Vector3 position);
    AnimationClip& AddScaleKey(std::string_view path, float time, Vector3 scale);
    AnimationClip& AddRotationKey(std::string_view path, float time, float degrees);
    AnimationClip& AddAlphaKey(std::string_view path, float time, float alpha);
    AnimationClip& AddActiveKey(std::string_view path, float time, bool active);
    AnimationClip& AddEvent(float time, std::string eventName, std::string stringParameter = {});
    AnimationClip& AddEvent(ClipEvent event);

    // Seconds: the last key or event, unless set longer.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }

    const std::vector<Curve>& curves() const { return curves_; }
    // Sorted by time.
    const std::vector<ClipEvent>& events() const { return events_; }

    static Vector3 Evaluate(const Curve& curve, float time);
    // Writes the clip's values at time onto root's tree. Missing objects are skipped.
    void Sample(Transform* root, float time, const AlphaSetter& alpha) const;
    // Calls fn for the events with from < time <= to (from <= time when includeFrom).
    void ForEachEvent(float from, float to, bool includeFrom, const std::function<void(const ClipEvent&)>& fn) const;

    // Our clip format:
    //   {"name": "Open", "length": 0.5,
    //    "curves": [{"path": "Panel", "property": "scale", "keys": [[0, 0.8, 0.8, 1], [0.3, 1, 1, 1]]},
    //               {"path": "Glow", "property": "alpha", "keys": [[0, 0], [0.5, 1]]}],
    //    "events": [{"time": 0.2, "name": "Hit", "string": "", "float": 0, "int": 0}]}
    // Properties: "position", "scale", "rotation", "alpha", "active". Null (with error set) on bad data.
    static std::shared_ptr<AnimationClip> FromJson(std::string_view text, std::string* error = nullptr);

private:
    Curve& CurveFor(std::string_view path, Property property);
    void AddKey(std::string_view path, Property property, float time, Vector3 value);
    std::vector<Curve> curves_;
    std::vector<ClipEvent> events_;
    float length_ = 0;
};

}  // namespace kf::engine
