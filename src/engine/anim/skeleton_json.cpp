// Reading and writing skeleton data in our JSON format (described in skeleton_json.hpp).
#include "engine/anim/skeleton_json.hpp"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace kf::engine {

namespace {

using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// Compared as a double before the cast, and 1e7 itself still passes. It lies below 2^24, so whole
// numbers up to the limit stay exact in a float.
constexpr float kLimit = 1e7f;  // no sane rig has a number beyond this

// Thrown by Fail for data that is valid JSON but breaks the format. FromJson catches it apart from
// other exceptions, because its message already names the place and goes to the caller unchanged.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw LoadError(where + ": " + what); }

// A key that is present with the value null still counts as found, so "x": null fails the type
// check instead of taking the default. On a value that is not an object, find returns end() and
// every key looks absent, which is why callers run Obj first. The pointer leads into the parsed
// tree and lives only as long as that tree.
const json* Member(const json& o, const char* key) {
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

// Takes integers and fractions alike. The range is tested on the double, so the narrowing to float
// cannot overflow.
float Number(const json& v, const std::string& where) {
    if (!v.is_number()) Fail(where, "expected a number");
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > kLimit) Fail(where, "number out of range");
    return static_cast<float>(d);
}

// The path grows with each level, so an error reads like "bones[2].rotation: expected a number".
// The default skips the checks of Number, so callers must pass one that is valid.
float Num(const json& o, const char* key, float def, const std::string& where) {
    const json* v = Member(o, key);
    return v ? Number(*v, where + "." + key) : def;
}

float NonNegative(const json& o, const char* key, float def, const std::string& where) {
    float f = Num(o, key, def, where);
    if (f < 0) Fail(where + "." + key, "must not be negative");
    return f;
}

std::string Str(const json& o, const char* key, const std::string& def, const std::string& where) {
    const json* v = Member(o, key);
    if (!v) return def;
    if (!v->is_string()) Fail(where + "." + key, "expected a string");
    return v->get<std::string>();
}

// Hands back the reference it was given, so a check can sit inside a range-for header: the loop
// then walks the parsed tree itself, not a temporary copy.
const json& Obj(const json& v, const std::string& where) {
    if (!v.is_object()) Fail(where, "expected an object");
    return v;
}

const json& Arr(const json& v, const std::string& where) {
    if (!v.is_array()) Fail(where, "expected an array");
    return v;
}

// Exactly two elements are needed; a third is an error, not ignored.
Vector2 Vec(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 2) Fail(where, "expected [x, y]");
    return {Number(v[0], where + "[0]"), Number(v[1], where + "[1]")};
}

Vector2 VecMember(const json& o, const char* key, const std::string& where) {
    const json* v = Member(o, key);
    return v ? Vec(*v, where + "." + key) : Vector2{};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The digit pair for channel i / 2 sits at i + 1 and i + 2, just past the '#'. "#FF8800" gives
// 15*16+15 = 255, then 8*16+8 = 136, then 0. The loop stops after three pairs there, so alpha
// keeps its preset 255; nine characters give a fourth pair that replaces it.
Color ParseColor(const std::string& s, const std::string& where) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(where, "colour must be #RRGGBB or #RRGGBBAA");
    uint8_t c[4] = {255, 255, 255, 255};
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        // Tested before the digits are combined, since a -1 from HexDigit would otherwise be mixed
        // into a plausible byte.
        if (hi < 0 || lo < 0) Fail(where, "colour must be #RRGGBB or #RRGGBBAA");
        c[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromRGBA8(c[0], c[1], c[2], c[3]);
}

Color ColorMember(const json& o, const char* key, Color def, const std::string& where) {
    const json* v = Member(o, key);
    if (!v) return def;
    if (!v->is_string()) Fail(where + "." + key, "expected a colour string");
    return ParseColor(v->get<std::string>(), where + "." + key);
}

// Writes all eight digits, alpha included, even when the colour is opaque. Channels are clamped,
// then rounded to the nearest byte: 0.5 becomes 127.5, rounds to 128 and prints as 80. So a colour
// that is not a multiple of 1/255 changes slightly on its first trip through the text. The clamp
// also keeps each channel at two digits, which the buffer size relies on.
std::string ColorText(Color c) {
    auto b = [](float f) { return static_cast<int>(std::lround(mathf::Clamp01(f) * 255.0f)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}

// A key without an ease goes through ParseEase as "linear", so that name must stay known to it. An
// unknown name is an error and does not fall back to linear.
KeyEase EaseMember(const json& o, const std::string& where) {
    KeyEase e = KeyEase::Linear;
    std::string name = Str(o, "ease", "linear", where);
    if (!ParseEase(name, e)) Fail(where + ".ease", "unknown ease '" + name + "'");
    return e;
}

// A key without a time sits at 0. Times need not rise from key to key here; ReadAnimation sorts
// once everything is read.
float KeyTime(const json& o, const std::string& where) {
    float t = NonNegative(o, "time", 0, where);
    return t;
}

// Walks the corners and takes the cross product of the edge into and the edge out of each one. For
// (0,0), (1,0), (1,1) it is 1*1 - 0*0 = 1, a left turn; the same square listed the other way round
// gives -1 at each corner. Either sign will do, but a mix of both is refused.
bool IsConvex(const std::vector<Vector2>& p) {
    int sign = 0;
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // Points along a straight edge give a cross product near zero, whose sign would be
        // rounding noise, so they have no say.
        if (std::fabs(cross) < 1e-9f) continue;
        int s = cross > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    // Still 0 when no corner turned at all: the points lie on one line, or the shape is so tiny
    // that each product falls under the threshold.
    return sign != 0;
}

// The type picks the Attachment factory and the fields to read; fields that belong to another type
// are not looked at. Sizes left out become 0 and positions (0, 0), while a missing or unknown type
// ends in the last branch and throws. Fill and outline are set afterwards because they are common
// to all types.
Attachment ReadAttachment(const json& o, const std::string& where) {
    Obj(o, where);
    std::string type = Str(o, "type", "", where);
    Attachment a;
    if (type == "capsule") {
        a = Attachment::Capsule(VecMember(o, "a", where), VecMember(o, "b", where), NonNegative(o, "r1", 0, where),
                                NonNegative(o, "r2", 0, where));
    } else if (type == "circle") {
        a = Attachment::Circle(VecMember(o, "center", where), NonNegative(o, "radius", 0, where));
    } else if (type == "ellipse") {
        a = Attachment::Ellipse(VecMember(o, "center", where), NonNegative(o, "rx", 0, where),
                                NonNegative(o, "ry", 0, where), Num(o, "rotation", 0, where));
    } else if (type == "roundRect") {
        a = Attachment::RoundRect(VecMember(o, "center", where), NonNegative(o, "width", 0, where),
                                  NonNegative(o, "height", 0, where), NonNegative(o, "radius", 0, where),
                                  Num(o, "rotation", 0, where));
    } else if (type == "polygon") {
        const json* pts = Member(o, "points");
        if (!pts) Fail(where, "polygon without points");
        Arr(*pts, where + ".points");
        // Checked before any point is read, so an oversized list costs no work. IsConvex relies on
        // the lower bound, as a corner needs three points.
        if (pts->size() < 3 || pts->size() > 256) Fail(where + ".points", "a polygon has 3 to 256 points");
        std::vector<Vector2> points;
        for (size_t i = 0; i < pts->size(); ++i)
            points.push_back(Vec((*pts)[i], where + ".points[" + std::to_string(i) + "]"));
        if (!IsConvex(points)) Fail(where + ".points", "polygon is not convex");
        a = Attachment::Polygon(std::move(points));
    } else if (type == "region") {
        const json* uv = Member(o, "uv");
        // Without "uv" the region covers the whole texture. The four values get only the general
        // number check, so they may lie outside 0..1.
        Rect r{0, 0, 1, 1};
        if (uv) {
            if (!uv->is_array() || uv->size() != 4) Fail(where + ".uv", "expected [u, v, w, h]");
            r = {Number((*uv)[0], where + ".uv"), Number((*uv)[1], where + ".uv"), Number((*uv)[2], where + ".uv"),
                 Number((*uv)[3], where + ".uv")};
        }
        a = Attachment::Region(Str(o, "texture", "", where), r, VecMember(o, "center", where),
                               NonNegative(o, "width", 0, where), NonNegative(o, "height", 0, where),
                               Num(o, "rotation", 0, where));
    } else {
        Fail(where + ".type", "unknown attachment type '" + type + "'");
    }
    // Defaults are a white fill, which leaves a tint unchanged when multiplied in, and a black
    // outline of width 0, which BuildSkeletonMesh does not draw.
    a.fill = ColorMember(o, "fill", Color::white(), where);
    a.outline = ColorMember(o, "outline", Color::black(), where);
    a.outlineWidth = NonNegative(o, "outlineWidth", 0, where);
    return a;
}

// The floats are widened to double for the JSON, so 0.1f is written as 0.10000000149011612. The
// text is longer, but reading it back gives the very same float.
ojson V2(Vector2 v) { return ojson::array({v.x, v.y}); }

// The counterpart of ReadAttachment: both must agree on key names and on which member holds what.
// The member a, for example, is one end of a capsule but the centre of the other shapes that have
// one. Add a new type to both functions. The ordered JSON type keeps keys in the order they are
// assigned, so "type" comes first.
ojson WriteAttachment(const Attachment& a) {
    ojson o;
    switch (a.type) {
        case AttachmentType::Capsule:
            o["type"] = "capsule", o["a"] = V2(a.a), o["b"] = V2(a.b), o["r1"] = a.r1, o["r2"] = a.r2;
            break;
        case AttachmentType::Circle:
            o["type"] = "circle", o["center"] = V2(a.a), o["radius"] = a.r1;
            break;
        case AttachmentType::Ellipse:
            o["type"] = "ellipse", o["center"] = V2(a.a), o["rx"] = a.r1, o["ry"] = a.r2, o["rotation"] = a.rotation;
            break;
        case AttachmentType::RoundRect:
            o["type"] = "roundRect", o["center"] = V2(a.a), o["width"] = a.width, o["height"] = a.height,
            o["radius"] = a.cornerRadius, o["rotation"] = a.rotation;
            break;
        case AttachmentType::Polygon: {
            o["type"] = "polygon";
            ojson pts = ojson::array();
            for (auto& p : a.points) pts.push_back(V2(p));
            o["points"] = pts;
            break;
        }
        case AttachmentType::Region:
            o["type"] = "region", o["texture"] = a.texture,
            o["uv"] = ojson::array({a.uv.x, a.uv.y, a.uv.width, a.uv.height}), o["center"] = V2(a.a),
            o["width"] = a.width, o["height"] = a.height, o["rotation"] = a.rotation;
            break;
    }
    o["fill"] = ColorText(a.fill);
    // With no width the outline colour is dropped as well, so reading the text back gives black at
    // width 0, whatever colour was set.
    if (a.outlineWidth > 0) {
        o["outline"] = ColorText(a.outline);
        o["outlineWidth"] = a.outlineWidth;
    }
    return o;
}

// Fills one animation from its JSON object. Timelines hold bone and slot indices, not names, so
// the bones and slots of the skeleton must be complete before this runs. An error throws midway
// and leaves the animation half filled; that is fine only because Read then gives up the whole
// skeleton.
void ReadAnimation(SkeletonData& d, const std::string& name, const json& o, const std::string& where) {
    Obj(o, where);
    // A missing duration is passed on as 0. FitDuration settles the final length at the end, when
    // the last key and event are known.
    AnimationBuilder builder = d.Animate(name, NonNegative(o, "duration", 0, where));
    Animation& anim = builder.animation();
    if (const json* bones = Member(o, "bones")) {
        for (auto& [boneName, props] : Obj(*bones, where + ".bones").items()) {
            std::string bw = where + ".bones." + boneName;
            int bone = d.FindBone(boneName);
            if (bone < 0) Fail(bw, "unknown bone");
            Obj(props, bw);
            const std::pair<const char*, BoneProperty> kinds[] = {{"rotate", BoneProperty::Rotate},
                                                                  {"translate", BoneProperty::Translate},
                                                                  {"scale", BoneProperty::Scale}};
            // Each property gets its own timeline, in the fixed order of the table and not that of
            // the file. Keys of props that are not in the table are ignored.
            for (auto& [key, prop] : kinds) {
                const json* keys = Member(props, key);
                if (!keys) continue;
                BoneTimeline tl{bone, prop, {}};
                std::string tw = bw + "." + key;
                Arr(*keys, tw);
                for (size_t i = 0; i < keys->size(); ++i) {
                    std::string kw = tw + "[" + std::to_string(i) + "]";
                    const json& k = Obj((*keys)[i], kw);
                    VectorKey vk;
                    vk.time = KeyTime(k, kw);
                    vk.ease = EaseMember(k, kw);
                    // A rotation needs one number, so the angle travels in x and ToJson takes it
                    // from there again.
                    if (prop == BoneProperty::Rotate) {
                        vk.x = Num(k, "angle", 0, kw);
                    } else {
                        // Scale multiplies the setup pose and translation is added to it, so the
                        // value that changes nothing is 1 for one and 0 for the other. A scale key
                        // with only "y": 0.95 therefore reads as x = 1, y = 0.95.
                        float def = prop == BoneProperty::Scale ? 1.0f : 0.0f;
                        vk.x = Num(k, "x", def, kw);
                        vk.y = Num(k, "y", def, kw);
                    }
                    tl.keys.push_back(vk);
                }
                // An empty key list leaves no timeline behind, so code that plays a timeline can
                // count on at least one key from a loaded file.
                if (!tl.keys.empty()) anim.boneTimelines.push_back(std::move(tl));
            }
        }
    }
    if (const json* slots = Member(o, "slots")) {
        for (auto& [slotName, props] : Obj(*slots, where + ".slots").items()) {
            std::string sw = where + ".slots." + slotName;
            int slot = d.FindSlot(slotName);
            if (slot < 0) Fail(sw, "unknown slot");
            Obj(props, sw);
            if (const json* keys = Member(props, "color")) {
                ColorTimeline tl{slot, {}};
                Arr(*keys, sw + ".color");
                for (size_t i = 0; i < keys->size(); ++i) {
                    std::string kw = sw + ".color[" + std::to_string(i) + "]";
                    const json& k = Obj((*keys)[i], kw);
                    tl.keys.push_back({KeyTime(k, kw), ColorMember(k, "color", Color::white(), kw), EaseMember(k, kw)});
                }
                if (!tl.keys.empty()) anim.colorTimelines.push_back(std::move(tl));
            }
            // These keys carry no ease, as names cannot be blended. The name is stored as text and
            // is not checked against the skins here.
            if (const json* keys = Member(props, "attachment")) {
                AttachmentTimeline tl{slot, {}};
                Arr(*keys, sw + ".attachment");
                for (size_t i = 0; i < keys->size(); ++i) {
                    std::string kw = sw + ".attachment[" + std::to_string(i) + "]";
                    const json& k = Obj((*keys)[i], kw);
                    tl.keys.push_back({KeyTime(k, kw), Str(k, "name", "", kw)});
                }
                if (!tl.keys.empty()) anim.attachmentTimelines.push_back(std::move(tl));
            }
        }
    }
    if (const json* events = Member(o, "events")) {
        Arr(*events, where + ".events");
        for (size_t i = 0; i < events->size(); ++i) {
            std::string ew = where + ".events[" + std::to_string(i) + "]";
            const json& e = Obj((*events)[i], ew);
            EventKey k;
            k.time = KeyTime(e, ew);
            k.name = Str(e, "name", "", ew);
            if (k.name.empty()) Fail(ew, "event without a name");
            const json* iv = Member(e, "int");
            if (iv) {
                // Only JSON integers pass: 1 is accepted, 1.0 is not.
                if (!iv->is_number_integer()) Fail(ew + ".int", "expected an integer");
                long long v = iv->get<long long>();
                if (v < INT32_MIN || v > INT32_MAX) Fail(ew + ".int", "number out of range");
                k.intValue = static_cast<int>(v);
            }
            k.floatValue = Num(e, "float", 0, ew);
            k.stringValue = Str(e, "string", "", ew);
            anim.events.push_back(std::move(k));
        }
    }
    // Both steps need the full set of keys and events, so they come after the last push_back.
    anim.SortKeys();
    anim.FitDuration();
}

// Builds the skeleton in order of dependence: bones, then the slots that hang on them, then the
// skins and animations that look both up by name. Moving a section ahead of what it refers to
// would turn good names into "unknown" errors. Any failure throws, and the partly built data is
// freed with the shared pointer.
std::shared_ptr<SkeletonData> Read(const json& root) {
    Obj(root, "skeleton");
    auto d = std::make_shared<SkeletonData>(Str(root, "name", "", "skeleton"));
    d->defaultMix = NonNegative(root, "defaultMix", 0.1f, "skeleton");

    const json* bones = Member(root, "bones");
    if (!bones) Fail("bones", "a skeleton needs at least one bone");
    Arr(*bones, "bones");
    if (bones->empty()) Fail("bones", "a skeleton needs at least one bone");
    for (size_t i = 0; i < bones->size(); ++i) {
        std::string w = "bones[" + std::to_string(i) + "]";
        const json& b = Obj((*bones)[i], w);
        std::string name = Str(b, "name", "", w);
        std::string parent = Str(b, "parent", "", w);
        if (name.empty()) Fail(w, "bone without a name");
        if (d->FindBone(name) >= 0) Fail(w, "bone name '" + name + "' used twice");
        // The bone itself is not added yet, so it cannot be its own parent, and a loop of parents
        // cannot be written either. It also means one pass from front to back meets each parent
        // before its children.
        if (!parent.empty() && d->FindBone(parent) < 0) Fail(w, "parent '" + parent + "' is not listed before it");
        // Scales default to 1, since 0 would collapse the bone and all that hangs on it. Negative
        // scales are allowed, for mirroring; a negative length is not.
        BonePose p{Num(b, "x", 0, w),      Num(b, "y", 0, w),      Num(b, "rotation", 0, w),
                   Num(b, "scaleX", 1, w), Num(b, "scaleY", 1, w), NonNegative(b, "length", 0, w)};
        d->AddBone(name, parent, p);
    }
    if (const json* slots = Member(root, "slots")) {
        Arr(*slots, "slots");
        for (size_t i = 0; i < slots->size(); ++i) {
            std::string w = "slots[" + std::to_string(i) + "]";
            const json& s = Obj((*slots)[i], w);
            std::string name = Str(s, "name", "", w);
            std::string bone = Str(s, "bone", "", w);
            if (name.empty()) Fail(w, "slot without a name");
            if (d->FindSlot(name) >= 0) Fail(w, "slot name '" + name + "' used twice");
            if (d->FindBone(bone) < 0) Fail(w, "unknown bone '" + bone + "'");
            std::string blend = Str(s, "blend", "normal", w);
            // Checked against both names, so the comparison with "additive" below can treat the
            // rest as normal.
            if (blend != "normal" && blend != "additive") Fail(w + ".blend", "blend is normal or additive");
            d->AddSlot(name, bone, Str(s, "attachment", "", w), ColorMember(s, "color", Color::white(), w),
                       blend == "additive");
        }
    }
    if (const json* skins = Member(root, "skins")) {
        // The reader's JSON type keeps object keys sorted, so skins and animations are added in
        // alphabetical order whatever the file says. Bones and slots are arrays because their
        // order matters.
        for (auto& [skinName, slots] : Obj(*skins, "skins").items()) {
            std::string w = "skins." + skinName;
            if (skinName.empty()) Fail(w, "skin without a name");
            Skin& skin = d->GetOrAddSkin(skinName);
            for (auto& [slotName, atts] : Obj(slots, w).items()) {
                std::string sw = w + "." + slotName;
                int slot = d->FindSlot(slotName);
                if (slot < 0) Fail(sw, "unknown slot");
                for (auto& [attName, att] : Obj(atts, sw).items())
                    skin.Set(slot, attName, ReadAttachment(att, sw + "." + attName));
            }
        }
    }
    if (const json* mixes = Member(root, "mixes")) {
        Arr(*mixes, "mixes");
        for (size_t i = 0; i < mixes->size(); ++i) {
            std::string w = "mixes[" + std::to_string(i) + "]";
            const json& m = Obj((*mixes)[i], w);
            // The animations are read later, so the two names are passed on without being looked
            // up.
            d->SetMix(Str(m, "from", "", w), Str(m, "to", "", w), NonNegative(m, "duration", 0, w));
        }
    }
    if (const json* anims = Member(root, "animations")) {
        for (auto& [name, a] : Obj(*anims, "animations").items()) {
            if (name.empty()) Fail("animations", "animation without a name");
            ReadAnimation(*d, name, a, "animations." + name);
        }
    }
    return d;
}

}  // namespace

// Turns every std::exception into a text in r.error, so callers test the result and need no try
// block. The parsed tree lives only inside the try; what Read returns holds copies.
SkeletonData::LoadResult SkeletonData::FromJson(std::string_view text) {
    LoadResult r;
    try {
        // Parses a plain character range, so the view need not end in a zero. Comments are not
        // enabled, so the // notes in the header's sample cannot appear in a real file.
        json root = json::parse(text.begin(), text.end());
        r.data = Read(root);
    } catch (const json::parse_error& e) {
        r.error = std::string("not valid JSON: ") + e.what();
    } catch (const LoadError& e) {
        // This handler and the one above must stay ahead of the general one, which would catch
        // their types too.
        r.error = e.what();
    } catch (const std::exception& e) {
        // Takes what is left, such as the out_of_range error the parser throws for a number like
        // 1e400 that does not fit a double.
        r.error = std::string("unreadable skeleton: ") + e.what();
    }
    // Keeps the rule that a result has either data or an error, not both.
    if (!r.error.empty()) r.data.reset();
    return r;
}

// Writes what Read accepts, sections in a fixed order. Values equal to the reader's default are
// partly left out (linear eases, zero event values) and partly written anyway (bone numbers, slot
// colours). A new field needs a matching read, and a default there that fits the case where it is
// left out here.
std::string SkeletonData::ToJson() const {
    ojson root;
    root["name"] = name_;
    root["defaultMix"] = defaultMix;
    if (!mixes_.empty()) {
        // Sorted, so the same data always writes the same text.
        std::vector<std::pair<std::string, float>> sorted(mixes_.begin(), mixes_.end());
        std::sort(sorted.begin(), sorted.end());
        ojson arr = ojson::array();
        for (auto& [key, dur] : sorted) {
            // The pair is stored under one key, both names joined by this control character:
            // "idle\x1frun" splits at 4 into "idle" and "run".
            size_t sep = key.find('\x1f');
            arr.push_back({{"from", key.substr(0, sep)}, {"to", key.substr(sep + 1)}, {"duration", dur}});
        }
        root["mixes"] = arr;
    }
    ojson bones = ojson::array();
    // Goes out in stored order, because the reader only accepts a parent listed earlier. A root
    // has a negative parent index and gets no "parent" key.
    for (auto& b : bones_) {
        ojson o;
        o["name"] = b.name;
        if (b.parent >= 0) o["parent"] = bones_[b.parent].name;
        o["x"] = b.x, o["y"] = b.y, o["rotation"] = b.rotation, o["scaleX"] = b.scaleX, o["scaleY"] = b.scaleY;
        o["length"] = b.length;
        bones.push_back(o);
    }
    root["bones"] = bones;
    ojson slots = ojson::array();
    for (auto& s : slots_) {
        ojson o;
        o["name"] = s.name;
        o["bone"] = bones_[s.bone].name;
        if (!s.attachment.empty()) o["attachment"] = s.attachment;
        o["color"] = ColorText(s.color);
        o["blend"] = s.additive ? "additive" : "normal";
        slots.push_back(o);
    }
    root["slots"] = slots;
    ojson skins = ojson::object();
    for (auto& skin : skins_) {
        // Made an object at once: a default-constructed value is null and would be written so for
        // an empty skin, which the reader's Obj check refuses.
        ojson so = ojson::object();
        // ForEach promises no order here, so the entries are gathered and sorted by slot index,
        // then name, to keep the text stable. The pointers stay good because the skin is not
        // changed meanwhile.
        std::vector<std::tuple<int, std::string, const Attachment*>> all;
        skin->ForEach([&](int slot, const std::string& n, const Attachment& a) { all.emplace_back(slot, n, &a); });
        std::sort(all.begin(), all.end(), [](auto& x, auto& y) {
            return std::tie(std::get<0>(x), std::get<1>(x)) < std::tie(std::get<0>(y), std::get<1>(y));
        });
        for (auto& [slot, n, a] : all) so[slots_[slot].name][n] = WriteAttachment(*a);
        skins[skin->name()] = so;
    }
    root["skins"] = skins;
    ojson anims = ojson::object();
    for (auto& a : animations_) {
        ojson ao;
        ao["duration"] = a->duration();
        if (!a->boneTimelines.empty()) {
            ojson bo = ojson::object();
            for (auto& tl : a->boneTimelines) {
                const char* key = tl.property == BoneProperty::Rotate      ? "rotate"
                                  : tl.property == BoneProperty::Translate ? "translate"
                                                                           : "scale";
                ojson keys = ojson::array();
                for (auto& k : tl.keys) {
                    ojson ko;
                    ko["time"] = k.time;
                    if (tl.property == BoneProperty::Rotate)
                        ko["angle"] = k.x;
                    else
                        ko["x"] = k.x, ko["y"] = k.y;
                    if (k.ease != KeyEase::Linear) ko["ease"] = std::string(EaseName(k.ease));
                    keys.push_back(ko);
                }
                // Several timelines may drive the same property of one bone, but JSON has a single
                // place for them. The first one creates the array and later ones add to it; the
                // reader sorts the joined keys. The reference must not be kept past this step,
                // because an ordered object stores its members in a vector and adding a bone can
                // move them.
                ojson& dst = bo[bones_[tl.bone].name][key];
                if (dst.is_array())
                    for (auto& k : keys) dst.push_back(k);
                else
                    dst = keys;
            }
            ao["bones"] = bo;
        }
        // Colour and attachment timelines share one "slots" object, so both tracks of a slot end
        // up under the same name and neither replaces the other.
        if (!a->colorTimelines.empty() || !a->attachmentTimelines.empty()) {
            ojson so = ojson::object();
            for (auto& tl : a->colorTimelines) {
                ojson& dst = so[slots_[tl.slot].name]["color"];
                if (!dst.is_array()) dst = ojson::array();
                for (auto& k : tl.keys) {
                    // Braces holding only pairs that start with a string become a JSON object, not
                    // an array of arrays.
                    ojson ko{{"time", k.time}, {"color", ColorText(k.color)}};
                    if (k.ease != KeyEase::Linear) ko["ease"] = std::string(EaseName(k.ease));
                    dst.push_back(ko);
                }
            }
            for (auto& tl : a->attachmentTimelines) {
                ojson& dst = so[slots_[tl.slot].name]["attachment"];
                if (!dst.is_array()) dst = ojson::array();
                for (auto& k : tl.keys) dst.push_back({{"time", k.time}, {"name", k.name}});
            }
            ao["slots"] = so;
        }
        if (!a->events.empty()) {
            ojson ev = ojson::array();
            for (auto& e : a->events) {
                ojson eo{{"time", e.time}, {"name", e.name}};
                if (e.intValue) eo["int"] = e.intValue;
                // Left out at zero, which is what the reader fills in for a missing "float"; the
                // same goes for an empty string.
                if (e.floatValue != 0) eo["float"] = e.floatValue;
                if (!e.stringValue.empty()) eo["string"] = e.stringValue;
                ev.push_back(eo);
            }
            ao["events"] = ev;
        }
        anims[a->name()] = ao;
    }
    root["animations"] = anims;
    // The argument is the indent, one space per level. dump throws if a name is not valid UTF-8.
    return root.dump(1);
}

}  // namespace kf::engine
