/*
 * Shows a wheel of hero fragments that gives one spin per showing for a watched video, up to a
 * stored daily limit. The video's answer draws the segment and saves both the count and the
 * fragments before the wheel moves, so the turn and the card dialog after it only present a saved
 * result. A few flags decide which taps count, and a showing number ties each answer to the
 * showing that asked for it. A normal close fades out and then deactivates the object, and the
 * next OnEnable resets the state.
 */
#include "shop/popup_free_spin.hpp"

#include <algorithm>
#include <memory>

#include "art/icons_registry.hpp"
#include "art/lucky_wheel.hpp"
#include "art/ui_skin.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "menus/popup_show_card_hero.hpp"
#include "menus/select_map_view.hpp"
#include "progression/card_item2.hpp"
#include "progression/progression_templates.hpp"
#include "progression/reward_grant.hpp"
#include "services/ads_manager.hpp"
#include "shop/wheel_turn.hpp"

namespace kf {

namespace Wait = engine::Wait;
using engine::Color;
using engine::GameObject;
using engine::Localization;
using engine::Transform;
using engine::Vector2;
using Popup::ShowReward::CardData;
using Popup::ShowReward::CardItem2;
using Popup::ShowReward::ItemType;

// Weighted draw: r01 is scaled to the sum of the chances, then each chance is subtracted until one
// exceeds what is left. With chances 10, 30, 60 and r01 = 0.25, r starts at 25, the first entry
// leaves 15, and 30 > 15 picks index 1. Negative chances count as zero.
int PopupFreeSpin::GetID_Reward(const std::vector<RewardConfig>& entries, float r01) {
    if (entries.empty()) return 0;
    float sum = 0;
    for (const RewardConfig& e : entries) sum += static_cast<float>(std::max(0, e.chance));
    float r = r01 * sum;
    for (size_t i = 0; i < entries.size(); ++i) {
        const float w = static_cast<float>(std::max(0, entries[i].chance));
        // The strict comparison keeps an entry of chance zero from being picked when r is exactly
        // 0.
        if (w > r) return static_cast<int>(i);
        r -= w;
    }
    // Reached when r01 is 1, when rounding leaves a remainder, or when all chances are zero; the
    // last entry is then taken.
    return static_cast<int>(entries.size()) - 1;
}

// Despite the key's name the number counts spins used, upwards from 0.
int PopupFreeSpin::SpinsToday() { return engine::Prefs::GetInt(kRemainingKey, 0); }

void PopupFreeSpin::OnEnable() {
    // A new number for each showing makes a video answer asked for in an earlier one fail its
    // comparison.
    ++showing_;
    spun_ = false;
    videoPending_ = false;
    closing_ = false;
    isSpinning = false;
    refused_ = false;
    // The last close faded the group to 0, so without this a second showing would be invisible.
    if (engine::CanvasGroup* g = anim.Get()) g->alpha = 1.0f;
    if (SpinsToday() >= kSpinsPerDay) {
        // The day's spins are used: the popup goes at once.
        engine::log::Infof("[PopupFreeSpin] {} free spins used today; none offered", SpinsToday());
        // Only noted here; Update does the closing, so the object is not deactivated from inside
        // its own OnEnable.
        refused_ = true;
        return;
    }
    engine::Ref<PopupFreeSpin> self = this;
    if (engine::Button* b = btnVideo.Get()) {
        // OnEnable runs at every showing, so without clearing first a tap would call the handler
        // once for each showing so far.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (PopupFreeSpin* p = self.Get()) p->OnSpineVideo();
        });
        // A spin in an earlier showing left the button disabled.
        b->SetInteractable(true);
    }
    if (engine::Button* b = btnClose.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (PopupFreeSpin* p = self.Get()) p->OnBack();
        });
    }
    for (size_t i = 0; i < configHero.size(); ++i) {
        // The entry is set for the selected map before the tile reads it, and the draw later uses
        // these same entries, so tile and prize agree.
        configHero[i].OnHero(SelectMapView::MapSelected);
        if (i < cardItem.size())
            if (CardItem2* tile = cardItem[i].Get())
                tile->OnShowItem(configHero[i].currencyType, configHero[i].idHero, configHero[i].amount);
    }
    if (engine::Text* t = txtFree.Get()) t->SetText(Localization::Get("Menu.Free"));
    if (engine::Text* t = txtCancel.Get()) t->SetText(Localization::Get("Other.Cancel"));
    if (engine::Text* t = txtRemaining.Get()) t->SetText(Localization::Get("Other.Remaining"));
    ShowRemaining();
}

void PopupFreeSpin::OnDisable() {
    // Stopping the turn midway costs the player nothing, as its reward was stored before it began.
    turn_.Kill();
    isSpinning = false;
}

void PopupFreeSpin::Update() {
    if (refused_) {
        refused_ = false;
        OnClose();
    }
}

void PopupFreeSpin::ShowRemaining() {
    if (engine::Text* t = txtRemainingValue.Get()) t->SetText(std::to_string(SpinsToday()) + "/5");
}

void PopupFreeSpin::OnSpineVideo() {
    // spun_ stays set until the next OnEnable, which is what limits a showing to one spin.
    if (isSpinning || spun_ || videoPending_ || closing_) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // Set before the request because the answer checks it, and a request may answer at once.
    videoPending_ = true;
    engine::Ref<PopupFreeSpin> self = this;
    const int showing = showing_;
    auto answer = [self, showing](bool watched) {
        PopupFreeSpin* p = self.Get();
        // An answer after the popup closed (or was shown again) grants nothing.
        if (!p || p->showing_ != showing || !p->videoPending_ || p->closing_ || !p->gameObject()->activeInHierarchy())
            return;
        // Cleared before the watched test, so an unfinished video leaves the button ready for
        // another try, while a repeated answer is ignored.
        p->videoPending_ = false;
        if (!watched) return;
        // Read again rather than trusted from OnEnable, since the count may have changed while the
        // video played.
        const int used = SpinsToday();
        if (used >= kSpinsPerDay) {
            engine::log::Infof("[PopupFreeSpin] The day's free spins ran out during the video; nothing granted");
            return;
        }
        const int k = GetID_Reward(p->configHero, engine::Random::Game().Range(0.0f, 1.0f));
        const RewardConfig& won = p->configHero[static_cast<size_t>(k)];
        CardData card = CardData::Of(ItemType::HERO, won.idHero, won.amount);
        {
            // The day's count and the segment's fragments are one commit: the wheel only shows it.
            engine::Prefs::Transaction tx;
            engine::Prefs::SetInt(kRemainingKey, used + 1);
            GrantReward(card, kLocation);
            tx.Commit();
        }
        p->spun_ = true;
        p->ShowRemaining();
        if (engine::Button* b = p->btnVideo.Get()) b->SetInteractable(false);
        p->RequestSpin(k);
    };
    // A handler set in videoRequest takes the place of the ad service and receives the same
    // placement and answer.
    if (videoRequest)
        videoRequest(kVideoPlacement, answer);
    else
        AdsManager::I().ShowRewardBasedVideo(kVideoPlacement, answer);
}

// Turns the wheel to segment k, which is already drawn and paid. Without a wheel object the end
// step runs at once, so the reward is still shown. isSpinning stays set until CRGetReward clears
// it, and meanwhile OnBack does nothing.
void PopupFreeSpin::RequestSpin(int k) {
    AudioManager::I().PlaySound(MenuSoundIndex::SPIN);
    isSpinning = true;
    const WheelTurn turn = WheelTurn::Draw(k, engine::Random::Game());
    engine::Ref<PopupFreeSpin> self = this;
    auto done = [self, k] {
        PopupFreeSpin* p = self.Get();
        if (p && p->gameObject()->activeInHierarchy()) p->StartRoutine(p->CRGetReward(k));
    };
    if (engine::Transform* wheel = RotateObject.Get())
        turn_ = PlayWheelTurn(wheel, turn, done);
    else
        done();
}

engine::Routine PopupFreeSpin::CRGetReward(int k) {
    co_await Wait::Seconds(0.5f);
    const RewardConfig won = configHero[static_cast<size_t>(std::clamp(k, 0, static_cast<int>(configHero.size()) - 1))];
    auto params = std::make_shared<PopupShowCardHeroParams>();
    params->ID = won.idHero;
    params->value = won.amount;
    params->isX2 = false;
    params->isCredited = true;  // paid at the video's answer
    DialogManager::Show(DialogIndex::PopupShowCardHero, params);
    // Must come before either path to OnBack below, which returns early while a spin is on and
    // would leave the popup open.
    isSpinning = false;
    engine::Ref<PopupFreeSpin> self = this;
    BaseDialog* shown = DialogManager::CurrentDialog();
    // The current dialog is checked to be the card dialog and shown, so the close handler is not
    // hung on some other dialog.
    if (shown && shown->dialogID == DialogIndex::PopupShowCardHero && shown->isShow)
        shown->AddOnClose([self] {
            if (PopupFreeSpin* p = self.Get()) p->OnBack();
        });
    else
        OnBack();  // no card dialog here: the popup closes by itself all the same
}

void PopupFreeSpin::OnBack() {
    if (isSpinning || closing_) return;
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    // Set before the fade starts, so a second tap cannot start another one and a video answer
    // arriving meanwhile is dropped.
    closing_ = true;
    StartRoutine(IEClose());
}

engine::Routine PopupFreeSpin::IEClose() {
    if (engine::CanvasGroup* g = anim.Get())
        engine::Tweens::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, kCloseSeconds, g);
    // Waits as long as the fade lasts, so the object goes off only once it is transparent.
    co_await Wait::Seconds(kCloseSeconds);
    OnClose();
}

void PopupFreeSpin::OnClose() { gameObject()->SetActive(false); }

// ---- Layout ----

namespace {
// Returns the label it was given, so it can wrap the call that creates it.
engine::Text* Outlined(engine::Text* t, Color colour = Color::white()) {
    t->color = colour;
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 3;
    return t;
}
}  // namespace

GameObject* PopupFreeSpin::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("PopupFreeSpin", parent);
    flowui::AddColourImage(root, Color{0.02f, 0.03f, 0.08f, 0.82f});
    // Deactivated before the popup component is added, so the popup is built hidden and its
    // buttons and tiles are in place by the time it is shown.
    root->SetActive(false);
    auto* popup = root->AddComponent<PopupFreeSpin>();
    popup->anim = root->AddComponent<engine::CanvasGroup>();

    engine::Text* title =
        Outlined(flowui::Label("Title", root->transform(), {520, 64}, {330, 220}, 48.0f, true), Color::Hex(0xffb23f));
    title->SetText(engine::unicode::ToUpper(Localization::Get("FreeSpin.Title")));
    engine::Text* info = Outlined(flowui::Label("Info", root->transform(), {460, 90}, {330, 140}, 26.0f));
    info->SetText(Localization::Get("FreeSpin.Info"));

    // The wheel, its eight tiles and the pointer.
    GameObject* spin = flowui::Node("Spin", root->transform(), {520, 520}, {-270, -10});
    GameObject* glow = flowui::Node("Glow", spin->transform(), {600, 600});
    flowui::AddColourImage(glow, Color{1.0f, 0.8f, 0.3f, 0.12f}, 300)->raycastTarget = false;
    GameObject* wheel = flowui::Node("RotateObject", spin->transform(), {500, 500});
    wheel->AddComponent<art::LuckyWheel>()->raycastTarget = false;
    popup->RotateObject = wheel->transform();
    for (int i = 0; i < kSegments; ++i) {
        GameObject* seg = flowui::Node("Segment" + std::to_string(i), wheel->transform(), {100, 130},
                                       art::LuckyWheel::SegmentCentre(i, 250, 0.6f));
        // Each tile is turned an eighth of a circle further than the one before: segment 3 gets
        // -135 degrees. As children of the wheel, the tiles turn with it.
        seg->transform()->SetLocalRotationZ(-45.0f * static_cast<float>(i));
        CardItem2* tile = ProgressionTemplates::BuildTile(seg->transform(), i, {0, 0});
        tile->transform()->SetLocalScale({0.56f, 0.56f, 1});
        // Pushed in segment order, because OnEnable pairs tile i with configHero[i].
        popup->cardItem.push_back(tile);
    }
    // Parented to the spin node, not to the wheel, so it stands still while the wheel turns
    // beneath it.
    GameObject* pointer = flowui::Node("Pointer", spin->transform(), {54, 66}, {0, 262});
    pointer->AddComponent<art::LuckyWheelPointer>()->raycastTarget = false;

    // The day's count and the two buttons.
    engine::Text* remaining =
        Outlined(flowui::Label("TxtRemaining", root->transform(), {260, 40}, {270, 50}, 28.0f), Color::Hex(0xc8d2f0));
    popup->txtRemaining = remaining;
    engine::Text* value = Outlined(
        flowui::Label("TxtRemainingValue", root->transform(), {120, 40}, {450, 50}, 30.0f, true), Color::Hex(0xffe26a));
    popup->txtRemainingValue = value;
    engine::Text* freeLabel = nullptr;
    engine::Button* video = flowui::MakeButton("BtnVideo", root->transform(), {330, -60}, true, &freeLabel, {300, 90});
    freeLabel->rectTransform()->anchoredPosition = {26, 0};
    freeLabel->fontSize = 34;
    GameObject* icon = flowui::Node("Video", video->transform(), {52, 52}, {-92, 0});
    auto* img = icon->AddComponent<engine::Image>();
    img->SetSprite(art::ArtSprites::Get("icon/video"));
    img->preserveAspect = true;
    // The icon lies over the button, so it must not catch the taps meant for it.
    img->raycastTarget = false;
    popup->btnVideo = video;
    popup->txtFree = freeLabel;
    engine::Text* cancelLabel = nullptr;
    engine::Button* cancel =
        flowui::MakeButton("BtnClose", root->transform(), {330, -180}, false, &cancelLabel, {240, 72});
    popup->btnClose = cancel;
    popup->txtCancel = cancelLabel;
    return root;
}

void PopupFreeSpin::RegisterTemplate() {
    // The check makes repeated calls harmless: the template is registered once.
    if (!engine::Templates::Has(kTemplate)) engine::Templates::Register(kTemplate, Build);
}

}  // namespace kf
