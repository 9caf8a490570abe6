/*
 * Sells a random talent upgrade and plays a roulette that lands on the talent already drawn.
 * OnUpgrade decides whether a draw is allowed, OnRandomTalent pays and stores the result in one
 * commit, and IESpin then only presents it, step by step from the list Roulette makes, before
 * ShowTalentUpgrade fills the result panel. isSpin blocks further draws and closing while the
 * roulette runs, and _targetId carries the drawn talent to it. Talent number, node position and
 * table row are the same index throughout, so their orders must match. Build creates the nodes,
 * the panel and the first-time guide.
 */
#include "progression/popup_talent.hpp"

#include <cmath>

#include "art/icons_registry.hpp"
#include "art/ui_skin.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/popup_iap_params.hpp"
#include "foundation/this_platform.hpp"

namespace kf {

namespace Wait = engine::Wait;
using engine::Color;
using engine::GameObject;
using engine::Localization;
using engine::Transform;
using engine::Vector2;

namespace {
// Length of both per-talent tables and of the ring. AnyTalentCanRise also goes through ids 0 to 8
// by it, so a change here has to follow ETalent.
constexpr int kTalents = 9;

// Indexed by the numeric value of ETalent, so entries must keep the enum's order.
const char* const kResultInfo[kTalents] = {
    "Talent.Info.Strength",   "Talent.Info.Recover",   "Talent.Info.Earnings",
    "Talent.Info.DmgBooster", "Talent.Info.HpBooster", "Talent.Info.Energy",
    "Talent.Info.Cooldown",   "Talent.Info.Cooldown",  "Talent.Info.Power",
};

// Can be null when the config is not loaded; callers test it before use. The pointer does not own
// the table.
const ConfigTalentData* Table() { return ConfigDataManager::configTalentData.get(); }
}  // namespace

// Plans the whole run in advance as steps of node, lit or not, and wait. With 9 nodes, target 4,
// waits from 0.5 down to 0.05 and 2 rounds: 9 steps speed up, 9 make the first full lap, 5 run
// from node 0 to node 4, 9 slow down and 6 blink, 38 in all. It touches no dialog state, so the
// result depends on the arguments alone.
std::vector<PopupTalent::RouletteStep> PopupTalent::Roulette(int n, int target, float tMax, float tMin, int rounds) {
    std::vector<RouletteStep> steps;
    if (n <= 0) return steps;
    // A target outside the ring would never be reached by the loops below, so node 0 stands in for
    // it.
    if (target < 0 || target >= n) target = 0;
    // The change in wait per step: waits of 0.5 and 0.05 over 9 nodes give 0.05, so the speed-up
    // runs 0.5, 0.45 and so on down to 0.1, and the laps then begin at 0.05.
    const float d = (tMax - tMin) / static_cast<float>(n);
    int cur = 0;
    auto move = [&](float wait) {
        cur = (cur + 1) % n;
        steps.push_back({cur, true, wait});
    };
    // Speed-up: from node 0, each wait shorter.
    steps.push_back({0, true, tMax});
    for (int i = 1; i < n; ++i) move(tMax - static_cast<float>(i) * d);
    // Full-speed laps; the last stops on the target.
    bool landed = false;
    // The speed-up ends on node n - 1, so each lap starts at node 0 and visits every node once.
    // The last lap therefore meets the target, whichever it is.
    for (int lap = 1; lap <= rounds && !landed; ++lap)
        for (int m = 0; m < n; ++m) {
            move(tMin);
            if (lap == rounds && cur == target) {
                landed = true;
                break;
            }
        }
    // Runs only when rounds is below 1. If the speed-up already ended on the target, no step is
    // added.
    if (!landed)  // no full-speed lap asked for: run on to the target
        while (cur != target) move(tMin);
    // Slow-down: one lap back to the target, each wait longer.
    for (int j = 0; j < n; ++j) move(tMin + static_cast<float>(j) * d);
    // Blink on the target.
    steps.push_back({cur, false, tMin});
    // Together with the unlit step above this gives off, on, off, on, off, on, so the target is
    // left lit while the result is shown.
    for (int b = 0; b < 5; ++b) steps.push_back({cur, b % 2 == 0, tMin});
    return steps;
}

// False as soon as no talent is below its maximum, and also without a table. OnUpgrade and
// OnRandomTalent ask this before anything is paid, so gold is not spent on a draw that could raise
// nothing.
bool PopupTalent::AnyTalentCanRise() {
    const ConfigTalentData* table = Table();
    if (!table) return false;
    for (int i = 0; i < kTalents; ++i)
        if (!table->IsTalentMaxLevel(static_cast<ETalent>(i))) return true;
    return false;
}

// Adds the unit to the node's caption: a caption of 12 stays 12 for strength and energy, becomes
// 12s for the two skills and 12% for the other talents.
std::string PopupTalent::ResultValue(ETalent talent, float v) {
    const std::string n = TalentNode::Caption(talent, v);
    switch (talent) {
        case ETalent::STRENGTH:
        case ETalent::ENERGY:
            return n;
        case ETalent::SKILL_SPECIAL:
        case ETalent::SKILL_ULTIMATE:
            return n + "s";
        default:
            return n + "%";
    }
}

const char* PopupTalent::ResultInfoKey(ETalent talent) {
    const int i = static_cast<int>(talent);
    // A value outside the table falls back to the first entry, so the index stays within bounds.
    return kResultInfo[i >= 0 && i < kTalents ? i : 0];
}

void PopupTalent::Setup(std::shared_ptr<DialogParams> dialogParams) {
    BaseDialog::Setup(std::move(dialogParams));
    if (ThisPlatform::IsIphoneX())
        if (engine::RectTransform* back = tfButtonBack.Get()) back->anchoredPosition = {100, -37};
    if (GameObject* panel = objTalentUpgrade.Get()) panel->SetActive(false);
    // Comes before LoadUpgrade, which reads the guide's isTutorialRunning to choose between the
    // price and the word for free.
    if (engine::Prefs::GetInt(kGuideKey, 0) == TutorialView1::kPending)
        if (TutorialView1* guide = tutorial.Get()) guide->OnShow();
    // Ends a roulette left over from an earlier showing. Its talent was stored before it began to
    // turn, so no upgrade is lost, and the flags and node sizes it would have restored are reset
    // below.
    StopAllRoutines();
    LoadUpgrade();
    isSpin = false;
    isSkipDevice = false;
    lit_ = -1;
    for (auto& ref : talentNodes)
        if (TalentNode* node = ref.Get()) {
            // Returns a node left enlarged by a stopped roulette to normal size at once, without a
            // tween.
            node->OnScale(1.0f, 0.0f);
            node->Show();
        }
    ActiveButtonTalentNodes(true);
}

// Brings the price, the button face, the glow and the upgrade count in line with the stored data.
// It runs from Setup, from WalkIn and after each roulette, so it must be repeatable.
void PopupTalent::LoadUpgrade() {
    DataManager& data = DataManager::I();
    const ConfigTalentData* table = Table();
    const int price = table ? table->UpgradeCoin() : 0;
    const bool can = data.CanUpgradeTalent();
    if (engine::Text* t = txtCoinUpgrade.Get()) {
        // Red only when an upgrade is open and gold alone is short: at a price of 500, 499 gold
        // shows red and 500 white. With no upgrade open the price stays white.
        t->color = can && data.gold() < price ? Color::Hex(0xff4a4a) : Color::white();
        t->SetText(std::to_string(price));
    }
    // Only the look is locked. The button still takes clicks, because OnUpgrade answers them with
    // a tooltip saying what to complete first.
    if (auto* face = dynamic_cast<art::SkinButton*>(btnUpgradeFace.Get())) face->locked = !can;
    if (engine::Image* glow = skgBtnUpgrade.Get()) {
        // The pulse repeats without end, so the old one is stopped before another starts on the
        // same transform. The scale is then set back to 1, since a stopped pulse may leave it in
        // between.
        engine::Tweens::Kill(glow->transform());
        glow->gameObject()->SetActive(can);
        if (can) {
            glow->transform()->SetLocalScale({1, 1, 1});
            engine::Tweens::Scale(glow->transform(), 1.08f, 0.6f)
                .SetEase(engine::Ease::InOutQuad)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    }
    if (engine::Text* t = txtUpgradeNoti.Get())
        t->SetText(Localization::Get("Talent.Upgraded", data.GetTalentUpgradeCount()));
    const TutorialView1* guide = tutorial.Get();
    const bool guided = guide && guide->isTutorialRunning;
    // Has to follow the price text set above, which it replaces during the guide; the coin picture
    // is hidden with it.
    if (guided)
        if (engine::Text* t = txtCoinUpgrade.Get()) t->SetText(Localization::Get("Menu.Free"));
    if (GameObject* coin = objCoin.Get()) coin->SetActive(!guided);
}

void PopupTalent::WalkIn() {
    BaseDialog::WalkIn();
    // Gold may have changed since Setup, for example through the store that OnUpgrade opens, so
    // price and colour are worked out again.
    LoadUpgrade();
}

void PopupTalent::WalkOut() {
    BaseDialog::WalkOut();
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
}

// Answers a press of the upgrade button, and the return value tells which way it went. The tests
// run in a fixed order: roulette running, guide, open upgrade, a talent below its maximum, gold.
// The first that fails decides what the player sees, so the store opens only when gold is the one
// thing lacking.
PopupTalent::Upgrade PopupTalent::OnUpgrade() {
    if (isSpin) return Upgrade::Ignored;
    DataManager& data = DataManager::I();
    if (TutorialView1* guide = tutorial.Get(); guide && guide->isTutorialRunning) {
        // The guided draw costs nothing and skips the test for an open upgrade, but it still needs
        // a talent below its maximum.
        const bool drawn = OnRandomTalent(false);
        if (!drawn) ToolTipAtButton(Localization::Get("Talent.MaxTitle"), Localization::Get("Talent.Max"));
        // Invoked even when nothing could be drawn, so the guide moves on and does not hold the
        // player at this step.
        guide->OnNextTutorial.Invoke();
        return drawn ? Upgrade::FreeDrawn : Upgrade::AllMax;
    }
    if (data.CanUpgradeTalent()) {
        if (!AnyTalentCanRise()) {
            ToolTipAtButton(Localization::Get("Talent.MaxTitle"), Localization::Get("Talent.Max"));
            return Upgrade::AllMax;
        }
        const ConfigTalentData* table = Table();
        // AnyTalentCanRise has already answered false for a missing table, so the null test only
        // protects the price lookup and gold decides here.
        if (!table || data.gold() < table->UpgradeCoin()) {
            DialogManager::Show(DialogIndex::PopupIAP,
                                std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::COINS));
            return Upgrade::Store;
        }
        // The result can be ignored, as the two cases in which the draw fails were ruled out just
        // above.
        OnRandomTalent(true);
        return Upgrade::Drawn;
    }
    // Level and map are counted from 0 and shown from 1: level 4 on map 0 appears as 5 and 1.
    ToolTipAtButton(Localization::Get("Talent.ToContinue"),
                    Localization::Get("Talent.CompletedLevel", data.LevelCurrent() + 1, data.MapCurrent() + 1));
    return Upgrade::NoSlot;
}

void PopupTalent::ToolTipAtButton(const std::string& title, const std::string& info) {
    // Stays at the zero position when the button reference is unset, so the tooltip is still
    // shown.
    engine::Vector3 at{};
    if (engine::Button* b = btnUpgrade.Get()) at = b->transform()->position();
    DialogManager::I().ShowToolTip(at, title, info, nullptr, 0);
}

// Draws a talent, stores it and starts the roulette. It does not check the gold itself: a caller
// passing pay as true must have done so. False means that nothing was drawn, spent or changed.
bool PopupTalent::OnRandomTalent(bool pay) {
    const ConfigTalentData* table = Table();
    if (!table || !AnyTalentCanRise()) return false;
    DataManager& data = DataManager::I();
    {
        // The price, the drawn talent and its new level are one commit: the roulette only shows it.
        engine::Prefs::Transaction tx;
        if (pay) data.SpendGold(table->UpgradeCoin(), kSpendLocation);
        // Kept in a member because IESpin takes its target from there; it must be set before that
        // routine starts.
        _targetId = GameManager::I().RandomTalentID();
        data.UpgradeTalent(static_cast<ETalent>(_targetId));
        tx.Commit();
    }
    // Set as soon as the draw is stored, so a second press is ignored and the back key is held
    // until the result has been shown.
    isSpin = true;
    isSkipDevice = true;
    ActiveButtonTalentNodes(false);
    // The routines start only on an active object. The upgrade is already committed by then, so
    // without them only the show is missed.
    if (gameObject()->activeInHierarchy()) {
        StartRoutine(IESpin());
        StartRoutine(PlaySounSpin());
    }
    return true;
}

engine::Routine PopupTalent::PlaySounSpin() {
    co_await Wait::Realtime(1.0f);
    AudioManager::I().PlaySound(MenuSoundIndex::SPIN);
}

// Plays the planned steps in real time and then restores the dialog. With no nodes the plan is
// empty and the result panel appears at once.
engine::Routine PopupTalent::IESpin() {
    const int n = static_cast<int>(talentNodes.size());
    // A local copy, so the landing node, the panel and the final scaling refer to one talent for
    // the whole run.
    const int target = _targetId;
    for (const RouletteStep& step : Roulette(n, target, spinMaxTime, spinMinTime, maxRound)) {
        if (step.lit) {
            // Shrinks the node lit before this one, so one node at a time is enlarged. After an
            // unlit blink step lit_ is -1 and there is nothing to shrink.
            if (lit_ >= 0 && lit_ != step.node) OnScaleNode(lit_, false);
            OnScaleNode(step.node, true);
            lit_ = step.node;
        } else {
            OnScaleNode(step.node, false);
            lit_ = -1;
        }
        co_await Wait::Realtime(step.wait);
    }
    // The node is told of its upgrade only now, although the level was stored before the spin, so
    // the outcome is not given away early.
    if (target >= 0 && target < n)
        if (TalentNode* node = talentNodes[static_cast<size_t>(target)].Get()) node->OnUpgrade();
    ShowTalentUpgrade(target);
    co_await Wait::Realtime(1.0f);
    OnScaleNode(target, false);
    lit_ = -1;
    // The nodes and the upgrade button are brought up to date before isSpin is cleared, so a new
    // draw is accepted only once the dialog shows the stored state.
    ActiveButtonTalentNodes(true);
    LoadUpgrade();
    isSpin = false;
    isSkipDevice = false;
    ResetFx();
}

// Fills the result panel from stored data, so it has to run after the commit; earlier, both values
// would be one level behind.
void PopupTalent::ShowTalentUpgrade(int talentId) {
    if (talentId < 0 || talentId >= kTalents) return;
    const auto talent = static_cast<ETalent>(talentId);
    if (GameObject* panel = objTalentUpgrade.Get()) panel->SetActive(true);
    AudioManager::I().PlaySound(MenuSoundIndex::UNLOCK);
    // Colours and picture come from the ring's node. If there is none for this talent, the panel
    // keeps its earlier look and the texts are still filled.
    if (talentId < static_cast<int>(talentNodes.size()))
        if (const TalentNode* node = talentNodes[static_cast<size_t>(talentId)].Get()) {
            if (engine::Image* bg = imgBGTalentUpgrade.Get()) bg->color = node->spBgNormal;
            if (engine::Image* icon = imgIconTalentUpgrade.Get())
                icon->SetSprite(art::ArtSprites::Get(node->spIconNormal));
        }
    const int level = DataManager::I().GetTalentLevel(talent);
    const ConfigTalentData* table = Table();
    const float now = table ? table->GetTalentValue(talent) : 0.0f;
    // The draw raised the talent by one level, so the old value is the one a level below. With a
    // stored level of 3, the badge shows 4 and the old value is read for level 2.
    const float before = table ? table->GetTalentValue(talent, level - 1) : 0.0f;
    if (engine::Text* t = txtLevelTalentUpgrade.Get()) t->SetText(std::to_string(level + 1));
    if (engine::Text* t = txtTitleTalentUpgrade.Get())
        t->SetText(engine::unicode::ToUpper(Localization::Get(TalentNode::TitleKey(talent))));
    if (engine::Text* t = txtValueTalentUpgrade.Get()) t->SetText(ResultValue(talent, now));
    if (engine::Text* t = txtOldValueTalentUpgrade.Get()) t->SetText(ResultValue(talent, before));
    if (engine::Text* t = txtInfoTalentUpgrade.Get()) t->SetText(Localization::Get(ResultInfoKey(talent)));
}

// Switched off during the roulette so that taps on nodes do not interfere with it, and on again by
// IESpin or the next Setup.
void PopupTalent::ActiveButtonTalentNodes(bool active) {
    for (auto& ref : talentNodes)
        if (TalentNode* node = ref.Get())
            if (engine::Button* b = node->btnTalent.Get()) b->SetInteractable(active);
}

// Ids outside the ring are brought back to an end: with 9 nodes, 9 gives node 0 and -1 gives node
// 8. An empty ring is left alone.
void PopupTalent::OnScaleNode(int id, bool up) {
    const int n = static_cast<int>(talentNodes.size());
    if (n == 0) return;
    if (id >= n) id = 0;
    if (id < 0) id = n - 1;
    if (TalentNode* node = talentNodes[static_cast<size_t>(id)].Get()) node->OnScale(up ? 1.2f : 1.0f, 0.06f);
}

void PopupTalent::Close() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    // The click sounds even during a roulette, but the dialog stays until IESpin has finished.
    if (isSpin) return;
    DialogManager::Hide(this);
}

void PopupTalent::ResetFx() {
    _idFx = 0;
    _oldTime = 0;
    _startFx = false;
}

// ---- Layout ----

namespace {

engine::Text* Outlined(engine::Text* t) {
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 3;
    return t;
}

engine::Image* Icon(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const std::string& sprite) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    img->SetSprite(art::ArtSprites::Get(sprite));
    img->preserveAspect = true;
    // Lets taps pass through the picture to the button it lies on.
    img->raycastTarget = false;
    return img;
}

// The look of one ring node. Rows are indexed by talent number, and a talent without separate
// locked art names the same picture twice.
struct NodeLook {
    const char* icon;
    const char* lockIcon;
    uint32_t colour;
};
// Each talent's picture (battle-button art for the fighting talents) and its node colour.
constexpr NodeLook kLooks[kTalents] = {
    {"btn/block", "btn/block_locked", 0x8b3a3a},
    {"icon/life", "icon/life", 0x8b2f5c},
    {"icon/coin", "icon/coin", 0x7a5c1e},
    {"btn/attack", "btn/attack_locked", 0x8b4a1e},
    {"btn/charge", "btn/charge_locked", 0x2f6b3a},
    {"btn/ki", "btn/ki_locked", 0x1e5a8b},
    {"btn/ultimate", "btn/ultimate_locked", 0x5a2f8b},
    {"btn/ultra", "btn/ultra_locked", 0x3a2f8b},
    {"icon/star", "icon/star", 0x6b5a1e},
};

TalentNode* BuildNode(PopupTalent* d, Transform* parent, int i, Vector2 at) {
    GameObject* go = flowui::Node("TalentNode" + std::to_string(i), parent, {112, 112}, at);
    auto* node = go->AddComponent<TalentNode>();
    // The position in the ring is the talent's number. IESpin and ShowTalentUpgrade index
    // talentNodes by the drawn id, so nodes must be added in this order.
    node->talent = static_cast<ETalent>(i);
    auto* bg = go->AddComponent<engine::Image>();
    bg->shape = engine::ImageShape::RoundedRect;
    bg->cornerRadius = 24;
    bg->outlineWidth = 3;
    bg->outlineColor = Color::Hex(0x10131f);
    bg->shadowOffset = {0, -4};
    // Kept on the node as well as applied to its background, because ShowTalentUpgrade copies it
    // to the result panel.
    node->spBgNormal = Color::Hex(kLooks[i].colour);
    node->spBgClick = Color::Hex(0xffc24a);
    bg->color = node->spBgNormal;
    node->imgBg = bg;
    node->btnTalent = go->AddComponent<engine::Button>();
    node->btnTalent->transition = engine::SelectionTransition::None;
    node->btnTalent->greyWhenDisabled = false;  // the roulette runs over the nodes in their own colours
    node->spIconNormal = kLooks[i].icon;
    node->spIconLock = kLooks[i].lockIcon;
    node->imgIcon = Icon("Icon", go->transform(), {76, 76}, {0, 6}, node->spIconNormal);
    GameObject* lock = flowui::Node("Lock", go->transform(), {112, 112});
    auto* shade = lock->AddComponent<engine::Image>();
    shade->shape = engine::ImageShape::RoundedRect;
    shade->cornerRadius = 24;
    shade->color = Color{0, 0, 0, 0.45f};
    // The shade covers the whole node, so it must not catch the taps meant for the button
    // underneath.
    shade->raycastTarget = false;
    node->objLock = lock;
    engine::Text* level = Outlined(flowui::Label("TxtLevel", go->transform(), {50, 40}, {34, -34}, 30.0f, true));
    level->color = Color::Hex(0xffe26a);
    level->raycastTarget = false;
    node->txtLevel = level;
    node->BindButton();
    (void)d;
    return node;
}

// Sets the words at once and also records the key in localizeMonos, so the text is filled from the
// start and stays tied to its key.
engine::Text* KeyLabel(PopupTalent* d, engine::Text* t, const char* key, TypeText type) {
    d->localizeMonos.push_back(LocalizeMono::Key(t, key, type));
    t->SetText(Localization::Get(key));
    return t;
}

}  // namespace

GameObject* PopupTalent::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("PopupTalent", parent);
    flowui::AddColourImage(root, Color{0, 0, 0, 0.72f});
    auto* d = root->AddComponent<PopupTalent>();
    GameObject* contentGo = flowui::Node("Content", root->transform(), {1180, 650});
    contentGo->AddComponent<art::SkinPanel>();
    Transform* content = contentGo->transform();
    d->tfContent = contentGo->rectTransform();
    d->contentRect = contentGo->rectTransform();

    engine::Text* title = Outlined(flowui::Label("Title", content, {500, 56}, {-210, 282}, 42.0f, true));
    title->color = Color::Hex(0xffb23f);
    KeyLabel(d, title, "Other.Talents", TypeText::ABC);

    // The roulette: nine nodes on a ring, the upgrade in its middle.
    const Vector2 centre{-210, -24};
    // Nodes go clockwise from the top, 40 degrees apart, which closes the circle after nine. Node
    // 0 at 90 degrees lies at (-210, 188) and node 1 at 50 degrees near (-46, 138). The radii of
    // 255 and 212 make the ring wider than it is high.
    for (int i = 0; i < kTalents; ++i) {
        const float a = (90.0f - 40.0f * static_cast<float>(i)) * 3.14159265f / 180.0f;
        d->talentNodes.push_back(
            BuildNode(d, content, i, {centre.x + 255.0f * std::cos(a), centre.y + 212.0f * std::sin(a)}));
    }
    engine::Text* noti =
        Outlined(flowui::Label("TxtUpgradeNoti", content, {300, 36}, {centre.x, centre.y + 78}, 24.0f));
    noti->color = Color::Hex(0xc8d2f0);
    d->txtUpgradeNoti = noti;
    // Shares the button's centre and is 20 larger each way, so a rim of 10 shows around it. Being
    // made first, it lies behind the button.
    GameObject* glowGo = flowui::Node("Glow", content, {250, 104}, {centre.x, centre.y + 4});
    auto* glow = glowGo->AddComponent<engine::Image>();
    glow->shape = engine::ImageShape::RoundedRect;
    glow->cornerRadius = 30;
    glow->color = Color{1.0f, 0.78f, 0.3f, 0.35f};
    glow->raycastTarget = false;
    d->skgBtnUpgrade = glow;
    engine::Text* upLabel = nullptr;
    engine::Button* up = flowui::MakeButton("BtnUpgrade", content, {centre.x, centre.y + 4}, true, &upLabel, {230, 84});
    KeyLabel(d, upLabel, "Heroes.Upgrade", TypeText::ABC);
    d->btnUpgrade = up;
    d->btnUpgradeFace = up->GetComponent<art::SkinButton>();
    // The click handlers hold this Ref and test it, so they do nothing if the dialog is gone.
    engine::Ref<PopupTalent> self = d;
    up->onClick.AddListener([self] {
        if (PopupTalent* p = self.Get()) p->OnUpgrade();
    });
    GameObject* price = flowui::Node("Price", content, {220, 44}, {centre.x, centre.y - 70});
    d->objCoin = Icon("Coin", price->transform(), {40, 40}, {-58, 0}, "icon/coin")->gameObject();
    engine::Text* coins =
        Outlined(flowui::Label("TxtCoinUpgrade", price->transform(), {150, 42}, {22, 0}, 30.0f, true));
    d->txtCoinUpgrade = coins;

    // The result panel, with a hint behind it while no upgrade was drawn.
    const Vector2 side{330, -20};
    GameObject* hint = flowui::Node("Hint", content, {440, 540}, side);
    auto* hintBg = hint->AddComponent<engine::Image>();
    hintBg->shape = engine::ImageShape::RoundedRect;
    hintBg->cornerRadius = 22;
    hintBg->color = Color{0.05f, 0.07f, 0.16f, 0.55f};
    engine::Text* hintText = flowui::Label("Text", hint->transform(), {380, 200}, {0, 0}, 26.0f);
    hintText->color = Color::Hex(0xc8d2f0);
    KeyLabel(d, hintText, "Talent.Hint", TypeText::Abc);

    // Same place and size as the hint and made after it, so it covers the hint whenever it is
    // active.
    GameObject* panel = flowui::Node("TalentUpgrade", content, {440, 540}, side);
    auto* panelBg = panel->AddComponent<engine::Image>();
    panelBg->shape = engine::ImageShape::RoundedRect;
    panelBg->cornerRadius = 22;
    panelBg->color = Color::Hex(0x141a33);
    panelBg->outlineWidth = 3;
    panelBg->outlineColor = Color::Hex(0xffb23f);
    d->objTalentUpgrade = panel;
    Transform* p = panel->transform();
    GameObject* big = flowui::Node("Bg", p, {150, 150}, {0, 150});
    auto* bigBg = big->AddComponent<engine::Image>();
    bigBg->shape = engine::ImageShape::RoundedRect;
    bigBg->cornerRadius = 30;
    bigBg->outlineWidth = 3;
    bigBg->outlineColor = Color::Hex(0x10131f);
    d->imgBGTalentUpgrade = bigBg;
    d->imgIconTalentUpgrade = Icon("Icon", big->transform(), {104, 104}, {0, 0}, "icon/star");
    GameObject* badge = flowui::Node("Level", big->transform(), {56, 56}, {58, -58});
    auto* disc = badge->AddComponent<engine::Image>();
    disc->shape = engine::ImageShape::Circle;
    disc->color = Color::Hex(0x10131f);
    engine::Text* lv = Outlined(flowui::Label("TxtLevel", badge->transform(), {56, 50}, {}, 30.0f, true));
    lv->color = Color::Hex(0xffe26a);
    d->txtLevelTalentUpgrade = lv;
    engine::Text* name = Outlined(flowui::Label("TxtTitle", p, {420, 50}, {0, 42}, 32.0f, true));
    name->color = Color::Hex(0xffb23f);
    d->txtTitleTalentUpgrade = name;
    engine::Text* old = Outlined(flowui::Label("TxtOldValue", p, {160, 56}, {-110, -40}, 38.0f, true));
    old->color = Color::Hex(0xc8d2f0);
    d->txtOldValueTalentUpgrade = old;
    engine::Text* arrow = Outlined(flowui::Label("Arrow", p, {60, 56}, {0, -40}, 38.0f, true));
    arrow->SetText("\u25B6");
    arrow->color = Color::Hex(0x6fee55);
    engine::Text* val = Outlined(flowui::Label("TxtValue", p, {160, 56}, {110, -40}, 38.0f, true));
    val->color = Color::Hex(0x6fee55);
    d->txtValueTalentUpgrade = val;
    engine::Text* info = flowui::Label("TxtInfo", p, {400, 110}, {0, -150}, 26.0f);
    info->color = Color::white();
    d->txtInfoTalentUpgrade = info;
    // Starts hidden, as there is no result yet. ShowTalentUpgrade opens it and the next Setup
    // hides it again.
    panel->SetActive(false);

    engine::Text* x = nullptr;
    engine::Button* back = flowui::MakeButton("BtnBack", content, {548, 282}, false, &x, {68, 68});
    x->SetText("X");
    back->onClick.AddListener([self] {
        if (PopupTalent* p = self.Get()) p->Close();
    });
    d->tfButtonBack = back->gameObject()->rectTransform();

    // The first-time guide: one step on the upgrade button, whose draw is then free.
    GameObject* guideGo = flowui::FullSizeNode("Tutorial", root->transform());
    auto* dim = guideGo->AddComponent<engine::Image>();
    dim->color = Color{0, 0, 0, 0.7f};
    auto* guide = guideGo->AddComponent<TutorialView1>();
    // The same key that Setup reads to decide whether the guide is still pending; the two must
    // stay equal.
    guide->viewname = kGuideKey;
    guide->imgRoot = dim;
    GameObject* lift = flowui::FullSizeNode("Lift", guideGo->transform());
    guide->tfParent = lift->transform();
    guide->tfShowTuts.push_back(up->transform());
    GameObject* msg = flowui::Node("Msg", lift->transform(), {440, 110}, {centre.x, centre.y - 170});
    auto* paper = msg->AddComponent<art::SkinPanel>();
    art::PanelStyle style = art::UiSkin::Panel();
    style.top = Color::Hex(0xfdf6e3);
    style.bottom = Color::Hex(0xe6d9b8);
    paper->style = style;
    engine::Text* msgText = flowui::Label("Text", msg->transform(), {410, 96}, {}, 25.0f, true);
    msgText->color = Color::Hex(0x2a2a3a);
    msgText->shadow = false;
    KeyLabel(d, msgText, "Tutorial.Talent.Upgrade", TypeText::Abc);
    msg->SetActive(false);
    guide->objMessages.push_back(msg);
    guide->timeDelay = {0.3f, 0.1f};
    // Called once the guide's button and message are in their final places, so the positions it
    // records are the right ones.
    guide->RememberHomes();
    // The guide is a full-size layer over the dialog, so it stays off until Setup finds it
    // pending.
    guideGo->SetActive(false);
    d->tutorial = guide;
    return root;
}

void PopupTalent::RegisterTemplate() {
    const std::string path =
        std::string(DialogManager::kDialogRoot) + "/" + DialogManager::DialogTable().at(DialogIndex::popupTalent);
    // The test makes repeated calls harmless and leaves a template already registered under this
    // path in place.
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, Build);
}

}  // namespace kf
