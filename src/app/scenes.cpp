/*
 * Registers the builder of each scene and prepares runs that skip the menus. The parsers turn
 * option text into a DirectBattle, and GoStraightIntoBattle leaves a callback that copies it into
 * the game's managers once the boot scene is ready. FightAtItsHeight and BattleOver can then be
 * polled to follow the fight; they look the scene's objects up on each call and answer false while
 * those do not exist. A parser that fails says why through `error`, which may be null.
 */
#include "app/scenes.hpp"

#include <charconv>

#include "combat/base_character.hpp"
#include "combat/battle_buttons.hpp"
#include "combat/battle_layers.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "flow/battle_hud.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_battle.hpp"
#include "menus/menu_templates.hpp"
#include "menus/select_map_view.hpp"
#include "menus/stats_and_settings_templates.hpp"
#include "progression/popup_life_template.hpp"
#include "progression/progression_templates.hpp"
#include "shop/shop_templates.hpp"
#include "shop/store_templates.hpp"

namespace kf::app {

namespace {
// Both counts are exclusive limits, so hero ids run from 0 to 14 and enemy ids from 0 to 69. They
// have to follow the tables when rows are added.
constexpr int kHeroes = 15;   // rows of the hero table
constexpr int kEnemies = 70;  // rows of the enemy roster

// Reads a comma-separated list into `out`, which is cleared first and may hold the ids read so far
// when the call fails. The same id may appear twice. `side` and `sides` are the singular and
// plural words for the messages.
bool ParseIds(std::string_view text, int limit, const char* side, const char* sides, std::vector<int>& out,
              std::string* error) {
    out.clear();
    size_t at = 0;
    // The bound includes text.size() so that an empty text or a trailing comma yields an empty
    // item, which is then refused: "1,2," fails on its third item.
    while (at <= text.size()) {
        size_t comma = text.find(',', at);
        std::string_view item = text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at);
        int id = -1;
        auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), id);
        // The number must fill the whole item, so "3x" and " 3" fail; "-1" does parse and is
        // caught by the range test.
        if (item.empty() || ec != std::errc() || end != item.data() + item.size() || id < 0 || id >= limit) {
            if (error)
                *error = std::string("expected ") + side + " ids from 0 to " + std::to_string(limit - 1) + ", got \"" +
                         std::string(item) + "\"";
            return false;
        }
        out.push_back(id);
        if (comma == std::string_view::npos) break;
        at = comma + 1;
    }
    // Counted after the loop, so a bad id in a long list is reported before the list's length.
    if (out.size() > 3) {
        if (error) *error = std::string("a team has at most three ") + sides;
        return false;
    }
    return true;
}
}  // namespace

// Needs exactly one colon. "0,10:3" gives heroes {0, 10} and enemies {3}; an empty side fails in
// ParseIds. The heroes are read first, so their error wins when both sides are wrong.
std::optional<DirectBattle> ParseTeams(std::string_view text, std::string* error) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) {
        if (error) *error = "expected HERO,HERO,HERO:ENEMY,ENEMY,ENEMY, got \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    DirectBattle b;
    if (!ParseIds(text.substr(0, colon), kHeroes, "hero", "heroes", b.heroes, error)) return std::nullopt;
    if (!ParseIds(text.substr(colon + 1), kEnemies, "enemy", "enemies", b.enemies, error)) return std::nullopt;
    return b;
}

// Exact lower-case names; anything else gives an empty result and the caller has to report it.
std::optional<GameMode> ModeByName(std::string_view name) {
    if (name == "versus") return GameMode::VERSUS;
    if (name == "tournament") return GameMode::TOURNAMENT;
    if (name == "arcade") return GameMode::ARCADE;
    if (name == "survival") return GameMode::SURVIVAL;
    if (name == "training") return GameMode::TRANING;
    return std::nullopt;
}

// Works on local values and writes to `battle` at the very end, so a failed parse leaves it
// unchanged. For "3.7.hard" the first read stops at the dot after 3, the second reads 7 and stops
// at ".hard", which sets `hard`.
bool ParseLevel(std::string_view text, DirectBattle& battle, std::string* error) {
    int chapter = -1, level = -1;
    const char* p = text.data();
    const char* end = p + text.size();
    auto r1 = std::from_chars(p, end, chapter);
    bool ok = r1.ec == std::errc() && r1.ptr < end && *r1.ptr == '.';
    std::from_chars_result r2{};
    // Skipped unless a dot was found, since otherwise r1.ptr + 1 could point past the end of the
    // text.
    if (ok) {
        r2 = std::from_chars(r1.ptr + 1, end, level);
        ok = r2.ec == std::errc();
    }
    bool hard = false;
    // Whatever follows the level must be exactly ".hard", so "3.7." and "3.7.Hard" are refused.
    if (ok && r2.ptr != end) {
        hard = std::string_view(r2.ptr, static_cast<size_t>(end - r2.ptr)) == ".hard";
        ok = hard;
    }
    ok = ok && chapter >= 0 && chapter <= 10 && level >= 0 && level <= 14;
    if (!ok) {
        if (error)
            *error = "expected CHAPTER.LEVEL[.hard] (chapter 0-10, level 0-14), got \"" + std::string(text) + "\"";
        return false;
    }
    battle.chapter = chapter;
    battle.level = level;
    battle.hard = hard;
    return true;
}

DirectBattle DemoBattle() {
    DirectBattle b;
    b.heroes = {0, 10, 14};
    b.enemies = {3, 4, 5};
    b.bot = true;
    return b;
}

// The callback runs later, when the boot scene is ready, so it holds its own copy of the battle.
// The bot flag is static and is set right away.
void GoStraightIntoBattle(const DirectBattle& battle) {
    InGameManager::botPlaysPlayer = battle.bot;
    FlowScenes::bootReady = [battle](BootGameManager&) {
        auto& gm = GameManager::I();
        // Gives the id in a slot or the fallback for a short team: heroes {0, 10} become 0, 10 and
        // -1, where -1 stands for an empty slot. The first slot falls back to id 0, so a side is
        // never left without a fighter.
        auto slot = [](const std::vector<int>& ids, size_t i, int empty) { return i < ids.size() ? ids[i] : empty; };
        gm.SetPlayer(slot(battle.heroes, 0, 0));
        gm.SetPlayer2(slot(battle.heroes, 1, -1));
        gm.SetPlayer3(slot(battle.heroes, 2, -1));
        gm.npc = slot(battle.enemies, 0, 0);
        gm.npc2 = slot(battle.enemies, 1, -1);
        gm.npc3 = slot(battle.enemies, 2, -1);
        // The tournament flag overrides `mode`.
        gm.gameMode = battle.tournament ? GameMode::TOURNAMENT : battle.mode;
        gm.SetDif(battle.hard ? 1 : 0);
        SelectMapView::MapSelected = battle.chapter;
        SelectMapView::LevelSelected = battle.level;
        // Called after the teams, mode, difficulty and level are all in place, and before the
        // battle is entered.
        gm.SetEnemyAI();
        if (LoadBattle* cover = GlobalGUI::I().loadBattle.Get()) cover->EnterBattle(nullptr);
    };
}

// The order of the tests matters: an ended battle counts even when isFighting is already false,
// while a highlighted skill counts just during the fight.
bool FightAtItsHeight() {
    auto* match = engine::FindObjectOfType<InGameManager>();
    if (!match) return false;
    if (match->battleEnded()) return true;
    if (!match->isFighting) return false;
    if (match->isHightLightSkill()) return true;
    BaseCharacter* p = match->playerP1.Get();
    BaseCharacter* e = match->npcP2.Get();
    // A blow has taken a good share off one side's fighter in a live fight.
    auto hurt = [](BaseCharacter* f) { return f && f->MaxHP() > 0 && f->HP() * 20 < f->MaxHP() * 13; };
    // Hurt means below 65% of full health: with 1000 at most, 649 counts (12980 < 13000) and 650
    // does not. The first four seconds are left out, and a missing fighter is never hurt.
    return match->fightTime >= 4.0f && (hurt(p) || hurt(e));
}

// True once the battle's HUD has taken a route out of the fight; false when there is no HUD.
bool BattleOver() {
    auto* hud = engine::FindObjectOfType<BattleHud>();
    return hud && hud->lastRoute() != EndRoute::None;
}

namespace {
// The store and the lives dialog, which every shortage message opens, with the reward dialogs
// their purchases show.
void RegisterStoreDialogs() {
    ProgressionTemplates::EnsureRegistered();
    ShopTemplates::EnsureRegistered();
    StoreTemplates::EnsureRegistered();
    PopupLifeTemplate::EnsureRegistered();
}
}  // namespace

// The builders are stored here and run when their scene is loaded; the button and layer names are
// registered at once. Inside a builder the templates come before the Build call, so they exist by
// the time the scene is put together.
void RegisterScenes() {
    using kf::engine::SceneManager;
    // The battle's buttons and layers, which the engine knows only as the game names them.
    BattleButtons::RegisterDefaults();
    BattleLayers::RegisterNames();
    SceneManager::Register(SceneIndex::BootScene, "Boot", [] { FlowScenes::BuildBootScene(); });
    SceneManager::Register(SceneIndex::EmptyScene, "Empty", [] {});
    // The menus' screens: the settings over the main menu, the help pages over a paused battle.
    SceneManager::Register(SceneIndex::MainScene, "Main", [] {
        StatsAndSettingsTemplates::EnsureRegistered();
        MenuTemplates::EnsureRegistered();
        RegisterStoreDialogs();
        FlowScenes::BuildMainScene();
    });
    SceneManager::Register(SceneIndex::Battle, "Battle", [] {
        StatsAndSettingsTemplates::EnsureRegistered();
        RegisterStoreDialogs();
        FlowScenes::BuildBattleScene();
    });
    SceneManager::Register(SceneIndex::Tutorial, "Tutorial", [] {
        StatsAndSettingsTemplates::EnsureRegistered();
        RegisterStoreDialogs();  // the first fight's win popup opens the store from its balances
        FlowScenes::BuildTutorialScene();
    });
}

}  // namespace kf::app
