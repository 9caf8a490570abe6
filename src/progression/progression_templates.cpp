/*
 * Builds the reward screens' object trees in code and registers the dialog templates of this area.
 * Icon and Outlined set up the images and texts that the builders share; the builders store the
 * parts in the fields of CardItem, CardItem2 and PopupShowReward, so those components can fill
 * them in later. BuildPopupShowReward puts one big card and eleven tiles into the dialog, with the
 * parts that belong to later moments switched off. EnsureRegistered is the entry point that ties
 * template paths to builders.
 */
#include "progression/progression_templates.hpp"

#include "art/reward_card_rig.hpp"
#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/localize_mono.hpp"
#include "progression/daily_task_panel.hpp"
#include "progression/gift_templates.hpp"
#include "progression/popup_blueprint.hpp"
#include "progression/popup_rankup.hpp"
#include "progression/popup_show_reward.hpp"
#include "progression/popup_talent.hpp"
#include "progression/popup_unlock.hpp"
#include "progression/popup_win_tournament.hpp"

namespace kf {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using flowui::Label;
using flowui::Node;
using Popup::ShowReward::CardItem;
using Popup::ShowReward::CardItem2;
using Popup::ShowReward::PopupShowReward;

// Adds an image that keeps its proportions and lets taps pass through to whatever lies behind it.
// A null sprite leaves the picture unset, as for portraits, which depend on the hero.
engine::Image* Icon(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const char* sprite) {
    GameObject* go = Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    if (sprite) img->SetSprite(art::Sprites::Get(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// Overwrites the label's colour, with white by default, so a caller that wants another one passes
// it here or sets it afterwards.
engine::Text* Outlined(engine::Text* t, Color c = Color::white()) {
    t->color = c;
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 3;
    t->shadow = false;
    return t;
}

// One summary tile: card background, item or portrait, fragment badge, name and amount.
CardItem2* BuildTileAt(Transform* parent, int index, Vector2 pos) {
    GameObject* root = Node("Tile" + std::to_string(index), parent, {150, 206}, pos);
    auto* tile = root->AddComponent<CardItem2>();
    auto* bg = Icon("Bg", root->transform(), {150, 206}, {}, "card_bg_2");
    // The background has to fill the whole 150 by 206 tile, so it gives up its own proportions.
    bg->preserveAspect = false;
    tile->imgBackground = bg;
    // Portrait and item occupy nearly the same place in the tile. The portrait starts without a
    // sprite, the item with a coin.
    tile->imgIcon = Icon("Portrait", root->transform(), {124, 140}, {0, 24}, nullptr);
    tile->imgMoney = Icon("Item", root->transform(), {96, 96}, {0, 28}, "icon/coin");
    tile->imgIconFrag = Icon("Frag", root->transform(), {40, 40}, {-50, 72}, "icon/fragment");
    engine::Text* name = Outlined(Label("Name", root->transform(), {144, 28}, {0, -52}, 18.0f, true));
    // Long hero or item names shrink from 18 down to 11 to stay within the 144-wide box.
    name->bestFit = true;
    name->minSize = 11.0f;
    name->maxSize = 18.0f;
    tile->txtName = name;
    tile->txtValue =
        Outlined(Label("Value", root->transform(), {140, 32}, {0, -78}, 26.0f, true), Color::Hex(0xffe26a));
    return tile;
}
}  // namespace

// Opens the file-local builder to other code, so a tile made here has the same layout as those in
// the summary.
CardItem2* ProgressionTemplates::BuildTile(Transform* parent, int index, Vector2 pos) {
    return BuildTileAt(parent, index, pos);
}

// Builds the card in two layers of equal size: the skeleton, and the content with its item and
// hero variants. Name and amount hang directly under the content, so both variants share them.
CardItem* ProgressionTemplates::BuildCard(Transform* parent, Vector2 pos) {
    // Must come before the skeleton lookup below, which asks the library for the rig's path.
    art::RewardCardRig::Install();
    const float w = art::RewardCardRig::kWidth * 100.0f, h = art::RewardCardRig::kHeight * 100.0f;
    GameObject* root = Node("CardItem", parent, {w, h}, pos);
    auto* card = root->AddComponent<CardItem>();

    GameObject* skel = Node("Skeleton", root->transform(), {w, h});
    auto* sg = skel->AddComponent<engine::SkeletonGraphic>();
    sg->skeletonDataAsset = engine::SkeletonLibrary::Get(art::RewardCardRig::kPath);
    // The starting animation is set before Initialize; the call after it puts a looping idle on
    // track 0.
    sg->startingAnimation = "idle";
    sg->Initialize(true);
    sg->SetAnimation(0, "idle", true);
    card->skeletonGraphic = sg;
    card->skinsRank = art::RewardCardRig::SkinNames();
    card->anims = art::RewardCardRig::AnimationNames();

    // Holds all that the card reveals and is switched off at the end of this method, so a new card
    // shows just its skeleton.
    GameObject* content = Node("Content", root->transform(), {w, h});
    card->objContent = content;
    // Items: the icon in the middle, the name and the amount below it.
    GameObject* coin = Node("Coin", content->transform(), {w, h});
    card->objCoin = coin;
    auto* icon = Icon("Icon", coin->transform(), {150, 150}, {0, 40}, "icon/coin");
    card->imgCoin = icon;
    // Heroes: the portrait, the fragment bar and its arrow.
    GameObject* hero = Node("Hero", content->transform(), {w, h});
    card->objHero = hero;
    card->imgIcon = Icon("Portrait", hero->transform(), {180, 200}, {0, 54}, nullptr);
    GameObject* progress = Node("Progress", hero->transform(), {210, 28}, {0, -100});
    card->objProgress = progress;
    auto* track = progress->AddComponent<engine::Image>();
    track->shape = engine::ImageShape::RoundedRect;
    track->cornerRadius = 10;
    track->color = Color::Hex(0x0b0f1c, 0.85f);
    // The fill is 204 by 22 inside a 210 by 28 track, which leaves a rim of 3 on each side. It
    // stretches to that size, and the Filled type lets the bar be drawn in part.
    engine::Image* fill = Icon("Fill", progress->transform(), {204, 22}, {}, "ui/bar_ki");
    fill->preserveAspect = false;
    fill->type = engine::ImageType::Filled;
    card->imgProgress = fill;
    // The order matters to code that picks by index: 0 is the hp bar, 1 the ki bar, which is also
    // the sprite the fill starts with.
    card->spritesProgress = {art::Sprites::Get("ui/bar_hp"), art::Sprites::Get("ui/bar_ki")};
    card->txtPogress = Outlined(Label("Count", progress->transform(), {200, 26}, {}, 18.0f, true));
    engine::Text* arrow =
        Outlined(Label("Arrow", progress->transform(), {40, 40}, {124, 0}, 30.0f, true), Color::Hex(0x75fa59));
    arrow->SetText("\xE2\x96\xB2");  // an up arrow: ready to unlock or level up
    // Kept as an object, so the arrow can be switched on and off apart from the bar.
    card->objArrow = arrow->gameObject();
    card->txtName = Outlined(Label("Name", content->transform(), {w - 30, 36}, {0, -66}, 26.0f, true));
    card->txtAddValue =
        Outlined(Label("Amount", content->transform(), {w - 30, 46}, {0, -138}, 38.0f, true), Color::Hex(0xffe26a));
    // The item sprites are fetched once here, ready for the card to swap in by reward kind.
    card->spriteCoin = art::Sprites::Get("icon/coin");
    card->spriteGem = art::Sprites::Get("icon/gem");
    card->spriteEpicKey = art::Sprites::Get("icon/key_epic");
    card->spriteCommonKey = art::Sprites::Get("icon/key_common");
    card->spriteTicketSpin = art::Sprites::Get("icon/spin_ticket");
    content->SetActive(false);
    return card;
}

// Builds the whole reveal dialog. The bonus offer, the refusal label and the summary start
// inactive, while the root itself stays active.
GameObject* ProgressionTemplates::BuildPopupShowReward(Transform* parent) {
    GameObject* root = GameObject::CreateUI("PopupShowReward", parent);
    root->rectTransform()->StretchToParent();
    auto* dim = root->AddComponent<engine::Image>();
    dim->color = Color{0.02f, 0.03f, 0.08f, 0.95f};
    auto* d = root->AddComponent<PopupShowReward>();

    // A tap anywhere opens the next card.
    GameObject* tapArea = flowui::FullSizeNode("BtnNextCard", root->transform());
    auto* tapImg = tapArea->AddComponent<engine::Image>();
    // The image is invisible but still gives the full-size button an area that can be tapped.
    tapImg->color = Color::clear();
    d->btnNextCard = tapArea->AddComponent<engine::Button>();

    engine::Text* title =
        Outlined(Label("Title", root->transform(), {700, 60}, {0, 300}, 40.0f, true), Color::Hex(0xffb23f));
    d->localizeMonos.push_back(LocalizeMono::Key(title, "Reward.Title", TypeText::ABC));

    d->cardItem = BuildCard(root->transform(), {0, 20});

    engine::Text* tap = Outlined(Label("TapTap", root->transform(), {700, 40}, {0, 246}, 26.0f));
    // Set after Outlined, which has just turned the label white.
    tap->color = Color::Hex(0xc8d2f0);
    d->txtTapTap = tap;
    d->localizeMonos.push_back(LocalizeMono::Key(tap, "Reward.TapToOpen", TypeText::Abc));

    // Cards still face down, at the side.
    GameObject* left = Node("ItemsRemaining", root->transform(), {190, 150}, {470, 20});
    left->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    d->objItemsRemaining = left;
    engine::Text* leftLabel = Outlined(Label("Label", left->transform(), {170, 40}, {0, 40}, 22.0f));
    d->localizeMonos.push_back(LocalizeMono::Key(leftLabel, "Reward.CardsLeft", TypeText::Abc));
    d->txtItemsRemaining =
        Outlined(Label("Count", left->transform(), {170, 70}, {0, -18}, 60.0f, true), Color::Hex(0xffe26a));

    // The bonus offer.
    engine::Text* videoLabel = nullptr;
    engine::Button* video =
        flowui::MakeButton("BtnVideoAds", root->transform(), {0, -222}, true, &videoLabel, {420, 78});
    d->btnVideoAds = video;
    d->localizeMonos.push_back(LocalizeMono::Key(videoLabel, "Reward.MoreCard", TypeText::Abc));
    // Moves the label 24 to the right and limits it to 340 of the button's 420, so the left end is
    // free for the video icon.
    videoLabel->rectTransform()->anchoredPosition = {24, 0};
    videoLabel->rectTransform()->sizeDelta = {340, 64};
    videoLabel->wrap = false;  // one line, smaller when a language needs the room
    videoLabel->fontSize = videoLabel->maxSize = 28.0f;
    // The video icon turns from a lock into the play sign once a video is ready.
    d->imgButtonVideo = Icon("VideoIcon", video->transform(), {52, 52}, {-168, 0}, "icon/lock");
    d->sprite_NotVideo = art::Sprites::Get("icon/lock");
    d->sprite_HasVideo = art::Sprites::Get("icon/video");
    video->gameObject()->SetActive(false);

    engine::Text* noThanks = Outlined(Label("NoThanks", root->transform(), {360, 50}, {0, -300}, 28.0f));
    noThanks->color = Color::Hex(0xb0b8d0);
    d->txtNoThanks = noThanks;
    noThanks->raycastTarget = true;  // the label itself is the button a player taps
    d->btnNoThanks = noThanks->gameObject()->AddComponent<engine::Button>();
    d->localizeMonos.push_back(LocalizeMono::Key(noThanks, "Reward.NoThanks", TypeText::Abc));
    noThanks->gameObject()->SetActive(false);

    // The summary: eleven tiles (a ten-spin and its bonus), six above and five below.
    GameObject* all = Node("AllReward", root->transform(), {1100, 600}, {0, 0});
    d->objAllReward = all;
    // Tiles are added in index order, the top row from left to right and then the bottom row, so
    // cardsItem2[6] is the first tile below.
    for (int i = 0; i < 11; ++i) {
        const bool top = i < 6;
        const int inRow = top ? i : i - 6;
        const int rowCount = top ? 6 : 5;
        // Centres each row on x = 0 with 168 between tile centres, a gap of 18 between 150-wide
        // tiles. Six tiles run from (0 - 2.5) * 168 = -420 to 420; five run from (0 - 2) * 168 =
        // -336 to 336.
        const float x = (static_cast<float>(inRow) - (rowCount - 1) / 2.0f) * 168.0f;
        d->cardsItem2.push_back(BuildTileAt(all->transform(), i, {x, top ? 110.0f : -110.0f}));
    }
    engine::Text* closeLabel = nullptr;
    // A child of the summary, so the close button appears and disappears together with the tiles.
    engine::Button* close = flowui::MakeButton("BtnClose", all->transform(), {0, -262}, true, &closeLabel, {260, 76});
    d->btnClose = close;
    d->localizeMonos.push_back(LocalizeMono::Key(closeLabel, "Common.Close", TypeText::ABC));
    all->SetActive(false);
    return root;
}

// Can be called again: for the paths handled here, one that is already taken keeps its template,
// so a builder registered earlier under the same path wins.
void ProgressionTemplates::EnsureRegistered() {
    art::RewardCardRig::Install();
    const std::string path = std::string(DialogManager::kDialogRoot) + "/PopupShowReward";
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, BuildPopupShowReward);
    for (auto [index, builder] : {std::pair{DialogIndex::PopupRankup, &PopupRankup::Build},
                                  std::pair{DialogIndex::PopupUnlock, &PopupUnlock::Build}}) {
        // The path comes from the dialog table, so the template is registered under the name the
        // table gives for that index.
        const std::string at = std::string(DialogManager::kDialogRoot) + "/" + DialogManager::DialogTable().at(index);
        if (!engine::Templates::Has(at)) engine::Templates::Register(at, builder);
    }
    DailyTaskPanel::RegisterTemplate();
    PopupWinTournament::RegisterTemplate();
    PopupTalent::RegisterTemplate();
    PopupBlueprint::RegisterTemplate();
    GiftTemplates::EnsureRegistered();
}

}  // namespace kf
