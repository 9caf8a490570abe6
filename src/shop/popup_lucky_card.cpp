/*
 * Deals three rewards onto three cards, follows which are taken and turns the rest over on
 * closing. Each switching on runs OnEnable, which resets the texts, subscribes to OnOpenCard and
 * calls OnShow to draw the amounts and spread them over the cards. A taken card raises OnOpenCard,
 * and OnOpenCardEvent then moves the others on by their state. IEClose reveals what is left and
 * switches the popup off, which ends the subscription. Build makes the whole widget tree in code
 * and is registered as a template.
 */
#include "shop/popup_lucky_card.hpp"

#include <algorithm>

#include "art/chest_rig.hpp"
#include "art/icons_registry.hpp"
#include "art/ui_skin.hpp"
#include "engine/anim/animation_state.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "menus/select_map_view.hpp"
#include "services/ads_manager.hpp"

namespace kf::Popup::LuckyCard {

using engine::Color;
using engine::GameObject;
using engine::Localization;
using engine::Transform;
using engine::Vector2;

// The upper bounds are excluded, as in the card draw of OnShow. A final boss in chapter 2 gives
// 6000 to 8999 coins, 70 to 119 gems and 11 to 15 fragments; an ordinary boss in chapter 0 gives
// 1000 to 1999, 30 to 49 and 2 to 4. Reordering the draws changes what a given seed yields.
PopupLuckyCard::Deal PopupLuckyCard::DealAmounts(bool final, int map, const std::function<int()>& pickHero,
                                                 engine::Random& rng) {
    // Without the clamp an unset chapter of -1 would take 2000 coins off, turning a draw of 1000
    // into -1000.
    const int m = std::max(0, map);
    Deal d;
    d.coins = (final ? rng.Range(2000, 5000) : rng.Range(1000, 2000)) + 2000 * m;
    d.gems = (final ? rng.Range(50, 100) : rng.Range(30, 50)) + 10 * m;
    // Hero 0 stands in when no picker is passed.
    d.hero = pickHero ? pickHero() : 0;
    d.fragments = (final ? rng.Range(5, 10) : rng.Range(2, 5)) + 3 * m;
    return d;
}

// `done` is moved into exactly one of the two routes, so the caller must not count on it
// afterwards.
void PopupLuckyCard::AskVideo(std::function<void(bool)> done) {
    if (videoRequest)
        videoRequest(kVideoPlacement, std::move(done));
    else
        AdsManager::I().ShowRewardBasedVideo(kVideoPlacement, std::move(done));
}

void PopupLuckyCard::OnEnable() {
    // Counted up before anything else, so a video asked for in an earlier showing carries a number
    // that no longer matches.
    ++showing_;
    closing_ = false;
    for (auto& ref : txtOpen)
        if (engine::Text* t = ref.Get()) t->SetText(engine::unicode::ToUpper(Localization::Get("Chest.Open")));
    if (engine::Text* t = txtBest.Get()) t->SetText(engine::unicode::ToUpper(Localization::Get("Other.BestPrize")));
    if (engine::Text* t = txtNote.Get()) t->SetText(Localization::Get("LuckyCard.Note"));
    engine::Ref<PopupLuckyCard> self = this;
    // The id doubles as the subscribed flag: a second listener would make one taken card run
    // OnOpenCardEvent twice.
    if (!openListener_)
        openListener_ = OnOpenCard.Add([self] {
            if (PopupLuckyCard* p = self.Get()) p->OnOpenCardEvent();
        });
    OnShow();
    if (engine::SkeletonGraphic* sg = skeletonGraphic.Get()) {
        // The start animation plays once, and the looping idle is queued behind it on the same
        // track.
        sg->SetAnimation(0, animStart, false);
        if (engine::AnimationState* st = sg->state()) st->AddAnimation(0, "idle_open", true);
    }
    if (engine::Button* b = btnClose.Get()) {
        // IEClose hides this button, so a second showing has to bring it back.
        b->gameObject()->SetActive(true);
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            PopupLuckyCard* p = self.Get();
            // closing_ keeps a second tap from starting another IEClose while the first one waits.
            if (p && !p->closing_) p->StartRoutine(p->IEClose());
        });
    }
}

void PopupLuckyCard::OnDisable() {
    if (openListener_) OnOpenCard.Remove(openListener_);
    openListener_ = 0;
}

void PopupLuckyCard::OnShow() {
    // Three kinds are dealt one per card, so any other number of cards can't be served. An empty
    // list returns silently; a wrong count is logged.
    if (cardItems.size() != 3) {
        if (!cardItems.empty())
            engine::log::Warnf("[PopupLuckyCard] {} cards instead of three; none dealt", cardItems.size());
        return;
    }
    GameManager& gm = GameManager::I();
    const int level = SelectMapView::LevelSelected;
    const int map = SelectMapView::MapSelected;
    auto& rng = engine::Random::Game();
    // All amounts are drawn before the kinds, so where a reward lands has no effect on its size.
    const Deal deal = DealAmounts(
        gm.isFinalBoss(level), map, [&gm] { return gm.RandomHero(); }, rng);
    std::vector<CurrencyType> kinds = {CurrencyType::GEM, CurrencyType::GOLD, CurrencyType::FRAGMENT};
    for (size_t i = 0; i < cardItems.size(); ++i) {
        CardItem* card = cardItems[i].Get();
        if (!card) continue;
        card->ID = static_cast<int>(i);
        card->popupParent = this;
        // An earlier showing leaves the cards taken or revealed; each must be FREE again before
        // its face is refreshed below.
        card->state = CardItem::STATE::FREE;
        card->BindButtons();
        // Draws without putting back, so no kind comes twice. For example, pick 1 of {GEM, GOLD,
        // FRAGMENT} gives GOLD; pick 1 of the remaining {GEM, FRAGMENT} gives FRAGMENT; the last
        // card can only draw index 0, GEM. An empty card slot is skipped before this and uses up
        // no kind.
        const size_t pick = static_cast<size_t>(rng.Range(0, static_cast<int>(kinds.size())));
        const CurrencyType kind = kinds[pick];
        kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(pick));
        switch (kind) {
            case CurrencyType::GEM:
                // Gems and coins belong to no hero, hence -1; only the fragments carry the drawn
                // hero's number.
                card->OnRefreshUI(deal.gems, kind, -1);
                break;
            case CurrencyType::GOLD:
                card->OnRefreshUI(deal.coins, kind, -1);
                break;
            default:
                card->OnRefreshUI(deal.fragments, kind, deal.hero);
                break;
        }
    }
}

// The taken card must already be UNLOCKED when the event is raised, since one still FREE would be
// locked here with the others. After the first take the states go from UNLOCKED, FREE, FREE to
// UNLOCKED, LOCKED_VIDEO, LOCKED_VIDEO with one counted; later takes find none FREE and only
// count.
void PopupLuckyCard::OnOpenCardEvent() {
    int taken = 0;
    for (auto& ref : cardItems) {
        CardItem* card = ref.Get();
        if (!card) continue;
        if (card->state == CardItem::STATE::FREE) {
            card->state = CardItem::STATE::LOCKED_VIDEO;
            card->OnRefreshUI();
        }
        if (card->state == CardItem::STATE::UNLOCKED) ++taken;
    }
    if (taken == 3)
        if (engine::Text* t = txtNote.Get()) t->SetText(Localization::Get("LuckyCard.Done"));
}

// Waits 1.5 seconds when at least one card was turned, so the player can see what was left, and
// 0.1 when all three were already taken.
engine::Routine PopupLuckyCard::IEClose() {
    closing_ = true;
    bool turned = false;
    for (auto& ref : cardItems) {
        CardItem* card = ref.Get();
        if (!card || card->state == CardItem::STATE::UNLOCKED) continue;
        // A state apart from UNLOCKED, which marks the cards the player took. The refresh hands
        // the card its own stored value, currency and hero, so it shows what was really dealt to
        // it.
        card->state = CardItem::STATE::UNLOCKED_2;
        card->OnRefreshUI(card->value, card->currency, card->IDHero);
        turned = true;
    }
    if (auto* b = btnClose.Get()) b->gameObject()->SetActive(false);
    co_await engine::Wait::Seconds(turned ? kRevealSeconds : kPlainCloseSeconds);
    // Comes last because switching off is what tells the battle HUD to go on; earlier, the turned
    // cards would not be seen.
    gameObject()->SetActive(false);
}

// Only sound and animation: no card or reward changes, and each tap plays it again.
void PopupLuckyCard::OpenChest() {
    AudioManager::I().PlaySound(MenuSoundIndex::OPEN_CHEST);
    if (engine::SkeletonGraphic* sg = skeletonGraphic.Get()) {
        sg->SetAnimation(0, animOpen, false);
        if (engine::AnimationState* st = sg->state()) st->AddAnimation(0, animEnd, false);
    }
}

// ---- Layout ----

namespace {

// Changes the given text in place and returns the same pointer, so it can wrap a Label call. The
// text must not be null.
engine::Text* Outlined(engine::Text* t, Color colour = Color::white()) {
    t->color = colour;
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 3;
    return t;
}

// A null sprite name leaves the image without a picture. The images take no raycasts, so an icon
// lying on a button doesn't swallow its taps.
engine::Image* Picture(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const char* sprite) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    if (sprite) img->SetSprite(art::ArtSprites::Get(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// Builds a card from a back, with the question mark and two buttons, and a face that starts
// hidden. Both button labels go into the popup's txtOpen, six in all for three cards, and get
// their text in OnEnable. The card's own fields are filled here, so its code finds the widgets
// without searching.
CardItem* BuildCard(PopupLuckyCard* popup, Transform* parent, int i, Vector2 at) {
    GameObject* go = flowui::Node("CardItem" + std::to_string(i), parent, {250, 340}, at);
    auto* card = go->AddComponent<CardItem>();
    auto* bg = go->AddComponent<engine::Image>();
    bg->shape = engine::ImageShape::RoundedRect;
    bg->cornerRadius = 26;
    bg->outlineWidth = 4;
    bg->outlineColor = Color::Hex(0x10131f);
    bg->shadowOffset = {0, -6};
    bg->useGradient = true;
    bg->gradientTop = Color::white();
    bg->gradientBottom = Color{0.75f, 0.75f, 0.8f, 1};
    card->imgBackground = bg;
    bg->color = card->spriteBG[0];

    // The back: a big question mark under the turn buttons.
    engine::Text* mark =
        Outlined(flowui::Label("Back", go->transform(), {200, 160}, {0, 40}, 130.0f, true), Color::Hex(0xffd24a));
    mark->SetText("?");
    mark->raycastTarget = false;
    engine::Text* freeLabel = nullptr;
    engine::Button* free = flowui::MakeButton("BtnFree", go->transform(), {0, -112}, true, &freeLabel, {200, 70});
    card->btnFree = free;
    popup->txtOpen.push_back(freeLabel);
    engine::Text* videoLabel = nullptr;
    engine::Button* video =
        flowui::MakeButton("BtnVideoAds", go->transform(), {0, -112}, false, &videoLabel, {200, 70});
    // Moved right to make room for the video icon at the button's left end.
    videoLabel->rectTransform()->anchoredPosition = {22, 0};
    Picture("Video", video->transform(), {40, 40}, {-66, 0}, "icon/video");
    card->btnVideoAds = video;
    popup->txtOpen.push_back(videoLabel);
    // The two buttons share one spot, so only one may show; the free one comes first.
    video->gameObject()->SetActive(false);

    // The face: the reward and the tick of a taken card.
    GameObject* face = flowui::Node("Face", go->transform(), {250, 340});
    // Despite its name, objLock holds the card's face: both reward layouts and the tick hang under
    // it.
    card->objLock = face;
    GameObject* money = flowui::Node("Money", face->transform(), {250, 340});
    card->imgIconCoin = Picture("Icon", money->transform(), {130, 130}, {0, 40}, "icon/coin");
    // Entry 0 is the money layout and entry 1 the hero layout, each with its own root, icon and
    // value text. Both fill the whole face, so they lie on top of each other.
    card->typeReward[0].obj = money;
    card->typeReward[0].imgIcon = card->imgIconCoin;
    card->typeReward[0].txtValue =
        Outlined(flowui::Label("Value", money->transform(), {230, 56}, {0, -80}, 44.0f, true), Color::Hex(0xffe26a));
    GameObject* hero = flowui::Node("Hero", face->transform(), {250, 340});
    card->typeReward[1].obj = hero;
    // No sprite yet, because the hero is known only once the cards are dealt.
    card->typeReward[1].imgIcon = Picture("Portrait", hero->transform(), {170, 190}, {0, 44}, nullptr);
    Picture("Frag", hero->transform(), {52, 52}, {-86, 128}, "icon/fragment");
    card->typeReward[1].txtValue =
        Outlined(flowui::Label("Value", hero->transform(), {230, 56}, {0, -80}, 44.0f, true), Color::Hex(0xffe26a));
    GameObject* tick = flowui::Node("Tick", face->transform(), {64, 64}, {92, 136});
    auto* disc = tick->AddComponent<engine::Image>();
    disc->shape = engine::ImageShape::Circle;
    disc->color = Color::Hex(0x3bb54a);
    disc->outlineWidth = 3;
    disc->outlineColor = Color::Hex(0x10131f);
    engine::Text* check = Outlined(flowui::Label("Mark", tick->transform(), {64, 60}, {}, 40.0f, true));
    check->SetText("\u2714");
    card->objTick = tick;
    face->SetActive(false);
    return card;
}

}  // namespace

GameObject* PopupLuckyCard::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("PopupLuckyCard", parent);
    flowui::AddColourImage(root, Color{0.02f, 0.03f, 0.08f, 0.88f});
    // Switched off before the component is added, so the cards and texts are in place by the time
    // the popup is first shown.
    root->SetActive(false);
    auto* popup = root->AddComponent<PopupLuckyCard>();
    engine::Text* best =
        Outlined(flowui::Label("TxtBest", root->transform(), {900, 70}, {0, 292}, 54.0f, true), Color::Hex(0xffb23f));
    popup->txtBest = best;
    // The centres lie at x = -320, 0 and 320; with cards 250 wide this leaves gaps of 70.
    for (int i = 0; i < 3; ++i)
        popup->cardItems.push_back(
            BuildCard(popup, root->transform(), i, {-320.0f + 320.0f * static_cast<float>(i), 20}));
    // The chest, small, below the cards on the left; a tap on it opens it.
    art::ChestRig::Install();
    // Used for both the node's size and the skeleton's scale, so that the tap area, which fills
    // the node, grows with the drawing.
    constexpr float kChestPixels = 45;
    GameObject* chest =
        flowui::Node("Chest", root->transform(),
                     {art::ChestRig::kWidth * kChestPixels, art::ChestRig::kHeight * kChestPixels}, {-520, -250});
    auto* sg = chest->AddComponent<engine::SkeletonGraphic>();
    // The rig must be installed before its data is looked up here, and the data and skin set
    // before Initialize, which the first animation follows.
    sg->skeletonDataAsset = engine::SkeletonLibrary::Get(art::ChestRig::kPath);
    sg->initialSkinName = art::ChestRig::kEpicSkin;
    sg->pixelsPerUnit = kChestPixels;
    sg->offset = {0, 18};
    sg->Initialize(true);
    sg->SetAnimation(0, "idle", true);
    popup->skeletonGraphic = sg;
    GameObject* hit = flowui::FullSizeNode("Tap", chest->transform());
    flowui::AddColourImage(hit, Color{0, 0, 0, 0});  // the chest's tap area
    auto* tap = hit->AddComponent<engine::Button>();
    // The tap image is fully transparent, so there is nothing for a button to tint.
    tap->transition = engine::SelectionTransition::None;
    engine::Ref<PopupLuckyCard> ref = popup;
    tap->onClick.AddListener([ref] {
        if (PopupLuckyCard* p = ref.Get()) p->OpenChest();
    });
    engine::Text* note =
        Outlined(flowui::Label("TxtNote", root->transform(), {900, 44}, {0, -228}, 30.0f, true), Color::Hex(0xc8d2f0));
    popup->txtNote = note;
    engine::Text* closeLabel = nullptr;
    engine::Button* close = flowui::MakeButton("BtnClose", root->transform(), {0, -298}, false, &closeLabel, {240, 72});
    // Set once at building, unlike the texts OnEnable fills on each showing; the button's listener
    // is added there too.
    closeLabel->SetText(engine::unicode::ToUpper(Localization::Get("Common.Close")));
    popup->btnClose = close;
    return root;
}

// The check lets this be called repeatedly without registering the template twice.
void PopupLuckyCard::RegisterTemplate() {
    if (!engine::Templates::Has(kTemplate)) engine::Templates::Register(kTemplate, Build);
}

}  // namespace kf::Popup::LuckyCard
