/*
 * Drives one battle from an empty scene to its result. Start builds the arena and both fighters
 * through InitBattle, then runs StartFight, which ends in IEStartGame setting isFighting; Update
 * counts time only from there. The long sequences are routines that look their fighters up again
 * after a wait, because a fighter may be gone by then. The flag leaving_ overrides the rest: once
 * FreezeForExit has set it, the start sequence, OnResume and BattleEnd no longer bring the fight
 * back or record a result.
 */
#include "flow/in_game_manager.hpp"

#include <string>
#include <vector>

#include "combat/base_character.hpp"
#include "combat/battle_links.hpp"
#include "combat/camera_fx_handle.hpp"
#include "combat/fighter_bot.hpp"
#include "combat/fx_skill.hpp"
#include "combat/npc_control.hpp"
#include "combat/player_control.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/pool/pool_manager.hpp"
#include "engine/tween/tween.hpp"
#include "flow/battle_hud.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_gui.hpp"
#include "flow/load_battle.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/auto_play_audio.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/view_manager.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_manager.hpp"

namespace kf {

namespace Wait = engine::Wait;

namespace {
BattleHud* Hud() { return engine::FindObjectOfType<BattleHud>(); }

void ResetPopups() {
    if (auto* views = engine::FindObjectOfType<ViewManager>()) views->OnResetPopup();
}
}  // namespace

void InGameManager::Awake() {
    // The effects' one-shot sounds keep quiet while the battle is muted.
    AutoPlayAudio::BattleMuted() = [] {
        // Looked up at each call instead of capturing this, since the function stays installed
        // after the controller is gone; with no controller the effects are audible.
        auto* m = engine::FindObjectOfType<InGameManager>();
        return m && m->isMute;
    };
    isFighting = false;
    hideLoading = false;
    RememberTeam();
    // A bare test scene stops here, with its flags reset and the team remembered but no effect
    // pool made.
    if (!runsBattle) return;
    ResetPopups();
    // An effect pool that exists already is kept and used again.
    if (!engine::PoolManager::Has(GameConfig::EFFECT_POOL_NAME)) {
        auto* poolObj = engine::GameObject::Create("InGameEffectPool");
        engine::PoolManager::Create(GameConfig::EFFECT_POOL_NAME, poolObj->transform());
    }
    isMute = engine::FindObjectOfType<DataManager>() ? !DataManager::I().isSoundOn() : false;
    // With isShow false this only switches the overlay off, so the side passed makes no
    // difference.
    OnHightLightSkill(true, false);
}

void InGameManager::Start() {
    if (!runsBattle) return;
    AdsManager::I().RequestInterstitial();
    InitBattle();
    StartRoutine(StartFight());
    if (GameManager::I().gameMode != GameMode::TOURNAMENT)
        AnalyticsManager::LogEvent("Play_Level_" + std::to_string(GameManager::GetLevelCurrent(
                                                       BattleLinks::LevelSelected(), BattleLinks::MapSelected())));
}

void InGameManager::Update() {
    // Stands still during the start sequence and the pause. Reborn does not pass through
    // InitBattle, so after a revive the count carries on from where it stood.
    if (isFighting && !pause) fightTime += engine::Time::deltaTime();
}

void InGameManager::OnDisable() {
    if (runsBattle)
        if (auto* audio = engine::FindObjectOfType<AudioManager>()) audio->StopMusic();
}

void InGameManager::OnDestroy() {
    // The bot is bound to this battle's fighter, so it has to leave the input sources before the
    // controller goes.
    if (bot_) engine::Input::RemoveSource(bot_.get());
    bot_.reset();
}

void InGameManager::RememberTeam() {
    auto& gm = GameManager::I();
    startPlayer_ = gm.player();
    startPlayer2_ = gm.player2();
    startPlayer3_ = gm.player3();
}

// Examples: (3, 0, false) and (3, 2, true) give row 0, while (3, 2, false) gives row 3.
int InGameManager::ArenaRow(int drawnRow, int mapSelected, bool tutorial) {
    return mapSelected == 0 || tutorial ? 0 : drawnRow;
}

// The order matters: the arena comes first because the spawn points are read from currentMap, and
// the linking comes last because it needs both fighters.
void InGameManager::InitBattle() {
    RememberTeam();
    ResetPopups();
    pause = false;
    fightTime = 0;
    const auto& maps = ConfigDataManager::configBattleMap;
    const int count = maps ? static_cast<int>(maps->records.size()) : 0;
    // The row is drawn even when ArenaRow then ignores it, so story map 0 and the tutorial use up
    // the game's random stream like any other fight. An empty or absent table draws nothing and
    // falls back to Map_01.
    const int drawn = count > 0 ? engine::Random::Game().Range(0, count) : 0;
    const int row = ArenaRow(drawn, BattleLinks::MapSelected(), TutorialScene::isTutorial);
    std::string prefab = count > 0 ? maps->records[static_cast<size_t>(row)].prefab : "Map_01";
    if (engine::GameObject* arena = engine::Instantiate("Map/" + prefab)) {
        arena->transform()->SetPosition({0, 0, 0});
        currentMap = arena->GetComponent<MapInfo>();
    } else {
        engine::log::Errorf("[InGameManager] No arena 'Map/{}'; the fight has no ground", prefab);
    }
    CreatePlayer();
    CreateNPC();
    LinkFighters();
}

namespace {
// Without an arena or its marker the fighters stand 4 units left and right of the origin, so a
// fight can still be set up.
engine::Vector3 SpawnAt(const engine::Ref<MapInfo>& map, bool player) {
    if (MapInfo* m = map.Get())
        if (engine::Transform* t = (player ? m->p1SpawmPoint : m->p2SpawmPoint).Get()) return t->position();
    return {player ? -4.0f : 4.0f, 0, 0};
}
}  // namespace

void InGameManager::CreatePlayer() {
    auto& gm = GameManager::I();
    engine::GameObject* go = engine::Instantiate(GameConfig::PLAYER_PREFAB_PATH);
    auto* fighter = go ? go->GetComponent<PlayerControl>() : nullptr;
    if (!fighter) {
        engine::log::Error("[InGameManager] No player fighter template");
        return;
    }
    go->transform()->SetPosition(SpawnAt(currentMap, true));
    fighter->InitFighter(std::vector<int>{gm.player(), gm.player2(), gm.player3()}, true);
    playerP1 = fighter;
    if (botPlaysPlayer) {
        // A bot from an earlier call steers an earlier fighter, so it is taken out before the new
        // one is added.
        if (bot_) engine::Input::RemoveSource(bot_.get());
        bot_ = std::make_shared<FighterBot>(fighter, static_cast<uint64_t>(engine::Random::Game().Range(1, 1 << 30)));
        engine::Input::AddSource(bot_);
    }
}

// Makes the first enemy and, through SpawmNewNpc, the later ones. It overwrites npcP2, so a caller
// that still needs the old enemy must take its own reference first.
void InGameManager::CreateNPC() {
    auto& gm = GameManager::I();
    engine::GameObject* go = engine::Instantiate(GameConfig::NPC_PREFAB_PATH);
    auto* fighter = go ? go->GetComponent<NpcControl>() : nullptr;
    if (!fighter) {
        engine::log::Error("[InGameManager] No enemy fighter template");
        return;
    }
    go->transform()->SetPosition(SpawnAt(currentMap, false));
    fighter->InitFighter(std::vector<int>{gm.npc, gm.npc2, gm.npc3}, false);
    // The ultimate is open to tournament enemies; in a versus fight only a boss level opens it. In
    // the other modes the fighter keeps the setting it came with.
    if (gm.gameMode == GameMode::TOURNAMENT)
        fighter->LockUltraSkill = false;
    else if (gm.gameMode == GameMode::VERSUS)
        fighter->LockUltraSkill = !gm.isLevelBoss(BattleLinks::LevelSelected());
    npcP2 = fighter;
}

void InGameManager::LinkFighters() {
    BaseCharacter* p = playerP1.Get();
    BaseCharacter* e = npcP2.Get();
    // With one side absent neither gets an opponent, and the camera is not given half a pair.
    if (!p || !e) return;
    p->_oppenent = e;
    e->_oppenent = p;
    CameraFxHandle::I().SetP(p->transform(), e->transform());
}

// Runs at the first start and again after a revive. By the revive the cover is normally down
// already, hence the isShown test before lifting it.
engine::Routine InGameManager::StartFight() {
    co_await Wait::Seconds(0.5f);
    if (auto* audio = engine::FindObjectOfType<AudioManager>())
        audio->PlayMusic(engine::Random::Game().Range(0.0f, 1.0f) > 0.5f ? MusicIndex::GAME_2 : MusicIndex::GAME_3);
    if (GlobalGUI::IsInstanceValid())
        if (LoadBattle* cover = GlobalGUI::I().loadBattle.Get(); cover && cover->isShown()) cover->HideLoadBattle();
    hideLoading = true;
    co_await IEStartGame();
}

// From the charge pose to the live fight it takes 2.0 + 1.2 + 1.5 = 4.7 s; the tutorial's walk to
// the marks adds 1 s before that. Meanwhile isFighting stays false, so input and the AI wait.
engine::Routine InGameManager::IEStartGame() {
    isFighting = false;
    auto* player = dynamic_cast<PlayerControl*>(playerP1.Get());
    auto* enemy = dynamic_cast<NpcControl*>(npcP2.Get());
    if (TutorialScene::isTutorial && player && enemy) {
        engine::Tweens::Move(enemy->transform(), SpawnAt(currentMap, false), 1.0f);
        engine::Tweens::Move(player->transform(), SpawnAt(currentMap, true), 1.0f);
        co_await Wait::Seconds(1.0f);
        player->PlayAnimation("idle_3_1");
        enemy->PlayAnimation("idle_3_1");
    }
    if (enemy)
        if (BasicState* s = enemy->chargeEnergyState()) enemy->ChangeState(s);
    if (player)
        if (BasicState* s = player->chargeEnergyState()) player->ChangeState(s);
    co_await Wait::Seconds(2.0f);
    if (BattleHud* hud = Hud()) hud->ReadyFX();
    co_await Wait::Seconds(1.2f);
    co_await Wait::Seconds(1.5f);
    if (auto* gui = engine::FindObjectOfType<InGameGUI>())
        if (engine::GameObject* m = gui->menuBtn.Get()) m->SetActive(true);
    if (BaseCharacter* p = playerP1.Get()) p->StartFight();
    if (BaseCharacter* e = npcP2.Get()) e->StartFight();
    // The player may have left during the waits above; setting the flag regardless would undo
    // FreezeForExit.
    if (!leaving_) isFighting = true;
}

void InGameManager::BattleEnd(bool isWin) {
    if (leaving_) return;
    auto& gm = GameManager::I();
    battleEnded_ = true;
    battleWon_ = isWin;
    gm.isWin = isWin;
    // The result is recorded while the team still stands as the fight left it; the order of the
    // battle's start is put back only afterwards, and the HUD hears of the end last.
    if (isWin)
        gm.PlayerWin();
    else
        gm.PlayerLose();
    BattleHud* hud = Hud();
    if (hud) {
        if (isWin)
            hud->WinFX();
        else
            hud->LoseFX();
    }
    gm.SetPlayer(startPlayer_);
    gm.SetPlayer2(startPlayer2_);
    gm.SetPlayer3(TutorialScene::isTutorial ? -1 : startPlayer3_);
    if (hud) hud->OnBattleEnd(isWin);
}

// Both fighters and the arena are kept; only the player's side is revived. Clearing isFighting
// holds the fight until the start sequence has run through again.
void InGameManager::Reborn() {
    if (BaseCharacter* p = playerP1.Get()) p->Reborn();
    if (CameraFxHandle::IsInstanceValid()) CameraFxHandle::I().ResetShow();
    isFighting = false;
    StartRoutine(StartFight());
}

void InGameManager::CreateNewNpcEnemy() {
    // Has to come before the spawn, because CreateNPC reads the enemy trio from the game state a
    // frame later.
    GameManager::I().NextEnemy();
    StartRoutine(SpawmNewNpc());
}

engine::Routine InGameManager::SpawmNewNpc() {
    co_await Wait::NextFrame();
    // Taken before CreateNPC replaces npcP2; the beaten fighter is needed for its position now and
    // for its removal at the end.
    engine::Ref<BaseCharacter> old = npcP2;
    const engine::Vector3 oldPos = old ? old->transform()->position() : SpawnAt(currentMap, false);
    CreateNPC();
    BaseCharacter* fresh = npcP2.Get();
    if (!fresh) co_return;
    // 30 world units up: above the sky, so the new enemy drops in from out of view.
    fresh->transform()->SetPosition(oldPos + engine::Vector3{0, 30, 0});
    if (BaseCharacter* p = playerP1.Get()) {
        // Linked here without LinkFighters, so that the camera keeps its old pair until the
        // newcomer starts to fight 3 s later.
        p->_oppenent = fresh;
        fresh->_oppenent = p;
    }
    co_await Wait::NextFrame();
    if (BaseCharacter* e = npcP2.Get()) {
        e->PlaySound(SoundIndex::TELEPORT);
        e->PlayAnimation("Tranform_2_2");
    }
    co_await Wait::Seconds(3.0f);
    if (BaseCharacter* e = npcP2.Get()) {
        e->StartFight();
        if (BaseCharacter* p = playerP1.Get()) CameraFxHandle::I().SetP(p->transform(), e->transform());
    }
    // The beaten body stays until about 6 s after the newcomer's entrance, well after the camera
    // has turned to the new pair.
    co_await Wait::Seconds(3.0f);
    if (BaseCharacter* o = old.Get()) engine::Destroy(o->gameObject());
}

// Leaves isFighting as it is, so that OnResume returns to the same stage, whether the fight was
// live or still in its start sequence.
void InGameManager::OnPause() {
    pause = true;
    if (BaseCharacter* p = playerP1.Get()) p->OnPause();
    if (BaseCharacter* e = npcP2.Get()) e->OnPause();
}

void InGameManager::OnResume() {
    if (leaving_) return;
    pause = false;
    if (BaseCharacter* p = playerP1.Get()) p->OnResume();
    if (BaseCharacter* e = npcP2.Get()) e->OnResume();
}

void InGameManager::FreezeForExit() {
    // Nothing clears this flag again, so the freeze lasts as long as this controller does.
    leaving_ = true;
    isFighting = false;
    OnPause();
    // The fighters stop acting; a blow already flying may still land.
    for (BaseCharacter* f : {playerP1.Get(), npcP2.Get()})
        if (f) f->SetEnabled(false);
    // A knock-out now neither offers the revive nor ends the battle.
    RebornCounter = sMaxReborn;
}

void InGameManager::OnHightLightSkill(bool isPlayer, bool isShow) {
    // Stored before the overlay is looked up, so isHightLightSkill answers rightly even in a scene
    // without one.
    highlight_ = isShow;
    FxSkill* fx = fxSkill.Get();
    if (!fx) return;
    if (isShow)
        fx->OnShow(isPlayer);
    else
        fx->gameObject()->SetActive(false);
}

void InGameManager::ChangeScene() {
    // The cover starts the load itself; loading directly is for the case that there is no cover.
    if (LoadMainMenu* cover = GlobalGUI::I().loadMainMenu.Get())
        cover->ShowBackground(SceneIndex::MainScene);
    else
        engine::SceneManager::LoadScene(SceneIndex::MainScene);
}

}  // namespace kf
