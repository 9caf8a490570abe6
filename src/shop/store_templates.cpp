/*
 * Builds the store dialog's object tree in code and connects it to one PopupIAP component.
 * EnsureRegistered registers BuildPopupIAP as the template; when that runs it makes the root, the
 * tab strip, the frame and three panels, and the panel builders hand their widgets to the tab
 * components, which receive the taps. Panel numbers are shared by the tabs, toggles and panels: 1
 * is gems, 2 coins, 3 chests, and slot 0 is left unfilled. Order matters: the dialog's vectors are
 * sized before tabs write to them, and the epic guide comes after the chest panel because it looks
 * up objects inside it.
 */
#include "shop/store_templates.hpp"

#include <string>

#include "art/chest_rig.hpp"
#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/localize_mono.hpp"
#include "shop/chest_opening.hpp"
#include "shop/popup_iap.hpp"
#include "shop/tab_chest_common.hpp"
#include "shop/tab_chest_epic.hpp"
#include "shop/tab_coins.hpp"
#include "shop/tab_gems.hpp"

namespace kf {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using flowui::Label;
using flowui::Node;

const Color kGold = Color::Hex(0xffe26a);
const Color kPale = Color::Hex(0xc8d2f0);

// A null sprite leaves the image without a picture. Icons take no raycasts, so a tap on one placed
// over a button reaches the button instead of stopping at the picture.
engine::Image* Icon(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const char* sprite) {
    GameObject* go = Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    if (sprite) img->SetSprite(art::Sprites::Get(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// Restyles the text it is given and returns the same pointer, so that a Label call can be wrapped
// and its result stored or chained in one expression. It needs a non-null text.
engine::Text* Outlined(engine::Text* t, Color c = Color::white()) {
    t->color = c;
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 3;
    t->shadow = false;
    return t;
}

// Only pairs a label with its localisation key and letter-case type; it sets no text itself. The
// callers here append the result to the dialog's localizeMonos, and a label left out of that list
// would get no words from its key.
LocalizeMono Key(engine::Text* t, const char* key, TypeText type) {
    LocalizeMono l;
    l.textsLocalize = t;
    l.key = key;
    l.typeText = type;
    return l;
}

// A card of a panel: a dark skinned plate.
GameObject* Card(const std::string& name, Transform* parent, Vector2 size, Vector2 pos) {
    GameObject* go = Node(name, parent, size, pos);
    go->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    return go;
}

// A button with an item picture left of its label (a price, a key count, "free").
engine::Button* IconButton(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, bool warm,
                           const char* sprite, engine::Text** label) {
    // MakeButton creates the label and returns it through this pointer, which is used below
    // without a check. The label is then moved aside to make room for the icon.
    engine::Text* t = nullptr;
    engine::Button* b = flowui::MakeButton(name, parent, pos, warm, &t, size);
    // The layout follows from the button's size. For 340 x 84 the icon is 58 wide and centred at x
    // = -127, which leaves 14 units to the left edge; the label is 242 wide and centred at 33, so
    // it starts 10 units right of the icon and ends 16 before the right edge.
    const float iconSize = size.y - 26;
    Icon("Icon", b->transform(), {iconSize, iconSize}, {-size.x / 2 + iconSize / 2 + 14, 0}, sprite);
    t->rectTransform()->anchoredPosition = {iconSize / 2 + 4, 0};
    t->rectTransform()->sizeDelta = {size.x - iconSize - 40, size.y - 12};
    t->wrap = false;
    t->fontSize = t->maxSize = 28.0f;
    // The label is optional for the caller: passing null just means that nobody outside needs to
    // change its text.
    if (label) *label = t;
    return b;
}

// The "ready" badge of a tab or a free reward: a red disc with "!".
GameObject* Note(const std::string& name, Transform* parent, Vector2 pos) {
    GameObject* go = Node(name, parent, {34, 34}, pos);
    auto* dot = go->AddComponent<engine::Image>();
    dot->shape = engine::ImageShape::Circle;
    dot->color = Color::Hex(0xe8344e);
    dot->outlineWidth = 3;
    dot->outlineColor = Color::Hex(0x10131f);
    dot->raycastTarget = false;
    engine::Text* mark = Label("Mark", go->transform(), {30, 30}, {}, 22.0f, true);
    mark->SetText("!");
    mark->shadow = false;
    return go;
}

// A small clock face (shown beside a running countdown).
GameObject* Clock(const std::string& name, Transform* parent, Vector2 pos) {
    GameObject* go = Node(name, parent, {34, 34}, pos);
    auto* face = go->AddComponent<engine::Image>();
    face->shape = engine::ImageShape::Circle;
    face->color = Color::Hex(0xf4f6ff);
    face->outlineWidth = 3;
    face->outlineColor = Color::Hex(0x10131f);
    face->raycastTarget = false;
    // Both hands start one unit past the centre, so they appear joined there: this one covers y
    // from -1 to 11, the other x from -1 to 9.
    GameObject* hand = Node("Hand", go->transform(), {4, 12}, {0, 5});
    flowui::AddColourImage(hand, Color::Hex(0x10131f))->raycastTarget = false;
    GameObject* hand2 = Node("Hand2", go->transform(), {10, 4}, {4, 0});
    flowui::AddColourImage(hand2, Color::Hex(0x10131f))->raycastTarget = false;
    return go;
}

// T is deduced from both the reference and the method, so callers must pass an engine::Ref<T>, not
// a raw pointer, and a void method without parameters. The target is looked up at each click; when
// the reference yields null the click does nothing.
template <class T>
void Bind(engine::Button* b, engine::Ref<T> target, void (T::*fn)()) {
    b->onClick.AddListener([target, fn] {
        if (auto* t = target.Get()) (t->*fn)();
    });
}

// The chest of a tab: its skeleton in the given skin, starting on the landing.
engine::SkeletonGraphic* ChestSkeleton(Transform* parent, const char* skin, Vector2 pos) {
    // The node is sized from the rig's own dimensions at 100 units each, so a change to the rig's
    // size carries over to the store.
    GameObject* go = Node("Chest", parent, {art::ChestRig::kWidth * 100, art::ChestRig::kHeight * 100}, pos);
    auto* sg = go->AddComponent<engine::SkeletonGraphic>();
    sg->skeletonDataAsset = engine::SkeletonLibrary::Get(art::ChestRig::kPath);
    // The data asset and the skin have to be in place before Initialize, which builds the skeleton
    // from them; the animation can only be set after it.
    sg->initialSkinName = skin;
    sg->offset = {0, 40};
    sg->Initialize(true);
    // This loop on track 0 is a resting state. When the common chest's tab is shown, its IEShow
    // routine replaces it with the start animation on the same track.
    sg->SetAnimation(0, "idle", true);
    return sg;
}

// Creates the gems panel with its TabGems component. Texts that depend on the timer are not
// written here: the tab receives the widgets and both button sprites and is left to fill them.
GameObject* BuildGemsPanel(Transform* parent, PopupIAP* d) {
    GameObject* panel = flowui::FullSizeNode("PanelGems", parent);
    auto* tab = panel->AddComponent<TabGems>();
    GameObject* card = Card("FreeGems", panel->transform(), {560, 520}, {0, 0});
    Transform* c = card->transform();
    engine::Text* head = Outlined(Label("Head", c, {500, 50}, {0, 214}, 32.0f, true), kGold);
    d->localizeMonos.push_back(Key(head, "Gem.FreeVideo", TypeText::ABC));
    engine::Image* gem = Icon("Gem", c, {200, 200}, {0, 60}, "icon/gem");
    tab->tfGem = gem->transform();
    engine::Text* amount = Outlined(Label("Amount", c, {300, 64}, {0, -72}, 54.0f, true), kGold);
    // The figure comes from the tab's own constant, so the card changes along with it.
    amount->SetText("+" + std::to_string(TabGems::kFreeGems));
    engine::Text* label = nullptr;
    engine::Button* b = IconButton("BtnFreeGemVideo", c, {0, -176}, {340, 84}, true, "icon/video", &label);
    tab->btnFreeGemVideo = b;
    // The free button swaps its face: a plain one while the timer runs, the bright one when ready.
    if (auto* face = b->GetComponent<art::SkinButton>()) face->SetEnabled(false);
    // The image is added after the skin face is switched off, so the two do not draw on the same
    // button. No sprite is chosen here; the tab gets the image together with both candidates.
    auto* bg = b->gameObject()->AddComponent<engine::Image>();
    tab->img_bg_btnFreeVideo = bg;
    tab->sprite_bg_normal = art::Sprites::Get("ui/btn_cool");
    tab->sprite_bg_hightlight = art::Sprites::Get("ui/btn_warm");
    tab->txt_btnFreeVideo = label;
    // The clock stands outside the button: the left edge is at x = -170 and the clock spans -217
    // to -183. The note, by contrast, overlaps the top right corner.
    tab->objDongHo2 = Clock("Clock", b->transform(), {-200, 0});
    tab->objNoteFree = Note("NoteFree", b->transform(), {160, 36});
    return panel;
}

// Creates four pack cards in a row, with a free-coins card and a ticket card below them. The
// dialog is kept in the tab as popup as well as being used here to collect localisation entries.
GameObject* BuildCoinsPanel(Transform* parent, PopupIAP* d) {
    GameObject* panel = flowui::FullSizeNode("PanelCoins", parent);
    auto* tab = panel->AddComponent<TabCoins>();
    tab->popup = d;
    // Packs and prices are matched by index, and the loop below runs over the packs only, so the
    // price list must be at least as long. A pack added to one list needs its price in the other.
    tab->coinsPack = StoreTemplates::CoinPacks();
    tab->costGem = StoreTemplates::CoinPackPrices();
    // The buy buttons and the exchange button capture this reference rather than the raw pointer,
    // and test it when tapped.
    engine::Ref<TabCoins> ref = tab;
    // Each pack takes 222 units plus a gap of 12. Subtracting 1.5 centres exactly four packs, at x
    // = -351, -117, 117 and 351, so the row is 924 wide inside the 940 frame. Another number of
    // packs needs another offset and probably another width.
    const float packW = 222;
    for (size_t i = 0; i < tab->coinsPack.size(); ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * (packW + 12);
        GameObject* card = Card("Pack" + std::to_string(i), panel->transform(), {packW, 300}, {x, 136});
        Transform* c = card->transform();
        // Bigger packs show a bigger pile.
        const float s = 92 + 14 * static_cast<float>(i);
        Icon("Coins", c, {s, s}, {0, 50}, "icon/coin");
        // The pile grows by index: the first pack shows one coin, the second and third two, and
        // the fourth three. The main coin measures 92, 106, 120 and 134 units, and the extra ones
        // 0.7 of that.
        if (i > 0) Icon("Coins2", c, {s * 0.7f, s * 0.7f}, {-s * 0.45f, 24}, "icon/coin");
        if (i > 2) Icon("Coins3", c, {s * 0.7f, s * 0.7f}, {s * 0.45f, 24}, "icon/coin");
        engine::Text* amount = Outlined(Label("Amount", c, {200, 44}, {0, -48}, 34.0f, true), kGold);
        amount->SetText(std::to_string(tab->coinsPack[i]));
        engine::Text* price = nullptr;
        engine::Button* buy = IconButton("BtnBuy", c, {0, -112}, {188, 68}, true, "icon/gem", &price);
        price->SetText(std::to_string(tab->costGem[i]));
        // The index is captured by value because the listener runs long after the loop has ended.
        // OnBuyCoin takes an argument, so Bind cannot be used for it.
        const int pack = static_cast<int>(i);
        buy->onClick.AddListener([ref, pack] {
            if (auto* t = ref.Get()) t->OnBuyCoin(pack);
        });
    }
    // Free coins for a video.
    GameObject* free = Card("FreeCoins", panel->transform(), {460, 236}, {-236, -150});
    Transform* f = free->transform();
    engine::Text* head = Outlined(Label("Head", f, {420, 40}, {0, 86}, 28.0f, true), kGold);
    d->localizeMonos.push_back(Key(head, "Coin.FreeVideo", TypeText::ABC));
    Icon("Coin", f, {84, 84}, {-120, 12}, "icon/coin");
    // Left without text here; the tab holds the label and has to supply the amount.
    tab->txtFreeCoinVideo = Outlined(Label("Amount", f, {220, 56}, {40, 12}, 44.0f, true), kGold);
    engine::Text* label = nullptr;
    engine::Button* b = IconButton("BtnFreeCoinVideo", f, {0, -70}, {320, 74}, true, "icon/video", &label);
    tab->btnFreeCoinVideo = b;
    // Same arrangement as the free gem button: the skin face is off and a plain image takes its
    // place, with two sprites for the tab to switch between.
    if (auto* face = b->GetComponent<art::SkinButton>()) face->SetEnabled(false);
    tab->img_bg_btnFreeVideo = b->gameObject()->AddComponent<engine::Image>();
    tab->sprite_bg_normal = art::Sprites::Get("ui/btn_cool");
    tab->sprite_bg_hightlight = art::Sprites::Get("ui/btn_warm");
    tab->txt_btnFreeVideo = label;
    tab->objDongHo2 = Clock("Clock", b->transform(), {-190, 0});
    tab->objNoteFree = Note("NoteFree", b->transform(), {150, 32});
    // A casino ticket for coins.
    GameObject* ticket = Card("Ticket", panel->transform(), {460, 236}, {236, -150});
    Transform* t = ticket->transform();
    engine::Text* thead = Outlined(Label("Head", t, {420, 40}, {0, 86}, 28.0f, true), kGold);
    d->localizeMonos.push_back(Key(thead, "Coin.Ticket", TypeText::ABC));
    Icon("Ticket", t, {84, 84}, {-150, 12}, "icon/spin_ticket");
    engine::Text* arrow = Outlined(Label("Arrow", t, {60, 50}, {-80, 12}, 40.0f, true));
    arrow->SetText("\xE2\x86\x92");
    Icon("Coin", t, {70, 70}, {-10, 12}, "icon/coin");
    engine::Text* coins = Outlined(Label("Amount", t, {150, 56}, {110, 12}, 42.0f, true), kGold);
    // Uses the exchange rate held by TabCoins, so the card and the tab read the same constant.
    coins->SetText(std::to_string(TabCoins::kTicketCoins));
    engine::Text* tlabel = nullptr;
    engine::Button* ex = IconButton("BtnExchange", t, {0, -70}, {320, 74}, false, "icon/spin_ticket", &tlabel);
    d->localizeMonos.push_back(Key(tlabel, "Coin.Exchange", TypeText::ABC));
    Bind(ex, ref, &TabCoins::ExchangeTicket);
    return panel;
}

// The parts both chest cards have: the card, its name, the chest, the countdown, the key count.
struct ChestCard {
    // These are plain pointers to objects in the dialog's tree; the struct owns none of them and
    // only carries them from BuildChestCard to the panel builder.
    Transform* card;
    engine::SkeletonGraphic* chest;
    engine::Text* timer;
    engine::Text* keyCount;
};

// Builds what the common and epic cards share and leaves the space around y = -190 empty, where
// the caller puts its button layouts. The caller also attaches the tab component to the returned
// card.
ChestCard BuildChestCard(const std::string& name, Transform* parent, Vector2 pos, const char* nameKey, const char* skin,
                         const char* keySprite, PopupIAP* d) {
    GameObject* card = Card(name, parent, {450, 580}, pos);
    Transform* c = card->transform();
    engine::Text* head = Outlined(Label("Name", c, {400, 50}, {0, 246}, 34.0f, true), kGold);
    d->localizeMonos.push_back(Key(head, nameKey, TypeText::ABC));
    // The timer and key count start as null and are both set before the return, so callers can use
    // every member without a check.
    ChestCard out{c, ChestSkeleton(c, skin, {0, 60}), nullptr, nullptr};
    Icon("KeyIcon", c, {46, 46}, {150, 196}, keySprite);
    out.keyCount = Outlined(Label("KeyCount", c, {60, 40}, {194, 196}, 28.0f, true));
    out.keyCount->alignment = engine::TextAnchor::MiddleLeft;
    engine::Text* timer = Outlined(Label("Timer", c, {420, 36}, {0, -92}, 26.0f, true), kPale);
    timer->wrap = false;
    out.timer = timer;
    return out;
}

// Lays a fully transparent image over the whole card, so enabling it changes nothing visible. It
// starts disabled, and TabChestCommon disables it again whenever the tab goes off. Both cards add
// it after their buttons.
engine::Image* DontTap(Transform* card) {
    GameObject* go = flowui::FullSizeNode("PanelDontTap", card);
    auto* img = go->AddComponent<engine::Image>();
    img->color = Color::clear();
    img->SetEnabled(false);
    return img;
}

// Puts two independent chest tabs in one panel. Each tab component sits on its own card, not on
// the panel, and both are switched on and off together with the panel.
GameObject* BuildChestPanel(Transform* parent, PopupIAP* d) {
    GameObject* panel = flowui::FullSizeNode("PanelChest", parent);
    d->objChest = panel;

    // The common chest.
    ChestCard cc = BuildChestCard("ChestCommon", panel->transform(), {-232, 0}, "Chest.Common",
                                  art::ChestRig::kCommonSkin, "icon/key_common", d);
    // The component goes on the card itself, which is also the object that BuildEpicGuide later
    // finds for the epic chest.
    auto* common = cc.card->gameObject()->AddComponent<TabChestCommon>();
    common->iapView = d;
    common->skeletonGraphic = cc.chest;
    // The tab picks animations from this list by EAnimationName, so the order of the names must
    // agree with that enum.
    common->animationReferenceAsset = art::ChestRig::AnimationNames();
    common->txtTimeSchedule = cc.timer;
    common->txtKey2 = cc.keyCount;
    engine::Ref<TabChestCommon> cref = common;
    {
        // The blocks Free, Nokey and HasKey occupy the same place on the card. All are created
        // active, and the tab's OnShow methods later leave one of them on; a new layout must be
        // added to each of those methods.
        GameObject* free = Node("Free", cc.card, {440, 200}, {0, -190});
        common->objFree = free;
        engine::Text* label = nullptr;
        engine::Button* b = IconButton("BtnFree", free->transform(), {0, 30}, {300, 80}, true, "icon/video", &label);
        d->localizeMonos.push_back(Key(label, "Chest.Free", TypeText::ABC));
        Note("Note", b->transform(), {140, 34});
        common->btnFree = b;
        Bind(b, cref, &TabChestCommon::OnOpenFree);
        // This hint and FreeHaskey below exclude each other inside the free layout: the tab shows
        // the hint when the player has no common key and the key button otherwise.
        GameObject* noKey = Node("FreeNokey", free->transform(), {400, 50}, {0, -44});
        common->objFreeNokey = noKey;
        engine::Text* hint = Outlined(Label("Hint", noKey->transform(), {400, 40}, {}, 22.0f), kPale);
        d->localizeMonos.push_back(Key(hint, "Chest.WatchToOpen", TypeText::Abc));
        GameObject* hasKey = Node("FreeHaskey", free->transform(), {400, 60}, {0, -50});
        common->objFreeHaskey = hasKey;
        engine::Text* keyLabel = nullptr;
        engine::Button* k =
            IconButton("BtnKey", hasKey->transform(), {0, 0}, {220, 60}, false, "icon/key_common", &keyLabel);
        common->txtFreeKey = keyLabel;
        common->btnFreeKey = k;
        // The key button exists twice, here as a small extra beside the free opening and in HasKey
        // as the main button. Both call the same method, but their labels are separate fields.
        Bind(k, cref, &TabChestCommon::OnOpenKey);
    }
    {
        GameObject* noKey = Node("Nokey", cc.card, {440, 160}, {0, -190});
        common->objNokey = noKey;
        engine::Text* price = nullptr;
        engine::Button* b = IconButton("BtnGem", noKey->transform(), {0, 20}, {300, 80}, true, "icon/gem", &price);
        // The price is written once at build time from the constant in ChestOpening.
        price->SetText(std::to_string(ChestOpening::kCommonGems));
        common->btnGem = b;
        Bind(b, cref, &TabChestCommon::OnOpenGem);
    }
    {
        GameObject* hasKey = Node("HasKey", cc.card, {440, 160}, {0, -190});
        common->objHasKey = hasKey;
        engine::Text* keyLabel = nullptr;
        engine::Button* b =
            IconButton("BtnKey", hasKey->transform(), {0, 20}, {300, 80}, true, "icon/key_common", &keyLabel);
        common->txtKey = keyLabel;
        common->btnKey = b;
        Bind(b, cref, &TabChestCommon::OnOpenKey);
    }
    common->panel_dont_tap = DontTap(cc.card);

    // The epic chest.
    ChestCard ec = BuildChestCard("ChestEpic", panel->transform(), {232, 0}, "Chest.Epic", art::ChestRig::kEpicSkin,
                                  "icon/key_epic", d);
    auto* epic = ec.card->gameObject()->AddComponent<TabChestEpic>();
    epic->iapView = d;
    epic->skeletonGraphic = ec.chest;
    epic->animationReferenceAsset = art::ChestRig::AnimationNames();
    epic->txtTimeSchedule = ec.timer;
    // The same label is also stored as txtKeyFree2 below, so whichever of the two fields is
    // written last decides what the card shows.
    epic->txtKey2 = ec.keyCount;
    engine::Ref<TabChestEpic> eref = epic;
    {
        // As on the common card, the three epic layouts overlap and are meant to be shown one at a
        // time. The free layout has no separate key button here.
        GameObject* free = Node("Free", ec.card, {440, 160}, {0, -190});
        epic->objFree = free;
        engine::Text* label = nullptr;
        engine::Button* b = IconButton("BtnFree", free->transform(), {0, 20}, {300, 80}, true, "icon/key_epic", &label);
        d->localizeMonos.push_back(Key(label, "Chest.Free", TypeText::ABC));
        Note("Note", b->transform(), {140, 34});
        epic->btnFree = b;
        Bind(b, eref, &TabChestEpic::OnOpenFree);
        // The free layout counts the free chest among the keys.
        epic->txtKeyFree2 = ec.keyCount;
    }
    {
        GameObject* noKey = Node("Nokey", ec.card, {440, 170}, {0, -196});
        epic->objNokey = noKey;
        // The two gem buttons carry a caption above a price, so they are made with MakeButton
        // directly instead of IconButton. At 200 wide and centred on -104 and 104 they leave a gap
        // of 8 between them.
        engine::Text* one = nullptr;
        engine::Button* b1 = flowui::MakeButton("BtnGem", noKey->transform(), {-104, 24}, true, &one, {200, 96});
        one->rectTransform()->anchoredPosition = {0, 18};
        one->rectTransform()->sizeDelta = {180, 36};
        one->fontSize = one->maxSize = 24.0f;
        // The caption gets neither a text nor a localisation entry here; the tab receives the
        // label and must write it. The same holds for txtOpen2.
        epic->txtOpen1 = one;
        Icon("Gem", b1->transform(), {34, 34}, {-40, -20}, "icon/gem");
        engine::Text* p1 = Outlined(Label("Price", b1->transform(), {100, 34}, {20, -20}, 26.0f, true), kGold);
        p1->SetText(std::to_string(ChestOpening::kEpicGems));
        epic->btnGem = b1;
        Bind(b1, eref, &TabChestEpic::OnOpenGem);
        engine::Text* ten = nullptr;
        engine::Button* b10 = flowui::MakeButton("BtnGemx10", noKey->transform(), {104, 24}, true, &ten, {200, 96});
        ten->rectTransform()->anchoredPosition = {0, 18};
        ten->rectTransform()->sizeDelta = {180, 36};
        ten->fontSize = ten->maxSize = 24.0f;
        epic->txtOpen2 = ten;
        Icon("Gem", b10->transform(), {34, 34}, {-48, -20}, "icon/gem");
        engine::Text* p10 = Outlined(Label("Price", b10->transform(), {110, 34}, {16, -20}, 26.0f, true), kGold);
        // The price of ten is its own constant, not ten times the single price, so changing one
        // does not change the other.
        p10->SetText(std::to_string(ChestOpening::kEpicX10Gems));
        epic->btnGemx10 = b10;
        Bind(b10, eref, &TabChestEpic::OnOpenGemx10);
    }
    {
        GameObject* hasKey = Node("HasKey", ec.card, {440, 160}, {0, -190});
        epic->objHasKey = hasKey;
        engine::Text* keyLabel = nullptr;
        engine::Button* b =
            IconButton("BtnKey", hasKey->transform(), {0, 20}, {300, 80}, true, "icon/key_epic", &keyLabel);
        epic->txtKey = keyLabel;
        epic->btnKey = b;
        Bind(b, eref, &TabChestEpic::OnOpenKey);
    }
    epic->panel_dont_tap = DontTap(ec.card);
    return panel;
}

// The epic-key guide: the epic chest's card lifted over a dimmed store, with a note to open it with
// the key; tapping the key (or the back key) ends it.
void BuildEpicGuide(PopupIAP* d, GameObject* root, Transform* content) {
    // The guide is a child of the root, not of the content, so its dimming layer covers the entire
    // dialog, including the tab strip and the back button.
    GameObject* guideGo = flowui::FullSizeNode("TutorialEpicKey", root->transform());
    auto* dim = guideGo->AddComponent<engine::Image>();
    dim->color = Color{0, 0, 0, 0.72f};
    auto* guide = guideGo->AddComponent<TutorialView1>();
    guide->viewname = TabChestEpic::kGuideKey;
    guide->imgRoot = dim;
    // The lifted card keeps its place: the lift stands where the panel does.
    GameObject* liftPanel = Node("LiftContent", guideGo->transform(), {940, 640});
    auto* lrt = liftPanel->rectTransform();
    // Anchor, pivot, offset and the size of 940 x 640 repeat those of the Content node in
    // BuildPopupIAP. They must be changed together, or the card would jump when it is lifted.
    lrt->SetAnchor({1, 0.5f});
    lrt->pivot = {1, 0.5f};
    lrt->anchoredPosition = {-20, -28};
    GameObject* lift = flowui::FullSizeNode("Lift", liftPanel->transform());
    guide->tfParent = lift->transform();
    // The lookup goes by object names, so renaming PanelChest or ChestEpic, or calling this before
    // the chest panel exists, would break it.
    guide->tfShowTuts.push_back(content->Find("PanelChest/ChestEpic"));
    // The note covers x from -440 to -40, the side of the common chest, and so stays clear of the
    // epic card, which begins at x = 7.
    GameObject* msg = Node("MsgEpicKey", lift->transform(), {400, 140}, {-240, 40});
    auto* paper = msg->AddComponent<art::SkinPanel>();
    art::PanelStyle style = art::UiSkin::Panel();
    style.top = Color::Hex(0xfdf6e3);
    style.bottom = Color::Hex(0xe6d9b8);
    paper->style = style;
    engine::Text* t = Label("Text", msg->transform(), {370, 120}, {}, 26.0f, true);
    t->color = Color::Hex(0x2a2a3a);
    t->shadow = false;
    d->localizeMonos.push_back(Key(t, "Tutorial.EpicKey", TypeText::Abc));
    // The message starts hidden and is handed to the guide, which decides when to show it.
    msg->SetActive(false);
    guide->objMessages.push_back(msg);
    guide->timeDelay = {0.3f, 0.1f};
    // Called after the lifted object and its temporary parent are set, and while the card still
    // stands at its normal place in the tree.
    guide->RememberHomes();
    guideGo->SetActive(false);
    // The argument true includes inactive objects in the search, so the link does not depend on
    // whether the chest panel is currently shown.
    if (auto* epic = content->GetComponentInChildren<TabChestEpic>(true)) epic->tutorialKey = guide;
}

// One tab of the strip: its face, the selected face as the toggle's mark, the icon, the name, the note.
engine::Toggle* BuildTab(Transform* strip, int panel, const char* icon, float y, PopupIAP* d,
                         engine::Ref<engine::GameObject>* note) {
    // The panel number gives the object its name and also indexes nameTab and txtNameTabs, so both
    // must already have that slot. The note pointer is written without a check and must not be
    // null.
    GameObject* go = Node("Tab" + std::to_string(panel), strip, {176, 112}, {88, y});
    auto* off = go->AddComponent<engine::Image>();
    off->SetSprite(art::Sprites::Get("ui/tab_off"));
    auto* toggle = go->AddComponent<engine::Toggle>();
    GameObject* onGo = flowui::FullSizeNode("On", go->transform());
    auto* on = onGo->AddComponent<engine::Image>();
    on->SetSprite(art::Sprites::Get("ui/tab_on"));
    on->raycastTarget = false;
    // The selected face is a child covering the tab, and the toggle controls it as its graphic;
    // the unselected face on the tab itself remains underneath.
    toggle->SetGraphic(on);
    Icon("Icon", go->transform(), {52, 52}, {-54, 4}, icon);
    engine::Text* name = Outlined(Label("Name", go->transform(), {104, 40}, {28, 4}, 24.0f, true));
    d->localizeMonos.push_back(Key(name, d->nameTab[static_cast<size_t>(panel)].c_str(), TypeText::Abc));
    d->txtNameTabs[static_cast<size_t>(panel)] = name;
    *note = Note("Note", go->transform(), {76, 42});
    return toggle;
}
}  // namespace

// The list is created on first use and returned by reference, so it lives until the program ends.
// Its indices are the pack numbers passed to OnBuyCoin.
const std::vector<int>& StoreTemplates::CoinPacks() {
    static const std::vector<int> packs{10000, 32000, 75000, 150000};
    return packs;
}

// Gem prices in the order of CoinPacks. The yield rises from 10000 / 50 = 200 coins per gem for
// the first pack to 150000 / 550, about 273, for the last; keep that rise when changing a number.
const std::vector<int>& StoreTemplates::CoinPackPrices() {
    static const std::vector<int> prices{50, 150, 300, 550};
    return prices;
}

GameObject* StoreTemplates::BuildPopupIAP(Transform* parent) {
    // The chest cards fetch the rig's skeleton while they are built, so the rig is installed
    // first. Doing it here too covers a direct call that did not go through EnsureRegistered.
    art::ChestRig::Install();
    GameObject* root = GameObject::CreateUI("PopupIAP", parent);
    root->rectTransform()->StretchToParent();
    auto* dim = root->AddComponent<engine::Image>();
    dim->color = Color{0.02f, 0.03f, 0.08f, 0.92f};
    auto* d = root->AddComponent<PopupIAP>();
    d->colorsNameTab = {Color::Hex(0xffe26a), Color::Hex(0xaab4d6)};
    // Four slots for the panel numbers 1 to 3, so that a number can be used as an index without
    // subtracting one. BuildTab writes into txtNameTabs by index, so the sizing must come before
    // it.
    d->txtNameTabs.resize(4);
    d->panels.resize(4);
    d->toggles.resize(4);

    // The back button and the tab strip hang from the top-left corner.
    engine::Text* backLabel = nullptr;
    engine::Button* back = flowui::MakeButton("BtnBack", root->transform(), {}, false, &backLabel, {84, 84});
    backLabel->SetText("\xE2\x97\x80");  // a left-pointing triangle
    auto* brt = back->gameObject()->rectTransform();
    brt->SetAnchor({0, 1});
    brt->pivot = {0, 1};
    brt->anchoredPosition = {48, -20};
    d->tfButtonBack = brt;
    d->btnBack = back;

    GameObject* strip = Node("Tabs", root->transform(), {176, 380});
    auto* srt = strip->rectTransform();
    // With anchor and pivot both at the top left, the offset is the distance from the screen
    // corner, and the strip keeps that distance at any screen size.
    srt->SetAnchor({0, 1});
    srt->pivot = {0, 1};
    srt->anchoredPosition = {67, -150};
    d->tfTab = srt;
    // The y values are tab centres measured from the strip's top. At a height of 112 the first tab
    // covers 0 to -112; the next ones follow in steps of 124, which leaves gaps of 12 and ends at
    // -360, within the strip's 380.
    d->toggles[1] = BuildTab(strip->transform(), 1, "icon/gem", -56, d, &d->objGemsNote);
    d->toggles[2] = BuildTab(strip->transform(), 2, "icon/coin", -180, d, &d->objCoinsNote);
    d->toggles[3] = BuildTab(strip->transform(), 3, "icon/key_epic", -304, d, &d->objChestNote);
    // Tabs sit at their centre inside the strip.
    for (int i = 1; i <= 3; ++i) d->toggles[static_cast<size_t>(i)]->gameObject()->rectTransform()->SetAnchor({0, 1});

    // The panels in their frame, held at the right edge so that a tablet's smaller frame stays clear
    // of the tab strip.
    GameObject* content = Node("Content", root->transform(), {940, 640});
    auto* crt = content->rectTransform();
    // BuildEpicGuide repeats this placement for its lifted card, so a change here belongs there as
    // well.
    crt->SetAnchor({1, 0.5f});
    crt->pivot = {1, 0.5f};
    crt->anchoredPosition = {-20, -28};
    d->tfContent = crt;
    flowui::FullSizeNode("Frame", content->transform())->AddComponent<art::SkinPanel>();
    // The title rides above the frame, so it follows the frame on a tablet.
    GameObject* title = Node("Title", content->transform(), {600, 70}, {0, 346});
    d->rectTitle = title->rectTransform();
    engine::Text* titleText =
        Outlined(Label("Text", title->transform(), {600, 70}, {}, 46.0f, true), Color::Hex(0xffb23f));
    // The title stays empty here, as it depends on the selected panel.
    d->txtTitle = titleText;
    d->panels[1] = BuildGemsPanel(content->transform(), d);
    d->panels[2] = BuildCoinsPanel(content->transform(), d);
    d->panels[3] = BuildChestPanel(content->transform(), d);
    // Needs the finished chest panel in the content, because it finds the epic card by path and
    // gives the epic tab its guide.
    BuildEpicGuide(d, root, content->transform());
    // The panels are hidden only after all the wiring is done. None is selected here, so the
    // dialog shows an empty frame until PopupIAP opens one.
    for (int i = 1; i <= 3; ++i) d->panels[static_cast<size_t>(i)]->SetActive(false);

    GameObject* hand = Node("HandTutorial", root->transform(), {80, 80}, {-500, 8});
    d->tfHandTutorial = hand->rectTransform();
    hand->SetActive(false);
    return root;
}

// Install runs on every call, while the template is registered only if the path is still free; a
// template already registered under that path stays in use.
void StoreTemplates::EnsureRegistered() {
    art::ChestRig::Install();
    const std::string path = std::string(DialogManager::kDialogRoot) + "/PopupIAP";
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, BuildPopupIAP);
}

}  // namespace kf
