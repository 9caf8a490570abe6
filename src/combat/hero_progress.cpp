/*
 * Answers progress questions from a hero's table row and stored keys. The per-rank answers share
 * one path: the rank-up count is clamped into a list, with a fallback for an empty one. The
 * overloads taking an id look the row up and then call the row versions, so both agree for a known
 * hero.
 */
#include "combat/hero_progress.hpp"

#include <algorithm>

#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/config_data_manager.hpp"

namespace kf {

using engine::Prefs;

namespace {
template <class T>
T AtRank(const std::vector<T>& list, int r, T fallback) {
    // This check must come first: an empty list would give clamp an upper bound of -1, below its
    // lower bound. With three entries, r 5 reads index 2.
    if (list.empty()) return fallback;
    return list[static_cast<size_t>(std::clamp(r, 0, static_cast<int>(list.size()) - 1))];
}
}  // namespace

const HeroDataRecord* HeroProgress::Hero(int heroId) {
    const auto& table = ConfigDataManager::configHeroData;
    if (!table) {
        engine::log::Error("[HeroProgress] Hero table not loaded");
        return nullptr;
    }
    return table->At(heroId, "HeroProgress");
}

int HeroProgress::RankUpped(const HeroDataRecord& hero) { return hero.getRank_Upped(); }

int HeroProgress::Level(const HeroDataRecord& hero) { return hero.getLevel(); }

bool HeroProgress::Unlocked(const HeroDataRecord& hero) {
    // Without a stored key the row's default decides; a stored value other than 1 counts as
    // locked.
    return Prefs::GetInt(hero.saveKey + "unlock", hero.isUnockDefault ? 1 : 0) == 1;
}

ERank HeroProgress::Rank(const HeroDataRecord& hero) { return AtRank(hero.ranks, RankUpped(hero), ERank::D); }

std::string HeroProgress::Skin(const HeroDataRecord& hero) {
    return AtRank(hero.skin_name, RankUpped(hero), std::string{});
}

std::string HeroProgress::LevelData(const HeroDataRecord& hero) {
    // A row that asks for rank forms but lists none also gets the plain name.
    if (!hero.useLevelDataWithRank || hero.levelDataWithRanks.empty()) return hero.levelData;
    return AtRank(hero.levelDataWithRanks, RankUpped(hero), hero.levelData);
}

int HeroProgress::KiRankCurrent(const HeroDataRecord& hero) {
    // A locked hero reads the first cap, whatever its rank-up count.
    const int r = Unlocked(hero) ? RankUpped(hero) : 0;
    return AtRank(hero.rankup.MAX_KI, r, 150);
}

int HeroProgress::RankUpped(int heroId) {
    const HeroDataRecord* h = Hero(heroId);
    return h ? RankUpped(*h) : 0;
}

int HeroProgress::KiRankCurrent(int heroId) {
    const HeroDataRecord* h = Hero(heroId);
    return h ? KiRankCurrent(*h) : 150;
}

}  // namespace kf
