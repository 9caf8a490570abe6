/*
 * Builds the game's visual effects in code and registers each builder with the engine's templates
 * under a path name. A builder makes a node under the given parent, adds a playback component with
 * its life time, then stacks renderers and particle systems tuned by constants and a glow and core
 * colour. RegisterAll stores small lambdas that capture their colours and call the Build
 * functions, which return the root node. Shared state is limited to the style table, the generated
 * textures and the registry lists. Names and BaseNames run the registration first, so their lists
 * are filled whatever the order of calls.
 */
#include "art/effects.hpp"

#include <cmath>
#include <map>

#include "art/effects_renderers.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/time.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/image.hpp"

namespace kf::art {

using engine::BlendMode;
using engine::Color;
using engine::GameObject;
using engine::ParticleSystem;
using engine::Transform;
using engine::Vector2;

namespace {

// Combat light (sparks, beams, orbs) sorts on this layer, while dust, auras and ground rings use
// "Default". Orders are therefore compared within one layer at a time.
constexpr const char* kSkillLayer = "SKILL";

GameObject* Node(const char* name, Transform* parent, Vector2 pos = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({pos.x, pos.y, 0});
    return go;
}

// The builders pass 0 for effects that loop or have no end of their own, and a positive time for
// one-shot effects. That time is longer than any layer life set beside it: the heavy hit passes
// 0.6 while its burst lasts 0.36 and its ring 0.35. Lengthening a layer may mean raising this too.
EffectPlayback* Playback(GameObject* go, float life) {
    auto* p = go->AddComponent<EffectPlayback>();
    p->lifeTime = life;
    return p;
}

// Adds a component and places it in the draw order, then hands it back so the caller can set the
// rest. Several components of the same type may sit on one node, as the two rings of a ground
// smash do. Within a layer the lower order lies behind.
template <class R>
R* Layered(GameObject* go, const char* layer, int order) {
    R* r = go->AddComponent<R>();
    r->SetSortingLayerName(layer);
    r->sortingOrder = order;
    return r;
}

// Blends towards a white that carries the colour's own alpha, so the result brightens without
// becoming more opaque. For example (0.2, 0.6, 1, 0.8) with k = 0.5 gives (0.6, 0.8, 1, 0.8).
Color Lighter(Color c, float k) { return Color::Lerp(c, Color::white().WithAlpha(c.a), k); }

// Grey-brown puffs that grow and fade.
ParticleSystem* DustPuffs(GameObject* go, int count, float direction, float spread, float speedMin, float speedMax,
                          float size, Color color, float lifeMin = 0.45f, float lifeMax = 0.8f) {
    // The result is a one-shot burst at time 0. The pointer is returned so that callers can change
    // it afterwards: the charge wind turns it into a steady stream and the smoke raises its lift.
    auto* ps = Layered<ParticleSystem>(go, "Default", 6);
    ps->looping = false;
    ps->duration = 0.1f;
    ps->bursts = {{0, count}};
    ps->startLifetime = {lifeMin, lifeMax};
    ps->startSpeed = {speedMin, speedMax};
    // The size varies around the one asked for: 0.42 gives puffs from 0.294 to 0.504 before they
    // grow.
    ps->startSize = {size * 0.7f, size * 1.2f};
    ps->direction = direction;
    ps->spread = spread;
    ps->drag = 3.5f;
    // A positive y lifts the puffs gently as drag slows them, the opposite sign to the falling
    // rocks of the ground smash.
    ps->gravity = {0, 0.6f};
    ps->sizeStart = 1;
    ps->sizeEnd = 2.6f;
    ps->colorStart = color;
    // Fading to the same colour at zero alpha, and not to a transparent black, keeps the puff from
    // darkening as it goes.
    ps->colorEnd = color.WithAlpha(0);
    ps->blend = BlendMode::Alpha;
    ps->shapeRadius = 0.1f;
    return ps;
}

// Soft engine light rising through a point (charge, auras).
ParticleSystem* RisingMotes(GameObject* go, Color color, float radius, float rate, int order) {
    auto* ps = Layered<ParticleSystem>(go, "Default", order);
    ps->looping = true;
    ps->duration = 1;
    ps->rateOverTime = rate;
    ps->shapeRadius = radius;
    ps->startLifetime = {0.35f, 0.7f};
    ps->startSpeed = {2.0f, 4.5f};
    ps->startSize = {0.05f, 0.11f};
    ps->direction = 90;
    ps->spread = 14;
    ps->stretch = 0.09f;
    // The alpha of the given colour is replaced here, not multiplied, so a faint colour still
    // yields motes that start at 0.9.
    ps->colorStart = Lighter(color, 0.5f).WithAlpha(0.9f);
    ps->colorEnd = color.WithAlpha(0);
    ps->texture = engine::Textures::Streak();
    return ps;
}

// A two-colour texture: white core, coloured edge, soft alpha; rows across v, constant along u.
engine::TextureId BandTexture(const EnergyStyle& s, bool repeat, int w, int h, bool roundCap, bool tip) {
    // The size is widened to size_t before multiplying, so the product isn't computed in int.
    // Pixels are stored row by row, which is why the index below is y * w + x.
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampling at pixel centres keeps u and v strictly between 0 and 1 and the two halves
            // of the band symmetric.
            float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
            // Distance from the centre line, 0 in the middle and close to 1 at the top and bottom
            // rows. The two shapes below bend this one value, and alpha and colour then follow
            // from it.
            float d = std::fabs(v - 0.5f) * 2;
            if (roundCap) {  // a disc filling the square
                float du = (u - 0.5f) * 2;
                d = std::sqrt(du * du + d * d);
            } else if (tip) {  // tapers to a point at u = 1
                // The half width shrinks from about 1 at the left to about 0.1 at the right. At u
                // = 0.5 it is 0.55, so a row at d = 0.44 counts as 0.8 of the way to the edge and
                // a row at 0.55 or beyond is clear.
                float hw = 1 - u * 0.9f;
                d = hw > 0 ? d / hw : 2;
            }
            // Returning 0 from the edge outwards also keeps the base of the power from going
            // negative, which would give NaN in the disc's corners, where d can reach about 1.4.
            float a = d >= 1 ? 0 : std::pow(1 - d * d, 1.2f);
            // Pure core up to d = 0.35, then a linear fall to pure glow at 0.75. At d = 0.55 the
            // mix is half and half.
            float whiteness = d < 0.35f ? 1 : std::max(0.0f, 1 - (d - 0.35f) / 0.4f);
            Color c = Color::Lerp(s.glow, s.core, whiteness);
            px[static_cast<size_t>(y) * w + x] = engine::PackRGBA(c.WithAlpha(a));
        }
    return engine::Textures::Create(w, h, px.data(), repeat);
}

// The three pieces of a finger beam: a round start, a stretch that may repeat along its length,
// and a tapering end.
struct FingerTextures {
    engine::TextureId cap, body, tip;
};
// Makes the textures once per glow colour, so building many finger beams doesn't create new ones
// each time. The core colour isn't part of the key: styles that share a glow share textures, so
// each style needs a glow of its own, as those in the table have.
FingerTextures FingerTexturesFor(const EnergyStyle& s) {
    static std::map<uint32_t, FingerTextures> cache;
    uint32_t key = engine::PackRGBA(s.glow);
    auto it = cache.find(key);
    // A cached handle can outlive the engine's textures, so it is checked before use. The body
    // stands for all three, which are made together; if it is gone the entry is rebuilt and
    // overwritten.
    if (it != cache.end() && engine::Textures::IsValid(it->second.body)) return it->second;
    // Only the body asks for repeat. The cap and tip have a shape along u and would show it again
    // if they wrapped.
    FingerTextures t{BandTexture(s, false, 32, 32, true, false), BandTexture(s, true, 32, 32, false, false),
                     BandTexture(s, false, 48, 32, false, true)};
    cache[key] = t;
    return t;
}

// A vector of pairs and not a map, because the order counts: the first entry is the fallback for
// unknown names, and StyleNames lists the colours in this order. A colour added here gets its own
// variant of each energy effect and of the super aura when registration runs.
const std::vector<std::pair<std::string, EnergyStyle>>& Styles() {
    static const std::vector<std::pair<std::string, EnergyStyle>> styles = {
        {"blue", {Color::Hex(0x3DA8FF), Color::white()}},
        {"gold", {Color::Hex(0xFFB627), Color::Hex(0xFFFBE8)}},
        {"red", {Color::Hex(0xFF3B3B), Color::Hex(0xFFF0E8)}},
        {"violet", {Color::Hex(0xA45CFF), Color::Hex(0xF8F0FF)}},
        {"green", {Color::Hex(0x3CE07A), Color::Hex(0xF0FFF4)}},
        {"pink", {Color::Hex(0xFF5FC8), Color::Hex(0xFFF0FA)}},
        {"white", {Color::Hex(0xBFD9FF), Color::white()}},
    };
    return styles;
}

// What has been registered so far: all holds every path, base leaves out the colour variants and
// the aliases used by combat data, and done tells a first run from a repeat.
struct Registry {
    std::vector<std::string> all;
    std::vector<std::string> base;
    bool done = false;
};
Registry& Reg() {
    static Registry r;
    return r;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

const std::vector<std::string>& Effects::StyleNames() {
    // Built once from the style table and kept, so the returned reference stays good for the life
    // of the program.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [name, s] : Styles()) n.push_back(name);
        return n;
    }();
    return names;
}

// The comparison is exact and case matters. A name that isn't in the table gives the first style,
// blue, and no error.
EnergyStyle Effects::Style(std::string_view name) {
    for (auto& [n, s] : Styles())
        if (n == name) return s;
    return Styles().front().second;
}

// Joins path and colour with an underscore. Registration uses it for the variants, so lookups
// should build their names here too: a path "X" in "red" becomes "X_red".
std::string Effects::Variant(std::string_view path, std::string_view colour) {
    return std::string(path) + "_" + std::string(colour);
}

GameObject* Effects::BuildAura(Transform* parent, AuraKind kind, Color color) {
    GameObject* go = Node(kind == AuraKind::Charge      ? "Aura"
                          : kind == AuraKind::Transform ? "AuraTransform"
                                                        : "AuraSuper",
                          parent);
    Playback(go, 0);
    // The sprite the fighter tints: a soft glow behind the flames.
    auto* glow = Layered<engine::SpriteRenderer>(go, "Default", -12);
    // The size that comes with the sprite is replaced for each kind below. The pivot splits the
    // height 0.3 to 0.7, so the 3.6 units of the charge glow lie 1.08 to one side of the node and
    // 2.52 to the other.
    glow->sprite = engine::Sprite::FromTexture(engine::Textures::RadialFalloff(), 100, {0.5f, 0.3f});
    glow->color = color;
    glow->blend = BlendMode::Additive;
    auto* flames = Layered<AuraFlames>(go, "Default", -11);
    flames->color = color;
    // Glow and flames are common to the three kinds; fields not set in a case keep the defaults of
    // their component. A new kind needs a case here for its glow size.
    switch (kind) {
        case AuraKind::Charge:
            glow->sprite.size = {2.6f, 3.6f};
            flames->height = 3.0f;
            flames->width = 1.7f;
            RisingMotes(go, color, 0.7f, 18, -10);
            break;
        // The strongest form: more than twice the motes of the charge aura, plus a looping ring
        // drawn behind both glow and flames.
        case AuraKind::Transform: {
            glow->sprite.size = {3.6f, 4.8f};
            flames->height = 3.9f;
            flames->width = 2.3f;
            flames->intensity = 1.35f;
            flames->flicker = 1.5f;
            flames->crackle = true;
            RisingMotes(go, color, 1.0f, 40, -10);
            auto* ring = Layered<ShockRing>(go, "Default", -13);
            ring->color = Lighter(color, 0.4f).WithAlpha(0.8f);
            ring->squash = 0.25f;
            ring->startRadius = 0.6f;
            ring->endRadius = 2.6f;
            ring->life = 0.5f;
            ring->loop = true;
            ring->fill = true;
            break;
        }
        // A lighter aura meant to stay on: dimmer flames, no motes and no sparks, with a glow held
        // at 0.6 alpha whatever the colour came with.
        case AuraKind::Super:
            glow->sprite.size = {2.2f, 3.2f};
            glow->color = color.WithAlpha(0.6f);
            flames->height = 2.9f;
            flames->width = 1.5f;
            flames->intensity = 0.55f;
            flames->flicker = 1.2f;
            flames->crackle = true;
            flames->sparks = false;
            break;
    }
    return go;
}

// Variant 1 lifts motes and pebbles; any other value gives the dust wind and the name
// "ChargeGround2". The pool and the ring under them are the same for both.
GameObject* Effects::BuildChargeGround(Transform* parent, int variant, Color color) {
    GameObject* go = Node(variant == 1 ? "ChargeGround1" : "ChargeGround2", parent);
    Playback(go, 0);
    auto* pool = Layered<ShockRing>(go, "Default", -14);
    pool->color = color.WithAlpha(0.8f);
    // A low squash flattens the circle into an ellipse that seems to lie on the ground. Both rings
    // share the value so that they look like one plane.
    pool->squash = 0.22f;
    // The pool barely grows, 1.3 to 1.7, and reads as a pulsing patch, while the ring below sweeps
    // from 0.3 to 2.4. Their lives differ so the two don't beat in step.
    pool->startRadius = 1.3f;
    pool->endRadius = 1.7f;
    pool->thickness = 0.3f;
    pool->life = 0.6f;
    pool->loop = true;
    pool->fill = true;
    pool->blend = BlendMode::Additive;
    auto* ring = Layered<ShockRing>(go, "Default", -13);
    ring->color = Lighter(color, 0.5f).WithAlpha(0.9f);
    ring->squash = 0.22f;
    ring->startRadius = 0.3f;
    ring->endRadius = 2.4f;
    ring->thickness = 0.18f;
    ring->life = 0.7f;
    ring->loop = true;
    ring->blend = BlendMode::Additive;
    if (variant == 1) {
        RisingMotes(go, color, 1.1f, 30, 4);
        // Pebbles lifted by the energy.
        auto* rocks = Layered<ParticleSystem>(go, "Default", 5);
        rocks->looping = true;
        rocks->rateOverTime = 7;
        rocks->shapeRadius = 1.4f;
        rocks->startLifetime = {0.8f, 1.4f};
        rocks->startSpeed = {0.6f, 1.4f};
        rocks->startSize = {0.06f, 0.14f};
        rocks->direction = 90;
        rocks->spread = 20;
        rocks->colorStart = Color::Hex(0x4A3F36);
        rocks->colorEnd = Color::Hex(0x4A3F36, 0);
        rocks->texture = engine::Textures::kWhite;
        rocks->blend = BlendMode::Alpha;
        rocks->rotationSpeed = {-200, 200};
    } else {
        // Wind of the charge blowing dust outward along the ground.
        for (float dir : {0.0f, 180.0f}) {
            // The count of 0 is a placeholder: the lines that follow turn the one-shot burst into
            // a continuous stream by looping it, dropping the burst and giving it a rate. One
            // stream goes right (0 degrees) and one left (180).
            auto* ps = DustPuffs(go, 0, dir, 20, 2.5f, 4.0f, 0.28f, Color(0.8f, 0.76f, 0.68f, 0.45f), 0.4f, 0.7f);
            ps->looping = true;
            ps->bursts.clear();
            ps->rateOverTime = 9;
            ps->duration = 1;
            // Less lift than the usual 0.6 keeps the dust near the ground.
            ps->gravity = {0, 0.2f};
        }
    }
    return go;
}

GameObject* Effects::BuildDust(Transform* parent, std::string_view kind) {
    // Any kind other than these two, "move" included, falls through to the small step dust at the
    // end, so a misspelt kind shows that and not an error.
    const bool jump = kind == "jump", smoke = kind == "smoke";
    GameObject* go = Node(jump ? "JumpDust" : smoke ? "Smoke" : "MoveDust", parent);
    Playback(go, 1.2f);
    const Color dust(0.82f, 0.77f, 0.68f, 0.6f);
    if (jump) {
        // Two equal bursts, right and left, make the dust part evenly under the jump. The longest
        // puff lives 0.9, inside the playback's 1.2.
        DustPuffs(go, 9, 0, 22, 1.8f, 3.4f, 0.42f, dust.WithAlpha(0.75f), 0.5f, 0.9f);
        DustPuffs(go, 9, 180, 22, 1.8f, 3.4f, 0.42f, dust.WithAlpha(0.75f), 0.5f, 0.9f);
        auto* ring = Layered<ShockRing>(go, "Default", -5);
        ring->color = Color(1, 0.96f, 0.9f, 0.35f);
        ring->squash = 0.2f;
        ring->endRadius = 1.4f;
        ring->life = 0.3f;
    } else if (smoke) {
        auto* ps = DustPuffs(go, 4, 90, 50, 0.4f, 0.9f, 0.3f, Color(0.55f, 0.55f, 0.58f, 0.45f), 0.6f, 1.0f);
        ps->gravity = {0, 0.9f};
    } else {
        // The angle 160 points back and slightly up for a mover that faces +x, so a mover facing
        // the other way needs the node mirrored.
        DustPuffs(go, 4, 160, 40, 0.8f, 1.6f, 0.22f, dust.WithAlpha(0.5f));
    }
    return go;
}

GameObject* Effects::BuildGroundSmash(Transform* parent) {
    GameObject* go = Node("GroundSmash", parent);
    Playback(go, 1.2f);
    int k = 0;
    // The delay doubles as the switch between the two rings: 0 is the wide, bright, filled one and
    // 0.08 its smaller, fainter echo. Testing it with == is exact, since 0.0f is the very literal
    // in the list.
    for (float delay : {0.0f, 0.08f}) {
        // k steps the order so that the echo sorts at -4, in front of the main ring at -5.
        auto* ring = Layered<ShockRing>(go, "Default", -5 + k++);
        ring->color = Color(1, 0.95f, 0.85f, delay == 0 ? 0.9f : 0.5f);
        ring->squash = 0.24f;
        ring->startRadius = 0.3f;
        ring->endRadius = delay == 0 ? 3.6f : 2.4f;
        ring->thickness = 0.5f;
        ring->life = 0.55f;
        ring->delay = delay;
        ring->fill = delay == 0;
        ring->blend = BlendMode::Additive;
    }
    const Color dust(0.78f, 0.72f, 0.62f, 0.7f);
    DustPuffs(go, 10, 0, 25, 3.0f, 5.5f, 0.45f, dust, 0.5f, 0.9f);
    DustPuffs(go, 10, 180, 25, 3.0f, 5.5f, 0.45f, dust, 0.5f, 0.9f);
    auto* rocks = Layered<ParticleSystem>(go, "Default", 7);
    rocks->duration = 0.1f;
    rocks->bursts = {{0, 14}};
    rocks->startLifetime = {0.6f, 0.9f};
    rocks->startSpeed = {4, 8};
    rocks->startSize = {0.08f, 0.2f};
    rocks->direction = 90;
    rocks->spread = 110;
    // Strong enough to bring rocks back within their life. Leaving drag aside, one thrown straight
    // up at 8 slows by 22 a second, peaks at about 1.45 units after 0.36 seconds and is level
    // again after 0.73; lives run from 0.6 to 0.9.
    rocks->gravity = {0, -22};
    rocks->colorStart = Color::Hex(0x3E342C);
    rocks->colorEnd = Color::Hex(0x3E342C, 0.6f);
    rocks->texture = engine::Textures::kWhite;
    rocks->blend = BlendMode::Alpha;
    rocks->rotationSpeed = {-400, 400};
    return go;
}

// Only KiImpact and Muzzle read the style. The other kinds have fixed colours, which is why
// registration hands them an empty one.
GameObject* Effects::BuildSpark(Transform* parent, SparkKind kind, const EnergyStyle& style) {
    // Indexed by the numeric value of the kind, so it must keep the order of the enum and its
    // length: a kind added without a name here would read past the end.
    const char* names[] = {"HitSpark", "HitSparkHeavy", "BlockSpark", "KiImpact", "MuzzleFlash", "SwitchFlash"};
    GameObject* go = Node(names[static_cast<int>(kind)], parent);
    // The burst is shared by every kind; each case then tunes it, sets the playback time and may
    // add layers at 18 or 19 to sit behind it.
    auto* s = Layered<SparkBurst>(go, kSkillLayer, 20);
    switch (kind) {
        case SparkKind::Hit:
            Playback(go, 0.4f);
            s->color = Color::Hex(0xFFC247);
            s->rays = 10;
            s->rayLength = 1.0f;
            s->rayWidth = 0.15f;
            s->flashRadius = 0.6f;
            s->ringRadius = 0.6f;
            s->ringWidth = 0.12f;
            break;
        case SparkKind::HitHeavy: {
            Playback(go, 0.6f);
            s->color = Color::Hex(0xFF9A2E);
            s->rays = 14;
            s->rayLength = 1.6f;
            s->rayWidth = 0.22f;
            s->life = 0.36f;
            s->flashRadius = 1.0f;
            s->ringRadius = 1.2f;
            s->ringWidth = 0.18f;
            auto* ring = Layered<ShockRing>(go, kSkillLayer, 19);
            ring->color = Color(1, 0.9f, 0.7f, 0.7f);
            ring->endRadius = 2.2f;
            ring->life = 0.35f;
            ring->blend = BlendMode::Additive;
            break;
        }
        case SparkKind::Block: {
            Playback(go, 0.45f);
            s->color = Color::Hex(0x7FE3FF);
            s->rays = 10;
            s->rayLength = 0.8f;
            s->rayWidth = 0.13f;
            // The rays fan out around 180 degrees, back towards -x, and not in a full circle, so
            // the spark looks thrown off a guard.
            s->spread = 150;
            s->direction = 180;
            s->flashRadius = 0.6f;
            // The burst's own ring is turned off in favour of the separate one below, whose squash
            // of 1.6 makes it taller than wide, like a shield seen from the side.
            s->ringRadius = 0;
            auto* ring = Layered<ShockRing>(go, kSkillLayer, 19);
            ring->color = Color(0.6f, 0.9f, 1, 0.9f);
            ring->startRadius = 0.5f;
            ring->endRadius = 1.1f;
            ring->thickness = 0.12f;
            ring->squash = 1.6f;
            ring->life = 0.3f;
            ring->blend = BlendMode::Additive;
            break;
        }
        case SparkKind::KiImpact: {
            Playback(go, 0.6f);
            s->color = style.glow;
            s->rays = 11;
            s->rayLength = 1.2f;
            s->rayWidth = 0.16f;
            s->flashRadius = 0.9f;
            s->ringRadius = 1.0f;
            auto* ring = Layered<ShockRing>(go, kSkillLayer, 19);
            ring->color = Lighter(style.glow, 0.5f).WithAlpha(0.8f);
            ring->endRadius = 1.8f;
            ring->life = 0.4f;
            ring->fill = true;
            ring->blend = BlendMode::Additive;
            break;
        }
        case SparkKind::Muzzle: {
            Playback(go, 0.25f);
            s->color = style.glow;
            s->star = true;
            s->rays = 6;
            s->spread = 150;
            s->rayLength = 0.8f;
            s->rayWidth = 0.12f;
            s->life = 0.16f;
            s->flashRadius = 0.6f;
            s->ringRadius = 0.5f;
            break;
        }
        case SparkKind::SwitchFlash: {
            Playback(go, 0.6f);
            s->color = Color::Hex(0xFFE9A8);
            s->star = true;
            s->rays = 12;
            s->spread = 360;
            s->rayLength = 1.6f;
            s->life = 0.4f;
            s->flashRadius = 1.3f;
            s->ringRadius = 1.8f;
            // A column of light behind the star. It appears within 0.05 seconds and ends at 0.45,
            // a little after the star's 0.4.
            auto* pillar = Layered<BeamGlow>(go, kSkillLayer, 18);
            pillar->vertical = true;
            pillar->length = 5.0f;
            pillar->width = 0.9f;
            pillar->rootScale = 1.3f;
            pillar->glow = Color::Hex(0xFFD56A);
            pillar->life = 0.45f;
            pillar->growTime = 0.05f;
            // This ring goes on "Default" below zero, apart from the other layers of the flash,
            // since it lies on the ground.
            auto* ring = Layered<ShockRing>(go, "Default", -5);
            ring->color = Color(1, 0.95f, 0.8f, 0.8f);
            ring->squash = 0.25f;
            ring->endRadius = 2.5f;
            ring->life = 0.45f;
            ring->blend = BlendMode::Additive;
            break;
        }
    }
    return go;
}

GameObject* Effects::BuildKiBlast(Transform* parent, const EnergyStyle& style) {
    GameObject* go = Node("KiBlast", parent);
    Playback(go, 0);
    auto* orb = Layered<EnergyOrb>(go, kSkillLayer, 10);
    orb->glow = style.glow;
    orb->core = style.core;
    orb->radius = 0.3f;
    orb->trail = 1.3f;
    orb->growTime = 0.08f;
    auto* ps = Layered<ParticleSystem>(go, kSkillLayer, 9);
    ps->looping = true;
    ps->rateOverTime = 45;
    ps->startLifetime = {0.15f, 0.3f};
    ps->startSpeed = {0.2f, 0.8f};
    ps->startSize = {0.06f, 0.14f};
    ps->shapeRadius = 0.15f;
    ps->colorStart = Lighter(style.glow, 0.4f);
    ps->colorEnd = style.glow.WithAlpha(0);
    // Motes shrink to a fifth of their size as they fade, so the tail thins out behind the orb.
    ps->sizeEnd = 0.2f;
    return go;
}

GameObject* Effects::BuildBeam(Transform* parent, const EnergyStyle& style, float width, float length) {
    GameObject* go = Node("Beam", parent);
    Playback(go, 0);
    // The named children carry the geometry. The beam is given the transforms of the two ends and
    // not a fixed length, so its ends are set by placing those nodes; midPoint sits at half the
    // length and no layer here is tied to it.
    GameObject* a = Node("startPoint", go->transform());
    Node("midPoint", go->transform(), {length * 0.5f, 0});
    GameObject* b = Node("endPoint", go->transform(), {length, 0});
    auto* beam = Layered<BeamGlow>(go, kSkillLayer, 10);
    beam->startPoint = a->transform();
    beam->endPoint = b->transform();
    beam->width = width;
    beam->glow = style.glow;
    beam->core = style.core;
    // Sparks thrown off the root.
    auto* ps = Layered<ParticleSystem>(a, kSkillLayer, 11);
    ps->looping = true;
    ps->rateOverTime = 30;
    ps->startLifetime = {0.15f, 0.35f};
    ps->startSpeed = {3, 7};
    ps->startSize = {0.05f, 0.1f};
    ps->direction = 0;
    ps->spread = 100;
    ps->stretch = 0.06f;
    ps->colorStart = Lighter(style.glow, 0.6f);
    ps->colorEnd = style.glow.WithAlpha(0);
    ps->texture = engine::Textures::Streak();
    return go;
}

GameObject* Effects::BuildEnergyBall(Transform* parent, const EnergyStyle& style, float radius) {
    GameObject* go = Node("EnergyBall", parent);
    Playback(go, 0);
    auto* orb = Layered<EnergyOrb>(go, kSkillLayer, 10);
    orb->glow = style.glow;
    orb->core = style.core;
    orb->radius = radius;
    orb->pulse = 0.05f;
    orb->pulseSpeed = 11;
    orb->swirl = true;
    orb->orbitSparks = 4;
    auto* crackle = Layered<Crackle>(go, kSkillLayer, 11);
    crackle->color = Lighter(style.glow, 0.3f);
    // The surrounding layers scale with the radius: a ball of 0.5 gets arcs at 0.65 and motes from
    // within 1.1.
    crackle->radius = radius * 1.3f;
    crackle->arcs = 3;
    // Energy drawn in from around the ball.
    auto* ps = Layered<ParticleSystem>(go, kSkillLayer, 9);
    ps->looping = true;
    ps->rateOverTime = 24;
    ps->shapeRadius = radius * 2.2f;
    ps->startLifetime = {0.25f, 0.4f};
    // With zero speed the motes don't travel. The inward pull is suggested by each one shrinking
    // from 1.5 to 0.3 of its size while it brightens from clear to full, the reverse of the fades
    // elsewhere.
    ps->startSpeed = {0, 0};
    ps->startSize = {0.06f, 0.12f};
    ps->sizeStart = 1.5f;
    ps->sizeEnd = 0.3f;
    ps->colorStart = Lighter(style.glow, 0.5f).WithAlpha(0);
    ps->colorEnd = Lighter(style.glow, 0.5f);
    // Motes stay in the ball's own space, so they move along with it and don't trail behind.
    ps->worldSpace = false;
    return go;
}

GameObject* Effects::BuildSweepBeam(Transform* parent, const EnergyStyle& style, float length) {
    GameObject* go = Node("SweepBeam", parent);
    Playback(go, 0);
    GameObject* a = Node("tfStart", go->transform());
    // This beam runs along +y where the others run along +x, so the end node's offset and the
    // vertical flag have to agree.
    GameObject* b = Node("tfEnd", go->transform(), {0, length});
    auto* beam = Layered<BeamGlow>(go, kSkillLayer, 10);
    beam->startPoint = a->transform();
    beam->endPoint = b->transform();
    beam->vertical = true;
    beam->width = 0.6f;
    beam->rootScale = 2.2f;
    beam->headScale = 1.1f;
    beam->glow = style.glow;
    beam->core = style.core;
    beam->scrollSpeed = 4;
    return go;
}

GameObject* Effects::BuildLightning(Transform* parent, const EnergyStyle& style, float length) {
    GameObject* go = Node("Lightning", parent);
    Playback(go, 0);
    GameObject* a = Node("startPoint", go->transform());
    GameObject* b = Node("endPoint", go->transform(), {length, 0});
    // Two bolts between the same ends. The first is the thick main one with three branches; the
    // second is thinner and more jagged, and takes a new shape every 2 frames against 3, so the
    // pair doesn't flicker as one.
    for (int i = 0; i < 2; ++i) {
        auto* bolt = Layered<engine::LightningBolt>(go, kSkillLayer, 10 + i);
        bolt->startTarget = a->transform();
        bolt->endTarget = b->transform();
        bolt->segments = 16;
        bolt->jaggedness = i == 0 ? 0.1f : 0.16f;
        bolt->framesPerShape = i == 0 ? 3 : 2;
        bolt->coreWidth = i == 0 ? 0.07f : 0.035f;
        bolt->glowWidth = i == 0 ? 0.45f : 0.2f;
        bolt->glowColor = style.glow.WithAlpha(i == 0 ? 0.65f : 0.45f);
        bolt->coreColor = style.core;
        bolt->branches = i == 0 ? 3 : 1;
    }
    // The glows sit on the end nodes, so they stay at the bolt's ends when those nodes are moved.
    auto* src = Layered<EnergyOrb>(a, kSkillLayer, 12);
    src->glow = style.glow;
    src->radius = 0.22f;
    src->pulse = 0.25f;
    src->pulseSpeed = 40;
    auto* hit = Layered<Crackle>(b, kSkillLayer, 12);
    hit->color = Lighter(style.glow, 0.3f);
    hit->radius = 0.9f;
    hit->arcs = 4;
    auto* glowEnd = Layered<EnergyOrb>(b, kSkillLayer, 11);
    glowEnd->glow = style.glow;
    glowEnd->radius = 0.3f;
    glowEnd->pulse = 0.3f;
    glowEnd->pulseSpeed = 50;
    return go;
}

GameObject* Effects::BuildFingerBeam(Transform* parent, const EnergyStyle& style) {
    GameObject* go = Node("FingerBeam", parent);
    Playback(go, 0);
    const FingerTextures tex = FingerTexturesFor(style);
    const float h = 0.26f;
    const float capW = 0.26f, bodyW = 1.0f, tipW = 0.45f;
    // One sprite of the beam: its node name, texture, position along x, width and pivot.
    struct Part {
        const char* name;
        engine::TextureId tex;
        float x, w;
        Vector2 pivot;
    };
    // The parts meet without a gap. The cap covers 0 to 0.26 and the body 0.26 to 1.26, both from
    // a left pivot; the tip has its pivot on the right, so its node stands at the far end, 1.71,
    // and it reaches back to 1.26. A change of width must keep these sums.
    const Part parts[] = {{"startPoint", tex.cap, 0, capW, {0, 0.5f}},
                          {"midPoint", tex.body, capW, bodyW, {0, 0.5f}},
                          {"endPoint", tex.tip, capW + bodyW + tipW, tipW, {1, 0.5f}}};
    for (const Part& p : parts) {
        GameObject* n = Node(p.name, go->transform(), {p.x, 0});
        auto* sr = Layered<engine::SpriteRenderer>(n, kSkillLayer, 10);
        sr->sprite.texture = p.tex;
        // The first letter picks out "startPoint", whose cap is taller than the rest, 0.416
        // against 0.26. Renaming a part can change its height.
        sr->sprite.size = {p.w, p.name[0] == 's' ? h * 1.6f : h};
        sr->sprite.pivot = p.pivot;
        sr->blend = BlendMode::Additive;
    }
    auto* flare = Layered<EnergyOrb>(go, kSkillLayer, 11);
    flare->glow = style.glow;
    flare->radius = 0.16f;
    flare->pulse = 0.2f;
    flare->pulseSpeed = 30;
    return go;
}

GameObject* Effects::BuildUnit(Transform* parent, UnitKind kind, const EnergyStyle& style) {
    // Indexed by the kind, so the order must match the enum, as with the spark names.
    const char* names[] = {"UnitOrb", "UnitBlade", "UnitMeteor", "UnitSpear"};
    GameObject* go = Node(names[static_cast<int>(kind)], parent);
    Playback(go, 0);
    // The visual flies along +x; the falling unit turns its look to point down.
    GameObject* look = Node("look", go->transform());
    // Turning by -90 degrees takes +x to -y. It is done on the child, which leaves the root's
    // rotation free for whoever moves the unit.
    if (kind == UnitKind::Meteor) look->transform()->SetLocalRotationZ(-90);
    // Adds the particle tail to the look node, so it turns with the visual. It captures by
    // reference and is called only before this function returns. A size of 0.14 gives motes from
    // 0.084 to 0.14, born within 0.07.
    auto trail = [&](float rate, float size) {
        auto* ps = Layered<ParticleSystem>(look, kSkillLayer, 8);
        ps->looping = true;
        ps->rateOverTime = rate;
        ps->startLifetime = {0.2f, 0.4f};
        ps->startSpeed = {0.1f, 0.5f};
        ps->startSize = {size * 0.6f, size};
        ps->shapeRadius = size * 0.5f;
        ps->colorStart = Lighter(style.glow, 0.3f).WithAlpha(0.8f);
        ps->colorEnd = style.glow.WithAlpha(0);
        ps->sizeEnd = 0.2f;
    };
    switch (kind) {
        case UnitKind::Orb: {
            auto* orb = Layered<EnergyOrb>(look, kSkillLayer, 10);
            orb->glow = style.glow;
            orb->core = style.core;
            orb->radius = 0.28f;
            orb->trail = 1.0f;
            trail(30, 0.14f);
            break;
        }
        case UnitKind::Meteor: {
            auto* orb = Layered<EnergyOrb>(look, kSkillLayer, 10);
            orb->glow = style.glow;
            orb->core = style.core;
            orb->radius = 0.42f;
            orb->trail = 2.4f;
            trail(50, 0.22f);
            break;
        }
        case UnitKind::Blade:
        case UnitKind::Spear: {
            auto* shape = Layered<BakedShapes>(look, kSkillLayer, 10);
            engine::DrawList& l = shape->Begin();
            // Everything drawn up to the matching PopBlend is additive. Both shapes share the
            // pair, so neither branch may leave early.
            l.PushBlend(BlendMode::Additive);
            if (kind == UnitKind::Blade) {
                // A crescent of light, its edge forward.
                std::vector<Vector2> outer, inner;
                // Seventeen points, 10 degrees apart, from -80 to 80.
                for (int i = 0; i <= 16; ++i) {
                    float a = (-80 + 160.0f * i / 16) * engine::mathf::Deg2Rad;
                    // Thickness of the crescent: 1 in the middle, about 0.03 at the tips. The
                    // factor 1.1 takes 80 degrees to 88; past 90 the cosine would turn negative
                    // and the inner edge would cross the outer one. In the middle the edges lie at
                    // x = 0.55 and 0.23, a width of 0.32.
                    float th = std::cos(a * 1.1f);
                    outer.push_back({std::cos(a) * 0.55f, std::sin(a) * 0.8f});
                    inner.push_back({std::cos(a) * (0.55f - 0.32f * th), std::sin(a) * 0.74f});
                }
                std::vector<Vector2> shapePts(outer);
                // The inner edge is appended backwards, so the outline runs up one side and down
                // the other. In the same direction it would cross itself.
                shapePts.insert(shapePts.end(), inner.rbegin(), inner.rend());
                l.AddRadialGlow({0.2f, 0}, 1.0f, style.glow.WithAlpha(0.45f), style.glow.WithAlpha(0));
                // The crescent is hollow on one side, so it needs the general polygon call; the
                // spear's diamonds are convex and use the other.
                l.AddPolygon(shapePts, style.glow);
                std::vector<Vector2> edge;
                for (int i = 0; i <= 16; ++i) {
                    float a = (-70 + 140.0f * i / 16) * engine::mathf::Deg2Rad;
                    edge.push_back({std::cos(a) * 0.5f, std::sin(a) * 0.72f});
                }
                // Drawn last, slightly inside the outer edge and 10 degrees short of each tip, so
                // the core colour shows as a bright cutting line over the glow.
                l.AddPolyline(edge, 0.07f, style.core);
            } else {
                // A spear of light: long diamond with a white spine.
                Vector2 spear[4] = {{0.9f, 0}, {-0.1f, 0.16f}, {-1.1f, 0}, {-0.1f, -0.16f}};
                l.AddRadialGlow({0.2f, 0}, 0.9f, style.glow.WithAlpha(0.5f), style.glow.WithAlpha(0));
                l.AddConvexPolygon(spear, style.glow);
                Vector2 spine[4] = {{0.85f, 0}, {-0.1f, 0.06f}, {-0.9f, 0}, {-0.1f, -0.06f}};
                l.AddConvexPolygon(spine, style.core);
            }
            l.PopBlend();
            trail(40, 0.16f);
            break;
        }
    }
    return go;
}

// Index 0 gives the player's blue, any other value the enemy's red. The texture is made on first
// use and found by name afterwards.
engine::TextureId Effects::CutInBackground(int index) {
    const char* name = index == 0 ? "fx/cutin_player" : "fx/cutin_enemy";
    engine::TextureId id = engine::Textures::Find(name);
    // Find answering with the plain white texture is taken as "no such name", so the picture is
    // drawn below.
    if (id != engine::Textures::kWhite) return id;
    const Color top = index == 0 ? Color::Hex(0x0E2A66) : Color::Hex(0x5A0B12);
    const Color mid = index == 0 ? Color::Hex(0x2F7BFF) : Color::Hex(0xFF3B2E);
    const int w = 64, h = 128;
    std::vector<uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        float v = (y + 0.5f) / h;
        // 0 at the top and bottom, 1 in the middle. A quarter of the way down, at y = 32, k is
        // about 0.51 and the power lifts the weight to 0.58, which widens the bright band.
        float k = 1 - std::fabs(v - 0.5f) * 2;
        Color c = Color::Lerp(top, mid, std::pow(k, 0.8f));
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = engine::PackRGBA(c);
    }
    id = engine::Textures::Create(w, h, px.data());
    // Naming the texture is what lets the next call find it; without this each call would create
    // another.
    engine::Textures::SetName(id, name);
    return id;
}

// ---------------------------------------------------------------------------------------------

void Effects::RegisterAll() {
    // Safe to repeat: a later call returns early if every path is still there.
    Registry& r = Reg();
    if (r.done) {
        // Templates may have been cleared by an engine reset; put back whatever is missing.
        bool all = true;
        for (auto& n : r.all) all = all && engine::Templates::Has(n);
        if (all) return;
        // One missing path is enough to register the whole set again. The lists are emptied first,
        // or each name would appear twice.
        r.all.clear();
        r.base.clear();
    }
    // Registers a builder and records its path in one step, so the lists can't drift from the
    // templates. The builder is moved, but path is passed on as it is because the lists need it
    // afterwards.
    auto add = [&](std::string path, engine::TemplateBuilder b, bool isBase = true) {
        engine::Templates::Register(path, std::move(b));
        r.all.push_back(path);
        if (isBase) r.base.push_back(path);
    };
    const Color auraBlue = Style("blue").glow;
    // The lambdas run long after this function has returned, so they hold their colours by value;
    // capturing locals by reference would leave them dangling.
    add(kAura, [=](Transform* p) { return BuildAura(p, AuraKind::Charge, auraBlue); });
    add(kAuraTransform, [=](Transform* p) { return BuildAura(p, AuraKind::Transform, Style("gold").glow); });
    add(kAuraSuper, [=](Transform* p) { return BuildAura(p, AuraKind::Super, Style("gold").glow); });
    add(kChargeGround1, [=](Transform* p) { return BuildChargeGround(p, 1, auraBlue); });
    add(kChargeGround2, [=](Transform* p) { return BuildChargeGround(p, 2, auraBlue); });
    add(kJumpDust, [](Transform* p) { return BuildDust(p, "jump"); });
    add(kMoveDust, [](Transform* p) { return BuildDust(p, "move"); });
    add(kSmoke, [](Transform* p) { return BuildDust(p, "smoke"); });
    add(kGroundSmash, [](Transform* p) { return BuildGroundSmash(p); });
    add(kBlockSpark, [](Transform* p) { return BuildSpark(p, SparkKind::Block, {}); });
    add(kHitSpark, [](Transform* p) { return BuildSpark(p, SparkKind::Hit, {}); });
    add(kHitSparkHeavy, [](Transform* p) { return BuildSpark(p, SparkKind::HitHeavy, {}); });
    add(kSwitchFlash, [](Transform* p) { return BuildSpark(p, SparkKind::SwitchFlash, {}); });

    // Energy effects in every colour.
    struct Energy {
        const char* path;
        // A plain function pointer, which lambdas without captures convert to. The wrappers also
        // give the builders one signature, leaving the beam's width and length and the ball's
        // radius to their default arguments.
        GameObject* (*build)(Transform*, const EnergyStyle&);
    };
    const Energy energy[] = {
        {kKiImpact, [](Transform* p, const EnergyStyle& s) { return BuildSpark(p, SparkKind::KiImpact, s); }},
        {kKiBlast, [](Transform* p, const EnergyStyle& s) { return BuildKiBlast(p, s); }},
        {kMuzzleFlash, [](Transform* p, const EnergyStyle& s) { return BuildSpark(p, SparkKind::Muzzle, s); }},
        {kBeam, [](Transform* p, const EnergyStyle& s) { return BuildBeam(p, s); }},
        {kEnergyBall, [](Transform* p, const EnergyStyle& s) { return BuildEnergyBall(p, s); }},
        {kSweepBeam, [](Transform* p, const EnergyStyle& s) { return BuildSweepBeam(p, s); }},
        {kLightning, [](Transform* p, const EnergyStyle& s) { return BuildLightning(p, s); }},
        {kFingerBeam, [](Transform* p, const EnergyStyle& s) { return BuildFingerBeam(p, s); }},
        {kUnitOrb, [](Transform* p, const EnergyStyle& s) { return BuildUnit(p, UnitKind::Orb, s); }},
        {kUnitBlade, [](Transform* p, const EnergyStyle& s) { return BuildUnit(p, UnitKind::Blade, s); }},
        {kUnitMeteor, [](Transform* p, const EnergyStyle& s) { return BuildUnit(p, UnitKind::Meteor, s); }},
        {kUnitSpear, [](Transform* p, const EnergyStyle& s) { return BuildUnit(p, UnitKind::Spear, s); }},
    };
    for (const Energy& e : energy) {
        // Copied out of the table, which is a local array and is gone by the time the builder
        // runs.
        auto build = e.build;
        const EnergyStyle blue = Style("blue");
        // Each effect is registered eight times: under its plain path in blue, then once for each
        // of the seven colours. Only the plain path counts as a base name.
        add(e.path, [build, blue](Transform* p) { return build(p, blue); });
        for (const auto& name : StyleNames()) {
            const EnergyStyle s = Style(name);
            add(
                Variant(e.path, name), [build, s](Transform* p) { return build(p, s); }, false);
        }
    }
    // Auras in every colour too (the fighter tints them anyway; these suit copies made without tint).
    for (const auto& name : StyleNames()) {
        const Color c = Style(name).glow;
        add(
            Variant(kAuraSuper, name), [c](Transform* p) { return BuildAura(p, AuraKind::Super, c); }, false);
    }

    // The names the fighters' combat data asks for: sparks by weight, and each fighting style's
    // impacts, muzzle flashes and skill wind-ups in its colour (per rank form where the data has one).
    add(
        "Effects/HitSpark_Small", [](Transform* p) { return BuildSpark(p, SparkKind::Hit, {}); }, false);
    add(
        "Effects/HitSpark_Medium", [](Transform* p) { return BuildSpark(p, SparkKind::Hit, {}); }, false);
    add(
        "Effects/HitSpark_Large", [](Transform* p) { return BuildSpark(p, SparkKind::HitHeavy, {}); }, false);
    add(
        "Effects/CounterFlash", [](Transform* p) { return BuildSpark(p, SparkKind::SwitchFlash, {}); }, false);
    add(
        "Effects/UltimateAura", [=](Transform* p) { return BuildAura(p, AuraKind::Super, auraBlue); }, false);
    add(
        "Effects/UltraAura", [](Transform* p) { return BuildAura(p, AuraKind::Super, Style("gold").glow); }, false);
    // Fighting style on the left, colour on the right. The colour must be a name in the style
    // table, or the effects silently come out blue.
    const std::pair<const char*, const char*> fightingStyles[] = {
        {"balanced", "blue"}, {"rush", "red"}, {"tank", "gold"}, {"zoner", "violet"}};
    for (const auto& [styleName, colour] : fightingStyles) {
        const EnergyStyle es = Style(colour);
        const std::string suffix = std::string("_") + styleName;
        add(
            "Effects/BlastImpact" + suffix, [es](Transform* p) { return BuildSpark(p, SparkKind::KiImpact, es); },
            false);
        add(
            "Effects/Muzzle" + suffix, [es](Transform* p) { return BuildSpark(p, SparkKind::Muzzle, es); }, false);
        // Five forms, _r0 to _r4, so a path reads "Effects/Prepare_rush_r2". The form changes just
        // the name: the five build the same effect.
        for (int form = 0; form < 5; ++form) {
            const std::string rank = suffix + "_r" + std::to_string(form);
            add(
                "Effects/UltimateImpact" + rank, [es](Transform* p) { return BuildSpark(p, SparkKind::KiImpact, es); },
                false);
            add(
                "Effects/Prepare" + rank, [es](Transform* p) { return BuildChargeGround(p, 1, es.glow); }, false);
            add(
                "Effects/PrepareUltra" + rank, [es](Transform* p) { return BuildChargeGround(p, 2, es.glow); }, false);
        }
    }
    // Set last, once the lists are complete, since a later call trusts them to check the
    // templates.
    r.done = true;
}

// The reference is to the live list. A later registration that finds a template missing empties
// and refills it, so don't hold iterators or references to its strings across such a call.
const std::vector<std::string>& Effects::Names() {
    RegisterAll();
    return Reg().all;
}

const std::vector<std::string>& Effects::BaseNames() {
    RegisterAll();
    return Reg().base;
}

}  // namespace kf::art
