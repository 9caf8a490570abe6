#pragma once
// A fighter's combat data for one power level: base HP and speeds, cooldowns, colours, the tuning of
// every state and the list of its hits and sounds. Loaded by path ("CharacterInfo/Hero/…",
// "CharacterInfo/AI_…") and copied, so changes during a fight never touch the loaded data.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/fight_context.hpp"
#include "combat/hit_data.hpp"
#include "engine/base/math.hpp"
#include "foundation/audio_handle.hpp"

namespace kf {

// A skill or projectile object a state spawns at a time into the state, at a body-relative offset.
struct Projectile {
    std::string prefab;  // object template; empty for none
    float timeCreate = 0;
    engine::Vector3 offset{};
    bool isAutoDestroy = false;
};

// A timed effect of a state (muzzle flash, preparation glow, aura).
struct ParticleEffect {
    std::string prefab;
    float timeCreate = 0;
    engine::Vector3 offset{};
    bool isAutoDestroy = false;
};

struct AtkStateData {
    std::string animATK_0 = "Atk_Combo_0";
    std::string animATK_1 = "Atk_Combo_7";
    std::string animATK_2 = "Atk_Combo_2";
    std::string animATK_3 = "Atk_Combo_3";
    float spdMax = 0;
    SoundIndex atkSound = SoundIndex::None;
    float friction = 0;
    float moveTime = 0;
    float endTime = 0;
    float changeTime = 0;
};

struct DashStateData {
    float waitTime = 0;
    float changeTime = 0;
    float endTime = 0;
    float kiCost = 0;
};

struct CounterStateData {
    float spd = 0;
    float moveTime = 0;
    float friction = 0;
    float endTime = 0;
    float counterTime = 0;
    std::vector<Projectile> projectile;
    std::vector<ParticleEffect> particleFx;
};

struct ChargeEnergyData {
    float recoverySpd = 0;
    float waitTime = 0;
    float tranformTime = 0;
};

struct NormalMoveData {
    Projectile projectile;
    ParticleEffect particleFx;
    std::string anim0 = "Normal_Skill_0";
    std::string anim1 = "Normal_Skill_1";
    float endTime = 0;
    float kiCost = 0;
};

struct SuperMoveData {
    SoundIndex pushSound = SoundIndex::None;
    SoundIndex atkSound = SoundIndex::None;
    float moveTime = 0;
    float endMoveTime = 0;
    float endAtkTime = 0;
    float spdMax = 0;
    float friction = 0;
};

struct UltimateMoveData {
    bool useDataWithRankUp = false;
    Projectile projectile;
    std::vector<Projectile> projectiles;
    std::vector<ParticleEffect> prepareFx;
    std::vector<ParticleEffect> auraFx;
    std::string anim = "Skill_Ultimate_1";
    std::vector<std::string> anims;
    float endTime = 0;
    float chargeEnergyTime = 0;
    float pushSpeed = 0;
    float kiCost = 0;
    bool flash = false;
    float flashTime = 0;
    float flashDelta = 10;
    float zoomSize = 0;
    bool hasRanger = false;
    float ranger = 0;

    // The animation, projectile and preparation effects for an attacker with that many rank-ups.
    // With useDataWithRankUp a short list gives its last entry, an empty one the single field.
    const std::string& AnimFor(int rankUp) const;
    const Projectile& ProjectileFor(int rankUp) const;
    std::vector<ParticleEffect> PrepareFxFor(int rankUp) const;
};

struct UltraMoveData {
    bool useDataWithRankUp = false;
    Projectile projectile;
    std::vector<Projectile> projectiles;
    std::vector<ParticleEffect> prepareFx;
    std::vector<ParticleEffect> auraFx;
    bool rightProjectile = false;
    std::string anim = "Skill_Ultimate_1";
    std::vector<std::string> anims;
    float endTime = 0;
    float chargeEnergyTime = 0;
    float pushSpeed = 0;
    float kiCost = 0;
    bool flash = false;
    float flashDelta = 10;
    float zoomSize = 0;
    bool hasRanger = false;
    float ranger = 0;

    const std::string& AnimFor(int rankUp) const;
    const Projectile& ProjectileFor(int rankUp) const;
    std::vector<ParticleEffect> PrepareFxFor(int rankUp) const;
};

struct GuardStateData {
    SoundIndex hitSound = SoundIndex::None;
    std::string hitPrefab;
};

class CharacterInfo {
public:
    std::string fighterName;
    int ID = 0;
    std::string animatorController;
    int maxHP = 0;
    int def = 0;
    float coolDownUltimate = 5;
    float coolDownUltra = 10;
    engine::Vector2 moveSpd{};
    engine::Color kiColor = engine::Color::white();
    engine::Color ghostColor = engine::Color::white();
    std::string animIdle = "idle_3_1";
    NormalMoveData normalMoveData;
    UltimateMoveData ultimateMoveData;
    UltraMoveData ultraMoveData;
    SuperMoveData superMoveData;
    ChargeEnergyData chargeEnergyData;
    std::vector<AtkStateData> atkData;
    CounterStateData counterStateData;
    DashStateData dashStateData;
    std::vector<HitData> hitDataList;
    std::vector<SoundData> soundData;

    // Player side: numbers of this hero at a level (rank-ups, features and talents from the context).
    int getMaxHP(int level) const;
    int getMaxHP(int level, const FightContext& ctx) const;
    int getMaxHP_NextRank(int level) const;
    int getMaxHP_NextRank(int level, const FightContext& ctx) const;
    float getMaxKI() const;
    float getMaxKI(const FightContext& ctx) const;
    float getMoveSpeed_X(int level) const;
    float getMoveSpeed_X(int level, const FightContext& ctx) const;
    float getMoveSpeed_Y(int level) const;
    float getMoveSpeed_Y(int level, const FightContext& ctx) const;
    int totalMoveSpeed(int level) const;
    int totalMoveSpeed(int level, const FightContext& ctx) const;
    int totalDamage(int level) const;
    int totalDamage(int level, const FightContext& ctx) const;
    int totalDamage_NextRank(int level) const;
    int totalDamage_NextRank(int level, const FightContext& ctx) const;
    float getCoolDownUltimate(int /*level*/) const { return coolDownUltimate; }
    float getCoolDownUltra(int /*level*/) const { return coolDownUltra; }

    // Enemy side: numbers of this enemy in the fight being played.
    int getMaxHP_NPC() const;
    int getMaxHP_NPC(const FightContext& ctx) const;
    float getMaxKI_NPC() const;
    float getMaxKI_NPC(const FightContext& ctx) const;
    float getMoveSpeed_X_NPC() const;
    float getMoveSpeed_X_NPC(const FightContext& ctx) const;
    float getMoveSpeed_Y_NPC() const;
    float getMoveSpeed_Y_NPC(const FightContext& ctx) const;

    // The first hit of the list with that key, or null.
    const HitData* FindHit(HitDataIndexName index) const;
    // The combo step's record; the last one when the list is shorter, a default one when empty.
    const AtkStateData& AtkStep(int step) const;

    // Reads the data from JSON text; nullopt (logged with the source's name) when it is not an
    // object. Members of the wrong type keep their defaults and are counted in a log line.
    static std::optional<CharacterInfo> FromJson(std::string_view text, std::string_view source);
    // Loads the asset at path ("CharacterInfo/Hero/Aoren", "CharacterInfo/AI_E1"); nullopt, logged,
    // when it is missing or malformed.
    static std::optional<CharacterInfo> Load(std::string_view path);
};

}  // namespace kf
