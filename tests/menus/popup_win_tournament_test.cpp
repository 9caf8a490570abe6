// The tournament win popup: coins by the round won and the chapter reached, credited whole as it
// opens; one doubling by video; one way out.
#include "progression/popup_win_tournament.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.hpp"
#include "flow/menu_dialog_scene.hpp"
#include "progression/progression_templates.hpp"

namespace kf {
namespace {

TEST(PopupWinTournamentRules, CoinsByTheRoundWonAndTheChapter) {
    const std::array<int, 4> rewards{1000, 2000, 3000, 4000};
    struct Case {
        int roundAfterWin, map, coins;
    } cases[] = {{1, 0, 1000}, {2, 2, 4000}, {4, 1, 5000}, {7, 3, 7000}, {0, 0, 1000}};
    for (const Case& c : cases)
        EXPECT_EQ(PopupWinTournament::CoinsFor(rewards, c.roundAfterWin, c.map), c.coins) << c.roundAfterWin;
}

class PopupWinTournamentTest : public ::testing::Test {
protected:
    void SetUp() override {
        layers = test::MakeMenuLayers();
        ProgressionTemplates::EnsureRegistered();
        DataManager::I().LoadTournamentData();
        PopupWinTournament::videoRequest = [this](const std::string& placement, std::function<void(bool)> done) {
            placements.push_back(placement);
            pendingVideo = std::move(done);
        };
    }
    void TearDown() override {
        PopupWinTournament::videoRequest = nullptr;
        pendingVideo = nullptr;
        engine::Engine::I().Reset();
    }
    PopupWinTournament* Show() {
        DialogManager::I().ShowPopupWinTournament();
        test::Step(1);
        return engine::FindObjectOfType<PopupWinTournament>();
    }
    bool FinishVideo(bool watched) {
        auto done = std::move(pendingVideo);
        pendingVideo = nullptr;
        if (!done) return false;
        done(watched);
        return true;
    }
    test::MenuLayers layers;
    std::vector<std::string> placements;
    std::function<void(bool)> pendingVideo;
};

TEST_F(PopupWinTournamentTest, AQuarterFinalWinAtChapterTwoPaysFourThousandAndAVideoAsMuchAgainOnce) {
    DataManager& dm = DataManager::I();
    dm.SetMapCurrent(2);
    dm.RecordTournamentResult(true);
    dm.RecordTournamentResult(true);  // the quarter-final: the counter now stands at 2
    const int before = dm.gold();
    PopupWinTournament* p = Show();
    ASSERT_TRUE(p);
    // Credited whole at once, before any coin has landed.
    EXPECT_EQ(dm.gold() - before, 4000);
    EXPECT_EQ(p->txtCoinReward.Get()->text, "4000");
    EXPECT_FALSE(p->objNOThank.Get()->activeSelf());
    p->OnX2();
    ASSERT_EQ(placements, std::vector<std::string>{"X2_WinTournament"});
    EXPECT_FALSE(p->btnX2.Get()->interactable());
    p->OnX2();  // inactive while the video runs
    EXPECT_EQ(placements.size(), 1u);
    ASSERT_TRUE(FinishVideo(true));
    EXPECT_EQ(dm.gold() - before, 8000);
    EXPECT_EQ(p->txtCoinReward.Get()->text, "8000");
    EXPECT_FALSE(p->objX2.Get()->activeSelf());
    EXPECT_TRUE(p->objNext.Get()->activeSelf());
    // A doubling before the two seconds keeps the decline control hidden.
    test::Step(150);
    EXPECT_FALSE(p->objNOThank.Get()->activeSelf());
    p->OnX2();
    EXPECT_EQ(placements.size(), 1u);
    EXPECT_EQ(dm.gold() - before, 8000);
}

TEST_F(PopupWinTournamentTest, ASkippedVideoPaysNothingMoreAndTheDeclineComesAfterTwoSeconds) {
    DataManager& dm = DataManager::I();
    for (int i = 0; i < 4; ++i) dm.RecordTournamentResult(true);
    dm.tournamentData.roundCurrent = 6;  // a counter past the final still pays the final's amount
    const int before = dm.gold();
    PopupWinTournament* p = Show();
    ASSERT_TRUE(p);
    EXPECT_EQ(dm.gold() - before, 4000);
    p->OnX2();
    ASSERT_TRUE(FinishVideo(false));
    EXPECT_EQ(dm.gold() - before, 4000);
    EXPECT_TRUE(p->btnX2.Get()->interactable());
    test::Step(125);
    EXPECT_TRUE(p->objNOThank.Get()->activeSelf());
    p->OnNext();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    p->OnX2();  // gone: nothing more is asked
    EXPECT_TRUE(placements.size() == 1u);
}

}  // namespace
}  // namespace kf
