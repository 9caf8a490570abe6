/*
 * Builds 2D rigs in code and samples their animations. Bones come first (parents before children),
 * then slots, then attachments and timelines, because each step looks up earlier names and logs an
 * error when one is unknown. Attachments are turned into convex or given outlines once, when a
 * skin stores them, so drawing needs no shape maths. Animation::Apply mixes a sampled time into a
 * skeleton's local pose as offsets from the setup pose; world transforms are left for the skeleton
 * to update afterwards.
 */
#include "engine/anim/skeleton_data.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton.hpp"
#include "engine/base/log.hpp"

namespace kf::engine {

namespace {

constexpr float kBack = 1.70158f;

struct KeyEaseEntry {
    KeyEase ease;
    std::string_view name;
};
constexpr KeyEaseEntry kEaseNames[] = {
    {KeyEase::Linear, "linear"},     {KeyEase::Stepped, "stepped"},       {KeyEase::InQuad, "inQuad"},
    {KeyEase::OutQuad, "outQuad"},   {KeyEase::InOutQuad, "inOutQuad"},   {KeyEase::InCubic, "inCubic"},
    {KeyEase::OutCubic, "outCubic"}, {KeyEase::InOutCubic, "inOutCubic"}, {KeyEase::InSine, "inSine"},
    {KeyEase::OutSine, "outSine"},   {KeyEase::InOutSine, "inOutSine"},   {KeyEase::InBack, "inBack"},
    {KeyEase::OutBack, "outBack"},   {KeyEase::InOutBack, "inOutBack"},
};

// Brings an angle into -180 (included) to 180 (excluded): 350 becomes 530, then 170, then -10. The
// correction for d < 0 is needed because fmod keeps the sign of its first argument.
float WrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}

// Index of the last key whose time is <= t (0 when t is before the first key).
template <class K>
size_t KeyBefore(const std::vector<K>& keys, float t) {
    // Needs keys sorted by time. With key times 0, 1, 1, 2 and t = 1 the search stops at index 3
    // and the result is 2, so the last of several keys at the same time wins.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const K& k) { return v < k.time; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// Fraction of the way from key i to key i+1 at time t, eased by key i's curve.
template <class K>
float Progress(const std::vector<K>& keys, size_t i, float t) {
    // The last key has nothing to move towards, so its value holds.
    if (i + 1 >= keys.size()) return 0;
    float span = keys[i + 1].time - keys[i].time;
    // Two keys at the same time would otherwise divide by zero.
    if (span <= 0) return 1;
    return ApplyEase(keys[i].ease, mathf::Clamp01((t - keys[i].time) / span));
}

// Adds segments + 1 points, both ends included, so a caller drawing a full circle must stop one
// step short or the first point is doubled.
void ArcPoints(std::vector<Vector2>& out, Vector2 c, float r, float from, float to, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
}

// Larger curves get more segments within 10 to 28: radius 0.05 gives 9, raised to 10, and radius
// 0.5 gives 20.
int SegmentsFor(float radius) { return std::clamp(static_cast<int>(8 + radius * 24), 10, 28); }

void CapsuleHull(std::vector<Vector2>& out, Vector2 p1, Vector2 p2, float r1, float r2) {
    Vector2 d = p2 - p1;
    float len = d.magnitude();
    // With one circle inside the other there are no outer tangents to join them, and the ratio
    // passed to acos below would leave its range. The larger circle alone is the hull.
    if (len <= std::fabs(r1 - r2) + 1e-5f) {  // one end swallows the other
        Vector2 c = r1 >= r2 ? p1 : p2;
        float r = std::max(r1, r2);
        int n = SegmentsFor(r) + 4;
        // The arc ends one step before the full turn, giving n distinct points.
        ArcPoints(out, c, r, 0, 2 * mathf::PI * (n - 1) / n, n - 1);
        return;
    }
    float theta = std::atan2(d.y, d.x);
    // Half the angle that the p2 arc covers, measured from the axis to where the straight sides
    // touch. Equal radii give 90 degrees, so two half circles; r1 = 3, r2 = 1 and length 4 give
    // acos(0.5) = 60, so p2 gets 120 degrees and p1 the other 240. The sides need no points of
    // their own: they are the gaps between the two arcs.
    float alpha = std::acos(std::clamp((r1 - r2) / len, -1.0f, 1.0f));
    int n2 = std::max(4, SegmentsFor(r2) / 2);
    int n1 = std::max(4, SegmentsFor(r1) / 2);
    ArcPoints(out, p2, r2, theta - alpha, theta + alpha, n2);
    ArcPoints(out, p1, r1, theta + alpha, theta + 2 * mathf::PI - alpha, n1);
}

// Counter-clockwise points, scaled by the radii before the rotation so that the axes turn with the
// shape. The loop stops before the full turn, so the first point is not repeated.
void EllipseHull(std::vector<Vector2>& out, Vector2 c, float rx, float ry, float rotDeg) {
    int n = SegmentsFor(std::max(rx, ry)) + 4;
    float r = rotDeg * mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    for (int i = 0; i < n; ++i) {
        float a = 2 * mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        float lx = std::cos(a) * rx, ly = std::sin(a) * ry;
        out.push_back({c.x + lx * cs - ly * sn, c.y + lx * sn + ly * cs});
    }
}

void RoundRectHull(std::vector<Vector2>& out, Vector2 c, float w, float h, float radius, float rotDeg) {
    float hw = w / 2, hh = h / 2;
    // A corner cannot be rounder than half the shorter side: a 4 by 2 box with radius 3 gets
    // radius 1.
    radius = std::clamp(radius, 0.0f, std::min(hw, hh));
    float r = rotDeg * mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
    auto put = [&](float lx, float ly) { out.push_back({c.x + lx * cs - ly * sn, c.y + lx * sn + ly * cs}); };
    const Vector2 corners[4] = {{hw - radius, hh - radius},
                                {-hw + radius, hh - radius},
                                {-hw + radius, -hh + radius},
                                {hw - radius, -hh + radius}};
    int seg = radius > 0 ? 5 : 0;
    // Corner k sweeps the quarter turn starting at k * 90 degrees, which matches the order of the
    // centres above and keeps the hull counter-clockwise. Rounded boxes get 4 * 6 = 24 points,
    // sharp ones 4.
    for (int k = 0; k < 4; ++k) {
        float start = k * mathf::PI / 2;
        if (seg == 0) {
            put(corners[k].x, corners[k].y);
            continue;
        }
        for (int i = 0; i <= seg; ++i) {
            float a = start + (mathf::PI / 2) * static_cast<float>(i) / static_cast<float>(seg);
            put(corners[k].x + std::cos(a) * radius, corners[k].y + std::sin(a) * radius);
        }
    }
}

// Shoelace sum, positive for counter-clockwise points with y up: the square (0,0), (1,0), (1,1),
// (0,1) gives 1, and the reverse order gives -1. An empty list gives 0.
float SignedArea(const std::vector<Vector2>& p) {
    float s = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s * 0.5f;
}

// Pushes every edge of a counter-clockwise convex polygon out by w and joins them with mitres
// (capped so sharp corners do not spike).
void OffsetHull(std::vector<Vector2>& out, const std::vector<Vector2>& p, float w) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
        Vector2 e0 = (cur - prev).normalized(), e1 = (next - cur).normalized();
        // Turning an edge direction clockwise by 90 degrees points outward only for
        // counter-clockwise input: the bottom edge (1, 0) gets (0, -1).
        Vector2 n0{e0.y, -e0.x}, n1{e1.y, -e1.x};
        Vector2 m = (n0 + n1).normalized();
        float cosHalf = Vector2::Dot(m, n1);
        // Moving by w / cosHalf keeps both edges exactly w away: at a square corner cosHalf is
        // about 0.707 and the point moves about 1.41 w. At 0.25 or less the move is held at 4 w.
        float len = cosHalf > 0.25f ? w / cosHalf : w * 4;
        // When the path doubles back, the two normals cancel and leave no mitre direction, so the
        // next edge's normal is used.
        if (m.sqrMagnitude() < 1e-12f) m = n1, len = w;
        out.push_back(cur + m * len);
    }
}

}  // namespace

// Each curve runs from 0 at t = 0 to 1 at t = 1. The Back curves leave that range on the way, so
// values built from them can pass beyond their keys.
float ApplyEase(KeyEase ease, float t) {
    t = mathf::Clamp01(t);
    switch (ease) {
        case KeyEase::Linear:
            return t;
        case KeyEase::Stepped:
            // Holds the earlier key for the whole span. At the next key's time KeyBefore has
            // already moved on to that key.
            return t >= 1 ? 1.0f : 0.0f;
        case KeyEase::InQuad:
            return t * t;
        case KeyEase::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case KeyEase::InOutQuad:
            // The halves meet at the middle: 2 * 0.25 is 0.5 from both sides.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case KeyEase::InCubic:
            return t * t * t;
        case KeyEase::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case KeyEase::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case KeyEase::InSine:
            return 1 - std::cos(t * mathf::PI / 2);
        case KeyEase::OutSine:
            return std::sin(t * mathf::PI / 2);
        case KeyEase::InOutSine:
            return 0.5f * (1 - std::cos(t * mathf::PI));
        case KeyEase::InBack:
            // Pulls back below zero first: t = 0.5 gives 0.25 * (1.35 - 1.70), about -0.09.
            return t * t * ((kBack + 1) * t - kBack);
        case KeyEase::OutBack: {
            // InBack turned around: at t = 0.5 it is already at about 1.09 and then settles back
            // to 1.
            float u = t - 1;
            return 1 + u * u * ((kBack + 1) * u + kBack);
        }
        case KeyEase::InOutBack: {
            float s = kBack * 1.525f;
            // The doubled time runs 0 to 2. The first half pulls back, and the second is shifted
            // to -1 to 0 to overshoot; both give 0.5 where they meet at u = 1.
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
    }
    return t;
}

std::string_view EaseName(KeyEase ease) {
    for (auto& e : kEaseNames)
        if (e.ease == ease) return e.name;
    // An ease outside the table is reported as linear, so the result can be given back to
    // ParseEase.
    return "linear";
}

// Names must match exactly, case included. On failure out keeps its old value, so a caller can set
// its fallback beforehand.
bool ParseEase(std::string_view name, KeyEase& out) {
    for (auto& e : kEaseNames)
        if (e.name == name) {
            out = e.ease;
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Attachments

Attachment Attachment::Capsule(Vector2 from, Vector2 to, float radiusFrom, float radiusTo) {
    Attachment a;
    a.type = AttachmentType::Capsule;
    a.a = from, a.b = to, a.r1 = radiusFrom, a.r2 = radiusTo;
    return a;
}
Attachment Attachment::Circle(Vector2 centre, float radius) {
    Attachment a;
    a.type = AttachmentType::Circle;
    a.a = centre, a.r1 = radius;
    return a;
}
Attachment Attachment::Polygon(std::vector<Vector2> points) {
    Attachment a;
    a.type = AttachmentType::Polygon;
    // Either winding is accepted here, as Tessellate turns clockwise points around.
    a.points = std::move(points);
    return a;
}
Attachment Attachment::Ellipse(Vector2 centre, float radiusX, float radiusY, float rotation) {
    Attachment a;
    a.type = AttachmentType::Ellipse;
    a.a = centre, a.r1 = radiusX, a.r2 = radiusY, a.rotation = rotation;
    return a;
}
Attachment Attachment::RoundRect(Vector2 centre, float width, float height, float cornerRadius, float rotation) {
    Attachment a;
    a.type = AttachmentType::RoundRect;
    a.a = centre, a.width = width, a.height = height, a.cornerRadius = cornerRadius, a.rotation = rotation;
    return a;
}
Attachment Attachment::Region(std::string texture, Rect uv, Vector2 centre, float width, float height, float rotation) {
    Attachment a;
    a.type = AttachmentType::Region;
    a.texture = std::move(texture);
    a.uv = uv;
    a.a = centre, a.width = width, a.height = height, a.rotation = rotation;
    return a;
}

// Rebuilds both hulls from the shape fields, so it must run again after one of them changes;
// Skin::Set does so when storing. The outline is a second, larger hull and stays empty when the
// outline width is zero or negative.
void Attachment::Tessellate() {
    fillHull.clear();
    outlineHull.clear();
    float w = std::max(0.0f, outlineWidth);
    switch (type) {
        case AttachmentType::Capsule:
            CapsuleHull(fillHull, a, b, r1, r2);
            if (w > 0) CapsuleHull(outlineHull, a, b, r1 + w, r2 + w);
            break;
        case AttachmentType::Circle:
            EllipseHull(fillHull, a, r1, r1, 0);
            if (w > 0) EllipseHull(outlineHull, a, r1 + w, r1 + w, 0);
            break;
        case AttachmentType::Ellipse:
            EllipseHull(fillHull, a, r1, r2, rotation);
            if (w > 0) EllipseHull(outlineHull, a, r1 + w, r2 + w, rotation);
            break;
        case AttachmentType::RoundRect:
            RoundRectHull(fillHull, a, width, height, cornerRadius, rotation);
            // Growing the corner radius along with the size keeps the border even: a 4 by 2 box
            // with radius 0.5 and w = 0.1 becomes 4.2 by 2.2 with radius 0.6.
            if (w > 0) RoundRectHull(outlineHull, a, width + 2 * w, height + 2 * w, cornerRadius + w, rotation);
            break;
        case AttachmentType::Polygon:
            fillHull = points;
            // OffsetHull would push a clockwise polygon's edges inward, putting the outline inside
            // the fill.
            if (fillHull.size() >= 3 && SignedArea(fillHull) < 0) std::reverse(fillHull.begin(), fillHull.end());
            if (w > 0 && fillHull.size() >= 3) OffsetHull(outlineHull, fillHull, w);
            break;
        case AttachmentType::Region: {
            // Corners in the order the mesh builder pairs with the uv rectangle.
            float hw = width / 2, hh = height / 2;
            float r = rotation * mathf::Deg2Rad, cs = std::cos(r), sn = std::sin(r);
            const Vector2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
            for (auto& c : corners) fillHull.push_back({a.x + c.x * cs - c.y * sn, a.y + c.x * sn + c.y * cs});
            // Regions get no outline hull, whatever the outline width.
            break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Skins

Attachment& Skin::Set(int slot, const std::string& name, Attachment attachment) {
    // Slots without an entry before this one get empty maps: slot 5 in an empty skin makes six.
    if (slot >= static_cast<int>(slots_.size())) slots_.resize(slot + 1);
    // Done before storing, so whatever Find returns already has its hulls.
    attachment.Tessellate();
    auto& map = slots_[slot];
    auto it = map.find(name);
    if (it != map.end()) {
        it->second = std::move(attachment);  // keeps the node, so live slots stay valid
        return it->second;
    }
    return map.emplace(name, std::move(attachment)).first->second;
}

const Attachment* Skin::Find(int slot, std::string_view name) const {
    // A skin need not cover every slot, so an index past its table simply means nothing is found.
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return nullptr;
    auto& map = slots_[slot];
    auto it = map.find(std::string(name));
    return it == map.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------------------------
// Animations

void Animation::FitDuration() {
    // Starts from the current length, so it can only grow: a length of 2 stays 2 with a last key
    // at 1.5 and becomes 2.5 with one at 2.5. Reading only the last key of a timeline relies on
    // SortKeys having run.
    float end = duration_;
    for (auto& t : boneTimelines)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    for (auto& t : colorTimelines)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    for (auto& t : attachmentTimelines)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    for (auto& e : events) end = std::max(end, e.time);
    duration_ = end;
}

// The stable sort keeps keys of equal time in the order they were added, which decides the one
// KeyBefore picks.
void Animation::SortKeys() {
    auto byTime = [](const auto& x, const auto& y) { return x.time < y.time; };
    for (auto& t : boneTimelines) std::stable_sort(t.keys.begin(), t.keys.end(), byTime);
    for (auto& t : colorTimelines) std::stable_sort(t.keys.begin(), t.keys.end(), byTime);
    for (auto& t : attachmentTimelines) std::stable_sort(t.keys.begin(), t.keys.end(), byTime);
    std::stable_sort(events.begin(), events.end(), byTime);
}

// Moves the skeleton from its current pose towards this animation by alpha: 1 replaces the keyed
// values, less blends with what is there, so the order of several Apply calls matters. Bones and
// slots without a timeline are left alone.
void Animation::Apply(Skeleton& skeleton, float time, bool loop, float alpha) const {
    if (alpha <= 0) return;
    if (duration_ > 0) {
        if (loop) {
            // With length 2, time 5 plays at 1 and time -0.5 at 1.5. A time of exactly 2 wraps to
            // 0, so a loop never shows a key at the very end.
            time = std::fmod(time, duration_);
            if (time < 0) time += duration_;
        } else {
            time = std::clamp(time, 0.0f, duration_);
        }
    } else {
        time = 0;
    }
    auto& bones = skeleton.bones();
    for (const BoneTimeline& tl : boneTimelines) {
        if (tl.keys.empty() || tl.bone < 0 || tl.bone >= static_cast<int>(bones.size())) continue;
        Bone& bone = bones[tl.bone];
        size_t i = KeyBefore(tl.keys, time);
        const VectorKey& k0 = tl.keys[i];
        float vx = k0.x, vy = k0.y;
        // Before the first key and after the last one, that key's value holds.
        if (time > k0.time && i + 1 < tl.keys.size()) {
            float p = Progress(tl.keys, i, time);
            const VectorKey& k1 = tl.keys[i + 1];
            // Angles are interpolated as plain numbers, so keys at 0 and 350 turn the long way
            // round; only the mix below takes the short way.
            vx += (k1.x - k0.x) * p;
            vy += (k1.y - k0.y) * p;
        }
        const BoneData& setup = *bone.data;
        switch (tl.property) {
            case BoneProperty::Rotate: {
                float target = setup.rotation + vx;
                // From 170 towards -170 the difference of -340 wraps to 20, so alpha 0.5 gives 180
                // instead of swinging back through 0.
                bone.rotation += WrapDegrees(target - bone.rotation) * alpha;
                break;
            }
            case BoneProperty::Translate:
                bone.x += (setup.x + vx - bone.x) * alpha;
                bone.y += (setup.y + vy - bone.y) * alpha;
                break;
            case BoneProperty::Scale:
                // Scale keys multiply the setup scale, while the other properties add to it: setup
                // 2 with key 1.5 aims at 3, and alpha 0.5 from 2 gives 2.5.
                bone.scaleX += (setup.scaleX * vx - bone.scaleX) * alpha;
                bone.scaleY += (setup.scaleY * vy - bone.scaleY) * alpha;
                break;
        }
    }
    auto& slots = skeleton.slots();
    for (const ColorTimeline& tl : colorTimelines) {
        if (tl.keys.empty() || tl.slot < 0 || tl.slot >= static_cast<int>(slots.size())) continue;
        size_t i = KeyBefore(tl.keys, time);
        Color c = tl.keys[i].color;
        if (time > tl.keys[i].time && i + 1 < tl.keys.size())
            c = Color::Lerp(c, tl.keys[i + 1].color, Progress(tl.keys, i, time));
        Slot& s = slots[tl.slot];
        s.color = alpha >= 1 ? c : Color::Lerp(s.color, c, alpha);
    }
    // Attachment names cannot be blended, so they switch once the mix reaches half.
    if (alpha >= 0.5f) {
        for (const AttachmentTimeline& tl : attachmentTimelines) {
            if (tl.keys.empty() || tl.slot < 0 || tl.slot >= static_cast<int>(slots.size())) continue;
            size_t i = KeyBefore(tl.keys, time);
            // Avoids a lookup on each frame while the right attachment is showing, but tries again
            // if the name did not resolve.
            if (slots[tl.slot].attachmentName != tl.keys[i].name || !slots[tl.slot].attachment)
                skeleton.SetAttachment(tl.slot, tl.keys[i].name);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Builder

AnimationBuilder& AnimationBuilder::Duration(float seconds) {
    anim_.SetDuration(seconds);
    return *this;
}

static BoneTimeline* NewBoneTimeline(SkeletonData& data, Animation& anim, std::string_view bone, BoneProperty p) {
    int b = data.FindBone(bone);
    if (b < 0) {
        log::Errorf("[SkeletonData] {}: animation {} keys unknown bone {}", data.name(), anim.name(), bone);
        return nullptr;
    }
    // The returned pointer is good only until the next timeline is added, since that may move the
    // vector. Null tells the caller to drop its keys, and the builder chain goes on.
    anim.boneTimelines.push_back({b, p, {}});
    return &anim.boneTimelines.back();
}

AnimationBuilder& AnimationBuilder::Rotate(std::string_view bone, std::vector<RotateKey> keys) {
    if (auto* tl = NewBoneTimeline(data_, anim_, bone, BoneProperty::Rotate)) {
        // The angle travels in x, the only component Apply reads for rotation.
        for (auto& k : keys) tl->keys.push_back({k.time, k.angle, 0, k.ease});
        // Sorting must come before FitDuration, which takes the last key as the latest.
        anim_.SortKeys();
        anim_.FitDuration();
    }
    return *this;
}
AnimationBuilder& AnimationBuilder::Translate(std::string_view bone, std::vector<VectorKey> keys) {
    if (auto* tl = NewBoneTimeline(data_, anim_, bone, BoneProperty::Translate)) {
        tl->keys = std::move(keys);
        anim_.SortKeys();
        anim_.FitDuration();
    }
    return *this;
}
AnimationBuilder& AnimationBuilder::Scale(std::string_view bone, std::vector<VectorKey> keys) {
    if (auto* tl = NewBoneTimeline(data_, anim_, bone, BoneProperty::Scale)) {
        tl->keys = std::move(keys);
        anim_.SortKeys();
        anim_.FitDuration();
    }
    return *this;
}
AnimationBuilder& AnimationBuilder::Colour(std::string_view slot, std::vector<ColorKey> keys) {
    int s = data_.FindSlot(slot);
    if (s < 0) {
        log::Errorf("[SkeletonData] {}: animation {} keys unknown slot {}", data_.name(), anim_.name(), slot);
        return *this;
    }
    anim_.colorTimelines.push_back({s, std::move(keys)});
    anim_.SortKeys();
    anim_.FitDuration();
    return *this;
}
AnimationBuilder& AnimationBuilder::Attach(std::string_view slot, std::vector<AttachmentKey> keys) {
    int s = data_.FindSlot(slot);
    if (s < 0) {
        log::Errorf("[SkeletonData] {}: animation {} keys unknown slot {}", data_.name(), anim_.name(), slot);
        return *this;
    }
    anim_.attachmentTimelines.push_back({s, std::move(keys)});
    anim_.SortKeys();
    anim_.FitDuration();
    return *this;
}
AnimationBuilder& AnimationBuilder::Event(float time, std::string name, EventPayload payload) {
    anim_.events.push_back(
        {time, std::move(name), payload.intValue, payload.floatValue, std::move(payload.stringValue)});
    anim_.SortKeys();
    anim_.FitDuration();
    return *this;
}

// ---------------------------------------------------------------------------------------------
// Skeleton data

SkeletonData::SkeletonData(std::string name) : name_(std::move(name)) {
    // The default skin exists from the start, so attachments can be added before other skins are
    // named.
    skins_.push_back(std::make_unique<Skin>("default"));
}

int SkeletonData::AddBone(const std::string& name, std::string_view parent, BonePose pose) {
    if (name.empty() || FindBone(name) >= 0) {
        log::Errorf("[SkeletonData] {}: bone name '{}' is empty or taken", name_, name);
        return -1;
    }
    int p = -1;
    if (!parent.empty()) {
        // The parent must have been added already. This keeps parents at lower indices than their
        // children, which Skeleton::UpdateWorldTransform depends on.
        p = FindBone(parent);
        if (p < 0) {
            log::Errorf("[SkeletonData] {}: bone {} has unknown parent {}", name_, name, parent);
            return -1;
        }
    }
    bones_.push_back({name, p, pose.x, pose.y, pose.rotation, pose.scaleX, pose.scaleY, pose.length});
    return static_cast<int>(bones_.size()) - 1;
}

int SkeletonData::AddSlot(const std::string& name, std::string_view bone, std::string_view setupAttachment, Color color,
                          bool additive) {
    int b = FindBone(bone);
    if (name.empty() || FindSlot(name) >= 0 || b < 0) {
        log::Errorf("[SkeletonData] {}: slot '{}' has a taken name or unknown bone {}", name_, name, bone);
        return -1;
    }
    // The setup attachment is stored as a name and not checked, so it may be added later or differ
    // between skins.
    slots_.push_back({name, b, color, std::string(setupAttachment), additive});
    return static_cast<int>(slots_.size()) - 1;
}

Skin& SkeletonData::GetOrAddSkin(const std::string& name) {
    for (auto& s : skins_)
        if (s->name() == name) return *s;
    // Skins are held by pointer, so references to them survive when the vector grows.
    skins_.push_back(std::make_unique<Skin>(name));
    return *skins_.back();
}

Attachment* SkeletonData::SetAttachment(std::string_view skin, std::string_view slot, const std::string& name,
                                        Attachment attachment) {
    int s = FindSlot(slot);
    if (s < 0) {
        log::Errorf("[SkeletonData] {}: attachment {} for unknown slot {}", name_, name, slot);
        return nullptr;
    }
    return &GetOrAddSkin(skin.empty() ? std::string("default") : std::string(skin)).Set(s, name, std::move(attachment));
}

AnimationBuilder SkeletonData::Animate(const std::string& name, float duration) {
    // Reusing a name replaces the content of the existing object, dropping its old keys while
    // pointers to it stay valid.
    for (auto& a : animations_)
        if (a->name() == name) {
            *a = Animation(name, duration);
            return {*this, *a};
        }
    animations_.push_back(std::make_unique<Animation>(name, duration));
    return {*this, *animations_.back()};
}

static std::string MixKey(std::string_view from, std::string_view to) {
    std::string k(from);
    // The separator keeps pairs apart that would otherwise join to the same text, such as "ab"
    // with "c" and "a" with "bc".
    k.push_back('\x1f');
    k.append(to);
    return k;
}

void SkeletonData::SetMix(const std::string& from, const std::string& to, float duration) {
    // The order counts: a mix from one animation to another says nothing about the way back.
    // Negative times become 0.
    mixes_[MixKey(from, to)] = std::max(0.0f, duration);
}

float SkeletonData::GetMix(std::string_view from, std::string_view to) const {
    // Saves building the key string when no pair has its own mix time.
    if (!mixes_.empty()) {
        auto it = mixes_.find(MixKey(from, to));
        if (it != mixes_.end()) return it->second;
    }
    return defaultMix;
}

// A linear search giving the index, or -1 when the name is unknown; AddBone keeps names unique, so
// there is at most one match.
int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (auto& s : skins_)
        if (s->name() == name) return s.get();
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (auto& a : animations_)
        if (a->name() == name) return a.get();
    return nullptr;
}

Animation* SkeletonData::FindAnimation(std::string_view name) {
    for (auto& a : animations_)
        if (a->name() == name) return a.get();
    return nullptr;
}

}  // namespace kf::engine
