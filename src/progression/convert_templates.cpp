// The conversion dialog's layout: three tab toggles, the hero cards and the two slots of the
// conversion tab, the stone panel of the merge and split tabs, and the first conversion's guide.
#include <string>

#include "art/sprites.hpp"
#include "art/stone_machine_rig.hpp"
#include "art/ui_skin.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/localize_mono.hpp"
#include "menus/card_hero.hpp"
#include "progression/gift_template_kit.hpp"
#include "progression/gift_templates.hpp"
#include "progression/merge_split_stone.hpp"
#include "progression/popup_convert.hpp"

namespace kf {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using flowui::Label;
using flowui::Node;
using giftkit::Icon;
using giftkit::Outlined;

namespace {

const Color kGold = Color::Hex(0xffe26a);

// Builds one hero tile and ties it to the dialog through its id: the node is named "Hero" plus id,
// which BuildGuide relies on to find heroes 0 and 1, and a click passes the same id to
// OnSelectCard.
CardHero* BuildHeroCard(Transform* parent, int id, Vector2 pos, PopupConvert* d) {
    GameObject* go = Node("Hero" + std::to_string(id), parent, {116, 150}, pos);
    auto* card = go->AddComponent<CardHero>();
    // The mark is 12 units larger than the card in both directions, so 6 units of it stand out on
    // each side as a frame. It is created before the background, which covers its middle.
    GameObject* mark = Node("Select", go->transform(), {128, 162});
    flowui::AddColourImage(mark, Color::Hex(0x7dff8a), 16)->raycastTarget = false;
    mark->SetActive(false);
    card->objSelect = mark;
    auto* bg = Icon("Bg", go->transform(), {116, 150}, {}, "card_bg_2");
    bg->preserveAspect = false;
    card->imgBackground = bg;
    card->imgAvatar = Icon("Avatar", go->transform(), {96, 96}, {0, 16}, nullptr);
    engine::Text* name = Outlined(Label("Name", go->transform(), {112, 22}, {0, -44}, 15.0f, true));
    card->txtName = name;
    card->img_progressFragment = flowui::Bar("Bar", go->transform(), {100, 16}, {0, -64}, Color::Hex(0x4fd1ff));
    card->txt_progress = Outlined(Label("Count", go->transform(), {100, 18}, {0, -64}, 13.0f, true));
    card->index_fighter = id;
    auto* b = go->AddComponent<engine::Button>();
    b->transition = engine::SelectionTransition::Scale;
    // The listener holds a Ref and checks it at each click, so a click does nothing once the
    // dialog is gone.
    engine::Ref<PopupConvert> self = d;
    b->onClick.AddListener([self, id] {
        if (auto* p = self.Get()) p->OnSelectCard(id);
    });
    return card;
}

// Builds the nodes of a conversion slot and writes the references into the CardConvert passed in,
// which belongs to the dialog. The button is returned for the caller to store and has no click
// listener yet.
engine::Button* BuildSlot(Transform* parent, const std::string& name, Vector2 pos, CardConvert& slot,
                          const char* labelKey, PopupConvert* d) {
    GameObject* go = Node(name, parent, {160, 210}, pos);
    GameObject* active = Node("Active", go->transform(), {174, 224});
    flowui::AddColourImage(active, Color::Hex(0xffc83a), 20)->raycastTarget = false;
    active->SetActive(false);
    slot.objActive = active;
    auto* bg = Icon("Bg", go->transform(), {160, 210}, {}, "ui/panel_dark");
    bg->preserveAspect = false;
    slot.imgBG = bg;
    // The same image as the background above, kept by name as the slot's default; change the two
    // together.
    slot.sprite_default = "ui/panel_dark";
    // Icon, name and fragment bar each sit on a node of their own, and the slot keeps those nodes
    // beside the image and texts, so a part can be hidden as a whole.
    GameObject* icon = Node("Icon", go->transform(), {120, 120}, {0, 22});
    auto* avatar = icon->AddComponent<engine::Image>();
    avatar->preserveAspect = true;
    avatar->raycastTarget = false;
    slot.imgAvatar = avatar;
    slot.objIcon = icon;
    GameObject* nameGo = Node("Name", go->transform(), {156, 26}, {0, -58});
    engine::Text* txtName = Outlined(Label("Text", nameGo->transform(), {156, 26}, {}, 18.0f, true));
    slot.txtName = txtName;
    slot.objTextName = nameGo;
    GameObject* frag = Node("Fragment", go->transform(), {140, 20}, {0, -86});
    slot.img_progressFragment = flowui::Bar("Bar", frag->transform(), {140, 20}, {}, Color::Hex(0x4fd1ff));
    slot.txt_progress = Outlined(Label("Count", frag->transform(), {140, 20}, {}, 15.0f, true));
    slot.sprite_progress = {"ui/bar_ki", "ui/bar_hp"};
    slot.objFragment = frag;
    engine::Text* hint = Outlined(Label("Hint", go->transform(), {150, 40}, {0, 0}, 36.0f, true));
    hint->SetText("?");
    engine::Text* label = Outlined(Label("Label", go->transform(), {160, 28}, {0, 122}, 20.0f, true), kGold);
    // Labels with a fixed text are collected in localizeMonos with their key, here and in the
    // other builders; the hint above is a plain "?" and needs no key.
    d->localizeMonos.push_back(LocalizeMono::Key(label, labelKey, TypeText::ABC));
    auto* b = go->AddComponent<engine::Button>();
    b->transition = engine::SelectionTransition::Scale;
    return b;
}

// Builds a stone tile for two uses. Inventory tiles carry their kind as id and can be clicked; the
// tiles around the machines are built with id -1 and without a button, so their btnSelect stays
// unset and has to be checked before use.
ItemStone* BuildStone(Transform* parent, const std::string& name, Vector2 pos, int id, bool inventory) {
    GameObject* go = Node(name, parent, {128, 156}, pos);
    auto* tile = go->AddComponent<ItemStone>();
    tile->ID = id;
    GameObject* mark = Node("Select", go->transform(), {140, 168});
    flowui::AddColourImage(mark, Color::Hex(0x7dff8a), 16)->raycastTarget = false;
    mark->SetActive(false);
    tile->objSelect = mark;
    auto* bg = Icon("Bg", go->transform(), {128, 156}, {}, "ui/panel_dark");
    bg->preserveAspect = false;
    tile->imgBackground = bg;
    // Repeats the name of the background image above, so that a reset brings back the look the
    // tile was built with.
    tile->spriteReset = "ui/panel_dark";
    tile->imgAvatar = Icon("Stone", go->transform(), {78, 78}, {0, 20}, "stone_0");
    tile->imgStar = Icon("Star", go->transform(), {26, 26}, {-46, 60}, "icon/star");
    tile->txtName = Outlined(Label("Name", go->transform(), {124, 24}, {0, -36}, 17.0f, true));
    tile->txtValue = Outlined(Label("Value", go->transform(), {124, 28}, {0, -60}, 22.0f, true), kGold);
    if (inventory) {
        auto* b = go->AddComponent<engine::Button>();
        b->transition = engine::SelectionTransition::Scale;
        engine::Ref<ItemStone> self = tile;
        b->onClick.AddListener([self] {
            if (auto* t = self.Get()) t->OnClickButton();
        });
        tile->btnSelect = b;
    }
    return tile;
}

// Builds a button with a caption in its upper half and a gem with a price in its lower half. The
// button is returned, the price text goes out through the pointer, which must not be null.
engine::Button* GemButton(Transform* parent, const std::string& name, Vector2 pos, const char* key,
                          engine::Ref<engine::Text>* price, PopupConvert* d) {
    engine::Text* label = nullptr;
    engine::Button* b = flowui::MakeButton(name, parent, pos, true, &label, {230, 90});
    // The caption is moved up to y 16 and made 40 high, which leaves room for the gem and the
    // price at y -22.
    label->rectTransform()->anchoredPosition = {0, 16};
    label->rectTransform()->sizeDelta = {210, 40};
    label->fontSize = label->maxSize = 28.0f;
    d->localizeMonos.push_back(LocalizeMono::Key(label, key, TypeText::ABC));
    Icon("Gem", b->transform(), {30, 30}, {-30, -22}, "icon/gem");
    engine::Text* t = Outlined(Label("Price", b->transform(), {100, 30}, {20, -22}, 24.0f, true), kGold);
    *price = t;
    return b;
}

// A stone machine between the stones put in and the stones that come out, resting.
engine::SkeletonGraphic* StoneMachine(Transform* parent, const char* skin, Vector2 pos) {
    // The rig is installed before the library is asked for it by path a few lines down; keep that
    // order.
    art::StoneMachineRig::Install();
    constexpr float kPixels = 88;  // it fits in the gap between two tiles
    // The node's size is the rig's size times kPixels, and the same constant is the skeleton's
    // pixelsPerUnit, so the drawing and its rectangle scale together.
    GameObject* go =
        Node("Machine", parent, {art::StoneMachineRig::kWidth * kPixels, art::StoneMachineRig::kHeight * kPixels}, pos);
    auto* sg = go->AddComponent<engine::SkeletonGraphic>();
    sg->skeletonDataAsset = engine::SkeletonLibrary::Get(art::StoneMachineRig::kPath);
    // Skin, scale and data asset are set before Initialize, which builds the skeleton from them;
    // the resting clip can start only after that.
    sg->initialSkinName = skin;
    sg->pixelsPerUnit = kPixels;
    sg->offset = {0, -14};
    sg->raycastTarget = false;
    sg->Initialize(true);
    sg->SetAnimation(0, "off", true);
    return sg;
}

// Builds the panel that the merge and split tabs share: a row of inventory stones on top and,
// below it, one group of nodes for each of the two tabs.
MergeSplitStone* BuildStonePanel(Transform* parent, PopupConvert* d) {
    GameObject* go = flowui::FullSizeNode("MergeSplit", parent);
    auto* panel = go->AddComponent<MergeSplitStone>();
    // One tile per kind, in order, so a tile's index in itemStones equals its stone id. They stand
    // 160 apart from x -480, which puts kind 3 at x 0; at 128 wide, that leaves gaps of 32.
    for (int s = 0; s < MergeSplitStone::kKinds; ++s)
        panel->itemStones.push_back(BuildStone(go->transform(), "Stone" + std::to_string(s),
                                               {-480.0f + 160.0f * static_cast<float>(s), 110}, s, true));
    GameObject* merge = flowui::FullSizeNode("Merge", go->transform());
    GameObject* split = flowui::FullSizeNode("Split", go->transform());
    // Merge is index 0 and split index 1, the same order as their two tabs.
    panel->groupObjects = {merge, split};
    Transform* m = merge->transform();
    panel->mergeItems = {BuildStone(m, "In0", {-400, -110}, -1, false), BuildStone(m, "In1", {-250, -110}, -1, false)};
    // The machine stands in the middle of the gap: the second stone ends at x -186 and the result
    // starts at -84, which gives -135. Moving a tile means working this out again.
    panel->skeletonMerge = StoneMachine(m, art::StoneMachineRig::kMergeSkin, {-135, -110});
    panel->mergeItemTarget = BuildStone(m, "Out", {-20, -110}, -1, false);
    panel->btnMerge = GemButton(m, "BtnMerge", {260, -110}, "Other.Merge", &panel->txtGemMerge, d);
    engine::Text* tipMerge = Outlined(Label("Tip", m, {1000, 40}, {0, -240}, 22.0f));
    tipMerge->color = Color::Hex(0xc8d2f0);
    panel->txtDescMerge = tipMerge;
    Transform* s = split->transform();
    panel->splitItem = BuildStone(s, "In", {-400, -110}, -1, false);
    // The same sum with one stone on the left: it ends at -336, the first result starts at -234,
    // and the middle is -285.
    panel->skeletonSplit = StoneMachine(s, art::StoneMachineRig::kSplitSkin, {-285, -110});
    panel->splitItemsTarget = {BuildStone(s, "Out0", {-170, -110}, -1, false),
                               BuildStone(s, "Out1", {-20, -110}, -1, false)};
    panel->btnSplit = GemButton(s, "BtnSplit", {260, -110}, "Other.Split", &panel->txtGemSplit, d);
    engine::Text* tipSplit = Outlined(Label("Tip", s, {1000, 40}, {0, -240}, 22.0f));
    tipSplit->color = Color::Hex(0xc8d2f0);
    panel->txtDescSplit = tipSplit;
    engine::Ref<MergeSplitStone> self = panel;
    panel->btnMerge->onClick.AddListener([self] {
        if (auto* p = self.Get()) p->OnMerge();
    });
    panel->btnSplit->onClick.AddListener([self] {
        if (auto* p = self.Get()) p->OnSplit();
    });
    // Split is off and merge stays on inside a panel that is itself off, so switching the panel on
    // shows the merge group unless the groups are changed first.
    split->SetActive(false);
    go->SetActive(false);
    return panel;
}

GameObject* GuideMessage(Transform* parent, const std::string& name, Vector2 pos, const char* key, PopupConvert* d) {
    GameObject* msg = Node(name, parent, {380, 120}, pos);
    auto* paper = msg->AddComponent<art::SkinPanel>();
    // The style is a copy, so the lighter colours apply to this message and not to the skin's
    // other panels.
    art::PanelStyle style = art::UiSkin::Panel();
    style.top = Color::Hex(0xfdf6e3);
    style.bottom = Color::Hex(0xe6d9b8);
    paper->style = style;
    engine::Text* t = Label("Text", msg->transform(), {350, 100}, {}, 24.0f, true);
    // Dark letters without a shadow, since the paper behind them is light.
    t->color = Color::Hex(0x2a2a3a);
    t->shadow = false;
    d->localizeMonos.push_back(LocalizeMono::Key(t, key, TypeText::Abc));
    // Messages start hidden; BuildGuide adds them to objMessages in the order of their steps.
    msg->SetActive(false);
    return msg;
}

// The first conversion, guided: hero 0 into slot A, slot B, a hero for B, then the free convert.
void BuildGuide(PopupConvert* d, GameObject* root, Vector2 panelSize, Vector2 panelPos, Transform* fragment) {
    GameObject* guideGo = flowui::FullSizeNode("TutorialConvert", root->transform());
    auto* dim = guideGo->AddComponent<engine::Image>();
    dim->color = Color{0, 0, 0, 0.72f};
    auto* guide = guideGo->AddComponent<TutorialView1>();
    guide->viewname = PopupConvert::kGuideKey;
    guide->imgRoot = dim;
    // This node has the size and position of the Content panel, and Lift fills it just as Fragment
    // fills Content. A local position therefore means the same spot under both, and a control
    // moved from one to the other stays in place on screen.
    GameObject* liftPanel = Node("LiftContent", guideGo->transform(), panelSize, panelPos);
    GameObject* lift = flowui::FullSizeNode("Lift", liftPanel->transform());
    guide->tfParent = lift->transform();
    // These are the names given to the nodes when the conversion tab is built, in the order of the
    // guide's steps. Renaming a node there breaks the lookup here, and the messages below have to
    // keep the same order.
    for (const char* path : {"Hero0", "SlotB", "Hero1", "BtnConvertGold"})
        guide->tfShowTuts.push_back(fragment->Find(path));
    Transform* l = lift->transform();
    guide->objMessages.push_back(GuideMessage(l, "Msg0", {-140, 200}, "Convert.Guide1", d));
    guide->objMessages.push_back(GuideMessage(l, "Msg1", {330, -20}, "Convert.Guide2", d));
    guide->objMessages.push_back(GuideMessage(l, "Msg2", {0, 200}, "Convert.Guide3", d));
    guide->objMessages.push_back(GuideMessage(l, "Msg3", {330, 0}, "Convert.Guide4", d));
    guide->timeDelay = {0.3f, 0.1f, 0.1f, 0.1f, 0.1f};
    // Called when the list of controls is complete; a control added to the guide belongs above
    // this call.
    guide->RememberHomes();
    guideGo->SetActive(false);
    d->tutorialView = guide;
}

}  // namespace

// Builds the whole dialog under parent and returns its root, storing the parts in the PopupConvert
// component on the way. The order matters: the component comes first because the builders write
// into it, and the guide comes last because it looks up finished nodes.
GameObject* GiftTemplates::BuildPopupConvert(Transform* parent) {
    GameObject* root = GameObject::CreateUI("PopupConvert", parent);
    root->rectTransform()->StretchToParent();
    auto* dim = root->AddComponent<engine::Image>();
    dim->color = Color{0.02f, 0.03f, 0.08f, 0.85f};
    auto* d = root->AddComponent<PopupConvert>();
    const Vector2 panelSize{1220, 680}, panelPos{0, -16};
    GameObject* panel = Node("Content", root->transform(), panelSize, panelPos);
    panel->AddComponent<art::SkinPanel>();
    d->contentRect = panel->rectTransform();
    Transform* t = panel->transform();
    d->txtTitle = Outlined(Label("Title", t, {600, 56}, {0, 296}, 40.0f, true), Color::Hex(0xffb23f));
    const char* tabKeys[] = {"Convert.Title", "Other.Merge", "Other.Split"};
    // Three tabs at x -260, 0 and 260; at 240 wide they leave gaps of 20. The index in toggles
    // follows tabKeys: conversion, merge, split.
    for (int i = 0; i < 3; ++i) {
        GameObject* go = Node("Tab" + std::to_string(i), t, {240, 60}, {-260.0f + 260.0f * static_cast<float>(i), 234});
        auto* off = go->AddComponent<engine::Image>();
        off->SetSprite(art::Sprites::Get("ui/tab_off"));
        auto* toggle = go->AddComponent<engine::Toggle>();
        GameObject* onGo = flowui::FullSizeNode("On", go->transform());
        auto* on = onGo->AddComponent<engine::Image>();
        on->SetSprite(art::Sprites::Get("ui/tab_on"));
        on->raycastTarget = false;
        // The toggle's graphic is the "On" image, which lies over the off image of the tab's own
        // node. It takes no raycasts, so clicks go to the tab.
        toggle->SetGraphic(on);
        engine::Text* label = Outlined(Label("Text", go->transform(), {220, 48}, {}, 24.0f, true));
        d->localizeMonos.push_back(LocalizeMono::Key(label, tabKeys[i], TypeText::ABC));
        d->toggles.push_back(toggle);
    }
    engine::Text* x = nullptr;
    d->btnBack = flowui::MakeButton("BtnBack", t, {566, 296}, false, &x, {64, 64});
    x->SetText("X");

    GameObject* fragment = flowui::FullSizeNode("Fragment", t);
    d->objFragment = fragment;
    Transform* f = fragment->transform();
    const auto& heroes = ConfigDataManager::configHeroData;
    // Without a hero table the layout is still built, with 15 cards.
    const int count = heroes ? static_cast<int>(heroes->records.size()) : 15;
    for (int i = 0; i < count; ++i) {
        // Five cards to a row: hero 7 is column 2, row 1, at x -284 and y -40. Fifteen heroes fill
        // three rows; a sixteenth would be centred at y -360, below the panel's lower edge at
        // -340, so a longer table needs another layout.
        const int col = i % 5, row = i / 5;
        d->cardHero.push_back(BuildHeroCard(
            f, i, {-540.0f + 128.0f * static_cast<float>(col), 120.0f - 160.0f * static_cast<float>(row)}, d));
    }
    d->btnSlot1 = BuildSlot(f, "SlotA", {210, 50}, d->cardConvert1, "Convert.HeroA", d);
    Outlined(Label("Arrow", f, {80, 60}, {335, 50}, 52.0f, true), kGold)->SetText(">");
    d->btnSlot2 = BuildSlot(f, "SlotB", {460, 50}, d->cardConvert2, "Convert.HeroB", d);
    engine::Text* note = Outlined(Label("Note", f, {500, 70}, {335, -96}, 20.0f));
    note->color = Color::Hex(0xdfe6ff);
    d->txtNote = note;
    engine::Text* goldLabel = nullptr;
    d->btnConvertGold = flowui::MakeButton("BtnConvertGold", f, {220, -190}, true, &goldLabel, {230, 90});
    // The coin takes the left side of the button, so the label is moved 22 to the right and
    // narrowed. The label is kept as txtCoinConvert and gets no localization key, unlike the video
    // button's fixed caption.
    d->imgIcon = Icon("Coin", d->btnConvertGold->transform(), {40, 40}, {-70, 0}, "icon/coin");
    goldLabel->rectTransform()->anchoredPosition = {22, 0};
    goldLabel->rectTransform()->sizeDelta = {150, 70};
    goldLabel->fontSize = goldLabel->maxSize = 28.0f;
    d->txtCoinConvert = goldLabel;
    engine::Text* videoLabel = nullptr;
    d->btnConvertVideo = flowui::MakeButton("BtnConvertVideo", f, {460, -190}, false, &videoLabel, {230, 90});
    Icon("Video", d->btnConvertVideo->transform(), {40, 40}, {-70, 0}, "icon/video");
    videoLabel->rectTransform()->anchoredPosition = {22, 0};
    videoLabel->rectTransform()->sizeDelta = {150, 70};
    videoLabel->fontSize = videoLabel->maxSize = 28.0f;
    d->localizeMonos.push_back(LocalizeMono::Key(videoLabel, "Chest.Free", TypeText::ABC));
    // The badge sits on the video button's upper right corner and stands out by 11 to the right
    // and 10 at the top. It is handed to the dialog as objX2 to be switched on its own.
    GameObject* x2 = Node("X2", d->btnConvertVideo->transform(), {60, 30}, {96, 40});
    flowui::AddColourImage(x2, Color::Hex(0xff3b3b), 12)->raycastTarget = false;
    Outlined(Label("Text", x2->transform(), {56, 28}, {}, 18.0f, true))->SetText("x2");
    d->objX2 = x2;

    // The stone panel comes back switched off while Fragment stays on, so the dialog is built with
    // the conversion tab in view.
    d->mergeSplit = BuildStonePanel(t, d);
    GameObject* block = flowui::FullSizeNode("PanelBlock", root->transform());
    // Almost invisible, but unlike the marks and badges it keeps its raycast target: while active
    // it covers the whole dialog and catches the clicks meant for what lies below.
    flowui::AddColourImage(block, Color{0, 0, 0, 0.01f});
    block->SetActive(false);
    d->panelBlock = block;
    // Last, because the guide searches the conversion tab for its cards, slot and gold button, and
    // because as the root's last child it lies above the content and the block.
    BuildGuide(d, root, panelSize, panelPos, f);
    return root;
}

}  // namespace kf
