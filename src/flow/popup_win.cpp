/*
 * Pays for a won fight, shows the rewards and lets the player multiply the coins by a video. Show
 * moves the selection and progress on and commits them with the base pay before the display
 * starts. OnX2 or OnNoThank then leads through CheckFreeCard to IEUpStarReward, which flies new
 * stars into the bar and reveals the ways out. Completion is stored at the other end, by Claim,
 * which acts once per showing and is called from OnDisable, OnDestroy and the next Show. The flags
 * claimPending_, choiceMade_ and videoPending_ and the number showing_ keep repeated taps and late
 * answers from paying twice.
 */
#include "flow/popup_win.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/chest_rig.hpp"
#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "combat/base_character.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/battle_hud.hpp"
#include "flow/booster_dialog.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/tutorial_scene.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/fx_claim_star_reward.hpp"
#include "foundation/popup_iap_params.hpp"
#include "foundation/this_platform.hpp"
#include "menus/popup_show_card_hero.hpp"
#include "menus/select_map_view.hpp"
#include "progression/reward_grant.hpp"
#include "progression/reward_params.hpp"
#include "services/ads_manager.hpp"
#include "services/analytics_manager.hpp"

namespace kf {

namespace {
// The callback is moved into the service that is asked, so it must not be used here afterwards.
void AskVideo(const std::string& placement, std::function<void(bool)> done) {
    if (PopupWin::videoRequest)
        PopupWin::videoRequest(placement, std::move(done));
    else
        AdsManager::I().ShowRewardBasedVideo(placement, std::move(done));
}
}  // namespace

namespace Wait = engine::Wait;
using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;

namespace {
void Play(MenuSoundIndex s) { AudioManager::I().PlaySound(s); }
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (engine::Text* x = t.Get()) x->SetText(s);
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
InGameManager* Match() { return engine::FindObjectOfType<InGameManager>(); }
// The target view is handed over before the match starts its scene change. The match is optional,
// and without one only the menu state is set.
void Leave(ViewIndex to) {
    GameManager::I().ClearToMenu(to, nullptr);
    if (InGameManager* m = Match()) m->ChangeScene();
}
}  // namespace

// Computes where the selection goes after a win, without touching any stored state. Levels run
// from 0 to 14 within a map. Level 3 of map 2 leads to level 4 of map 2. Level 14 of map 2 leads
// to level 0 of map 3 when dif is 0; with another dif the selection stays, and both cases ask for
// the world map. Level 14 of a map above 9 changes nothing.
PopupWin::Advance PopupWin::NextSelection(int level, int map, int dif) {
    Advance a{level, map, false};
    if (level < 14) {
        a.level = level + 1;
    } else if (map <= 9) {
        a.backToWorldMap = true;
        if (dif == 0) {
            a.map = map + 1;
            a.level = 0;
        }
    }
    return a;
}

// A repeated win offers 5. A first win offers 2, or 3 once three wins have passed without a
// watched video. Show raises the count before it asks, so the third such win already gets 3.
int PopupWin::Multiplier(bool firstWin, int winsSinceVideo) {
    if (!firstWin) return 5;
    return winsSinceVideo >= 3 ? 3 : 2;
}

// Levels count from 0, so the question comes after the fourth, tenth and fifteenth level of a map,
// whichever map it is.
bool PopupWin::ShouldAskRating(bool tutorial, int ratingCounter, int level) {
    return !tutorial && ratingCounter <= 11 && (level == 3 || level == 9 || level == 14);
}

// Takes the position in the hero table as the hero's id and the first upgrade record as the source
// of prices. An unlocked hero needs both the coins and the fragments. A locked one counts if the
// gems suffice, or if the fragments suffice and the total level has reached the requirement. The
// first match ends the search, and unloaded tables give false.
bool PopupWin::AnyHeroUpgradable() {
    const auto& heroes = ConfigDataManager::configHeroData;
    const auto& upgrades = ConfigDataManager::configHeroUpgrade;
    if (!heroes || !upgrades || upgrades->records.empty()) return false;
    const ConfigUpgradeHeroRecord& up = upgrades->records.front();
    DataManager& dm = DataManager::I();
    const int total = GameManager::I().GetTotalLevel();
    for (size_t i = 0; i < heroes->records.size(); ++i) {
        const int id = static_cast<int>(i);
        const int fragments = dm.GetFragment(id);
        if (heroes->records[i].getUnlocked()) {
            if (up.GetCostUpgrade(id).GetCoin().value < dm.gold() && up.GetFragmentUpgrade(id) < fragments) return true;
        } else {
            if (dm.diamond() >= up.GetGemUnlock(id).value) return true;
            const Cost f = up.GetFragmentUnlock(id);
            if (fragments >= f.value && total >= f.LevelRequire) return true;
        }
    }
    return false;
}

void PopupWin::Localize() {
    for (const LocalizeMono& l : localizeMonos) l.OnShow();
}

void PopupWin::Show() {
    // A showing still open (not possible within one battle) is stored before the next begins.
    Claim();
    gameObject()->SetActive(true);
    Localize();
    AudioManager::I().StopMusic();
    Play(MenuSoundIndex::POPUP_WIN);
    // Shared by all instances and raised before Multiplier reads it below, so the present win is
    // included. A watched video sets it back to 0.
    ++countWin;
    // A video answer that was asked for under an earlier number is ignored from here on.
    ++showing_;
    if (ThisPlatform::IsTablet()) {
        if (engine::Transform* t = tfTablet.Get()) t->SetLocalScale({0.8f, 0.8f, 1});
        if (engine::Transform* t = tfButton.Get()) t->SetLocalScale({0.9f, 0.9f, 1});
    }
    // The builder places the hands for a wide screen, and they stand outside the content that is
    // scaled on a tablet. Their positions are therefore worked out again on each showing.
    if (engine::RectTransform* h = tfHand.Get()) h->anchoredPosition = HandAt(kHomeX, ThisPlatform::IsTablet());
    if (engine::RectTransform* h = tfHand2.Get()) h->anchoredPosition = HandAt(kUpgradeX, ThisPlatform::IsTablet());
    InGameManager* match = Match();
    if (match) match->isFighting = false;
    DataManager& dm = DataManager::I();
    GameManager& gm = GameManager::I();
    SetText(txtCoin, std::to_string(dm.gold()));
    SetText(txtDiamond, std::to_string(dm.diamond()));

    // Copied once, so that the whole showing, including a Claim at teardown, judges the win the
    // same way even if the static flag changes in between.
    tutorialAtShow_ = TutorialScene::isTutorial;
    claimPending_ = true;
    choiceMade_ = false;
    videoPending_ = false;
    starsStarted_ = false;
    starsDone_ = false;
    isBackToWorldMap = false;
    const int dif = gm.dif();

    engine::Prefs::Transaction tx;
    if (tutorialAtShow_) {
        // The video icon shows only if a video will really be asked for; OnX2 tests the same
        // remote switch.
        SetActive(objIconVideo, !AnalyticsManager::Remote().isTutorial_SkipAd());
    } else {
        // Keeps the level that was just won, because the selection is moved on a few lines below.
        // Rewards, stars and completion all refer to this copy.
        LevelCurrent = SelectMapView::LevelSelected;
        MapCurrent = SelectMapView::MapSelected;
        const std::string s = std::to_string(GameManager::GetLevelCurrent(LevelCurrent, MapCurrent));
        AnalyticsManager::hero_profile(gm.player(), s);
        AnalyticsManager::winrate(s, "win", "");
        const Advance a = NextSelection(LevelCurrent, MapCurrent, dif);
        SelectMapView::LevelSelected = a.level;
        SelectMapView::MapSelected = a.map;
        isBackToWorldMap = a.backToWorldMap;
        if (dif == 0) {
            // Progress only moves forward. A further map replaces both values, and within the same
            // map only a higher level counts. With map 2 and level 9 stored, winning level 4 of
            // map 2 again selects level 5 and leaves the stored values alone.
            if (dm.MapCurrent() < a.map) {
                dm.SetMapCurrent(a.map);
                dm.SetLevelCurrent(a.level);
            } else if (a.map == dm.MapCurrent() && dm.LevelCurrent() < a.level) {
                dm.SetLevelCurrent(a.level);
            }
        } else {
            // Another difficulty keeps a map and level pair of its own, under the same
            // forward-only rule.
            if (dm.MapHardCurrent() < a.map) {
                dm.SetMapHardCurrent(a.map);
                dm.SetLevelHardCurrent(a.level);
            } else if (a.map == dm.MapHardCurrent() && dm.LevelHardCurrent() < a.level) {
                dm.SetLevelHardCurrent(a.level);
            }
        }
        // A result of 1 means already unlocked, so winning the level again does not write it
        // again.
        if (dm.OnGetUnlockLevel(a.level, dif, a.map) != 1) dm.OnUnlockedLevel(a.level, dif, a.map);
    }
    engine::log::Info("Level Current = " + std::to_string(LevelCurrent));

    BaseCharacter* p = match ? match->Player().Get() : nullptr;
    // Without a match the time counts as 0, and without a player the last condition counts as
    // false.
    isStars = BattleHud::FightStars(match ? match->fightTime : 0.0f, tutorialAtShow_, p && p->AllRight());
    // Has to be read now: Claim marks the level completed at the end of the showing, after which
    // this would be false.
    isFirstWin = !dm.GetCompletedLevel(LevelCurrent, dif, MapCurrent);
    for (int i = 0; i < 3; ++i)
        if (engine::Image* img = imgStarsWin[i].Get()) {
            img->SetSprite(art::Sprites::Get(isStars[i] ? "icon/star" : "icon/star_empty"));
            img->color = isStars[i] ? engine::Color::white() : engine::Color{0.55f, 0.58f, 0.68f, 1};
        }

    coinReward = 0;
    gemReward = 0;
    valueHero = 0;
    // No hero yet. CheckFreeCard and the payment below both skip the card while this is negative.
    idHero = -1;
    if (tutorialAtShow_) {
        SetActive(objHeroReward, true);
        SetActive(objGemReward, true);
        // The tutorial's pay does not depend on the level or on the count of wins; its coins come
        // from the remote configuration.
        coinReward = AnalyticsManager::Remote().base_CoinWin();
        multiplier_ = 2;
        SetText(txtNext, "x2");
        gemReward = 10;
        valueHero = 2;
        idHero = 0;
    } else {
        const int c = gm.GetCoinReward(LevelCurrent, MapCurrent);
        const auto& talents = ConfigDataManager::configTalentData;
        const float share = talents ? talents->GetTalentValue(ETalent::PATROL_EARNINGS) : 0.0f;
        // The talent's share is cut to whole coins before it is added: 101 coins with a share of
        // 0.25 give 101 + 25 = 126. Without a talent table the share is 0.
        coinReward = c + static_cast<int>(share * static_cast<float>(c));
        gemReward = gm.GetGemReward(LevelCurrent, MapCurrent);
        SetActive(objGemReward, gemReward > 0);
        // Fragments come only with the first win of a level. On a repeat valueHero stays 0 and
        // idHero stays -1, so neither the payment nor the card dialog runs.
        if (isFirstWin) {
            SetActive(objHeroReward, true);
            valueHero = gm.GetHeroReward(LevelCurrent, MapCurrent);
            idHero = gm.RandomHero();
        } else {
            SetActive(objHeroReward, false);
        }
        multiplier_ = Multiplier(isFirstWin, countWin);
        SetText(txtNext, "X" + std::to_string(multiplier_));
    }
    // Shows the total after multiplying, not the extra: 100 coins at 3 read 300, of which 100 are
    // paid right away.
    SetText(txtXCoin, std::to_string(coinReward * multiplier_));
    if (engine::Image* img = imgHero.Get())
        if (idHero >= 0 && ConfigDataManager::configHeroData)
            if (const HeroDataRecord* h = ConfigDataManager::configHeroData->At(idHero, "PopupWin"))
                img->SetSprite(art::Sprites::Get(h->getSprite2(true)));

    // The win's pay: plain coins, gems and fragments, in the commit of the progress above.
    if (coinReward > 0) dm.AddGold(coinReward, kLocation);
    if (gemReward > 0) dm.AddDiamond(gemReward, kLocation);
    if (idHero >= 0 && valueHero > 0) dm.AddFragment(idHero, valueHero, kLocation);
    tx.Commit();
    // Only the gems fly at this point. The coins wait for CheckFreeCard, when the choice has
    // settled their amount.
    if (gemReward > 0)
        if (engine::Image* from = imgGem.Get())
            DialogManager::I().OnFlyDiamond(gemReward, from->transform()->position(),
                                            DialogManager::I().vtTargetDiamond, nullptr, nullptr);

    ShowReward();
    // The shown reward entries sit side by side, centred.
    {
        // Hidden entries are left out, and the rest are spread around the middle in steps of 220.
        // Two entries land at -110 and 110, three at -220, 0 and 220.
        std::vector<engine::GameObject*> shownEntries;
        for (engine::GameObject* e : {imgCoin ? imgCoin->transform()->parent()->gameObject() : nullptr,
                                      objGemReward.Get(), objHeroReward.Get()})
            if (e && e->activeSelf()) shownEntries.push_back(e);
        const float n = static_cast<float>(shownEntries.size());
        for (size_t i = 0; i < shownEntries.size(); ++i)
            if (engine::RectTransform* r = shownEntries[i]->rectTransform())
                r->anchoredPosition.x = (static_cast<float>(i) - (n - 1) / 2.0f) * 220.0f;
    }
    // The bar first shows the stored count; the stars of this win are added one by one in
    // IEUpStarReward.
    starsReward = dm.StarReward();
    ShowStarReward();
    for (auto& o : objEnd) SetActive(o, false);
    if (engine::Animator* a = anim.Get()) a->Play("Reward");
    // Only remembered here. The dialog waits until the stars and any reward have been shown, so
    // that it does not cover them.
    isShowRate = ShouldAskRating(tutorialAtShow_, dm.saveData.ratingCounter, LevelCurrent);
    // The fifth level of a map, counted from 0, arms both guides the first time it is won. Once
    // the key exists, later wins leave the stored values as they are.
    if (LevelCurrent == 4 && !engine::Prefs::HasKey("TutorialSkill")) {
        engine::Prefs::Transaction guides;
        engine::Prefs::SetInt("TutorialSkill", 1);
        engine::Prefs::SetInt("TutorialTalents", 1);
        guides.Commit();
    }
    SetChoiceButtons(true);
    if (TutorialView1* g = tutorialView.Get()) g->OnShow();
}

void PopupWin::ShowReward() {
    SetText(txtCoinReward, std::to_string(coinReward));
    SetText(txtGemReward, std::to_string(gemReward));
    SetText(txtValueHero, "x" + std::to_string(valueHero));
}

void PopupWin::SetChoiceButtons(bool on) {
    for (engine::Button* b : {btnX2.Get(), btnNoThank.Get()})
        if (b) b->SetInteractable(on);
}

// Blocks both choices while the video is pending. The answer may come much later, so the callback
// carries a Ref and the number of this showing instead of relying on this.
void PopupWin::OnX2() {
    if (choiceMade_ || !claimPending_) return;
    Play(MenuSoundIndex::CLICK);
    choiceMade_ = true;
    SetChoiceButtons(false);
    const int showing = showing_;
    engine::Ref<PopupWin> self = this;
    auto result = [self, showing](bool watched) {
        PopupWin* w = self.Get();
        // A late answer (the showing is over, or another began) grants nothing.
        if (!w || w->showing_ != showing || !w->claimPending_ || !w->videoPending_) return;
        w->videoPending_ = false;
        if (!watched) {
            // An unwatched video decides nothing: both buttons work again, and the player can
            // retry or decline.
            w->choiceMade_ = false;
            w->SetChoiceButtons(true);
            return;
        }
        // The base coins were paid in Show, so only the difference is added. 100 coins at 3 give
        // an extra of 200, and coinReward becomes 300. The extra must be computed before
        // coinReward changes.
        const int extra = w->coinReward * (w->multiplier_ - 1);
        w->coinReward *= w->multiplier_;
        if (extra > 0) DataManager::I().AddGold(extra, kLocation);
        w->ShowReward();
        countWin = 0;
        w->AfterChoice();
    };
    // Set before either branch, because result drops an answer that finds it false, and the
    // tutorial branch calls result at once.
    videoPending_ = true;
    if (tutorialAtShow_ && AnalyticsManager::Remote().isTutorial_SkipAd())
        result(true);
    else
        AskVideo("X2_Win", result);
}

void PopupWin::OnNoThank() {
    if (choiceMade_ || !claimPending_) return;
    Play(MenuSoundIndex::CLICK);
    choiceMade_ = true;
    SetChoiceButtons(false);
    AfterChoice();
}

// Both choices meet here, so the rest of the display is the same with and without a video.
void PopupWin::AfterChoice() {
    if (gameObject()->activeInHierarchy()) StartRoutine(CheckFreeCard());
}

// Sends the coins flying, waits two seconds, then shows the hero card if there is one and starts
// the star clip. The coins are only a picture at this stage, as the money is already in the
// profile.
engine::Routine PopupWin::CheckFreeCard() {
    // The number handed to the flight stops at ten: 300 coins pass 10, while 7 coins pass 7.
    if (coinReward > 0)
        if (engine::Image* from = imgCoin.Get())
            DialogManager::I().OnFlyCoin(std::min(coinReward, 10), from->transform()->position(),
                                         DialogManager::I().vtTargetCoin, nullptr, nullptr);
    co_await Wait::Seconds(2.0f);
    engine::Ref<PopupWin> self = this;
    // Starts the stars from any of the three paths below. Normally the clip raises the event that
    // calls OnEventUpStarReward. Without an animator or that state it is called directly, since
    // otherwise the ways out would never appear.
    auto starClip = [self] {
        PopupWin* w = self.Get();
        if (!w) return;
        if (engine::Animator* a = w->anim.Get(); a && a->HasState("ShowStarReward"))
            a->Play("ShowStarReward");
        else
            w->OnEventUpStarReward();
    };
    if (idHero < 0 || valueHero <= 0) {
        starClip();
    } else {
        auto params = std::make_shared<PopupShowCardHeroParams>();
        params->ID = idHero;
        params->value = valueHero;
        params->isCredited = true;  // paid with the win
        DialogManager::Show(DialogIndex::PopupShowCardHero, params);
        // Confirms that the card dialog is really the current one. Hooking the close of some other
        // dialog would tie the stars to the wrong event.
        BaseDialog* d = DialogManager::CurrentDialog();
        if (d && dynamic_cast<PopupShowCardHero*>(d)) {
            d->onClose = [self, starClip] {
                if (PopupWin* w = self.Get())
                    if (engine::Image* img = w->imgHero.Get()) img->transform()->SetLocalScale({1.7f, 1.7f, 1});
                starClip();
            };
        } else {
            starClip();  // no card dialog in this scene: the stars go on
        }
    }
    SetActive(objUpgradeHeroNote, AnyHeroUpgradable());
}

// Reached through the clip's event or directly from starClip. The first call wins, and after Claim
// nothing starts any more, because the stars have been counted there.
void PopupWin::OnEventUpStarReward() {
    if (starsStarted_ || !claimPending_) return;  // once per showing
    starsStarted_ = true;
    starsReward = DataManager::I().StarReward();
    ShowStarReward();
    if (gameObject()->activeInHierarchy()) StartRoutine(IEUpStarReward());
}

// The divisor is held at 1 or more, so a requirement of 0 cannot divide by zero. If starRequiteKey
// is 12, a count of 3 fills a quarter and reads 3/12.
void PopupWin::ShowStarReward() {
    if (engine::Image* img = imgProgressStarReward.Get())
        img->SetFillAmount(static_cast<float>(starsReward) / static_cast<float>(std::max(1, starRequiteKey)));
    SetText(txtProgressStarReward, std::to_string(starsReward) + "/" + std::to_string(starRequiteKey));
}

namespace {
// A copy of an effect template under the popup, or a plain picture when the template is unknown.
engine::GameObject* Effect(const std::string& path, engine::Transform* parent, const char* sprite) {
    if (engine::GameObject* go = engine::Instantiate(path, parent)) return go;
    engine::log::Warnf("[PopupWin] No effect template {}; a plain picture flies instead", path);
    engine::GameObject* go = engine::GameObject::CreateUI("Fx", parent);
    go->rectTransform()->sizeDelta = {90, 90};
    auto* img = go->AddComponent<engine::Image>();
    img->SetSprite(art::Sprites::Get(sprite));
    img->preserveAspect = true;
    // The flying picture must not catch taps meant for the buttons it passes over.
    img->raycastTarget = false;
    return go;
}

// Waits until the flag is up or the effect is gone.
auto Landed(std::shared_ptr<bool> flag, engine::Ref<engine::GameObject> fx) {
    // The flag is shared because the tween's callback and this condition both hold it and either
    // may outlive the other. Without the second test, an effect destroyed in flight would leave
    // the routine waiting for good.
    return Wait::Until([flag, fx] { return *flag || !fx.Get(); });
}
}  // namespace

// Only the picture is handled here; the caller counts the star afterwards. If the star image or
// the bar's text is missing, the routine returns at once and the star still counts.
engine::Routine PopupWin::FlyStar(int i) {
    engine::Image* from = imgStarsWin[i].Get();
    engine::Text* to = txtProgressStarReward.Get();
    if (!from || !to) co_return;
    engine::GameObject* star = Effect(objFxUpStarReward, transform(), "icon/star");
    engine::Ref<engine::GameObject> ref = star;
    engine::Transform* tf = star->transform();
    tf->SetPosition(from->transform()->position());
    tf->SetLocalScale({0, 0, 1});
    // It pops up to twice its size, then shrinks on its way into the bar, gathering speed.
    auto arrived = std::make_shared<bool>(false);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(tf, 2.0f, 0.5f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(tf, 0.3f, 0.5f).SetEase(engine::Ease::InBack))
        .Join(engine::Tweens::Move(tf, to->transform()->position(), 0.5f).SetEase(engine::Ease::InBack))
        .AppendCallback([arrived] { *arrived = true; })
        .SetTarget(star);
    co_await Landed(arrived, ref);
    if (engine::GameObject* s = ref.Get()) {
        // Both targets are cleared before the object is destroyed: the single tweens work on the
        // transform, while the sequence is bound to the object.
        engine::Tweens::Kill(s->transform());
        engine::Tweens::Kill(s);
        engine::Destroy(s);
    }
}

// Flies the reward of a full bar and lets it open. The payment was made before this starts, so an
// early return because of a missing node costs the player only the animation.
engine::Routine PopupWin::FlyClaim() {
    engine::Transform* from = tfObjReward.Get();
    engine::Image* bar = imgProgressStarReward.Get();
    engine::GameObject* button = objx2Button.Get();
    if (!from || !bar || !button) co_return;
    engine::GameObject* fx = Effect(objFxClaimStarReward, transform(), "icon/key_epic");
    engine::Ref<engine::GameObject> ref = fx;
    // Kept in a member because the effect stays on screen after this routine ends; IEUpStarReward
    // destroys it once the reveal has closed.
    claimFx_ = fx;
    engine::Transform* tf = fx->transform();
    tf->SetPosition(from->position());
    tf->SetLocalScale({0, 0, 1});
    // Out of the reward's icon onto the bar, then up to the middle of the popup, growing.
    auto arrived = std::make_shared<bool>(false);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(tf, 2.0f, 0.5f).SetEase(engine::Ease::OutBack))
        .Join(engine::Tweens::Move(tf, bar->transform()->position(), 1.0f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(tf, 3.0f, 0.5f).SetEase(engine::Ease::OutBack))
        .Join(engine::Tweens::Move(tf, button->transform()->position(), 0.5f).SetEase(engine::Ease::OutBack))
        .AppendCallback([arrived] { *arrived = true; })
        .SetTarget(fx);
    co_await Landed(arrived, ref);
    // The reward opens where it landed; a reward that never finishes opening does not hold the
    // reveal back. (The locals stand at the routine's own scope: the compiler mishandles ones
    // declared in a condition around a suspension.)
    engine::GameObject* landed = ref.Get();
    FxClaimStarReward* claim = landed ? landed->GetComponent<FxClaimStarReward>() : nullptr;
    // The plain fallback picture has no such component and nothing to open, so the reveal follows
    // directly.
    if (!claim) co_return;
    auto opened = std::make_shared<bool>(false);
    claim->OnShowAnim([opened] { *opened = true; });
    // Measured in real time, so a slowed or stopped game clock cannot stretch the limit.
    const float until = engine::Time::realtimeSinceStartup() + kClaimOpenLimit;
    std::function<bool()> done = [opened, ref, until] {
        return *opened || !ref.Get() || engine::Time::realtimeSinceStartup() >= until;
    };
    co_await Wait::Until(done);
}

// Goes through the three stars in order, counts each newly earned one into the bar, pays a full
// bar on the spot and finally opens the ways out. It waits for every flight and for the reward
// dialog, so the steps never overlap.
engine::Routine PopupWin::IEUpStarReward() {
    DataManager& dm = DataManager::I();
    const int dif = GameManager::I().dif();
    for (int i = 0; i < 3; ++i) {
        // A star already stored for this level and difficulty is skipped, so winning again counts
        // only stars not earned before.
        if (isStars[i] && dm.GetStarLevel(LevelCurrent, dif, MapCurrent, i) <= 0) {
            co_await FlyStar(i);
            // The star sounds must stay consecutive in the enum, since the sound is found by
            // adding countStar to STAR_0. Beyond the third there is none.
            if (countStar <= 2) Play(static_cast<MenuSoundIndex>(static_cast<int>(MenuSoundIndex::STAR_0) + countStar));
            ++countStar;
            starsReward = std::min(starsReward + 1, starRequiteKey);
            // The star's flag goes with the bar's count: a star counted once never counts again.
            engine::Prefs::Transaction tx;
            if (!tutorialAtShow_) dm.SetStarLevel(LevelCurrent, dif, MapCurrent, i);
            dm.SetStarReward(starsReward);
            tx.Commit();
            ShowStarReward();
        }
        // Tested after every star, not once at the end. With one star lacking and two new ones
        // earned, the first fills the bar, the reward empties it, and the second leaves it at 1. A
        // bar that was already full is paid on the first pass, even if no star is new.
        if (starsReward >= starRequiteKey) {
            auto params = std::make_shared<Popup::ShowReward::RewardParams>();
            {
                // Granting the reward and emptying the stored bar share one commit, so a full bar
                // is never left behind to be paid again.
                engine::Prefs::Transaction tx;
                params->OnGetEpicData2();
                GrantRewards(params->listData);
                dm.SetStarReward(0);
                tx.Commit();
            }
            // Paid above; the flight, the opening and the reveal only show it.
            co_await FlyClaim();
            Play(MenuSoundIndex::OPEN_CARD);
            DialogManager::Show(DialogIndex::PopupShowReward, params);
            BaseDialog* d = DialogManager::CurrentDialog();
            if (d && d->isShow) {
                engine::Ref<BaseDialog> dref = d;
                // The next star waits until the dialog is hidden or destroyed. Watching it through
                // a Ref lets the wait end in both cases.
                co_await Wait::Until([dref] {
                    BaseDialog* x = dref.Get();
                    return !x || !x->isShow;
                });
            }
            // Finishing the claim takes the effect away.
            if (engine::GameObject* f = claimFx_.Get()) {
                engine::Tweens::Kill(f->transform());
                engine::Tweens::Kill(f);
                engine::Destroy(f);
            }
            // The stored count was zeroed with the payment. The visible bar stays full during the
            // flight and the reveal and empties only now.
            starsReward = 0;
            ShowStarReward();
        }
    }
    if (tutorialAtShow_) {
        // BuildPopupWin gives this guide the same name as the key, so the flag is written before
        // the guide is shown.
        engine::Prefs::SetInt("TutorialGamePlay", 1);
        if (TutorialView1* g = tutorialGamePlay.Get()) g->OnShow();
    }
    if (engine::Animator* a = anim.Get(); a && a->HasState("End")) a->Play("End");
    // The clip switches on the same node, but doing it here as well brings the ways out even
    // without an animator or an End state.
    for (auto& o : objEnd) SetActive(o, true);
    if (isShowRate) DialogManager::Show(DialogIndex::RatingDialog);
    if (TutorialView1* g = tutorialSkill.Get()) g->OnShow();
    starsDone_ = true;
}

// Closes the win in the profile: stars, completion and the cached win go into one commit. The flag
// drops before any work, so when OnDisable and OnDestroy both arrive, the second finds nothing to
// do.
void PopupWin::Claim() {
    if (!claimPending_) return;
    claimPending_ = false;
    // The world is being torn down (the whole engine reset): the managers are gone already.
    if (!DataManager::IsInstanceValid() || !GameManager::IsInstanceValid()) {
        engine::log::Warn("[PopupWin] No profile to store the win in");
        return;
    }
    DataManager& dm = DataManager::I();
    engine::Prefs::Transaction tx;
    // A tutorial win records neither stars nor completion; only the cached win is cleared.
    if (!tutorialAtShow_) {
        const int dif = GameManager::I().dif();
        // A star that has not flown yet (the popup went before its stars) still counts into the
        // bar once, as the menu's recovery of a stored win would count it.
        int uncounted = 0;
        for (int i = 0; i < 3; ++i)
            if (isStars[i] && dm.GetStarLevel(LevelCurrent, dif, MapCurrent, i) <= 0) {
                dm.SetStarLevel(LevelCurrent, dif, MapCurrent, i);
                ++uncounted;
            }
        // With 5 stored and two earned stars that never flew, the bar goes to 7 and both star
        // flags are set. Stars that did fly have their flags already and are not added again.
        if (uncounted > 0) dm.SetStarReward(dm.StarReward() + uncounted);
        // From here on the level counts as won before, so its next win offers the repeat
        // multiplier and no fragments.
        dm.SetCompletedLevel(LevelCurrent, dif, MapCurrent);
    }
    dm.ClearCacheLevelWin();
    tx.Commit();
}

// Hiding the popup is enough to store the win, whichever button, dialog or scene change caused it.
void PopupWin::OnDisable() { Claim(); }
void PopupWin::OnDestroy() { Claim(); }

void PopupWin::Off() { gameObject()->SetActive(false); }

// The scene change waits for the ad's callback, which reaches the popup through a Ref because it
// may be gone by then.
void PopupWin::OnHome() {
    Play(MenuSoundIndex::CLICK);
    engine::Ref<PopupWin> self = this;
    AdsManager::I().ShowInterstitial([self] {
        Leave(ViewIndex::MenuView);
        if (PopupWin* w = self.Get()) w->Off();
    });
    // Leaving by this button also ends the step of whichever guide is running, as a tap on the
    // guide's own cover would.
    for (auto* g : {tutorialView.Get(), tutorialGamePlay.Get(), tutorialSkill.Get()})
        if (g && g->isTutorialRunning) g->OnNextTutorial.Invoke();
}

// After the tutorial there is no level to repeat, so the button leads to the menu. Otherwise the
// dialog gets the level just won from LevelCurrent and MapCurrent, because Show has already moved
// the selection on.
void PopupWin::OnReplay() {
    Play(MenuSoundIndex::CLICK);
    if (tutorialAtShow_) {
        Leave(ViewIndex::MenuView);
        Off();
        return;
    }
    auto p = std::make_shared<BoosterDialogParams>();
    p->eType = BoosterDialogParams::EType::REPLAY;
    p->objDestroy = gameObject();
    p->PrevLevel = LevelCurrent;
    p->PrevMap = MapCurrent;
    DialogManager::Show(DialogIndex::BoosterDialog, p);
}

// No level is passed along, as the selection already points at the next one. isBackToWorldMap
// tells the dialog that the last level of a map was won.
void PopupWin::OnNext() {
    if (tutorialAtShow_) {
        OnReplay();
        return;
    }
    Play(MenuSoundIndex::CLICK);
    auto p = std::make_shared<BoosterDialogParams>();
    p->eType = BoosterDialogParams::EType::NEXT;
    p->objDestroy = gameObject();
    p->isBackToWorldMap = isBackToWorldMap;
    DialogManager::Show(DialogIndex::BoosterDialog, p);
}

void PopupWin::OnUpgrade() {
    Play(MenuSoundIndex::CLICK);
    engine::Ref<PopupWin> self = this;
    AdsManager::I().ShowInterstitial([self] {
        Leave(ViewIndex::ShopView);
        if (PopupWin* w = self.Get()) w->Off();
    });
}

void PopupWin::OnShowCoinPacks() {
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::COINS));
}

void PopupWin::OnShowGemPacks() {
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::GEMS));
}

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

LocalizeMono KeyOf(engine::Text* t, const char* key, TypeText type = TypeText::ABC) {
    LocalizeMono l;
    l.textsLocalize = t;
    l.key = key;
    l.typeText = type;
    return l;
}

engine::Image* IconAt(const char* name, engine::Transform* parent, Vector2 size, Vector2 pos, const char* sprite) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    img->SetSprite(art::Sprites::Get(sprite));
    img->preserveAspect = true;
    return img;
}

engine::Text* Number(const char* name, engine::Transform* parent, Vector2 size, Vector2 pos, float fontSize,
                     Color c = Color::white()) {
    engine::Text* t = flowui::Label(name, parent, size, pos, fontSize, true);
    t->color = c;
    t->outline = true;
    return t;
}

// A balance at the top with a store button beside it.
engine::Text* Balance(const char* name, engine::Transform* parent, Vector2 pos, const char* icon,
                      engine::Image** iconOut, engine::Button** plus) {
    // Both out parameters are written without a null test, so the caller has to supply them.
    GameObject* box = flowui::Node(name, parent, {230, 56}, pos);
    box->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    *iconOut = IconAt("Icon", box->transform(), {46, 46}, {-88, 0}, icon);
    engine::Text* t = Number("Value", box->transform(), {130, 44}, {0, 0}, 28.0f);
    engine::Text* plusLabel = nullptr;
    *plus = flowui::MakeButton("BtnPlus", box->transform(), {94, 0}, true, &plusLabel, {44, 44});
    plusLabel->SetText("+");
    return t;
}

// Builds the whole popup, hidden parts included. Node names are part of the contract: the clips
// address Tablet/Content, its Buttons and its End by path, and the guides find BtnHome and
// BtnUpgrade by name. A renamed node needs the same change in those places.
GameObject* BuildPopupWin(engine::Transform* parent) {
    GameObject* root = flowui::FullSizeNode("PopupWin", parent);
    flowui::AddColourImage(root, Color{0, 0, 0, 0.7f});
    auto* w = root->AddComponent<PopupWin>();
    engine::Ref<PopupWin> ref = w;
    // The listener keeps a Ref and a member pointer, so a click that arrives after the popup is
    // destroyed does nothing.
    auto bind = [ref](engine::Button* b, void (PopupWin::*fn)()) {
        b->onClick.AddListener([ref, fn] {
            if (PopupWin* p = ref.Get()) (p->*fn)();
        });
    };

    engine::Image* coinIcon = nullptr;
    engine::Image* gemIcon = nullptr;
    engine::Button* coinPlus = nullptr;
    engine::Button* gemPlus = nullptr;
    w->txtCoin = Balance("Coin", root->transform(), {-480, 318}, "icon/coin", &coinIcon, &coinPlus);
    w->txtDiamond = Balance("Diamond", root->transform(), {-230, 318}, "icon/gem", &gemIcon, &gemPlus);
    bind(coinPlus, &PopupWin::OnShowCoinPacks);
    bind(gemPlus, &PopupWin::OnShowGemPacks);

    // The content shrinks on a 4:3 screen inside a wrapper of its own, so the showing's scale
    // animation of the content does not undo it.
    GameObject* shrink = flowui::FullSizeNode("Tablet", root->transform());
    w->tfTablet = shrink->transform();
    GameObject* tablet = flowui::Node("Content", shrink->transform(), {860, 560}, {0, -20});
    tablet->AddComponent<art::SkinPanel>();
    engine::Transform* c = tablet->transform();
    engine::Text* title = Number("Title", c, {600, 70}, {0, 236}, 54.0f, Color::Hex(0xffe26a));
    w->localizeMonos.push_back(KeyOf(title, "Win.Title"));

    // The middle star stands 20 higher and is 20 wider than its neighbours.
    const float starX[3] = {-130, 0, 130};
    const float starY[3] = {146, 166, 146};
    for (int i = 0; i < 3; ++i)
        w->imgStarsWin[i] = IconAt(("Star" + std::to_string(i)).c_str(), c, {i == 1 ? 120.0f : 100.0f, 110},
                                   {starX[i], starY[i]}, "icon/star_empty");

    // What the win brings: coins, gems and the hero card.
    GameObject* rewards = flowui::Node("Rewards", c, {700, 120}, {0, 40});
    GameObject* coin = flowui::Node("CoinReward", rewards->transform(), {200, 110}, {-200, 0});
    coin->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    w->imgCoin = IconAt("Icon", coin->transform(), {56, 56}, {0, 18}, "icon/coin");
    w->txtCoinReward = Number("Value", coin->transform(), {180, 40}, {0, -32}, 30.0f, Color::Hex(0xffe26a));
    GameObject* gem = flowui::Node("GemReward", rewards->transform(), {200, 110}, {0, 0});
    gem->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    w->imgGem = IconAt("Icon", gem->transform(), {56, 56}, {0, 18}, "icon/gem");
    w->txtGemReward = Number("Value", gem->transform(), {180, 40}, {0, -32}, 30.0f, Color::Hex(0x9fe3ff));
    w->objGemReward = gem;
    GameObject* hero = flowui::Node("HeroReward", rewards->transform(), {200, 110}, {200, 0});
    hero->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    w->imgHero = IconAt("Portrait", hero->transform(), {60, 60}, {0, 18}, "icon/fragment");
    w->txtValueHero = Number("Value", hero->transform(), {180, 40}, {0, -32}, 30.0f, Color::Hex(0xc9a2ff));
    w->objHeroReward = hero;

    // The star-reward bar.
    engine::Text* barLabel = flowui::Label("StarRewardLabel", c, {300, 30}, {-200, -56}, 22.0f);
    barLabel->color = Color::Hex(0xc8d2f0);
    w->localizeMonos.push_back(KeyOf(barLabel, "Win.StarReward", TypeText::Abc));
    IconAt("StarIcon", c, {44, 44}, {-250, -96}, "icon/star");
    w->imgProgressStarReward = flowui::Bar("StarReward", c, {420, 30}, {0, -96}, Color::Hex(0xffc83a));
    w->txtProgressStarReward = Number("StarRewardText", c, {200, 30}, {0, -96}, 22.0f);
    w->tfObjReward = IconAt("EpicReward", c, {56, 56}, {250, -96}, "icon/key_epic")->transform();

    // The choice: multiply by video or take the coins.
    GameObject* buttons = flowui::Node("Buttons", c, {800, 160}, {0, -196});
    w->tfButton = buttons->transform();
    engine::Text* x2Label = nullptr;
    engine::Button* x2 = flowui::MakeButton("BtnX2", buttons->transform(), {0, 20}, true, &x2Label, {330, 86});
    w->btnX2 = x2;
    w->objx2Button = x2->gameObject();
    w->txtNext = x2Label;
    // The label moves left to make room for one row inside the 330 wide button: video icon at
    // -128, multiplier at -70, coin at 20 and the total at 96, which ends at 151, short of the
    // edge at 165.
    x2Label->rectTransform()->anchoredPosition = {-70, 0};
    x2Label->rectTransform()->sizeDelta = {90, 60};
    w->objIconVideo = IconAt("VideoIcon", x2->transform(), {44, 44}, {-128, 0}, "icon/video")->gameObject();
    IconAt("CoinIcon", x2->transform(), {40, 40}, {20, 0}, "icon/coin");
    w->txtXCoin = Number("XCoin", x2->transform(), {110, 50}, {96, 0}, 30.0f, Color::Hex(0xffe26a));
    bind(x2, &PopupWin::OnX2);
    engine::Text* noThanks = flowui::Label("NoThanks", buttons->transform(), {300, 40}, {0, -50}, 26.0f);
    noThanks->color = Color::Hex(0xb0b8d0);
    noThanks->raycastTarget = true;  // a text takes no taps of its own: this one is the button
    w->btnNoThank = noThanks->gameObject()->AddComponent<engine::Button>();
    w->localizeMonos.push_back(KeyOf(noThanks, "Win.NoThanks", TypeText::Abc));
    bind(w->btnNoThank.Get(), &PopupWin::OnNoThank);

    // The ways out, shown with "End".
    GameObject* end = flowui::Node("End", c, {800, 100}, {0, -206});
    // The home and upgrade positions are shared constants, because HandAt needs the same values to
    // aim the guides' hands.
    struct Way {
        const char* name;
        const char* key;
        float x;
        bool warm;
        void (PopupWin::*fn)();
    } ways[] = {{"BtnHome", "Win.Home", PopupWin::kHomeX, false, &PopupWin::OnHome},
                {"BtnUpgrade", "Win.Upgrade", PopupWin::kUpgradeX, false, &PopupWin::OnUpgrade},
                {"BtnReplay", "Win.Replay", 95, false, &PopupWin::OnReplay},
                {"BtnNext", "Win.Next", 285, true, &PopupWin::OnNext}};
    for (const Way& way : ways) {
        engine::Text* label = nullptr;
        engine::Button* b = flowui::MakeButton(way.name, end->transform(), {way.x, 0}, way.warm, &label, {178, 78});
        // one line, smaller where a language's word is long ("UPGRADE", "NÂNG CẤP")
        label->wrap = false;
        label->bestFit = true;
        label->minSize = 16;
        label->maxSize = 30;
        w->localizeMonos.push_back(KeyOf(label, way.key));
        bind(b, way.fn);
        if (way.fn == &PopupWin::OnUpgrade) {
            GameObject* dot = flowui::Node("Note", b->transform(), {22, 22}, {78, 30});
            flowui::AddColourImage(dot, Color::Hex(0xff3b3b), 11);
            w->objUpgradeHeroNote = dot;
            dot->SetActive(false);
        }
    }
    w->objEnd.push_back(end);
    end->SetActive(false);
    // The choice buttons give way to the ways out.
    auto* anim = root->AddComponent<engine::Animator>();
    // The content grows from 0.6 to 1.05 in a quarter of a second and settles at 1. The clip also
    // switches the choice buttons on, since ShowStarReward switched them off in an earlier
    // showing.
    auto reward = std::make_shared<engine::AnimationClip>("Reward");
    reward->AddScaleKey("Tablet/Content", 0.0f, {0.6f, 0.6f, 1})
        .AddScaleKey("Tablet/Content", 0.25f, {1.05f, 1.05f, 1});
    reward->AddScaleKey("Tablet/Content", 0.35f, {1, 1, 1}).AddActiveKey("Tablet/Content/Buttons", 0.0f, true);
    auto starClip = std::make_shared<engine::AnimationClip>("ShowStarReward");
    // Hides the choice buttons at once and raises the event after 0.2 seconds. Its name must match
    // the one handled by anim->On below, or the stars would never start.
    starClip->AddActiveKey("Tablet/Content/Buttons", 0.0f, false).AddEvent(0.2f, "UpStarReward");
    auto endClip = std::make_shared<engine::AnimationClip>("End");
    endClip->AddActiveKey("Tablet/Content/End", 0.0f, true).AddScaleKey("Tablet/Content/End", 0.0f, {0.8f, 0.8f, 1});
    endClip->AddScaleKey("Tablet/Content/End", 0.2f, {1, 1, 1});
    anim->AddState("Idle", std::make_shared<engine::AnimationClip>("Idle"));
    anim->AddState("Reward", reward);
    anim->AddState("ShowStarReward", starClip);
    anim->AddState("End", endClip);
    anim->On("UpStarReward", [ref](const engine::ClipEvent&) {
        if (PopupWin* p = ref.Get()) p->OnEventUpStarReward();
    });
    w->anim = anim;
    // The guides: the multiply button, then home after the tutorial, and the upgrade button once
    // the skill guide is armed.
    w->tutorialView = PopupWin::BuildGuide(root, x2->transform(), "PopupWin", "Tutorial.Win.Video", {0, 40});
    w->tutorialGamePlay = PopupWin::BuildGuide(root, end->transform()->Find("BtnHome"), "TutorialGamePlay",
                                               "Tutorial.Win.GamePlay", {-200, -60});
    // The guide's name is the very key that Show stores after the fifth level.
    w->tutorialSkill = PopupWin::BuildGuide(root, end->transform()->Find("BtnUpgrade"), "TutorialSkill",
                                            "Tutorial.Win.Skill", {-60, -60});
    // Their hands point up at the home and upgrade buttons from below.
    auto hand = [](TutorialView1* guide, float x) -> engine::RectTransform* {
        // A guide without its lift node yields no hand; Show tests both hand references before it
        // moves them.
        engine::Transform* lift = guide ? guide->tfParent.Get() : nullptr;
        if (!lift) return nullptr;
        engine::RectTransform* h = flowui::PointingHand(lift, false, 0)->rectTransform();
        h->anchoredPosition = PopupWin::HandAt(x, false);
        return h;
    };
    w->tfHand = hand(w->tutorialGamePlay.Get(), PopupWin::kHomeX);
    w->tfHand2 = hand(w->tutorialSkill.Get(), PopupWin::kUpgradeX);
    return root;
}
}  // namespace

// The content stands 20 below the centre and its row of ways out 206 below the content's centre;
// a hand's arrow sits 105 below its button. On a 4:3 screen the content is drawn at 0.8.
Vector2 PopupWin::HandAt(float buttonX, bool tablet) {
    // These numbers repeat the places of the Content and End nodes in BuildPopupWin and must
    // change with them. For a button at 100 the hand stands at (100, -331) on a wide screen, and
    // on a tablet at (80, -268.8), from -20 + (-311 x 0.8).
    constexpr float kContentY = -20, kRowY = -206, kBelow = -105, kTabletScale = 0.8f;
    if (!tablet) return {buttonX, kContentY + kRowY + kBelow};
    return {buttonX * kTabletScale, kContentY + (kRowY + kBelow) * kTabletScale};
}

// Builds a one-step guide: a dark cover over the popup, a lift node for the highlighted element
// and a message beside it. viewname doubles as the key of the guide's stored flag. The guide is
// returned inactive and belongs to root; the popup for a lost fight builds its own guide here too.
TutorialView1* PopupWin::BuildGuide(GameObject* root, engine::Transform* element, const char* viewname, const char* key,
                                    Vector2 messageAt) {
    GameObject* guideGo = flowui::FullSizeNode(std::string("Guide") + viewname, root->transform());
    auto* dim = guideGo->AddComponent<engine::Image>();
    dim->color = Color{0, 0, 0, 0.72f};
    auto* guide = guideGo->AddComponent<TutorialView1>();
    guide->viewname = viewname;
    guide->imgRoot = dim;
    // A tap anywhere ends the one step.
    auto* skip = guideGo->AddComponent<engine::Button>();
    // The cover itself is the button, so a press must not tint the whole screen.
    skip->transition = engine::SelectionTransition::None;
    engine::Ref<TutorialView1> gref = guide;
    skip->onClick.AddListener([gref] {
        if (TutorialView1* g = gref.Get()) g->OnNextTutorial.Invoke();
    });
    GameObject* lift = flowui::FullSizeNode("Lift", guideGo->transform());
    guide->tfParent = lift->transform();
    guide->tfShowTuts.push_back(element);
    GameObject* msg = flowui::Node("Msg", lift->transform(), {420, 110}, messageAt);
    auto* panel = msg->AddComponent<art::SkinPanel>();
    art::PanelStyle paper = art::UiSkin::Panel();
    paper.top = Color::Hex(0xfdf6e3);
    paper.bottom = Color::Hex(0xe6d9b8);
    panel->style = paper;
    engine::Text* t = flowui::Label("Text", msg->transform(), {390, 96}, {}, 26.0f, true);
    t->color = Color::Hex(0x2a2a3a);
    t->shadow = false;
    t->SetText(engine::Localization::Get(key));
    // The message starts hidden and is handed to the guide, which holds it in objMessages.
    msg->SetActive(false);
    guide->objMessages.push_back(msg);
    guide->timeDelay = {0.3f, 0.1f};
    guide->RememberHomes();
    guideGo->SetActive(false);
    return guide;
}

namespace {
// A star on its way into the star-reward bar.
GameObject* BuildFxUpStarReward(engine::Transform* parent) {
    GameObject* go = GameObject::CreateUI("FxUpStarReward", parent);
    go->rectTransform()->sizeDelta = {90, 90};
    auto* img = go->AddComponent<engine::Image>();
    img->SetSprite(art::Sprites::Get("icon/star"));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return go;
}

// The epic reward of a full bar: a small epic chest that flies out and bursts open.
GameObject* BuildFxClaimStarReward(engine::Transform* parent) {
    // The rig is installed before the library is asked for its skeleton by path.
    art::ChestRig::Install();
    GameObject* go = GameObject::CreateUI("FxClaimStarReward", parent);
    // The factor 40 appears again as pixelsPerUnit; both must change together for the chest to fit
    // its rectangle.
    go->rectTransform()->sizeDelta = {art::ChestRig::kWidth * 40, art::ChestRig::kHeight * 40};
    auto* sg = go->AddComponent<engine::SkeletonGraphic>();
    sg->skeletonDataAsset = engine::SkeletonLibrary::Get(art::ChestRig::kPath);
    sg->initialSkinName = art::ChestRig::kEpicSkin;
    sg->pixelsPerUnit = 40;
    sg->offset = {0, 16};
    // Runs after the asset, skin and scale have been set and before the first animation is started
    // on the skeleton.
    sg->Initialize(true);
    sg->SetAnimation(0, "idle", true);
    auto* fx = go->AddComponent<FxClaimStarReward>();
    fx->skeletonGraphic = sg;
    fx->animationReferenceAsset = art::ChestRig::AnimationNames();
    return go;
}
}  // namespace

// Registers the popup together with its two effects. Each is tested by itself, so one that is
// already registered stays in place while the others are filled in.
void PopupWin::RegisterTemplate() {
    if (!engine::Templates::Has(ViewManager::kPopupWin))
        engine::Templates::Register(ViewManager::kPopupWin, BuildPopupWin);
    if (!engine::Templates::Has(kFxUpStarReward)) engine::Templates::Register(kFxUpStarReward, BuildFxUpStarReward);
    if (!engine::Templates::Has(kFxClaimStarReward))
        engine::Templates::Register(kFxClaimStarReward, BuildFxClaimStarReward);
}

}  // namespace kf
