// The daily tasks: rows follow the mission table and sort by state, a collected mission pays coins
// (more for every chapter) or gems once and fills the day's bar, the bar's chests open once each
// when reached, and a running mission's button leads to where it is done.
#include "progression/daily_task_panel.hpp"

#include <gtest/gtest.h>

#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/game_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/foundation_templates.hpp"
#include "foundation/message_with_option_dialog.hpp"
#include "foundation/true_time.hpp"
#include "progression/reward_fixture.hpp"

namespace kf::test {
namespace {

using engine::Prefs;
using Mission = ConfigDailyMissionRecord::TypeMission;

class DailyTaskPanelTest : public RewardTest {
protected:
    // The order matters: the base set-up comes first, the templates are registered before the
    // panel is built, and CheckDailyTask fills the rows last. A failed assertion here keeps the
    // test body from running.
    void SetUp() override {
        RewardTest::SetUp();
        FoundationTemplates::EnsureRegistered();
        root = DailyTaskPanel::Build(canvas->transform());
        panel = root->GetComponentInChildren<DailyTaskPanel>();
        ASSERT_NE(panel, nullptr);
        panel->CheckDailyTask();
    }
    // The row showing the table's mission of that kind.
    int RowOf(Mission m) const {
        // A mission's row number is its position in the table, not its place on the screen.
        const auto& records = DailyTaskPanel::Records();
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i].idMission == m) return static_cast<int>(i);
        // Fails the test and returns -1. The other helpers use the result as an index, so the
        // mission has to be in the table.
        ADD_FAILURE() << "no row for mission " << static_cast<int>(m);
        return -1;
    }
    const ConfigDailyMissionRecord& Record(Mission m) const {
        return DailyTaskPanel::Records()[static_cast<size_t>(RowOf(m))];
    }
    // Reports the full target in one go, then reloads the panel so that the row shows the new
    // state. The mission is finished but not collected; that takes OnClaim.
    void Finish(Mission m) {
        DataManager::I().UpdateDailyMission(m, Record(m).target);
        panel->LoadDailyTaskData();
    }
    // The list keeps the table's order. The order on the screen is kept apart, in rowOrder.
    DailyTaskItem* Item(Mission m) const { return panel->dailyTaskList[static_cast<size_t>(RowOf(m))].Get(); }
    std::string ButtonText(Mission m) const { return Item(m)->LBL_CLAIM->text; }

    engine::GameObject* root = nullptr;
    DailyTaskPanel* panel = nullptr;
};

TEST_F(DailyTaskPanelTest, EveryRowOfTheTableIsShownAndPaysCoinsOrGems) {
    const auto& records = DailyTaskPanel::Records();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(panel->dailyTaskList.size(), records.size());
    for (const auto& r : records) {
        EXPECT_TRUE(r.reward_type == CurrencyType::GOLD || r.reward_type == CurrencyType::GEM) << r.desciption;
        EXPECT_GT(r.target, 0) << r.desciption;
        // The description is a text key, so a new row needs an entry in every language.
        for (const std::string& lang : engine::Localization::LanguageNames())
            EXPECT_TRUE(engine::Localization::Find(lang, r.desciption).has_value()) << lang << " " << r.desciption;
    }
}

TEST_F(DailyTaskPanelTest, RowsSortWithTheDayTotalOnTopThenFinishedThenRunningThenCollected) {
    Finish(Mission::LOGIN);
    // One mission is brought into each state: casino is finished and then collected, login and
    // video ads are finished only, and story mode is started.
    Finish(Mission::CASINO);
    panel->OnClaim(RowOf(Mission::CASINO));
    Finish(Mission::VIDEOADS);
    // A count of 1 stays below the target, which leaves the mission running with the "GO" button.
    DataManager::I().UpdateDailyMission(Mission::STORY_MODE_NORMAL, 1);
    panel->LoadDailyTaskData();
    const auto& order = panel->rowOrder;
    ASSERT_EQ(order.size(), DailyTaskPanel::Records().size());
    EXPECT_EQ(order.front(), RowOf(Mission::ALL));
    EXPECT_EQ(order.back(), RowOf(Mission::CASINO));
    // The two finished rows come next, the others after them.
    std::vector<int> next(order.begin() + 1, order.begin() + 3);
    // Both lists are sorted before they are compared, because the order between the two finished
    // rows is not part of the rule.
    std::sort(next.begin(), next.end());
    std::vector<int> finished{RowOf(Mission::LOGIN), RowOf(Mission::VIDEOADS)};
    std::sort(finished.begin(), finished.end());
    EXPECT_EQ(next, finished);
    EXPECT_EQ(ButtonText(Mission::LOGIN), "COLLECT");
    EXPECT_EQ(ButtonText(Mission::STORY_MODE_NORMAL), "GO");
    EXPECT_EQ(Item(Mission::STORY_MODE_NORMAL)->LBL_TASK_PROGRESS->text,
              "1/" + std::to_string(Record(Mission::STORY_MODE_NORMAL).target));
    EXPECT_EQ(ButtonText(Mission::CASINO), "COMPLETED");
    EXPECT_FALSE(Item(Mission::CASINO)->BTN_CLAIM->interactable());
    // Rows are laid out in that order, top first.
    for (size_t pos = 1; pos < order.size(); ++pos)
        EXPECT_LT(
            panel->dailyTaskList[static_cast<size_t>(order[pos])]->gameObject()->rectTransform()->anchoredPosition.y,
            panel->dailyTaskList[static_cast<size_t>(order[pos - 1])]
                ->gameObject()
                ->rectTransform()
                ->anchoredPosition.y);
}

TEST_F(DailyTaskPanelTest, ACoinMissionPaysOncePerChapterAndFillsTheBar) {
    // The map counts from 0 and the reward is multiplied by the map plus one, so map 2 pays three
    // times: a reward of 100 would give 300. It is set before Finish, whose reload writes the
    // amount into the row.
    DataManager::I().SetMapCurrent(2);
    Finish(Mission::LOGIN);
    const int reward = Record(Mission::LOGIN).reward;
    EXPECT_EQ(Item(Mission::LOGIN)->LBL_REWARD->text, std::to_string(3 * reward));
    const Wallet start = Wallet::Now();
    // A collect raises two counters: the number of the day-total mission, compared with this
    // starting value, and the "mission.all" preference behind the bar.
    const int all = DataManager::I().GetDailyMission(static_cast<int>(Mission::ALL)).number;
    // Goes through the real button, so this also proves that a finished row can be pressed.
    EXPECT_TRUE(Item(Mission::LOGIN)->BTN_CLAIM->Press());
    Wallet paid = start;
    paid.gold += 3 * reward;
    EXPECT_EQ(Wallet::Now(), paid);
    EXPECT_TRUE(DataManager::I().GetDailyMission(static_cast<int>(Mission::LOGIN)).isClaimed);
    EXPECT_EQ(DataManager::I().GetDailyMission(static_cast<int>(Mission::ALL)).number, all + 1);
    EXPECT_EQ(Prefs::GetInt("mission.all"), 1);
    auto* dialog = dynamic_cast<BuyGoldDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    // Gives the dialog time to bring up its video offer, and any second payment time to show up in
    // the wallet.
    Step(120);
    EXPECT_TRUE(dialog->btnVideo && dialog->btnVideo->gameObject()->activeInHierarchy());  // the video offer
    EXPECT_EQ(Wallet::Now(), paid);  // the dialog shows what was paid
    // A second collect of the same row pays nothing.
    panel->OnClaim(RowOf(Mission::LOGIN));
    EXPECT_EQ(Wallet::Now(), paid);
    // The bar must not move either, or one mission could be collected again and again to reach the
    // chests.
    EXPECT_EQ(Prefs::GetInt("mission.all"), 1);
}

TEST_F(DailyTaskPanelTest, AGemMissionPaysItsRewardWithoutTheVideoOffer) {
    Finish(Mission::TOURNAMENT);
    // On map 4 a coin reward would be multiplied by five. The gems have to come out as the plain
    // table amount.
    DataManager::I().SetMapCurrent(4);
    const Wallet start = Wallet::Now();
    panel->OnClaim(RowOf(Mission::TOURNAMENT));
    Wallet paid = start;
    paid.gem += Record(Mission::TOURNAMENT).reward;
    EXPECT_EQ(Wallet::Now(), paid);
    auto* dialog = dynamic_cast<BuyGoldDialog*>(DialogManager::CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    Step(120);
    // Passes when there is no video button as well as when there is one that is hidden.
    EXPECT_FALSE(dialog->btnVideo && dialog->btnVideo->gameObject()->activeInHierarchy());
    EXPECT_EQ(Wallet::Now(), paid);
}

TEST_F(DailyTaskPanelTest, ChestsOpenOnceEachWhenReached) {
    struct Case {
        int collected;
        int reachable;
    };
    // The second number is how many chests, counted from the first, the collected missions reach:
    // 1 opens none, 5 opens two and 10 opens all five. With 12 the text reads "12/10" and there
    // are still five chests.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{5, 2}, Case{10, 5}, Case{12, 5}}) {
        // Clears the claimed marks left by the case before, so each case starts with every chest
        // closed.
        for (int i = 0; i < DailyTaskPanel::kChests; ++i) Prefs::SetInt("mission.complete.id" + std::to_string(i), 0);
        Prefs::SetInt("mission.all", c.collected);
        panel->OnShowProgressToday();
        EXPECT_EQ(panel->txtProgress->text, std::to_string(c.collected) + "/10");
        for (int i = 0; i < DailyTaskPanel::kChests; ++i) {
            const Wallet before = Wallet::Now();
            panel->OnGetRewardProgress(i);
            // Opening is recognised by a change in the wallet, so this only works while every
            // chest pays something the wallet counts.
            const bool opened = Wallet::Now() != before;
            EXPECT_EQ(opened, i < c.reachable) << c.collected << " collected, chest " << i;
            EXPECT_EQ(DailyTaskPanel::ChestClaimed(i), i < c.reachable);
            const Wallet after = Wallet::Now();
            panel->OnGetRewardProgress(i);
            EXPECT_EQ(Wallet::Now(), after) << "chest " << i << " opened twice";
            // Closes the chest's dialog and lets it finish before the next chest is tried.
            DialogManager::Hide();
            Step(30);
        }
    }
}

TEST_F(DailyTaskPanelTest, ChestRewards) {
    // A full bar, so all five chests can be opened in one go.
    Prefs::SetInt("mission.all", 10);
    panel->OnShowProgressToday();
    const Wallet start = Wallet::Now();
    for (int i = 0; i < DailyTaskPanel::kChests; ++i) panel->OnGetRewardProgress(i);
    const Wallet end = Wallet::Now();
    // The amounts are totals over the five chests, so moving coins from one chest to another would
    // still pass.
    EXPECT_EQ(end.gold - start.gold, 4000);
    EXPECT_EQ(end.gem - start.gem, 120);
    int stones = 0;
    // Summed over the seven kinds, because the test does not care which stone it was.
    for (int s = 0; s < 7; ++s) stones += end.stones[static_cast<size_t>(s)] - start.stones[static_cast<size_t>(s)];
    EXPECT_EQ(stones, 1);
}

TEST_F(DailyTaskPanelTest, TheTournamentGoToBelowLevelTenExplainsTheLock) {
    // The lock message depends on this, so the test stops here if a fresh profile ever starts at
    // level ten or above.
    ASSERT_LT(GameManager::I().GetTotalLevel(), 10);
    // The mission is not finished, so the claim call acts as "GO" and opens a dialog instead of
    // paying. The last check confirms that nothing was marked as collected.
    panel->OnClaim(RowOf(Mission::TOURNAMENT));
    BaseDialog* d = DialogManager::CurrentDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->dialogID, DialogIndex::MessageWithOptionDialog);
    auto* message = dynamic_cast<MessageWithOptionDialog*>(d);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->optionText->text, "GO");
    EXPECT_FALSE(DataManager::I().GetDailyMission(static_cast<int>(Mission::TOURNAMENT)).isClaimed);
}

TEST_F(DailyTaskPanelTest, TheDayRolloverStartsEveryMissionAndChestAgain) {
    // The clock runs before anything else, since the day's schedule is later compared with the
    // current time.
    StartClock();
    Step(2);
    Finish(Mission::LOGIN);
    panel->OnClaim(RowOf(Mission::LOGIN));
    DialogManager::Hide();
    Step(30);
    Finish(Mission::VIDEOADS);
    // Set directly to save collecting more missions. Two are enough to reach the first chest.
    Prefs::SetInt("mission.all", 2);
    panel->OnShowProgressToday();
    panel->OnGetRewardProgress(0);
    DialogManager::Hide();
    Step(30);
    ASSERT_TRUE(DailyTaskPanel::ChestClaimed(0));
    ASSERT_EQ(ButtonText(Mission::LOGIN), "COMPLETED");

    // The day runs out; the menu's next set-up resets the day and redraws the panel.
    auto day = CurrentUser::main()->_OnedaySchedule;
    // Puts the end of the day one second before now, so the day has run out without any waiting.
    day->ExpiredTime = engine::DateTime{TrueTime::Now().ticks - engine::DateTime::kTicksPerSecond};
    DataManager::I().CheckResetNewDay();
    // The call also redraws the panel, which the checks below rely on. Its result tells whether
    // there is something to collect.
    EXPECT_FALSE(panel->ReCheckDailyTask());  // nothing to collect on a fresh day
    EXPECT_EQ(panel->txtProgress->text, "0/10");
    for (int i = 0; i < DailyTaskPanel::kChests; ++i) {
        EXPECT_FALSE(DailyTaskPanel::ChestClaimed(i)) << i;
        EXPECT_FALSE(panel->objProgressComplete[static_cast<size_t>(i)]->activeSelf()) << i;
    }
    for (const auto& r : DailyTaskPanel::Records()) {
        // Covers every row, including the login mission that was collected and the video mission
        // that was only finished.
        EXPECT_EQ(Item(r.idMission)->LBL_TASK_PROGRESS->text, "0/" + std::to_string(r.target)) << r.desciption;
        EXPECT_EQ(ButtonText(r.idMission), "GO") << r.desciption;
    }
    // Yesterday's chest cannot be opened again before today's bar reaches it.
    const Wallet start = Wallet::Now();
    // The chest's claimed mark has been cleared, so what holds it shut now is the empty bar.
    panel->OnGetRewardProgress(0);
    EXPECT_EQ(Wallet::Now(), start);
    // And the login mission can be finished and collected once more.
    Finish(Mission::LOGIN);
    panel->OnClaim(RowOf(Mission::LOGIN));
    EXPECT_GT(Wallet::Now().gold, start.gold);
    // The count is 1 and not 3, which shows that the day started again from zero.
    EXPECT_EQ(Prefs::GetInt("mission.all"), 1);
}

TEST_F(DailyTaskPanelTest, ClaimedRowsAndIndicesOutsideTheTableDoNothing) {
    const Wallet start = Wallet::Now();
    // Tries the index just below the table and then the one just past its end. The chest calls do
    // the same with 5 and -1, as the valid chests are 0 to 4.
    panel->OnClaim(-1);
    panel->OnClaim(static_cast<int>(DailyTaskPanel::Records().size()));
    panel->OnGetRewardProgress(5);
    panel->OnGetRewardProgress(-1);
    EXPECT_EQ(Wallet::Now(), start);
    EXPECT_EQ(Prefs::GetInt("mission.all"), 0);
}

}  // namespace
}  // namespace kf::test
