// A won story level killed at any moment after its popup has paid it: once the game starts again
// and the main menu completes the stored win, the coins, fragments, stars, the star-reward bar and
// the level's completion are exactly those of a popup that closed normally. Nothing is lost and
// no star counts twice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>

#include "engine/base/random.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/battle_hud.hpp"
#include "flow/popup_win.hpp"
#include "menu_dialog_scene.hpp"
#include "menus/menu_view.hpp"
#include "menus/popup_show_card_hero.hpp"
#include "progression/popup_show_reward.hpp"
#include "progression/progression_templates.hpp"

namespace kf {
namespace {

using engine::Prefs;

// Moments the winning process reports as it goes; the parent kills it right after one of them.
enum Phase : char { Shown = 1, Chose, CardOpen, StarCounted, StarsDone, Closed };
constexpr int kBarBefore = 5;  // far from a full bar: the win pays no epic list

// The profile of the store at db, as the main menu finds it on the next start.
struct Outcome {
    int gold = 0;
    int fragments = 0;
    int starReward = 0;
    std::array<int, 3> stars{};
    bool completed = false;
    int levelCurrent = 0;
    bool cached = false;

    bool operator==(const Outcome&) const = default;
};

std::string Describe(const Outcome& o) {
    return "gold " + std::to_string(o.gold) + ", fragments " + std::to_string(o.fragments) + ", bar " +
           std::to_string(o.starReward) + ", stars " + std::to_string(o.stars[0]) + std::to_string(o.stars[1]) +
           std::to_string(o.stars[2]) + ", completed " + std::to_string(o.completed) + ", level " +
           std::to_string(o.levelCurrent) + ", cached " + std::to_string(o.cached);
}

void Report(int fd, Phase p) {
    const char c = p;
    if (write(fd, &c, 1) != 1) _exit(4);
}

// The end of a won first level: the battle's win record, the popup that pays it, no thanks, the
// hero card, the stars into the bar, then home.
[[noreturn]] void PlayWin(const std::string& db, int fd) {
    test::MakeMenuLayers();
    ProgressionTemplates::EnsureRegistered();
    if (!Prefs::UseSqlite(db)) _exit(3);
    DataManager& dm = DataManager::I();
    dm.Init(nullptr);
    engine::Random::SeedAll(4242);
    GameManager& gm = GameManager::I();
    gm.gameMode = GameMode::VERSUS;
    gm.SetDif(0);
    dm.SetStarReward(kBarBefore);
    SelectMapView::MapSelected = 0;
    SelectMapView::LevelSelected = 0;
    WinCache cache;
    cache.isWin = true;
    cache.isStars = BattleHud::FightStars(0.0f, false, false);
    dm.CacheLevelWin(cache);

    ViewManager::I().ShowWin();
    test::Step(1);
    PopupWin* w = ViewManager::I()._PopupWin ? ViewManager::I()._PopupWin->GetComponent<PopupWin>() : nullptr;
    if (!w || !w->shown()) _exit(5);
    Report(fd, Shown);
    if (!w->btnNoThank->Press()) _exit(6);
    Report(fd, Chose);
    int bar = dm.StarReward();
    bool cardSeen = false;
    for (int i = 0; i < 60 * 30 && !w->starsDone(); ++i) {
        test::Step(1);
        if (auto* card = test::ShownDialog<PopupShowCardHero>()) {
            if (!cardSeen) Report(fd, CardOpen);
            cardSeen = true;
            if (card->isReadyClose) card->OnBack();
        }
        if (auto* reveal = test::ShownDialog<Popup::ShowReward::PopupShowReward>()) DialogManager::Hide(reveal);
        if (dm.StarReward() != bar) {
            bar = dm.StarReward();
            Report(fd, StarCounted);
        }
    }
    if (!w->starsDone()) _exit(7);
    Report(fd, StarsDone);
    w->gameObject()->SetActive(false);  // any way out
    Report(fd, Closed);
    Prefs::Close();
    _exit(0);
}

// hadWin tells whether the store still held the battle's win record for the menu to complete.
Outcome Restart(const std::string& db, bool* hadWin = nullptr) {
    test::MakeMenuLayers();
    Outcome o;
    if (!Prefs::UseSqlite(db)) return o;
    DataManager& dm = DataManager::I();
    dm.Init(nullptr);
    if (hadWin) *hadWin = dm.GetCacheLevelWin().isWin;
    MenuView::CheckWinCache();
    o.gold = dm.gold();
    for (int h = 0; h < 15; ++h) o.fragments += dm.GetFragment(h);
    o.starReward = dm.StarReward();
    for (int i = 0; i < 3; ++i) o.stars[i] = dm.GetStarLevel(0, 0, 0, i);
    o.completed = dm.GetCompletedLevel(0, 0, 0);
    o.levelCurrent = dm.LevelCurrent();
    o.cached = dm.GetCacheLevelWin().isWin;
    Prefs::Close();
    return o;
}

class PopupWinCrash : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("kf_popup_win_crash_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        Prefs::Close();
        Prefs::UseMemory();
        engine::Engine::I().Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Runs the win in a child and kills it right after its n-th report (0: never). Returns the last
    // phase it reported.
    int Run(const std::string& db, int n, unsigned extraMicros) {
        int fds[2];
        if (pipe(fds) != 0) return -1;
        pid_t child = fork();
        if (child < 0) return -1;
        if (child == 0) {
            close(fds[0]);
            PlayWin(db, fds[1]);
        }
        close(fds[1]);
        int seen = 0;
        char c = 0;
        while (read(fds[0], &c, 1) == 1) {
            seen = c;
            if (n > 0 && ++reports_ >= n) {
                usleep(extraMicros);
                kill(child, SIGKILL);
                break;
            }
        }
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        reports_ = 0;
        lastStatus_ = status;
        return seen;
    }
    std::filesystem::path dir_;
    int reports_ = 0;
    int lastStatus_ = 0;
};

TEST_F(PopupWinCrash, AKilledWinKeepsWhatItPaidAndCountsEveryStarOnce) {
    const std::string cleanDb = (dir_ / "clean.db").string();
    ASSERT_EQ(Run(cleanDb, 0, 0), Closed) << "the win did not play through, status " << lastStatus_;
    ASSERT_TRUE(WIFEXITED(lastStatus_) && WEXITSTATUS(lastStatus_) == 0) << lastStatus_;
    const Outcome clean = Restart(cleanDb);
    EXPECT_TRUE(clean.completed);
    EXPECT_FALSE(clean.cached);
    EXPECT_GT(clean.gold, 0);
    EXPECT_GT(clean.fragments, 0);
    EXPECT_EQ(clean.starReward, kBarBefore + 2) << "two stars without a fighter standing";

    std::mt19937 rng(2026);
    int recovered = 0;
    for (int run = 0; run < 12; ++run) {
        const std::string db = (dir_ / ("run_" + std::to_string(run) + ".db")).string();
        // Each moment of the popup's life is hit (shown, chosen, card, two stars, stars done), with
        // a little random slack after it.
        const int report = 1 + run % 6;
        Run(db, report, rng() % 3000);
        bool hadWin = false;
        const Outcome after = Restart(db, &hadWin);
        EXPECT_EQ(after, clean) << "run " << run << " killed after report " << report << ": " << Describe(after)
                                << " instead of " << Describe(clean);
        recovered += WIFSIGNALED(lastStatus_) && hadWin ? 1 : 0;
    }
    EXPECT_GT(recovered, 0) << "the kills did land while the popup was open, leaving the win to the menu";
}

}  // namespace
}  // namespace kf
