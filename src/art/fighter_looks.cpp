/*
 * Turns fighter descriptions into vector artwork attached to a skeleton. Heroes come from a
 * hand-written list and enemies from a hash of their roster id, but both end up as the same look
 * record, so one set of painting routines serves both. PaintSkin opens a named skin, builds a
 * Painter that measures the rig's setup pose, then paints body, head and hair through it;
 * PaintDefaultSkin adds the shut eyes and mouth shapes to the "default" skin. The bones must be in
 * place before either call, because the Painter reads their positions once, on construction.
 * Higher rank forms add gear in steps.
 */
#include "art/fighter_looks.hpp"

#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/anim/skeleton_data.hpp"

namespace kf::art {

using engine::Attachment;
using engine::Color;
using engine::SkeletonData;
using engine::Vector2;

namespace {

Color Hex(uint32_t v) { return Color::Hex(v); }
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
// Scales red, green and blue but keeps alpha, so a see-through colour stays equally see-through. A
// factor below 1 darkens; nothing clamps the result, so a factor above 1 could push a channel past
// full.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Lighten(Color c, float t) { return Mix(c, Color::white(), t); }
const Color kInk = Hex(0x160d1f);
// Outline colour for a fill: a fifth of the fill plus four fifths of the ink, so outlines keep a
// hint of the part's hue. White's red of 255 becomes about 0.2 × 255 + 0.8 × 22 = 69. Alpha is
// forced to 1 so that a translucent fill would still get a solid line.
Color InkFor(Color c) { return Mix(c, kInk, 0.8f).WithAlpha(1); }

// Copies its arguments into a look and leaves fields such as beard, blush and boss at their
// defaults; MakeHeroes sets the first two afterwards by index. The two trailing flags are plain
// bools, feminine first and sleeves second, so swapping them compiles without complaint.
FighterLook Hero(const char* key, const char* name, HairStyle hair, Outfit outfit, Palette pal, BodyBuild build,
                 int rank, bool fem = false, bool sleeves = false) {
    FighterLook l;
    l.key = key;
    l.displayName = name;
    l.hair = hair;
    l.outfit = outfit;
    l.palette = pal;
    l.build = build;
    l.startRank = rank;
    l.feminine = fem;
    l.sleeves = sleeves;
    return l;
}

BodyBuild Build(float height, float shoulders, float bulk, float hips = 1, float legs = 1, float head = 1) {
    BodyBuild b;
    b.height = height;
    b.shoulders = shoulders;
    b.bulk = bulk;
    b.hips = hips;
    b.legs = legs;
    b.head = head;
    // Arms take half of the legs' departure from 1, so a long-legged build gets slightly longer
    // arms: legs of 1.08 give arms of 0.5 + 0.54 = 1.04.
    b.arms = 0.5f + 0.5f * legs;
    return b;
}

// The position in this list is the hero id: HeroKey and HeroIdByKey index it directly, so it needs
// at least kHeroCount entries. Add new heroes at the end, since inserting one in the middle
// renumbers those after it and shifts the index-based edits at the bottom.
std::vector<FighterLook> MakeHeroes() {
    // Shared skin tones, used as the fourth colour of each palette below. The palette colours are
    // positional, so their order in the braces decides which part of the fighter they paint.
    const Color skinFair = Hex(0xffd9b8), skinWarm = Hex(0xf2bf94), skinTan = Hex(0xd19a6a), skinDeep = Hex(0x9c6540),
                skinPale = Hex(0xfbe5d6);
    std::vector<FighterLook> v;
    v.push_back(
        Hero("aurex", "Aurex Dawnfall", HairStyle::SpikyCrown, Outfit::Gi,
             {Hex(0xf2f0ea), Hex(0xc8323c), Hex(0xffb02e), skinWarm, Hex(0xffc93c), Hex(0xe0501e), Hex(0x2b2a4a)},
             Build(1.0f, 1.05f, 1.05f), 2));
    v.push_back(
        Hero("brivana", "Brivana Coil", HairStyle::TwinBraids, Outfit::Bodysuit,
             {Hex(0x18a6a0), Hex(0x3b2768), Hex(0xffd447), skinFair, Hex(0x7a3fd1), Hex(0x18c4b0), Hex(0x3b2768)},
             Build(0.94f, 0.86f, 0.86f, 1.12f, 1.06f), 3, true));
    v.push_back(
        Hero("cato", "Cato Mirrel", HairStyle::Bob, Outfit::LongCoat,
             {Hex(0x30407a), Hex(0x1c1f33), Hex(0xd9c27a), skinPale, Hex(0xd8dde8), Hex(0x4a9ae0), Hex(0x1c1f33)},
             Build(1.05f, 0.92f, 0.88f, 0.95f, 1.08f), 4, false, true));
    v.push_back(
        Hero("dresk", "Dresk Ironhowl", HairStyle::Mohawk, Outfit::Vest,
             {Hex(0x5a6b2e), Hex(0x4a3526), Hex(0xc9a040), skinTan, Hex(0xe0402a), Hex(0xd0a020), Hex(0x2a1e18)},
             Build(1.08f, 1.3f, 1.4f, 1.1f, 0.94f, 0.94f), 5));
    v.push_back(
        Hero("elowen", "Elowen Sarr", HairStyle::LongMane, Outfit::Robe,
             {Hex(0xb89be8), Hex(0x5b3f8c), Hex(0xf5e6a8), skinPale, Hex(0xffb3d1), Hex(0x9a5cf0), Hex(0x5b3f8c)},
             Build(0.97f, 0.86f, 0.84f, 1.1f, 1.05f), 6, true, true));
    v.push_back(
        Hero("fennick", "Fennick Glass", HairStyle::Hood, Outfit::Tunic,
             {Hex(0x3f8f4a), Hex(0x6b4a2e), Hex(0xe8d070), skinFair, Hex(0xc8703a), Hex(0x7ad04a), Hex(0x4a3422)},
             Build(0.88f, 0.9f, 0.85f, 0.95f, 0.96f, 1.06f), 2));
    v.push_back(
        Hero("garo", "Garo Thune", HairStyle::Helmet, Outfit::Armour,
             {Hex(0xb87333), Hex(0x3a3a48), Hex(0xffd060), skinDeep, Hex(0x2a1a12), Hex(0xffa030), Hex(0x2c2c38)},
             Build(1.1f, 1.35f, 1.45f, 1.15f, 0.92f, 0.92f), 4));
    v.push_back(
        Hero("hesper", "Hesper Lyn", HairStyle::Ponytail, Outfit::Jacket,
             {Hex(0xd8283a), Hex(0x262a3a), Hex(0xf0f0f0), skinFair, Hex(0x1e2a5a), Hex(0xe03050), Hex(0x262a3a)},
             Build(0.96f, 0.88f, 0.86f, 1.08f, 1.06f), 4, true, true));
    v.push_back(
        Hero("ivo", "Ivo Kastrel", HairStyle::SweptBack, Outfit::Jacket,
             {Hex(0x1f1f26), Hex(0x34343e), Hex(0xe8b82a), skinWarm, Hex(0x3a2a5e), Hex(0xf0c030), Hex(0x16161c)},
             Build(1.1f, 1.0f, 0.95f, 0.95f, 1.1f), 4, false, true));
    v.push_back(
        Hero("juno", "Juno Veyl", HairStyle::Pixie, Outfit::Bodysuit,
             {Hex(0xf4f4f8), Hex(0x2ab3a6), Hex(0xff7a59), skinTan, Hex(0x5ee0b8), Hex(0x30c8a8), Hex(0x2ab3a6)},
             Build(0.92f, 0.85f, 0.84f, 1.1f, 1.08f), 4, true));
    v.push_back(
        Hero("korrin", "Korrin Ashvale", HairStyle::ShortBand, Outfit::Gi,
             {Hex(0x2f6fd0), Hex(0x1d2a48), Hex(0xf2f2f2), skinWarm, Hex(0x5a3a22), Hex(0x3a7ae0), Hex(0x1d2a48)},
             Build(1.0f, 1.0f, 1.0f), 1));
    v.push_back(
        Hero("lysa", "Lysa Drenn", HairStyle::SideSwept, Outfit::LongCoat,
             {Hex(0x6a2fa8), Hex(0x1e1630), Hex(0x70e0ff), skinPale, Hex(0x2a2f4a), Hex(0x70e0ff), Hex(0x1e1630)},
             Build(0.98f, 0.86f, 0.84f, 1.08f, 1.08f), 4, true, true));
    v.push_back(
        Hero("mordane", "Mordane Quill", HairStyle::LionMane, Outfit::Robe,
             {Hex(0x3a1a4a), Hex(0x1a1020), Hex(0xd83a5a), skinDeep, Hex(0xf0ece0), Hex(0xff3050), Hex(0x1a1020)},
             Build(1.12f, 1.15f, 1.1f, 1.0f, 1.05f), 4, false, true));
    v.push_back(
        Hero("talvi", "Talvi Rook", HairStyle::Topknot, Outfit::Vest,
             {Hex(0xf08a24), Hex(0x8a2a1a), Hex(0x2a6a5a), skinTan, Hex(0x2a1a14), Hex(0x8a5a2a), Hex(0x3a2418)},
             Build(0.93f, 1.22f, 1.3f, 1.15f, 0.9f), 4));
    v.push_back(
        Hero("orrin", "Orrin Embergrave", HairStyle::BandanaSpikes, Outfit::Armour,
             {Hex(0x8a2a20), Hex(0x2c2a2a), Hex(0xff8a2a), skinWarm, Hex(0x2a1c1a), Hex(0xff6a20), Hex(0x221a18)},
             Build(1.04f, 1.18f, 1.18f, 1.05f), 1));
    // Index 13 is the "talvi" entry. This has to follow the pushes, and the number must be updated
    // if the list is reordered.
    v[13].beard = true;
    // The five indices are the heroes built with the feminine flag: brivana, elowen, hesper, juno
    // and lysa. Blush is a separate flag, so a new feminine hero gets no cheek colour unless added
    // here.
    v[1].blush = v[4].blush = v[7].blush = v[9].blush = v[11].blush = true;
    return v;
}

// A small deterministic mixer so that a roster id always gets the same look.
uint32_t Hash(uint32_t x) {
    // Alternates folding high bits into low ones with multiplying by odd constants; unsigned
    // overflow simply wraps. Each step can be undone, so two different inputs can't give the same
    // result. Changing a shift or constant redraws the whole enemy roster and also reshuffles the
    // body types chosen by EnemyBodyType.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

std::vector<FighterLook> MakeEnemies() {
    // Styles enemies may draw. TwinBraids, Ponytail, ShortBand and SideSwept are left out, so they
    // stay particular to heroes. The table length is the divisor in the pick below, so adding an
    // entry to any of these tables changes that trait across the roster, not just for new enemies.
    static const HairStyle kHair[] = {HairStyle::Helmet,        HairStyle::Hood,       HairStyle::Mohawk,
                                      HairStyle::LionMane,      HairStyle::SpikyCrown, HairStyle::SweptBack,
                                      HairStyle::BandanaSpikes, HairStyle::Topknot,    HairStyle::LongMane,
                                      HairStyle::Pixie,         HairStyle::Bob};
    static const Outfit kOutfit[] = {Outfit::Armour,   Outfit::Vest,  Outfit::Bodysuit, Outfit::Robe,
                                     Outfit::LongCoat, Outfit::Tunic, Outfit::Gi,       Outfit::Jacket};
    // Menacing base hues: crimson, venom green, void purple, rust, steel, bone, abyss teal.
    static const uint32_t kPrimary[] = {0x8e1c2a, 0x3f7a28, 0x4a2a7a, 0x9a4a1c, 0x4a5468,
                                        0xc8bfa8, 0x1c5a6a, 0x6a1a5a, 0x2a2a3a, 0xa8741c};
    static const uint32_t kSecondary[] = {0x1c1822, 0x2a2430, 0x3a2a1c, 0x1a2a2a, 0x30202a};
    static const uint32_t kAccent[] = {0xff3a3a, 0xb8ff3a, 0xc070ff, 0xffa03a, 0x70d8ff, 0xffe070, 0x3affc8};
    static const uint32_t kSkin[] = {0xd8a07a, 0x8aa870, 0x8a90b8, 0xb07ac0, 0xc0c8d0, 0x9a6a48, 0xe8c4a0, 0x70a0a0};
    static const uint32_t kHairC[] = {0x101018, 0xe8e8f0, 0x7a1a1a, 0x3a6a2a, 0x5a2a8a, 0xd0a030, 0x2a4a7a};
    std::vector<FighterLook> v;
    for (int id = 0; id < FighterLooks::kEnemyCount; ++id) {
        // Multiplying spreads neighbouring ids apart before mixing, and the cast to unsigned makes
        // the overflow well defined. The hash depends on nothing but the id, so the roster comes
        // out the same on each run.
        uint32_t h = Hash(static_cast<uint32_t>(id) * 2654435761u + 17u);
        FighterLook l;
        // Keys count from 1 while ids count from 0: id 4 becomes "e5". This matches EnemySkinName,
        // and PaintHead recognises an enemy by the "e" followed by a digit, so the three must
        // change together.
        l.key = "e" + std::to_string(id + 1);
        l.displayName = l.key;
        // Every fifth enemy is a boss: ids 4, 9, 14 and so on. EnemyBodyType repeats this test to
        // hand out the big frame, so both must use the same rule.
        l.boss = (id + 1) % 5 == 0;
        // Each trait takes the hash from a different bit offset, so one word supplies them all.
        // The remainder keeps every index inside its table whatever the hash is; with eight
        // outfits, for example, the outfit is simply bits 4 to 6.
        l.hair = kHair[h % std::size(kHair)];
        l.outfit = kOutfit[(h >> 4) % std::size(kOutfit)];
        l.palette.primary = Hex(kPrimary[(h >> 8) % std::size(kPrimary)]);
        l.palette.secondary = Hex(kSecondary[(h >> 12) % std::size(kSecondary)]);
        l.palette.accent = Hex(kAccent[(h >> 15) % std::size(kAccent)]);
        l.palette.skin = Hex(kSkin[(h >> 18) % std::size(kSkin)]);
        l.palette.hair = Hex(kHairC[(h >> 21) % std::size(kHairC)]);
        // Enemy eyes reuse the accent colour, and the boots are a darker secondary, so these two
        // need no table and always match the rest of the outfit. Both lines must come after the
        // colours they read.
        l.palette.eyes = l.palette.accent;
        l.palette.boots = Shade(l.palette.secondary, 0.8f);
        l.sleeves = (h >> 24) % 3 == 0;
        // Two bits must both be zero, a one in four chance, and a helmet rules the beard out. The
        // hair has to be chosen before this line.
        l.beard = (h >> 26) % 4 == 0 && l.hair != HairStyle::Helmet;
        l.feminine = (h >> 27) % 4 == 0;
        // Rank rises by one for every nine ids and stops at 8: ids 0 to 8 start at rank 1, id 9 at
        // rank 2, and id 63 would be the first to reach 8.
        l.startRank = std::min(8, 1 + id / 9);
        l.build = FighterLooks::EnemyBodyBuild(FighterLooks::EnemyBodyType(id));
        v.push_back(l);
    }
    return v;
}

// Paints attachments in the rig's setup space: every point is given where it lies in the setup
// pose (design units) and is carried into the slot's bone.
class Painter {
public:
    // Takes a snapshot of the setup pose: the scale first, then the position and rotation of each
    // bone in design units. Bones changed after construction are not noticed. The skeleton is held
    // by reference, so it must outlive the Painter.
    Painter(SkeletonData& data, std::string skin, float unitsPerDesign) : data_(data), skin_(std::move(skin)) {
        int hip = data.FindBone("hip");
        // Rig units per design unit. The hip bone counts as 6 design units long, so a hip length
        // of 0.3 gives a scale of 0.05. The caller's value serves when there is no hip bone or its
        // length is not positive, which also keeps the divisions below away from zero on that
        // path.
        k_ = hip >= 0 && data.bones()[hip].length > 0 ? data.bones()[hip].length / 6.0f : unitsPerDesign;
        const auto& bones = data.bones();
        world_.resize(bones.size());
        for (size_t i = 0; i < bones.size(); ++i) {
            const auto& b = bones[i];
            // Bone offsets are divided by the scale here, so world_ is in design units throughout;
            // Local multiplies by the scale again on the way out.
            Vector2 local{b.x / k_, b.y / k_};
            if (b.parent < 0) {
                world_[i] = {local, b.rotation};
            } else {
                // Reads the parent's finished entry, so parents must come before their children in
                // the bone list. A child listed first would be placed from a parent that is still
                // unset.
                const W& p = world_[b.parent];
                float r = p.rot * engine::mathf::Deg2Rad;
                // Turns the child's offset by the parent's rotation, then adds the parent's
                // position. A child at (4, 0) under a parent at (0, 10) turned 90 degrees lands at
                // (0, 14). Rotations are in degrees and add up down the chain; bone scale plays no
                // part.
                world_[i] = {p.pos + Vector2{local.x * std::cos(r) - local.y * std::sin(r),
                                             local.x * std::sin(r) + local.y * std::cos(r)},
                             p.rot + b.rotation};
            }
        }
    }

    // A negative index from the lookup becomes a huge unsigned value, so at() throws
    // std::out_of_range instead of reading outside the list. Length behaves the same way.
    Vector2 Bone(const char* name) const { return world_.at(data_.FindBone(name)).pos; }
    float Length(const char* name) const { return data_.bones().at(data_.FindBone(name)).length / k_; }

    // The shape methods follow one pattern: points go through Local into the slot's bone, radii
    // are multiplied by the scale, and Put colours and stores the result. Callers therefore work
    // in setup-pose design units throughout. An outline of 0 means none.
    Attachment* Capsule(const char* slot, const std::string& name, Vector2 a, Vector2 b, float ra, float rb, Color fill,
                        float outline = kLine) {
        return Put(slot, name, Attachment::Capsule(Local(slot, a), Local(slot, b), ra * k_, rb * k_), fill, outline);
    }
    Attachment* Circle(const char* slot, const std::string& name, Vector2 c, float r, Color fill,
                       float outline = kLine) {
        return Put(slot, name, Attachment::Circle(Local(slot, c), r * k_), fill, outline);
    }
    Attachment* Ellipse(const char* slot, const std::string& name, Vector2 c, float rx, float ry, float rot, Color fill,
                        float outline = kLine) {
        // The tilt is given as seen in the setup pose, so the bone's own rotation is taken off
        // before storing. On a bone turned 90 degrees, a tilt of -14 is stored as -104 and still
        // appears as -14.
        float br = SlotRot(slot);
        return Put(slot, name, Attachment::Ellipse(Local(slot, c), rx * k_, ry * k_, rot - br), fill, outline);
    }
    Attachment* Poly(const char* slot, const std::string& name, std::vector<Vector2> pts, Color fill,
                     float outline = kLine) {
        // The points arrive by value, so converting them in place leaves the caller's list alone.
        // PaintHead depends on this when it paints the same jaw outline twice.
        for (auto& p : pts) p = Local(slot, p);
        return Put(slot, name, Attachment::Polygon(std::move(pts)), fill, outline);
    }
    // The slot's own attachment name.
    Attachment* Capsule(const char* slot, Vector2 a, Vector2 b, float ra, float rb, Color fill, float o = kLine) {
        // Passes the slot's name twice, as slot and as attachment. Use the longer form when one
        // slot needs several shapes, as with the open and closed hands.
        return Capsule(slot, slot, a, b, ra, rb, fill, o);
    }
    Attachment* Circle(const char* slot, Vector2 c, float r, Color fill, float o = kLine) {
        return Circle(slot, slot, c, r, fill, o);
    }
    Attachment* Ellipse(const char* slot, Vector2 c, float rx, float ry, float rot, Color fill, float o = kLine) {
        return Ellipse(slot, slot, c, rx, ry, rot, fill, o);
    }
    Attachment* Poly(const char* slot, std::vector<Vector2> pts, Color fill, float o = kLine) {
        return Poly(slot, slot, std::move(pts), fill, o);
    }

    // Default outline width in design units. It is public because PaintHead adds it to the skull's
    // radius to fake an outline of the same width.
    static constexpr float kLine = 1.15f;

private:
    // Setup pose of one bone: position in design units and total rotation in degrees.
    struct W {
        Vector2 pos;
        float rot;
    };
    float SlotRot(const char* slot) const {
        int s = data_.FindSlot(slot);
        return world_.at(data_.slots().at(s).bone).rot;
    }
    // The reverse of the constructor's transform: subtract the bone's position, turn back by its
    // rotation, then scale up to rig units. With the bone at (0, 10) turned 90 degrees, the point
    // (0, 14) comes out as (4, 0) times the scale.
    Vector2 Local(const char* slot, Vector2 p) const {
        int s = data_.FindSlot(slot);
        const W& w = world_.at(data_.slots().at(s).bone);
        Vector2 d = p - w.pos;
        float r = -w.rot * engine::mathf::Deg2Rad;
        return Vector2{d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)} * k_;
    }
    // The one place where shapes enter the skeleton, stored under the Painter's skin, the slot and
    // the attachment name. The line colour derives from the fill, so callers choose a width but
    // never an outline colour.
    Attachment* Put(const char* slot, const std::string& name, Attachment a, Color fill, float outline) {
        a.Fill(fill);
        if (outline > 0) a.Outline(InkFor(fill), outline * k_);
        return data_.SetAttachment(skin_, slot, name, std::move(a));
    }

    // Not owned; the finished shapes are written straight into it.
    SkeletonData& data_;
    std::string skin_;
    float k_ = 1;
    std::vector<W> world_;
};

// Offsets from the head's origin (the top of the neck), scaled with the head.
struct HeadFrame {
    // Setup-pose position of the head bone, in design units.
    Vector2 o;
    // Head scale, 1 for a head bone 18 design units long. The call operator applies it to
    // positions only, so radii passed to the Painter need their own multiplication by it.
    float s;
    // With the origin at (0, 80) and a scale of 0.5, H(4, 10) gives (2, 85). Moving or resizing
    // the head bone thus carries the whole face and hair along.
    Vector2 operator()(float x, float y) const { return o + Vector2{x, y} * s; }
    std::vector<Vector2> Pts(std::initializer_list<Vector2> pts) const {
        std::vector<Vector2> v;
        for (Vector2 p : pts) v.push_back((*this)(p.x, p.y));
        return v;
    }
};

void PaintHead(Painter& p, const FighterLook& look, const HeadFrame& H) {
    const Palette& c = look.palette;
    Color skin = c.skin, ink = InkFor(c.skin);
    const float s = H.s;
    // The head's silhouette: skull and jaw drawn dark first, then filled, so no seam shows.
    auto jaw = H.Pts({{-5.5f, 8},
                      {-4.5f, 3.2f},
                      {0, -0.2f},
                      {4.6f, -1.4f},
                      {7.4f, 0.4f},
                      {9.9f, 4.6f},
                      {10.7f, 8.6f},
                      {9.6f, 12},
                      {-4.5f, 12.5f}});
    // The feminine jaw moves only the lower points, which raises and softens the chin. The skull
    // end stays put so that it still meets the same circle.
    if (look.feminine)
        jaw = H.Pts({{-5.5f, 8},
                     {-4.5f, 3.6f},
                     {0.5f, 0.4f},
                     {4.8f, -0.8f},
                     {7.2f, 0.8f},
                     {9.7f, 4.8f},
                     {10.5f, 8.6f},
                     {9.6f, 12},
                     {-4.5f, 12.5f}});
    // The dark circle is larger than the skin circle by the line width, leaving a ring of ink of
    // 1.15 units around the skull. The width is added after scaling, so small and large heads get
    // equally heavy lines.
    p.Circle("head", H(1.5f, 9.6f), 9.2f * s + Painter::kLine, ink, 0);
    p.Poly("face", jaw, ink, Painter::kLine);
    p.Circle("head_fill", H(1.5f, 9.6f), 9.2f * s, skin, 0);
    p.Poly("face_fill", jaw, skin, 0);
    p.Ellipse("ear", H(-1.4f, 6.8f), 1.6f * s, 2.3f * s, 10, skin, 0.9f);
    // Drawn without an outline: the colour is less than half opaque, and the solid ink Put would
    // add would frame it.
    if (look.blush) p.Ellipse("cheek", H(7.6f, 4.2f), 1.6f * s, 0.9f * s, 0, Color(1, 0.45f, 0.5f, 0.45f), 0);
    // Eyes: white, iris in the hero's colour, a glint. Enemies have narrower, meaner eyes.
    float eh = look.key[0] == 'e' && look.key.size() <= 3 ? 1.9f : 2.5f;
    // Catches longer enemy keys such as "e100", which the length test above misses, while "elowen"
    // passes neither test and keeps the taller hero eyes. The cast matters because isdigit is
    // undefined for negative char values.
    if (look.key[0] == 'e' && std::isdigit(static_cast<unsigned char>(look.key[1]))) eh = 1.9f;
    p.Ellipse("eye_near", "eye_near", H(5.4f, 6.6f), 1.95f * s, eh * s, -6, Color::white(), 0.75f);
    p.Ellipse("iris_near", "iris_near", H(5.95f, 6.4f), 1.35f * s, (eh - 0.5f) * s, -6, c.eyes, 0.4f);
    p.Circle("glint", "glint", H(6.35f, 7.4f), 0.55f * s, Color::white(), 0);
    // Upper lash: a heavy line over the near eye, flicked out at the corner.
    p.Capsule("lash_near", "lash_near", H(3.3f, 6.6f + eh * 0.75f), H(7.2f, 6.4f + eh * 0.85f), 0.5f * s, 0.7f * s,
              kInk, 0);
    p.Ellipse("eye_far", "eye_far", H(9.25f, 6.7f), 0.95f * s, (eh - 0.2f) * s, -4, Color::white(), 0.7f);
    p.Ellipse("iris_far", "iris_far", H(9.4f, 6.5f), 0.72f * s, (eh - 0.7f) * s, -4, c.eyes, 0.35f);
    Color brow = Shade(c.hair, 0.55f);
    // Helmets and mohawks get darker brows than other styles, at 0.35 of the hair colour instead
    // of 0.55.
    if (look.hair == HairStyle::Helmet || look.hair == HairStyle::Mohawk) brow = Shade(c.hair, 0.35f);
    p.Capsule("brow_near", H(3.6f, 10.1f), H(7.3f, 9.3f), 0.8f * s, 0.55f * s, brow, 0.45f);
    p.Capsule("brow_far", H(8.3f, 9.4f), H(10.0f, 9.9f), 0.6f * s, 0.45f * s, brow, 0.45f);
    if (look.beard)
        p.Poly("beard",
               H.Pts({{-2, 5}, {0, 0.5f}, {4.6f, -3.2f}, {7.6f, -1.2f}, {9.9f, 3.6f}, {8.6f, 4.6f}, {6, 3}, {2, 5.5f}}),
               c.hair);
}

// Paints the chosen hairstyle and then, from form 4, the rank headpiece. The styles share a small
// set of slots, so a slot's name does not promise its content: "hair_back" may be hair, a hood or
// the tails of a band. A style with no case in the switch gets no hair at all.
void PaintHair(Painter& p, const FighterLook& look, const HeadFrame& H, int form) {
    const Palette& c = look.palette;
    Color hair = c.hair, dark = Shade(c.hair, 0.78f), shine = Lighten(c.hair, 0.45f);
    // The common skull cap with its highlight. The shrink pulls the crown and sides inward for
    // close-cropped styles, while the points along the hairline stay fixed: at 1.0 the front crown
    // point drops from 19.6 to 18.6 and the brow edge does not move. The highlight does not shrink
    // with it.
    auto cap = [&](float shrink = 0) {
        p.Poly("hair_cap",
               H.Pts({{-8.2f, 6},
                      {-9.8f + shrink, 11},
                      {-7.4f + shrink, 16.6f},
                      {-1.2f, 20 - shrink},
                      {5, 19.6f - shrink},
                      {9.6f - shrink, 16.2f},
                      {11, 12},
                      {4, 13.2f}}),
               hair);
        p.Capsule("hair_shine", H(-3.5f, 16.4f), H(3, 18.4f), 0.9f * H.s, 0.7f * H.s, shine, 0);
    };
    switch (look.hair) {
        case HairStyle::SpikyCrown:
            cap();
            p.Poly("hair_top1", H.Pts({{-7, 14}, {0, 18.5f}, {-8, 32}}), hair);
            p.Poly("hair_top2", H.Pts({{-2, 17}, {7, 17.5f}, {5.5f, 33}}), hair);
            p.Poly("hair_top3", H.Pts({{-9, 9}, {-6, 17}, {-21, 23}}), hair);
            p.Poly("hair_back", H.Pts({{-8.5f, 4}, {-7, 14}, {-19, 7}}), dark);
            p.Poly("hair_fringe", H.Pts({{2, 17.6f}, {11.8f, 14.8f}, {10.8f, 9.2f}, {7, 12.6f}}), hair);
            p.Poly("hair_lock", H.Pts({{-3.5f, 14}, {1, 14}, {-1.5f, 4.5f}}), hair);
            break;
        case HairStyle::TwinBraids:
            cap();
            // The two braids differ in shade and slot, the far one dark and the near one in the
            // full hair colour. Both run far below the head's origin, to about y = -24.
            p.Capsule("hair_back", H(-7, 7), H(-9.5f, -24), 3.4f * H.s, 2.2f * H.s, dark);
            p.Capsule("hair_lock", H(-2.5f, 8), H(-1, -22), 3.2f * H.s, 2.1f * H.s, hair);
            p.Circle("hair_back2", H(-9.6f, -25.5f), 2.4f * H.s, c.accent);
            p.Poly("hair_fringe", H.Pts({{-1, 19.5f}, {8, 18}, {11.2f, 11.6f}, {3, 12.6f}}), hair);
            break;
        case HairStyle::Bob:
            cap();
            p.Poly("hair_back", H.Pts({{-10.5f, 1}, {-4, -0.5f}, {-4, 17}, {-10.8f, 12}}), dark);
            p.Poly("hair_lock", H.Pts({{-6, 2.2f}, {-2.8f, 0.6f}, {0.5f, 14}, {-7, 15}}), hair);
            p.Poly("hair_fringe", H.Pts({{-1, 19.6f}, {8, 18}, {7.5f, 10.8f}, {2.5f, 12.8f}}), hair);
            p.Poly("hair_top1", H.Pts({{5, 18.5f}, {11.6f, 13.5f}, {11, 8.4f}}), hair);
            break;
        // The braces are required because the case declares a local colour, and a jump to a later
        // case may not skip its initialisation. Hood and Helmet have them for the same reason.
        case HairStyle::Mohawk: {
            // Mostly skin with a little hair colour, for shaved sides. This style paints its own
            // "hair_cap" in place of the shared cap, which would be solid hair.
            Color stubble = Mix(c.skin, c.hair, 0.3f);
            p.Poly("hair_cap",
                   H.Pts({{-8.2f, 6},
                          {-9.6f, 11},
                          {-7.2f, 16.4f},
                          {-1, 19.7f},
                          {5, 19.4f},
                          {9.4f, 16},
                          {10.6f, 13},
                          {4, 14}}),
                   stubble);
            // A fin over the crown with three tall blades; the sides are shaved.
            p.Poly("hair_top1", H.Pts({{9.6f, 15.4f}, {-9.6f, 16.4f}, {-7, 22.2f}, {3, 23.6f}}), hair);
            p.Poly("hair_top2", H.Pts({{1, 22.6f}, {7.6f, 19}, {8.4f, 31}}), hair);
            p.Poly("hair_top3", H.Pts({{-6.4f, 21.6f}, {0.6f, 23.4f}, {-4.6f, 34}}), hair);
            p.Poly("hair_back", H.Pts({{-10.4f, 16}, {-6, 22.4f}, {-20, 26}}), dark);
            p.Capsule("hair_shine", H(-5, 20.6f), H(4, 21.8f), 0.8f * H.s, 0.6f * H.s, shine, 0);
            break;
        }
        case HairStyle::LongMane:
            cap();
            p.Poly("hair_back", H.Pts({{-9, 15}, {0, 19.5f}, {-1, 0}, {-6, -26}, {-15, -20}, {-13.5f, 2}}), dark);
            p.Poly("hair_back2", H.Pts({{-10, 12}, {-3, 16}, {-4, -4}, {-12, -14}, {-14, 0}}), hair);
            p.Poly("hair_fringe", H.Pts({{2, 18.6f}, {11.4f, 14}, {10.8f, 8.2f}, {6, 12}}), hair);
            p.Poly("hair_lock", H.Pts({{-3.4f, 12}, {1, 12}, {0.5f, -5}, {-3, -6}}), hair);
            break;
        case HairStyle::Hood: {
            // Hood cloth blends the outfit's two main colours so that it belongs to the clothes.
            // There is no cap here; just a tuft at the front takes the hair colour, and the
            // highlight is taken from the cloth.
            Color hood = Mix(c.primary, c.secondary, 0.35f);
            p.Poly("headgear",
                   H.Pts({{-10.4f, 7}, {-9.6f, 17}, {-2, 22.6f}, {6, 22}, {11, 16.4f}, {11.8f, 12}, {3, 13.6f}}), hood);
            p.Poly("hair_back", H.Pts({{-11.5f, 14}, {-4, 17}, {-2.5f, -2}, {-12, -5}, {-14.5f, 4}}),
                   Shade(hood, 0.78f));
            p.Poly("hair_fringe", H.Pts({{3, 14.2f}, {10.4f, 13.2f}, {8.6f, 9.6f}}), hair);
            p.Capsule("hair_shine", H(-3.5f, 20.5f), H(4, 21.4f), 0.9f * H.s, 0.7f * H.s, Lighten(hood, 0.35f), 0);
            break;
        }
        case HairStyle::Helmet: {
            Color metal = c.primary, trim = c.accent;
            p.Poly("headgear",
                   H.Pts({{-9.8f, 4.6f},
                          {-10.4f, 12},
                          {-6.4f, 18.8f},
                          {1, 21.2f},
                          {7.4f, 19.8f},
                          {11.4f, 15.2f},
                          {12, 11.2f},
                          {-1, 10.6f}}),
                   metal);
            // Here "hair_top1" is a plume in the accent colour, while the metal takes the primary
            // colour that Outfit::Armour also uses for its plate.
            p.Poly("hair_top1", H.Pts({{-3, 19.6f}, {3, 20.6f}, {-9, 31}}), trim);
            p.Capsule("hair_shine", H(-5, 16.6f), H(3, 19.4f), 1.0f * H.s, 0.7f * H.s, Lighten(metal, 0.45f), 0);
            p.Poly("hair_back", H.Pts({{-8.6f, 3}, {-5, 8}, {-12, 1}}), hair);
            break;
        }
        case HairStyle::Ponytail:
            cap();
            p.Circle("hair_top1", H(-5.5f, 17.5f), 2.6f * H.s, hair);
            p.Ellipse("hair_top2", H(-6.4f, 18.4f), 1.3f * H.s, 2.4f * H.s, 30, c.accent);
            p.Poly("hair_back", H.Pts({{-7, 20}, {-3, 17.4f}, {-12, -6}, {-22, 2}, {-17, 14}}), dark);
            p.Poly("hair_fringe", H.Pts({{3, 18.2f}, {11.4f, 14.4f}, {8.2f, 9.4f}, {4, 13}}), hair);
            break;
        case HairStyle::SweptBack:
            cap();
            p.Poly("hair_back", H.Pts({{-9, 8}, {-6, 18}, {-26, 13}}), dark);
            p.Poly("hair_top1", H.Pts({{-2, 19.4f}, {6, 18.4f}, {-14, 25}}), hair);
            p.Poly("hair_top2", H.Pts({{-8, 14}, {-3, 19}, {-22, 19}}), hair);
            p.Poly("hair_fringe", H.Pts({{5, 18}, {10.8f, 14.4f}, {2, 19.6f}}), hair);
            break;
        case HairStyle::Pixie:
            cap(0.6f);
            p.Poly("hair_fringe", H.Pts({{1, 19.2f}, {11.3f, 14}, {10.8f, 9.6f}, {6.4f, 11.6f}}), hair);
            p.Poly("hair_lock", H.Pts({{-4, 13}, {0, 13}, {-1.2f, 5}}), hair);
            p.Poly("hair_back", H.Pts({{-8.4f, 5}, {-8, 12}, {-13, 6}}), dark);
            break;
        case HairStyle::ShortBand:
            cap(0.8f);
            p.Poly("hair_fringe", H.Pts({{4, 17.6f}, {10.8f, 14.6f}, {9.8f, 11.2f}}), hair);
            p.Poly("hair_top1", H.Pts({{-4, 18.4f}, {2, 19.4f}, {-3, 24}}), hair);
            p.Poly("hair_top2", H.Pts({{-9, 12}, {-5, 17.5f}, {-13, 18}}), hair);
            p.Poly("headgear", H.Pts({{-9.8f, 11.4f}, {-9.4f, 14.2f}, {11.1f, 14.4f}, {11.4f, 11.8f}}), c.accent);
            // The band's loose ends hang behind the head in "hair_back", so this style has no back
            // hair of its own.
            p.Poly("hair_back", H.Pts({{-9, 12}, {-8.4f, 14}, {-18, 9}, {-17, 6}}), c.accent);
            break;
        case HairStyle::SideSwept:
            cap();
            p.Poly("hair_fringe", H.Pts({{1, 19.6f}, {11, 14.2f}, {10.4f, 6.6f}, {7.2f, 8.4f}, {3, 14}}), hair);
            p.Poly("hair_back", H.Pts({{-9, 15}, {-3, 19}, {-4, -1}, {-11.5f, -3}}), dark);
            break;
        case HairStyle::LionMane:
            // A mane of blades fanning back from the crown.
            p.Poly("hair_back", H.Pts({{-15, 2}, {-13, 20}, {-3, 23}, {1, 19}, {-3, -3}, {-11, -5}}), dark);
            p.Poly("hair_back2", H.Pts({{-13, 6}, {-5, 4}, {-24, -8}}), dark);
            cap();
            p.Poly("hair_top1", H.Pts({{0, 18}, {7, 18}, {11, 30}}), hair);
            p.Poly("hair_top2", H.Pts({{-6, 17}, {1, 19.5f}, {-7, 34}}), hair);
            p.Poly("hair_top3", H.Pts({{-9, 11}, {-6, 18}, {-28, 22}}), hair);
            p.Poly("hair_lock", H.Pts({{-4, 14}, {0.5f, 13}, {-8, 0}}), hair);
            p.Poly("hair_fringe", H.Pts({{3, 18}, {11.6f, 14.6f}, {9.4f, 8.8f}}), hair);
            break;
        case HairStyle::Topknot:
            // The strongest shrink of all the styles, so the hair looks pulled tight towards the
            // knot; the accent ellipse is the tie beneath it.
            cap(1.0f);
            p.Circle("hair_top1", H(-3, 21.6f), 4.0f * H.s, hair);
            p.Ellipse("hair_top2", H(-3, 18.4f), 3.2f * H.s, 1.2f * H.s, -6, c.accent);
            break;
        case HairStyle::BandanaSpikes:
            cap(0.4f);
            p.Poly("hair_top1", H.Pts({{-6, 16}, {0, 19.5f}, {-5, 27}}), hair);
            p.Poly("hair_top2", H.Pts({{0, 18.5f}, {6, 17.5f}, {4, 27}}), hair);
            p.Poly("hair_top3", H.Pts({{-9, 13}, {-6, 17}, {-16, 20}}), hair);
            // The bandana takes the primary colour to match the outfit, unlike ShortBand's, which
            // uses the accent.
            p.Poly("headgear", H.Pts({{-9.9f, 10.6f}, {-9.4f, 14.8f}, {11.2f, 14.6f}, {11.5f, 11.2f}}), c.primary);
            p.Poly("hair_back", H.Pts({{-9, 11.6f}, {-8.4f, 14}, {-20, 8.4f}, {-19, 5}}), c.primary);
            p.Poly("hair_back2", H.Pts({{-9, 11}, {-8.6f, 13}, {-17, 3}, {-15, 1.5f}}), Shade(c.primary, 0.8f));
            break;
    }
    // Rank form four: a visor or a circlet, for heads that have room for one.
    if (form >= 4) {
        Color gold = Hex(0xffd54a);
        // All three variants use the "visor" slot. A helmet gets an eye guard, open hair a gold
        // circlet, and the hood and the two headbands, which already cover the brow, just a small
        // gold stud at the front.
        if (look.hair == HairStyle::Helmet)
            p.Poly("visor", H.Pts({{2, 12.2f}, {12.4f, 12.6f}, {12.2f, 9.6f}, {3, 10.2f}}),
                   Mix(c.accent, Color::white(), 0.3f));
        else if (look.hair != HairStyle::Hood && look.hair != HairStyle::ShortBand &&
                 look.hair != HairStyle::BandanaSpikes)
            p.Poly("visor", H.Pts({{-9.6f, 12.6f}, {-9.2f, 14.4f}, {10.8f, 15.2f}, {11, 13.4f}}), gold, 0.9f);
        else
            p.Circle("visor", H(10.6f, 12.9f), 1.3f * H.s, gold, 0.8f);
    }
}

// Paints everything below the head. Joint positions come from the rig, so height and limb length
// are already in the bones; the build supplies only thickness and the width of shoulders and hips.
// Form 1 adds wrists and an emblem, 2 gold trim and shoulder pads, 3 rank-coloured marks with a
// cape or scarf, 4 a gold knee guard.
void PaintBody(Painter& p, const FighterLook& look, int form, Color rankColor) {
    const Palette& c = look.palette;
    const BodyBuild& b = look.build;
    const float bulk = b.bulk, sh = b.shoulders, hp = b.hips;
    // The trunk shapes take their heights from these bones but measure x from 0, not from the
    // bone, so they expect the spine to stand on the setup pose's vertical axis.
    Vector2 hip = p.Bone("hip"), chestB = p.Bone("chest"), neck = p.Bone("neck");
    float waist = p.Length("torso"), chestLen = p.Length("chest");
    Color skin = c.skin, skinBack = Shade(c.skin, 0.86f);
    Color top = c.primary, pants = c.secondary;
    // True only for outfits that leave the arm uncovered. Robe, LongCoat and Jacket are missing
    // from the list, so without the sleeves flag they still cover the upper arm and leave the
    // forearm bare.
    bool bareArms =
        !look.sleeves && (look.outfit == Outfit::Vest || look.outfit == Outfit::Gi || look.outfit == Outfit::Bodysuit ||
                          look.outfit == Outfit::Armour || look.outfit == Outfit::Tunic);
    Color trim = form >= 2 ? Hex(0xffd54a) : c.accent;
    // An unranked fighter gets trim dulled a third of the way towards the secondary colour; form 1
    // shows the pure accent and form 2 onward gold. Each step looks richer than the one before.
    if (form == 0) trim = Mix(c.accent, c.secondary, 0.35f);

    // Arms: the far one a shade darker.
    for (int side = 0; side < 2; ++side) {
        bool front = side == 1;
        const char* ua = front ? "upper_arm_f" : "upper_arm_b";
        const char* fa = front ? "forearm_f" : "forearm_b";
        const char* hd = front ? "hand_f" : "hand_b";
        float d = front ? 1.0f : 0.84f;
        Vector2 sh0 = p.Bone(ua), el = p.Bone(fa), wr = p.Bone(hd);
        Color armSkin = front ? skin : skinBack;
        // Arms under armour show the secondary colour, so they contrast with the plate. The armC
        // colour for the arm highlight below repeats this choice and must follow any change here.
        Color sleeve = Shade(look.outfit == Outfit::Armour ? c.secondary : top, d);
        Color upper = bareArms ? armSkin : sleeve;
        Color lower = look.sleeves ? sleeve : armSkin;
        p.Capsule(ua, sh0, el, 4.7f * bulk, 3.9f * bulk, upper);
        p.Capsule(fa, el, wr, 3.9f * bulk, 3.2f * bulk, lower);
        if (!bareArms && !look.sleeves) {
        } else if (bareArms && (look.outfit == Outfit::Gi || look.outfit == Outfit::Tunic)) {
            // A short sleeve over the bare arm, reaching 45% of the way to the elbow. Its radius
            // is larger than the arm's 4.7 × bulk so that cloth shows around the skin.
            p.Capsule(front ? "sleeve_f" : "sleeve_b", sh0 + Vector2{0, 1}, Vector2::Lerp(sh0, el, 0.45f), 5.4f * bulk,
                      4.8f * bulk, Shade(top, d));
        }
        Color glove = look.outfit == Outfit::Armour ? Shade(c.accent, 0.8f * d) : Shade(c.accent, d);
        // Armour and Gi have wrist guards from the start, and other outfits gain them at form 1.
        // They cover the last 45% of the forearm and turn gold at form 2.
        if (form >= 1 || look.outfit == Outfit::Armour || look.outfit == Outfit::Gi)
            p.Capsule(front ? "wrist_f" : "wrist_b", Vector2::Lerp(el, wr, 0.55f), wr, 3.7f * bulk, 3.6f * bulk,
                      form >= 2 ? Shade(trim, d) : glove);
        Color fist = (look.outfit == Outfit::Armour || look.outfit == Outfit::Jacket) ? Shade(c.secondary, d) : armSkin;
        Vector2 fistC = wr + Vector2{0.4f, -2.8f * bulk};
        p.Circle(hd, hd, fistC, 3.4f * bulk, fist);
        // A second shape in the same hand slot, named for example "hand_f_open", beside the fist
        // that carries the slot's own name. Its length of 4.2 ignores bulk, so heavy builds get
        // wider palms but not longer ones.
        p.Ellipse(hd, std::string(hd) + "_open", wr + Vector2{0.2f, -3.6f}, 2.6f * bulk, 4.2f, 0, fist);
        // Rank shoulder pads. Armour paints its own pads into these same slots further down, but
        // only below form 2, so the two sets never meet.
        if (form >= 2)
            p.Ellipse(front ? "shoulder_f" : "shoulder_b", sh0 + Vector2{front ? 0.6f : -0.6f, -0.4f}, 5.4f * bulk,
                      3.9f * bulk, front ? -14.0f : 14.0f,
                      Shade(form >= 4 ? Hex(0xffc83a) : Mix(c.accent, Hex(0x3a3a4a), 0.45f), d));
    }
    if (form >= 3)
        p.Capsule("mark_arm", Vector2::Lerp(p.Bone("forearm_f"), p.Bone("hand_f"), 0.1f) + Vector2{1.2f, 0},
                  Vector2::Lerp(p.Bone("forearm_f"), p.Bone("hand_f"), 0.5f) + Vector2{1.2f, 0}, 0.9f, 0.6f,
                  rankColor.WithAlpha(0.9f), 0);

    // Legs.
    for (int side = 0; side < 2; ++side) {
        bool front = side == 1;
        const char* th = front ? "thigh_f" : "thigh_b";
        const char* sn = front ? "shin_f" : "shin_b";
        const char* ft = front ? "foot_f" : "foot_b";
        const char* bt = front ? "boot_f" : "boot_b";
        float d = front ? 1.0f : 0.84f;
        Vector2 h0 = p.Bone(th), kn = p.Bone(sn), an = p.Bone(ft);
        Color leg = Shade(pants, d);
        // A feminine bodysuit is one colour from chest to ankle. The thigh highlight and the
        // pelvis repeat this test, and all three must agree or the suit breaks at a joint.
        if (look.outfit == Outfit::Bodysuit) leg = Shade(look.feminine ? c.primary : pants, d);
        // Hips have only a slight effect on the thigh: hips of 1.12 widen it by about 1%, on top
        // of the full effect of bulk.
        p.Capsule(th, h0, kn, 5.5f * bulk * (0.9f + 0.1f * hp), 4.2f * bulk, leg);
        p.Capsule(sn, kn, an + Vector2{0, 1}, 4.1f * bulk, 3.0f * bulk, leg);
        Color boot = Shade(c.boots, d);
        p.Capsule(bt, Vector2::Lerp(kn, an, 0.5f), an + Vector2{0, 0.5f}, 4.3f * bulk, 3.7f * bulk, boot);
        // Feet grow far more slowly than limbs: a bulk of 1.4 gives a factor of 1.06, so the toe
        // reaches about 9.9 units instead of 9.3. The sole stays 2.5 below the ankle for every
        // build, so all fighters stand at the same depth.
        float fl = 1.0f + 0.15f * (bulk - 1);
        p.Poly(ft,
               {an + Vector2{-3.6f * fl, 2.2f}, an + Vector2{-3.9f * fl, -2.5f}, an + Vector2{8.6f * fl, -2.5f},
                an + Vector2{9.3f * fl, -0.6f}, an + Vector2{5, 2.6f}},
               boot);
        if (front && form >= 4) p.Ellipse("knee_f", kn + Vector2{1.5f, 0}, 3.4f * bulk, 4.2f * bulk, 0, Hex(0xffd54a));
    }

    // One light band down the near side of the chest, thigh and upper arm.
    {
        // The highlights are lightened versions of what lies beneath, so these colours repeat the
        // choices made for the arms, legs and trunk. A new outfit with different colouring needs
        // its case here too.
        Color chestC = look.outfit == Outfit::Vest ? skin : top;
        Vector2 ua = p.Bone("upper_arm_f"), el = p.Bone("forearm_f");
        Color armC = bareArms ? skin : (look.outfit == Outfit::Armour ? c.secondary : top);
        p.Capsule("arm_shine", ua + Vector2{1.8f * bulk, -2}, Vector2::Lerp(ua, el, 0.8f) + Vector2{1.6f * bulk, 0},
                  0.9f * bulk, 0.6f * bulk, Lighten(armC, 0.4f).WithAlpha(0.85f), 0);
        Vector2 th = p.Bone("thigh_f"), kn = p.Bone("shin_f");
        Color legC = look.outfit == Outfit::Bodysuit && look.feminine ? c.primary : pants;
        p.Capsule("thigh_shine", th + Vector2{2.6f * bulk, -3}, Vector2::Lerp(th, kn, 0.8f) + Vector2{2.2f * bulk, 0},
                  1.0f * bulk, 0.7f * bulk, Lighten(legC, 0.3f).WithAlpha(0.8f), 0);
        // The same chest half-width as cw below, needed here before that is declared. Keep both at
        // the same factor, or the highlight drifts off the chest.
        float cw0 = 8.2f * sh;
        p.Capsule("chest_shine", {cw0 * 0.62f, chestB.y + chestLen * 0.25f}, {cw0 * 0.55f, neck.y - 3}, 1.0f, 0.8f,
                  Lighten(chestC, 0.35f).WithAlpha(0.8f), 0);
    }
    // Trunk.
    float cw = 8.2f * sh, ww = 7.2f * (0.6f + 0.4f * hp) * (0.8f + 0.2f * bulk);
    float top0 = neck.y + 0.5f;
    // The belly runs from 1 below the hip to 2 above the chest bone. It overlaps the chest by 3
    // units and the pelvis by 4, so the joints stay covered.
    p.Poly("torso", {{-ww, hip.y - 1}, {ww, hip.y - 1}, {cw * 0.92f, chestB.y + 2}, {-cw * 0.92f, chestB.y + 2}},
           look.outfit == Outfit::Vest ? skin : top);
    std::vector<Vector2> chest = {{-cw * 0.92f, chestB.y - 1},
                                  {cw * 0.92f, chestB.y - 1},
                                  {cw * 1.02f, chestB.y + chestLen * 0.55f},
                                  {cw * 0.95f, neck.y - 1.5f},
                                  {3.5f, top0},
                                  {-4, top0},
                                  {-cw, neck.y - 2},
                                  {-cw * 1.02f, chestB.y + chestLen * 0.5f}};
    // Adds a fuller point on the near side. It must go at position 2, between its lower and upper
    // neighbours, because the outline is walked in order and a point elsewhere would make it cross
    // itself.
    if (look.feminine) chest.insert(chest.begin() + 2, Vector2{cw * 1.12f, chestB.y + chestLen * 0.38f});
    p.Poly("chest", chest, look.outfit == Outfit::Vest ? skin : top);
    float hw = 8.4f * hp * (0.85f + 0.15f * bulk);
    p.Poly("pelvis",
           {{-hw, hip.y + 3},
            {hw, hip.y + 3},
            {hw * 1.04f, hip.y - 4},
            {hw * 0.6f, hip.y - 8},
            {-hw * 0.6f, hip.y - 8},
            {-hw * 1.04f, hip.y - 4}},
           look.outfit == Outfit::Bodysuit && look.feminine ? c.primary : pants);
    // The belt keeps the pure accent below form 2, even at form 0 where the other trim is dulled.
    // A Gi ignores this colour and wears a darkened secondary belt at any rank.
    Color beltC = form >= 2 ? trim : c.accent;
    if (look.outfit == Outfit::Robe || look.outfit == Outfit::Gi)
        p.Poly("belt",
               {{-hw - 0.3f, hip.y + 4.2f},
                {hw + 0.3f, hip.y + 4.2f},
                {hw + 0.3f, hip.y - 0.2f},
                {-hw - 0.3f, hip.y - 0.2f}},
               look.outfit == Outfit::Gi ? Shade(c.secondary, 0.9f) : beltC);
    else
        p.Poly("belt",
               {{-hw - 0.3f, hip.y + 3.6f},
                {hw + 0.3f, hip.y + 3.6f},
                {hw + 0.3f, hip.y + 0.6f},
                {-hw - 0.3f, hip.y + 0.6f}},
               beltC);
    // A Gi gets a hanging belt end at the near hip and a Robe nothing; the rest get a small
    // buckle, which turns gold at form 1, one step before the trim does.
    if (look.outfit == Outfit::Gi)
        p.Poly("belt_knot",
               {{hw - 4, hip.y + 3}, {hw - 1, hip.y + 3}, {hw + 1.5f, hip.y - 7}, {hw - 2.5f, hip.y - 6.5f}},
               Shade(c.secondary, 0.9f));
    else if (look.outfit != Outfit::Robe)
        p.Poly("belt_knot", {{1.6f, hip.y + 3.9f}, {5.6f, hip.y + 3.9f}, {5.6f, hip.y + 0.3f}, {1.6f, hip.y + 0.3f}},
               form >= 1 ? Hex(0xffd54a) : Lighten(c.accent, 0.3f), 0.8f);

    // The outfit's own regions on the chest.
    switch (look.outfit) {
        case Outfit::Gi:
            p.Poly("chest_detail", {{-1.5f, top0}, {5.2f, top0}, {2.4f, chestB.y + chestLen * 0.3f}}, skin, 0.9f);
            p.Poly(
                "chest_trim",
                {{5.2f, top0}, {7, top0 - 1}, {3.6f, chestB.y + chestLen * 0.22f}, {2.4f, chestB.y + chestLen * 0.3f}},
                trim, 0.7f);
            break;
        case Outfit::Bodysuit:
            p.Poly("chest_detail",
                   {{-cw * 0.98f, chestB.y + chestLen * 0.45f},
                    {cw * 1.02f, chestB.y + chestLen * 0.5f},
                    {cw * 0.95f, neck.y - 1.5f},
                    {3.5f, top0},
                    {-4, top0},
                    {-cw, neck.y - 2}},
                   c.secondary, 0.8f);
            p.Poly("chest_trim", {{-4, top0 + 1.2f}, {3.5f, top0 + 1.2f}, {3.8f, top0 - 1.2f}, {-4.2f, top0 - 1.2f}},
                   trim, 0.7f);
            break;
        case Outfit::LongCoat:
            p.Poly("chest_detail", {{0.5f, top0}, {5.6f, top0}, {4.4f, chestB.y - 1}, {1.6f, chestB.y - 1}},
                   c.secondary, 0.8f);
            p.Poly("chest_trim", {{5.6f, top0}, {7.4f, top0}, {5.8f, chestB.y - 1}, {4.4f, chestB.y - 1}}, trim, 0.7f);
            // The coat tail hangs behind, 32 units below the hip and darker than the coat's front.
            // For comparison, the Robe's skirt hangs 26 units and the Tunic's 12.
            p.Poly("coat_back",
                   {{-hw, hip.y + 2}, {hw * 0.3f, hip.y + 2}, {-hw * 0.2f, hip.y - 32}, {-hw - 8, hip.y - 30}},
                   Shade(top, 0.82f));
            break;
        case Outfit::Vest:
            // A vest's chest is painted in skin colour, so the two panels here are the garment
            // itself and the gap between them is the bare chest. That is why both take the top
            // colour, not the secondary or trim.
            p.Poly("chest_detail",
                   {{-cw * 0.98f, chestB.y - 1}, {-1.5f, chestB.y - 1}, {-0.5f, top0}, {-4, top0}, {-cw, neck.y - 2}},
                   top, 0.8f);
            p.Poly("chest_trim",
                   {{5.5f, chestB.y - 1},
                    {cw * 0.95f, chestB.y - 1},
                    {cw * 1.02f, chestB.y + chestLen * 0.55f},
                    {cw * 0.95f, neck.y - 1.5f},
                    {6.5f, top0 - 1}},
                   top, 0.8f);
            // Uses the same slot and attachment name as the belly polygon above, and tapers from
            // the waist's width to the chest's.
            p.Capsule("torso", "torso", {0, hip.y + 2}, {0, chestB.y + 1}, ww * 0.98f, cw * 0.9f, skin);
            break;
        case Outfit::Robe:
            p.Poly("chest_detail", {{-1, top0}, {5.8f, top0}, {cw * 0.95f, chestB.y - 1}, {4, chestB.y - 1}},
                   c.secondary, 0.8f);
            p.Poly("chest_trim", {{-1, top0}, {0.8f, top0}, {5.6f, chestB.y - 1}, {4, chestB.y - 1}}, trim, 0.7f);
            p.Poly("skirt", {{-hw - 1, hip.y + 1}, {hw + 1, hip.y + 1}, {hw + 6, hip.y - 26}, {-hw - 5, hip.y - 26}},
                   top);
            break;
        case Outfit::Tunic:
            p.Poly("chest_detail",
                   {{-cw * 0.9f, chestB.y + chestLen * 0.2f},
                    {-cw * 0.6f, chestB.y - 1},
                    {cw * 0.9f, neck.y - 1.5f},
                    {cw * 0.6f, top0}},
                   c.secondary, 0.8f);
            p.Poly("skirt",
                   {{-hw - 0.5f, hip.y + 1}, {hw + 0.5f, hip.y + 1}, {hw + 2.5f, hip.y - 12}, {-hw - 2, hip.y - 12}},
                   top);
            break;
        case Outfit::Armour:
            p.Poly("chest_detail",
                   {{-cw * 0.9f, chestB.y + 1},
                    {cw * 0.95f, chestB.y + 1},
                    {cw * 1.08f, chestB.y + chestLen * 0.6f},
                    {cw * 0.8f, neck.y - 0.5f},
                    {-cw * 0.8f, neck.y - 1.5f},
                    {-cw * 0.98f, chestB.y + chestLen * 0.55f}},
                   Mix(c.primary, Color::white(), 0.12f), 0.9f);
            p.Capsule("chest_trim", {-cw * 0.6f, chestB.y + chestLen * 0.55f}, {cw * 0.8f, chestB.y + chestLen * 0.6f},
                      0.8f, 0.8f, Lighten(c.primary, 0.45f), 0);
            // From form 2 the arm loop has already put rank pads into these slots, so the armour's
            // larger plates are painted only below that.
            if (form < 2)
                for (int side = 0; side < 2; ++side) {
                    bool front = side == 1;
                    Vector2 s0 = p.Bone(front ? "upper_arm_f" : "upper_arm_b");
                    p.Ellipse(front ? "shoulder_f" : "shoulder_b", s0 + Vector2{front ? 0.8f : -0.8f, -0.4f},
                              6.2f * bulk, 4.4f * bulk, front ? -18.0f : 18.0f, Shade(c.primary, front ? 1 : 0.84f));
                }
            break;
        case Outfit::Jacket:
            p.Poly("chest_detail", {{0, top0}, {6, top0}, {5, chestB.y - 1}, {1.5f, chestB.y - 1}}, c.accent, 0.8f);
            p.Poly("chest_trim", {{-4.5f, top0 + 1.6f}, {6.8f, top0 + 1.6f}, {7.4f, top0 - 1.4f}, {-5, top0 - 1.4f}},
                   Shade(top, 0.75f), 0.8f);
            break;
    }
    if (look.outfit == Outfit::Vest) {
        // Re-drawn so the bare chest reads over the vest's far panel.
    }

    // Neck, scarf, cape.
    p.Capsule("neck", neck + Vector2{0, -2}, neck + Vector2{0.4f, 4.5f}, 3.1f * (0.8f + 0.2f * bulk),
              3.0f * (0.8f + 0.2f * bulk), skin);
    // Emblems and marks of the rank forms.
    if (form >= 1) {
        Vector2 e{cw * 0.45f, chestB.y + chestLen * 0.55f};
        // The vest is open where the emblem would normally sit, so it moves across to the far
        // panel.
        if (look.outfit == Outfit::Vest) e = {-cw * 0.5f, chestB.y + chestLen * 0.5f};
        p.Poly("emblem", {e + Vector2{0, 2.4f}, e + Vector2{2, 0}, e + Vector2{0, -2.4f}, e + Vector2{-2, 0}},
               form >= 3 ? Lighten(rankColor, 0.3f) : trim, 0.7f);
    }
    if (form >= 3) {
        // Key length plus form decides between cape and scarf, so a fighter swaps from one to the
        // other between forms 3 and 4. "aurex" has five letters: 5 + 3 is even and gives a cape, 5
        // + 4 is odd and gives a scarf. Bosses always wear the cape.
        if ((look.key.size() + form) % 2 == 0 || look.boss)
            p.Poly("cape", {{-cw + 1, neck.y - 1}, {3, neck.y}, {-hw * 0.5f, hip.y - 38}, {-hw - 16, hip.y - 34}},
                   form >= 4 ? Mix(c.secondary, rankColor, 0.35f) : Shade(c.secondary, 0.9f));
        else
            p.Ellipse("scarf", neck + Vector2{0.6f, 0.8f}, 6.4f * sh, 3.2f, -8, Mix(c.accent, rankColor, 0.3f));
        // The mark is stored for every outfit from form 3, but its alpha is 0 except on a Vest,
        // where it lies on bare skin. On other outfits the slot is filled and shows nothing.
        p.Poly("mark_chest",
               {{-cw * 0.6f, chestB.y + 2},
                {-cw * 0.45f, chestB.y + 2},
                {-cw * 0.1f, chestB.y + chestLen * 0.7f},
                {-cw * 0.25f, chestB.y + chestLen * 0.7f}},
               rankColor.WithAlpha(look.outfit == Outfit::Vest ? 0.85f : 0.0f), 0);
    }
    (void)waist;
}

}  // namespace

// The list is built on the first call and kept until the program ends, so references to its
// entries stay valid. The language guarantees that a static local is initialised once, even when
// threads race to it.
const std::vector<FighterLook>& FighterLooks::Heroes() {
    static const std::vector<FighterLook> heroes = MakeHeroes();
    return heroes;
}

// Clamps the id instead of failing: -3 gives the first enemy and anything too large the last.
// EnemySkinName does not clamp, so for such ids the look and the skin name would not belong
// together.
const FighterLook& FighterLooks::Enemy(int rosterId) {
    static const std::vector<FighterLook> enemies = MakeEnemies();
    return enemies.at(static_cast<size_t>(std::clamp(rosterId, 0, kEnemyCount - 1)));
}

// Ids outside 0 to kHeroCount - 1 yield an empty key, unlike Enemy, which falls back to its
// nearest entry.
std::string FighterLooks::HeroKey(int heroId) {
    if (heroId < 0 || heroId >= kHeroCount) return {};
    return Heroes()[heroId].key;
}

// Linear search with an exact, case-sensitive match; returns -1 when no hero has the key, a value
// HeroKey accepts and answers with an empty string.
int FighterLooks::HeroIdByKey(std::string_view key) {
    for (int i = 0; i < kHeroCount; ++i)
        if (Heroes()[i].key == key) return i;
    return -1;
}

// Heroes have one skin per form: id 0 at form 3 is "aurex_form3". Enemy skin names carry no form.
std::string FighterLooks::HeroSkinName(int heroId, int form) {
    return HeroKey(heroId) + "_form" + std::to_string(form);
}
std::string FighterLooks::EnemySkinName(int rosterId) { return "e" + std::to_string(rosterId + 1); }

int FighterLooks::EnemyBodyType(int rosterId) {
    if ((rosterId + 1) % 5 == 0) return 6;  // bosses: the big frame
    // Adds a different offset from the one in MakeEnemies, so the body type is drawn separately
    // from the hair and outfit. The remainder keeps it within 0 to 5; type 6 is reached only
    // through the boss test.
    return static_cast<int>(Hash(static_cast<uint32_t>(rosterId) + 991u) % 6);
}

BodyBuild FighterLooks::EnemyBodyBuild(int type) {
    // The arguments are height, shoulders, bulk, hips, legs and head, with the last three
    // defaulting to 1. Type 6, and any unknown number, falls through to the boss frame.
    switch (type) {
        case 0:
            return Build(1.0f, 1.0f, 1.0f);  // soldier
        case 1:
            return Build(0.92f, 0.86f, 0.82f, 1.0f, 1.08f);  // lean striker
        case 2:
            return Build(1.08f, 1.3f, 1.4f, 1.1f, 0.92f, 0.92f);  // brute
        case 3:
            return Build(1.12f, 0.95f, 0.9f, 0.95f, 1.14f);  // tall
        case 4:
            return Build(0.86f, 1.15f, 1.25f, 1.1f, 0.86f, 1.05f);  // squat
        case 5:
            return Build(0.96f, 0.9f, 0.86f, 1.12f, 1.06f);  // agile
        default:
            return Build(1.16f, 1.35f, 1.45f, 1.12f, 1.0f, 0.95f);  // boss
    }
}

// Paints the shapes that don't depend on a fighter's look. The shut eyes use the same slots as the
// open ones from PaintHead but other attachment names, so a blink needs no artwork in each
// fighter's skin.
void PaintDefaultSkin(SkeletonData& data, float unitsPerDesign) {
    Painter p(data, "default", unitsPerDesign);
    float hs = 1;
    // The head bone sits at the top of the neck; its length is 18 × the head scale.
    hs = p.Length("head") / 18.0f;
    HeadFrame H{p.Bone("head"), hs};
    p.Capsule("eye_near", "eye_near_shut", H(3.9f, 6.2f), H(7.1f, 6.0f), 0.55f * hs, 0.45f * hs, kInk, 0);
    p.Capsule("eye_far", "eye_far_shut", H(8.5f, 6.2f), H(9.9f, 6.4f), 0.45f * hs, 0.4f * hs, kInk, 0);
    p.Capsule("mouth", "mouth", H(6.6f, 2.3f), H(8.6f, 2.7f), 0.38f * hs, 0.32f * hs, Hex(0x5a2028), 0);
    // The shouting mouth shares the "mouth" slot with the closed one and differs by attachment
    // name.
    p.Ellipse("mouth", "mouth_shout", H(7.7f, 2.2f), 1.35f * hs, 1.1f * hs, 10, Hex(0x8a1e2e), 0.6f);
}

void PaintSkin(SkeletonData& data, const std::string& skinName, const FighterLook& look, int form, Color rankColor,
               float unitsPerDesign) {
    // The skin is created before the Painter stores anything under its name. The caller then gets
    // a complete fighter for one form; other forms need further calls with their own skin names.
    data.GetOrAddSkin(skinName);
    Painter p(data, skinName, unitsPerDesign);
    HeadFrame H{p.Bone("head"), p.Length("head") / 18.0f};
    PaintBody(p, look, form, rankColor);
    PaintHead(p, look, H);
    PaintHair(p, look, H, form);
    // Bosses earn the cheek mark one form earlier than others, at 3 instead of 4.
    if (form >= 4 || (look.boss && form >= 3))
        p.Poly("mark_face", H.Pts({{4, 4.6f}, {6.6f, 4.2f}, {6.2f, 3.6f}, {4, 3.9f}}), rankColor.WithAlpha(0.95f), 0);
}

}  // namespace kf::art
