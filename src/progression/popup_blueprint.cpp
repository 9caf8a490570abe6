/*
 * Builds and runs a one-shot popup in which a tap on one of four cards grants a fragment of a
 * random hero. Build lays out the nodes and fills the references; Show must follow, because the
 * listeners are attached there. A tap goes through OpenCard, which stores the fragment before the
 * reveal, and the exit button appears a short wait later. Exit leads to the unlock offer or to
 * OnClose, which calls the callback and destroys the object. isOpen, unlockShown_ and closed_
 * steer this path and are not cleared here.
 */
#include "progression/popup_blueprint.hpp"

#include "art/icons_registry.hpp"
#include "art/ui_skin.hpp"
#include "engine/base/log.hpp"
#include "engine/base/random.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "shop/shop_view.hpp"

namespace kf {

namespace Wait = engine::Wait;
using engine::Color;
using engine::GameObject;
using engine::Localization;
using engine::Transform;
using engine::Vector2;

namespace {
// Null while the hero table is not loaded, so callers check the result before reading from it.
const HeroDataRecord* Hero(int id) {
    const auto& heroes = ConfigDataManager::configHeroData;
    return heroes ? heroes->At(id, "PopupBlueprint") : nullptr;
}
}  // namespace

// Old listeners go before new ones are added, so a repeated call does not make one tap run a
// handler twice. Each handler looks the popup up through a Ref and does nothing once it is gone.
void PopupBlueprint::Show(std::function<void()> close) {
    onClose = std::move(close);
    engine::Ref<PopupBlueprint> self = this;
    auto bind = [self](engine::Button* b, void (PopupBlueprint::*fn)()) {
        if (!b) return;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, fn] {
            if (PopupBlueprint* p = self.Get()) (p->*fn)();
        });
    };
    bind(btnExit.Get(), &PopupBlueprint::OnExit);
    bind(btnVideoAds.Get(), &PopupBlueprint::OnVideoAds);
    bind(btnUnlock.Get(), &PopupBlueprint::OnUnlockCharacter);
    for (auto* b : {btnExit.Get(), btnVideoAds.Get()})
        if (b) b->gameObject()->SetActive(false);
    for (auto& ref : cards)
        if (engine::Button* card = ref.Get()) {
            card->gameObject()->SetActive(true);
            engine::Ref<engine::Transform> at = card->transform();
            card->onClick.RemoveAllListeners();
            card->onClick.AddListener([self, at] {
                PopupBlueprint* p = self.Get();
                if (p && at) p->OpenCard(at.Get());
            });
        }
    rewardCard.Off();
    unlockCard.Off();
    isVideoAds = false;
}

// isOpen is set only after the table check, so a tap that finds no heroes leaves the cards open
// for another try. A null tfCard is allowed: no card is hidden and the reward is not moved.
bool PopupBlueprint::OpenCard(engine::Transform* tfCard) {
    if (isOpen || closed_) return false;
    const auto& heroes = ConfigDataManager::configHeroData;
    const int count = heroes ? static_cast<int>(heroes->records.size()) : 0;
    if (count <= 0) {
        engine::log::Warnf("[PopupBlueprint] No hero table; no card opens");
        return false;
    }
    isOpen = true;
    if (tfCard) tfCard->gameObject()->SetActive(false);
    const BlueprintItem item{engine::Random::Game().Range(0, count), 1};
    {
        // Stored before the reveal starts, so closing the popup during the wait does not lose the
        // fragment.
        engine::Prefs::Transaction tx;
        DataManager::I().AddFragment(item.id, item.value, kLocation);
        tx.Commit();
    }
    engine::GameObject* shown = rewardCard.objReward.Get();
    engine::RectTransform* from = tfCard ? tfCard->gameObject()->rectTransform() : nullptr;
    engine::RectTransform* to = shown ? shown->rectTransform() : nullptr;
    if (from && to) {
        to->anchoredPosition =
            from->anchoredPosition;  // the cards are siblings: the reward takes the tapped one's place
        rewardCard.Show(item);
    } else if (tfCard) {
        rewardCard.Show(item, tfCard->position());
    } else {
        rewardCard.Show(item);
    }
    // Merging happens only in video mode and only with the first entry: hero 4 with value 1
    // becomes value 2 when hero 4 is drawn again. Any other draw is appended, and
    // CheckUnlockCharacter walks the list in that order.
    if (isVideoAds && !rewardItems.empty() && rewardItems.front().id == item.id)
        rewardItems.front().value += item.value;
    else
        rewardItems.push_back(item);
    // The routine is started only on an active object. On an inactive one the buttons are turned
    // on at once, since otherwise no exit would appear.
    if (gameObject()->activeInHierarchy())
        StartRoutine(IEShowReward());
    else
        OnEventReward();
    return true;
}

engine::Routine PopupBlueprint::IEShowReward() {
    co_await Wait::Realtime(0.6f);
    OnEventReward();
    OnRewardComplete();
}

void PopupBlueprint::OnEventReward() {
    if (isVideoAds) return;
    if (engine::Button* b = btnExit.Get()) b->gameObject()->SetActive(true);
    if (engine::Button* b = btnVideoAds.Get()) b->gameObject()->SetActive(true);
}

void PopupBlueprint::OnVideoAds() { engine::log::Infof("show video ads"); }

// The first press runs the unlock check; once the offer is up, the next press closes the popup
// whether or not the hero was unlocked.
void PopupBlueprint::OnExit() {
    if (unlockShown_) {
        OnClose();
        return;
    }
    CheckUnlockCharacter();
}

bool PopupBlueprint::CheckUnlockCharacter() {
    DataManager& data = DataManager::I();
    for (const BlueprintItem& item : rewardItems) {
        const HeroDataRecord* hero = Hero(item.id);
        // Skips a hero without a record, one already unlocked and one short of fragments: a stock
        // of 9 is skipped, 10 passes. The stock comes from DataManager, so fragments owned before
        // this popup count too.
        if (!hero || hero->getUnlocked() || data.GetFragment(item.id) <= fragToUnlock - 1) continue;
        unlockCharId = item.id;
        unlockCard.Show(item);
        if (engine::Text* t = unlockCard.txtRewardValue.Get())
            t->SetText(std::to_string(data.GetFragment(item.id)) + "/" + std::to_string(fragToUnlock));
        if (engine::Text* t = txtUnlockName.Get()) t->SetText(Localization::Get("Blueprint.Unlock", hero->name));
        if (engine::Button* b = btnUnlock.Get()) b->gameObject()->SetActive(true);
        unlockShown_ = true;
        return true;
    }
    OnClose();
    return false;
}

// unlockCharId stays -1 until an offer shows, so an early call does nothing. After a refusal the
// card and button stay up for another try.
void PopupBlueprint::OnUnlockCharacter() {
    if (unlockCharId < 0) return;
    // The hero shop's own unlock: it refuses with its message while the hero's requirement is not met.
    if (ShopView::UnlockWithFragments(unlockCharId)) {
        unlockCard.Off();
        if (engine::Button* b = btnUnlock.Get()) b->gameObject()->SetActive(false);
    }
}

void PopupBlueprint::OnClose() {
    if (closed_) return;
    // Set before the callback runs, so a callback that leads back here returns at once. The object
    // is destroyed only after the callback has finished.
    closed_ = true;
    if (onClose) {
        auto fn = std::move(onClose);
        onClose = nullptr;
        fn();
    }
    engine::Destroy(gameObject());
}

// ---- Layout ----

namespace {
engine::Text* Outlined(engine::Text* t, Color colour = Color::white()) {
    t->color = colour;
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 3;
    return t;
}

// The card comes back switched off. Icon, rank and value are children of objReward, so switching
// that node shows or hides them together.
BlueprintCard MakeCard(Transform* parent, const char* name, Vector2 at) {
    BlueprintCard card;
    GameObject* go = flowui::Node(name, parent, {200, 270}, at);
    auto* bg = go->AddComponent<engine::Image>();
    bg->shape = engine::ImageShape::RoundedRect;
    bg->cornerRadius = 22;
    bg->color = Color::Hex(0xfdf0c8);
    bg->outlineWidth = 4;
    bg->outlineColor = Color::Hex(0x10131f);
    card.imgRewardCardBg = bg;
    GameObject* icon = flowui::Node("Icon", go->transform(), {160, 180}, {0, 28});
    auto* img = icon->AddComponent<engine::Image>();
    img->preserveAspect = true;
    img->raycastTarget = false;
    card.imgRewardIcon = img;
    GameObject* rank = flowui::Node("Frag", go->transform(), {48, 48}, {-70, 104});
    auto* frag = rank->AddComponent<engine::Image>();
    frag->SetSprite(art::ArtSprites::Get("icon/fragment"));
    frag->preserveAspect = true;
    card.imgRewardRank = frag;
    card.txtRewardValue =
        Outlined(flowui::Label("Value", go->transform(), {190, 50}, {0, -96}, 38.0f, true), Color::Hex(0xffb23f));
    card.objReward = go;
    go->SetActive(false);
    return card;
}
}  // namespace

GameObject* PopupBlueprint::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("PopupBlueprint", parent);
    flowui::AddColourImage(root, Color{0.02f, 0.03f, 0.08f, 0.92f});
    auto* p = root->AddComponent<PopupBlueprint>();
    engine::Text* title =
        Outlined(flowui::Label("Title", root->transform(), {800, 64}, {0, 290}, 48.0f, true), Color::Hex(0xffb23f));
    title->SetText(engine::unicode::ToUpper(Localization::Get("Blueprint.Title")));
    // The centres lie 260 apart around the middle: x is -390, -130, 130 and 390.
    for (int i = 0; i < 4; ++i) {
        engine::Text* mark = nullptr;
        engine::Button* card =
            flowui::MakeButton("Card" + std::to_string(i), root->transform(),
                               {-390.0f + 260.0f * static_cast<float>(i), 30}, false, &mark, {200, 270});
        // The button's own label is emptied because the large mark replaces it; the mark ignores
        // raycasts so that a tap on it reaches the button.
        mark->SetText("");
        engine::Text* big =
            Outlined(flowui::Label("Mark", card->transform(), {160, 200}, {0, 0}, 120.0f, true), Color::Hex(0xffd24a));
        big->SetText("?");
        big->raycastTarget = false;
        p->cards.push_back(card);
    }
    p->rewardCard = MakeCard(root->transform(), "RewardCard", {0, 30});
    p->unlockCard = MakeCard(root->transform(), "UnlockCard", {0, 30});
    p->imgUnlockValueBg = p->unlockCard.imgRewardCardBg;
    // This text hangs under the unlock card and shows or hides with it, while BtnUnlock hangs
    // under the root and must be switched separately.
    engine::Text* unlockName = Outlined(
        flowui::Label("TxtUnlock", p->unlockCard.objReward.Get()->transform(), {600, 44}, {0, 180}, 32.0f, true));
    p->txtUnlockName = unlockName;
    engine::Text* unlockLabel = nullptr;
    engine::Button* unlock =
        flowui::MakeButton("BtnUnlock", root->transform(), {0, -200}, true, &unlockLabel, {260, 76});
    unlockLabel->SetText(engine::unicode::ToUpper(Localization::Get("Heroes.Unlock")));
    unlock->gameObject()->SetActive(false);
    p->btnUnlock = unlock;
    engine::Text* videoLabel = nullptr;
    engine::Button* video =
        flowui::MakeButton("BtnVideoAds", root->transform(), {-160, -290}, true, &videoLabel, {260, 72});
    videoLabel->SetText(Localization::Get("Revive.Video"));
    p->btnVideoAds = video;
    engine::Text* exitLabel = nullptr;
    engine::Button* exit = flowui::MakeButton("BtnExit", root->transform(), {160, -290}, false, &exitLabel, {260, 72});
    exitLabel->SetText(engine::unicode::ToUpper(Localization::Get("Common.Close")));
    p->btnExit = exit;
    return root;
}

// Can be called repeatedly: an existing registration under kTemplate is left alone.
void PopupBlueprint::RegisterTemplate() {
    if (!engine::Templates::Has(kTemplate)) engine::Templates::Register(kTemplate, Build);
}

}  // namespace kf
