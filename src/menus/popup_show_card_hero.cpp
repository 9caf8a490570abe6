/*
 * Runs the reveal of a hero card from opening to closing, with an optional doubling by video.
 * Setup keeps the parameters, WalkIn resets the state and starts the card, and the card's
 * completion event reaches ItemComplete, which allows closing and may offer the video. OnX2 locks
 * closing again until the video's answer arrives. Card events and video answers come back later,
 * so each carries the value of showing_ from its start and is dropped if that has changed.
 */
#include "menus/popup_show_card_hero.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "progression/card_item.hpp"
#include "progression/progression_templates.hpp"
#include "services/ads_manager.hpp"

namespace kf {

namespace {
// A set videoRequest takes the place of the ad service. The done callback is moved into whichever
// of the two is used, so it is handed over once.
void AskVideo(const std::string& placement, std::function<void(bool)> done) {
    if (PopupShowCardHero::videoRequest)
        PopupShowCardHero::videoRequest(placement, std::move(done));
    else
        AdsManager::I().ShowRewardBasedVideo(placement, std::move(done));
}
}  // namespace

namespace Wait = engine::Wait;
using Popup::ShowReward::CardItem;
using Popup::ShowReward::ItemType;

void PopupShowCardHero::Setup(std::shared_ptr<DialogParams> dialogParams) {
    if (engine::Animator* a = anim.Get()) a->SetEnabled(false);  // no opening animation
    // Parameters of another type give a null _params, and OnShowCard then neither credits nor
    // shows a card.
    _params = std::dynamic_pointer_cast<PopupShowCardHeroParams>(dialogParams);
}

void PopupShowCardHero::WalkIn() {
    BaseDialog::WalkIn();
    // WalkIn and WalkOut both raise the number, so no two showings share one: the first runs as 1,
    // closing makes it 2 and the next opening 3. A callback that captured 1 matches neither.
    ++showing_;
    videoPending_ = false;
    doubled_ = false;
    complete_ = false;
    engine::Ref<PopupShowCardHero> self = this;
    if (engine::Button* b = btnClose.Get()) {
        // The dialog object can be shown more than once; without removing the old listeners, each
        // opening would add another call per tap.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (PopupShowCardHero* d = self.Get()) d->OnBack();
        });
    }
    if (engine::Button* b = btnVideoX2.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (PopupShowCardHero* d = self.Get()) d->OnX2();
        });
        b->gameObject()->SetActive(false);
        // An earlier showing may have ended while its video was pending, with the button still
        // disabled by OnX2.
        b->SetInteractable(true);
    }
    isSkipDevice = true;
    isReadyClose = false;
    if (engine::GameObject* t = objTaptap.Get()) t->SetActive(false);
    OnShowCard();
}

void PopupShowCardHero::OnShowCard() {
    if (!_params) return;
    // A card its caller has not paid is credited once, as it opens.
    if (!_params->isCredited && _params->value > 0) {
        DataManager::I().AddFragment(_params->ID, _params->value, kLocation);
        // The flag is set on the shared parameters, not on the dialog, so opening again with the
        // same object credits nothing more.
        _params->isCredited = true;
    }
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CARD);
    CardItem* card = cardItem.Get();
    // Without a card there is no completion event, so the reveal is finished at once; otherwise
    // isReadyClose would stay false and OnBack would keep refusing.
    if (!card) {
        ItemComplete();
        return;
    }
    card->OnShow(ItemType::HERO, _params->ID, _params->value);
    engine::Ref<PopupShowCardHero> self = this;
    const int showing = showing_;
    // The check of complete_ lets only the first completion of a showing through. A later event,
    // such as one from the card's replay after doubling, does not restart the hint or the button.
    card->OnShowComplete = [self, showing] {
        PopupShowCardHero* d = self.Get();
        if (d && d->showing_ == showing && !d->complete_) d->ItemComplete();
    };
}

// Closing is allowed at once, while the hint to tap follows a second later through WaitTaptap. The
// routine is started only if the object is active in the hierarchy.
void PopupShowCardHero::ItemComplete() {
    complete_ = true;
    isSkipDevice = false;
    isReadyClose = true;
    if (gameObject()->activeInHierarchy()) StartRoutine(WaitTaptap());
    if (engine::Button* b = btnVideoX2.Get()) b->gameObject()->SetActive(_params && _params->isX2 && !doubled_);
}

engine::Routine PopupShowCardHero::WaitTaptap() {
    co_await Wait::Realtime(1.0f);
    // Checked again after the wait, because a tap on the video button or a close during that
    // second clears isReadyClose, and the hint must then stay hidden.
    if (isReadyClose)
        if (engine::GameObject* t = objTaptap.Get()) t->SetActive(true);
}

// Works once per showing after a watched video, and one request at a time. While the answer is
// pending, isReadyClose is false, so a tap on the background cannot close the dialog before the
// result is credited.
void PopupShowCardHero::OnX2() {
    if (!_params || doubled_ || videoPending_ || !isShow) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (engine::Button* b = btnVideoX2.Get()) b->SetInteractable(false);
    isReadyClose = false;
    if (engine::GameObject* t = objTaptap.Get()) t->SetActive(false);
    videoPending_ = true;
    engine::Ref<PopupShowCardHero> self = this;
    const int showing = showing_;
    AskVideo("PopupShowCardHero", [self, showing](bool watched) {
        PopupShowCardHero* d = self.Get();
        // An answer after the showing ended grants nothing.
        if (!d || d->showing_ != showing || !d->videoPending_ || !d->isShow || !d->_params) return;
        // Cleared before anything is granted, so a second answer to the same request fails the
        // check above.
        d->videoPending_ = false;
        if (watched) {
            d->doubled_ = true;
            // Adds the original amount, not twice the amount: a card of 20 that is already in the
            // profile gets 20 more, 40 in total.
            DataManager::I().AddFragment(d->_params->ID, d->_params->value, kLocation);
            if (CardItem* c = d->cardItem.Get()) {
                auto keep = c->OnShowComplete;
                // The completion handler is taken off while the doubled profile is started and put
                // back afterwards, so an event raised inside that call does not reach
                // ItemComplete.
                c->OnShowComplete = nullptr;
                c->OnShowHeroProfile2(d->_params->ID, d->_params->value);
                c->OnShowComplete = keep;
            }
            if (engine::Button* b = d->btnVideoX2.Get()) b->gameObject()->SetActive(false);
        } else if (engine::Button* b = d->btnVideoX2.Get()) {
            // An unwatched video leaves doubled_ false, so the player can try again.
            b->SetInteractable(true);
        }
        // Closing is allowed again whether or not the video was watched.
        d->isReadyClose = true;
        if (engine::GameObject* t = d->objTaptap.Get()) t->SetActive(true);
    });
}

void PopupShowCardHero::OnBack() {
    if (!isReadyClose) return;
    // Cleared before hiding, so a second tap while the dialog closes does nothing.
    isReadyClose = false;
    DialogManager::Hide(this);
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
}

void PopupShowCardHero::WalkOut() {
    BaseDialog::WalkOut();
    // Stops a WaitTaptap still in its wait, which would otherwise switch the hint on after the
    // dialog has closed.
    StopAllRoutines();
    ++showing_;  // a late card event or video answer finds no showing
    if (CardItem* c = cardItem.Get()) c->OnShowComplete = nullptr;
}

engine::GameObject* PopupShowCardHero::Build(engine::Transform* parent) {
    using engine::Color;
    engine::GameObject* root = engine::GameObject::CreateUI("PopupShowCardHero", parent);
    root->rectTransform()->StretchToParent();
    root->AddComponent<engine::Image>()->color = Color{0.02f, 0.03f, 0.08f, 0.92f};
    auto* d = root->AddComponent<PopupShowCardHero>();
    // A tap anywhere closes once the card is shown.
    engine::GameObject* tapArea = flowui::FullSizeNode("BtnClose", root->transform());
    // The clear image gives the button a full-screen surface to be tapped. The card and the video
    // button are created later, so they lie above it.
    tapArea->AddComponent<engine::Image>()->color = Color::clear();
    d->btnClose = tapArea->AddComponent<engine::Button>();
    engine::Text* title = flowui::Label("Title", root->transform(), {700, 60}, {0, 300}, 40.0f, true);
    title->color = Color::Hex(0xffb23f);
    title->outline = true;
    LocalizeMono k;
    k.textsLocalize = title;
    k.key = "CardHero.Title";
    k.typeText = TypeText::ABC;
    d->localizeMonos.push_back(k);
    d->cardItem = ProgressionTemplates::BuildCard(root->transform(), {0, 20});
    engine::Text* videoLabel = nullptr;
    engine::Button* video =
        flowui::MakeButton("BtnVideoX2", root->transform(), {0, -232}, true, &videoLabel, {300, 78});
    d->btnVideoX2 = video;
    LocalizeMono v;
    v.textsLocalize = videoLabel;
    v.key = "CardHero.Double";
    v.typeText = TypeText::ABC;
    d->localizeMonos.push_back(v);
    // The video button and the hint both start hidden; ItemComplete and WaitTaptap bring them up.
    video->gameObject()->SetActive(false);
    engine::Text* tap = flowui::Label("TapTap", root->transform(), {700, 40}, {0, -310}, 26.0f);
    tap->color = Color::Hex(0xc8d2f0);
    tap->outline = true;
    LocalizeMono t;
    t.textsLocalize = tap;
    t.key = "CardHero.TapToClose";
    t.typeText = TypeText::Abc;
    d->localizeMonos.push_back(t);
    d->objTaptap = tap->gameObject();
    tap->gameObject()->SetActive(false);
    return root;
}

void PopupShowCardHero::RegisterTemplate() {
    const std::string path = std::string(DialogManager::kDialogRoot) + "/PopupShowCardHero";
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, Build);
}

}  // namespace kf
