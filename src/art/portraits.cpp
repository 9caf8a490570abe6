/*
 * Draws fighters' pictures for menus: avatars, full cards, enemy intros and round skill buttons.
 * Each public drawing method checks its id, picks colours from the fighter's look and rank, then
 * paints background, bust, rim or ring and finally any marks on top. DrawBust does the shared work
 * of posing a rig and scaling it so that the head lands at a chosen spot and size. The rigs come
 * from HeroRig and EnemyRig, which keep the ones they build in static maps, so later drawings
 * reuse them.
 */
#include "art/portraits.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "art/art_library.hpp"
#include "art/fighter_looks.hpp"
#include "art/fighter_pose.hpp"
#include "art/fighter_rig.hpp"
#include "art/glyphs.hpp"
#include "art/rank_art.hpp"
#include "engine/anim/skeleton_library.hpp"

namespace kf::art {

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::Vector2;

namespace {

const Color kInk = Color::Hex(0x160d1f);
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Head centre of the posed rig (skeleton space): between the neck top and the crown.
Vector2 HeadCentre(const std::shared_ptr<const engine::SkeletonData>& rig, const char* anim, float t) {
    Vector2 neck, crown;
    // If either bone is missing the result is the zero vector, and DrawBust then places the
    // skeleton's origin where the head should go.
    if (!PoseBonePosition(rig, anim, t, "head", neck) || !PoseBonePosition(rig, anim, t, "hair_2", crown)) return {};
    return (neck + crown) * 0.5f;
}

struct Frame {
    Vector2 headAt;    // where the head centre goes, in the rect (0..1)
    float headHeight;  // share of the rect height the head takes
};

void DrawBust(DrawList& list, Rect r, const std::shared_ptr<const engine::SkeletonData>& rig, const std::string& skin,
              const char* anim, float t, Frame f, bool silhouette, bool grey, bool mirror = false) {
    if (!rig) return;
    Vector2 head = HeadCentre(rig, anim, t);
    // The head is about 20 design units tall; the hip bone tells the design unit (6 units long).
    int hip = rig->FindBone("hip");
    // A rig without a hip bone is assumed to be at the menu size, the one HeroRig and EnemyRig
    // build with.
    float unit = hip >= 0 ? rig->bones()[hip].length / 6.0f : FighterRig::kMenuUnitsPerDesign;
    // With a hip of length 6 the design unit is 1, so a rect 200 high and a headHeight of 0.5 give
    // 200 * 0.5 / 20 = 5, and the head comes out 100 high.
    float scale = r.height * f.headHeight / (20.0f * unit);
    PoseOptions o;
    o.scale = scale;
    o.yDown = true;
    o.flipX = mirror;
    float hx = mirror ? -head.x : head.x;
    // Solved backwards from the wanted head point: the head is drawn at position plus hx * scale
    // across and, as y is flipped, at position minus head.y * scale down. Mirroring reverses the
    // head's sideways offset, so without the sign change in hx a mirrored face would miss its
    // spot.
    o.position = {r.x + r.width * f.headAt.x - hx * scale, r.y + r.height * f.headAt.y + head.y * scale};
    o.grey = grey;
    if (silhouette) o.tint = Color(0.1f, 0.09f, 0.14f, 1);
    // The whole fighter is drawn at this scale; the clip is what cuts it down to the frame.
    list.PushClip(r);
    DrawFighterPose(list, rig, skin, anim, t, false, o);
    list.PopClip();
}

// The colour c counts only when dim is false; the dim version uses fixed greys and has no rays or
// glow.
void Backdrop(DrawList& list, Rect r, Color c, float radius, bool dim) {
    list.AddRoundedRect(r, radius, kInk);
    float u = std::min(r.width, r.height);
    Rect in{r.x + u * 0.04f, r.y + u * 0.04f, r.width - u * 0.08f, r.height - u * 0.08f};
    Color top = dim ? Color::Hex(0x5a5e68) : Mix(c, Color::white(), 0.15f);
    Color bottom = dim ? Color::Hex(0x2a2c34) : Shade(c, 0.3f);
    list.AddRoundedRect(in, radius * 0.8f, top, bottom);
    Vector2 centre{in.x + in.width * 0.5f, in.y + in.height * 0.42f};
    list.PushClip(in);
    if (!dim) {
        // Twelve rays start 30 degrees apart, each about 13 degrees wide. At 1.2 times the longer
        // side they reach past every corner, and the clip trims them.
        for (int i = 0; i < 12; ++i) {
            float a0 = i * engine::mathf::PI / 6, a1 = a0 + engine::mathf::PI / 14;
            float len = std::max(in.width, in.height) * 1.2f;
            Vector2 tri[3] = {centre, centre + Vector2{std::cos(a0), std::sin(a0)} * len,
                              centre + Vector2{std::cos(a1), std::sin(a1)} * len};
            list.AddConvexPolygon(tri, Color(1, 1, 1, 0.07f));
        }
        list.AddRadialGlow(centre, in.width * 0.55f, Mix(c, Color::white(), 0.65f).WithAlpha(0.7f), c.WithAlpha(0),
                           engine::BlendMode::Alpha);
    }
    list.PopClip();
}

Rect Inner(Rect r, float k) {
    float u = std::min(r.width, r.height) * k;
    return {r.x + u, r.y + u, r.width - 2 * u, r.height - 2 * u};
}

void Rim(DrawList& list, Rect r, Color c, float radius) {
    float u = std::min(r.width, r.height);
    list.AddRoundedRectOutline(r, radius, u * 0.045f, kInk);
    list.AddRoundedRectOutline(Inner(r, 0.03f), radius * 0.85f, u * 0.025f, Mix(c, Color::white(), 0.35f));
    list.AddRoundedRect({r.x + radius, r.y + u * 0.035f, r.width - radius * 2, u * 0.022f}, u * 0.01f,
                        Color(1, 1, 1, 0.55f));
}

}  // namespace

std::shared_ptr<const engine::SkeletonData> Portraits::HeroRig(int heroId) {
    if (heroId < 0 || heroId >= FighterLooks::kHeroCount) return nullptr;
    // The installed library is asked on every call, so its rig takes over as soon as it is
    // available, even if a fallback was already built. The map below holds only those fallbacks.
    if (ArtLibrary::Installed() && engine::SkeletonLibrary::Has(ArtLibrary::MenuPath(heroId)))
        return engine::SkeletonLibrary::Get(ArtLibrary::MenuPath(heroId));
    static std::map<int, std::shared_ptr<const engine::SkeletonData>> cache;
    auto& slot = cache[heroId];
    if (!slot) slot = ArtLibrary::BuildHeroRig(heroId, FighterRig::kMenuUnitsPerDesign);
    return slot;
}

std::shared_ptr<const engine::SkeletonData> Portraits::EnemyRig(int rosterId) {
    if (rosterId < 0 || rosterId >= FighterLooks::kEnemyCount) return nullptr;
    static std::map<int, std::shared_ptr<const engine::SkeletonData>> cache;
    int type = FighterLooks::EnemyBodyType(rosterId);
    // Keyed by body type, not by roster id, so enemies of one type share a rig; the skin name is
    // still looked up by roster id when drawing.
    auto& slot = cache[type];
    if (!slot) slot = ArtLibrary::BuildEnemyRig(type, FighterRig::kMenuUnitsPerDesign);
    return slot;
}

void Portraits::DrawHeroAvatar(DrawList& list, Rect r, int heroId, int form, bool locked) {
    if (heroId < 0 || heroId >= FighterLooks::kHeroCount) return;
    const FighterLook& look = FighterLooks::Heroes()[heroId];
    // A form out of range is pulled to the nearest valid one, while a bad hero id draws nothing.
    // This has to come before the rank and the skin name, which both use form.
    form = std::clamp(form, 0, FighterLooks::kFormCount - 1);
    Color c = RankArt::Color(look.startRank + form);
    float rad = std::min(r.width, r.height) * 0.16f;
    Backdrop(list, r, c, rad, locked);
    DrawBust(list, Inner(r, 0.05f), HeroRig(heroId), FighterLooks::HeroSkinName(heroId, form), "animation", 0,
             {{0.5f, 0.44f}, 0.5f}, locked, false);
    Rim(list, r, locked ? Color::Hex(0x7a7e88) : c, rad);
    if (locked) {
        float u = std::min(r.width, r.height);
        // On a 100 by 100 avatar the lock is 30 wide and starts 38 before the right and bottom
        // edges, leaving a margin of 8.
        Glyphs::Lock(list, {r.x + r.width - u * 0.38f, r.y + r.height - u * 0.38f, u * 0.3f, u * 0.3f},
                     Color::Hex(0xf0c040), kInk);
    }
}

void Portraits::DrawHeroCard(DrawList& list, Rect r, int heroId, int form, bool locked) {
    if (heroId < 0 || heroId >= FighterLooks::kHeroCount) return;
    const FighterLook& look = FighterLooks::Heroes()[heroId];
    form = std::clamp(form, 0, FighterLooks::kFormCount - 1);
    int rank = look.startRank + form;
    Color c = RankArt::Color(rank);
    float rad = std::min(r.width, r.height) * 0.1f;
    if (locked)
        Backdrop(list, r, c, rad, true);
    else
        RankArt::DrawCardBackground(list, r, rank);
    // The head takes 0.22 of the height here against 0.5 in the avatar, so much more of the body
    // fits inside the clip.
    DrawBust(list, Inner(r, 0.05f), HeroRig(heroId), FighterLooks::HeroSkinName(heroId, form), "animation", 0,
             {{0.5f, 0.26f}, 0.22f}, locked, false);
    Rim(list, r, locked ? Color::Hex(0x7a7e88) : c, rad);
    float u = std::min(r.width, r.height);
    // Locked cards keep the badge, although their backdrop and rim give up the rank colour.
    RankArt::DrawBadge(list, {r.x + u * 0.05f, r.y + u * 0.05f, u * 0.3f, u * 0.34f}, rank);
    if (locked)
        Glyphs::Lock(list, {r.x + r.width * 0.5f - u * 0.2f, r.y + r.height * 0.62f, u * 0.4f, u * 0.4f},
                     Color::Hex(0xf0c040), kInk);
}

void Portraits::DrawEnemyAvatar(DrawList& list, Rect r, int rosterId) {
    if (rosterId < 0 || rosterId >= FighterLooks::kEnemyCount) return;
    const FighterLook& look = FighterLooks::Enemy(rosterId);
    Color c = Mix(RankArt::Color(look.startRank), Color::Hex(0xb01a2a), 0.45f);
    float rad = std::min(r.width, r.height) * 0.16f;
    Backdrop(list, r, c, rad, false);
    // The last argument mirrors the enemy, which the hero drawings do not do; the head stays
    // centred because DrawBust allows for it.
    DrawBust(list, Inner(r, 0.05f), EnemyRig(rosterId), FighterLooks::EnemySkinName(rosterId), "animation", 0,
             {{0.5f, 0.44f}, 0.5f}, false, false, true);
    Rim(list, r, c, rad);
}

void Portraits::DrawEnemyIntro(DrawList& list, Rect r, int rosterId) {
    if (rosterId < 0 || rosterId >= FighterLooks::kEnemyCount) return;
    const FighterLook& look = FighterLooks::Enemy(rosterId);
    Color c = Mix(RankArt::Color(look.startRank), Color::Hex(0xa01020), 0.55f);
    float rad = std::min(r.width, r.height) * 0.1f;
    Backdrop(list, r, c, rad, false);
    DrawBust(list, Inner(r, 0.05f), EnemyRig(rosterId), FighterLooks::EnemySkinName(rosterId), "animation", 0,
             {{0.5f, 0.3f}, 0.22f}, false, false, true);
    Rim(list, r, c, rad);
    if (look.boss) {
        float u = std::min(r.width, r.height);
        // The stars sit at 36%, 50% and 64% of the width, which centres the row.
        for (int i = 0; i < 3; ++i)
            Glyphs::Star(list, {r.x + r.width * (0.36f + 0.14f * i), r.y + r.height - u * 0.1f}, u * 0.05f,
                         Color::Hex(0xffd23a), kInk);
    }
}

// A lock of 0 leaves the button in full colour, 1 puts a padlock over the centre, and 2 puts a
// smaller one above the letters LV. Any other value only greys the button.
void Portraits::DrawSkillButton(DrawList& list, Rect r, int heroId, int form, bool ultra, int lock) {
    if (heroId < 0 || heroId >= FighterLooks::kHeroCount) return;
    const FighterLook& look = FighterLooks::Heroes()[heroId];
    form = std::clamp(form, 0, FighterLooks::kFormCount - 1);
    Color energy = ultra ? Mix(RankArt::Color(look.startRank + form), Color::white(), 0.2f) : look.palette.eyes;
    bool off = lock != 0;
    // Replacing the colour before anything is drawn greys the discs, rays, beam, orb and ring
    // together, as they all derive from it.
    if (off) energy = Color::Hex(0x8a8e98);
    float u = std::min(r.width, r.height);
    Vector2 m{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    list.AddCircle(m, u * 0.5f, kInk);
    list.AddCircle(m, u * 0.46f, Shade(energy, 0.55f));
    list.AddCircle(m, u * 0.4f, Shade(energy, off ? 0.35f : 0.25f));
    // The move itself: an orb for the ultimate, a beam with rays for the ultra.
    Vector2 orb = m + Vector2{u * 0.14f, -u * 0.02f};
    if (ultra) {
        for (int i = 0; i < 8; ++i) {
            float a = i * engine::mathf::PI / 4 + 0.2f;
            Vector2 tri[3] = {orb, orb + Vector2{std::cos(a - 0.12f), std::sin(a - 0.12f)} * u * 0.42f,
                              orb + Vector2{std::cos(a + 0.12f), std::sin(a + 0.12f)} * u * 0.42f};
            list.AddConvexPolygon(tri, energy.WithAlpha(0.35f));
        }
        list.AddCapsule(orb, orb + Vector2{u * 0.3f, 0}, u * 0.1f, u * 0.06f, Mix(energy, Color::white(), 0.5f));
    }
    list.AddRadialGlow(orb, u * 0.3f, Mix(energy, Color::white(), 0.5f), energy.WithAlpha(0), engine::BlendMode::Alpha);
    list.AddCircle(orb, u * 0.1f, Mix(energy, Color::white(), 0.8f));
    // On a 100 by 100 button the head centre lands at (35, 43.6), left of the orb at (64, 48).
    // Drawn after the orb, the fighter overlaps its glow. A locked button greys the fighter
    // instead of turning it into a silhouette.
    DrawBust(list, {r.x + u * 0.08f, r.y + u * 0.1f, u * 0.6f, u * 0.8f}, HeroRig(heroId),
             FighterLooks::HeroSkinName(heroId, form), "animation", 0, {{0.45f, 0.42f}, 0.42f}, false, off);
    list.AddRing(m, u * 0.45f, u * 0.05f, Mix(energy, Color::white(), off ? 0.1f : 0.45f));
    if (lock == 1)
        Glyphs::Lock(list, {m.x - u * 0.22f, m.y - u * 0.2f, u * 0.44f, u * 0.44f}, Color::Hex(0xf0c040), kInk);
    if (lock == 2) {
        // This padlock ends at the button's centre and the word starts 0.04 of the size below it,
        // so the two do not overlap.
        Glyphs::Lock(list, {m.x - u * 0.16f, m.y - u * 0.32f, u * 0.32f, u * 0.32f}, Color::Hex(0xb8bcc6), kInk);
        Glyphs::Word(list, "LV", {m.x - u * 0.26f, m.y + u * 0.04f, u * 0.52f, u * 0.28f}, Color::Hex(0xffd23a), kInk,
                     Color(0, 0, 0, 0.5f));
    }
}

}  // namespace kf::art
