/*
 * Runs the popup of a won tournament fight. Build lays out the object tree, fills the component's
 * references and returns the root inactive; Show then opens a showing, works out the coins and
 * credits them at once. From there OnX2 credits the same sum a second time after a watched video,
 * and OnNext leaves for the tournament view. Show resets videoRunning_, doubled_ and left_, which
 * keep these steps from running twice, while showing_ ties a video answer to the showing that
 * asked for it.
 */
#include "progression/popup_win_tournament.hpp"

#include <algorithm>
#include <memory>

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/core/templates.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/in_game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "menus/tounament_view.hpp"
#include "progression/reward_grant.hpp"
#include "services/ads_manager.hpp"

namespace kf {

namespace {
// The callback is moved into whichever branch runs, so done is spent after this call.
void AskVideo(const std::string& placement, std::function<void(bool)> done) {
    if (PopupWinTournament::videoRequest)
        PopupWinTournament::videoRequest(placement, std::move(done));
    else
        AdsManager::I().ShowRewardBasedVideo(placement, std::move(done));
}
}  // namespace

int PopupWinTournament::CoinsFor(const std::array<int, 4>& rewards, int roundCurrent, int mapCurrent) {
    // The counter is one above the prize index, and the clamp keeps a counter of 0, or of 5 and
    // more, inside the four prizes. With the default prizes, roundCurrent 2 at mapCurrent 3 takes
    // rewards[1], 2000, plus 3000: 5000 coins.
    return rewards[static_cast<size_t>(std::clamp(roundCurrent - 1, 0, 3))] + 1000 * mapCurrent;
}

void PopupWinTournament::Localize() {
    for (const LocalizeMono& m : localizeMonos) m.OnShow();
}

void PopupWinTournament::ShowReward() {
    if (engine::Text* t = txtCoinReward.Get()) t->SetText(std::to_string(coinReward));
}

void PopupWinTournament::ShowNoThank() {
    if (engine::GameObject* o = objNOThank.Get()) o->SetActive(true);
}

// Pays the coins first and animates second. Without a live DialogManager or a coin icon the flight
// is skipped and the payment still stands. The flight is capped, so 5000 coins pass 10 to
// OnFlyCoin.
void PopupWinTournament::Credit(int coins) {
    if (coins <= 0) return;
    // A new record for each call: GrantReward skips a record already marked, so a reused one would
    // lose the second payment after the video.
    auto card = Popup::ShowReward::CardData::Of(Popup::ShowReward::ItemType::COIN, 0, coins);
    {
        engine::Prefs::Transaction tx;
        GrantReward(card, kLocation);
        tx.Commit();
    }
    // The coins are in the balance already: the flight only shows them arrive.
    if (DialogManager::IsInstanceValid())
        if (engine::Image* from = imgCoin.Get())
            DialogManager::I().OnFlyCoin(std::min(coins, 10), from->transform()->position(),
                                         DialogManager::I().vtTargetCoin, nullptr, nullptr);
}

void PopupWinTournament::Show() {
    gameObject()->SetActive(true);
    // From here on, an answer to a video asked for in an earlier showing no longer matches and is
    // dropped.
    ++showing_;
    videoRunning_ = false;
    doubled_ = false;
    left_ = false;
    // Drops a ShowNoThank still pending from an earlier showing, which would bring the button up
    // too soon.
    CancelInvokes();
    Localize();
    if (engine::GameObject* o = objX2.Get()) o->SetActive(true);
    if (engine::GameObject* o = objNOThank.Get()) o->SetActive(false);
    if (engine::GameObject* o = objNext.Get()) o->SetActive(false);
    if (engine::Button* b = btnX2.Get()) b->SetInteractable(true);
    DataManager& dm = DataManager::I();
    // Set before Credit and ShowReward, which pay and print this sum; OnX2 reads it again later.
    coinReward = CoinsFor(rewards, dm.tournamentData.roundCurrent, dm.MapCurrent());
    Credit(coinReward);
    ShowReward();
    engine::Ref<PopupWinTournament> self = this;
    // The way out without a video appears two seconds after opening. The callback looks the popup
    // up again and does nothing if it is gone.
    Invoke(
        [self] {
            if (PopupWinTournament* p = self.Get()) p->ShowNoThank();
        },
        2.0f);
}

void PopupWinTournament::OnX2() {
    // One request at a time, one doubling per showing, and none after the player has left.
    if (videoRunning_ || doubled_ || left_) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    videoRunning_ = true;
    if (engine::Button* b = btnX2.Get()) b->SetInteractable(false);
    engine::Ref<PopupWinTournament> self = this;
    const int showing = showing_;
    AskVideo(kVideoPlacement, [self, showing](bool watched) {
        PopupWinTournament* p = self.Get();
        // The answer may come after the popup was destroyed or shown again; acting on it then
        // would pay for the wrong fight.
        if (!p || p->showing_ != showing) return;
        p->videoRunning_ = false;
        // The button comes back even when the video was not watched, so the player can try again.
        if (engine::Button* b = p->btnX2.Get()) b->SetInteractable(true);
        if (!watched || p->doubled_ || p->left_) return;
        p->doubled_ = true;
        // Credit runs before the doubling because the first half is already in the balance. A win
        // of 3000 gets another 3000 here and the label then reads 6000; the other order would pay
        // 9000 in total.
        p->Credit(p->coinReward);
        p->coinReward *= 2;
        p->ShowReward();
        // Stops the delayed ShowNoThank, which could otherwise put the button back beside Next.
        p->CancelInvokes();
        if (engine::GameObject* o = p->objX2.Get()) o->SetActive(false);
        if (engine::GameObject* o = p->objNOThank.Get()) o->SetActive(false);
        if (engine::GameObject* o = p->objNext.Get()) o->SetActive(true);
    });
}

// Serves both the No Thanks and the Next button. Setting left_ first makes a second tap do nothing
// and keeps a late video answer from paying.
void PopupWinTournament::OnNext() {
    if (left_) return;
    left_ = true;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    auto params = std::make_shared<TournamentViewParams>();
    params->isWin = true;
    GameManager::I().ClearToMenu(ViewIndex::TournamentView, params);
    if (auto* m = engine::FindObjectOfType<InGameManager>()) m->ChangeScene();
    gameObject()->SetActive(false);
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;
}  // namespace

void PopupWinTournament::RegisterTemplate() {
    if (!engine::Templates::Has(DialogManager::kPopupWinTournament))
        engine::Templates::Register(DialogManager::kPopupWinTournament, Build);
}

GameObject* PopupWinTournament::Build(engine::Transform* parent) {
    GameObject* root = flowui::FullSizeNode("PopupWinTournament", parent);
    flowui::AddColourImage(root, Color{0, 0, 0, 0.72f});
    auto* p = root->AddComponent<PopupWinTournament>();
    engine::Ref<PopupWinTournament> ref = p;
    // The listener holds a Ref and a member pointer, so a click finds the popup at that moment or
    // is ignored.
    auto bind = [ref](engine::Button* b, void (PopupWinTournament::*fn)()) {
        b->onClick.AddListener([ref, fn] {
            if (PopupWinTournament* w = ref.Get()) (w->*fn)();
        });
    };

    GameObject* panel = flowui::Node("Content", root->transform(), {720, 480}, {0, -10});
    panel->AddComponent<art::SkinPanel>();
    engine::Transform* c = panel->transform();
    engine::Text* title = flowui::Label("Title", c, {640, 70}, {0, 178}, 52.0f, true);
    title->color = Color::Hex(0xffe26a);
    title->outline = true;
    title->outlineWidth = 3;
    p->localizeMonos.push_back(LocalizeMono::Key(title, "Win.Title", TypeText::ABC));
    engine::Text* sub = flowui::Label("Subtitle", c, {640, 40}, {0, 118}, 26.0f);
    sub->color = Color::Hex(0xc8d2f0);
    p->localizeMonos.push_back(LocalizeMono::Key(sub, "Tournament.WinFight", TypeText::Abc));

    GameObject* box = flowui::Node("CoinReward", c, {300, 120}, {0, 20});
    box->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    GameObject* icon = flowui::Node("ImgCoin", box->transform(), {70, 70}, {-90, 0});
    auto* coin = icon->AddComponent<engine::Image>();
    coin->SetSprite(art::Sprites::Get("icon/coin"));
    coin->preserveAspect = true;
    coin->raycastTarget = false;
    p->imgCoin = coin;
    engine::Text* value = flowui::Label("TxtCoinReward", box->transform(), {180, 60}, {40, 0}, 40.0f, true);
    value->color = Color::Hex(0xffe26a);
    value->outline = true;
    p->txtCoinReward = value;

    engine::Text* x2Label = nullptr;
    engine::Button* x2 = flowui::MakeButton("BtnX2", c, {0, -110}, true, &x2Label, {330, 86});
    p->localizeMonos.push_back(LocalizeMono::Key(x2Label, "Tournament.X2", TypeText::ABC));
    GameObject* video = flowui::Node("IconVideo", x2->transform(), {44, 44}, {-130, 0});
    auto* vid = video->AddComponent<engine::Image>();
    vid->SetSprite(art::Sprites::Get("icon/video"));
    vid->preserveAspect = true;
    vid->raycastTarget = false;
    bind(x2, &PopupWinTournament::OnX2);
    p->objX2 = x2->gameObject();
    p->btnX2 = x2;

    engine::Text* noLabel = nullptr;
    engine::Button* no = flowui::MakeButton("BtnNoThank", c, {0, -196}, false, &noLabel, {260, 60});
    p->localizeMonos.push_back(LocalizeMono::Key(noLabel, "Win.NoThanks", TypeText::Abc));
    bind(no, &PopupWinTournament::OnNext);
    p->objNOThank = no->gameObject();

    engine::Text* nextLabel = nullptr;
    // Stands on the same spot as the X2 button, which OnX2 hides before it shows this one.
    engine::Button* next = flowui::MakeButton("BtnNext", c, {0, -110}, true, &nextLabel, {300, 86});
    p->localizeMonos.push_back(LocalizeMono::Key(nextLabel, "Win.Next", TypeText::ABC));
    bind(next, &PopupWinTournament::OnNext);
    p->objNext = next->gameObject();
    next->gameObject()->SetActive(false);
    no->gameObject()->SetActive(false);
    root->SetActive(false);
    return root;
}

}  // namespace kf
