#pragma once
// A hero's combat data by hero id, as the hero screens show it.
#include <optional>

#include "combat/character_info.hpp"

namespace kf {

// The hero's combat data, from "CharacterInfo/Hero/" and the hero's levelData (its first rank form
// when no asset has that name); none when the hero or its data is absent.
std::optional<CharacterInfo> HeroCharacterInfo(int id);

}  // namespace kf
