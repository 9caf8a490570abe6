/*
 * Holds the reward tables of the daily calendar, the free gifts and the online rewards, and builds
 * from them the object trees of their dialogs. Each builder makes a root, adds the dialog
 * component, creates the widgets and stores references to them in the component's fields. The Fill
 * functions build a dialog's content on a given root, so the same content serves both a dialog of
 * its own and a tab of the combined one. EnsureRegistered makes the builders available to the
 * engine under their template paths.
 */
#include "progression/gift_templates.hpp"

#include <string>

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/localize_mono.hpp"
#include "foundation/view_manager.hpp"
#include "progression/free_gift.hpp"
#include "progression/gift_template_kit.hpp"
#include "progression/online_reward.hpp"
#include "progression/popup_daily_gift.hpp"

namespace kf {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using flowui::Label;
using flowui::Node;
using giftkit::Icon;
using giftkit::Outlined;
using TypeItem = PopupDailyGift::TypeItem;

// ---- Layout data ----

const std::vector<PopupDailyGift::DailyItem>& GiftTemplates::Calendar() {
    // Coins rise week by week; gems and keys in between; hero 0's fragments on the second day, a new
    // hero at the end of the first and the third week.
    static const std::vector<PopupDailyGift::DailyItem> kDays = {
        {TypeItem::COIN, 500},       {TypeItem::HERO_0, 5},   {TypeItem::GEM, 20},         {TypeItem::COMMON_KEY, 1},
        {TypeItem::COIN, 1000},      {TypeItem::GEM, 30},     {TypeItem::RANDOM_HERO, 10}, {TypeItem::COIN, 1500},
        {TypeItem::COMMON_KEY, 2},   {TypeItem::GEM, 40},     {TypeItem::COIN, 2000},      {TypeItem::EPIC_KEY, 1},
        {TypeItem::GEM, 50},         {TypeItem::COIN, 2500},  {TypeItem::COMMON_KEY, 3},   {TypeItem::GEM, 60},
        {TypeItem::COIN, 3000},      {TypeItem::EPIC_KEY, 1}, {TypeItem::GEM, 70},         {TypeItem::COIN, 3500},
        {TypeItem::RANDOM_HERO, 10}, {TypeItem::COIN, 4000},  {TypeItem::GEM, 80},         {TypeItem::COMMON_KEY, 3},
        {TypeItem::COIN, 4500},      {TypeItem::EPIC_KEY, 2}, {TypeItem::GEM, 100},        {TypeItem::COIN, 5000},
    };
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid. It holds 28 days, which BuildPopupDailyGift lays out as four rows of
    // seven.
    return kDays;
}

// Each row gives kind, amount, cost in videos, daily limit and whether the count is saved. The
// last gift costs 20 videos at 5 a day, so it takes at least four days. A row's position becomes
// part of its storage keys in BuildGift, so moving a row makes it read another gift's counts.
const std::vector<GiftTemplates::FreeGift>& GiftTemplates::FreeGifts() {
    // The day rollover clears gift 2's count once it reaches 5 and gift 3's at 20, and the free tab's
    // mark counts on the limits 5, 3, 5 and 5: these are the costs and limits it assumes.
    static const std::vector<FreeGift> kGifts = {
        {CurrencyType::GOLD, 1500, 1, 5, false},
        {CurrencyType::GEM, 10, 1, 3, false},
        {CurrencyType::KEY_COMMON, 1, 5, 5, true},
        {CurrencyType::KEY_EPIC, 1, 20, 5, true},
    };
    return kGifts;
}

// Ten items fill the width of the panel in FillNoel. An eleventh would be placed at x = 594,
// beyond the panel's half width of 580.
const std::vector<GiftTemplates::OnlineItem>& GiftTemplates::OnlineFreeRow() {
    static const std::vector<OnlineItem> kRow = {
        {CurrencyType::GOLD, 500},     {CurrencyType::GEM, 10},       {CurrencyType::GOLD, 800},
        {CurrencyType::KEY_COMMON, 1}, {CurrencyType::STONE, 2},      {CurrencyType::GOLD, 1000},
        {CurrencyType::GEM, 20},       {CurrencyType::KEY_COMMON, 1}, {CurrencyType::GOLD, 1500},
        {CurrencyType::KEY_EPIC, 1},
    };
    return kRow;
}

// The position in this table is also the item's place in the dialog's video list.
const std::vector<GiftTemplates::OnlineItem>& GiftTemplates::OnlineVideoRow() {
    // Five video items: the rollover clears the flags of positions 0 to 4.
    static const std::vector<OnlineItem> kRow = {
        {CurrencyType::GOLD, 1000},    {CurrencyType::GEM, 20},     {CurrencyType::STONE, 3},
        {CurrencyType::KEY_COMMON, 2}, {CurrencyType::KEY_EPIC, 1},
    };
    return kRow;
}

namespace {

// Kinds without a case show the coin, which matches GiftReward::Of, where kinds it does not know
// pay coins.
const char* IconOf(CurrencyType kind) {
    switch (kind) {
        case CurrencyType::GEM:
            return "icon/gem";
        case CurrencyType::KEY_EPIC:
            return "icon/key_epic";
        case CurrencyType::KEY_COMMON:
            return "icon/key_common";
        case CurrencyType::STONE:
            return "icon/soul_stone";
        default:
            return "icon/coin";
    }
}

// Creates a root that covers its parent with a dark, 85 percent opaque layer. The caller adds the
// dialog component and the content on top.
GameObject* DimRoot(const std::string& name, Transform* parent) {
    GameObject* root = GameObject::CreateUI(name, parent);
    root->rectTransform()->StretchToParent();
    auto* dim = root->AddComponent<engine::Image>();
    dim->color = Color{0.02f, 0.03f, 0.08f, 0.85f};
    return root;
}

// MakeButton hands back its label through `x`. The text is set directly and gets no localisation
// entry, as it is the same in each language.
engine::Button* CloseButton(Transform* parent, Vector2 pos) {
    engine::Text* x = nullptr;
    engine::Button* b = flowui::MakeButton("BtnBack", parent, pos, false, &x, {64, 64});
    x->SetText("X");
    return b;
}

// A balance shortcut: the currency's picture on a small button.
engine::Button* StoreButton(const std::string& name, Transform* parent, Vector2 pos, const char* icon) {
    engine::Button* b = flowui::MakeButton(name, parent, pos, false, nullptr, {64, 64});
    Icon("Icon", b->transform(), {44, 44}, {}, icon);
    return b;
}

// ---- The calendar ----

DailyItemUI* BuildCell(Transform* parent, int index, Vector2 pos, const PopupDailyGift::DailyItem& item) {
    // The name and the caption count from 1 while `index` counts from 0: index 6 gives "Day7" and
    // "Day 7".
    GameObject* go = Node("Day" + std::to_string(index + 1), parent, {150, 126}, pos);
    auto* cell = go->AddComponent<DailyItemUI>();
    // The highlight is 162 by 138 against a face of 150 by 126, so 6 units show on each side as a
    // rim. It is created before the face so that the face covers its middle.
    GameObject* target = Node("Target", go->transform(), {162, 138});
    flowui::AddColourImage(target, Color::Hex(0xffc83a), 22)->raycastTarget = false;
    cell->objTarget = target;
    // Starts hidden; the cell keeps the reference in `objTarget` to switch it on.
    target->SetActive(false);
    GameObject* faceGo = Node("Face", go->transform(), {150, 126});
    faceGo->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    // The button sits on the cell's own node and not on the face, so the whole cell reacts to a
    // press.
    auto* b = go->AddComponent<engine::Button>();
    b->transition = engine::SelectionTransition::Scale;
    cell->btnGet = b;
    engine::Text* day = Outlined(Label("Day", go->transform(), {140, 28}, {0, 44}, 20.0f, true));
    day->SetText("Day " + std::to_string(index + 1));
    cell->txtTimer = day;
    // The coin is the starting picture for all kinds except the two hero kinds handled below, gems
    // and keys included.
    const char* picture = "icon/coin";
    std::string portrait;
    if (item.typeItem == TypeItem::HERO_0) {
        const auto& heroes = ConfigDataManager::configHeroData;
        // With no hero configuration loaded, or no record for hero 0, `portrait` stays empty and
        // the cell keeps the coin.
        if (const HeroDataRecord* h = heroes ? heroes->At(0, "PopupDailyGift") : nullptr)
            portrait = h->getSprite2(true);
    } else if (item.typeItem == TypeItem::RANDOM_HERO) {
        picture = "icon/fragment";
    }
    engine::Image* icon = Icon("Icon", go->transform(), {62, 62}, {0, 4}, picture);
    // The portrait is set after the icon exists because its name is a run-time string, whereas
    // `picture` points to literals.
    if (!portrait.empty()) icon->SetSprite(art::Sprites::Get(portrait));
    cell->imgIcon = icon;
    cell->txtValue = Outlined(Label("Value", go->transform(), {140, 30}, {0, -40}, 24.0f, true), Color::Hex(0xffe26a));
    // Created last so that the veil and the check mark lie over the icon and the texts. It starts
    // hidden, like the highlight.
    GameObject* done = Node("Done", go->transform(), {150, 126});
    flowui::AddColourImage(done, Color{0.02f, 0.03f, 0.08f, 0.6f}, 18)->raycastTarget = false;
    Icon("Check", done->transform(), {56, 56}, {0, 4}, "ui/toggle_on");
    cell->objDone = done;
    done->SetActive(false);
    return cell;
}

}  // namespace

// Builds the calendar popup with one cell for each table entry, wires its three header buttons and
// returns the root inactive.
GameObject* GiftTemplates::BuildPopupDailyGift(Transform* parent) {
    GameObject* root = DimRoot("PopupDailyGift", parent);
    auto* p = root->AddComponent<PopupDailyGift>();
    // The popup gets its own copy of the table. The cells are built from that copy, so
    // `dailyItems` and `dailyItemUIs` match index by index.
    p->dailyItems = Calendar();
    p->spriteItem = {"icon/coin", "icon/gem", "icon/key_common", "icon/key_epic"};
    GameObject* panel = Node("Content", root->transform(), {1180, 680});
    panel->AddComponent<art::SkinPanel>();
    Transform* t = panel->transform();
    GameObject* header = Node("Header", t, {1180, 90}, {0, 290});
    engine::Text* title =
        Outlined(Label("Title", header->transform(), {600, 60}, {0, 0}, 44.0f, true), Color::Hex(0xffb23f));
    p->localizeMonos.push_back(LocalizeMono::Key(title, "DailyGift.Title", TypeText::ABC));
    p->btnCoins = StoreButton("BtnCoins", header->transform(), {-530, 0}, "icon/coin");
    p->btnGems = StoreButton("BtnGems", header->transform(), {-456, 0}, "icon/gem");
    p->btnBack = CloseButton(header->transform(), {540, 0});
    GameObject* grid = Node("Calendar", t, {1120, 560}, {0, -40});
    const auto& days = p->dailyItems;
    for (size_t i = 0; i < days.size(); ++i) {
        // Seven columns 158 apart and rows 138 apart, centred on the grid. Index 9 is column 2,
        // row 1 and lands at x = -158, y = 69; the last, index 27, lands at x = 474, y = -207.
        const int col = static_cast<int>(i % 7), row = static_cast<int>(i / 7);
        Vector2 pos{-474.0f + 158.0f * static_cast<float>(col), 207.0f - 138.0f * static_cast<float>(row)};
        p->dailyItemUIs.push_back(BuildCell(grid->transform(), static_cast<int>(i), pos, days[i]));
    }
    // The grid comes before the header in this list, although the header was created first.
    p->Contents = {grid->rectTransform(), header->rectTransform()};
    // The listeners hold a Ref instead of the raw pointer and check it at each click, so a click
    // does nothing once the popup can no longer be reached.
    engine::Ref<PopupDailyGift> self = p;
    auto bind = [self](engine::Button* b, void (PopupDailyGift::*fn)()) {
        b->onClick.AddListener([self, fn] {
            if (auto* d = self.Get()) (d->*fn)();
        });
    };
    bind(p->btnBack.Get(), &PopupDailyGift::Back);
    bind(p->btnCoins.Get(), &PopupDailyGift::OnShowCoinPacks);
    bind(p->btnGems.Get(), &PopupDailyGift::OnShowGemPacks);
    root->SetActive(false);
    return root;
}

// Builds the login reward dialog with an OK button and a video button for the doubled reward. No
// listeners are attached here; the buttons are only stored in the component.
GameObject* GiftTemplates::BuildDailyLoginDialog(Transform* parent) {
    GameObject* root = DimRoot("DailyLoginDialog", parent);
    auto* d = root->AddComponent<DailyLoginDialog>();
    GameObject* panel = Node("Content", root->transform(), {560, 420});
    panel->AddComponent<art::SkinPanel>();
    d->contentRect = panel->rectTransform();
    Transform* t = panel->transform();
    engine::Text* title = Outlined(Label("Title", t, {480, 60}, {0, 160}, 40.0f, true), Color::Hex(0xffb23f));
    d->localizeMonos.push_back(LocalizeMono::Key(title, "DailyLogin.Title", TypeText::ABC));
    Icon("Coin", t, {110, 110}, {-70, 40}, "icon/coin");
    d->txtReward = Outlined(Label("Reward", t, {200, 80}, {70, 40}, 56.0f, true), Color::Hex(0xffe26a));
    engine::Text* ok = nullptr;
    d->btnExit = flowui::MakeButton("BtnOK", t, {-130, -130}, false, &ok, {220, 84});
    d->localizeMonos.push_back(LocalizeMono::Key(ok, "Common.OK", TypeText::ABC));
    engine::Text* x2 = nullptr;
    d->btnVideo = flowui::MakeButton("BtnVideo", t, {130, -130}, true, &x2, {220, 84});
    Icon("Video", d->btnVideo->transform(), {44, 44}, {-70, 0}, "icon/video");
    // Makes room for the video picture. The picture covers x from -92 to -48 and the label, 140
    // wide around 22, starts exactly at -48.
    x2->rectTransform()->anchoredPosition = {22, 0};
    x2->rectTransform()->sizeDelta = {140, 70};
    x2->SetText("x2");
    return root;
}

namespace {

// ---- Free gifts ----

FreeGiftItem* BuildGift(Transform* parent, int index, Vector2 pos, const GiftTemplates::FreeGift& data) {
    // Builds one gift card: first the rules copied from the table, then the widgets that show
    // them.
    GameObject* go = Node("Gift" + std::to_string(index), parent, {210, 330}, pos);
    auto* gift = go->AddComponent<FreeGiftItem>();
    gift->currencyItem = data.kind;
    gift->_Value = data.value;
    gift->cost = data.cost;
    gift->max_value_daily = data.dailyLimit;
    gift->isSaveValue = data.isSaveValue;
    // These strings name the stored counts, the total and the daily one. For index 2 they are
    // "freegift_2" and "daily_freegift_2". Changing the pattern would detach players from the
    // counts they already have.
    gift->key = "freegift_" + std::to_string(index);
    gift->keyDaily = "daily_freegift_" + std::to_string(index);
    // Both background names are handed over so that the card can switch between them; the image
    // itself starts with the enabled one.
    gift->sprite_enable = "ui/panel";
    gift->sprite_black = "ui/panel_dark";
    auto* bg = go->AddComponent<engine::Image>();
    bg->SetSprite(art::Sprites::Get("ui/panel"));
    bg->raycastTarget = false;
    gift->imgBG = bg;
    // The glow is created ahead of the icon and is 30 units larger, so it shows as a ring around
    // it.
    GameObject* glow = Node("Glow", go->transform(), {130, 130}, {0, 70});
    flowui::AddColourImage(glow, Color{1.0f, 0.85f, 0.3f, 0.35f})->shape = engine::ImageShape::Circle;
    gift->objAnim = glow;
    Icon("Icon", go->transform(), {100, 100}, {0, 70}, IconOf(data.kind));
    // The amount is fixed by the table, so this label is written once and no reference to it is
    // kept.
    Outlined(Label("Value", go->transform(), {190, 40}, {0, -6}, 32.0f, true), Color::Hex(0xffe26a))
        ->SetText("x" + std::to_string(data.value));
    gift->costProgress = Outlined(Label("Cost", go->transform(), {190, 30}, {0, -44}, 24.0f, true));
    engine::Text* remaining = Outlined(Label("Remaining", go->transform(), {196, 26}, {0, -76}, 18.0f));
    // Must follow Outlined, which has just set the colour to white.
    remaining->color = Color::Hex(0xc8d2f0);
    gift->txtRemaining = remaining;
    engine::Text* watch = nullptr;
    gift->btnVideo = flowui::MakeButton("BtnVideo", go->transform(), {0, -128}, true, &watch, {180, 64});
    Icon("Video", gift->btnVideo->transform(), {40, 40}, {-54, 0}, "icon/video");
    watch->rectTransform()->anchoredPosition = {20, 0};
    watch->rectTransform()->sizeDelta = {120, 54};
    // The size and its upper limit are lowered together, so the text cannot grow past 24.
    watch->fontSize = watch->maxSize = 24.0f;
    return gift;
}

// The free-gift list inside `parent`; the container embeds it without a dim layer of its own.
AchievementDialog* FillAchievement(GameObject* root) {
    // The component goes on the root that was passed in. That is the dimmed root for the separate
    // dialog and a plain stretched node inside the combined one.
    auto* d = root->AddComponent<AchievementDialog>();
    GameObject* panel = Node("Panel", root->transform(), {1000, 540}, {0, -20});
    panel->AddComponent<art::SkinPanel>();
    d->contentRect = panel->rectTransform();
    Transform* t = panel->transform();
    engine::Text* title = Outlined(Label("Title", t, {600, 56}, {0, 232}, 40.0f, true), Color::Hex(0xffb23f));
    d->localizeMonos.push_back(LocalizeMono::Key(title, "Menu.FreeGift", TypeText::ABC));
    engine::Text* timer = Outlined(Label("Timer", t, {700, 30}, {0, 190}, 22.0f));
    timer->color = Color::Hex(0xc8d2f0);
    d->txtTimer = timer;
    const auto& gifts = GiftTemplates::FreeGifts();
    for (size_t i = 0; i < gifts.size(); ++i) {
        // Cards are 210 wide and 230 apart, which leaves gaps of 20. Four of them run from x =
        // -345 to 345, centred on the panel; a fifth would need a new start value.
        FreeGiftItem* g = BuildGift(t, static_cast<int>(i), {-345.0f + 230.0f * static_cast<float>(i), -40}, gifts[i]);
        // The watch label is looked up by the child name "Text", so this line depends on
        // MakeButton naming its label that way. The entry belongs to the dialog because
        // `localizeMonos` is a field of the dialog.
        d->localizeMonos.push_back(
            LocalizeMono::Key(g->btnVideo->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>(),
                              "FreeGift.Watch", TypeText::ABC));
        d->freeGifts.push_back(g);
    }
    d->btnBack = CloseButton(t, {460, 230});
    return d;
}

// ---- Online rewards ----

ItemOnlineReward* BuildOnlineItem(Transform* parent, const std::string& name, Vector2 pos,
                                  const GiftTemplates::OnlineItem& data, bool video, bool last) {
    // Builds one online reward. `video` marks an item of the video row, and `last` leaves out the
    // arrow to a next item.
    GameObject* go = Node(name, parent, {92, 126}, pos);
    auto* item = go->AddComponent<ItemOnlineReward>();
    item->isVideo = video;
    item->currencyType = data.kind;
    item->baseValue = data.baseValue;
    item->spritesBG = {"ui/panel_dark", "ui/panel", "ui/btn_warm", "ui/panel_dark"};
    auto* bg = go->AddComponent<engine::Image>();
    bg->SetSprite(art::Sprites::Get("ui/panel_dark"));
    item->imageBG = bg;
    auto* b = go->AddComponent<engine::Button>();
    b->transition = engine::SelectionTransition::Scale;
    item->btnCollect = b;
    Icon("Icon", go->transform(), {54, 54}, {0, 22}, IconOf(data.kind));
    item->txtValue = Outlined(Label("Value", go->transform(), {88, 26}, {0, -16}, 20.0f, true), Color::Hex(0xffe26a));
    // The timer and the collect node share the same place and size, as two states of one slot.
    // Their references go to the item, and this builder hides neither of them.
    GameObject* timer = Node("Timer", go->transform(), {88, 28}, {0, -46});
    item->txtTimer = Outlined(Label("Text", timer->transform(), {88, 26}, {}, 18.0f));
    item->objTimer = timer;
    GameObject* collect = Node("Collect", go->transform(), {88, 28}, {0, -46});
    item->objCollect = collect;
    // A small badge in the upper right corner tells video items from free ones.
    if (video) Icon("Video", go->transform(), {30, 30}, {30, 50}, "icon/video");
    // The arrow on to the next item of the row, in the gap after this one.
    item->sprite1 = "icon/arrow_on";
    item->sprite2 = "icon/arrow_off";
    // The arrow is 16 wide and centred at x = 54, so it covers 46 to 62, exactly the gap between
    // this item's edge and the next one's. On the last item `imgArrow` stays unset.
    if (!last) item->imgArrow = Icon("Arrow", go->transform(), {16, 24}, {54, 0}, "icon/arrow_off");
    return item;
}

// Builds both rows of online rewards on the given root, free items above and video items below,
// and stores them in two lists in table order.
NoelGiftDialog* FillNoel(GameObject* root) {
    auto* d = root->AddComponent<NoelGiftDialog>();
    GameObject* panel = Node("Panel", root->transform(), {1160, 540}, {0, -20});
    panel->AddComponent<art::SkinPanel>();
    d->contentRect = panel->rectTransform();
    // Both fields refer to the same panel, so moving or scaling one affects the other.
    d->tfContent = panel->rectTransform();
    Transform* t = panel->transform();
    engine::Text* title = Outlined(Label("Title", t, {600, 56}, {0, 232}, 40.0f, true), Color::Hex(0xffb23f));
    d->localizeMonos.push_back(LocalizeMono::Key(title, "Menu.OnlineGift", TypeText::ABC));
    engine::Text* timer = Outlined(Label("Timer", t, {700, 30}, {0, 190}, 22.0f));
    timer->color = Color::Hex(0xc8d2f0);
    d->txtTimer = timer;
    engine::Text* freeRow = Outlined(Label("FreeRowLabel", t, {1000, 30}, {0, 140}, 22.0f, true));
    freeRow->alignment = engine::TextAnchor::MiddleLeft;
    d->localizeMonos.push_back(LocalizeMono::Key(freeRow, "Online.FreeRow", TypeText::Abc));
    const auto& row = GiftTemplates::OnlineFreeRow();
    for (size_t i = 0; i < row.size(); ++i)
        d->itemOnlineRewards.push_back(BuildOnlineItem(t, "Free" + std::to_string(i),
                                                       {-486.0f + 108.0f * static_cast<float>(i), 50}, row[i], false,
                                                       i + 1 == row.size()));
    engine::Text* videoRow = Outlined(Label("VideoRowLabel", t, {1000, 30}, {0, -50}, 22.0f, true));
    videoRow->alignment = engine::TextAnchor::MiddleLeft;
    d->localizeMonos.push_back(LocalizeMono::Key(videoRow, "Online.VideoRow", TypeText::Abc));
    const auto& vrow = GiftTemplates::OnlineVideoRow();
    // Uses the same start and spacing as the free row, so the five items stand under the first
    // five free ones, from x = -486 to -54.
    for (size_t j = 0; j < vrow.size(); ++j)
        d->itemOnlineRewardsVideo.push_back(BuildOnlineItem(t, "Video" + std::to_string(j),
                                                            {-486.0f + 108.0f * static_cast<float>(j), -140}, vrow[j],
                                                            true, j + 1 == vrow.size()));
    // The collect captions are added here and not in BuildOnlineItem, because their localisation
    // entries have to go into the dialog's list.
    for (auto& ref : d->itemOnlineRewards) {
        engine::Text* c =
            Outlined(Label("Label", ref->objCollect->transform(), {88, 26}, {}, 18.0f, true), Color::Hex(0x7dff8a));
        d->localizeMonos.push_back(LocalizeMono::Key(c, "Online.Collect", TypeText::ABC));
    }
    for (auto& ref : d->itemOnlineRewardsVideo) {
        engine::Text* c =
            Outlined(Label("Label", ref->objCollect->transform(), {88, 26}, {}, 18.0f, true), Color::Hex(0x7dff8a));
        d->localizeMonos.push_back(LocalizeMono::Key(c, "Online.Collect", TypeText::ABC));
    }
    d->btnGems = StoreButton("BtnGems", t, {-536, 232}, "icon/gem");
    d->btnCoins = StoreButton("BtnCoins", t, {-462, 232}, "icon/coin");
    d->btnBack = CloseButton(t, {540, 230});
    return d;
}

}  // namespace

// The separate form of the free gift dialog: the shared content on a dimmed root of its own.
GameObject* GiftTemplates::BuildAchievementDialog(Transform* parent) {
    GameObject* root = DimRoot("AchievementDialog", parent);
    FillAchievement(root);
    return root;
}

// The separate form of the online reward dialog, put together in the same way.
GameObject* GiftTemplates::BuildNoelGiftDialog(Transform* parent) {
    GameObject* root = DimRoot("NoelGiftDialog", parent);
    FillNoel(root);
    return root;
}

// Puts both dialogs as pages under one dimmed root, with a tab button for each. The pages are full
// dialog components, which the container reaches through `noelGiftDialog` and `achievementDialog`.
GameObject* GiftTemplates::BuildOnlineAndFreeDialog(Transform* parent) {
    GameObject* root = DimRoot("OnlineAndFreeDialog", parent);
    auto* d = root->AddComponent<OnlineAndFreeDialog>();
    GameObject* content = Node("Content", root->transform(), {1280, 720});
    d->contentRect = content->rectTransform();
    // The pages are stretched over the content node and overlap completely, so only one of them
    // should be active at a time.
    GameObject* online = GameObject::CreateUI("Online", content->transform());
    online->rectTransform()->StretchToParent();
    d->noelGiftDialog = FillNoel(online);
    GameObject* free = GameObject::CreateUI("Free", content->transform());
    free->rectTransform()->StretchToParent();
    d->achievementDialog = FillAchievement(free);
    // Leaves the online page as the one shown at first.
    free->SetActive(false);
    d->sprOn = "ui/tab_on";
    d->sprOff = "ui/tab_off";
    auto tab = [&](const std::string& name, Vector2 pos, const char* key, engine::Ref<engine::Image>* img,
                   engine::Ref<engine::GameObject>* noti) {
        // Makes a tab and returns its button. The image and the notification dot go back through
        // the two pointers, straight into the container's fields.
        GameObject* go = Node(name, content->transform(), {260, 64}, pos);
        auto* image = go->AddComponent<engine::Image>();
        // Both tabs start with the off picture. The container receives the names of both pictures
        // above, so it can mark the selected tab.
        image->SetSprite(art::Sprites::Get("ui/tab_off"));
        *img = image;
        auto* b = go->AddComponent<engine::Button>();
        engine::Text* label = Outlined(Label("Text", go->transform(), {240, 50}, {}, 26.0f, true));
        d->localizeMonos.push_back(LocalizeMono::Key(label, key, TypeText::ABC));
        GameObject* dot = Node("Noti", go->transform(), {26, 26}, {118, 24});
        flowui::AddColourImage(dot, Color::Hex(0xff3b3b))->shape = engine::ImageShape::Circle;
        *noti = dot;
        return b;
    };
    // The tabs are 260 wide and centred at -140 and 140, which leaves 20 between them. The tabs
    // are created after the pages, so they lie on top of them.
    d->btnOnline = tab("TabOnline", {-140, 300}, "Menu.OnlineGift", &d->imgOnline, &d->objNotiOnline);
    d->btnFree = tab("TabFree", {140, 300}, "Menu.FreeGift", &d->imgFree, &d->objNotiFree);
    return root;
}

// Can be called repeatedly: a path that already has a template is skipped, so an earlier
// registration is kept and not replaced.
void GiftTemplates::EnsureRegistered() {
    if (!engine::Templates::Has(ViewManager::kPopupDailyGift))
        engine::Templates::Register(ViewManager::kPopupDailyGift, BuildPopupDailyGift);
    // The braces form a single list, so each builder must have the same signature: a parent
    // Transform in, the root GameObject out.
    for (auto [index, builder] : {std::pair{DialogIndex::AchievementDialog, &GiftTemplates::BuildAchievementDialog},
                                  std::pair{DialogIndex::NoelGiftDialog, &GiftTemplates::BuildNoelGiftDialog},
                                  std::pair{DialogIndex::OnlineAndFreeDialog, &GiftTemplates::BuildOnlineAndFreeDialog},
                                  std::pair{DialogIndex::PopupConvert, &GiftTemplates::BuildPopupConvert}}) {
        // The path is the dialog root, a slash and the name from DialogTable. It is built from the
        // same table that DialogManager offers, so the names need no second copy here.
        const std::string at = std::string(DialogManager::kDialogRoot) + "/" + DialogManager::DialogTable().at(index);
        if (!engine::Templates::Has(at)) engine::Templates::Register(at, builder);
    }
}

}  // namespace kf
