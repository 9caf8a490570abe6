/*
 * Runs the main hub: it builds the screen, shows the team, lights the notes on the buttons and
 * sends taps to views and dialogs. Build creates the widgets and stores references to them in the
 * component, which the other methods check before use. Setup brings saved data up to date and may
 * open a guide or the daily gift; WalkedIn then starts the music, lifts the curtain and fills in
 * notes and team. Listeners on DataManager keep the notes current until the hub walks out or is
 * disabled. Guide progress and one-time steps are kept in Prefs.
 */
#include "menus/menu_view.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/button.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/tutorial_view1.hpp"
#include "flow/ui_2d_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/infor_hero.hpp"
#include "foundation/this_platform.hpp"
#include "foundation/timed_schedules.hpp"
#include "foundation/true_time.hpp"
#include "foundation/view_manager.hpp"
#include "menus/hero_ui_manager.hpp"
#include "menus/menu_road.hpp"
#include "menus/top_ui_menu.hpp"
#include "progression/daily_task_panel.hpp"

namespace kf {

using engine::Color;
using engine::GameObject;
using engine::Localization;
using engine::Prefs;
using engine::Transform;
using engine::Vector2;

namespace {
// Logs once per run that a screen the hub opens is not in the game yet.
void NotBuilt(const char* what) {
    static std::set<std::string> told;
    if (told.insert(what).second) engine::log::Warnf("[MenuView] Not built yet: {}", what);
}

// The daily-task panel that slides over the hub.
DailyTaskPanel* Panel() {
    // Looked up on each call, not kept, so there is no stale pointer to guard against; the callers
    // must accept null.
    DailyTaskPanel* panel = engine::FindObjectOfType<DailyTaskPanel>();
    if (!panel) NotBuilt("DailyTaskPanel");
    return panel;
}
// A missing panel counts as having nothing to report, so the note stays dark.
bool DailyTaskPanelCheckDailyTask() {
    DailyTaskPanel* panel = Panel();
    return panel && panel->CheckDailyTask();
}
void DailyTaskPanelOpen() {
    if (DailyTaskPanel* panel = Panel()) {
        // The tasks are checked again before the panel slides in, so it doesn't open on the state
        // of an earlier check.
        panel->ReCheckDailyTask();
        panel->Open();
    }
}
void DailyTaskPanelClose() {
    if (DailyTaskPanel* panel = Panel(); panel && panel->IsOpen()) panel->Close();
}

void SetNote(engine::Ref<GameObject>& note, bool on) {
    // Writes only on a real change, so handlers may call this as often as they like without
    // toggling the object again.
    if (GameObject* go = note.Get(); go && go->activeSelf() != on) go->SetActive(on);
}

// One overload per schedule type, both with the same rule: a missing schedule isn't counting down.
bool ScheduleCounting(const std::shared_ptr<CommonChestSchedule>& s) { return s && s->IsCounDown(); }
bool ScheduleCounting(const std::shared_ptr<EpicChestSchedule>& s) { return s && s->IsCounDown(); }
}  // namespace

// Tells whether the player could unlock or upgrade at least one hero now, and stops at the first
// one found. Setup uses it to choose between the shop guide and the daily gift, OnRefreshItem to
// light the shop note. Missing configuration means no work. A hero's id is its index in the
// records, and the costs for all heroes come from upgrade record 0.
bool MenuView::HeroShopHasWork() {
    const auto& heroes = ConfigDataManager::configHeroData;
    const auto& upgrades = ConfigDataManager::configHeroUpgrade;
    if (!heroes || !upgrades || upgrades->records.empty()) return false;
    const ConfigUpgradeHeroRecord& costs = upgrades->records[0];
    auto& data = DataManager::I();
    const int total = GameManager::I().GetTotalLevel();
    for (size_t i = 0; i < heroes->records.size(); ++i) {
        const int id = static_cast<int>(i);
        const HeroDataRecord& hero = heroes->records[i];
        const int fragments = data.GetFragment(id);
        if (hero.getUnlocked()) {
            // An upgrade needs both the fragments and the coin, so too few fragments rule the hero
            // out before any price is read.
            if (fragments < costs.GetFragmentUpgrade(id)) continue;
            const Cost coin = costs.GetCostUpgrade(id).GetCoin();
            // A price in any currency other than gold or gems never counts as affordable here.
            if (coin.currencyType == CurrencyType::GOLD && data.gold() >= coin.value) return true;
            if (coin.currencyType == CurrencyType::GEM && data.diamond() >= coin.value) return true;
        } else {
            // A locked hero has two separate ways in: gems alone are enough, while fragments also
            // need the level total. With enough fragments but a total one below LevelRequire, only
            // the gem route can succeed.
            if (data.diamond() >= costs.GetGemUnlock(id).value) return true;
            const Cost frag = costs.GetFragmentUnlock(id);
            if (fragments >= frag.value && total >= frag.LevelRequire) return true;
        }
    }
    return false;
}

// A one-time step on saved data, guarded by a key that is written before anything else, so it
// isn't repeated on later visits. Hero 2 is marked unlocked if it already has a level; otherwise
// hero 14 takes its place in the team.
void MenuView::MigrateVersion() {
    if (Prefs::HasKey(kVersionKey)) return;
    Prefs::SetInt(kVersionKey, 1);
    const auto& heroes = ConfigDataManager::configHeroData;
    if (!heroes || heroes->records.size() <= 2) return;
    if (heroes->records[2].getLevel() > 0) {
        heroes->records[2].setUnlocked();
        return;
    }
    auto& gm = GameManager::I();
    // The chain stops at the first match, so at most one slot changes.
    if (gm.player() == 2)
        gm.SetPlayer(14);
    else if (gm.player2() == 2)
        gm.SetPlayer2(14);
    else if (gm.player3() == 2)
        gm.SetPlayer3(14);
}

// Turns the win cached after a fight into lasting progress: new stars, the furthest level reached,
// the star reward and the completed mark. The cache is cleared at the end, so the same win isn't
// counted at the next Setup.
void MenuView::CheckWinCache() {
    auto& data = DataManager::I();
    const WinCache cache = data.GetCacheLevelWin();
    if (!cache.isWin) return;
    // Levels run from 0 to 14, chapters from 0 to 10, and difficulty is 0 or 1. Anything else is
    // cleared and not just skipped, otherwise it would be reported again at every Setup.
    if (cache.level < 0 || cache.level > 14 || cache.map < 0 || cache.map > 10 || (cache.dif != 0 && cache.dif != 1)) {
        engine::log::Errorf(
            "[MenuView] A cached win at level {} of chapter {} on difficulty {} is no story level; dropped",
            cache.level, cache.map, cache.dif);
        data.ClearCacheLevelWin();
        return;
    }
    // Opened before the first star is written and committed after the cache is cleared, so the
    // rewards and the removal of the win that earned them fall within one transaction.
    Prefs::Transaction tx;
    int count = 0;
    for (int st = 0; st < 3; ++st) {
        if (!cache.isStars[static_cast<size_t>(st)]) continue;
        // Stars already owned aren't counted again. If stars 0 and 1 were earned before and a
        // replay wins all three, count ends at 1.
        if (data.GetStarLevel(cache.level, cache.dif, cache.map, st) > 0) continue;
        data.SetStarLevel(cache.level, cache.dif, cache.map, st);
        ++count;
    }
    // The step after level 14 is level 0 of the next chapter: level 14 of chapter 3 leads to level
    // 0 of chapter 4. Level 14 of chapter 10 matches neither branch, so the next level stays the
    // one just won.
    int nextLevel = cache.level, nextMap = cache.map;
    if (cache.level < 14) {
        nextLevel = cache.level + 1;
    } else if (cache.map < 10) {
        nextLevel = 0;
        nextMap = cache.map + 1;
    }
    if (cache.dif == 1) {
        // Chapters are compared before levels and progress only moves forward. With chapter 4,
        // level 2 already reached, replaying level 14 of chapter 3 yields chapter 4, level 0,
        // which is behind and changes nothing.
        if (data.MapHardCurrent() < nextMap) {
            data.SetMapHardCurrent(nextMap);
            data.SetLevelHardCurrent(nextLevel);
        } else if (nextMap == data.MapHardCurrent() && data.LevelHardCurrent() < nextLevel) {
            data.SetLevelHardCurrent(nextLevel);
        }
    } else {
        // The same forward-only rule for difficulty 0, which keeps its own chapter and level.
        if (data.MapCurrent() < nextMap) {
            data.SetMapCurrent(nextMap);
            data.SetLevelCurrent(nextLevel);
        } else if (nextMap == data.MapCurrent() && data.LevelCurrent() < nextLevel) {
            data.SetLevelCurrent(nextLevel);
        }
    }
    // Called even if the furthest level didn't move, unlike the setters above.
    data.OnUnlockedLevel(nextLevel, cache.dif, nextMap);
    // Stars toward the star reward: a full reward holds 15, never more.
    data.SetStarReward(std::clamp(data.StarReward() + count, 0, 15));
    data.SetCompletedLevel(cache.level, cache.dif, cache.map);
    data.ClearCacheLevelWin();
    tx.Commit();
}

// Raises balances for test runs; Start calls it only when isTest is set. Just the shortfall is
// added, so a balance already at or above the target is left alone and a second call adds nothing.
void MenuView::TopUpTestBalances() {
    auto& data = DataManager::I();
    if (data.gold() < kTestBalance) data.AddGold(kTestBalance - data.gold(), "cheat");
    if (data.diamond() < kTestBalance) data.AddDiamond(kTestBalance - data.diamond(), "cheat");
    if (const auto& heroes = ConfigDataManager::configHeroData)
        for (size_t i = 0; i < heroes->records.size(); ++i) {
            const int id = static_cast<int>(i);
            if (data.GetFragment(id) < kTestFragments)
                data.AddFragment(id, kTestFragments - data.GetFragment(id), "cheat");
        }
    data.SaveGameData();
}

void MenuView::Start() {
    if (BootGameManager::isTest) TopUpTestBalances();
    if (ThisPlatform::IsTablet()) {
        if (engine::RectTransform* t = tfTournament.Get()) t->anchoredPosition = {-146, 275};
        if (engine::RectTransform* t = tfTalent.Get()) t->anchoredPosition = {-146, 410};
    }
}

// Greys the talent and tournament entries while they are locked. The limits mirror the tap
// handlers: talents open at a total of 5, as in OnTalent, and the tournament at 10, as in
// OnStartTournament. Change them together, or a button will look open and still answer with the
// locked message.
void MenuView::LockLooks() {
    const int total = GameManager::I().GetTotalLevel();
    for (auto* img : {imgTalent.Get(), imgTalent2.Get()})
        if (img) img->grey = total <= 4;
    for (auto* img : {skeletonTournament.Get(), imgTournament.Get()})
        if (img) img->grey = total <= 9;
    // The face is stored as a general button, and only a SkinButton has a locked look; the cast
    // gives null for any other kind, or for an unbound face, and the step is skipped.
    if (auto* face = dynamic_cast<art::SkinButton*>(btnTalentFace.Get())) face->locked = total <= 4;
    if (auto* face = dynamic_cast<art::SkinButton*>(btnTournamentFace.Get())) face->locked = total <= 9;
}

// Prepares the hub before it is seen. The order matters: old saves are adjusted first, the day is
// rolled over before daily state is read, and the cached win is taken in at the end.
void MenuView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    MigrateVersion();
    if (ThisPlatform::IsIphoneX()) {
        if (engine::RectTransform* h = tfHandTut1.Get()) h->anchoredPosition = {-210, -328};
        if (engine::RectTransform* h = tfHandTut2.Get()) h->anchoredPosition = {-78, -328};
        if (engine::RectTransform* s = tfShop.Get()) s->anchoredPosition.x = 150;
        if (engine::RectTransform* s = tfSetting.Get()) s->anchoredPosition.x = 90;
    }
    LockLooks();
    auto& data = DataManager::I();
    // Must come before the notes, the login mission and the gift check below; otherwise they would
    // work with yesterday's state.
    data.CheckResetNewDay();
    // One subscription however often the hub is set up again.
    if (dailyQuestListener_ == 0) {
        // An id of 0 means not subscribed, which DropSubscriptions restores. The listener holds a
        // Ref, not this, and does nothing once the view is gone.
        engine::Ref<MenuView> ref = this;
        dailyQuestListener_ = data.OnDailyQuestUpdate.Add([ref] {
            if (MenuView* v = ref.Get()) SetNote(v->OBJ_DAILY_TASK_NOTE, DailyTaskPanelCheckDailyTask());
        });
    }
    // The listener only hears later changes, so the current state is read once by hand.
    SetNote(OBJ_DAILY_TASK_NOTE, DailyTaskPanelCheckDailyTask());
    dailyTaskPanelOpen = false;
    Refresh();
    data.UpdateDailyMission(ConfigDailyMissionRecord::TypeMission::LOGIN, 1);
    // For this key 1 means the guide is due and 2 that it has been shown. Without a bound guide
    // the value stays at 1 and the guide remains due.
    if (TutorialView1* key = tutorialKey.Get(); key && Prefs::GetInt(kEpicKeyGuideKey, 0) == 1) {
        key->OnShow();
        Prefs::SetInt(kEpicKeyGuideKey, 2);
    }
    // The guide and the gift popup are alternatives, so the popup doesn't open on top of the
    // guide. The key isn't advanced here, unlike the one above.
    if (HeroShopHasWork() && Prefs::GetInt(kShopGuideKey, 0) == 1) {
        if (TutorialView1* guide = tutorialView.Get()) guide->OnShow();
    } else if (!data.isCollectDailyGift() && !holdDailyGiftAtSetUp) {
        OnDailyLoginReward();
    }
    // Flags the talent popup only while the player can afford an upgrade and hasn't made one yet.
    if (data.CanUpgradeTalent() && data.GetTalentUpgradeCount() <= 0) Prefs::SetInt("PopupTalent", 1);
    CheckWinCache();
}

// Lights the login note while today's gift is uncollected and playedDay is at most 27; at 28 it
// stays dark.
void MenuView::Refresh() {
    auto& data = DataManager::I();
    SetNote(OBJ_DAILY_LOGIN_NOTE, !(data.isCollectDailyGift() || data.saveData.playedDay > 27));
}

bool MenuView::PreWalkIn() {
    if (UI2DManager::IsInstanceValid()) UI2DManager::I().ShowUI(UI2DManager::UI2D::MENU);
    return true;
}

// Runs once the hub has arrived. Music and the advert request come before the curtain is lifted,
// then the notes and the team are filled in from current data.
void MenuView::WalkedIn() {
    View::WalkedIn();
    menuroad::RequestInterstitial();
    menuroad::PlayMusicIfQuiet(MusicIndex::MENU);
    menuroad::LiftCurtain();
    // Called directly first, since the subscription below only brings later item changes.
    OnRefreshItem();
    if (itemListener_ == 0) {
        engine::Ref<MenuView> ref = this;
        itemListener_ = DataManager::I().OnItemChange.Add([ref] {
            if (MenuView* v = ref.Get()) v->OnRefreshItem();
        });
    }
    // On the very first show the third slot is emptied; -1 is no hero id, so ShowTeam, which has
    // to run after this, hides that slot.
    if (!Prefs::HasKey(kFirstShowKey)) {
        Prefs::SetInt(kFirstShowKey, 1);
        GameManager::I().SetPlayer3(-1);
    }
    ShowTeam();
    TutorialView1* key = tutorialKey.Get();
    // The talents guide waits while the key guide is running, so two guides don't overlap. Its key
    // then stays at 1, and the next walk-in tries again.
    if (Prefs::GetInt(kTalentsGuideKey, 0) == 1 && !(key && key->isTutorialRunning)) {
        if (TutorialView1* t = tutorialTalents.Get()) t->OnShow();
        Prefs::SetInt(kTalentsGuideKey, 2);
    }
}

// Shows the three chosen heroes with their rank badges. The arrays run in parallel, so index k
// means the same team slot in each.
void MenuView::ShowTeam() {
    auto& gm = GameManager::I();
    const int ids[3] = {gm.player(), gm.player2(), gm.player3()};
    engine::Ref<HeroUIManager>* portraits[3] = {&heroUI, &heroUI2, &heroUI3};
    engine::Ref<engine::Image>* badges[3] = {&menuRank1, &menuRank2, &menuRank3};
    const auto& heroes = ConfigDataManager::configHeroData;
    for (int k = 0; k < 3; ++k) {
        HeroUIManager* portrait = portraits[k]->Get();
        engine::Image* badge = badges[k]->Get();
        const int id = ids[k];
        // An id is usable only within the records; -1, an id past the end or missing configuration
        // hides both portrait and badge.
        const bool known = id >= 0 && heroes && id < static_cast<int>(heroes->records.size());
        if (!known) {
            if (portrait) portrait->gameObject()->SetActive(false);
            // The empty slot's badge ("0").
            if (badge) badge->gameObject()->SetActive(false);
            continue;
        }
        if (portrait) portrait->OnShow(id, true);
        if (badge) {
            const int rank = static_cast<int>(heroes->records[static_cast<size_t>(id)].getRank());
            badge->SetSprite(art::Sprites::Get("rank_" + hero_looks::RankName(rank)));
            // Turned on again explicitly, because an earlier call may have hidden it while the
            // slot was empty.
            badge->gameObject()->SetActive(true);
        }
    }
}

// Works out the item-related notes from scratch, so it can run after any change without knowing
// what changed.
void MenuView::OnRefreshItem() {
    auto& data = DataManager::I();
    auto user = CurrentUser::main();
    // The chest note goes dark only when both chest timers are counting and no key of either kind
    // is left. One common key, or no current user, is enough to keep it lit.
    const bool chestsWaiting = user && ScheduleCounting(user->_CommonChestSchedule) &&
                               ScheduleCounting(user->_EpicChestSchedule) && data.commonkey() <= 0 &&
                               data.epickey() <= 0;
    SetNote(objChestNote, !chestsWaiting);
    // Without a clock the online time counts as 0, which is below the 240 needed, so the online
    // reward alone can't light its note.
    const int online = TrueTime::IsInstanceValid() ? TrueTime::I().time_get_online_reward : 0;
    const bool gifts = Prefs::GetInt("daily_freegift_0", 0) <= 4 && Prefs::GetInt("daily_freegift_1", 0) <= 2 &&
                       Prefs::GetInt("daily_freegift_2", 0) <= 4 && Prefs::GetInt("daily_freegift_3", 0) < 5;
    SetNote(objOnlineRewardNote, (online >= 240 && data.get_online_reward_counter() < 10) || gifts);
    // Lit unless the free-spin timer is running; a missing user or schedule therefore lights it as
    // well.
    SetNote(objSpinNote, !(user && user->_FreeSpinVideoSchedule && user->_FreeSpinVideoSchedule->IsCounDown()));
    SetNote(objTalentNote, data.CanUpgradeTalent());
    SetNote(objUpgradeHeroNote, HeroShopHasWork());
}

// Removes both listeners and resets their ids to 0. That makes a second call harmless, which
// matters because WalkedOut and OnDisable can both reach it, and lets Setup and WalkedIn subscribe
// again. The ids are reset even if DataManager is already gone.
void MenuView::DropSubscriptions() {
    if (DataManager::IsInstanceValid()) {
        if (itemListener_ != 0) DataManager::I().OnItemChange.Remove(itemListener_);
        if (dailyQuestListener_ != 0) DataManager::I().OnDailyQuestUpdate.Remove(dailyQuestListener_);
    }
    itemListener_ = 0;
    dailyQuestListener_ = 0;
}

void MenuView::WalkedOut() {
    View::WalkedOut();
    DropSubscriptions();
}

// Covers the hub being disabled without a walk-out.
void MenuView::OnDisable() { DropSubscriptions(); }

// Checks the same three guides as OnBack; a new guide has to be added to both lists.
bool MenuView::AnyGuideRunning() const {
    for (const auto* g : {&tutorialView, &tutorialKey, &tutorialTalents})
        if (TutorialView1* t = g->Get(); t && t->isTutorialRunning) return true;
    return false;
}

// Handles one layer per press, from the top down: a running guide moves on, else the open task
// panel closes, else the exit dialog appears.
void MenuView::OnBack() {
    for (auto* g : {&tutorialView, &tutorialKey, &tutorialTalents})
        if (TutorialView1* t = g->Get(); t && t->isTutorialRunning) {
            t->OnNextTutorial.Invoke();
            // Returning here keeps the same press from also closing the panel or advancing a
            // second guide.
            return;
        }
    if (dailyTaskPanelOpen) {
        DailyTaskPanelClose();
        dailyTaskPanelOpen = false;
        return;
    }
    DialogManager::Show(DialogIndex::ExitGameDialog);
}

// Adapts the layout to the current width and keeps the gift caption current. Each part writes only
// when its value differs, so an ordinary frame changes nothing.
void MenuView::Update() {
    // The game's name gives the rows of buttons their room on narrow screens.
    if (GameObject* title = title_.Get()) {
        const bool room = gameObject()->rectTransform()->size().x >= 900.0f;
        if (title->activeSelf() != room) title->SetActive(room);
    }
    // The top bar shrinks on narrow screens to leave the settings button free.
    if (GameObject* bar = topBar_.Get()) {
        // 240 units are set aside for the settings button. On a 1040 wide screen 800 remain, so a
        // bar 1000 wide is scaled to 0.8.
        const float free = gameObject()->rectTransform()->size().x - 240.0f;
        // The lower bound of 1 prevents a division by zero for a bar without width.
        const float width = std::max(1.0f, bar->rectTransform()->sizeDelta.x);
        // The scale never exceeds full size nor drops below 0.6, even if the free width is
        // negative.
        const float k = std::clamp(free / width, 0.6f, 1.0f);
        if (bar->transform()->localScale().x != k) bar->transform()->SetLocalScale({k, k, 1});
    }
    if (engine::Text* t = txtDailyGift.Get()) {
        // The caption falls back to this text whenever the gift is waiting or there is no timer;
        // once the gift is collected it shows the countdown. It is rebuilt each frame, so it
        // switches back by itself.
        std::string label = "Daily Gift";
        auto user = CurrentUser::main();
        if (DataManager::I().isCollectDailyGift() && user && user->_OnedaySchedule)
            label = user->_OnedaySchedule->GetTimerMinutesAndHourAndSecond();
        if (t->text != label) t->SetText(label);
    }
#ifndef NDEBUG
    // A developer shortcut, debug builds only: the talents dialog.
    if (engine::Input::GetKeyDown(engine::Key::Num6)) DialogManager::Show(DialogIndex::popupTalent);
#endif
}

void MenuView::OnStartGame() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Set before the switch, so the mode is in place when the next view comes up.
    GameManager::I().gameMode = GameMode::VERSUS;
    menuroad::SwitchThroughCurtain(ViewIndex::SelectMapView);
}

// Opens the tournament from a level total of 10. The music is stopped only on that path, so a
// locked tap leaves the menu music playing.
void MenuView::OnStartTournament() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (GameManager::I().GetTotalLevel() > 9) {
        AudioManager::I().StopMusic();
        GameManager::I().gameMode = GameMode::TOURNAMENT;
        menuroad::SwitchThroughCurtain(ViewIndex::TournamentView);
        return;
    }
    menuroad::ShowFeatureLocked(10, "Tournament.Title");
}

void MenuView::OnShop() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    menuroad::SwitchThroughCurtain(ViewIndex::ShopView);
    // Tapping the shop is the step this guide points at, so a running guide is told to move on.
    if (TutorialView1* t = tutorialView.Get(); t && t->isTutorialRunning) t->OnNextTutorial.Invoke();
}

void MenuView::OnHowToPlay() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    menuroad::SwitchThroughCurtain(ViewIndex::TutorialView);
}

void MenuView::OnSetting() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::SettingView);
}

void MenuView::OnCasino() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    menuroad::SwitchThroughCurtain(ViewIndex::CasinoView);
}

// Toggles the task panel. The flag, not the panel, decides the direction and is also what OnBack
// reads, so code that closes the panel has to clear it too, as OnBack does.
void MenuView::OnDailyMission() {
    const bool wasOpen = dailyTaskPanelOpen;
    dailyTaskPanelOpen = !dailyTaskPanelOpen;
    if (wasOpen) {
        AudioManager::I().PlaySound(MenuSoundIndex::BACK);
        DailyTaskPanelClose();
    } else {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        DailyTaskPanelOpen();
    }
    // Either direction counts as having seen the tasks; the note stays dark until the next check
    // lights it.
    SetNote(OBJ_DAILY_TASK_NOTE, false);
}

// Serves both the gift button and the automatic popup in Setup, so the click sound is heard in
// both cases.
void MenuView::OnDailyLoginReward() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (!ViewManager::IsInstanceValid()) return;
    engine::Ref<MenuView> ref = this;
    // Both callbacks refresh the login note, each through a Ref, because the popup may outlive the
    // hub.
    ViewManager::I().ShowPopupDailyGift(
        [ref] {
            if (MenuView* v = ref.Get()) v->Refresh();
        },
        [ref](bool) {
            if (MenuView* v = ref.Get()) v->Refresh();
        });
}

void MenuView::OnAdsAchievement() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::AchievementDialog);
}

void MenuView::OnNoelGift() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::OnlineAndFreeDialog);
}

void MenuView::OnConvert() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupConvert);
}

void MenuView::OnShowConvert() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Goes through this class's OnShowChest, so the key guide advances on this route as well.
    OnShowChest();
}

void MenuView::OnShowChest() {
    if (TutorialView1* t = tutorialKey.Get(); t && t->isTutorialRunning) t->OnNextTutorial.Invoke();
    View::OnShowChest();
}

// Opens the talents from a level total of 5. The guide is advanced before that check, so a tap
// moves it on even if the feature turns out to be locked.
void MenuView::OnTalent() {
    if (TutorialView1* t = tutorialTalents.Get(); t && t->isTutorialRunning) t->OnNextTutorial.Invoke();
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (GameManager::I().GetTotalLevel() >= 5) {
        DialogManager::Show(DialogIndex::popupTalent);
        // The close handler is attached only if the talent dialog really is the current one;
        // otherwise it would replace the handler of some other dialog.
        if (BaseDialog* shown = DialogManager::CurrentDialog(); shown && shown->dialogID == DialogIndex::popupTalent) {
            engine::Ref<MenuView> ref = this;
            shown->onClose = [ref] {
                // Talents may have been upgraded in the dialog, so the note is worked out again
                // when it closes.
                if (MenuView* v = ref.Get()) SetNote(v->objTalentNote, DataManager::I().CanUpgradeTalent());
            };
        }
        return;
    }
    menuroad::ShowFeatureLocked(5, "Other.Talents");
}

namespace {
// Pairs a label with its text key; the callers below add the result to the view's localizeMonos.
LocalizeMono Key(engine::Text* t, const char* key, TypeText type = TypeText::ABC) {
    LocalizeMono l;
    l.textsLocalize = t;
    l.key = key;
    l.typeText = type;
    return l;
}

// A red dot at a button's top right corner: something to collect or to do.
GameObject* Note(Transform* button, Vector2 size) {
    // The offset is measured from the button's centre: a button of 164 by 94 puts the dot at (72,
    // 39).
    GameObject* note = flowui::Node("Note", button, {26, 26}, {size.x / 2 - 10, size.y / 2 - 8});
    auto* img = note->AddComponent<engine::Image>();
    img->shape = engine::ImageShape::Circle;
    img->color = Color::Hex(0xff3b3b);
    img->outlineWidth = 3;
    img->outlineColor = Color::white();
    // The dot must not catch taps meant for the button beneath it.
    img->raycastTarget = false;
    // Starts hidden and stays so until SetNote turns it on.
    note->SetActive(false);
    return note;
}

using Handler = void (MenuView::*)();

// Hands the parts of a new button back to Build, which stores the ones it needs. The pointers own
// nothing, and icon stays null for a button made without one.
struct Feature {
    engine::Button* button = nullptr;
    engine::Text* label = nullptr;
    GameObject* note = nullptr;
    engine::Image* icon = nullptr;
};

// A feature button: a skinned button with an icon over its caption and a note.
Feature MakeFeature(MenuView* v, Transform* parent, const char* name, const char* key, const char* icon, Vector2 anchor,
                    Vector2 pos, bool warm, Handler fn, Vector2 size = {164, 94}) {
    Feature f;
    f.button = flowui::MakeButton(name, parent, {0, 0}, warm, &f.label, size);
    auto* rt = f.button->gameObject()->rectTransform();
    rt->SetAnchor(anchor);
    rt->anchoredPosition = pos;
    if (icon) {
        GameObject* ic = flowui::Node("Icon", f.button->transform(), {46, 46}, {0, 16});
        f.icon = ic->AddComponent<engine::Image>();
        f.icon->SetSprite(art::Sprites::Get(icon));
        f.icon->preserveAspect = true;
        f.icon->raycastTarget = false;
        // The caption moves to the lower part and gets smaller to make room for the icon; buttons
        // without an icon keep the caption where MakeButton put it.
        f.label->gameObject()->rectTransform()->anchoredPosition = {0, -24};
        f.label->gameObject()->rectTransform()->sizeDelta = {size.x - 12, 34};
        f.label->fontSize = 19.0f;
    }
    // A null key leaves the caption out of localization. The daily gift needs that, because Update
    // writes its text.
    if (key) v->localizeMonos.push_back(Key(f.label, key));
    f.note = Note(f.button->transform(), size);
    engine::Ref<MenuView> ref = v;
    f.button->onClick.AddListener([ref, fn] {
        // The handler is a member pointer, so one listener form serves every button, and the Ref
        // check protects against a tap after the view is gone.
        if (MenuView* m = ref.Get()) (m->*fn)();
    });
    return f;
}

// Builds a guide as a full-screen dim layer with the lifted button and a message above it. The dim
// layer is itself a button, so a tap on it moves the guide on.
TutorialView1* MakeGuide(MenuView* v, Transform* root, const char* name, const char* flag, Transform* lifted,
                         const char* msgKey, Vector2 msgAt) {
    GameObject* guideGo = flowui::FullSizeNode(name, root);
    auto* dim = guideGo->AddComponent<engine::Image>();
    dim->color = Color{0, 0, 0, 0.72f};
    auto* guide = guideGo->AddComponent<TutorialView1>();
    guide->viewname = flag;
    guide->imgRoot = dim;
    auto* skip = guideGo->AddComponent<engine::Button>();
    // Without this the dim layer could change its tint when pressed.
    skip->transition = engine::SelectionTransition::None;
    engine::Ref<TutorialView1> gref = guide;
    skip->onClick.AddListener([gref] {
        if (TutorialView1* g = gref.Get()) g->OnNextTutorial.Invoke();
    });
    GameObject* lift = flowui::FullSizeNode("Lift", guideGo->transform());
    // The Lift node is a child of the dim layer, so what is placed under it draws above the
    // darkness.
    guide->tfParent = lift->transform();
    guide->tfShowTuts.push_back(lifted);
    GameObject* msg = flowui::Node("Msg", lift->transform(), {420, 120}, msgAt);
    auto* panel = msg->AddComponent<art::SkinPanel>();
    art::PanelStyle paper = art::UiSkin::Panel();
    paper.top = Color::Hex(0xfdf6e3);
    paper.bottom = Color::Hex(0xe6d9b8);
    panel->style = paper;
    engine::Text* t = flowui::Label("Text", msg->transform(), {390, 100}, {}, 26.0f, true);
    t->color = Color::Hex(0x2a2a3a);
    t->shadow = false;
    v->localizeMonos.push_back(Key(t, msgKey, TypeText::Abc));
    // The text is set at once as well as registered, so the message is right before any
    // localization pass.
    t->SetText(Localization::Get(msgKey));
    msg->SetActive(false);
    guide->objMessages.push_back(msg);
    guide->timeDelay = {0.3f, 0.1f};
    // Called only after the lifted button has been added to the list, then the guide is hidden
    // until OnShow.
    guide->RememberHomes();
    guideGo->SetActive(false);
    return guide;
}
}  // namespace

// Creates the whole hub under parent and returns its root. Creation order is also drawing order,
// so the background comes first and the layers that must cover the hub come last.
GameObject* MenuView::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("MenuView", parent);
    engine::Image* bg = flowui::AddColourImage(root, Color::Hex(0x1b2444));
    bg->useGradient = true;
    bg->gradientTop = Color::Hex(0x33477f);
    bg->gradientBottom = Color::Hex(0x0b0f1c);
    auto* v = root->AddComponent<MenuView>();
    Transform* tf = root->transform();
    // A stage of light behind the team.
    GameObject* glow = flowui::Node("Stage", tf, {900, 900}, {0, -40});
    auto* g = glow->AddComponent<engine::Image>();
    g->shape = engine::ImageShape::Circle;
    g->color = Color{0.45f, 0.6f, 1.0f, 0.16f};
    g->raycastTarget = false;
    GameObject* floor = flowui::Node("Floor", tf, {760, 90}, {0, -175});
    auto* fl = floor->AddComponent<engine::Image>();
    fl->shape = engine::ImageShape::Circle;
    fl->color = Color{0, 0, 0, 0.35f};
    fl->raycastTarget = false;

    // The settings top left; the game's name under the top bar, between the two rows of buttons.
    engine::Text* title = flowui::Label("Title", tf, {300, 64}, {0, 0}, 40.0f, true);
    title->gameObject()->rectTransform()->SetAnchor({0.5f, 1});
    title->gameObject()->rectTransform()->anchoredPosition = {0, -128};
    title->SetText("KESTRAFEL");
    title->outline = true;
    // Kept so that Update can hide the name on narrow screens.
    v->title_ = title->gameObject();
    Feature setting = MakeFeature(v, tf, "BtnSetting", "Setting.Title", nullptr, {0, 1}, {100, -52}, false,
                                  &MenuView::OnSetting, {170, 68});
    v->tfSetting = setting.button->gameObject()->rectTransform();
    v->topBar_ = TopUIMenu::Build(tf, true);  // the hub also counts the casino's spin tickets

    // The team of three, with their rank badges.
    engine::Ref<HeroUIManager>* portraits[3] = {&v->heroUI, &v->heroUI2, &v->heroUI3};
    engine::Ref<engine::Image>* badges[3] = {&v->menuRank1, &v->menuRank2, &v->menuRank3};
    for (int k = 0; k < 3; ++k) {
        const float x = (static_cast<float>(k) - 1.0f) * 230.0f;
        // The leader is drawn larger, in a slot of 235.2 by 313.6 instead of 210 by 280; the
        // figure's pixels per unit and offset use the same factor, so it keeps its place in the
        // slot.
        const float scale = k == 0 ? 1.12f : 1.0f;
        GameObject* slot = flowui::Node("Hero" + std::to_string(k + 1), tf, {210 * scale, 280 * scale},
                                        {k == 0 ? 0.0f : x, k == 0 ? -10.0f : -30.0f});
        if (k == 0) slot->transform()->SetAsLastSibling();
        auto* graphic = slot->AddComponent<engine::SkeletonGraphic>();
        graphic->pixelsPerUnit = 52 * scale;
        graphic->offset = {0, -130 * scale};
        auto* hero = slot->AddComponent<HeroUIManager>();
        hero->skeleton = graphic;
        hero->UseArtKitNames();
        // Slots and badges start hidden, and ShowTeam turns on those that have a hero.
        slot->SetActive(false);
        *portraits[k] = hero;
        GameObject* badge = flowui::Node("Rank" + std::to_string(k + 1), tf, {84, 84}, {k == 0 ? 0.0f : x, -236});
        auto* img = badge->AddComponent<engine::Image>();
        img->preserveAspect = true;
        img->raycastTarget = false;
        badge->SetActive(false);
        *badges[k] = img;
    }
    // The team order: the leader in the middle, the others either side.
    if (auto* second = v->heroUI2.Get()) second->gameObject()->rectTransform()->anchoredPosition = {-250, -30};
    // These final positions replace the ones given in the loop, placing the two companions 250
    // either side of the leader.
    if (auto* third = v->heroUI3.Get()) third->gameObject()->rectTransform()->anchoredPosition = {250, -30};
    if (auto* b = v->menuRank2.Get()) b->gameObject()->rectTransform()->anchoredPosition = {-250, -236};
    if (auto* b = v->menuRank3.Get()) b->gameObject()->rectTransform()->anchoredPosition = {250, -236};

    // The daily features, left column; the store and the heroes, right column.
    auto y = [](int row) { return 206.0f - 103.0f * static_cast<float>(row); };
    // Both columns hang on the middle of a screen edge. Rows are 103 apart from 206 down to -206,
    // which leaves 9 between buttons 94 high.
    const Vector2 left{0, 0.5f}, right{1, 0.5f};
    Feature gift = MakeFeature(v, tf, "BtnDailyGift", nullptr, "icon/gem", left, {100, y(0)}, false,
                               &MenuView::OnDailyLoginReward);
    v->txtDailyGift = gift.label;
    v->OBJ_DAILY_LOGIN_NOTE = gift.note;
    Feature task = MakeFeature(v, tf, "BtnDailyTask", "Menu.DailyTask", "icon/star", left, {100, y(1)}, false,
                               &MenuView::OnDailyMission);
    v->OBJ_DAILY_TASK_NOTE = task.note;
    MakeFeature(v, tf, "BtnFreeGift", "Menu.FreeGift", "icon/video", left, {100, y(2)}, false,
                &MenuView::OnAdsAchievement);
    Feature online = MakeFeature(v, tf, "BtnOnlineGift", "Menu.OnlineGift", "icon/coin", left, {100, y(3)}, false,
                                 &MenuView::OnNoelGift);
    v->objOnlineRewardNote = online.note;
    Feature convert = MakeFeature(v, tf, "BtnConvert", "Menu.Convert", "icon/fragment", left, {100, y(4)}, false,
                                  &MenuView::OnConvert);
    v->objConvert = convert.button->gameObject();

    Feature chest = MakeFeature(v, tf, "BtnChest", "Menu.Store", "icon/key_epic", right, {-100, y(0)}, false,
                                &MenuView::OnShowChest);
    v->objChest = chest.button->gameObject();
    v->objChestNote = chest.note;
    Feature casino = MakeFeature(v, tf, "BtnCasino", "Menu.Casino", "icon/spin_ticket", right, {-100, y(1)}, false,
                                 &MenuView::OnCasino);
    v->objSpinNote = casino.note;
    Feature talent = MakeFeature(v, tf, "BtnTalent", "Other.Talents", "icon/soul_stone", right, {-100, y(2)}, false,
                                 &MenuView::OnTalent);
    v->objTalent = talent.button->gameObject();
    v->objTalentNote = talent.note;
    v->imgTalent = talent.icon;
    // LockLooks uses this reference for the locked face and imgTalent for the grey icon.
    v->btnTalentFace = talent.button->GetComponent<art::SkinButton>();
    v->tfTalent = talent.button->gameObject()->rectTransform();
    Feature shop =
        MakeFeature(v, tf, "BtnShop", "Menu.Heroes", "icon/fragment", right, {-100, y(3)}, true, &MenuView::OnShop);
    v->objShop = shop.button->gameObject();
    v->objUpgradeHeroNote = shop.note;
    v->tfShop = shop.button->gameObject()->rectTransform();
    MakeFeature(v, tf, "BtnHowToPlay", "Menu.HowToPlay", "icon/video", right, {-100, y(4)}, false,
                &MenuView::OnHowToPlay);

    // The story and the tournament, bottom centre.
    Feature start = MakeFeature(v, tf, "BtnStart", "Menu.Start", nullptr, {0.5f, 0}, {-60, 62}, true,
                                &MenuView::OnStartGame, {300, 92});
    start.label->fontSize = 36.0f;
    Feature tour = MakeFeature(v, tf, "BtnTournament", "Tournament.Title", nullptr, {0.5f, 0}, {290, 62}, false,
                               &MenuView::OnStartTournament, {250, 80});
    tour.label->fontSize = 17.0f;
    // The caption shifts right and narrows so that the trophy fits at the left end of the button.
    tour.label->gameObject()->rectTransform()->anchoredPosition = {22, 0};
    tour.label->gameObject()->rectTransform()->sizeDelta = {204, 60};
    v->objTounament = tour.button->gameObject();
    v->btnTournamentFace = tour.button->GetComponent<art::SkinButton>();
    v->tfTournament = tour.button->gameObject()->rectTransform();
    // The arrow beside the tournament keeps its place across screen shapes.
    GameObject* trophy = flowui::Node("Trophy", tour.button->transform(), {44, 44}, {0, 0});
    auto* ti = trophy->AddComponent<engine::Image>();
    ti->SetSprite(art::Sprites::Get("icon/star"));
    ti->preserveAspect = true;
    ti->raycastTarget = false;
    trophy->rectTransform()->anchoredPosition = {-94, 0};
    v->imgTournament = ti;

    // The hub's guides: the hero shop, the epic key, the talents.
    v->tutorialView =
        MakeGuide(v, tf, "TutorialShop", kShopGuideKey, shop.button->transform(), "Tutorial.Menu.Shop", {-420, -120});
    v->tutorialKey =
        MakeGuide(v, tf, "TutorialKey", kEpicKeyGuideKey, chest.button->transform(), "Tutorial.Menu.Key", {-420, 170});
    // The guides are made after the buttons because each needs its button's transform, and as
    // later siblings they also cover the hub.
    v->tutorialTalents = MakeGuide(v, tf, "TutorialTalents", kTalentsGuideKey, talent.button->transform(),
                                   "Tutorial.Menu.Talents", {-420, -60});
    // The daily tasks slide over everything else of the hub.
    engine::Templates::Build(DailyTaskPanel::kTemplate, root->transform());
    return root;
}

}  // namespace kf
