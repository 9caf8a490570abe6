#pragma once
// The game's scenes by build index: Boot 0, Empty 1, Main 2, Battle 3, Tutorial 4, and the runs that
// go straight from the boot scene into a battle (--battle, --demo).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/game_enums.hpp"

namespace kf::app {

void RegisterScenes();

// A battle set up from the command line: the two teams, the mode and the story level whose rules
// apply (chapter 0, level 0, normal by default).
struct DirectBattle {
    std::vector<int> heroes;   // hero ids (rows of the hero table), the first opens the fight
    std::vector<int> enemies;  // enemy ids (rows of the enemy roster)
    bool tournament = false;
    GameMode mode = GameMode::VERSUS;  // the mode when not the tournament
    int chapter = 0;
    int level = 0;
    bool hard = false;
    bool bot = false;  // the bot plays the player's side
};

// "HERO,HERO,HERO:ENEMY,ENEMY,ENEMY" with one to three ids a side, each within its table; an
// empty result with `error` set when the text is not that.
std::optional<DirectBattle> ParseTeams(std::string_view text, std::string* error);
// The mode an option names: versus, tournament, arcade, survival or training.
std::optional<GameMode> ModeByName(std::string_view name);
// "CHAPTER.LEVEL" or "CHAPTER.LEVEL.hard" (chapters 0-10, levels 0-14).
bool ParseLevel(std::string_view text, DirectBattle& battle, std::string* error);
// The demo's battle: the starting trio against the first chapter's enemies, played by the bot.
DirectBattle DemoBattle();

// Makes the boot scene go into the battle as soon as the game is ready.
void GoStraightIntoBattle(const DirectBattle& battle);
// Whether the fight on screen is at its height: a highlighted skill, a fighter that has lost a third
// of its health in a live fight, or the knock-out itself.
bool FightAtItsHeight();
// Whether a battle has ended and its end shots have played.
bool BattleOver();

}  // namespace kf::app
