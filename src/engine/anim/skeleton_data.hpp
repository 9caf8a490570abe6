#pragma once
// The shared, read-only description of a skeletal rig: bones with their setup pose, slots in draw
// order, skins of attachments (shapes or sprite regions) and animations with keyed timelines and
// named events. Built in code (the art kit generates rigs procedurally) or read from our JSON format
// (see skeleton_json.hpp). Build it completely before making skeletons from it.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.hpp"

namespace kf::engine {

// Shape of the curve from one key to the next.
enum class KeyEase {
    Linear,
    Stepped,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};
// Maps t in [0,1] through the curve (Stepped gives 0 until t reaches 1).
float ApplyEase(KeyEase ease, float t);
std::string_view EaseName(KeyEase ease);
// False when the name is unknown.
bool ParseEase(std::string_view name, KeyEase& out);

struct BoneData {
    std::string name;
    int parent = -1;  // index of a bone listed earlier, -1 for the root
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    float length = 0;  // for tools and debug drawing
};

// Setup pose of a bone, for the builder.
struct BonePose {
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float length = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Color color = Color::white();
    std::string attachment;  // setup attachment name; empty = nothing shown
    bool additive = false;   // blends its light onto what lies below
};

enum class AttachmentType { Capsule, Circle, Polygon, Ellipse, RoundRect, Region };

// Something a slot can show, in its bone's local space. Shapes are filled with `fill` and, when
// outlineWidth > 0, drawn over a slightly larger copy of themselves in `outline`. A region is a
// textured quad (texture name, uv rectangle in [0,1], size) tinted by `fill`.
struct Attachment {
    AttachmentType type = AttachmentType::Circle;
    Color fill = Color::white();
    Color outline = Color::black();
    float outlineWidth = 0;
    // Capsule: from a (radius r1) to b (radius r2). Circle, ellipse, rounded rect, region: centre a.
    Vector2 a{}, b{};
    float r1 = 0, r2 = 0;         // capsule radii; circle radius in r1; ellipse radii r1 (x), r2 (y)
    float width = 0, height = 0;  // rounded rect and region size
    float cornerRadius = 0;       // rounded rect
    float rotation = 0;           // degrees: ellipse, rounded rect, region
    std::vector<Vector2> points;  // convex polygon, either winding
    std::string texture;          // region
    Rect uv{0, 0, 1, 1};          // region

    static Attachment Capsule(Vector2 from, Vector2 to, float radiusFrom, float radiusTo);
    static Attachment Circle(Vector2 centre, float radius);
    static Attachment Polygon(std::vector<Vector2> points);
    static Attachment Ellipse(Vector2 centre, float radiusX, float radiusY, float rotation = 0);
    static Attachment RoundRect(Vector2 centre, float width, float height, float cornerRadius, float rotation = 0);
    static Attachment Region(std::string texture, Rect uv, Vector2 centre, float width, float height,
                             float rotation = 0);
    Attachment& Fill(Color c) {
        fill = c;
        return *this;
    }
    Attachment& Outline(Color c, float w) {
        outline = c;
        outlineWidth = w;
        return *this;
    }

    // Outline points of the filled shape and of the outline, convex, counter-clockwise, in bone
    // space. Filled in when the attachment is put into a skin; call again after editing the shape.
    void Tessellate();
    std::vector<Vector2> fillHull;
    std::vector<Vector2> outlineHull;
};

// Attachments by slot and name. "default" holds what every skin shares; a named skin overrides it.
class Skin {
public:
    explicit Skin(std::string name = "default") : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    // Adds or replaces; the shape is tessellated on the way in.
    Attachment& Set(int slot, const std::string& name, Attachment attachment);
    const Attachment* Find(int slot, std::string_view name) const;
    // Every (slot, name, attachment), slot by slot.
    template <class F>
    void ForEach(F&& f) const {
        for (size_t s = 0; s < slots_.size(); ++s)
            for (auto& [n, a] : slots_[s]) f(static_cast<int>(s), n, a);
    }

private:
    std::string name_;
    std::vector<std::unordered_map<std::string, Attachment>> slots_;
};

struct RotateKey {
    float time = 0;
    float angle = 0;  // degrees added to the setup rotation
    KeyEase ease = KeyEase::Linear;
};
struct VectorKey {
    float time = 0;
    float x = 0, y = 0;  // translate: added to the setup position; scale: multiplies the setup scale
    KeyEase ease = KeyEase::Linear;
};
struct ColorKey {
    float time = 0;
    Color color = Color::white();  // replaces the slot's setup colour
    KeyEase ease = KeyEase::Linear;
};
struct AttachmentKey {
    float time = 0;
    std::string name;  // empty hides the slot
};

enum class BoneProperty { Rotate, Translate, Scale };

struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    std::vector<VectorKey> keys;  // rotate keys keep the angle in x
};
struct ColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
};
struct AttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

// A named moment of an animation with its payload ("Hit" on the blow's key frame).
struct EventKey {
    float time = 0;
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct EventPayload {
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

class Skeleton;

class Animation {
public:
    explicit Animation(std::string name = {}, float duration = 0) : name_(std::move(name)), duration_(duration) {}
    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    void SetDuration(float d) { duration_ = d; }
    // Grows the duration to the last key or event when that lies beyond it.
    void FitDuration();

    std::vector<BoneTimeline> boneTimelines;
    std::vector<ColorTimeline> colorTimelines;
    std::vector<AttachmentTimeline> attachmentTimelines;
    std::vector<EventKey> events;  // sorted by time

    // Poses the skeleton at `time` (wrapped when looping, else held at the ends), moving each keyed
    // value `alpha` of the way from its current value. Attachments switch when alpha >= 0.5.
    void Apply(Skeleton& skeleton, float time, bool loop, float alpha) const;
    // Sorts keys and events by time; the loader and builder call it.
    void SortKeys();

private:
    std::string name_;
    float duration_ = 0;
};

// Builder for one animation, naming bones and slots; unknown names are logged and skipped.
class SkeletonData;
class AnimationBuilder {
public:
    AnimationBuilder(SkeletonData& data, Animation& animation) : data_(data), anim_(animation) {}
    AnimationBuilder& Duration(float seconds);
    AnimationBuilder& Rotate(std::string_view bone, std::vector<RotateKey> keys);
    AnimationBuilder& Translate(std::string_view bone, std::vector<VectorKey> keys);
    AnimationBuilder& Scale(std::string_view bone, std::vector<VectorKey> keys);
    AnimationBuilder& Colour(std::string_view slot, std::vector<ColorKey> keys);
    AnimationBuilder& Attach(std::string_view slot, std::vector<AttachmentKey> keys);
    AnimationBuilder& Event(float time, std::string name, EventPayload payload = {});
    Animation& animation() { return anim_; }

private:
    SkeletonData& data_;
    Animation& anim_;
};

class SkeletonData {
public:
    explicit SkeletonData(std::string name = {});
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    struct LoadResult {
        std::shared_ptr<SkeletonData> data;  // null on failure
        std::string error;                   // what was wrong, with where it was
        explicit operator bool() const { return data != nullptr; }
    };
    // Reads our JSON format (skeleton_json.hpp). Never throws; bad input gives an error message.
    static LoadResult FromJson(std::string_view text);
    std::string ToJson() const;

    const std::string& name() const { return name_; }

    // Builder. The parent must already exist (empty for the root). Returns the new index, or -1
    // (logged) for a duplicate name or an unknown parent.
    int AddBone(const std::string& name, std::string_view parent = {}, BonePose pose = {});
    int AddSlot(const std::string& name, std::string_view bone, std::string_view setupAttachment = {},
                Color color = Color::white(), bool additive = false);
    // The skin, made when missing. "default" always exists.
    Skin& GetOrAddSkin(const std::string& name);
    Skin& defaultSkin() { return *skins_.front(); }
    // Puts an attachment into a skin by slot name; null (logged) when the slot is unknown.
    Attachment* SetAttachment(std::string_view skin, std::string_view slot, const std::string& name,
                              Attachment attachment);
    // Adds (or replaces) an animation and returns a builder for it.
    AnimationBuilder Animate(const std::string& name, float duration = 0);
    // Crossfade between two animations; other pairs use defaultMix.
    void SetMix(const std::string& from, const std::string& to, float duration);
    float defaultMix = 0.1f;

    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<std::unique_ptr<Skin>>& skins() const { return skins_; }
    const std::vector<std::unique_ptr<Animation>>& animations() const { return animations_; }
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Skin* defaultSkin() const { return skins_.front().get(); }
    const Animation* FindAnimation(std::string_view name) const;
    Animation* FindAnimation(std::string_view name);
    float GetMix(std::string_view from, std::string_view to) const;
    const std::unordered_map<std::string, float>& mixes() const { return mixes_; }  // key "from\x1fto"

private:
    std::string name_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::unique_ptr<Skin>> skins_;
    std::vector<std::unique_ptr<Animation>> animations_;
    std::unordered_map<std::string, float> mixes_;
};

}  // namespace kf::engine
