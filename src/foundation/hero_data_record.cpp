/*
 * Combines a hero's stored progress with its authored arrays. Most getters read the rank-up count
 * from the preference store, clamp it and use it as an index through Pick, so a change to the
 * stored count shows in the next call. The writing methods are const because they alter the store
 * and not the record. The price methods at the end look a hero up by id and turn its level and
 * rank into a position for CostAt.
 */
#include "foundation/hero_data_record.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/tutorial_flags.hpp"

namespace kf {

using engine::Prefs;

namespace {
// The entry at index, or the nearest one (logged) when the index falls outside the array.
template <class T>
T Pick(const std::vector<T>& v, int index, const HeroDataRecord& hero, const char* what) {
    // With five entries, index 5 logs an error and gives the fifth entry, and index -1 gives the
    // first.
    if (index >= 0 && index < static_cast<int>(v.size())) return v[static_cast<size_t>(index)];
    engine::log::Errorf("[HeroDataRecord] {} of {} has no entry {} ({} authored)", what, hero.name, index, v.size());
    // Must come before front and back, which are undefined on an empty vector.
    if (v.empty()) return T{};
    return index < 0 ? v.front() : v.back();
}
}  // namespace

// One rank-up per full ten levels: 45 gives 4. The floor of 0 also keeps the clamp in
// getRank_Upped valid, since its upper bound may not lie below its lower one.
int HeroDataRecord::getMaxRank_Upped() const { return std::max(0, MaxLevel_UpRank / 10); }

int HeroDataRecord::getRank_Upped() const { return std::clamp(Prefs::GetInt(RankUpedKey(), 0), 0, getMaxRank_Upped()); }

// Only a stored 1 counts as unlocked; the authored default matters just while the key is absent.
bool HeroDataRecord::getUnlocked() const { return Prefs::GetInt(UnlockKey(), isUnockDefault ? 1 : 0) == 1; }
void HeroDataRecord::setUnlocked() const { Prefs::SetInt(UnlockKey(), 1); }

int HeroDataRecord::getLevel() const {
    if (TutorialFlags::isTutorial) return MaxLevel_UpRank;
    return Prefs::GetInt(LevelKey(), 0);
}

void HeroDataRecord::AddLevel() const {
    int level = getLevel();
    // The test prevents signed overflow. MaxLevel isn't enforced here; isShowUpgrade is what
    // compares against it.
    if (level < INT32_MAX) Prefs::SetInt(LevelKey(), level + 1);
}

void HeroDataRecord::OnUpRank() const {
    // At the top rank the same count is stored again, so repeated calls can't climb past the
    // ladder.
    Prefs::SetInt(RankUpedKey(), std::min(getRank_Upped() + 1, getMaxRank_Upped()));
}

bool HeroDataRecord::isShowUpgrade() const { return getUnlocked() && getLevel() < MaxLevel; }
bool HeroDataRecord::isShowRankup() const { return isShowUpgrade() && getRank_Upped() < getMaxRank_Upped(); }

int HeroDataRecord::getMaxLevel_RankCurrent() const {
    return Pick(rankup.MAX_LEVELUP, getRank_Upped(), *this, "MAX_LEVELUP");
}
int HeroDataRecord::getMaxLevel_RankNext() const {
    // At the top rank this may point one past the array: with 4 rank-ups and the five default
    // caps, index 5 is logged and answers the last cap, 50.
    return Pick(rankup.MAX_LEVELUP, getRank_Upped() + 1, *this, "MAX_LEVELUP");
}

ERank HeroDataRecord::getRank() const { return Pick(ranks, getRank_Upped(), *this, "ranks"); }
ERank HeroDataRecord::getRankNext() const { return Pick(ranks, getRank_Upped() + 1, *this, "ranks"); }
ERank HeroDataRecord::getMaxRank() const { return Pick(ranks, getMaxRank_Upped(), *this, "ranks"); }
std::string HeroDataRecord::getSkin() const { return Pick(skin_name, getRank_Upped(), *this, "skin_name"); }

std::string HeroDataRecord::getLevelData() const {
    if (!useLevelDataWithRank) return levelData;
    return Pick(levelDataWithRanks, getRank_Upped(), *this, "levelDataWithRanks");
}

std::string HeroDataRecord::getSprite(bool isSkipLock) const {
    if (getUnlocked()) return Pick(sprite_avatar, getRank_Upped(), *this, "sprite_avatar");
    return isSkipLock ? Pick(sprite_avatar, 0, *this, "sprite_avatar") : spriteLocked;
}

std::string HeroDataRecord::getSprite2(bool isSkipLock) const {
    // Tested before the unlock state, so in the tutorial even a ranked-up hero shows its first
    // portrait.
    if (isSkipLock && TutorialFlags::isTutorial) return Pick(sprite_avatar2, 0, *this, "sprite_avatar2");
    if (getUnlocked()) return Pick(sprite_avatar2, getRank_Upped(), *this, "sprite_avatar2");
    return isSkipLock ? Pick(sprite_avatar2, 0, *this, "sprite_avatar2") : spriteLocked2;
}

std::string HeroDataRecord::OnGetAvatarRankCurrent() const {
    size_t r = static_cast<size_t>(getRank_Upped());
    // Bypasses Pick on purpose of the result: a missing portrait gives an empty name without a log
    // line.
    return r < sprite_avatar2.size() ? sprite_avatar2[r] : std::string();
}
std::string HeroDataRecord::OnGetAvatarRankNext() const {
    size_t r = static_cast<size_t>(getRank_Upped()) + 1;
    return r < sprite_avatar2.size() ? sprite_avatar2[r] : std::string();
}

int HeroDataRecord::GetKI_RankCurrent() const {
    // A locked hero answers with the first rank's value, whatever rank-up count is stored.
    return Pick(rankup.MAX_KI, getUnlocked() ? getRank_Upped() : 0, *this, "MAX_KI");
}
int HeroDataRecord::GetKI_RankNext() const { return Pick(rankup.MAX_KI, getRank_Upped() + 1, *this, "MAX_KI"); }

int HeroDataRecord::IDStoneRequire() const {
    int first = static_cast<int>(Pick(ranks, 0, *this, "ranks"));
    // A first rank numbered 2 with one rank-up gives kind 2 + 1 - 1 = 2. A first rank numbered 0
    // with none gives -1, which is logged and moved to kind 0.
    int id = first + getRank_Upped() - 1;
    if (id < 0 || id > 6) {
        engine::log::Errorf("[HeroDataRecord] {} would need stone kind {}; using the nearest kind", name, id);
        id = std::clamp(id, 0, 6);
    }
    return id;
}

int HeroDataRecord::ValueStoneRequire() const {
    return Pick(rankup.StoneRequire, getRank_Upped(), *this, "StoneRequire");
}

// ---- Upgrade prices ----

namespace {
// Null when the table isn't loaded, and possibly when the lookup fails; the price methods then
// answer 0.
const HeroDataRecord* Hero(int idHero) {
    if (!ConfigDataManager::configHeroData) {
        engine::log::Error("[ConfigUpgradeHeroRecord] The hero table is not loaded");
        return nullptr;
    }
    return ConfigDataManager::configHeroData->At(idHero, "ConfigUpgradeHeroRecord");
}
}  // namespace

int ConfigUpgradeHeroRecord::GetTrueLevel(int idHero) const {
    const HeroDataRecord* h = Hero(idHero);
    if (!h) return 0;
    int step = static_cast<int>(h->getRank()) - 1;
    if (step < 0) {
        // The lowest rank has no step below it: such a hero pays the prices of the first rank step
        // by its level, instead of an index before the price list.
        engine::log::Warnf("[ConfigUpgradeHeroRecord] {} is of the lowest rank; priced as rank D", h->name);
        step = 0;
    }
    // Each rank step skips LevelRankUp positions: rank number 3 at level 12 gives 12 + 2 *
    // LevelRankUp. The sum is formed in 64 bits so it can't overflow before being clamped to int.
    int64_t index = static_cast<int64_t>(h->getLevel()) + static_cast<int64_t>(LevelRankUp) * step;
    return static_cast<int>(std::clamp<int64_t>(index, INT32_MIN, INT32_MAX));
}

CostUpgrade ConfigUpgradeHeroRecord::GetCostUpgrade(int idHero) const { return CostAt(GetTrueLevel(idHero)); }

int ConfigUpgradeHeroRecord::GetFragmentUpgrade(int idHero) const {
    const HeroDataRecord* h = Hero(idHero);
    if (!h) return 0;
    // Uses the plain level, without the rank offset that GetCostUpgrade applies.
    return CostAt(h->getLevel()).GetFragment().value;
}

}  // namespace kf
