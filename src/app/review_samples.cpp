/*
 * Turns a sample name into ready-made dialog parameters or into a staged game state, so that a
 * screen comes up with content in it. IsReviewSample checks the name alone, and ReviewSampleParams
 * then pairs it with one dialog, so a listed name can still be refused there. The parameters are
 * built before a dialog opens, while the functions named After... and the two for tasks and
 * tournament need their screen to exist already, because they look it up and drive it. The dialog
 * samples carry plain values; the tasks and tournament samples change stored progress.
 */
#include "app/review_samples.hpp"

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/popup_iap_params.hpp"
#include "menus/popup_show_card_hero.hpp"
#include "menus/tounament_view.hpp"
#include "progression/daily_task_panel.hpp"
#include "progression/popup_show_reward.hpp"
#include "progression/reward_params.hpp"
#include "shop/casino_view.hpp"

namespace kf::app {

namespace {
using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;
using Popup::ShowReward::PopupShowReward;
using Popup::ShowReward::RewardParams;

// One flat list for the dialogs, the daily tasks, the casino and the tournament. A name a builder
// below understands is still rejected by IsReviewSample until it is added here.
constexpr std::string_view kSamples[] = {"hero",   "stone", "offer",    "summary", "coin",    "fragment",
                                         "ticket", "gems",  "coins",    "chest",   "mixed",   "spin",
                                         "won",    "lost",  "noticket", "prize",   "champion"};

// The samples pass id 0 for coins, gems, keys and spin tickets; for heroes and stones the id picks
// which one is shown.
CardData Record(ItemType type, int id, int value) {
    CardData c(id, value);
    c.itemType = type;
    c.isCredited = true;  // shown only: a review pays nothing
    return c;
}

// The order of listData matters: "hero" and "stone" differ in the kind of card that comes first.
// An unknown name gives null, and the caller does the logging.
std::shared_ptr<DialogParams> RevealSample(std::string_view name) {
    auto p = std::make_shared<RewardParams>();
    if (name == "hero") {
        p->listData = {Record(ItemType::HERO, 4, 6), Record(ItemType::COIN, 0, 2500), Record(ItemType::STONE, 3, 2)};
    } else if (name == "stone") {
        p->listData = {Record(ItemType::STONE, 3, 2), Record(ItemType::HERO, 1, 4), Record(ItemType::GEM, 0, 20)};
    } else if (name == "offer") {
        // A single card, because AfterReviewSampleShown treats it as the last one to bring up the
        // offer.
        p->listData = {Record(ItemType::HERO, 9, 8)};
    } else if (name == "summary") {
        // A ten-spin of the casino wheel and the bonus card its video gave.
        p->listData = {
            Record(ItemType::COIN, 0, 5000),  Record(ItemType::HERO, 2, 5),        Record(ItemType::GEM, 0, 30),
            Record(ItemType::STONE, 1, 3),    Record(ItemType::TICKET_SPIN, 0, 1), Record(ItemType::HERO, 7, 10),
            Record(ItemType::EPIC_KEY, 0, 1), Record(ItemType::COMMON_KEY, 0, 2),  Record(ItemType::STONE, 5, 1),
            Record(ItemType::COIN, 0, 12000), Record(ItemType::HERO, 2, 5)};
    } else {
        return nullptr;
    }
    return p;
}

// Each name has its own parameter class, returned through the common base pointer. "stone" here is
// one StoneDialogParams, not the three-card list that RevealSample builds for the same name.
std::shared_ptr<DialogParams> SingleSample(std::string_view name) {
    if (name == "coin") {
        auto p = std::make_shared<BuyGoldDialogParams>();
        p->gold = 500;
        p->location = "Review";
        p->isCredited = true;
        return p;
    }
    if (name == "fragment") {
        auto p = std::make_shared<HeroFragmentDialogParams>();
        p->value = 12;
        p->id = 2;
        p->location = "Review";
        p->isCredited = true;
        return p;
    }
    if (name == "stone") {
        auto p = std::make_shared<StoneDialogParams>();
        p->value = 3;
        p->id = 3;
        // The stone is the one sample of this function that sets isX2; the others leave it at its
        // default.
        p->isX2 = true;
        p->location = "Review";
        p->isCredited = true;
        return p;
    }
    if (name == "ticket") {
        auto p = std::make_shared<TicketSpinDialogParams>();
        p->value = 1;
        p->location = "Review";
        p->isCredited = true;
        return p;
    }
    return nullptr;
}
// The store opened at one of its panels.
std::shared_ptr<DialogParams> StoreSample(std::string_view name) {
    if (name == "gems") return std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::GEMS);
    if (name == "coins") return std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::COINS);
    if (name == "chest") return std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::CHEST);
    return nullptr;
}
}  // namespace

// The match is exact and case-sensitive. `error` may be null, and it is left untouched when the
// name is found.
bool IsReviewSample(std::string_view name, std::string* error) {
    for (std::string_view s : kSamples)
        if (s == name) return true;
    if (error) {
        std::string names;
        for (std::string_view s : kSamples) names += (names.empty() ? "" : ", ") + std::string(s);
        *error = "expected a sample (" + names + "), got \"" + std::string(name) + "\"";
    }
    return false;
}

// The dialog decides what a shared name means: "stone" is a card list for PopupShowReward and a
// single stone for BuyGoldDialog, while "hero" for BuyGoldDialog finds nothing. A dialog matches
// at most one branch, so no later branch overwrites an earlier result.
std::shared_ptr<DialogParams> ReviewSampleParams(DialogIndex dialog, std::string_view name) {
    std::shared_ptr<DialogParams> p;
    if (dialog == DialogIndex::PopupShowReward) p = RevealSample(name);
    if (dialog == DialogIndex::BuyGoldDialog) p = SingleSample(name);
    if (dialog == DialogIndex::PopupShowCardHero && name == "hero") {
        // A won card with the doubling offer, paid already: a review pays nothing.
        auto card = std::make_shared<PopupShowCardHeroParams>();
        card->ID = 4;
        card->value = 3;
        card->isX2 = true;
        card->isCredited = true;
        p = card;
    }
    if (dialog == DialogIndex::PopupIAP) p = StoreSample(name);
    // Covers both a dialog without samples and a name its builder does not know; the caller gets
    // null in either case.
    if (!p) engine::log::Warnf("[Review] {} has no sample \"{}\"", ToString(dialog), name);
    return p;
}

// Works on the current dialog, so it has to run after the dialog is up. If another dialog or none
// is current, the cast gives null and nothing happens.
void AfterReviewSampleShown(DialogIndex dialog, std::string_view name) {
    if (dialog != DialogIndex::PopupShowReward) return;
    auto* d = dynamic_cast<PopupShowReward*>(DialogManager::CurrentDialog());
    if (!d) return;
    if (name == "summary") d->OpenAllReward();
    if (name == "offer") {
        // The one card is taken as the last one reached by the next button: the offer follows it.
        d->numberCardCurrent = -1;
        // Both fields are changed before OnNextCard, so that it runs with the counter at -1 and
        // the card no longer marked as showing.
        d->cardItem->isShow = false;
        d->OnNextCard();
    }
}

// With any name but "mixed" the stored missions stay as they are and the panel is just refreshed
// and opened.
void OpenDailyTasksForReview(std::string_view name) {
    DailyTaskPanel* panel = engine::FindObjectOfType<DailyTaskPanel>();
    if (!panel) {
        engine::log::Warnf("[Review] The daily tasks are not on screen");
        return;
    }
    if (name == "mixed") {
        using Mission = ConfigDailyMissionRecord::TypeMission;
        // Opened before the first mission changes and committed after the last write, so the panel
        // is refreshed once the whole set is in place.
        engine::Prefs::Transaction tx;
        DataManager& d = DataManager::I();
        d.UpdateDailyMission(Mission::LOGIN, 1);
        d.UpdateDailyMission(Mission::STORY_MODE_NORMAL, 2);
        d.UpdateDailyMission(Mission::CASINO, 2);
        // The casino mission gets its progress first and is marked as claimed afterwards.
        d.ClaimedDailyMission(static_cast<int>(Mission::CASINO));
        d.UpdateDailyMission(Mission::VIDEOADS, 1);
        d.UpdateDailyMission(Mission::ALL, 4);
        engine::Prefs::SetInt("mission.all", 4);
        engine::Prefs::SetInt("mission.complete.id0", 1);
        tx.Commit();
    }
    // The refresh comes before opening, so the panel opens on the state just stored.
    panel->ReCheckDailyTask();
    panel->Open();
}

// The tournament under review: "won" (the round of 16 won), "lost" (out in the semi-final),
// "noticket" (no tickets left), "prize" (the final won, the prize panel up), "champion" (the prize
// taken): the bracket is played to that point in the review's profile and the screen set up again.
void ReviewTournament(std::string_view name) {
    auto* view = engine::FindObjectOfType<TounamentView>();
    if (!view) {
        engine::log::Warnf("[Review] The tournament is not on screen");
        return;
    }
    DataManager& d = DataManager::I();
    // Marks the first visit as done and hides a help popup that is already up, which would
    // otherwise cover the bracket.
    engine::Prefs::SetInt(TounamentView::kFirstVisitKey, 1);
    if (engine::GameObject* help = view->objPopupHelp.Get()) help->SetActive(false);
    // Rounds won before the shot: four wins take a field of 16 through 8, 4 and 2 to the title;
    // "lost" has two wins, and the defeat recorded below then falls in the semi-final. Other
    // names, "noticket" among them, play no round.
    const int wins = name == "won" ? 1 : name == "lost" ? 2 : name == "prize" || name == "champion" ? 4 : 0;
    for (int i = 0; i < wins; ++i) d.RecordTournamentResult(true);
    if (name == "lost") d.RecordTournamentResult(false);
    if (name == "champion") {
        // The flag is set directly on the data, so it needs the explicit save that follows.
        d.tournamentData.prizeTaken = true;
        d.SaveTournamentData();
    }
    if (name == "noticket") d.SetTournamentTicket(0);
    // Set up again after the results, the prize flag and the tickets have changed, so that the
    // screen is built from the new state.
    view->Setup(nullptr);
    view->WalkedIn();
}

// The tournament handles every name, even one without a case of its own, whereas the casino reacts
// to "spin" alone and skips quietly when its view is not on screen.
void AfterReviewViewShown(std::string_view view, std::string_view name) {
    if (view == "TournamentView") ReviewTournament(name);
    if (view != "CasinoView" || name != "spin") return;
    if (auto* casino = engine::FindObjectOfType<CasinoView>()) casino->FreeSpin2();
}

}  // namespace kf::app
