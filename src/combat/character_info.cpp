/*
 * Turns base stats into the numbers a fight uses: damage, HP, KI and speed for the player's heroes
 * and for enemies. Most formulas come in pairs, where the short form gathers a FightContext from
 * the game and passes it to the form that calculates, so a caller can also supply its own. Player
 * values grow with level, rank, bonuses and talents. Enemy values grow with the stage, or in a
 * tournament come from the round, with damage and HP scaled from the player's.
 */
#include "combat/character_info.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kf {

using Option = HeroDataRecord::Option;

namespace {
int Trunc(float v) { return CombatTrunc(v); }

// An integer product (level x base) as the float the formulas go on with; never overflows.
float Prod(int a, int b) { return static_cast<float>(static_cast<int64_t>(a) * static_cast<int64_t>(b)); }

// Picks the entry for a rank, clamped to the list: with three entries, rank 5 gives the third and
// a negative rank the first. It returns a reference, so single must outlive the result when the
// list is empty.
template <class T>
const T& RankEntry(const std::vector<T>& list, int rankUp, const T& single) {
    if (list.empty()) return single;
    if (rankUp < 0) rankUp = 0;
    if (rankUp >= static_cast<int>(list.size())) return list.back();
    return list[static_cast<size_t>(rankUp)];
}

// Tournament factor by round; 1 (no factor) outside the four rounds.
float TournamentFactor(int round, const float (&f)[4], bool& inRange) {
    inRange = round >= 0 && round < 4;
    return inRange ? f[round] : 1.0f;
}
}  // namespace

bool FightContext::IsBossLevel() const {
    if (IsTournament()) return true;
    return levelSelected == 4 || levelSelected == 9 || levelSelected == 14;
}

// ---- hits ----

int HitData::getDamage(int level, int ID) const { return getDamage(level, ID, FightContext::FromGame()); }

// Each level adds a tenth of the base and each rank three tenths. With dame 100, level 10, rank 2
// and no bonus, that is 200 + 60 = 260, and a POWER talent of 0.5 adds 50. The bonus is cut to a
// whole number first, the sum only at the end.
int HitData::getDamage(int level, int ID, const FightContext& ctx) const {
    const float d = static_cast<float>(dame);
    const float r = static_cast<float>(ctx.RankUps(ID));
    const float power = ctx.Talent(ETalent::POWER);
    const float bonus = static_cast<float>(Trunc(ctx.Bonus(ID, d, Option::Damge)));
    const float levelPart = 0.1f * Prod(level, dame) + d;
    return Trunc(power * d + ((0.3f * d) * r + (levelPart + bonus)));
}

int HitData::getDamage_NextRank(int level, int ID) const {
    return getDamage_NextRank(level, ID, FightContext::FromGame());
}

// Takes the level and bonus parts as getDamage does, with the rank part one step higher and no
// talent part.
int HitData::getDamage_NextRank(int level, int ID, const FightContext& ctx) const {
    const float d = static_cast<float>(dame);
    const float r = static_cast<float>(ctx.RankUps(ID) + 1);
    const float bonus = static_cast<float>(Trunc(ctx.Bonus(ID, d, Option::Damge)));
    const float levelPart = 0.1f * Prod(level, dame) + d;
    return Trunc((0.3f * d) * r + (levelPart + bonus));
}

int HitData::getDamage_NPC() const { return getDamage_NPC(FightContext::FromGame()); }

int HitData::getDamage_NPC(const FightContext& ctx) const {
    if (ctx.IsTournament()) {
        static constexpr float kFactor[4] = {0.75f, 1.25f, 2.0f, 2.5f};
        // A tournament enemy hits with its own base damage raised by the player's level and rank,
        // then scaled by round: 260 in round 1 becomes 325. Outside rounds 0 to 3 it stays
        // unscaled.
        const int d = getDamage(ctx.playerLevel, ctx.playerHeroId, ctx);
        bool inRange = false;
        const float f = TournamentFactor(ctx.tournamentRound, kFactor, inRange);
        return inRange ? Trunc(f * static_cast<float>(d)) : d;
    }
    const int s = ctx.Stage();
    // The integer division raises the rate once every five stages. An ordinary stage 7 with dame
    // 50 gives 0.095 x 350 = 33.25, so damage is 83, or 415 on hard.
    const float f = 0.02f * static_cast<float>(s / 5) + (ctx.IsBossLevel() ? 0.1f : 0.075f);
    int damage = dame + Trunc(f * Prod(s, dame));
    if (ctx.hard) damage *= 5;
    return damage;
}

const std::string& HitData::FxForRankUp(int rankUp) const {
    if (!useFxWithRankUp) return hitFx;
    return RankEntry(hitFxs, rankUp, hitFx);
}

// ---- rank-dependent skill data ----

const std::string& UltimateMoveData::AnimFor(int rankUp) const {
    return useDataWithRankUp ? RankEntry(anims, rankUp, anim) : anim;
}
const Projectile& UltimateMoveData::ProjectileFor(int rankUp) const {
    return useDataWithRankUp ? RankEntry(projectiles, rankUp, projectile) : projectile;
}
std::vector<ParticleEffect> UltimateMoveData::PrepareFxFor(int rankUp) const {
    // The empty test must come first, because back() below needs at least one entry. With rank
    // data on, the list holds one effect per rank and a single one is returned; otherwise the
    // whole list is.
    if (!useDataWithRankUp || prepareFx.empty()) return prepareFx;
    return {RankEntry(prepareFx, rankUp, prepareFx.back())};
}
const std::string& UltraMoveData::AnimFor(int rankUp) const {
    return useDataWithRankUp ? RankEntry(anims, rankUp, anim) : anim;
}
const Projectile& UltraMoveData::ProjectileFor(int rankUp) const {
    return useDataWithRankUp ? RankEntry(projectiles, rankUp, projectile) : projectile;
}
std::vector<ParticleEffect> UltraMoveData::PrepareFxFor(int rankUp) const {
    if (!useDataWithRankUp || prepareFx.empty()) return prepareFx;
    return {RankEntry(prepareFx, rankUp, prepareFx.back())};
}

// ---- player side ----

int CharacterInfo::getMaxHP(int level) const { return getMaxHP(level, FightContext::FromGame()); }

// Each part is cut to a whole number before adding. With maxHP 105, level 5 and rank 1, 52.5 and
// 31.5 count as 52 and 31, for 188 before bonus and talent; cutting only the sum would give 189.
int CharacterInfo::getMaxHP(int level, const FightContext& ctx) const {
    const int r = ctx.RankUps(ID);
    return Trunc(0.1f * Prod(level, maxHP)) + Trunc(ctx.Bonus(ID, static_cast<float>(maxHP), Option::HP)) +
           Trunc(0.3f * Prod(r, maxHP)) + maxHP + Trunc(ctx.Talent(ETalent::STRENGTH));
}

int CharacterInfo::getMaxHP_NextRank(int level) const { return getMaxHP_NextRank(level, FightContext::FromGame()); }

int CharacterInfo::getMaxHP_NextRank(int level, const FightContext& ctx) const {
    const int r = ctx.RankUps(ID);
    return Trunc(0.1f * Prod(level, maxHP)) + Trunc(ctx.Bonus(ID, static_cast<float>(maxHP), Option::HP)) + maxHP +
           Trunc(0.3f * Prod(r + 1, maxHP));
}

float CharacterInfo::getMaxKI() const { return getMaxKI(FightContext::FromGame()); }

float CharacterInfo::getMaxKI(const FightContext& ctx) const {
    // The tutorial's fixed amount comes before everything else, so rank, bonus and talent don't
    // affect it.
    if (ctx.tutorial) return 300.0f;
    const int k = ctx.KiRankCurrent(ID);
    return static_cast<float>(k + Trunc(ctx.Bonus(ID, static_cast<float>(k), Option::KI)) +
                              Trunc(ctx.Talent(ETalent::ENERGY)));
}

float CharacterInfo::getMoveSpeed_X(int level) const { return getMoveSpeed_X(level, FightContext::FromGame()); }
float CharacterInfo::getMoveSpeed_X(int level, const FightContext& ctx) const {
    const float x = moveSpd.x;
    // One percent per level: a base of 200 at level 10 gives 220 before the bonus. The result
    // keeps its fraction.
    return x + (x * static_cast<float>(level)) * 0.01f + ctx.Bonus(ID, x, Option::Speed);
}
float CharacterInfo::getMoveSpeed_Y(int level) const { return getMoveSpeed_Y(level, FightContext::FromGame()); }
float CharacterInfo::getMoveSpeed_Y(int level, const FightContext& ctx) const {
    const float y = moveSpd.y;
    return y + (y * static_cast<float>(level)) * 0.01f + ctx.Bonus(ID, y, Option::Speed);
}

int CharacterInfo::totalMoveSpeed(int level) const { return totalMoveSpeed(level, FightContext::FromGame()); }
int CharacterInfo::totalMoveSpeed(int level, const FightContext& ctx) const {
    const float x = getMoveSpeed_X(level, ctx);
    const float y = getMoveSpeed_Y(level, ctx);
    // The length of the two speeds taken as one vector, so 300 and 400 show as 500.
    return Trunc(std::sqrt(x * x + y * y));
}

int CharacterInfo::totalDamage(int level) const { return totalDamage(level, FightContext::FromGame()); }
int CharacterInfo::totalDamage(int level, const FightContext& ctx) const {
    int sum = 0;
    // Adds hits that are already whole numbers, so the total equals the sum of the single figures.
    // No hits give 0.
    for (const HitData& h : hitDataList) sum += h.getDamage(level, ID, ctx);
    return sum;
}
int CharacterInfo::totalDamage_NextRank(int level) const {
    return totalDamage_NextRank(level, FightContext::FromGame());
}
int CharacterInfo::totalDamage_NextRank(int level, const FightContext& ctx) const {
    int sum = 0;
    for (const HitData& h : hitDataList) sum += h.getDamage_NextRank(level, ID, ctx);
    return sum;
}

// ---- enemy side ----

int CharacterInfo::getMaxHP_NPC() const { return getMaxHP_NPC(FightContext::FromGame()); }

int CharacterInfo::getMaxHP_NPC(const FightContext& ctx) const {
    if (ctx.IsTournament()) {
        static constexpr float kFactor[4] = {0.75f, 1.5f, 2.0f, 2.5f};
        bool inRange = false;
        const float f = TournamentFactor(ctx.tournamentRound, kFactor, inRange);
        // Here the enemy's HP depends on the context's playerMaxHP and not on its own maxHP, so
        // that field must be filled beforehand.
        return inRange ? Trunc(f * static_cast<float>(ctx.playerMaxHP)) : ctx.playerMaxHP;
    }
    const int s = ctx.Stage();
    // Returns before the hard doubling, so the first stage has the same HP in both modes.
    if (s <= 1) return ctx.tutorial ? 400 : 100;
    const float f =
        ctx.IsBossLevel() ? 0.1f + 0.03f * static_cast<float>(s / 5) : 0.075f + 0.025f * static_cast<float>(s / 5);
    // The floor of 100 applies before doubling, so hard enemies have at least 200. An ordinary
    // stage 7 with maxHP 205 adds 0.1 x 1435, cut to 143, for 348, or 696 on hard.
    int hp = std::max(100, maxHP + Trunc(f * Prod(maxHP, s)));
    if (ctx.hard) hp *= 2;
    return hp;
}

float CharacterInfo::getMaxKI_NPC() const { return getMaxKI_NPC(FightContext::FromGame()); }
float CharacterInfo::getMaxKI_NPC(const FightContext& ctx) const {
    if (ctx.IsTournament())
        return static_cast<float>(Trunc(static_cast<float>(ctx.tournamentRound) * 0.5f * 100.0f) + 150);
    // Map 0 gives 150 and each further map adds 50, until the cap of 400 is reached at map 5.
    return static_cast<float>(std::clamp(150 + 50 * ctx.mapSelected, 100, 400));
}

float CharacterInfo::getMoveSpeed_X_NPC() const { return getMoveSpeed_X_NPC(FightContext::FromGame()); }
float CharacterInfo::getMoveSpeed_X_NPC(const FightContext& ctx) const {
    // Tournament speed ignores the enemy's own moveSpd: round 2 gives 300 here and 250 in the Y
    // version. Elsewhere each stage adds two percent of the base.
    if (ctx.IsTournament())
        return static_cast<float>(Trunc(static_cast<float>(ctx.tournamentRound) * 0.5f * 100.0f) + 200);
    return moveSpd.x + (moveSpd.x * static_cast<float>(ctx.Stage())) * 0.02f;
}
float CharacterInfo::getMoveSpeed_Y_NPC() const { return getMoveSpeed_Y_NPC(FightContext::FromGame()); }
float CharacterInfo::getMoveSpeed_Y_NPC(const FightContext& ctx) const {
    if (ctx.IsTournament())
        return static_cast<float>(Trunc(static_cast<float>(ctx.tournamentRound) * 0.5f * 100.0f) + 150);
    return moveSpd.y + (moveSpd.y * static_cast<float>(ctx.Stage())) * 0.02f;
}

// The first match wins if an index occurs twice, and null means there is none. The pointer leads
// into hitDataList, so it must not be kept across changes to that list.
const HitData* CharacterInfo::FindHit(HitDataIndexName index) const {
    for (const HitData& h : hitDataList)
        if (h.index == index) return &h;
    return nullptr;
}

const AtkStateData& CharacterInfo::AtkStep(int step) const {
    // Static because RankEntry may return a reference to it when atkData is empty; a local would
    // be gone by then. Steps past the end repeat the last one.
    static const AtkStateData kDefault{};
    return RankEntry(atkData, step, kDefault);
}

}  // namespace kf
