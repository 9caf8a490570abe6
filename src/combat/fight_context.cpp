/*
 * Gathers the surroundings of a fight into one FightContext: the plain fields are copied once,
 * while the stored functions look up progress, bonuses and talents each time they are called.
 */
#include "combat/fight_context.hpp"

#include "combat/base_character.hpp"
#include "combat/battle_links.hpp"
#include "combat/hero_progress.hpp"
#include "flow/game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"

namespace kf {

FightContext FightContext::FromGame() {
    FightContext c;
    c.tutorial = TutorialScene::isTutorial;
    auto& gm = GameManager::I();
    c.gameMode = gm.gameMode;
    c.hard = gm.dif() != 0;
    c.levelSelected = BattleLinks::LevelSelected();
    c.mapSelected = BattleLinks::MapSelected();
    c.tournamentRound = BattleLinks::TournamentRound();
    c.playerHeroId = gm.player();
    // Without a player fighter the level and maximum HP stay 0.
    if (BaseCharacter* p = BattleLinks::PlayerFighter()) {
        c.playerLevel = p->Level;
        c.playerMaxHP = p->maxHP;
    }
    c.rankUps = [](int heroId) { return HeroProgress::RankUpped(heroId); };
    c.bonus = [](int heroId, float base, HeroDataRecord::Option option) {
        // A hero table that is not loaded gives a bonus of 0, and the game manager is not asked at
        // all.
        if (!ConfigDataManager::configHeroData) return 0.0f;
        return GameManager::I().GetValueBonus(heroId, base, option);
    };
    c.talent = [](ETalent t) {
        const auto& table = ConfigDataManager::configTalentData;
        if (!table) return 0.0f;
        return table->GetTalentValue(t, DataManager::I().GetTalentLevel(t));
    };
    c.kiRankCurrent = [](int heroId) { return HeroProgress::KiRankCurrent(heroId); };
    return c;
}

}  // namespace kf
