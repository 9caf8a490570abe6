#pragma once
// The game state that carries the player's choices from the menus into a battle and its outcome
// back: the teams, the mode, the difficulty, the boosters, the opponent's AI level.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "foundation/game_enums.hpp"
#include "foundation/hero_data_record.hpp"
#include "foundation/singleton_mono.hpp"

namespace kf {

class GameManager : public SingletonMono<GameManager> {
public:
    int npc = 0;
    int npc2 = 0;
    int npc3 = 0;
    int map = 0;
    int currentHP = 0;
    bool isWin = false;
    GameMode gameMode = GameMode::ARCADE;
    int defaultViewIndex = 0;  // the view (by ViewIndex number) to open when the main scene has loaded
    bool BoostPower = false;
    bool BoostHp = false;
    bool BoostKi = false;
    std::vector<engine::Color> color_Rank;          // aura and trail colour per ERank
    std::vector<std::string> spriteRanks;           // rank badge per ERank
    std::vector<std::string> spriteBluprintCardBg;  // card background per ERank
    std::vector<std::string> spriteChars;           // enemy portrait per enemy id
    int enemyAILv = 0;
    std::vector<int> arcadeLastEnemy;

    static constexpr int kMenuView = 1;

    GameManager();

    // The player's team, kept in the preference store; player is the active hero.
    int player() const;
    void SetPlayer(int id);
    int player2() const;
    void SetPlayer2(int id);
    int player3() const;
    void SetPlayer3(int id);
    // The story difficulty: 0 normal, anything else hard.
    int dif() const;
    void SetDif(int value);

    // The third step of the start-up chain: the menu is the first view; calls callback at once.
    void Init(std::function<void()> callback);

    // Row of the AI level table for the fight being set up.
    int GetEnemyAILevel() const;
    // Story progress as one number: LevelCurrent + 15 × MapCurrent.
    int GetTotalLevel() const;
    // The bonus that level features add to a stat, in the unit of baseValue.
    float GetValueBonus(int idHero, float baseValue, HeroDataRecord::Option my_option) const;
    bool isLevelBoss(int level) const;
    bool isFinalBoss(int level) const;
    bool CheckEndSurvivalMode() const;

    // The stored level of a hero (0-based), read straight from its progress key.
    static int StoredHeroLevel(const HeroDataRecord& hero);
};

}  // namespace kf
