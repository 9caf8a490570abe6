#include "app/review.hpp"

#include <algorithm>
#include <charconv>

#include "app/review_samples.hpp"
#include "app/scenes.hpp"
#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/templates.hpp"
#include "engine/core/time.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/booster_dialog.hpp"
#include "flow/boot_game_manager.hpp"
#include "flow/buy_booster_dialog.hpp"
#include "flow/flow_scenes.hpp"
#include "flow/game_manager.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_view.hpp"
#include "menus/select_map_view.hpp"
#include "progression/daily_task_panel.hpp"
#include "progression/online_reward.hpp"
#include "progression/popup_blueprint.hpp"
#include "progression/popup_convert.hpp"
#include "progression/popup_rankup.hpp"
#include "progression/popup_talent.hpp"
#include "progression/popup_unlock.hpp"

namespace kf::app {

namespace {
using engine::Prefs;

// Frames the main menu is given to walk in before the view is switched, and the view before the
// dialog opens over it.
constexpr int kViewDelayFrames = 45;
constexpr int kDialogDelayFrames = 45;

std::optional<ViewIndex> ViewByName(std::string_view name) {
    name = name.substr(0, name.find(':'));
    for (const auto& [index, templateName] : ViewManager::ViewTable())
        if (ToString(index) == name || templateName == name) return index;
    return std::nullopt;
}

std::optional<DialogIndex> DialogByName(std::string_view name) {
    name = name.substr(0, name.find(':'));
    for (const auto& [index, templateName] : DialogManager::DialogTable())
        if (ToString(index) == name || templateName == name) return index;
    return std::nullopt;
}

// Opens a popup that is no dialog of the dialog table by its template path, over the dialogs.
void ShowPopupByPath(const std::string& path) {
    if (path == ViewManager::kPopupDailyGift) {
        // The calendar as the main menu shows it: filled for today, claiming after its second.
        ViewManager::I().ShowPopupDailyGift(nullptr, nullptr);
        return;
    }
    if (!engine::Templates::Has(path)) {
        engine::log::Warnf("[Review] No popup template at {}", path);
        return;
    }
    engine::GameObject* popup = engine::Instantiate(path, DialogManager::I().transform());
    if (!popup) return;
    popup->SetActive(true);
    if (auto* dialog = popup->GetComponent<BaseDialog>()) {
        dialog->Setup(nullptr);
        dialog->WalkIn();
    }
    // The fragment-card pick is started by its Show.
    if (auto* pick = popup->GetComponent<PopupBlueprint>()) pick->Show(nullptr);
    // A battle result popup starts its own showing (win and lose through Show, revive OnShow).
    for (auto& c : popup->components())
        if (auto* result = dynamic_cast<IResultPopup*>(c.get())) {
            result->Show();
            result->OnShow();
            break;
        }
}

// The parameters a review names after the dialog's name; none for the others.
// The leading number of an argument ("3" of "3:rankup"), or fallback.
int LeadingNumber(std::string_view arg, int fallback) {
    int id = fallback;
    std::from_chars(arg.data(), arg.data() + arg.size(), id);
    return id;
}

// "ShopView:<hero>[:<rank-ups>]": the shop opens on that hero (made the active one for the review),
// with that many rank-ups recorded.
void ApplyShopArg(std::string_view view) {
    const size_t colon = view.find(':');
    if (colon == std::string_view::npos || view.substr(0, colon) != "ShopView") return;
    const std::string_view arg = view.substr(colon + 1);
    const auto& heroes = ConfigDataManager::configHeroData;
    const int id = LeadingNumber(arg, -1);
    if (!heroes || id < 0 || id >= static_cast<int>(heroes->records.size())) return;
    GameManager::I().SetPlayer(id);
    if (const size_t second = arg.find(':'); second != std::string_view::npos)
        Prefs::SetInt(heroes->records[static_cast<size_t>(id)].RankUpedKey(), LeadingNumber(arg.substr(second + 1), 0));
}

std::shared_ptr<DialogParams> ReviewParams(DialogIndex index, std::string_view arg) {
    if (index == DialogIndex::PopupRankup) {
        auto p = std::make_shared<PopupRankupParams>();
        p->idHero = LeadingNumber(arg, GameManager::I().player());
        return p;
    }
    if (index == DialogIndex::PopupUnlock) {
        // "PopupUnlock:<hero>" celebrates an unlock (and performs it), ":<hero>:rankup" a rank-up.
        auto p = std::make_shared<PopupUnlockParams>();
        p->ID = LeadingNumber(arg, GameManager::I().player());
        p->isRankup = arg.find("rankup") != std::string_view::npos;
        return p;
    }
    if (index == DialogIndex::PopupConvert) {
        // "PopupConvert:1" opens on the merge tab, ":2" on the split tab.
        PopupConvert::idTab = LeadingNumber(arg, 0);
        return nullptr;
    }
    if (index == DialogIndex::OnlineAndFreeDialog) {
        // "OnlineAndFreeDialog:free" opens on the free-gift tab.
        OnlineAndFreeDialog::isShowFree = arg == "free";
        return nullptr;
    }
    if (index == DialogIndex::BuyBoosterDialog) {
        auto p = std::make_shared<BuyBoosterParams>();
        p->boosterType = arg == "HP"   ? BoosterDialog::BoosterType::HP
                         : arg == "KI" ? BoosterDialog::BoosterType::KI
                                       : BoosterDialog::BoosterType::DMG;
        return p;
    }
    if (index == DialogIndex::BoosterDialog && !arg.empty()) {
        // The team in the three slots ("0,10,-1": the third slot empty); what does not read stays.
        auto& gm = GameManager::I();
        int slot = 0;
        for (size_t at = 0; at <= arg.size() && slot < 3; ++slot) {
            const size_t comma = std::min(arg.find(',', at), arg.size());
            int id = 0;
            auto [end, ec] = std::from_chars(arg.data() + at, arg.data() + comma, id);
            if (ec == std::errc() && end == arg.data() + comma) {
                if (slot == 0) gm.SetPlayer(id);
                if (slot == 1) gm.SetPlayer2(id);
                if (slot == 2) gm.SetPlayer3(id);
            }
            at = comma + 1;
        }
    }
    return nullptr;
}

void OpenDialog(const std::string& name, const std::string& sample) {
    if (name == DailyTaskPanel::kTemplate) {
        OpenDailyTasksForReview(sample);
        return;
    }
    if (auto index = DialogByName(name)) {
        if (!sample.empty()) {
            DialogManager::Show(*index, ReviewSampleParams(*index, sample));
            AfterReviewSampleShown(*index, sample);
            return;
        }
        const size_t colon = name.find(':');
        const std::string_view arg =
            colon == std::string::npos ? std::string_view{} : std::string_view(name).substr(colon + 1);
        DialogManager::Show(*index, ReviewParams(*index, arg));
        // "PopupTalent:spin": a free draw is under way (it raises a talent of the --data-dir profile).
        if (*index == DialogIndex::popupTalent && arg == "spin")
            if (auto* talents = dynamic_cast<PopupTalent*>(DialogManager::CurrentDialog()))
                talents->OnRandomTalent(false);
        return;
    }
    ShowPopupByPath(name);
}

// "RewardView:win" or "RewardView:lose": the result the view shows (a perfect win for "win").
void ApplyResultArg(std::string_view view) {
    if (!view.starts_with("RewardView:")) return;
    auto& gm = GameManager::I();
    gm.isWin = view.substr(11) == "win";
    gm.isPrefectWin = gm.isWin;
}

// The story rules of the screens under review: story or tournament, the level and its difficulty,
// and the demo's enemy trio for the screens that show the opponents.
void ApplyRules(const ReviewTarget& target) {
    auto& gm = GameManager::I();
    gm.gameMode = ModeByName(target.mode).value_or(GameMode::VERSUS);
    DirectBattle rules = DemoBattle();
    if (!target.level.empty()) ParseLevel(target.level, rules, nullptr);
    SelectMapView::MapSelected = rules.chapter;
    SelectMapView::LevelSelected = rules.level;
    gm.SetDif(rules.hard ? 1 : 0);
    gm.npc = rules.enemies[0];
    gm.npc2 = rules.enemies[1];
    gm.npc3 = rules.enemies[2];
}
}  // namespace

bool IsReviewView(std::string_view name, std::string* error) {
    if (ViewByName(name)) return true;
    if (error) {
        std::string names;
        for (const auto& [index, templateName] : ViewManager::ViewTable())
            names += (names.empty() ? "" : ", ") + ToString(index);
        *error = "expected a view name (" + names + "), got \"" + std::string(name) + "\"";
    }
    return false;
}

// What may follow the colon of a dialog's name: the booster on sale, or one to three team ids
// (-1 for an empty slot); nothing for the other dialogs.
bool IsReviewArg(DialogIndex index, std::string_view arg) {
    if (index == DialogIndex::BuyBoosterDialog) return arg == "DMG" || arg == "HP" || arg == "KI";
    if (index == DialogIndex::PopupConvert) return arg == "0" || arg == "1" || arg == "2";
    if (index == DialogIndex::OnlineAndFreeDialog) return arg == "free";
    if (index == DialogIndex::PopupRankup || index == DialogIndex::PopupUnlock) {
        // A hero id, and for the celebration optionally ":rankup".
        int id = -1;
        auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), id);
        const std::string_view rest(end, static_cast<size_t>(arg.data() + arg.size() - end));
        return ec == std::errc() && id >= 0 && id <= 14 &&
               (rest.empty() || (index == DialogIndex::PopupUnlock && rest == ":rankup"));
    }
    if (index == DialogIndex::popupTalent) return arg == "spin";
    if (index != DialogIndex::BoosterDialog) return false;
    int count = 0;
    for (size_t at = 0; at <= arg.size(); ++count) {
        const size_t comma = std::min(arg.find(',', at), arg.size());
        int id = 0;
        auto [end, ec] = std::from_chars(arg.data() + at, arg.data() + comma, id);
        if (ec != std::errc() || end != arg.data() + comma || id < -1 || id > 14) return false;
        at = comma + 1;
    }
    return count >= 1 && count <= 3;
}

bool IsReviewDialog(std::string_view name, std::string* error) {
    if (auto index = DialogByName(name)) {
        const size_t colon = name.find(':');
        if (colon == std::string_view::npos || IsReviewArg(*index, name.substr(colon + 1))) return true;
        if (error)
            *error =
                "expected BuyBoosterDialog:DMG|HP|KI, BoosterDialog:HERO[,HERO[,HERO]] (hero ids 0-14, -1 "
                "empty), PopupRankup:HERO, PopupUnlock:HERO[:rankup] or PopupTalent:spin, got \"" +
                std::string(name) + "\"";
        return false;
    }
    if (name.starts_with("ui/")) return true;
    if (error) {
        std::string names;
        for (const auto& [index, templateName] : DialogManager::DialogTable())
            names += (names.empty() ? "" : ", ") + ToString(index);
        *error = "expected a dialog name (" + names + ") or a popup template path under ui/, got \"" +
                 std::string(name) + "\"";
    }
    return false;
}

void OpenForReview(const ReviewTarget& target) {
    if (!target.any()) return;
    // The screen under review is not covered by the day's calendar (unless the calendar is it).
    MenuView::holdDailyGiftAtSetUp = true;
    // No tap needed, and no first-launch tutorial: the boot goes on to the main menu by itself.
    FlowScenes::bootReady = [](BootGameManager& boot) {
        if (!Prefs::HasKey("Zerrant.first")) Prefs::SetInt("Zerrant.first", 1);
        boot.InitGame();
    };
    // Counted from the main scene's load; the hook goes away with the run.
    auto mainLoadedAt = std::make_shared<int>(-1);
    engine::SceneManager::AddSceneLoadedListener([mainLoadedAt](int buildIndex) {
        if (buildIndex == SceneIndex::MainScene && *mainLoadedAt < 0) *mainLoadedAt = engine::Time::frameCount();
    });
    engine::Engine::I().AddHook(engine::FrameStep::EndOfFrame, [target, mainLoadedAt] {
        if (*mainLoadedAt < 0) return;
        const int since = engine::Time::frameCount() - *mainLoadedAt;
        const int dialogAt = target.view.empty() ? kViewDelayFrames : kViewDelayFrames + kDialogDelayFrames;
        if (since == kViewDelayFrames) ApplyRules(target);
        if (since == kViewDelayFrames && !target.view.empty()) {
            engine::log::Infof("[Review] Opening view {}", target.view);
            ApplyShopArg(target.view);
            ApplyResultArg(target.view);
            if (auto index = ViewByName(target.view)) ViewManager::SwitchView(*index);
        }
        if (since == kViewDelayFrames + kDialogDelayFrames && !target.view.empty())
            AfterReviewViewShown(target.view, target.sample);
        if (since == dialogAt && !target.dialog.empty()) {
            engine::log::Infof("[Review] Opening dialog {}", target.dialog);
            OpenDialog(target.dialog, target.sample);
        }
    });
}

}  // namespace kf::app
