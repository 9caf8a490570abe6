/*
 * Holds the choices for the next fight and decides which view opens when the main scene comes
 * back. OnPlay prepares the enemy before the intro, while the ClearToMenu and Reset methods and
 * NextEnemy only leave a view number in defaultViewIndex. The scene-loaded listener reads that
 * number later, so they must run before the main scene finishes loading. Random picks of stones,
 * heroes and talents go through one weighted draw, and rewards and stat bonuses are worked out
 * from config tables and stored progress.
 */
#include "flow/game_manager.hpp"

#include <algorithm>

#include "combat/battle_links.hpp"
#include "combat/hero_character_info.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/templates.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/global_gui.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/infor_hero.hpp"
#include "foundation/story_progress.hpp"
#include "foundation/view_manager.hpp"
#include "services/analytics_manager.hpp"

namespace kf {

using engine::Prefs;

namespace {
// The hero panels read the heroes' combat numbers and the ranks' looks through these, registered
// with the game manager's own code so that every build holding the game manager has them.
[[maybe_unused]] const bool kHeroPanelSourcesRegistered = [] {
    // Only the two functions are stored during static initialisation. Their lookups run when a
    // panel calls them, by which time the tables and the manager can exist.
    HeroPanelSources& sources = HeroPanelSources::I();
    sources.numbers = [](int id, int level) -> std::optional<HeroNumbers> {
        std::optional<CharacterInfo> info = HeroCharacterInfo(id);
        if (!info) return std::nullopt;
        return HeroNumbers{info->getMaxHP(level), info->totalDamage(level), info->totalMoveSpeed(level),
                           info->getMaxKI()};
    };
    sources.rankLooks = [] {
        const GameManager& gm = GameManager::I();
        return RankLooks{gm.color_Rank, gm.spriteRanks, gm.spriteBluprintCardBg};
    };
    return true;
}();
}  // namespace

GameManager::GameManager() {
    // Rank colours from the dull dd up to the blazing SSS.
    color_Rank = {{0.62f, 0.62f, 0.62f, 1}, {0.55f, 0.80f, 0.45f, 1}, {0.30f, 0.75f, 0.95f, 1},
                  {0.35f, 0.45f, 1.00f, 1}, {0.70f, 0.40f, 1.00f, 1}, {1.00f, 0.40f, 0.80f, 1},
                  {1.00f, 0.70f, 0.20f, 1}, {1.00f, 0.45f, 0.15f, 1}, {1.00f, 0.20f, 0.20f, 1}};
    // The loop includes SSS, so these lists can be indexed directly by rank number. The colours
    // above are listed by hand, so a new rank needs its own entry there too.
    for (int r = 0; r <= static_cast<int>(ERank::SSS); ++r) {
        const std::string rank = std::to_string(r);
        spriteRanks.push_back("rank_" + rank);
        spriteBluprintCardBg.push_back("card_bg_" + rank);
        spritesBG1.push_back("tile_bg1_" + rank);
        spritesBG1_Locked.push_back("tile_bg1_locked_" + rank);
        spritesBG2.push_back("tile_bg2_" + rank);
        spritesBG2_Locked.push_back("tile_bg2_locked_" + rank);
    }
    for (int stone = 0; stone < 7; ++stone) spritesStone.push_back("stone_" + std::to_string(stone));
    // Enemy portraits follow the roster's image names ("enemy_<row counted from one>").
    for (int id = 0; id < 70; ++id) spriteChars.push_back("enemy_" + std::to_string(id + 1));
}

GameManager::~GameManager() {
    // Zero means Awake never registered a listener, so there is nothing to remove.
    if (sceneListener_) engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
}

void GameManager::Awake() {
    // A second Awake must not register again, or each load would open the view twice.
    if (sceneListener_) return;
    // The listener holds a Ref and resolves it at each event, so a load that arrives after the
    // manager is gone does nothing.
    engine::Ref<GameManager> self = this;
    sceneListener_ = engine::SceneManager::AddSceneLoadedListener([self](int buildIndex) {
        if (GameManager* gm = self.Get()) gm->OnLevelFinishedLoading(buildIndex);
    });
}

namespace {
// Whether the main scene can show the view: its template is registered under the views' root.
bool CanShow(ViewIndex view) {
    const auto table = ViewManager::ViewTable();
    auto it = table.find(view);
    return it != table.end() && engine::Templates::Has(std::string(ViewManager::kViewRoot) + "/" + it->second);
}

void LiftMenuCover() {
    // The instance is checked before I() is used, so a run without the global GUI simply has no
    // cover to lift.
    if (GlobalGUI::IsInstanceValid())
        if (LoadMainMenu* cover = GlobalGUI::I().loadMainMenu.Get()) cover->HideBackground();
}
}  // namespace

void GameManager::OnLevelFinishedLoading(int buildIndex) {
    if (buildIndex != SceneIndex::MainScene) return;
    // The cover lifts whatever view was asked for: one that cannot be shown gives way to the main
    // menu, and with no menu either the player still sees the scene.
    ViewIndex view = static_cast<ViewIndex>(defaultViewIndex);
    // The parameters serve one opening only: they are taken out before anything can return early,
    // so a later load does not receive them again.
    std::shared_ptr<ViewParams> params = std::move(viewParams);
    viewParams.reset();
    if (!CanShow(view)) {
        engine::log::Warnf("[GameManager] No view {} to open after the load; opening {} instead", ToString(view),
                           ToString(ViewIndex::MenuView));
        view = ViewIndex::MenuView;
        // They were meant for the view that cannot be shown, so the menu opens without them.
        params.reset();
    }
    // The view may have just become the menu, so it is checked again. Switching also needs a
    // ViewManager object in the loaded scene.
    if (!CanShow(view) || !engine::FindObjectOfType<ViewManager>()) {
        engine::log::Error("[GameManager] The main scene has no menu view; lifting the loading cover");
        LiftMenuCover();
        return;
    }
    // The cover is lifted from the callback rather than after the call, so it stays up until the
    // switch reports back.
    ViewManager::SwitchView(view, std::move(params), [] { LiftMenuCover(); });
}

// Arcade and survival draw a fresh enemy, which also sets its AI level. Versus keeps the npc
// already chosen and only refreshes the level; other modes keep both as they are.
void GameManager::OnPlay() {
    switch (gameMode) {
        case GameMode::ARCADE:
        case GameMode::SURVIVAL:
            RandomNewEnemy();
            break;
        case GameMode::VERSUS:
            SetEnemyAI();
            break;
        default:
            break;
    }
    ViewManager::SwitchView(ViewIndex::PrepareFightView);
}

// This empties the list that GetGoldReward counts in survival, so the reward must be read first.
void GameManager::ClearToMenu() {
    currentHP = 0;
    totalBonus = 0;
    arcadeLastEnemy.clear();
    defaultViewIndex = static_cast<int>(ViewIndex::SelectMapView);
}

void GameManager::ClearToMenu(ViewIndex viewIndex, std::shared_ptr<ViewParams> params) {
    // Must come first, because it sets the view to the chapter map and the next line replaces
    // that.
    ClearToMenu();
    defaultViewIndex = static_cast<int>(viewIndex);
    viewParams = std::move(params);
}

void GameManager::ResetNewMatch() {
    currentHP = 0;
    // Cleared before the draw, so enemies beaten in the last run can come up again.
    arcadeLastEnemy.clear();
    RandomNewEnemy();
    RandomMap();
    defaultViewIndex = static_cast<int>(ViewIndex::PrepareFightView);
}

// Keeps npc, map and AI level, so the same fight is set up again.
void GameManager::ResetVernusMatch() {
    currentHP = 0;
    arcadeLastEnemy.clear();
    defaultViewIndex = static_cast<int>(ViewIndex::PrepareFightView);
}

// The beaten enemy is recorded before the draw so that it cannot be picked again. Unlike the Reset
// methods, this leaves currentHP alone.
void GameManager::NextEnemy() {
    arcadeLastEnemy.push_back(npc);
    RandomNewEnemy();
    RandomMap();
    defaultViewIndex = static_cast<int>(ViewIndex::PrepareFightView);
}

// Candidates are row indices of the fighter table, without the row equal to the active hero's id
// and without the beaten ones. With five rows, hero 0 and enemy 2 beaten, the draw is among 1, 3
// and 4.
void GameManager::RandomNewEnemy() {
    const auto& table = ConfigDataManager::configFighterNPC;
    std::vector<int> candidates;
    const int count = table ? static_cast<int>(table->records.size()) : 0;
    const int me = player();
    for (int i = 0; i < count; ++i) {
        if (i == me) continue;
        bool beaten = false;
        for (int id : arcadeLastEnemy) beaten = beaten || id == i;
        if (!beaten) candidates.push_back(i);
    }
    // Happens with no table loaded or with every other row beaten; npc keeps its value and the AI
    // level is still refreshed below.
    if (candidates.empty()) {
        engine::log::Error("[GameManager] No enemy left to draw; the enemy stays");
    } else {
        npc = candidates[static_cast<size_t>(engine::Random::Game().Range(0, static_cast<int>(candidates.size())))];
    }
    SetEnemyAI();
}

void GameManager::RandomMap() {
    const auto& table = ConfigDataManager::configBattleMap;
    const int count = table ? static_cast<int>(table->records.size()) : 0;
    // Without map rows the map falls back to 0.
    map = count > 0 ? engine::Random::Game().Range(0, count) : 0;
}

// Maps 0 and 1 give their own number, later maps twice theirs, and a nonzero difficulty adds one.
// Map 3 on hard gives 2 * 3 + 1 = 7; map 5 gives 10, which is cut to 9.
int GameManager::EnemyAIFor(int mapSelected, int difValue) {
    int lv = mapSelected >= 2 ? 2 * mapSelected : mapSelected;
    if (difValue != 0) lv += 1;
    return std::clamp(lv, 0, 9);
}

void GameManager::SetEnemyAI() { enemyAILv = EnemyAIFor(BattleLinks::MapSelected(), dif()); }

int GameManager::GetCoinReward(int level, int mapIndex) const {
    const RemoteValues& r = AnalyticsManager::Remote();
    int coin = r.base_CoinWin() + mapIndex * r.base_CoinMapWin() + GetLevelCurrent(level, mapIndex) * r.xCoin_Win();
    // A level already completed at this difficulty pays a tenth, rounded down: 57 becomes 5.
    if (DataManager::I().GetCompletedLevel(level, dif(), mapIndex)) coin /= 10;
    return coin;
}

int GameManager::GetHeroReward(int level, int mapIndex) const {
    if (DataManager::I().GetCompletedLevel(level, dif(), mapIndex)) return 0;
    return engine::Random::Game().Range(2, 5);
}

const ConfigGameModeRecord* GameManager::GameModeRow(GameMode mode, GameDifficult dif, const char* who) {
    const auto& table = ConfigDataManager::configGameMode;
    // Four ids per difficulty: mode 2 at HARD (2) looks for id 2 + 4 * 2 = 10.
    const int id = static_cast<int>(mode) + 4 * static_cast<int>(dif);
    if (table)
        for (const auto& row : table->records)
            if (row.id == id) {
                // The first row with the id settles the search, even when its difficulty does not
                // match.
                if (row.difficult == static_cast<int>(dif)) return &row;
                engine::log::Warnf("[{}] Game-mode row {} is of difficulty {}, not {}; no mode reward", who, id,
                                   row.difficult, static_cast<int>(dif));
                return nullptr;
            }
    engine::log::Warnf("[{}] No game-mode row {} (mode {}, difficulty {}); no mode reward", who, id,
                       static_cast<int>(mode), static_cast<int>(dif));
    return nullptr;
}

int GameManager::GetGoldReward() const {
    const ConfigGameModeRecord* rec = GameModeRow(gameMode, gameDifficult, "GameManager");
    if (!rec) return 0;
    const int r = rec->reward;
    if (gameMode != GameMode::SURVIVAL) return r;
    // Survival pays by enemies recorded in arcadeLastEnemy. For a row reward of 100, zero to four
    // enemies give 0, 50, 200, 400 and 600.
    const int c = static_cast<int>(arcadeLastEnemy.size());
    if (c == 0) return 0;
    if (c == 1) return r / 2;
    if (c == 2) return 2 * r;
    return r * (2 * c - 2);
}

// Weights need not add up to 1 or 100. With 60, 30, 10 and v = 0.75 the walk starts at 75, passes
// the first weight with 15 left, and stops at index 1 because 15 is below 30. An empty list gives
// 0.
int WeightedIndex(const std::vector<float>& weights, float v) {
    if (weights.empty()) return 0;
    float sum = 0;
    for (float w : weights) sum += w;
    v *= sum;
    for (size_t i = 0; i < weights.size(); ++i) {
        // The strict comparison keeps a zero weight from being chosen here, even when v is 0.
        if (v < weights[i]) return static_cast<int>(i);
        v -= weights[i];
    }
    return static_cast<int>(weights.size()) - 1;
}

namespace {
int Draw(const std::vector<float>& weights) { return WeightedIndex(weights, engine::Random::Game().Range(0.0f, 1.0f)); }
}  // namespace

int GameManager::RandomStoneCommon() const { return Draw({60, 30, 10}); }
// These weights add up to 122, so kind 0 comes up in about 33% of draws (40 / 122) and kind 6 in
// under 2%.
int GameManager::RandomStoneEpic() const { return Draw({40, 30, 20, 15, 10, 5, 2}); }

int GameManager::RandomHero() const {
    std::vector<float> w(15, 10.0f);
    // Early in the story heroes 0, 10 and 14 take 1500 of a total of 1620, about 93% of draws.
    if (GetTotalLevel() < 16) w[0] = w[10] = w[14] = 500.0f;
    return Draw(w);
}

// Weights are matched to hero rows by position, so reordering the table changes the odds. Unlocked
// heroes drop to 0; once no weight is left, the draw returns the last index, 13.
int GameManager::RandomHeroUnlock() const {
    std::vector<float> w = {0, 10, 50, 5, 20, 20, 10, 1, 1, 100, 100, 1, 1, 1};
    if (const auto& table = ConfigDataManager::configHeroData)
        for (size_t i = 0; i < w.size() && i < table->records.size(); ++i)
            if (table->records[i].getUnlocked()) w[i] = 0;
    return Draw(w);
}

// The hero being converted has weight 0, and higher ids are favoured at 120 against 100. For id 5,
// heroes 6 to 13 hold 960 of 1460, about 66%.
int GameManager::RandomHeroConvert(int id) const {
    std::vector<float> w(14, 100.0f);
    for (int i = 0; i < 14; ++i) {
        if (i > id) w[static_cast<size_t>(i)] += 20.0f;
        if (i == id) w[static_cast<size_t>(i)] = 0.0f;
    }
    return Draw(w);
}

// When every talent is at its maximum all weights are 0 and this still returns the last talent, so
// the result alone does not show that one can be raised.
int GameManager::RandomTalentID() const { return Draw(TalentWeights()); }

std::vector<float> GameManager::TalentWeights() const {
    std::vector<float> w(kTalentKinds, 0.0f);
    const auto& talents = ConfigDataManager::configTalentData;
    for (int i = 0; i < kTalentKinds; ++i) {
        const auto t = static_cast<ETalent>(i);
        // Without the talent table no talent counts as maxed, and the weight depends on its level
        // alone.
        const bool atMax = talents && talents->IsTalentMaxLevel(t);
        w[static_cast<size_t>(i)] = atMax ? 0.0f : static_cast<float>(10 - DataManager::I().GetTalentLevel(t));
    }
    return w;
}

int GameManager::player() const { return Prefs::GetInt("player.current", 0); }
void GameManager::SetPlayer(int id) { Prefs::SetInt("player.current", id); }
// The defaults 0, 10 and 14 give a new save three different heroes.
int GameManager::player2() const { return Prefs::GetInt("player.current2", 10); }
void GameManager::SetPlayer2(int id) { Prefs::SetInt("player.current2", id); }
int GameManager::player3() const { return Prefs::GetInt("player.current3", 14); }
void GameManager::SetPlayer3(int id) { Prefs::SetInt("player.current3", id); }
int GameManager::dif() const { return StoryProgress::Difficulty(); }
void GameManager::SetDif(int value) { StoryProgress::SetDifficulty(value); }

void GameManager::Init(std::function<void()> callback) {
    defaultViewIndex = kMenuView;
    if (callback) callback();
}

// The tutorial overrides everything, then the tournament sets the level by round. Other modes, and
// rounds outside 0 to 3, use the level stored by SetEnemyAI.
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

int GameManager::GetTotalLevel() const { return StoryProgress::TotalLevel(); }

int GameManager::StoredHeroLevel(const HeroDataRecord& hero) { return Prefs::GetInt(hero.saveKey + "level", 0); }

namespace {
// Sum of percent over the hero's features of that option and scope, stopping at the first feature
// the hero has not reached.
float FeatureSum(const HeroDataRecord& hero, HeroDataRecord::Option option, bool allHeroes) {
    // Stored levels count from 0 while requirements count from 1: stored level 4 reaches features
    // that require 5.
    int displayed = GameManager::StoredHeroLevel(hero) + 1;
    float sum = 0;
    for (const auto& f : hero.feature_atlevel) {
        // Stopping here relies on the features being sorted by rising Level_Require; one listed
        // after a higher requirement would be missed.
        if (f.Level_Require > displayed) break;
        if (f.idOption == option && f.isAllHeroes == allHeroes) sum += f.percent;
    }
    return sum;
}
}  // namespace

// Returns only the extra amount, not the base. The hero's own features are added to the all-heroes
// features of every row in the table. With percent values as fractions, 0.10 own and 0.05 shared
// on a base of 200 give 30.
float GameManager::GetValueBonus(int idHero, float baseValue, HeroDataRecord::Option my_option) const {
    const auto& table = ConfigDataManager::configHeroData;
    if (!table) {
        engine::log::Error("[GameManager] Hero table not loaded; no level bonus");
        return 0;
    }
    float s1 = 0;
    // An unknown hero id loses only its own part; the shared part still counts.
    if (const HeroDataRecord* hero = table->At(idHero, "GameManager")) s1 = FeatureSum(*hero, my_option, false);
    float s2 = 0;
    for (const auto& h : table->records) s2 += FeatureSum(h, my_option, true);
    return s1 * baseValue + s2 * baseValue;
}

bool GameManager::isLevelBoss(int level) const {
    if (gameMode == GameMode::TOURNAMENT) return true;
    // Levels count from 0, so these are the fifth, tenth and fifteenth of a map's 15.
    return level == 4 || level == 9 || level == 14;
}

bool GameManager::isFinalBoss(int level) const { return level == 14 || gameMode == GameMode::TOURNAMENT; }

// Counts only enemies already recorded by NextEnemy, so a win not yet added there is not included.
bool GameManager::CheckEndSurvivalMode() const { return arcadeLastEnemy.size() >= 4; }

}  // namespace kf
