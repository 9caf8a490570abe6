#pragma once
// The designers' numbers for the heroes of one first rank: base HP and the damage of each hit, in
// the order of a hero's hit list. Nothing in the fight reads it; the designers' tool writes it into
// the heroes' combat data.
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/game_enums.hpp"

namespace kf {

class CharacterInfo;

struct HeroHitData {
    ERank rank = ERank::dd;
    int hp = 0;
    std::vector<int> hits;

    // Reads a list of records (a JSON array of {"rank", "hp", "hits"}, the rank as its number);
    // nullopt, logged with the source, when the text is not an array. Members of the wrong type keep
    // their defaults and entries that are not objects are skipped, counted in a log line.
    static std::optional<std::vector<HeroHitData>> ListFromJson(std::string_view text, std::string_view source);
    // Writes the record of the hero's first rank into its combat data: hp into maxHP and hits[i] into
    // the damage of hit i (hits beyond either list are left alone). False when no record has that rank.
    static bool FillHeroAsset(const std::vector<HeroHitData>& list, ERank firstRank, CharacterInfo& info);
};

}  // namespace kf
