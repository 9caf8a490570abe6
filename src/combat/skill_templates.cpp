/*
 * Registers a builder under a path for each skill object, blast and volley unit. EnsureRegistered
 * runs through the tables; each builder keeps what it needs by value, and when it is called it
 * makes the picture, adds the skill component and fills in its numbers. Skills that throw units
 * hold only the units' paths, so the strings made by UnitPath and its suffixes must agree between
 * RegisterUnits and BuildSkill.
 */
#include "combat/skill_templates.hpp"

#include <functional>

#include "art/effects.hpp"
#include "combat/battle_layers.hpp"
#include "combat/direct_skills.hpp"
#include "combat/ki_blast.hpp"
#include "combat/pushing_ultra_skills.hpp"
#include "combat/summoned_strikes.hpp"
#include "combat/ultra_strikes.hpp"
#include "combat/ultra_units.hpp"
#include "combat/wave_beam.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/layer_mask.hpp"

namespace kf {

namespace {

using art::Effects;
using art::EnergyStyle;
using art::UnitKind;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// A skill's look and numbers for one rank-up form: higher forms are a little larger and faster.
struct Dress {
    // Also part of the unit paths, so it has to be one of Effects::StyleNames(), or the volley
    // skills would name units that RegisterUnits did not register.
    std::string colour;
    int rank = 0;
    // Rank 0 gives 1, rank 4 gives 1.24.
    float Grow() const { return 1.0f + 0.06f * static_cast<float>(rank); }
    EnergyStyle Style() const { return Effects::Style(colour); }
};

// Each builder returns through here, which puts its object on the skill layer. The tag is left
// alone unless one is given; IsBlast and IsBeam go by the tag.
GameObject* Finish(GameObject* go, const char* tag = nullptr) {
    go->layer = SkillTemplates::SkillLayer();
    if (tag) go->tag = tag;
    return go;
}

// Kind orb and colour red give Skills/Unit_orb_red; RegisterUnits adds _rain or _twin for the
// other two forms.
std::string UnitPath(const char* kind, const std::string& colour) {
    return std::string("Skills/Unit_") + kind + "_" + colour;
}

const char* UnitName(UnitKind k) {
    switch (k) {
        case UnitKind::Orb:
            return "orb";
        case UnitKind::Blade:
            return "blade";
        case UnitKind::Meteor:
            return "meteor";
        case UnitKind::Spear:
            return "spear";
    }
    return "orb";
}

// Units are made fresh for each volley from these templates.
void RegisterUnits(const std::string& colour) {
    for (UnitKind k : {UnitKind::Orb, UnitKind::Blade, UnitKind::Meteor, UnitKind::Spear}) {
        const std::string flyer = UnitPath(UnitName(k), colour);
        // A path already registered is left as it is, so a second run adds nothing. The builder
        // copies k and colour because it can run after this loop has ended.
        if (!engine::Templates::Has(flyer))
            engine::Templates::Register(flyer, [k, colour](Transform* p) {
                GameObject* go = Effects::BuildUnit(p, k, Effects::Style(colour));
                auto* u = go->AddComponent<UltraSkillUnit>();
                u->height = 0.55f;
                u->speed = 15;
                u->timeLeft = 2.5f;
                return Finish(go);
            });
        const std::string rain = flyer + "_rain";
        if (!engine::Templates::Has(rain))
            engine::Templates::Register(rain, [k, colour](Transform* p) {
                GameObject* go = Effects::BuildUnit(p, k, Effects::Style(colour));
                go->transform()->SetRotationZ(-90);  // falling
                auto* u = go->AddComponent<UltraRainUnit>();
                u->height = 0.6f;
                u->speed = 13;
                return Finish(go);
            });
        const std::string twin = flyer + "_twin";
        if (!engine::Templates::Has(twin))
            engine::Templates::Register(twin, [k, colour](Transform* p) {
                GameObject* go = Effects::BuildUnit(p, k, Effects::Style(colour));
                auto* u = go->AddComponent<UltraSkillUnit1>();
                u->height = 0.7f;
                u->speed = 14;
                u->slowWhenHit = true;
                u->slowSpeed = 1.5f;
                u->timeLeft = 2.0f;
                u->hitCount = 3;
                u->hitTimer = 0.12f;
                return Finish(go);
            });
    }
}

// Picks picture, component and numbers for one kind. g enlarges the sizes a case applies it to,
// while hit counts and timings are the same at each rank.
GameObject* BuildSkill(SkillKind kind, const Dress& d, Transform* p) {
    const EnergyStyle style = d.Style();
    const float g = d.Grow();
    switch (kind) {
        case SkillKind::WaveBeam: {
            GameObject* go = Effects::BuildBeam(p, style, 0.8f * g, 1.0f);
            // The half-unit offset puts the box's left edge on the object's origin, so it spans x
            // 0 to 1 and scaling the object in x lengthens it forward only.
            go->AddComponent<engine::BoxCollider2D>(Vector2{1, 0.8f * g}, Vector2{0.5f, 0});
            auto* b = go->AddComponent<WaveBeam>();
            b->height = 0.9f * g;
            // About 17 units by the end of the move: the reach the AI fires it from.
            b->moveSpeed = 3.4f + 0.1f * static_cast<float>(d.rank);
            b->hitCount = 5;
            b->hitTimer = 0.15f;
            // The beam tag is what lets the pushing skills recognise this object and start a clash
            // with it.
            return Finish(go, skill::kBeamTag);
        }
        case SkillKind::SkillLighNight: {
            GameObject* go = Effects::BuildLightning(p, style, 17.0f);
            auto* l = go->AddComponent<SkillLighNight>();
            l->height = 1.2f * g;
            l->hitCount = 4;
            l->hitTimer = 0.16f;
            return Finish(go);
        }
        case SkillKind::UltimateMultiStrike: {
            GameObject* go = GameObject::Create("MultiStrike", p);
            auto* m = go->AddComponent<UltimateMultiStrike>();
            m->hitCount = 5;
            m->useHitTimerCustom = true;
            // One wait for each of the five blows. Change hitCount and this list together, since
            // HitInterval falls back to the plain interval past the list's end.
            m->hitTimerCustom = {0.05f, 0.2f, 0.12f, 0.12f, 0.25f};
            return Finish(go);
        }
        case SkillKind::FingerBeam: {
            GameObject* go = Effects::BuildFingerBeam(p, style);
            go->transform()->SetLocalScale({g, g, 1});
            // An offset of half the length makes the box start at the origin and run forward to
            // 1.7, before the object's scale g.
            go->AddComponent<engine::BoxCollider2D>(Vector2{1.7f, 0.26f}, Vector2{0.85f, 0});
            auto* f = go->AddComponent<FingerBeam>();
            f->moveSpeed = 40;
            // The needle of light pierces at once: three quick blows, then the final one.
            auto* s = GameObject::Create("Strike", go->transform())->AddComponent<UltimateMultiStrike>();
            s->hitCount = 3;
            s->hitTimer = 0.1f;
            f->strike = s;
            return Finish(go);
        }
        case SkillKind::UltimateUnitRow:
        case SkillKind::UltraUnitRow: {
            GameObject* go = GameObject::Create("UnitRow", p);
            // Both types are held as UltraUnitRow, so the set-up below serves the two kinds and
            // only the count and the unit's name differ.
            UltraUnitRow* row = kind == SkillKind::UltimateUnitRow ? go->AddComponent<UltimateUnitRow>()
                                                                   : go->AddComponent<UltraUnitRow>();
            const Vector3 places[] = {{-0.9f, 1.4f}, {-0.4f, 2.1f}, {0.3f, 2.4f}, {0.9f, 1.8f}, {1.3f, 1.0f}};
            // The ultimate takes the first four places and the ultra all five; a count above five
            // would read past the array.
            const int n = kind == SkillKind::UltimateUnitRow ? 4 : 5;
            for (int i = 0; i < n; ++i) {
                GameObject* place = GameObject::Create("unit" + std::to_string(i), go->transform());
                place->transform()->SetLocalPosition(places[i]);
                row->tfUnits.emplace_back(place->transform());
            }
            row->unit = UnitPath(kind == SkillKind::UltimateUnitRow ? "blade" : "spear", d.colour);
            // A volley is one big blow shared among its units.
            row->hitName = HitDataIndexName::ULTRA_MOVE;
            row->timeStartAttack = 0.45f;
            row->timeNextAttack = 0.16f;
            return Finish(go);
        }
        case SkillKind::UltraUnitRain: {
            GameObject* go = GameObject::Create("UnitRain", p);
            auto* rain = go->AddComponent<UltraUnitRain>();
            rain->unitCount = 6;
            // The _rain suffix picks the unit already turned to point down, with UltraRainUnit on
            // it; the plain meteor path would build a level flyer.
            rain->unit = UnitPath("meteor", d.colour) + "_rain";
            rain->timeStartAttack = 0.3f;
            rain->timeNextAttack = 0.15f;
            return Finish(go);
        }
        case SkillKind::UltraEnergyBall: {
            GameObject* go = Effects::BuildEnergyBall(p, style, 1.0f * g);
            auto* b = go->AddComponent<UltraEnergyBall>();
            // The ball's pull reaches well beyond its glow, so it can lock onto a beam fired from close by.
            b->height = 2.6f * g;
            b->moveSpeed = 1.5f;
            b->delay = 0.5f;
            return Finish(go);
        }
        case SkillKind::UltraSweepBeam: {
            GameObject* go = Effects::BuildSweepBeam(p, style, 12.0f * g);
            auto* s = go->AddComponent<UltraSweepBeam>();
            // The same 12 * g as the picture, since this is the length of the ray that hits: 12 at
            // rank 0, 14.88 at rank 4.
            s->height = 12.0f * g;
            s->moveSpeed = 75;
            s->delay = 0.6f;
            s->delayScale = 0.1f;
            return Finish(go);
        }
        case SkillKind::UltraTwinStrike:
        case SkillKind::UltraTwinDrop: {
            GameObject* go = GameObject::Create("TwinStrike", p);
            const bool drop = kind == SkillKind::UltraTwinDrop;
            UltraTwinStrike* t = drop ? go->AddComponent<UltraTwinDrop>() : go->AddComponent<UltraTwinStrike>();
            t->unit1 = UnitPath("orb", d.colour) + "_twin";
            t->unit2 = UnitPath(drop ? "meteor" : "spear", d.colour) + "_twin";
            t->unit2Pos = drop ? Vector3{1.6f, 5.5f} : Vector3{-0.5f, 2.5f};
            t->unit2Delay = 0.35f;
            t->delaySpawnUnit2 = 0.6f;
            // The cast is valid only under drop, the same test that chose UltraTwinDrop above.
            if (drop) static_cast<UltraTwinDrop*>(t)->fxEnd = Effects::Variant(Effects::kKiImpact, d.colour);
            return Finish(go);
        }
        case SkillKind::UltraGrowingLine: {
            GameObject* go = Effects::BuildBeam(p, style, 0.4f * g, 1.0f);
            go->AddComponent<engine::BoxCollider2D>(Vector2{1, 0.4f * g}, Vector2{0.5f, 0});
            auto* l = go->AddComponent<UltraGrowingLine>();
            l->height = 0.6f * g;
            l->moveSpeed = 3.5f;
            l->hitCount = 4;
            l->hitTimer = 0.15f;
            // Tagged like the wave beam, so the pushing skills can clash with it too.
            return Finish(go, skill::kBeamTag);
        }
        case SkillKind::UltraDashStrike: {
            GameObject* go = Effects::BuildUnit(p, UnitKind::Spear, style);
            go->transform()->SetLocalScale({1.6f * g, 1.6f * g, 1});
            auto* s = go->AddComponent<UltraDashStrike>();
            s->height = 1.5f;
            s->speed = 32;
            s->space = 10;
            return Finish(go);
        }
        case SkillKind::UltraRush: {
            GameObject* go = Effects::BuildAura(p, art::AuraKind::Super, style.glow);
            auto* r = go->AddComponent<UltraRush>();
            r->height = 1.8f;
            r->hitCount = 5;
            r->hitTimer = 0.12f;
            r->delay = 0.35f;
            return Finish(go);
        }
    }
    // A kind with no case still gives an object on the skill layer, but one without a skill
    // component.
    return Finish(GameObject::Create("Skill", p));
}

// The first registration of a path wins. kind and d are copied into the builder, since d refers to
// a temporary that ends with the call.
void Register(const std::string& path, SkillKind kind, const Dress& d) {
    if (engine::Templates::Has(path)) return;
    engine::Templates::Register(path, [kind, d](Transform* p) { return BuildSkill(kind, d, p); });
}

// The kinds the combat data of the styles names, with the colour their enemies wear.
struct StyleSkill {
    const char* name;
    SkillKind kind;
    const char* colour;
};
// Each row becomes five paths, such as Skills/UltraBall_r0 to Skills/UltraBall_r4, so a changed
// name must also change wherever the path is asked for.
constexpr StyleSkill kStyleSkills[] = {
    {"UltimateBeam", SkillKind::WaveBeam, "blue"},           {"UltraBall", SkillKind::UltraEnergyBall, "blue"},
    {"DirectStrike", SkillKind::UltimateMultiStrike, "red"}, {"UltraRush", SkillKind::UltraRush, "red"},
    {"FingerBeam", SkillKind::FingerBeam, "violet"},         {"SweepBeam", SkillKind::UltraSweepBeam, "violet"},
    {"Lightning", SkillKind::SkillLighNight, "gold"},        {"UltraLine", SkillKind::UltraGrowingLine, "gold"},
};

// Turns aurex into Aurex; an empty name, or one not starting with a to z, comes back unchanged.
std::string Capital(const std::string& s) {
    std::string c = s;
    if (!c.empty() && c[0] >= 'a' && c[0] <= 'z') c[0] = static_cast<char>(c[0] - 'a' + 'A');
    return c;
}

}  // namespace

int SkillTemplates::SkillLayer() { return BattleLayers::PlayerSkill; }

// The list is built on the first call and kept for the whole run, so the returned reference stays
// valid.
const std::vector<HeroSkillSet>& SkillTemplates::Heroes() {
    using K = SkillKind;
    // Each row holds a hero's name, ultimate, ultra and colour. Names gain their capital only in
    // the paths. A new row is enough for EnsureRegistered to add ten paths, two for each of the
    // five ranks.
    static const std::vector<HeroSkillSet> heroes = {
        {"aurex", K::WaveBeam, K::UltraEnergyBall, "gold"},
        {"brivana", K::UltimateMultiStrike, K::UltraRush, "green"},
        {"cato", K::FingerBeam, K::UltraSweepBeam, "violet"},
        {"dresk", K::SkillLighNight, K::UltraGrowingLine, "gold"},
        {"elowen", K::UltimateUnitRow, K::UltraUnitRain, "green"},
        {"fennick", K::UltimateMultiStrike, K::UltraDashStrike, "white"},
        {"garo", K::SkillLighNight, K::UltraTwinDrop, "red"},
        {"hesper", K::WaveBeam, K::UltraEnergyBall, "pink"},
        {"ivo", K::UltimateUnitRow, K::UltraTwinStrike, "blue"},
        {"juno", K::WaveBeam, K::UltraUnitRow, "gold"},
        {"korrin", K::WaveBeam, K::UltraEnergyBall, "red"},
        {"lysa", K::UltimateMultiStrike, K::UltraDashStrike, "violet"},
        {"mordane", K::SkillLighNight, K::UltraGrowingLine, "violet"},
        {"talvi", K::FingerBeam, K::UltraSweepBeam, "green"},
        {"orrin", K::WaveBeam, K::UltraTwinDrop, "red"},
    };
    return heroes;
}

// Hero aurex at rank-up 2 gives Skills/Aurex_Ultimate_r2. The number is not checked: 5 gives a
// well-formed path that EnsureRegistered does not register.
std::string SkillTemplates::UltimatePath(const std::string& hero, int rankUp) {
    return "Skills/" + Capital(hero) + "_Ultimate_r" + std::to_string(rankUp);
}

std::string SkillTemplates::UltraPath(const std::string& hero, int rankUp) {
    return "Skills/" + Capital(hero) + "_Ultra_r" + std::to_string(rankUp);
}

namespace {

// The energy blasts each fighting style throws, and the counter strike's blast, in the style's colour.
void RegisterBlasts() {
    const std::pair<const char*, const char*> styles[] = {
        {"balanced", "blue"}, {"rush", "red"}, {"tank", "gold"}, {"zoner", "violet"}};
    for (const auto& [style, colour] : styles) {
        // Worked out once per style and copied into both builders, whereas the unit builders look
        // their style up at each build.
        const EnergyStyle es = Effects::Style(colour);
        for (bool counter : {false, true}) {
            const std::string path = std::string(counter ? "Skills/CounterBlast_" : "Skills/EnergyBlast_") + style;
            if (engine::Templates::Has(path)) continue;
            engine::Templates::Register(path, [es, counter](Transform* p) {
                GameObject* go = Effects::BuildKiBlast(p, es);
                go->AddComponent<engine::BoxCollider2D>(Vector2{0.5f, 0.5f}, Vector2{0, 0});
                // Either type is held as a KiBlast, so both share the box, life time and tag and
                // differ only in type and speed.
                KiBlast* blast = counter ? go->AddComponent<CounterKi>() : go->AddComponent<KiBlast>();
                // About a third of the arena a second: quick, but a fighter can see it coming.
                blast->moveSpeed = counter ? 18.0f : 15.0f;
                blast->lifeTime = 3.0f;
                return Finish(go, KiBlast::kTag);
            });
        }
    }
}

}  // namespace

// A repeated call adds nothing, because each registration first checks its path. Skills refer to
// their units by path alone, so units need not be registered before the skills that name them,
// only before a volley is thrown.
void SkillTemplates::EnsureRegistered() {
    RegisterBlasts();
    // Twelve templates per colour: four kinds, each plain, _rain and _twin.
    for (const std::string& c : Effects::StyleNames()) RegisterUnits(c);
    // Five rank-up forms, 0 to 4. Each round covers 8 style skills and two skills for each of 15
    // heroes, which makes 38 paths, or 190 in all.
    for (int k = 0; k < 5; ++k) {
        for (const StyleSkill& s : kStyleSkills)
            Register(std::string("Skills/") + s.name + "_r" + std::to_string(k), s.kind, {s.colour, k});
        for (const HeroSkillSet& h : Heroes()) {
            Register(UltimatePath(h.hero, k), h.ultimate, {h.colour, k});
            Register(UltraPath(h.hero, k), h.ultra, {h.colour, k});
        }
    }
}

}  // namespace kf
