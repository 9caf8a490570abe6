/*
 * Shows the day's missions as rows, pays the finished ones and hands out milestone chests. Build
 * creates the panel off screen with one row per table record, CheckDailyTask wires the row
 * buttons, and Open and Close slide it in and out. LoadDailyTaskData redraws rows and chests from
 * the saved state, and is run again after a collect, a language change or a quest update. Row i,
 * record i and the click index i must stay matched; sorting moves row positions and leaves these
 * indices alone. Mission progress comes from DataManager, while the collected count and the chest
 * marks sit in Prefs.
 */
#include "progression/daily_task_panel.hpp"

#include <algorithm>
#include <memory>

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/global_gui.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/dialog_params.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/popup_iap_params.hpp"
#include "foundation/timed_schedules.hpp"
#include "foundation/view_manager.hpp"
#include "progression/card_data.hpp"
#include "progression/online_reward.hpp"
#include "progression/popup_convert.hpp"
#include "progression/reward_grant.hpp"

namespace kf {

using engine::Localization;
using engine::Prefs;
using Mission = ConfigDailyMissionRecord::TypeMission;
using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;

namespace {
// The value under this key becomes 1 once the chest is collected. ChestClaimed and
// OnGetRewardProgress both build the key here, so reading and writing agree.
std::string ChestKey(int id) { return "mission.complete.id" + std::to_string(id); }

// The loading curtain, then the action (straight away when there is no curtain).
void Curtained(std::function<void()> then) {
    // The instance is tested before I() is called, so a scene without the global GUI still runs
    // the action.
    LoadUIView* cover = GlobalGUI::IsInstanceValid() ? GlobalGUI::I().loadUIView.Get() : nullptr;
    if (cover)
        cover->StartoadView(std::move(then));
    else
        then();
}

std::string Upper(const char* key) { return engine::unicode::ToUpper(Localization::Get(key)); }
}  // namespace

namespace daily_task_goto {
void ShowConvert(int tab) {
    // The tab is passed through a static, so it has to be set before the dialog is shown.
    PopupConvert::idTab = tab;
    DialogManager::Show(DialogIndex::PopupConvert);
}
}  // namespace daily_task_goto

const std::vector<ConfigDailyMissionRecord>& DailyTaskPanel::Records() {
    // A static empty table gives the function something lasting to return by reference when no
    // table is loaded.
    static const std::vector<ConfigDailyMissionRecord> kNone;
    if (!ConfigDataManager::configDailyMission) {
        // The panel asks for the records on each refresh, so the warning is limited to the first
        // miss.
        static bool logged = false;
        if (!logged) engine::log::Warnf("[DailyTaskPanel] The mission table is not loaded; no missions shown");
        logged = true;
        return kNone;
    }
    return ConfigDataManager::configDailyMission->records;
}

int DailyTaskPanel::RowReward(const ConfigDailyMissionRecord& r) {
    if (r.reward_type != CurrencyType::GOLD) return r.reward;
    // The sum is done in 64 bits so a large reward cannot overflow int before the clamp. With a
    // reward of 100 and a current map of 2 it gives 100 + 2 × 100 = 300; a gem reward of 100 has
    // already returned as 100.
    const int64_t v = static_cast<int64_t>(r.reward) + static_cast<int64_t>(DataManager::I().MapCurrent()) * r.reward;
    return static_cast<int>(std::clamp<int64_t>(v, 0, INT32_MAX));
}

// Integer division drops the odd mission: 5 collected gives 2 chests, and 12 gives 6, cut to 5.
int DailyTaskPanel::ReachableChests(int missionsCollected) { return std::clamp(missionsCollected / 2, 0, kChests); }

bool DailyTaskPanel::ChestClaimed(int id) { return Prefs::GetInt(ChestKey(id), 0) == 1; }

// The transform is looked up here and kept for Open and Close. Until this has run they switch the
// flag and the dimming layer but have nothing to slide.
bool DailyTaskPanel::CheckDailyTask() {
    _rectTrans = gameObject()->rectTransform();
    // The position is set directly, without a tween, so the panel jumps to its hidden place.
    if (auto* rt = _rectTrans.Get()) rt->anchoredPosition = {hidePosX, posY};
    open_ = false;
    if (!isSetup) SettupDailyTaskList();
    return LoadDailyTaskData();
}

// Leaves the position and open_ as they are, so a refresh does not shut a panel the player is
// looking at.
bool DailyTaskPanel::ReCheckDailyTask() {
    if (!isSetup) SettupDailyTaskList();
    return LoadDailyTaskData();
}

void DailyTaskPanel::Open() {
    if (auto* bg = objBgBlack.Get()) bg->SetActive(true);
    // Fallback width for when the parent is missing or has no RectTransform.
    float width = 1920.0f;
    if (auto* parent = gameObject()->transform()->parent())
        if (auto* prt = dynamic_cast<engine::RectTransform*>(parent)) width = prt->rect().width;
    // 335 is half of the 670 width given in Build. On a parent 1920 wide this gives 960 - 335 =
    // 625, so with centred anchors the panel's right edge meets the parent's. It is worked out on
    // each opening because the parent's width can change.
    showPosX = width * 0.5f - 335.0f;
    open_ = true;
    if (auto* rt = _rectTrans.Get()) engine::Tweens::AnchorPosX(rt, showPosX, showTime);
}

void DailyTaskPanel::Close() {
    if (auto* bg = objBgBlack.Get()) bg->SetActive(false);
    // The flag flips at once, so IsOpen is already false while the panel is still sliding out.
    open_ = false;
    if (auto* rt = _rectTrans.Get()) engine::Tweens::AnchorPosX(rt, hidePosX, showTime);
}

// Gives each row its description and its click handler. The handler carries the table index and
// not the place on screen, so it still finds its mission after the rows are re-sorted.
void DailyTaskPanel::SettupDailyTaskList() {
    const auto& records = Records();
    engine::Ref<DailyTaskPanel> self = this;
    for (size_t i = 0; i < dailyTaskList.size(); ++i) {
        DailyTaskItem* item = dailyTaskList[i].Get();
        if (!item) continue;
        if (auto* t = item->LBL_TASK_DESCRIPTION.Get(); t && i < records.size())
            t->SetText(Localization::Get(records[i].desciption, records[i].target));
        if (auto* b = item->BTN_CLAIM.Get()) {
            // Clearing first keeps one handler per button if the set-up is run again; two would
            // call OnClaim twice for one tap.
            b->onClick.RemoveAllListeners();
            const int index = static_cast<int>(i);
            b->onClick.AddListener([self, index] {
                if (DailyTaskPanel* p = self.Get()) p->OnClaim(index);
            });
        }
    }
    isSetup = true;
}

// Descriptions are rewritten here because LoadDailyTaskData does not touch them. The button labels
// it does write, so the call at the end translates those.
void DailyTaskPanel::OnLocallize() {
    const auto& records = Records();
    for (size_t i = 0; i < dailyTaskList.size() && i < records.size(); ++i)
        if (DailyTaskItem* item = dailyTaskList[i].Get())
            if (auto* t = item->LBL_TASK_DESCRIPTION.Get())
                t->SetText(Localization::Get(records[i].desciption, records[i].target));
    LoadDailyTaskData();
}

// Redraws every row from its saved progress and sorts them: ready to collect first, running next,
// collected last, with the ALL mission above them. Returns true when at least one mission can be
// collected.
bool DailyTaskPanel::LoadDailyTaskData() {
    OnShowProgressToday();
    const auto& records = Records();
    const size_t rows = std::min(records.size(), dailyTaskList.size());
    bool collectable = false;
    // Starts as table order and is changed by moves. With four rows where 1 is collected and 2 is
    // ready, 0 1 2 3 becomes 0 2 3 1 and then 2 0 3 1. Each ready row goes to the very front, so
    // of two ready rows the later one ends up higher.
    std::vector<int> order;
    for (size_t i = 0; i < rows; ++i) order.push_back(static_cast<int>(i));
    auto moveTo = [&order](int row, bool top) {
        // The search cannot miss: the list starts with every index below rows, and each move puts
        // back the one it took out.
        order.erase(std::find(order.begin(), order.end(), row));
        if (top)
            order.insert(order.begin(), row);
        else
            order.push_back(row);
    };
    for (size_t i = 0; i < rows; ++i) {
        const ConfigDailyMissionRecord& r = records[i];
        const DailyTaskData& d = DataManager::I().GetDailyMission(static_cast<int>(r.idMission));
        DailyTaskItem* item = dailyTaskList[i].Get();
        if (!item) continue;
        const bool gold = r.reward_type == CurrencyType::GOLD;
        if (auto* t = item->LBL_REWARD.Get())
            t->SetText(gold ? std::to_string(RowReward(r)) : "x" + std::to_string(r.reward));
        if (auto* img = item->img_Reward.Get()) img->SetSprite(gold ? sprite_coin : sprite_gem);
        auto* progress = item->LBL_TASK_PROGRESS.Get();
        auto* button = item->BTN_CLAIM.Get();
        auto* look = item->imgButton.Get();
        auto* label = item->LBL_CLAIM.Get();
        const int row = static_cast<int>(i);
        // Tested before the progress, since a collected mission may still have its count at the
        // target and would otherwise be offered for collecting again.
        if (d.isClaimed) {
            if (progress) progress->SetText(std::to_string(r.target) + "/" + std::to_string(r.target));
            if (label) label->SetText(Upper("Quest.Completed"));
            if (look) look->color = spriteButtonDefault;
            if (button) button->SetInteractable(false);
            moveTo(row, false);
            continue;
        }
        if (d.number < r.target) {
            if (progress) progress->SetText(std::to_string(d.number) + "/" + std::to_string(r.target));
            // The button stays live while the mission runs because OnClaim then uses the tap to go
            // where it is done. It also revives a button disabled by an earlier collected state.
            if (button) button->SetInteractable(true);
            if (look) look->color = spriteButtonDoing;
            if (label) label->SetText(Upper("Heroes.Go"));
        } else {
            if (progress) progress->SetText(std::to_string(r.target) + "/" + std::to_string(r.target));
            if (button) button->SetInteractable(true);
            moveTo(row, true);
            if (look) look->color = spriteButtonCollect;
            if (label) label->SetText(Upper("Chest.Collect"));
            collectable = true;
        }
        if (auto* bar = item->imgProgress.Get())
            bar->SetFillAmount(r.target > 0 ? std::clamp(static_cast<float>(d.number) / r.target, 0.0f, 1.0f) : 1.0f);
    }
    // Runs after the main loop so that no later move can push the ALL mission down, whatever its
    // own state is.
    for (size_t i = 0; i < rows; ++i)
        if (records[i].idMission == Mission::ALL) moveTo(static_cast<int>(i), true);
    rowOrder = std::move(order);
    PlaceRows();
    return collectable;
}

// Turns the order into positions by stepping down from the list's origin: with a row height of 43
// the third row lies at y = -86. The row objects keep their places in dailyTaskList.
void DailyTaskPanel::PlaceRows() {
    for (size_t pos = 0; pos < rowOrder.size(); ++pos) {
        DailyTaskItem* item = dailyTaskList[static_cast<size_t>(rowOrder[pos])].Get();
        if (!item) continue;
        if (auto* rt = item->gameObject()->rectTransform()) rt->anchoredPosition = {0, -rowHeight * pos};
    }
}

void DailyTaskPanel::OnShowProgressToday() {
    const int m = Prefs::GetInt("mission.all", 0);
    if (auto* t = txtProgress.Get()) t->SetText(std::to_string(m) + "/10");
    if (auto* bar = imgProgress.Get()) {
        // The cast keeps the fraction: 4 collected missions fill 0.4 of the bar.
        const float target = std::clamp(static_cast<float>(m) / kBarSteps, 0.0f, 1.0f);
        // A tween still running from the previous refresh is stopped first, or the two would pull
        // the fill towards different values. The new one starts from the fill now on screen.
        engine::Tweens::Kill(bar);
        engine::Tweens::To([bar] { return bar->fillAmount(); }, [bar](float f) { bar->SetFillAmount(f); }, target, 1.0f,
                           bar);
    }
    const int reachable = ReachableChests(m);
    for (int i = 0; i < kChests; ++i) {
        const bool claimed = ChestClaimed(i);
        // Chest i needs i + 1 reachable chests. With 5 missions collected, 2 are reachable, so
        // chests 0 and 1 are in colour and 2 to 4 stay grey. The glow goes to chests reached but
        // not yet collected.
        const bool reached = reachable >= i + 1;
        if (auto* mark = objProgressComplete[static_cast<size_t>(i)].Get()) mark->SetActive(claimed);
        if (auto* anim = animRewardProgress[static_cast<size_t>(i)].Get()) anim->SetActive(reached && !claimed);
        if (auto* icon = imgIconProgress[static_cast<size_t>(i)].Get()) icon->grey = !reached;
    }
}

// Pays one milestone chest. The reward and its dialog parameters are prepared inside a
// transaction, and the dialog is shown after the commit.
void DailyTaskPanel::OnGetRewardProgress(int idReward) {
    if (idReward < 0 || idReward >= kChests) return;
    // Checked against the saved values and not the drawn state, so a second tap on the same chest
    // stops here.
    if (ReachableChests(Prefs::GetInt("mission.all", 0)) < idReward + 1 || ChestClaimed(idReward)) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    std::shared_ptr<DialogParams> params;
    {
        Prefs::Transaction tx;
        // The mark and the reward belong to one transaction, so the chest is not recorded as
        // collected apart from its payment.
        Prefs::SetInt(ChestKey(idReward), 1);
        switch (idReward) {
            case 0:
            case 2: {
                const int gold = idReward == 0 ? 1000 : 3000;
                auto card = CardData::Of(ItemType::COIN, 0, gold);
                GrantReward(card, kLocation);
                auto p = std::make_shared<BuyGoldDialogParams>();
                p->gold = gold;
                p->isX2 = true;
                p->location = kLocation;
                // Set because GrantReward has already paid this amount; the same holds for the
                // other parameter blocks in this file.
                p->isCredited = true;
                params = p;
                break;
            }
            case 1:
            case 4: {
                const int gems = idReward == 1 ? 20 : 100;
                auto card = CardData::Of(ItemType::GEM, 0, gems);
                GrantReward(card, kLocation);
                auto p = std::make_shared<GemDialogParams>();
                p->value = gems;
                p->isX2 = true;
                p->location = kLocation;
                p->isCredited = true;
                params = p;
                break;
            }
            // The range check above leaves chest 3 as the one case that gets here.
            default: {
                // The stone is drawn once and kept, so the dialog names the same stone that was
                // granted.
                const int stone = GameManager::I().RandomStoneCommon();
                auto card = CardData::Of(ItemType::STONE, stone, 1);
                GrantReward(card, kLocation);
                auto p = std::make_shared<StoneDialogParams>();
                p->value = 1;
                p->id = stone;
                p->isX2 = true;
                p->location = kLocation;
                p->isCredited = true;
                params = p;
                break;
            }
        }
        tx.Commit();
    }
    // Redrawn after the commit, when ChestClaimed already reads the new mark.
    OnShowProgressToday();
    if (auto* anim = animRewardProgress[static_cast<size_t>(idReward)].Get()) anim->SetActive(false);
    DialogManager::Show(DialogIndex::BuyGoldDialog, params);
}

void DailyTaskPanel::OnClaim(int taskIndex) {
    const auto& records = Records();
    // The index must fit both the table and the row list, since their lengths are not tied
    // together after Build.
    if (taskIndex < 0 || static_cast<size_t>(taskIndex) >= records.size() ||
        static_cast<size_t>(taskIndex) >= dailyTaskList.size())
        return;
    const ConfigDailyMissionRecord& r = records[static_cast<size_t>(taskIndex)];
    const DailyTaskData d = DataManager::I().GetDailyMission(static_cast<int>(r.idMission));
    if (!d.isClaimed && d.number < r.target) {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        // The panel is closed before moving on, so its dimming layer does not stay over the
        // target.
        Close();
        GoTo(r.eView);
        return;
    }
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    // A collected mission gets the sound but no second payment.
    if (d.isClaimed) return;
    std::shared_ptr<DialogParams> params;
    {
        Prefs::Transaction tx;
        if (r.reward_type == CurrencyType::GEM) {
            auto card = CardData::Of(ItemType::GEM, 0, r.reward);
            GrantReward(card, kLocation);
            auto p = std::make_shared<GemDialogParams>();
            p->value = r.reward;
            p->isX2 = false;
            p->location = kLocation;
            p->isCredited = true;
            params = p;
        } else if (r.reward_type == CurrencyType::GOLD) {
            // The same function supplies the amount printed on the row, so display and payment
            // follow one formula.
            const int gold = RowReward(r);
            auto card = CardData::Of(ItemType::COIN, 0, gold);
            GrantReward(card, kLocation);
            auto p = std::make_shared<BuyGoldDialogParams>();
            p->gold = gold;
            p->isX2 = true;
            p->location = kLocation;
            p->isCredited = true;
            params = p;
        }
        // Marking the mission, advancing the ALL mission and raising the day's count are committed
        // together with the reward.
        DataManager::I().ClaimedDailyMission(static_cast<int>(r.idMission));
        DataManager::I().UpdateDailyMission(Mission::ALL, 1);
        // This count drives the bar and the chests: going from 3 to 4 raises the reachable chests
        // from 1 to 2 and opens chest 1.
        Prefs::SetInt("mission.all", Prefs::GetInt("mission.all", 0) + 1);
        tx.Commit();
    }
    // params stays null when the reward is neither gems nor gold, and then there is no dialog to
    // show.
    if (params) DialogManager::Show(DialogIndex::BuyGoldDialog, params);
    LoadDailyTaskData();
}

// Sends the player to where a mission is done. Full views change behind the loading curtain, while
// shops and other dialogs open directly over the current view. A target without a case does
// nothing.
void DailyTaskPanel::GoTo(ConfigDailyMissionRecord::EView target) {
    using EView = ConfigDailyMissionRecord::EView;
    auto store = [](PopupIapParams::TypePopup panel) {
        DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(panel));
    };
    switch (target) {
        case EView::CASINO:
            Curtained([] { ViewManager::SwitchView(ViewIndex::CasinoView); });
            break;
        case EView::HEROES:
            Curtained([] { ViewManager::SwitchView(ViewIndex::ShopView); });
            break;
        case EView::CAMPAIGN:
            // The mode is set before the switch begins, so it is in place when the map view opens.
            GameManager::I().gameMode = GameMode::VERSUS;
            Curtained([] { ViewManager::SwitchView(ViewIndex::SelectMapView); });
            break;
        case EView::TOURNAMENT:
            // Below a total level of 10 the player gets a message whose option button leads to map
            // selection; at 10 the tournament opens.
            if (GameManager::I().GetTotalLevel() < 10) {
                auto p = std::make_shared<MessageWithOptionDialogParams>();
                p->msg = Localization::Get("Other.WarningFeature", "10", "1", Localization::Get("Tournament.Title"));
                p->option = Localization::Get("Other.Go");
                p->OnOptionButton = [] { Curtained([] { ViewManager::SwitchView(ViewIndex::SelectMapView); }); };
                DialogManager::Show(DialogIndex::MessageWithOptionDialog, p);
            } else {
                AudioManager::I().StopMusic();
                GameManager::I().gameMode = GameMode::TOURNAMENT;
                Curtained([] { ViewManager::SwitchView(ViewIndex::TournamentView); });
            }
            break;
        case EView::CHEST:
            store(PopupIapParams::TypePopup::CHEST);
            break;
        case EView::COIN:
            store(PopupIapParams::TypePopup::COINS);
            break;
        case EView::GEM:
            store(PopupIapParams::TypePopup::GEMS);
            break;
        case EView::LIFE:
            DialogManager::Show(DialogIndex::PopupLife);
            break;
        case EView::ONLINE_REWARD:
        case EView::FREE_REWARD:
            // Both targets share one dialog, and this flag is raised beforehand just for the free
            // rewards.
            if (target == EView::FREE_REWARD) OnlineAndFreeDialog::isShowFree = true;
            DialogManager::Show(DialogIndex::OnlineAndFreeDialog);
            break;
        case EView::CONVERT:
            daily_task_goto::ShowConvert(0);
            break;
        case EView::MERGE:
            daily_task_goto::ShowConvert(1);
            break;
        case EView::SPLIT:
            daily_task_goto::ShowConvert(2);
            break;
    }
}

void DailyTaskPanel::OnEnable() {
    // Both handlers hold a bare this pointer, so they must be removed in OnDisable before the
    // panel can go away.
    languageListener_ = Localization::AddLanguageChangedListener([this] { OnLocallize(); });
    questListener_ = DataManager::I().OnDailyQuestUpdate.Add([this] { LoadDailyTaskData(); });
    // Catches up with language and progress changes that happened while the panel was disabled and
    // not listening.
    OnLocallize();
}

void DailyTaskPanel::OnDisable() {
    Localization::RemoveLanguageChangedListener(languageListener_);
    // At shutdown the data manager may already be gone, so it is not touched without this test.
    if (DataManager::IsInstanceValid()) DataManager::I().OnDailyQuestUpdate.Remove(questListener_);
    languageListener_ = questListener_ = 0;
}

void DailyTaskPanel::Update() {
    if (auto* t = txtTimerReset.Get()) {
        auto user = CurrentUser::main();
        // Dots stand in for the time until the user and the daily schedule exist.
        const std::string left =
            user && user->_OnedaySchedule ? user->_OnedaySchedule->GetTimerMinutesAndHourAndSecond() : "...";
        t->SetText(Localization::Get("Online.Warning", left));
    }
#ifndef NDEBUG
    // Developer shortcut: one step on every counted mission.
    if (engine::Input::GetKeyDown(engine::Key::A)) {
        // Mission::ALL is left out; OnClaim advances it when a mission is collected.
        for (Mission m : {Mission::STORY_MODE_NORMAL, Mission::TOURNAMENT, Mission::UPGRADE_HERO, Mission::CASINO,
                          Mission::VIDEOADS, Mission::CHEST_EPIC, Mission::CHEST_COMMON, Mission::ONLINE_GIFT,
                          Mission::UNLOCK_HERO, Mission::CONVERT_CARD, Mission::REVIVE})
            DataManager::I().UpdateDailyMission(m, 1);
    }
#endif
}

namespace {
using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Makes a picture that ignores taps, so it does not block the button it lies on. A null sprite
// name leaves the image without a sprite.
engine::Image* Picture(const std::string& name, engine::Transform* parent, Vector2 size, Vector2 pos,
                       const char* sprite) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    if (sprite) img->SetSprite(art::Sprites::Get(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

engine::Text* Outlined(engine::Text* t, Color c = Color::white()) {
    t->color = c;
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 2;
    return t;
}

// Builds one row and hands its widgets to the item. The texts, colours and reward icon are set
// later by LoadDailyTaskData, and the vertical place by PlaceRows.
DailyTaskItem* BuildRow(engine::Transform* parent, int index) {
    GameObject* row = flowui::Node("DailyTaskItem" + std::to_string(index), parent, {640, 40});
    flowui::AddColourImage(row, Color::Hex(0x24305a), 8);
    auto* item = row->AddComponent<DailyTaskItem>();
    engine::Text* desc = Outlined(flowui::Label("LBL_TASK_DESCRIPTION", row->transform(), {330, 22}, {-140, 7}, 16));
    desc->alignment = engine::TextAnchor::MiddleLeft;
    desc->bestFit = true;
    item->LBL_TASK_DESCRIPTION = desc;
    engine::Image* bar = flowui::Bar("imgProgress", row->transform(), {250, 10}, {-180, -11}, Color::Hex(0x58d36a));
    bar->type = engine::ImageType::Filled;
    item->imgProgress = bar;
    engine::Text* progress =
        Outlined(flowui::Label("LBL_TASK_PROGRESS", row->transform(), {70, 18}, {-12, -11}, 14, true));
    item->LBL_TASK_PROGRESS = progress;
    item->img_Reward = Picture("img_Reward", row->transform(), {26, 26}, {64, 0}, "icon/coin");
    engine::Text* reward =
        Outlined(flowui::Label("LBL_REWARD", row->transform(), {90, 24}, {126, 0}, 18, true), Color::Hex(0xffe27a));
    reward->alignment = engine::TextAnchor::MiddleLeft;
    item->LBL_REWARD = reward;
    engine::Text* label = nullptr;
    engine::Button* b = flowui::MakeButton("BTN_CLAIM", row->transform(), {256, 0}, true, &label, {116, 34});
    label->fontSize = 16;
    label->bestFit = true;
    item->BTN_CLAIM = b;
    item->LBL_CLAIM = label;
    // Both fields point to the one label, so changing the text through either shows on the same
    // button.
    item->txtClaim = label;
    item->imgButton = b->gameObject()->GetComponent<engine::Image>();
    return item;
}
}  // namespace

// Puts the dimming layer and the panel under one root and returns that root. The component sits on
// the inner node, so the dimming layer stays put while the panel slides.
engine::GameObject* DailyTaskPanel::Build(engine::Transform* parent) {
    GameObject* root = flowui::FullSizeNode("DailyTaskPanelRoot", parent);
    // The dimming layer behind the panel; a tap on it closes the panel.
    GameObject* dim = flowui::FullSizeNode("objBgBlack", root->transform());
    flowui::AddColourImage(dim, Color{0, 0, 0, 0.55f});
    auto* dimButton = dim->AddComponent<engine::Button>();
    GameObject* go = flowui::Node("DailyTaskPanel", root->transform(), {670, 622});
    go->AddComponent<art::SkinPanel>();
    auto* panel = go->AddComponent<DailyTaskPanel>();
    panel->objBgBlack = dim;
    dim->SetActive(false);
    engine::Ref<DailyTaskPanel> self = panel;
    dimButton->onClick.AddListener([self] {
        if (DailyTaskPanel* p = self.Get()) p->Close();
    });
    panel->sprite_coin = art::Sprites::Get("icon/coin");
    panel->sprite_gem = art::Sprites::Get("icon/gem");
    panel->spriteButtonDoing = Color::Hex(0x4d7cff);
    panel->spriteButtonCollect = Color::Hex(0xffa62b);
    panel->spriteButtonDefault = Color::Hex(0x6b7080);
    engine::Transform* t = go->transform();
    panel->txtTimerReset = Outlined(flowui::Label("txtTimerReset", t, {620, 26}, {0, 290}, 18), Color::Hex(0xbfe3ff));
    // The milestone bar with its five chests above it.
    panel->imgProgress = flowui::Bar("imgProgress", t, {560, 16}, {-30, 216}, Color::Hex(0xffc93c));
    panel->imgProgress->type = engine::ImageType::Filled;
    panel->txtProgress = Outlined(flowui::Label("txtProgress", t, {70, 24}, {290, 216}, 18, true));
    for (int i = 0; i < kChests; ++i) {
        // The bar is 560 wide around x = -30, so its left end is -310 and a fifth of it is 112.
        // Chest 0 lands at -198 and chest 4 at 250, the right end, which places each chest at its
        // two-mission mark.
        const float x = -30 - 280 + 112.0f * (i + 1);
        GameObject* chest = flowui::Node("Chest" + std::to_string(i), t, {52, 52}, {x, 250});
        auto* hit = chest->AddComponent<engine::Image>();
        // Fully transparent, this image is there to take the tap, as the icon, ring and tick
        // background have raycastTarget off.
        hit->color = Color{0, 0, 0, 0};
        auto* button = chest->AddComponent<engine::Button>();
        // Must match the rewards in OnGetRewardProgress: coins for 0 and 2, gems for 1 and 4, a
        // stone for 3.
        const char* sprite = i == 3 ? "icon/soul_stone" : (i == 1 || i == 4) ? "icon/gem" : "icon/coin";
        panel->imgIconProgress[static_cast<size_t>(i)] =
            Picture("imgIconProgress", chest->transform(), {40, 40}, {}, sprite);
        GameObject* glow = flowui::Node("animRewardProgress", chest->transform(), {56, 56});
        auto* ring = flowui::AddColourImage(glow, Color{1.0f, 0.85f, 0.3f, 0.35f}, 28);
        ring->raycastTarget = false;
        // The icon was added first, so the glow is moved to index 0 to be drawn behind it.
        glow->transform()->SetSiblingIndex(0);
        panel->animRewardProgress[static_cast<size_t>(i)] = glow;
        GameObject* done = flowui::Node("objProgressComplete", chest->transform(), {30, 30}, {16, -14});
        auto* tick = flowui::AddColourImage(done, Color::Hex(0x3fbf5a), 15);
        tick->raycastTarget = false;
        engine::Text* mark = Outlined(flowui::Label("Tick", done->transform(), {30, 30}, {}, 18, true));
        mark->SetText("\u2713");
        panel->objProgressComplete[static_cast<size_t>(i)] = done;
        button->onClick.AddListener([self, i] {
            if (DailyTaskPanel* p = self.Get()) p->OnGetRewardProgress(i);
        });
    }
    // The mission rows, one per row of the mission table.
    GameObject* list = flowui::Node("dailyTaskList", t, {640, 1}, {0, 176});
    // Replaces the default of 96; rows 40 high then have gaps of 3 between them.
    panel->rowHeight = 43.0f;
    // The number of rows is fixed here. With no table loaded at this moment the list is built
    // empty.
    const size_t rows = Records().size();
    for (size_t i = 0; i < rows; ++i)
        panel->dailyTaskList.emplace_back(BuildRow(list->transform(), static_cast<int>(i)));
    // Starts the panel hidden, before CheckDailyTask has parked it.
    go->rectTransform()->anchoredPosition = {panel->hidePosX, panel->posY};
    return root;
}

void DailyTaskPanel::RegisterTemplate() {
    if (!engine::Templates::Has(kTemplate)) engine::Templates::Register(kTemplate, Build);
}

}  // namespace kf
