/*
 * Builds the single-reward dialog in code and registers the templates of the store's screens.
 * EnsureRegistered installs the card rig, then ties each path to its builder unless the path is
 * taken, and leaves the two popups to their own RegisterTemplate. BuildBuyGoldDialog makes the
 * whole node tree and stores the parts in the fields of BuyGoldDialog, which is how the dialog
 * reaches them afterwards. Texts that depend on the reward, such as its name and value, are left
 * unset here.
 */
#include "shop/shop_templates.hpp"

#include <string>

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
#include "foundation/view_manager.hpp"
#include "shop/buy_gold_dialog.hpp"
#include "shop/casino_view.hpp"
#include "shop/popup_free_spin.hpp"
#include "shop/popup_lucky_card.hpp"
#include "shop/shop_view.hpp"

namespace kf {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using flowui::Label;
using flowui::Node;

// A null sprite name leaves the image without a picture, as for the hero portrait, whose picture
// depends on the reward. The image lets taps through.
engine::Image* Icon(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const char* sprite) {
    GameObject* go = Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    if (sprite) img->SetSprite(art::Sprites::Get(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// Returns the text it was given, so the call can wrap a Label directly. It overwrites the colour,
// with white when none is passed.
engine::Text* Outlined(engine::Text* t, Color c = Color::white()) {
    t->color = c;
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 3;
    t->shadow = false;
    return t;
}

}  // namespace

GameObject* ShopTemplates::BuildBuyGoldDialog(Transform* parent) {
    // The rig has to be installed before its skeleton is fetched by path further down. Doing it
    // here as well lets the builder work without EnsureRegistered having run.
    art::RewardCardRig::Install();
    GameObject* root = GameObject::CreateUI("BuyGoldDialog", parent);
    root->rectTransform()->StretchToParent();
    auto* dim = root->AddComponent<engine::Image>();
    dim->color = Color{0.02f, 0.03f, 0.08f, 0.9f};
    auto* d = root->AddComponent<BuyGoldDialog>();
    GameObject* panel = Node("Content", root->transform(), {620, 680});
    panel->AddComponent<art::SkinPanel>();
    Transform* p = panel->transform();

    engine::Text* title = Outlined(Label("Title", p, {520, 56}, {0, 296}, 38.0f, true), Color::Hex(0xffb23f));
    d->localizeMonos.push_back(LocalizeMono::Key(title, "Reward.Title", TypeText::ABC));

    // The card, face up, looping.
    const float w = art::RewardCardRig::kWidth * 100.0f, h = art::RewardCardRig::kHeight * 100.0f;
    // The rig's size is scaled by 100 into layout units, so a width of 2 would become 200. The
    // coin and hero groups take the same size and thus cover the card's face exactly.
    GameObject* card = Node("Card", p, {w, h}, {0, 76});
    auto* sg = card->AddComponent<engine::SkeletonGraphic>();
    sg->skeletonDataAsset = engine::SkeletonLibrary::Get(art::RewardCardRig::kPath);
    // Initialize comes after the asset is assigned, since it sets the graphic up from that asset.
    sg->Initialize(true);
    d->skeletonGraphic = sg;
    d->skinsRank = art::RewardCardRig::SkinNames();
    d->anims = art::RewardCardRig::AnimationNames();

    GameObject* coin = Node("GroupCoin", card->transform(), {w, h});
    d->objGroupCoin = coin;
    engine::Image* money = Icon("Money", coin->transform(), {160, 160}, {0, 40}, "icon/coin");
    d->imgMoney = money;
    // The order is coin, gem, common key, epic key, spin ticket. Code that picks from this list by
    // index depends on it, so add new pictures at the end.
    d->spritesMoney = {art::Sprites::Get("icon/coin"), art::Sprites::Get("icon/gem"),
                       art::Sprites::Get("icon/key_common"), art::Sprites::Get("icon/key_epic"),
                       art::Sprites::Get("icon/spin_ticket")};

    GameObject* hero = Node("CardHero", card->transform(), {w, h});
    d->objCardHero = hero;
    d->imgIconHero = Icon("Portrait", hero->transform(), {180, 200}, {0, 54}, nullptr);
    GameObject* progress = Node("Progress", hero->transform(), {210, 28}, {0, -100});
    d->objProgress = progress;
    auto* track = progress->AddComponent<engine::Image>();
    track->shape = engine::ImageShape::RoundedRect;
    track->cornerRadius = 10;
    track->color = Color::Hex(0x0b0f1c, 0.85f);
    engine::Image* fill = Icon("Fill", progress->transform(), {204, 22}, {}, "ui/bar_ki");
    // Icon turned preserveAspect on; a bar must stretch to its full 204 by 22 instead, and the
    // Filled type lets a fill amount cut it off.
    fill->preserveAspect = false;
    fill->type = engine::ImageType::Filled;
    d->imgProgress = fill;
    d->spritesProgress = {art::Sprites::Get("ui/bar_hp"), art::Sprites::Get("ui/bar_ki")};
    d->txtPogress = Outlined(Label("Count", progress->transform(), {200, 26}, {}, 18.0f, true));
    engine::Text* arrow =
        Outlined(Label("Arrow", progress->transform(), {40, 40}, {124, 0}, 30.0f, true), Color::Hex(0x75fa59));
    arrow->SetText("\xE2\x96\xB2");
    d->objArrow = arrow->gameObject();
    d->txtName = Outlined(Label("Name", card->transform(), {w - 30, 36}, {0, -66}, 26.0f, true));

    d->txtValue = Outlined(Label("Value", p, {500, 64}, {0, -150}, 52.0f, true), Color::Hex(0xffe26a));

    GameObject* remaining = Node("Remaining", p, {400, 36}, {0, -200});
    d->objRemaining = remaining;
    // Measured from their centres, the label's box ends at -50 + 140 = 90 and the count's begins
    // at 145 - 50 = 95. With one aligned right and the other left, they read as one line.
    engine::Text* remainingLabel = Outlined(Label("Label", remaining->transform(), {280, 34}, {-50, 0}, 22.0f));
    remainingLabel->alignment = engine::TextAnchor::MiddleRight;
    remainingLabel->color = Color::Hex(0xc8d2f0);
    d->localizeMonos.push_back(LocalizeMono::Key(remainingLabel, "Reward.VideosToday", TypeText::Abc));
    engine::Text* remainingCount = Outlined(Label("Count", remaining->transform(), {100, 34}, {145, 0}, 24.0f, true));
    remainingCount->alignment = engine::TextAnchor::MiddleLeft;
    d->txtRemaining = remainingCount;

    engine::Text* videoLabel = nullptr;
    engine::Button* video = flowui::MakeButton("BtnVideo", p, {0, -268}, true, &videoLabel, {320, 82});
    d->btnVideo = video;
    // Shifts and narrows the label to make room for the video icon: 200 wide around 30, it runs
    // from -70 to 130, with the icon centred at -96.
    videoLabel->rectTransform()->anchoredPosition = {30, 0};
    videoLabel->rectTransform()->sizeDelta = {200, 64};
    videoLabel->fontSize = 40;
    videoLabel->maxSize = 40;
    d->txtX2 = videoLabel;
    videoLabel->SetText("X2");
    Icon("VideoIcon", video->transform(), {56, 56}, {-96, 0}, "icon/video");

    engine::Text* claimLabel = nullptr;
    // Shares its place and size with the video button, so showing both at once would stack them.
    d->btnClaim = flowui::MakeButton("BtnClaim", p, {0, -268}, true, &claimLabel, {320, 82});
    d->localizeMonos.push_back(LocalizeMono::Key(claimLabel, "Reward.Claim", TypeText::ABC));

    engine::Text* x = nullptr;
    engine::Button* exit = flowui::MakeButton("BtnExit", p, {282, 312}, false, &x, {64, 64});
    x->SetText("X");
    d->btnExit = exit;
    return root;
}

void ShopTemplates::EnsureRegistered() {
    art::RewardCardRig::Install();
    const std::string path = std::string(DialogManager::kDialogRoot) + "/BuyGoldDialog";
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, BuildBuyGoldDialog);
    // The shop's name is looked up in the view table, and at() needs an entry for ShopView there.
    // The path has to match the one the view is opened by.
    const std::string shop =
        std::string(ViewManager::kViewRoot) + "/" + ViewManager::ViewTable().at(ViewIndex::ShopView);
    if (!engine::Templates::Has(shop)) engine::Templates::Register(shop, ShopView::Build);
    const std::string casino = std::string(ViewManager::kViewRoot) + "/CasinoView";
    if (!engine::Templates::Has(casino)) engine::Templates::Register(casino, CasinoView::Build);
    Popup::LuckyCard::PopupLuckyCard::RegisterTemplate();
    PopupFreeSpin::RegisterTemplate();
}

}  // namespace kf
