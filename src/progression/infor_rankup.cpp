/*
 * Fills one side of the rank-up dialog from a hero's record and combat data. One OnShow serves
 * both sides, and isCurrentRank decides which rank's picture, level cap and figures are read. The
 * current side prints plain numbers, while the next side prints the new value with its gain over
 * the current one. Each widget is looked up and skipped when absent, so a partly wired panel still
 * fills the rest.
 */
#include "progression/infor_rankup.hpp"

#include "art/sprites.hpp"
#include "combat/character_info.hpp"
#include "engine/localization/localization.hpp"
#include "flow/game_manager.hpp"
#include "foundation/infor_hero.hpp"
#include "menus/hero_ui_manager.hpp"

namespace kf {

namespace {
// An art-kit picture by name (made on first use); none for an empty name.
void ArtPicture(engine::Image* image, const std::string& name) {
    if (!image) return;
    if (name.empty())
        image->ClearSprite();
    else
        image->SetSprite(art::Sprites::Get(name));
}
}  // namespace

// The gain is the plain difference: next 150 and current 120 give 150 followed by +30. The plus
// sign is fixed text, so next is expected not to be below current.
std::string InforRankup::GainText(int next, int current) {
    return "<color=#00e4fe>" + std::to_string(next) + "</color> <color=#75FA59>+" + std::to_string(next - current) +
           " </color>";
}

void InforRankup::OnShow(int idHero, const HeroDataRecord& heroData, const CharacterInfo& characterInfo) {
    if (HeroUIManager* figure = heroui.Get()) {
        if (isCurrentRank)
            figure->OnShow(idHero, true);
        else
            figure->OnShowNextRank(idHero, true);
    }
    // The rank indexes both the sprite and the colour list; outside either range that picture or
    // colour stays as it was.
    const int rank = static_cast<int>(isCurrentRank ? heroData.getRank() : heroData.getRankNext());
    const GameManager& gm = GameManager::I();
    if (auto* img = imgRank.Get(); img && rank >= 0 && rank < static_cast<int>(gm.spriteRanks.size()))
        ArtPicture(img, gm.spriteRanks[static_cast<size_t>(rank)]);
    const int level = heroData.getLevel();
    if (auto* t = txtLevel.Get()) {
        if (rank >= 0 && rank < static_cast<int>(gm.color_Rank.size()))
            t->color = gm.color_Rank[static_cast<size_t>(rank)];
        const int cap = isCurrentRank ? heroData.getMaxLevel_RankCurrent() : heroData.getMaxLevel_RankNext();
        // Levels are stored from zero: stored level 9 with a cap of 20 reads "10/20".
        t->SetText(engine::Localization::Get("Heroes.Level") + " " + std::to_string(level + 1) + "/" +
                   std::to_string(cap));
    }
    if (auto* t = txtSpeed.Get()) t->SetText(std::to_string(characterInfo.totalMoveSpeed(level)));
    // These current-rank figures are also the base that the next-rank side subtracts.
    const int damage = characterInfo.totalDamage(level);
    const int hp = characterInfo.getMaxHP(level);
    const int ki = heroData.GetKI_RankCurrent();
    if (isCurrentRank) {
        if (auto* t = txtDamage.Get()) t->SetText(std::to_string(damage));
        if (auto* t = txtKI.Get()) t->SetText(std::to_string(ki));
        if (auto* t = txtHP.Get()) t->SetText(std::to_string(hp));
        return;
    }
    if (auto* t = txtDamage.Get()) t->SetText(GainText(characterInfo.totalDamage_NextRank(level), damage));
    if (auto* t = txtKI.Get()) t->SetText(GainText(heroData.GetKI_RankNext(), ki));
    if (auto* t = txtHP.Get()) t->SetText(GainText(characterInfo.getMaxHP_NextRank(level), hp));
}

}  // namespace kf
