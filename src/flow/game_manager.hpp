#pragma once
// The game state that carries the player's choices from the menus into a battle and its outcome
// back: the teams, the mode, the difficulty, the boosters, the opponent's AI level.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.hpp"
#include "foundation/game_enums.hpp"
#include "foundation/hero_data_record.hpp"
#include "foundation/singleton_mono.hpp"
#include "foundation/view.hpp"

namespace kf {

struct ConfigGameModeRecord;

// Named numbers shared by the battle and the menus.
struct GameConfig {
    static constexpr float BASE_EFFECT_SIZE = 35.0f;
    static constexpr float RESKIN_CONFIG_BODY_SCALE = 1.0f;
    static constexpr float RESKIN_CONFIG_SPRITE_SCALE = 15.0f;
    static constexpr int MAX_VIEW_ADS_REWARD = 20;
    static constexpr int SHOW_ADS_MATCH = 1;
    static constexpr int BOOST_BONUS_TIME = 3;
    static constexpr int UNLOCK_NEW_CHAR_NUM = 3;
    static constexpr int MAX_ATK_COMBO = 4;
    static constexpr const char* EFFECT_POOL_NAME = "InGameEffect";
    static constexpr int MAX_TOURNAMENT_TICKET = 5;
    static constexpr const char* MAP_PATH = "Map/{0}";
    static constexpr const char* NPC_PREFAB_PATH = "Characters/AI";
    static constexpr const char* PLAYER_PREFAB_PATH = "Characters/PLAYER";
    static constexpr const char* FIGHETR_CONFIG_PATH = "CharacterInfo/{0}";
    static constexpr const char* INTRO_PATH = "UI/Intro/{0}";
    static constexpr const char* MENU_AVATAR_PATH = "UI/MenuAvatar/{0}";
    static constexpr const char* INGAME_AVATAR_PATH = "UI/MenuAvatar/{0}";
    static constexpr int CASINO_TIME_COOLDOWN = 900;
    static constexpr int COIN_TO_SPIN = 200;
    static constexpr int COIN_TO_REBORN = 200;
};

// The scenes by build index.
struct SceneIndex {
    static constexpr int BootScene = 0;
    static constexpr int EmptyScene = 1;
    static constexpr int MainScene = 2;
    static constexpr int Battle = 3;
    static constexpr int Tutorial = 4;
};

enum class GameDifficult { EASY = 0, MEDIUM = 1, HARD = 2, HELL = 3 };

// The weighted draw every picker shares: v in [0, 1] times the sum, walked in index order; the last
// index when the walk ends (also when every weight is 0).
int WeightedIndex(const std::vector<float>& weights, float v);

class GameManager : public SingletonMono<GameManager> {
public:
    int npc = 0;
    int npc2 = 0;
    int npc3 = 0;
    int map = 0;
    int currentHP = 0;
    bool isWin = false;
    bool isPrefectWin = false;
    int totalBonus = 0;
    GameMode gameMode = GameMode::ARCADE;
    GameDifficult gameDifficult = GameDifficult::EASY;
    int defaultViewIndex = 0;  // the view (by ViewIndex number) to open when the main scene has loaded
    bool BoostPower = false;
    bool BoostHp = false;
    bool BoostKi = false;
    std::vector<engine::Color> color_Rank;          // aura and trail colour per ERank
    std::vector<std::string> spriteRanks;           // rank badge per ERank
    std::vector<std::string> spriteBluprintCardBg;  // card background per ERank
    std::vector<std::string> spritesStone;          // soul-stone icon per stone kind (0 … 6)
    std::vector<std::string> spriteChars;           // enemy portrait per enemy id
    std::vector<std::string> spritesBG1;            // hero tile background per ERank
    std::vector<std::string> spritesBG1_Locked;     // the same, for a locked hero
    std::vector<std::string> spritesBG2;            // second set of tile backgrounds per ERank
    std::vector<std::string> spritesBG2_Locked;
    int enemyAILv = 0;
    std::vector<int> arcadeLastEnemy;
    std::shared_ptr<ViewParams> viewParams;  // handed to the view of defaultViewIndex, then dropped

    static constexpr int kMenuView = 1;

    GameManager();
    ~GameManager() override;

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

    // ---- routing between the menus and the battle ----
    // Prepares the enemy for the mode and opens the versus intro.
    void OnPlay();
    // Back from a battle to the chapter map (or to the given view with its parameters).
    void ClearToMenu();
    void ClearToMenu(ViewIndex viewIndex, std::shared_ptr<ViewParams> params);
    // A replay or the next level: the main scene opens the versus intro at once.
    void ResetNewMatch();
    void ResetVernusMatch();
    // Records the beaten enemy and draws the next one and a map (survival).
    void NextEnemy();
    void PlayerWin() {}
    void PlayerLose() {}
    // When the main scene has loaded: opens defaultViewIndex and then lifts the loading cover.
    void OnLevelFinishedLoading(int buildIndex);

    // ---- enemy and map ----
    void RandomNewEnemy();
    void RandomMap();
    // The AI level from the selected story map and the difficulty, 0..9.
    void SetEnemyAI();
    static int EnemyAIFor(int mapSelected, int dif);

    // ---- rewards of a story level ----
    static int GetLevelCurrent(int level, int map) { return level + 15 * map; }
    int GetCoinReward(int level, int map) const;
    int GetHeroReward(int level, int map) const;
    int GetGemReward(int, int) const { return 0; }
    // The mode's coin reward at the chosen difficulty (0 without a row of that difficulty); in
    // survival it grows with the enemies beaten.
    int GetGoldReward() const;
    // The game-mode row of a mode at a difficulty (id = mode + 4 × difficulty), taken only when the
    // row is of that difficulty; null with a log line naming `who` otherwise.
    static const ConfigGameModeRecord* GameModeRow(GameMode mode, GameDifficult dif, const char* who);

    // ---- weighted pickers ----
    int RandomStoneCommon() const;
    int RandomStoneEpic() const;
    int RandomHero() const;
    int RandomHeroUnlock() const;
    int RandomHeroConvert(int id) const;
    int RandomTalentID() const;
    // RandomTalentID's weights: 10 minus each talent's level (11 while not learned), 0 at its maximum.
    std::vector<float> TalentWeights() const;

protected:
    void Awake() override;

private:
    int sceneListener_ = 0;
};

}  // namespace kf
