/*
 * Turns JSON text into hit records and copies one record's numbers into a hero's combat data.
 * ListFromJson gives up only when the text is not an array; smaller faults are counted and logged.
 * FillHeroAsset works on such a list and changes nothing when the rank is absent.
 */
#include "combat/hero_hit_data.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "combat/character_info.hpp"
#include "engine/base/log.hpp"
#include "foundation/json_fields.hpp"

namespace kf {

namespace log = engine::log;

namespace detail {
void ReadRecord(JsonFields& f, const nlohmann::json& j, HeroHitData& h) {
    f.Read(j, "rank", h.rank);
    f.Read(j, "hp", h.hp);
    f.Read(j, "hits", h.hits);
}
}  // namespace detail

std::optional<std::vector<HeroHitData>> HeroHitData::ListFromJson(std::string_view text, std::string_view source) {
    // With exceptions off, a syntax error comes back as a discarded value, so one check covers it
    // and valid JSON that is not an array.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        log::Errorf("[HeroHitData] '{}' is not a list of hero hit records; it is not used", source);
        return std::nullopt;
    }
    detail::JsonFields f;
    std::vector<HeroHitData> list;
    f.Convert(j, list);
    if (f.faults > 0) log::Warnf("[HeroHitData] '{}': {} member(s) of the wrong type were skipped", source, f.faults);
    return list;
}

bool HeroHitData::FillHeroAsset(const std::vector<HeroHitData>& list, ERank firstRank, CharacterInfo& info) {
    // The first match wins; a later record with the same rank is not used.
    auto it = std::find_if(list.begin(), list.end(), [&](const HeroHitData& h) { return h.rank == firstRank; });
    if (it == list.end()) {
        log::Warnf("[HeroHitData] No record for rank {}; '{}' is left as it is", static_cast<int>(firstRank),
                   info.fighterName);
        return false;
    }
    info.maxHP = it->hp;
    // The shorter list sets the count: 5 damages for 3 hits write 3. The mismatch is only logged,
    // and the call still returns true.
    const size_t n = std::min(it->hits.size(), info.hitDataList.size());
    for (size_t i = 0; i < n; ++i) info.hitDataList[i].dame = it->hits[i];
    if (it->hits.size() != info.hitDataList.size())
        log::Warnf("[HeroHitData] '{}' has {} hits and the record {} damages; {} written", info.fighterName,
                   info.hitDataList.size(), it->hits.size(), n);
    return true;
}

}  // namespace kf
