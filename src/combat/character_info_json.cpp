// Reading combat data from its JSON asset. Members are read by their field names; enums are numbers,
// vectors objects {"x", "y", "z"}, colours "#RRGGBB" / "#RRGGBBAA" texts or objects {"r", "g", "b", "a"}.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "combat/character_info.hpp"
#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "foundation/json_fields.hpp"

namespace kf {

using detail::JsonFields;
using nlohmann::json;
namespace log = engine::log;

namespace detail {

void ReadRecord(JsonFields& f, const json& j, engine::Vector2& v) {
    f.Read(j, "x", v.x);
    f.Read(j, "y", v.y);
}
void ReadRecord(JsonFields& f, const json& j, engine::Vector3& v) {
    f.Read(j, "x", v.x);
    f.Read(j, "y", v.y);
    f.Read(j, "z", v.z);
}
void ReadRecord(JsonFields& f, const json& j, engine::Color& c) {
    f.Read(j, "r", c.r);
    f.Read(j, "g", c.g);
    f.Read(j, "b", c.b);
    f.Read(j, "a", c.a);
}
// Colours may also be written as hex text.
bool ReadColor(JsonFields& f, const json& obj, const char* key, engine::Color& out) {
    // A missing key returns false without counting a fault, so the caller's default colour stays.
    auto it = obj.find(key);
    if (it == obj.end()) return false;
    if (it->is_string()) {
        std::string s = it->get<std::string>();
        // The # is optional and just one is dropped: "#FF8000" and "FF8000" both become "FF8000",
        // while "##FF8000" keeps seven characters and fails the next test.
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        // Only 6 or 8 hex digits pass. That keeps stoul below from throwing, as it would on text
        // without digits, and holds the value within 32 bits, since 8 digits reach at most
        // FFFFFFFF. Empty text fails on its size. Rejected text counts as one fault and leaves out
        // untouched.
        if ((s.size() != 6 && s.size() != 8) || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
            ++f.faults;
            return false;
        }
        uint32_t v = static_cast<uint32_t>(std::stoul(s, nullptr, 16));
        // Six digits are RRGGBB and go to Hex whole. Eight carry alpha in the lowest byte:
        // "FF800080" gives FF8000 after the shift by 8, and 0x80 is 128, so alpha is 128 / 255,
        // about 0.5.
        if (s.size() == 6)
            out = engine::Color::Hex(v);
        else
            out = engine::Color::Hex(v >> 8, static_cast<float>(v & 0xFF) / 255.0f);
        return true;
    }
    return f.Read(obj, key, out);
}

void ReadRecord(JsonFields& f, const json& j, SoundData& s) {
    f.Read(j, "soundIndex", s.soundIndex);
    f.Read(j, "clip", s.clip);
    f.Read(j, "volume", s.volume);
    f.Read(j, "pitch", s.pitch);
    f.Read(j, "isLoop", s.isLoop);
}

void ReadRecord(JsonFields& f, const json& j, HitData& h) {
    f.Read(j, "index", h.index);
    f.Read(j, "hitType", h.hitType);
    f.Read(j, "hitDirection", h.hitDirection);
    f.Read(j, "dame", h.dame);
    f.Read(j, "hitFx", h.hitFx);
    f.Read(j, "useFxWithRankUp", h.useFxWithRankUp);
    f.Read(j, "hitFxs", h.hitFxs);
    f.Read(j, "hitSound", h.hitSound);
    f.Read(j, "pushForce", h.pushForce);
    f.Read(j, "friction", h.friction);
    f.Read(j, "stunTime", h.stunTime);
    f.Read(j, "moveTime", h.moveTime);
    f.Read(j, "canCounter", h.canCounter);
    f.Read(j, "canBreakBlock", h.canBreakBlock);
}

// Projectile and ParticleEffect are unrelated types with the same four members, so a template
// reads both by member name. Each must keep all four or its ReadRecord no longer compiles.
template <class P>
void ReadTimedObject(JsonFields& f, const json& j, P& p) {
    f.Read(j, "prefab", p.prefab);
    f.Read(j, "timeCreate", p.timeCreate);
    f.Read(j, "offset", p.offset);
    f.Read(j, "isAutoDestroy", p.isAutoDestroy);
}
void ReadRecord(JsonFields& f, const json& j, Projectile& p) { ReadTimedObject(f, j, p); }
void ReadRecord(JsonFields& f, const json& j, ParticleEffect& p) { ReadTimedObject(f, j, p); }

void ReadRecord(JsonFields& f, const json& j, AtkStateData& a) {
    f.Read(j, "animATK_0", a.animATK_0);
    f.Read(j, "animATK_1", a.animATK_1);
    f.Read(j, "animATK_2", a.animATK_2);
    f.Read(j, "animATK_3", a.animATK_3);
    f.Read(j, "spdMax", a.spdMax);
    f.Read(j, "atkSound", a.atkSound);
    f.Read(j, "friction", a.friction);
    f.Read(j, "moveTime", a.moveTime);
    f.Read(j, "endTime", a.endTime);
    f.Read(j, "changeTime", a.changeTime);
}
void ReadRecord(JsonFields& f, const json& j, DashStateData& d) {
    f.Read(j, "waitTime", d.waitTime);
    f.Read(j, "changeTime", d.changeTime);
    f.Read(j, "endTime", d.endTime);
    f.Read(j, "kiCost", d.kiCost);
}
void ReadRecord(JsonFields& f, const json& j, CounterStateData& c) {
    f.Read(j, "spd", c.spd);
    f.Read(j, "moveTime", c.moveTime);
    f.Read(j, "friction", c.friction);
    f.Read(j, "endTime", c.endTime);
    f.Read(j, "counterTime", c.counterTime);
    // A list here, unlike the single object under the same key in the normal move.
    f.Read(j, "projectile", c.projectile);
    f.Read(j, "particleFx", c.particleFx);
}
void ReadRecord(JsonFields& f, const json& j, ChargeEnergyData& c) {
    f.Read(j, "recoverySpd", c.recoverySpd);
    f.Read(j, "waitTime", c.waitTime);
    f.Read(j, "tranformTime", c.tranformTime);
}
void ReadRecord(JsonFields& f, const json& j, NormalMoveData& n) {
    f.Read(j, "projectile", n.projectile);
    f.Read(j, "particleFx", n.particleFx);
    f.Read(j, "anim0", n.anim0);
    f.Read(j, "anim1", n.anim1);
    f.Read(j, "endTime", n.endTime);
    f.Read(j, "kiCost", n.kiCost);
}
void ReadRecord(JsonFields& f, const json& j, SuperMoveData& s) {
    f.Read(j, "pushSound", s.pushSound);
    f.Read(j, "atkSound", s.atkSound);
    f.Read(j, "moveTime", s.moveTime);
    f.Read(j, "endMoveTime", s.endMoveTime);
    f.Read(j, "endAtkTime", s.endAtkTime);
    f.Read(j, "spdMax", s.spdMax);
    f.Read(j, "friction", s.friction);
}
// Reads the members the two skill records share. flashTime exists only in UltimateMoveData and
// rightProjectile only in UltraMoveData, so their ReadRecord overloads read those after this call;
// reading either here would not compile for the other type.
template <class U>
void ReadSkill(JsonFields& f, const json& j, U& u) {
    f.Read(j, "useDataWithRankUp", u.useDataWithRankUp);
    f.Read(j, "projectile", u.projectile);
    f.Read(j, "projectiles", u.projectiles);
    f.Read(j, "prepareFx", u.prepareFx);
    f.Read(j, "auraFx", u.auraFx);
    f.Read(j, "anim", u.anim);
    f.Read(j, "anims", u.anims);
    f.Read(j, "endTime", u.endTime);
    f.Read(j, "chargeEnergyTime", u.chargeEnergyTime);
    f.Read(j, "pushSpeed", u.pushSpeed);
    f.Read(j, "kiCost", u.kiCost);
    f.Read(j, "flash", u.flash);
    f.Read(j, "flashDelta", u.flashDelta);
    f.Read(j, "zoomSize", u.zoomSize);
    f.Read(j, "hasRanger", u.hasRanger);
    f.Read(j, "ranger", u.ranger);
}
void ReadRecord(JsonFields& f, const json& j, UltimateMoveData& u) {
    ReadSkill(f, j, u);
    f.Read(j, "flashTime", u.flashTime);
}
void ReadRecord(JsonFields& f, const json& j, UltraMoveData& u) {
    ReadSkill(f, j, u);
    f.Read(j, "rightProjectile", u.rightProjectile);
}

void ReadRecord(JsonFields& f, const json& j, CharacterInfo& c) {
    f.Read(j, "fighterName", c.fighterName);
    f.Read(j, "ID", c.ID);
    f.Read(j, "animatorController", c.animatorController);
    f.Read(j, "maxHP", c.maxHP);
    f.Read(j, "def", c.def);
    f.Read(j, "coolDownUltimate", c.coolDownUltimate);
    f.Read(j, "coolDownUltra", c.coolDownUltra);
    f.Read(j, "moveSpd", c.moveSpd);
    // Colours go through ReadColor rather than f.Read so that hex text works too. Its result can
    // be ignored: a missing key or malformed text leaves the white default, and the malformed text
    // is already in f.faults.
    ReadColor(f, j, "kiColor", c.kiColor);
    ReadColor(f, j, "ghostColor", c.ghostColor);
    f.Read(j, "animIdle", c.animIdle);
    f.Read(j, "normalMoveData", c.normalMoveData);
    f.Read(j, "ultimateMoveData", c.ultimateMoveData);
    f.Read(j, "ultraMoveData", c.ultraMoveData);
    f.Read(j, "superMoveData", c.superMoveData);
    f.Read(j, "chargeEnergyData", c.chargeEnergyData);
    f.Read(j, "atkData", c.atkData);
    f.Read(j, "counterStateData", c.counterStateData);
    f.Read(j, "dashStateData", c.dashStateData);
    f.Read(j, "hitDataList", c.hitDataList);
    f.Read(j, "soundData", c.soundData);
}

}  // namespace detail

// Works in three steps: parse and refuse what is not an object, read the members over a
// default-built record, then clamp HP and damage. Wrong types and out-of-range numbers still give
// a record, with a warning.
std::optional<CharacterInfo> CharacterInfo::FromJson(std::string_view text, std::string_view source) {
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value
    // instead of a throw.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log::Errorf("[CharacterInfo] '{}' is not a combat data object; it is not used", source);
        return std::nullopt;
    }
    // One JsonFields serves the whole read, so faults adds up over the record, the bad colour
    // texts from ReadColor included.
    JsonFields f;
    CharacterInfo info;
    detail::ReadRecord(f, j, info);
    // Numbers far outside any fight are authoring slips: held to a range the formulas can carry.
    int clamped = 0;
    // Bounds are inclusive, and clamped counts how many numbers were changed: with 0 to 100000 a
    // damage of 250000 becomes 100000 and -5 becomes 0, which makes 2, while 100000 itself passes
    // uncounted.
    auto hold = [&clamped](int& v, int lo, int hi) {
        if (v < lo || v > hi) {
            v = std::clamp(v, lo, hi);
            ++clamped;
        }
    };
    // Must come after the read, as it corrects the values in place. Just maxHP and each hit's dame
    // are held; other numbers such as def stay as read.
    hold(info.maxHP, 0, 1000000);
    for (HitData& h : info.hitDataList) hold(h.dame, 0, 100000);
    if (clamped > 0)
        log::Warnf("[CharacterInfo] '{}': {} number(s) outside the fight's range were held to it", source, clamped);
    if (f.faults > 0)
        log::Warnf("[CharacterInfo] '{}': {} member(s) of the wrong type kept their defaults", source, f.faults);
    return info;
}

// Fetches the text and leaves the rest to FromJson, handing it the path as the source name so its
// log lines point at the asset. A missing asset and a malformed one both give nullopt but log
// different errors.
std::optional<CharacterInfo> CharacterInfo::Load(std::string_view path) {
    auto text = engine::Assets::LoadText(path);
    if (!text) {
        log::Errorf("[CharacterInfo] Not found: '{}'", path);
        return std::nullopt;
    }
    return FromJson(*text, path);
}

}  // namespace kf
