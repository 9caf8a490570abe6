#include "flow/game_manager.hpp"

#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"

namespace kf {

using engine::Prefs;

GameManager::GameManager() {
    // Rank colours from the dull dd up to the blazing SSS.
    color_Rank = {{0.62f, 0.62f, 0.62f, 1}, {0.55f, 0.80f, 0.45f, 1}, {0.30f, 0.75f, 0.95f, 1},
                  {0.35f, 0.45f, 1.00f, 1}, {0.70f, 0.40f, 1.00f, 1}, {1.00f, 0.40f, 0.80f, 1},
                  {1.00f, 0.70f, 0.20f, 1}, {1.00f, 0.45f, 0.15f, 1}, {1.00f, 0.20f, 0.20f, 1}};
    for (int r = 0; r <= static_cast<int>(ERank::SSS); ++r) {
        spriteRanks.push_back("rank_badge_" + std::to_string(r));
        spriteBluprintCardBg.push_back("card_bg_" + std::to_string(r));
    }
    // Enemy portraits follow the roster's image names ("enemy_<row counted from one>").
    for (int id = 0; id < 70; ++id) spriteChars.push_back("enemy_" + std::to_string(id + 1));
}

int GameManager::player() const { return Prefs::GetInt("player.current", 0); }
void GameManager::SetPlayer(int id) { Prefs::SetInt("player.current", id); }
int GameManager::player2() const { return Prefs::GetInt("player.current2", 10); }
void GameManager::SetPlayer2(int id) { Prefs::SetInt("player.current2", id); }
int GameManager::player3() const { return Prefs::GetInt("player.current3", 14); }
void GameManager::SetPlayer3(int id) { Prefs::SetInt("player.current3", id); }
int GameManager::dif() const { return Prefs::GetInt("dif.current", 0); }
void GameManager::SetDif(int value) { Prefs::SetInt("dif.current", value); }

void GameManager::Init(std::function<void()> callback) {
    defaultViewIndex = kMenuView;
    if (callback) callback();
}

int GameManager::GetEnemyAILevel() const {
    if (TutorialScene::isTutorial) return 3;
    if (gameMode == GameMode::TOURNAMENT) {
        switch (DataManager::I().tournamentData.roundCurrent) {
            case 0:
                return 5;
            case 1:
                return 6;
            case 2:
                return 6;
            case 3:
                return 9;
            default:
                break;
        }
    }
    return enemyAILv;
}

int GameManager::GetTotalLevel() const {
    auto& d = DataManager::I();
    return d.LevelCurrent() + d.MapCurrent() * 15;
}

int GameManager::StoredHeroLevel(const HeroDataRecord& hero) { return Prefs::GetInt(hero.saveKey + "level", 0); }

namespace {
// Sum of percent over the hero's features of that option and scope, stopping at the first feature
// the hero has not reached.
float FeatureSum(const HeroDataRecord& hero, HeroDataRecord::Option option, bool allHeroes) {
    int displayed = GameManager::StoredHeroLevel(hero) + 1;
    float sum = 0;
    for (const auto& f : hero.feature_atlevel) {
        if (f.Level_Require > displayed) break;
        if (f.idOption == option && f.isAllHeroes == allHeroes) sum += f.percent;
    }
    return sum;
}
}  // namespace

float GameManager::GetValueBonus(int idHero, float baseValue, HeroDataRecord::Option my_option) const {
    const auto& table = ConfigDataManager::configHeroData;
    if (!table) {
        engine::log::Error("[GameManager] Hero table not loaded; no level bonus");
        return 0;
    }
    float s1 = 0;
    if (const HeroDataRecord* hero = table->At(idHero, "GameManager")) s1 = FeatureSum(*hero, my_option, false);
    float s2 = 0;
    for (const auto& h : table->records) s2 += FeatureSum(h, my_option, true);
    return s1 * baseValue + s2 * baseValue;
}

bool GameManager::isLevelBoss(int level) const {
    if (gameMode == GameMode::TOURNAMENT) return true;
    return level == 4 || level == 9 || level == 14;
}

bool GameManager::isFinalBoss(int level) const { return level == 14 || gameMode == GameMode::TOURNAMENT; }

bool GameManager::CheckEndSurvivalMode() const { return arcadeLastEnemy.size() >= 4; }

}  // namespace kf
