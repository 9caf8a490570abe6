#pragma once
// One side of the rank-up dialog: the hero at its current rank, or at the next rank with each
// stat's gain (value in cyan, gain in green).
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/hero_data_record.hpp"

namespace kf {

class CharacterInfo;
class HeroUIManager;

struct InforRankup {
    engine::Ref<HeroUIManager> heroui;
    engine::Ref<engine::Image> imgRank;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtDamage;
    engine::Ref<engine::Text> txtKI;
    engine::Ref<engine::Text> txtHP;
    engine::Ref<engine::Text> txtSpeed;
    bool isCurrentRank = true;

    // Fills the panel for hero idHero (its record and combat data).
    void OnShow(int idHero, const HeroDataRecord& heroData, const CharacterInfo& characterInfo);

    // The next-rank form of a stat: "<color=#00e4fe>next</color> <color=#75FA59>+gain </color>".
    static std::string GainText(int next, int current);
};

}  // namespace kf
