// Chests opened and revealed card by card while the process is killed at random moments: the
// stored balances always hold whole purchases (the key spent and the whole list), never a part of
// one and never a list twice, whatever card the reveal had reached.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/prefs/prefs.hpp"
#include "foundation/game_save_data.hpp"
#include "progression/reward_grant.hpp"
#include "reward_fixture.hpp"

namespace kf::test {
namespace {

using engine::Prefs;
using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;
using Popup::ShowReward::PopupShowReward;
using Popup::ShowReward::RewardParams;

class RevealCrash : public RewardTest {
protected:
    void TearDown() override {
        Prefs::Close();
        Prefs::UseMemory();
        RewardTest::TearDown();
    }
};

// One chest: a key spent, then coins 300, 4 fragments of hero 2 and 2 stones of kind 1.
std::vector<CardData> Chest() {
    return {Record(ItemType::COIN, 0, 300), Record(ItemType::HERO, 2, 4), Record(ItemType::STONE, 1, 2)};
}

[[noreturn]] void OpenChests(const std::string& db, int ready) {
    if (!Prefs::UseSqlite(db)) _exit(3);
    DataManager::I().Init(nullptr);
    char go = 1;
    if (write(ready, &go, 1) != 1) _exit(4);
    for (int chest = 0; chest < 100000; ++chest) {
        auto params = std::make_shared<RewardParams>();
        params->listData = Chest();
        {
            Prefs::Transaction tx;
            DataManager::I().SpendCommonKey(1, "TabChestCommon");
            GrantRewards(params->listData);
            tx.Commit();
        }
        DialogManager::Show(DialogIndex::PopupShowReward, params);
        auto* d = dynamic_cast<PopupShowReward*>(DialogManager::CurrentDialog());
        if (!d) _exit(5);
        // Through every card (with the bonus offer declined) to the summary, then closed.
        for (int frame = 0; frame < 2000 && !d->objAllReward->activeSelf(); ++frame) {
            Step(1);
            if (!d->cardItem->isShow) {
                if (d->txtNoThanks->gameObject()->activeSelf())
                    d->btnNoThanks->Press();
                else
                    d->btnNextCard->Press();
            }
        }
        DialogManager::Hide(d);
        Step(1);
    }
    _exit(0);
}

TEST_F(RevealCrash, KilledRevealsLeaveWholeChests) {
    std::mt19937 rng(4321);
    int sawProgress = 0;
    for (int run = 0; run < 12; ++run) {
        const std::string db = (dir_ / ("reveal_" + std::to_string(run) + ".db")).string();
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) OpenChests(db, pipeFds[1]);
        close(pipeFds[1]);
        char go = 0;
        const bool ready = read(pipeFds[0], &go, 1) == 1;
        close(pipeFds[0]);
        usleep(50000 + rng() % 400000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(ready) << "run " << run << ": the chest opener did not start, status " << status;

        ASSERT_TRUE(Prefs::UseSqlite(db)) << "run " << run;
        const int fragments = Prefs::GetInt("hero_2", 0);
        const std::string text = Prefs::GetString(DataManager::kSaveKey, "");
        int gold = 0, keys = 0, stones = 0;
        if (!text.empty()) {
            auto rec = GameSaveData::FromJson(text);
            ASSERT_TRUE(rec) << "run " << run << ": " << text;
            gold = rec->gold;
            keys = rec->commonkey;
            stones = rec->stone_1;
        }
        const int chests = -keys;
        EXPECT_EQ(gold, 300 * chests) << "run " << run;
        EXPECT_EQ(fragments, 4 * chests) << "run " << run;
        EXPECT_EQ(stones, 2 * chests) << "run " << run;
        sawProgress += chests > 0;
        Prefs::Close();
    }
    EXPECT_GT(sawProgress, 0);  // the kills did land while chests were being opened
}

}  // namespace
}  // namespace kf::test
