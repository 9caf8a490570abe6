#pragma once
// Random play for headless runs (--monkey SECONDS --seed S): taps on whatever buttons are shown and
// take a tap, back-key presses, battle inputs and advert outcomes, chosen by a seeded stream of its
// own. After every frame it checks what must always hold and stops at the first break with a report
// (seed, frame, the last 50 actions, a screenshot):
//   - no balance of the profile (coins, gems, keys, spin tickets, stones, fragments, revivals) below
//     zero or saturated, and no count it keeps (lives, tournament tickets) outside its range;
//   - every balance change is matched, item by item and in the same frame, by the grants and spends
//     the analytics log is sent, so a reward is counted once and nothing pays unseen;
//   - no daily count (videos, free and video spins, ...) above its limit;
//   - never 30 s of game time without a widget that takes a tap (a dead end);
//   - no error-level log line.
// Balances are read from the stored profile, not from the screens, so a screen that lands later is
// covered without a change here; a daily count a new screen keeps is one line in kDailyCounts.
//
// Each run keeps a journal in the data folder (monkey-journal.txt, written through at once): the
// wallet at the end of every frame that changed it and every grant or spend as it happens. A run
// that finds the journal of an earlier run which was killed checks first that the stored profile
// still holds everything that run had credited.
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace kf::app {

// Balances by the item name the grant and spend events use ("coin", "gem", "stone_3", "hero_7").
using Wallet = std::map<std::string, int>;

// The stored profile's balances (a new player's while no record is stored, as the game reads it).
Wallet ReadStoredWallet();

// One grant (+) or spend (−) as the analytics log was sent it.
struct WalletEvent {
    std::string item;
    int64_t delta = 0;
};

// Whether a profile read after a stop keeps what the journal says was credited: it must be the last
// wallet written, or that wallet with the first k grants and spends written after it (the frame in
// progress when the run stopped). Empty when it does; else what was lost or gained.
std::string CheckAgainstJournal(const Wallet& stored, const std::string& journalText);

class Monkey {
public:
    Monkey(uint64_t seed, int frames, std::string dataDir, std::string faultShot);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Checks the journal an earlier run left (see above) and starts this run's; false with the fault
    // reported when the profile lost what that run credited. Call once the profile is open.
    bool CheckEarlierRun();
    // Puts the monkey into the frame loop: its checks and actions at the end of each frame.
    void Install();
    void Remove();
    void Step();

    bool faulted() const { return !fault_.empty(); }
    // "fault at frame 812 (seed 3): coin went from 200 to 100 with no spend sent" and the actions.
    const std::string& report() const { return report_; }
    // One line about a run without a fault: frames, taps, back keys, battle inputs, adverts, changes.
    std::string Summary() const;

private:
    void Fault(const std::string& what);
    std::string MostTapped() const;
    void Check();
    void Act();
    void Note(std::string action);
    void Journal(const std::string& line);
    void OnCurrencyEvent(bool earn, const std::string& item, const std::string& value);

    uint64_t seed_;
    int frames_;
    std::string dataDir_, faultShot_, journalPath_;
    std::mt19937_64 rng_;
    int hook_ = -1;
    int journalFd_ = -1;
    int frame_ = 0;
    int nextAction_ = 0;
    int nextBattleInput_ = 0;
    bool backHeld_ = false;
    int axisFrames_ = 0;
    bool adSeen_ = false;
    int adCloseAt_ = -1;
    int lastTappable_ = 0;  // last frame a widget took a tap
    int errorsAtStart_ = 0;
    bool haveWallet_ = false;
    Wallet wallet_;
    std::vector<WalletEvent> pending_;  // sent since the last frame's check
    std::deque<std::string> actions_;   // the last 50
    std::string fault_, report_;
    struct Counts {
        int taps = 0, points = 0, backs = 0, battle = 0, adsWatched = 0, adsClosed = 0, adsWithheld = 0, changes = 0;
    } counts_;
    std::map<std::string, int> tappedWidgets_;
    friend struct MonkeySink;
};

}  // namespace kf::app
