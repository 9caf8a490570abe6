/*
 * Draws the battle's side bars, names, portraits and clock, plays the start and end banners, and
 * leads a finished fight to its result popup. Update pulls the figures from the status panels and
 * the match each frame, so nothing has to push them. OnBattleEnd works out the stars and stores a
 * story win at once, then starts IERoute, which waits for the end shots, gathers the facts of the
 * fight and lets the pure function RouteFor choose the popup. The back key is taken through a
 * handler registered while the component is enabled.
 */
#include "flow/battle_hud.hpp"

#include <cstdio>

#include "art/fighter_looks.hpp"
#include "art/sprites.hpp"
#include "combat/base_character.hpp"
#include "combat/battle_links.hpp"
#include "combat/hub.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/this_platform.hpp"
#include "foundation/view_manager.hpp"
#include "foundation/win_cache.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_manager.hpp"

namespace kf {

namespace Wait = engine::Wait;
using Mission = ConfigDailyMissionRecord::TypeMission;

// The time limit is strict: 179.9 s earns the second star, 180.0 s does not.
std::array<bool, 3> BattleHud::FightStars(float fightTime, bool tutorial, bool allRight) {
    return {true, fightTime < 180.0f || tutorial, allRight};
}

// Depends on its argument alone: the random draws and stored values are collected by IERoute
// beforehand, so the same facts lead to the same route.
EndRoute BattleHud::RouteFor(const EndFacts& f) {
    if (f.mode == GameMode::TOURNAMENT) return f.isWin ? EndRoute::TournamentWin : EndRoute::TournamentLose;
    if (f.mode != GameMode::VERSUS) return EndRoute::Nothing;
    if (f.isWin)
        return f.firstWin && f.bossLevel && f.hasLuckyCards && !f.tutorial ? EndRoute::LuckyCardsThenWin
                                                                           : EndRoute::Win;
    // A story loss needs both draws to pass before the free spin is considered: roll1 0.8 with
    // roll2 0.5 goes straight to the lose popup.
    if (f.roll1 <= 0.7f || f.roll2 < 0.7f) return EndRoute::Lose;
    // The limit includes 4: a stored count of 4 still opens the offer, 5 does not.
    if (f.hasFreeSpin && !f.tutorial && f.freeSpinsToday <= 4) return EndRoute::FreeSpinThenLose;
    return EndRoute::Lose;
}

void BattleHud::Awake() { singleton = this; }

void BattleHud::OnEnable() {
    // A non-zero id means the handler is already registered; a second one would handle the same
    // key press twice.
    if (backHandler_) return;
    engine::Ref<BattleHud> self = this;
    backHandler_ = engine::EventSystem::PushBackHandler([self] {
        // The handler holds a Ref, not a bare pointer, and declines the key when the HUD is gone
        // or hidden.
        BattleHud* hud = self.Get();
        return hud && hud->gameObject()->activeInHierarchy() && hud->OnBackKey();
    });
}

void BattleHud::OnDisable() {
    if (backHandler_) engine::EventSystem::RemoveBackHandler(backHandler_);
    // Zero marks the handler as absent, so the next OnEnable registers again.
    backHandler_ = 0;
}

void BattleHud::Start() {
    // Wide screens keep the controls clear of the rounded corners.
    if (insetDone_ || !ThisPlatform::IsIphoneX()) return;
    // The insets below are relative changes, so running them twice would move the controls 100
    // units instead of 50.
    insetDone_ = true;
    if (engine::RectTransform* c = tfControl.Get()) c->sizeDelta.x -= 100;
    for (auto& r : tfControlLeft)
        if (engine::RectTransform* t = r.Get()) t->anchoredPosition.x += 50;
    for (auto& r : tfControlRight)
        if (engine::RectTransform* t = r.Get()) t->anchoredPosition.x -= 50;
}

bool BattleHud::OnBackKey() {
    auto* match = engine::FindObjectOfType<InGameManager>();
    // While the pause view is open the key is its own: it resumes (once) there.
    if (match && match->pause) return false;
    // CurrentDialog is asked only once a dialog manager is known to exist.
    if (DialogManager::IsInstanceValid() || engine::FindObjectOfType<DialogManager>()) {
        if (BaseDialog* d = DialogManager::CurrentDialog(); d && d->isShow) {
            // A dialog marked isSkipDevice stays open, yet the key still counts as handled and
            // does not reach the pause step below.
            if (!d->isSkipDevice) DialogManager::Hide();
            return true;
        }
    }
    // Outside a live fight, or while the match is being left, the key is swallowed without effect.
    if (match && match->isFighting && !match->isLeaving()) OnPause();
    return true;
}

void BattleHud::OnPause() {
    if (TutorialScene::isTutorial) return;
    ViewManager::SwitchView(ViewIndex::PauseView);
}

namespace {
void SetBar(engine::Image* img, float fill) {
    if (img) img->SetFillAmount(fill < 0 ? 0 : fill > 1 ? 1 : fill);
}
}  // namespace

void BattleHud::Update() {
    auto* gui = engine::FindObjectOfType<InGameGUI>();
    for (int side = 0; side < 2; ++side) {
        Hub* hub = gui ? (side == 0 ? gui->p1Hub.Get() : gui->p2Hub.Get()) : nullptr;
        if (!hub) continue;
        SetBar(side == 0 ? p1Hp.Get() : p2Hp.Get(), hub->hpFill());
        SetBar(side == 0 ? p1Ki.Get() : p2Ki.Get(), hub->kiFill());
        if (engine::Text* t = side == 0 ? p1KiText.Get() : p2KiText.Get()) t->SetText(std::to_string(hub->kiText()));
        // The active member's portrait and name, when the member changes.
        const int key = hub->avatarId() * 2 + (hub->avatarIsHero() ? 1 : 0);
        // The key joins the id and the hero flag: hero 3 gives 7 and enemy 3 gives 6, so equal ids
        // of the two kinds stay apart. The start value -2 matches no id from 0 up, which makes the
        // first member count as a change.
        if (key == shownAvatar_[side] || hub->avatarId() < 0) continue;
        shownAvatar_[side] = key;
        std::string name;
        std::string portrait;
        if (hub->avatarIsHero()) {
            portrait = "portrait_" + art::FighterLooks::HeroKey(hub->avatarId()) + "_0";
            if (const auto& heroes = ConfigDataManager::configHeroData)
                if (const HeroDataRecord* h = heroes->At(hub->avatarId(), "BattleHud")) name = h->name;
        } else {
            // Enemy portraits are numbered from 1, so id 0 uses enemy_1.
            portrait = "enemy_" + std::to_string(hub->avatarId() + 1);
            if (const auto& roster = ConfigDataManager::configFighterNPC)
                if (const ConfigFighterRecord* r = roster->At(hub->avatarId(), "BattleHud")) name = r->name_show;
        }
        if (engine::Image* img = side == 0 ? p1Avatar.Get() : p2Avatar.Get())
            if (art::Sprites::Has(portrait)) {
                // A portrait without a sprite leaves the previous picture in place. White removes
                // any tint the image had before.
                img->SetSprite(art::Sprites::Get(portrait));
                img->color = engine::Color::white();
            }
        if (engine::Text* label = side == 0 ? p1Name.Get() : p2Name.Get(); label && !name.empty()) label->SetText(name);
    }
    if (auto* match = engine::FindObjectOfType<InGameManager>()) {
        const int s = static_cast<int>(match->fightTime);
        char buf[16];
        // Fractions are cut off, not rounded: 125.7 s shows as 02:05.
        std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
        if (engine::Text* t = txtTime.Get()) t->SetText(buf);
    }
}

void BattleHud::Play(MenuSoundIndex sound) {
    if (auto* audio = engine::FindObjectOfType<AudioManager>()) audio->PlaySound(sound);
}

void BattleHud::Banner(const char* key, bool on) {
    engine::Text* t = skePlay.Get();
    if (!t) return;
    t->gameObject()->SetActive(on);
    if (on) t->SetText(engine::Localization::Get(key));
}

void BattleHud::ReadyFX() {
    // An inactive HUD skips the effect altogether; it is not played later.
    if (gameObject()->activeInHierarchy()) StartRoutine(IEReadyFX());
}

engine::Routine BattleHud::IEReadyFX() {
    Play(MenuSoundIndex::FIGHT);
    Banner("Battle.Fight", true);
    co_await Wait::Seconds(1.2f);
    Banner("Battle.Fight", false);
}

void BattleHud::WinFX() {
    if (gameObject()->activeInHierarchy()) StartRoutine(IEEndFX(true));
}

void BattleHud::LoseFX() {
    if (gameObject()->activeInHierarchy()) StartRoutine(IEEndFX(false));
}

// The knock-out banner shows from 1 s to 3 s after the call, then the voice and the image follow.
// The image stays up until HideAll.
engine::Routine BattleHud::IEEndFX(bool win) {
    co_await Wait::Seconds(1.0f);
    Play(MenuSoundIndex::KO);
    Banner("Battle.KO", true);
    co_await Wait::Seconds(2.0f);
    Banner("Battle.KO", false);
    Play(win ? MenuSoundIndex::YOU_WIN : MenuSoundIndex::YOU_LOSE);
    if (engine::GameObject* img = win ? winImg.Get() : loseImg.Get()) img->SetActive(true);
}

void BattleHud::HideAll() {
    for (auto* img : {winImg.Get(), loseImg.Get()})
        if (img) img->SetActive(false);
}

void BattleHud::OnBattleEnd(bool isPlayerWin) {
    auto& gm = GameManager::I();
    auto& dm = DataManager::I();
    auto* match = engine::FindObjectOfType<InGameManager>();
    const int level = BattleLinks::LevelSelected();
    const int mapIndex = BattleLinks::MapSelected();
    const int dif = gm.dif();
    // Cleared first, so a loss after an earlier win does not report the old stars.
    stars_ = {false, false, false};
    if (isPlayerWin) {
        BaseCharacter* p = match ? match->playerP1.Get() : nullptr;
        // Without a match the time counts as 0, which earns the second star, while a missing
        // player loses the third.
        stars_ = FightStars(match ? match->fightTime : 0.0f, TutorialScene::isTutorial, p && p->AllRight());
        // Only a story win completes a level: the menus apply this record on return.
        if (gm.gameMode == GameMode::VERSUS && !TutorialScene::isTutorial) {
            WinCache cache;
            cache.level = level;
            cache.map = mapIndex;
            cache.dif = dif;
            cache.isWin = true;
            cache.isStars = stars_;
            dm.CacheLevelWin(cache);
        }
        // A talent slot comes with the win of a story level not yet completed at this difficulty,
        // past the opening levels: level 4 on map 0 or level 0 on map 2 qualifies, level 3 on map
        // 1 does not.
        if (gm.gameMode == GameMode::VERSUS && !dm.GetCompletedLevel(level, dif, mapIndex) &&
            (level > 3 || mapIndex > 1))
            dm.AddSlotTalentUpgrade();
    }
    if (gameObject()->activeInHierarchy()) StartRoutine(IERoute(isPlayerWin));
}

engine::Routine BattleHud::IERoute(bool win) {
    // The end shots: two camera shots of three seconds each.
    if (auto* gui = engine::FindObjectOfType<InGameGUI>()) {
        // The Ref lets the wait end when the panel is destroyed, instead of reading a dead object.
        engine::Ref<InGameGUI> ref = gui;
        co_await Wait::Until([ref] {
            InGameGUI* g = ref.Get();
            return !g || g->endShotsDone();
        });
    } else {
        co_await Wait::Seconds(6.0f);
    }
    auto* match = engine::FindObjectOfType<InGameManager>();
    // Checked after the wait, because the player may have started to leave during the end shots;
    // no popup or mission progress follows then.
    if (match && match->isLeaving()) co_return;
    auto& gm = GameManager::I();
    auto& dm = DataManager::I();
    const int level = BattleLinks::LevelSelected();
    const int mapIndex = BattleLinks::MapSelected();
    EndFacts f;
    f.mode = gm.gameMode;
    f.isWin = win;
    f.tutorial = TutorialScene::isTutorial;
    f.firstWin = !dm.GetCompletedLevel(level, gm.dif(), mapIndex);
    f.bossLevel = gm.isLevelBoss(level);
    f.hasLuckyCards = static_cast<bool>(objLuckyCard);
    f.hasFreeSpin = static_cast<bool>(objFreeSpin);
    f.freeSpinsToday = engine::Prefs::GetInt("remaining.freespin", 0);
    if (gm.gameMode == GameMode::VERSUS && !win) {
        f.roll1 = engine::Random::Game().Range(0.0f, 1.0f);
        // The second number is drawn only when the first one passed, so a loss uses one or two
        // draws of the game's random sequence.
        if (f.roll1 > 0.7f) f.roll2 = engine::Random::Game().Range(0.0f, 1.0f);
    }
    route_ = RouteFor(f);
    // Mission progress counts fights played: a loss adds 1 just as a win does.
    if (gm.gameMode == GameMode::TOURNAMENT) dm.UpdateDailyMission(Mission::TOURNAMENT, 1);
    if (gm.gameMode == GameMode::VERSUS)
        dm.UpdateDailyMission(gm.dif() == 0 ? Mission::STORY_MODE_NORMAL : Mission::STORY_MODE_HARD, 1);
    switch (route_) {
        case EndRoute::TournamentWin:
            AnalyticsManager::winrateTournament("win");
            dm.RecordTournamentResult(true);
            DialogManager::I().ShowPopupWinTournament();
            break;
        case EndRoute::TournamentLose:
            AnalyticsManager::winrateTournament("lose");
            dm.RecordTournamentResult(false);
            AdsManager::I().ShowInterstitial([] {
                // The target view is set before the scene change starts, and both wait for the
                // interstitial's callback.
                GameManager::I().ClearToMenu(ViewIndex::TournamentView, nullptr);
                if (auto* m = engine::FindObjectOfType<InGameManager>()) m->ChangeScene();
            });
            break;
        case EndRoute::LuckyCardsThenWin:
        case EndRoute::FreeSpinThenLose: {
            engine::Ref<engine::GameObject> panel = route_ == EndRoute::LuckyCardsThenWin ? objLuckyCard : objFreeSpin;
            if (engine::GameObject* p = panel.Get()) p->SetActive(true);
            // The result popup waits until the panel has been closed or destroyed; a panel that is
            // already gone passes at once.
            co_await Wait::Until([panel] {
                engine::GameObject* p = panel.Get();
                return !p || !p->activeInHierarchy();
            });
            if (route_ == EndRoute::LuckyCardsThenWin)
                ViewManager::I().ShowWin();
            else
                ViewManager::I().ShowLose();
            break;
        }
        case EndRoute::Win:
            ViewManager::I().ShowWin();
            break;
        case EndRoute::Lose:
            ViewManager::I().ShowLose();
            break;
        default:
            break;
    }
}

}  // namespace kf
