#include "combat/hero_character_info.hpp"

#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"
#include "foundation/config_data_manager.hpp"

namespace kf {

std::optional<CharacterInfo> HeroCharacterInfo(int id) {
    if (!ConfigDataManager::configHeroData) return std::nullopt;
    const HeroDataRecord* hero = ConfigDataManager::configHeroData->At(id, "InforHero");
    if (!hero) return std::nullopt;
    const std::string path = "CharacterInfo/Hero/" + hero->levelData;
    // Heroes authored with one asset per rank form may have no asset of the plain name: the first
    // form carries the base numbers the panel's formulas start from.
    if (!engine::Assets::Exists(path) && !hero->levelDataWithRanks.empty()) {
        engine::log::Debugf("[InforHero] {} has no combat data \"{}\"; using its first rank form", hero->name,
                            hero->levelData);
        return CharacterInfo::Load("CharacterInfo/Hero/" + hero->levelDataWithRanks.front());
    }
    return CharacterInfo::Load(path);
}

}  // namespace kf
