/*
 * Builds and fills the common pieces of the fighter, mode and difficulty screens. Builders return
 * references to the parts they make, and the caller keeps them and hands them to the functions
 * that fill them, as nothing is remembered here between calls. A fighter list is made by
 * InitFighterList, then CheckUnlockData fills it, connects the clicks and sorts it, with sibling
 * order deciding the grid place. A portrait is likewise built empty first and gets its skeleton
 * and aura colour afterwards. The last functions open message dialogs.
 */
#include "menus/mode_screen_parts.hpp"

#include <algorithm>

#include "art/rank_art.hpp"
#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "combat/fx_hero.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/templates.hpp"
#include "engine/localization/localization.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/dialog_params.hpp"
#include "foundation/localize_mono.hpp"
#include "foundation/view.hpp"
#include "menus/menu_road.hpp"

namespace kf::modeui {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace {
// Grid measures used by ArrangeGrid: five columns of cells 96 wide and 114 high, so a full row
// needs a content width of 480.
constexpr int kColumns = 5;
constexpr Vector2 kCell{96, 114};
constexpr const char* kPlayerPath = "characters/DataAssets/Players/";
constexpr const char* kEnemyPath = "characters/DataAssets/Enemys/";
}  // namespace

// Makes one item per hero record, in record order. That order matters because CheckUnlockData
// takes an item's position in the list as its hero id. The template is registered before the first
// copy is asked for, and without hero data the list is empty. The items carry no hero data or
// click handler yet.
std::vector<engine::Ref<CharacterItem>> InitFighterList(Transform* content) {
    std::vector<engine::Ref<CharacterItem>> list;
    CharacterItem::RegisterTemplate();
    const auto& heroes = ConfigDataManager::configHeroData;
    const size_t count = heroes ? heroes->records.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        GameObject* copy = engine::Instantiate(CharacterItem::kTemplate, content);
        if (!copy) continue;
        copy->name = "CharacterItem" + std::to_string(i);
        copy->transform()->SetLocalScale({1, 1, 1});
        list.push_back(copy->GetComponent<CharacterItem>());
    }
    return list;
}

// Can be run again after an unlock: each button loses its old listeners before it gets a new one,
// and the order is worked out afresh. A hero whose record is missing is handled as locked. Null
// items are skipped but still use up their index, so the ids of the others stay right.
void CheckUnlockData(const std::vector<engine::Ref<CharacterItem>>& items, const std::function<void(int)>& onUnlocked,
                     const std::function<void(int)>& onLocked) {
    const auto& heroes = ConfigDataManager::configHeroData;
    for (size_t i = 0; i < items.size(); ++i) {
        CharacterItem* item = items[i].Get();
        if (!item) continue;
        const int id = static_cast<int>(i);
        engine::Button* b = item->btnSelect.Get();
        if (b) b->onClick.RemoveAllListeners();
        item->SetChoosed(false);
        item->ShowData(id);
        const HeroDataRecord* h = heroes ? heroes->At(id, "CharacterItem") : nullptr;
        const bool unlocked = h && h->getUnlocked();
        // The chosen callback is copied into the listener, because the parameters are references
        // that may be gone by the time of the click. An empty callback leaves a click that only
        // plays the sound.
        std::function<void(int)> action = unlocked ? onUnlocked : onLocked;
        if (b)
            b->onClick.AddListener([action, id] {
                AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
                if (action) action(id);
            });
    }
    // From the last item to the first, every item without its lock mark goes to the front.
    Transform* content = nullptr;
    // Going backwards keeps the open heroes in ascending order, since each one moved to the front
    // pushes the earlier ones back. With items 0 to 4 in order and 1 and 3 locked, the moves of 4,
    // 2 and 0 give 0, 2, 4, 1, 3. A forward loop would reverse the open ones.
    for (size_t i = items.size(); i-- > 0;) {
        CharacterItem* item = items[i].Get();
        if (!item) continue;
        content = item->transform()->parent();
        if (!item->lockShown()) item->transform()->SetAsFirstSibling();
    }
    // Sibling order alone does not move the items, so their positions are set again from it.
    if (content) ArrangeGrid(content);
}

// Reads the order from the children on screen, not from the list of items, whose order the sorting
// leaves unchanged. Children that are not fighter items are left out.
std::vector<int> ListOrder(Transform* content) {
    std::vector<int> ids;
    if (!content) return ids;
    for (int i = 0; i < content->childCount(); ++i)
        if (auto* item = content->GetChild(i)->gameObject()->GetComponent<CharacterItem>())
            ids.push_back(item->fighterIndex);
    return ids;
}

// Fills rows from the top left, with positions measured from the content's centre. For a content
// of 480 by 570 the first cell is at (-192, 228); child 7 falls in column 2 of row 1, at (0, 114).
// A child without a rect is skipped but its cell stays empty, because the index still counts it.
void ArrangeGrid(Transform* content) {
    if (!content) return;
    const Vector2 size = content->gameObject()->rectTransform()->sizeDelta;
    const float left = -size.x * 0.5f + kCell.x * 0.5f;
    const float top = size.y * 0.5f - kCell.y * 0.5f;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::RectTransform* rt = content->GetChild(i)->gameObject()->rectTransform();
        if (!rt) continue;
        rt->anchoredPosition = {left + kCell.x * static_cast<float>(i % kColumns),
                                top - kCell.y * static_cast<float>(i / kColumns)};
    }
}

// These names are also the endings of the "Difficulty." text keys and part of the node names in
// the difficulty panel, so a change here must be matched in the localization data. A value outside
// the four cases gives "EASY".
const char* DifficultyName(GameDifficult dif) {
    switch (dif) {
        case GameDifficult::EASY:
            return "EASY";
        case GameDifficult::MEDIUM:
            return "MEDIUM";
        case GameDifficult::HARD:
            return "HARD";
        case GameDifficult::HELL:
            return "HELL";
    }
    return "EASY";
}

std::string DifficultyText(GameDifficult dif) {
    return engine::Localization::Get("Difficulty." + std::string(DifficultyName(dif)));
}

// Survival returns before the table is consulted, so it needs no row for its reward text. In the
// other modes a missing row shows a reward of 0 instead of failing.
std::string RewardText(GameMode mode, GameDifficult dif, const char* who) {
    if (mode == GameMode::SURVIVAL) return engine::Localization::Get("Mode.RewardUnknown");
    const ConfigGameModeRecord* row = GameManager::GameModeRow(mode, dif, who);
    return engine::Localization::Get("Mode.Reward", std::to_string(row ? row->reward : 0));
}

// The key endings must match the localization data letter for letter, including TRANING. A mode
// outside the cases gives an empty title.
std::string ModeTitle(GameMode mode) {
    switch (mode) {
        case GameMode::ARCADE:
            return engine::Localization::Get("Mode.Title.ARCADE");
        case GameMode::VERSUS:
            return engine::Localization::Get("Mode.Title.VERSUS");
        case GameMode::SURVIVAL:
            return engine::Localization::Get("Mode.Title.SURVIVAL");
        case GameMode::TRANING:
            return engine::Localization::Get("Mode.Title.TRANING");
        case GameMode::TOURNAMENT:
            return engine::Localization::Get("Mode.Title.TOURNAMENT");
    }
    return {};
}

// The aura node is created before the fighter node, so it comes first among the slot's children
// and lies behind the fighter. The skeleton has no data yet; ShowPortrait supplies it, and also
// sets which way the fighter faces. None of the graphics set up here take pointer input, so the
// portrait pictures do not block clicks.
Portrait BuildPortrait(Transform* parent, const std::string& name, Vector2 pos, bool enemy) {
    Portrait p;
    GameObject* slot = flowui::Node(name, parent, {260, 380}, pos);
    GameObject* auraGo = flowui::Node("Aura", slot->transform(), {320, 420}, {0, 10});
    auto* aura = auraGo->AddComponent<engine::Image>();
    aura->SetSprite(engine::Sprite::FromTexture(engine::Textures::RadialFalloff()));
    aura->raycastTarget = false;
    p.aura = aura;
    p.fx = auraGo->AddComponent<FxHero>();
    GameObject* body = flowui::Node("Fighter", slot->transform(), {260, 380});
    auto* g = body->AddComponent<engine::SkeletonGraphic>();
    g->pixelsPerUnit = 1750;
    g->offset = {0, -165};
    g->raycastTarget = false;
    (void)enemy;
    p.skeleton = g;
    engine::Text* label = flowui::Label("Name", slot->transform(), {300, 40}, {0, -205}, 28.0f, true);
    label->outline = true;
    p.name = label;
    return p;
}

// The id is the file name in the player or enemy folder, so enemy 3 loads
// "characters/DataAssets/Enemys/3". The asset and skin are set before Initialize, which builds
// from them, while the flip and the looping idle need the finished skeleton. False means nothing
// could be shown, though the graphic already holds the new asset and skin.
bool ShowPortrait(engine::SkeletonGraphic* g, int id, const std::string& skin, bool enemy) {
    if (!g) return false;
    g->skeletonDataAsset =
        engine::SkeletonLibrary::Get(std::string(enemy ? kEnemyPath : kPlayerPath) + std::to_string(id));
    g->initialSkinName = skin;
    g->startingAnimation.clear();
    if (!g->Initialize(true)) return false;
    g->SetFlipX(enemy);
    g->SetAnimation(0, "idle_1_1", true);
    return true;
}

// Either part may be null and the other is still updated. The alpha is fixed at 0.8 for each rank,
// replacing whatever the rank colour carries.
void ShowAura(engine::Image* aura, FxHero* fx, int rank) {
    if (fx) fx->OnShow(rank);
    if (aura) {
        Color c = art::RankArt::Color(rank);
        c.a = 0.8f;
        aura->color = c;
    }
}

// Builds a button and a hidden list of four difficulties above it. The row number is cast to
// GameDifficult and passed to onSelect, so the enum values 0 to 3 must stay in the row order. The
// actives and texts lists use the same index. The main button gets no click handler here, so
// opening the panel is up to the caller.
DifficultyPanel BuildDifficultyPanel(View* view, Transform* parent, Vector2 pos,
                                     const std::function<void(int)>& onSelect) {
    DifficultyPanel d;
    engine::Text* caption = nullptr;
    engine::Button* b = flowui::MakeButton("BtnSelectMode", parent, pos, false, &caption, {220, 70});
    caption->fontSize = 26.0f;
    // The caption moves 14 to the left to leave room for the arrow at the right end of the button.
    caption->gameObject()->rectTransform()->anchoredPosition = {-14, 0};
    d.button = b;
    d.caption = caption;
    GameObject* arrowGo = flowui::Node("Arrow", b->transform(), {24, 24}, {86, 0});
    engine::Text* arrow = flowui::Label("Mark", arrowGo->transform(), {24, 24}, {}, 20.0f, true);
    arrow->SetText("\u25B2");
    arrow->raycastTarget = false;
    d.arrow = arrowGo->transform();
    // Four rows of 62 plus 16 of margin give a height of 264. The centre is 172 above the
    // button's, so the panel's lower edge is 40 above that centre, 5 clear of the button's half
    // height of 35.
    GameObject* panel = flowui::Node("SelectMode", parent, {220, 4 * 62 + 16}, pos + Vector2{0, 4 * 31 + 48});
    panel->AddComponent<art::SkinPanel>();
    for (int i = 0; i < 4; ++i) {
        const auto dif = static_cast<GameDifficult>(i);
        // The rows sit at 93, 31, -31 and -93, evenly about the panel's centre; at 56 high they
        // leave gaps of 6.
        GameObject* entry =
            flowui::Node(std::string("Dif") + DifficultyName(dif), panel->transform(), {200, 56}, {0, 93.0f - 62 * i});
        auto* bg = flowui::AddColourImage(entry, Color{1, 1, 1, 0.06f}, 10);
        (void)bg;
        GameObject* active = flowui::Node("Active", entry->transform(), {200, 56});
        auto* ring = flowui::AddColourImage(active, Color{1.0f, 0.8f, 0.2f, 0.25f}, 10);
        ring->outlineWidth = 3;
        ring->outlineColor = Color::Hex(0xffd34a);
        // The highlight covers the whole row, so it must let clicks through to the row's button
        // beneath it.
        ring->raycastTarget = false;
        active->SetActive(false);
        d.actives.push_back(active);
        engine::Text* t = flowui::Label("Text", entry->transform(), {190, 50}, {}, 24.0f, true);
        t->outline = true;
        t->raycastTarget = false;
        view->localizeMonos.push_back(
            LocalizeMono::Key(t, "Difficulty." + std::string(DifficultyName(dif)), TypeText::ABC));
        d.texts.push_back(t);
        auto* btn = entry->AddComponent<engine::Button>();
        btn->transition = engine::SelectionTransition::Scale;
        btn->onClick.AddListener([onSelect, i] {
            if (onSelect) onSelect(i);
        });
    }
    panel->SetActive(false);
    d.panel = panel;
    return d;
}

// The coin reference is required, as it is written without a check; gem and store may be null,
// which leaves out the gem box or the plus button. The group is anchored to the parent's top right
// corner.
engine::RectTransform* BuildBalance(Transform* parent, engine::Ref<engine::Text>* coin, engine::Ref<engine::Text>* gem,
                                    engine::Ref<engine::Button>* store) {
    const float width = gem ? 380.0f : 200.0f;
    GameObject* root = flowui::Node("Coin", parent, {width, 56});
    engine::RectTransform* rt = root->rectTransform();
    rt->SetAnchor({1, 1});
    rt->anchoredPosition = {-130, -44};
    auto add = [&](const char* name, const char* icon, float x, engine::Ref<engine::Text>* out) {
        GameObject* box = flowui::Node(name, root->transform(), {180, 50}, {x, 0});
        flowui::AddColourImage(box, Color{0, 0, 0, 0.45f}, 24)->raycastTarget = false;
        GameObject* iconGo = flowui::Node("Icon", box->transform(), {46, 46}, {-68, 0});
        auto* img = iconGo->AddComponent<engine::Image>();
        img->SetSprite(art::Sprites::Get(icon));
        img->preserveAspect = true;
        img->raycastTarget = false;
        engine::Text* t = flowui::Label("Value", box->transform(), {120, 44}, {16, 0}, 26.0f, true);
        t->outline = true;
        *out = t;
        return box;
    };
    // With gems, the two boxes of 180 stand at -96 and 96, which leaves 12 between them and fits
    // the width of 380. Without gems, the coin box stays in the middle.
    GameObject* coinBox = add("CoinBox", "icon/coin", gem ? -96.0f : 0.0f, coin);
    if (gem) add("GemBox", "icon/gem", 96.0f, gem);
    if (store) {
        engine::Text* plus = nullptr;
        engine::Button* b = flowui::MakeButton("BtnShowIAP", coinBox->transform(), {100, 0}, true, &plus, {44, 44});
        plus->SetText("+");
        plus->fontSize = 28.0f;
        *store = b;
    }
    return rt;
}

// Anchored to the parent's top left corner, so it keeps its distance from that corner at any
// screen size. The caption is a symbol and needs no localization entry.
engine::RectTransform* BuildBackButton(Transform* parent, std::function<void()> onBack) {
    engine::Text* label = nullptr;
    engine::Button* b = flowui::MakeButton("BtnBack", parent, {}, false, &label, {84, 70});
    label->SetText("\u25C0");
    label->fontSize = 30.0f;
    engine::RectTransform* rt = b->gameObject()->rectTransform();
    rt->SetAnchor({0, 1});
    rt->anchoredPosition = {54, -44};
    b->onClick.AddListener(std::move(onBack));
    return rt;
}

engine::Button* ActionButton(View* view, Transform* parent, const std::string& name, const char* key, Vector2 pos,
                             bool warm, std::function<void()> onClick, Vector2 size, engine::Text** label) {
    engine::Text* t = nullptr;
    engine::Button* b = flowui::MakeButton(name, parent, pos, warm, &t, size);
    // The text grows with the button up to 30: a height of 60 gives 24, while 84 would give 33.6
    // and is held at 30.
    t->fontSize = std::min(30.0f, size.y * 0.4f);
    // A null key registers nothing for localization, so the caller must set the caption itself,
    // for which it can ask for the text through label.
    if (key) view->localizeMonos.push_back(LocalizeMono::Key(t, key, TypeText::ABC));
    if (label) *label = t;
    b->onClick.AddListener(std::move(onClick));
    return b;
}

// As with ActionButton, a null key leaves the text to the caller; otherwise the view's
// localization list fills it.
engine::Text* KeyLabel(View* view, Transform* parent, const std::string& name, const char* key, Vector2 size,
                       Vector2 pos, float fontSize, bool bold) {
    engine::Text* t = flowui::Label(name, parent, size, pos, fontSize, bold);
    t->outline = true;
    if (key) view->localizeMonos.push_back(LocalizeMono::Key(t, key, TypeText::ABC));
    return t;
}

// A corner radius of 0 keeps the rounded shape square, so the gradient reaches into the corners of
// the root.
void Backdrop(GameObject* root, Color top, Color bottom) {
    auto* bg = flowui::AddColourImage(root, engine::Color::white());
    bg->useGradient = true;
    bg->gradientTop = top;
    bg->gradientBottom = bottom;
    bg->shape = engine::ImageShape::RoundedRect;
    bg->cornerRadius = 0;
}

// Lays a dimmed layer over the root, with one hidden message for each step. The highlighted
// elements, the messages and the delays are parallel lists, so a step must be added to all three
// together. The elements must exist before this is called, because the guide stores their
// transforms.
TutorialView1* BuildGuide(GameObject* root, const char* viewname,
                          const std::vector<std::pair<Transform*, const char*>>& steps) {
    GameObject* guideGo = flowui::FullSizeNode(std::string("Guide") + viewname, root->transform());
    auto* dim = guideGo->AddComponent<engine::Image>();
    dim->color = Color{0, 0, 0, 0.72f};
    auto* guide = guideGo->AddComponent<TutorialView1>();
    guide->viewname = viewname;
    guide->imgRoot = dim;
    GameObject* lift = flowui::FullSizeNode("Lift", guideGo->transform());
    guide->tfParent = lift->transform();
    for (const auto& [element, key] : steps) {
        guide->tfShowTuts.push_back(element);
        GameObject* msg = flowui::Node("Msg", lift->transform(), {440, 110}, {0, 220});
        auto* panel = msg->AddComponent<art::SkinPanel>();
        art::PanelStyle paper = art::UiSkin::Panel();
        paper.top = Color::Hex(0xfdf6e3);
        paper.bottom = Color::Hex(0xe6d9b8);
        panel->style = paper;
        engine::Text* t = flowui::Label("Text", msg->transform(), {410, 96}, {}, 26.0f, true);
        t->color = Color::Hex(0x2a2a3a);
        t->shadow = false;
        // The text is looked up once, while building, and is not put in a view's localization
        // list.
        t->SetText(engine::Localization::Get(key));
        msg->SetActive(false);
        guide->objMessages.push_back(msg);
        guide->timeDelay.push_back(0.3f);
    }
    // One delay more than there are steps: three steps give 0.3, 0.3, 0.3 and 0.1.
    guide->timeDelay.push_back(0.1f);
    // Called after the loop, once the guide has its full list of elements, and before the guide is
    // switched off.
    guide->RememberHomes();
    guideGo->SetActive(false);
    return guide;
}

void ShowMessage(const std::string& msg) {
    auto p = std::make_shared<MessageDialogParams>();
    p->msg = msg;
    DialogManager::Show(DialogIndex::MessageDialog, p);
}

// Both strings are shown as given, so callers pass text that is already localized, and the
// callback is handed over to the dialog's parameters.
void ShowMessageWithOption(const std::string& msg, const std::string& option, std::function<void()> onOption) {
    auto p = std::make_shared<MessageWithOptionDialogParams>();
    p->msg = msg;
    p->option = option;
    p->OnOptionButton = std::move(onOption);
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, p);
}

// The message is finished text but the option is a localization key, looked up here. Choosing the
// option leads to the shop view through the curtain.
void ShowLockedHero(const std::string& msg, const char* optionKey) {
    ShowMessageWithOption(msg, engine::Localization::Get(optionKey),
                          [] { menuroad::SwitchThroughCurtain(ViewIndex::ShopView); });
}

}  // namespace kf::modeui
