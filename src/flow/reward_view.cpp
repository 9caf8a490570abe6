/*
 * Shows the result of a finished battle and settles its coins. Setup gathers the game state into
 * Facts, Decide turns them into an Outcome, and Show puts that on screen. The amounts sit in
 * reward and bonus, which a watched video can raise; they are paid when the player goes out
 * through menu, continue or replay, where Leave claims them, runs an interstitial and changes the
 * scene. A revival skips Leave and its payment and resumes the match. changeScene and
 * videoRunning_ lock the buttons meanwhile.
 */
#include "flow/reward_view.hpp"

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/base/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/templates.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/battle_hud.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "flow/in_game_manager.hpp"
#include "flow/load_main_menu.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/dialog_params.hpp"
#include "foundation/localize_mono.hpp"
#include "foundation/popup_iap_params.hpp"
#include "foundation/view_manager.hpp"
#include "services/ads_manager.hpp"

namespace kf {

namespace {
constexpr const char* kWho = "RewardView";

// Searched anew at each call and null when the scene holds no battle, so callers test the result.
InGameManager* Match() { return engine::FindObjectOfType<InGameManager>(); }

std::string Amount(int value) { return engine::Localization::Get("Reward.Amount", std::to_string(value)); }

void SetShown(const engine::Ref<engine::Button>& b, bool on) {
    if (engine::Button* button = b.Get()) button->gameObject()->SetActive(on);
}

// Back to the menus: the battle scene's own way, else (a view opened for review in the main scene)
// the main scene loads again and opens the view the game state names.
void LeaveScene() {
    // When set, this hook replaces the ways out below entirely.
    if (RewardView::leaveBattle) {
        RewardView::leaveBattle();
        return;
    }
    if (InGameManager* m = Match()) {
        m->ChangeScene();
        return;
    }
    // Without a battle the loading cover is preferred, and the bare scene load is the last resort
    // when there is no GUI or no cover.
    if (GlobalGUI::IsInstanceValid())
        if (LoadMainMenu* cover = GlobalGUI::I().loadMainMenu.Get()) {
            cover->ShowBackground(SceneIndex::MainScene);
            return;
        }
    engine::SceneManager::LoadScene(SceneIndex::MainScene);
}
}  // namespace

// Works on the facts alone and touches no game state, so the same facts give the same outcome. Of
// the amounts computed first, only the win layout carries any over; the lose layout leaves the
// Outcome's defaults.
RewardView::Outcome RewardView::Decide(const Facts& f) {
    Outcome o;
    int r = f.goldReward;
    // A win earns a bonus only when perfect, and totalBonus counts only without a win. With the
    // gold buff, a perfect win worth 100 shows 200 and 10.
    int b = f.isWin ? (f.perfectWin ? 5 : 0) : f.totalBonus;
    if (f.buffGold) {
        r *= 2;
        b *= 2;
    }
    // A survival run ends in defeat but still counts as a win here once it earned gold: 50 gold
    // and a totalBonus of 30 show as 50 and 30. With no gold it falls through to the lose layout.
    if (f.isWin || (f.survival && r > 0)) {
        o.layout = Layout::Win;
        o.reward = r;
        o.bonus = b;
        o.mainMenu = o.continueOn = o.x2 = true;
        return o;
    }
    o.layout = Layout::Lose;
    o.mainMenu = true;
    // Revival and rematch exclude each other: the rematch and the video coins are offered only
    // when no revival is left.
    if (f.canRevive) {
        o.revive = true;
    } else {
        o.rematch = true;
        o.x2 = true;
        o.x2LoseOffer = true;
    }
    return o;
}

// The tutorial overrides the game mode and leads back to the map.
ViewIndex RewardView::ContinueTarget(GameMode mode, bool tutorial) {
    if (tutorial) return ViewIndex::SelectMapView;
    switch (mode) {
        case GameMode::ARCADE:
        case GameMode::SURVIVAL:
            return ViewIndex::ArcadeView;
        case GameMode::VERSUS:
            return ViewIndex::StoryModeView;
        case GameMode::TRANING:
        case GameMode::TOURNAMENT:
            return ViewIndex::VersusView;
    }
    // Reached only for a value outside the listed modes.
    return ViewIndex::VersusView;
}

void RewardView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    if (BattleHud::IsInstanceValid()) BattleHud::I().HideAll();
    // Both locks are cleared for the new showing, since a previous one may have ended with them
    // set, as the exits and OnReborn leave them.
    changeScene = false;
    videoRunning_ = false;
    GameManager& gm = GameManager::I();
    DataManager& dm = DataManager::I();
    // Each win raises the counter until it reaches 12, after which this block is skipped for good.
    // AsksRating sees the value before the increment, and the new count is saved whether or not
    // the dialog opened.
    if (gm.isWin && dm.saveData.ratingCounter <= 11) {
        if (AsksRating(dm.saveData.ratingCounter)) DialogManager::Show(DialogIndex::RatingDialog);
        ++dm.saveData.ratingCounter;
        dm.SaveGameData();
    }
    Facts f;
    f.isWin = gm.isWin;
    f.perfectWin = gm.isPrefectWin;
    f.survival = gm.gameMode == GameMode::SURVIVAL;
    f.buffGold = dm.saveData.buffgold;
    f.goldReward = gm.GetGoldReward();
    f.totalBonus = gm.totalBonus;
    InGameManager* match = Match();
    // Needs a running battle with revivals left, so a view opened without one gets the rematch
    // layout on a loss.
    f.canRevive = match && match->RebornCounter < InGameManager::sMaxReborn;
    f.bonusWhenLose = bonusWhenLose;
    Show(Decide(f));
    OnAdsRefresh(AdsManager::IsInstanceValid() && AdsManager::I().IsVideoReady());
}

// Applies an outcome to every widget, switching buttons off as well as on, so nothing from an
// earlier showing remains. Missing refs are skipped.
void RewardView::Show(const Outcome& o) {
    outcome_ = o;
    reward = o.reward;
    bonus = o.bonus;
    const bool win = o.layout == Layout::Win;
    if (auto* img = imgBg.Get()) {
        const engine::Color c = win ? spriteTopWin : spriteTopLose;
        // The top of the background is the banner colour at 45%: a channel of 0.8 becomes 0.36.
        img->gradientTop = engine::Color{c.r * 0.45f, c.g * 0.45f, c.b * 0.45f, 1.0f};
        img->gradientBottom = win ? spriteBgWin : spriteBgLose;
    }
    if (auto* img = imgTop.Get()) img->color = win ? spriteTopWin : spriteTopLose;
    if (auto* t = imgTxt.Get()) t->SetText(engine::Localization::Get(win ? spriteTxtWin : spriteTxtLose));
    ShowLabels();
    SetShown(BTN_MAIN_MENU, o.mainMenu);
    SetShown(BTN_CONTINUE, o.continueOn);
    SetShown(BTN_REMATCH, o.rematch);
    SetShown(BTN_REBORN, o.revive);
    SetShown(BTN_REBORN_DIAMOND, o.revive);
    SetShown(BTN_X2, o.x2);
    // X2 disables this button while its video runs, so a new showing has to enable it again.
    if (engine::Button* b = BTN_X2.Get()) b->SetInteractable(true);
    if (auto* t = txtRebornPrice.Get())
        t->SetText(engine::Localization::Get("Reward.RebornPrice", std::to_string(kRebornPrice)));
    // The video button means two things: a fixed number of coins after a loss, or doubling after a
    // win. X2 makes the same distinction by layout.
    if (auto* t = txtX2.Get())
        t->SetText(o.x2LoseOffer ? engine::Localization::Get("Reward.GetCoin", std::to_string(bonusWhenLose))
                                 : engine::Localization::Get("Reward.X2Coin"));
}

void RewardView::ShowLabels() {
    if (auto* t = LBL_REWARD.Get()) t->SetText(Amount(reward));
    if (auto* t = LBL_BONUS.Get()) t->SetText(Amount(bonus));
}

void RewardView::WalkedIn() {
    OnItemRefresh();
    // The flag keeps a repeated walk-in from adding a second listener, whose handle would
    // overwrite the first and leave that one impossible to remove.
    if (!listening_) {
        engine::Ref<RewardView> self = this;
        itemListener_ = DataManager::I().OnItemChange.Add([self] {
            if (RewardView* v = self.Get()) v->OnItemRefresh();
        });
        listening_ = true;
    }
    View::WalkedIn();
}

void RewardView::WalkedOut() {
    View::WalkedOut();
    // The data manager may be gone already when the view closes, hence the check before removing
    // the listener.
    if (listening_ && DataManager::IsInstanceValid()) DataManager::I().OnItemChange.Remove(itemListener_);
    listening_ = false;
}

// Video readiness may have changed while the view was disabled, so the revive button's look is
// brought up to date.
void RewardView::OnEnable() {
    if (AdsManager::IsInstanceValid()) OnAdsRefresh(AdsManager::I().IsVideoReady());
}

// The done callback receives whether the video was watched. The videoRequest hook, when set, takes
// the place of the ad service.
void RewardView::AskVideo(const std::string& placement, std::function<void(bool)> done) {
    if (videoRequest)
        videoRequest(placement, std::move(done));
    else
        AdsManager::I().ShowRewardBasedVideo(placement, std::move(done));
}

// Raises the shown amounts only; the coins are paid later by OnClaim. After a win, 200 and 10
// become 400 and 20; after a loss, bonusWhenLose is added to the bonus.
void RewardView::X2() {
    if (changeScene || videoRunning_) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    videoRunning_ = true;
    if (engine::Button* b = BTN_X2.Get()) b->SetInteractable(false);
    // The answer may come after the view is destroyed, so the callback holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<RewardView> self = this;
    AskVideo("X2_Win", [self](bool watched) {
        RewardView* v = self.Get();
        if (!v) return;
        // The lock is released and the button enabled before the early return, so a video that was
        // not watched can be tried again.
        v->videoRunning_ = false;
        if (engine::Button* b = v->BTN_X2.Get()) b->SetInteractable(true);
        if (!watched || v->changeScene) return;
        if (v->outcome_.layout == Layout::Win) {
            v->reward *= 2;
            v->bonus *= 2;
        } else {
            v->bonus += v->bonusWhenLose;
        }
        v->ShowLabels();
        // Hidden once granted, so the offer cannot be taken twice in one showing.
        SetShown(v->BTN_X2, false);
    });
}

void RewardView::OnClaim() {
    const int amount = reward + bonus;
    // A total of zero makes no call at all.
    if (amount > 0) DataManager::I().AddGold(amount, kWho);
}

// The coins are paid before the ad, so they do not depend on its callback. beforeScene then
// prepares the game state, which has to be done before LeaveScene loads what that state names.
// Callers set changeScene first, which is what keeps the claim from running twice.
void RewardView::Leave(std::function<void()> beforeScene) {
    OnClaim();
    AdsManager::I().ShowInterstitial([beforeScene = std::move(beforeScene)] {
        if (beforeScene) beforeScene();
        LeaveScene();
    });
}

void RewardView::OnMainMenu() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (changeScene || videoRunning_) return;
    changeScene = true;
    Leave([] { GameManager::I().ClearToMenu(); });
}

void RewardView::OnContinue() {
    if (changeScene || videoRunning_) return;
    changeScene = true;
    // The target is worked out now and captured by value, so the callback after the ad needs
    // neither the view nor the mode at that time.
    const ViewIndex target = ContinueTarget(GameManager::I().gameMode, TutorialScene::isTutorial);
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    Leave([target] { GameManager::I().ClearToMenu(target, nullptr); });
}

void RewardView::OnReplay() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (changeScene || videoRunning_) return;
    changeScene = true;
    Leave([] {
        GameManager& gm = GameManager::I();
        if (gm.gameMode == GameMode::VERSUS)
            gm.ResetVernusMatch();
        else
            gm.ResetNewMatch();
    });
}

// Trades a video for a revival. The view is switched away before the video starts, so the callback
// captures nothing and looks up the battle afresh.
void RewardView::OnReborn() {
    if (changeScene || videoRunning_) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    changeScene = true;
    videoRunning_ = true;
    ViewManager::SwitchView(ViewIndex::EmptyView);
    AskVideo("Reborn", [](bool watched) {
        if (!watched) {
            // The player comes back to the result with its buttons.
            ViewManager::SwitchView(ViewIndex::RewardView);
            return;
        }
        if (InGameManager* m = Match())
            m->Reborn();
        else
            engine::log::Warnf("[{}] No battle to revive in", kWho);
    });
}

// Despite its name this revival costs gold. A balance equal to kRebornPrice is enough.
void RewardView::OnRebornDiamond() {
    if (changeScene || videoRunning_) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DataManager& dm = DataManager::I();
    if (dm.gold() < kRebornPrice) {
        // Too little gold opens the coin shop with a message over it and returns before
        // changeScene is set, so the other buttons keep working.
        DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::COINS));
        auto msg = std::make_shared<MessageDialogParams>();
        msg->msg = engine::Localization::Get("Reward.NoCoins");
        DialogManager::Show(DialogIndex::MessageDialog, msg);
        return;
    }
    changeScene = true;
    dm.SpendGold(kRebornPrice, kWho);
    ViewManager::SwitchView(ViewIndex::EmptyView);
    if (InGameManager* m = Match())
        m->Reborn();
    else
        engine::log::Warnf("[{}] No battle to revive in", kWho);
}

// Only greys the revive button's image while no video is ready; the button itself still takes
// taps.
void RewardView::OnAdsRefresh(bool ready) {
    if (engine::Button* b = BTN_REBORN.Get())
        if (auto* img = b->gameObject()->GetComponent<engine::Image>()) img->grey = !ready;
}

void RewardView::OnItemRefresh() {
    const DataManager& dm = DataManager::I();
    if (auto* t = txtCoin.Get()) t->SetText(std::to_string(dm.gold()));
    if (auto* t = txtGem.Get()) t->SetText(std::to_string(dm.diamond()));
}

// ---- layout -----------------------------------------------------------------------------------

void RewardView::RegisterTemplate() {
    const std::string path = std::string(ViewManager::kViewRoot) + "/RewardView";
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, Build);
}

engine::GameObject* RewardView::Build(engine::Transform* parent) {
    using engine::Color;
    using engine::GameObject;
    using engine::Vector2;
    GameObject* root = flowui::FullSizeNode("RewardView", parent);
    auto* bg = flowui::AddColourImage(root, Color::white());
    bg->useGradient = true;
    bg->shape = engine::ImageShape::RoundedRect;
    bg->cornerRadius = 0;
    auto* v = root->AddComponent<RewardView>();
    v->imgBg = bg;
    engine::Ref<RewardView> ref = v;
    // Turns a member function into a click handler. It holds a Ref, so a click arriving after the
    // view is gone does nothing.
    auto call = [ref](void (RewardView::*fn)()) {
        return [ref, fn] {
            if (RewardView* s = ref.Get()) (s->*fn)();
        };
    };
    engine::Transform* tf = root->transform();

    // The banner.
    GameObject* top = flowui::Node("Top", tf, {500, 110}, {0, 245});
    v->imgTop = flowui::AddColourImage(top, Color::Hex(0xffc24a), 30);
    v->imgTop->outlineWidth = 4;
    v->imgTop->outlineColor = Color::Hex(0x1a1208);
    engine::Text* banner = flowui::Label("Txt", top->transform(), {480, 100}, {}, 64.0f, true);
    banner->outline = true;
    banner->outlineWidth = 4;
    v->imgTxt = banner;

    // The balances, top right.
    GameObject* balances = flowui::Node("Balances", tf, {380, 56});
    balances->rectTransform()->SetAnchor({1, 1});
    balances->rectTransform()->anchoredPosition = {-210, -44};
    auto balance = [&](const char* name, const char* icon, float x) {
        GameObject* box = flowui::Node(name, balances->transform(), {180, 50}, {x, 0});
        flowui::AddColourImage(box, Color{0, 0, 0, 0.45f}, 24)->raycastTarget = false;
        GameObject* iconGo = flowui::Node("Icon", box->transform(), {46, 46}, {-68, 0});
        auto* img = iconGo->AddComponent<engine::Image>();
        img->SetSprite(art::Sprites::Get(icon));
        img->preserveAspect = true;
        engine::Text* t = flowui::Label("Value", box->transform(), {120, 44}, {16, 0}, 26.0f, true);
        t->outline = true;
        return t;
    };
    v->txtCoin = balance("Coin", "icon/coin", -96);
    v->txtGem = balance("Gem", "icon/gem", 96);

    // The reward and the bonus.
    GameObject* panel = flowui::Node("Rewards", tf, {560, 220}, {0, 50});
    panel->AddComponent<art::SkinPanel>();
    auto row = [&](const char* name, const char* key, float y) {
        GameObject* line = flowui::Node(name, panel->transform(), {500, 80}, {0, y});
        engine::Text* caption = flowui::Label("Caption", line->transform(), {240, 60}, {-120, 0}, 32.0f, true);
        caption->alignment = engine::TextAnchor::MiddleLeft;
        caption->outline = true;
        // Captions are listed with their keys in localizeMonos, while the value label is returned
        // for ShowLabels to fill.
        v->localizeMonos.push_back(LocalizeMono::Key(caption, key, TypeText::ABC));
        GameObject* iconGo = flowui::Node("Icon", line->transform(), {56, 56}, {60, 0});
        auto* img = iconGo->AddComponent<engine::Image>();
        img->SetSprite(art::Sprites::Get("icon/coin"));
        img->preserveAspect = true;
        engine::Text* value = flowui::Label("Value", line->transform(), {160, 60}, {170, 0}, 36.0f, true);
        value->alignment = engine::TextAnchor::MiddleLeft;
        value->color = Color::Hex(0xffe26a);
        value->outline = true;
        return value;
    };
    v->LBL_REWARD = row("Reward", "Reward.Reward", 50);
    v->LBL_BONUS = row("Bonus", "Reward.Bonus", -50);

    // The doubling offer and the revivals, under the rewards.
    auto button = [&](const char* name, const char* key, Vector2 pos, bool warm, void (RewardView::*fn)(), Vector2 size,
                      const char* icon, engine::Text** label) {
        engine::Text* t = nullptr;
        engine::Button* b = flowui::MakeButton(name, tf, pos, warm, &t, size);
        t->fontSize = 26.0f;
        // A null key marks a button whose text Show writes itself, as for the video offer and the
        // revive price.
        if (key) v->localizeMonos.push_back(LocalizeMono::Key(t, key, TypeText::ABC));
        if (icon) {
            // Makes room for the icon: on a 320 by 80 button the label shrinks to 250 by 72 and
            // moves right by 22, and the icon sits at x -124.
            t->gameObject()->rectTransform()->anchoredPosition = {22, 0};
            t->gameObject()->rectTransform()->sizeDelta = size - Vector2{70, 8};
            GameObject* iconGo = flowui::Node("Icon", b->transform(), {44, 44}, {-size.x * 0.5f + 36, 0});
            auto* img = iconGo->AddComponent<engine::Image>();
            img->SetSprite(art::Sprites::Get(icon));
            img->preserveAspect = true;
            img->raycastTarget = false;
        }
        b->onClick.AddListener(call(fn));
        if (label) *label = t;
        return b;
    };
    engine::Text* x2 = nullptr;
    // The video button overlaps the two revive buttons in this row. That works because Decide
    // never offers x2 and revive together.
    v->BTN_X2 = button("BtnX2", nullptr, {0, -125}, true, &RewardView::X2, {320, 80}, "icon/video", &x2);
    v->txtX2 = x2;
    v->BTN_REBORN = button("BtnReborn", "Reward.Reborn", {-180, -125}, true, &RewardView::OnReborn, {320, 80},
                           "icon/video", nullptr);
    engine::Text* price = nullptr;
    v->BTN_REBORN_DIAMOND = button("BtnRebornCoin", nullptr, {180, -125}, false, &RewardView::OnRebornDiamond,
                                   {320, 80}, "icon/coin", &price);
    v->txtRebornPrice = price;
    // The ways out.
    v->BTN_MAIN_MENU = button("BtnMainMenu", "Reward.MainMenu", {-300, -260}, false, &RewardView::OnMainMenu, {260, 84},
                              nullptr, nullptr);
    v->BTN_CONTINUE = button("BtnContinue", "Reward.Continue", {300, -260}, true, &RewardView::OnContinue, {260, 84},
                             nullptr, nullptr);
    // Shares its place with the continue button; Decide turns on one or the other, never both.
    v->BTN_REMATCH =
        button("BtnRematch", "Reward.Rematch", {300, -260}, true, &RewardView::OnReplay, {260, 84}, nullptr, nullptr);
    return root;
}

}  // namespace kf
