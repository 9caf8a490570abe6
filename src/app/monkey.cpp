/*
 * Plays the running game with seeded random input and stops at the first fault it detects. A hook
 * at the end of the frame runs Step, which keeps the currency sinks in place, lets Check compare
 * the stored wallet with the grants and spends reported since the last frame, and then lets Act
 * feed taps, keys, battle inputs and advert outcomes. Wallets and currency events also go to a
 * journal on disk. CheckEarlierRun must come before the play, because it reads the journal of a
 * run that stopped without an end line, compares the profile with it, and then truncates the file
 * for the new run.
 */
#include "app/monkey.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "engine/base/log.hpp"
#include "engine/base/log_errors.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/render/render_system.hpp"
#include "engine/services/ad_provider.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/exit_game_dialog.hpp"
#include "foundation/game_save_data.hpp"
#include "foundation/life_system_task.hpp"
#include "progression/popup_life.hpp"
#include "shop/buy_gold_dialog.hpp"
#include "shop/casino_view.hpp"

namespace kf::app {

namespace {
using engine::GameObject;
using engine::Prefs;
namespace log = engine::log;

// Fragments are kept per hero under "hero_<id>"; ids up to this are watched.
constexpr int kMaxHeroIds = 64;
// Frames of game time without a widget that takes a tap before the screen counts as a dead end.
constexpr int kDeadEndFrames = 30 * 60;
// Length of the action list printed with a fault; Note drops the oldest entry beyond it.
constexpr size_t kActionsKept = 50;
// Pointer of the monkey's taps at a point, apart from the mouse, the fingers and the scripts'.
constexpr int kMonkeyPointer = 9600;

// Counts the game keeps outside the wallet, with the range each must stay in: lives and tournament
// tickets, and the daily limits of videos, spins and gifts (reset at the day's rollover, so within a
// game day a count above its limit is a limit exceeded). A screen with a daily limit adds its line.
struct KeptCount {
    // Prefs key the count is read from, also named in the fault text.
    const char* key;
    int fallback;  // what the game reads while the key is not stored
    // Both ends are allowed values.
    int min, max;
    const char* what;
};
// Each fallback lies inside its own range, so a key that is not stored yet raises no fault. Lives
// have no game limit here; their maximum stops one short of INT_MAX so that a saturated count is
// reported.
const KeptCount kDailyCounts[] = {
    {LifeSystemTask::kLifeKey, 150, 0, INT_MAX - 1, "lives"},
    {DataManager::kTicketKey, 5, 0, 5, "tournament tickets"},
    {PopupLife::kRemainingKey, 0, 0, PopupLife::kVideosPerDay, "life videos today"},
    {BuyGoldDialog::kRemainingKey, 0, 0, BuyGoldDialog::kVideosPerDay, "doubled purchase videos today"},
    {CasinoView::kFreeTodayKey, 0, 0, 1, "free casino spins today"},
    {CasinoView::kVideoSpinsTodayKey, 0, 0, casino::kVideoSpinsPerDay, "video casino spins today"},
};

// The battle's named buttons a player may press at any time.
constexpr const char* kBattleButtons[] = {"ATK",   "BLOCK",    "KI",     "ULTIMATE",
                                          "ULTRA", "TELEPORT", "CHARGE", "SCREEN_TAB"};

// Walks up the parents and puts each name in front, giving "Canvas/Panel/BtnOK" for a button two
// levels down. Siblings with the same name share a path, and so share one entry in tappedWidgets_.
std::string PathOf(GameObject* g) {
    std::string path = g->name;
    for (auto* t = g->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

// Zero counts as positive and reads "+0"; negative numbers bring their own sign from to_string.
std::string Signed(int64_t v) { return (v >= 0 ? "+" : "") + std::to_string(v); }

// Leaves the game: a tap there ends the run rather than the play, so the monkey passes it over.
bool LeavesTheGame(GameObject* g) { return g->name == "BtnOK" && g->GetComponentInParent<ExitGameDialog>() != nullptr; }

// The widgets that would take a tap now: active buttons, toggles and other pointer targets, switched
// on, with nothing over their centre.
std::vector<GameObject*> TappableWidgets() {
    // Positions must be current before the raycasts below, or a widget moved this frame would be
    // tested at its old centre.
    engine::UI::UpdateLayout();
    std::vector<GameObject*> out;
    std::set<GameObject*> seen;
    engine::Engine::I().ForEachComponent([&](engine::Component* c) {
        GameObject* g = c->gameObject();
        // An object with several clickable components is listed once, so it is no likelier to be
        // picked than its neighbours.
        if (!c->enabled() || !g->activeInHierarchy() || seen.count(g)) return;
        // A Selectable is judged by its interactable state alone. One that is switched off does
        // not enter the object in seen, so another click handler on the same object can still list
        // it.
        if (auto* s = dynamic_cast<engine::Selectable*>(c)) {
            if (!s->IsInteractable()) return;
        } else if (!dynamic_cast<engine::IPointerClickHandler*>(c) && !dynamic_cast<engine::IPointerDownHandler*>(c)) {
            return;
        }
        // Objects without a RectTransform are not laid out on a canvas and have no centre to test
        // here.
        if (!g->GetComponent<engine::RectTransform>()) return;
        GameObject* hit = engine::UI::Raycast(engine::UI::ScreenCenterOf(g), false);
        // A hit on a child, such as a button's label, still counts as reaching the widget; a hit
        // on anything else means it is covered.
        if (!hit || !(hit == g || hit->transform()->IsChildOf(g->transform()))) return;
        seen.insert(g);
        out.push_back(g);
    });
    return out;
}

// Null when the installed provider is not the simulated one; the callers then leave out their
// advert steps.
engine::SimulatedAds* SimulatedAdsOrNull() { return dynamic_cast<engine::SimulatedAds*>(&engine::Ads::I()); }

// The whole text must be a number: "120" gives 120 and "-5" gives -5, while "12x", an empty text
// or a value beyond 64 bits gives 0. from_chars does not accept a leading plus, so callers strip
// it first.
int64_t ReadAmount(const std::string& text) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size() ? v : 0;
}

// Every pair starts with a space, so the result can be appended straight to "wallet <frame>", as
// in "wallet 120 coin=50 gem=3". ParseWalletLine reads this form back.
std::string WalletLine(const Wallet& w) {
    std::string line;
    for (const auto& [item, value] : w) line += " " + item + "=" + std::to_string(value);
    return line;
}

// Expects the stream to stand after the kind and the frame number. Words without an equals sign
// are skipped.
Wallet ParseWalletLine(std::istringstream& in) {
    Wallet w;
    std::string pair;
    while (in >> pair) {
        const size_t eq = pair.find('=');
        if (eq == std::string::npos) continue;
        w[pair.substr(0, eq)] = static_cast<int>(ReadAmount(pair.substr(eq + 1)));
    }
    return w;
}
}  // namespace

// Builds the wallet from the save record and the hero keys in Prefs. Check and CheckAgainstJournal
// both compare wallets by item name, so the names used here must match those the currency events
// carry; an event under another name would leave the change here unexplained.
Wallet ReadStoredWallet() {
    Wallet w;
    const std::string text = Prefs::GetString(DataManager::kSaveKey, "");
    // No record (or one that does not read) plays as a new player's, as the game does.
    std::optional<GameSaveData> record = text.size() > 10 ? GameSaveData::FromJson(text) : std::nullopt;
    if (!record) {
        record.emplace();
        record->InitData();
    }
    w["coin"] = record->gold;
    w["gem"] = record->diamond;
    w["ticket_spin"] = record->ticket_spin;
    w["epic_key"] = record->epickey;
    w["common_key"] = record->commonkey;
    w["free_revival"] = record->freeRevival;
    for (int id = 0; id <= 6; ++id) w["stone_" + std::to_string(id)] = *record->Stone(id);
    // Covers ids 0 to 63. A hero whose key is not stored is left out of the wallet, and the
    // comparisons read a missing item as 0.
    for (int id = 0; id < kMaxHeroIds; ++id) {
        const std::string key = "hero_" + std::to_string(id);
        if (Prefs::HasKey(key)) w[key] = Prefs::GetInt(key, 0);
    }
    return w;
}

// Returns an empty string when the profile fits the journal, otherwise the reason it does not. The
// profile may match the last journalled wallet or any state reached by applying the later events
// one by one, since the run may have stopped between two of them. With coin=100 followed by events
// +50 and -30, a stored 100, 150 or 120 is accepted and 130 is not.
std::string CheckAgainstJournal(const Wallet& stored, const std::string& journalText) {
    std::istringstream lines(journalText);
    std::string line;
    std::optional<Wallet> last;
    int lastFrame = 0;
    std::vector<WalletEvent> after;
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string kind;
        int frame = 0;
        // Blank lines and lines without a frame number are passed over.
        if (!(in >> kind >> frame)) continue;
        if (kind == "wallet") {
            last = ParseWalletLine(in);
            lastFrame = frame;
            // A wallet line already contains the effect of the events before it; keeping them
            // would count them twice.
            after.clear();
        } else if (kind == "event") {
            WalletEvent e;
            std::string delta;
            if (in >> e.item >> delta) {
                // Signed writes "+50" for a grant, and ReadAmount would read that as 0 with the
                // plus left on.
                e.delta = ReadAmount(delta[0] == '+' ? delta.substr(1) : delta);
                after.push_back(e);
            }
        }
    }
    if (!last) return {};  // the earlier run stopped before its profile was stored
    // The wallet written last, then with each further grant or spend in turn.
    std::map<std::string, int64_t> expected(last->begin(), last->end());
    // Compares in both directions: every expected item must be stored with the same value, and a
    // stored item that is not expected must be zero. An item missing from the profile counts as 0.
    auto matches = [&] {
        for (const auto& [item, value] : expected) {
            auto it = stored.find(item);
            const int64_t have = it == stored.end() ? 0 : it->second;
            if (have != value) return false;
        }
        for (const auto& [item, value] : stored)
            if (!expected.count(item) && value != 0) return false;
        return true;
    };
    // Tried before any event is applied, for a profile that holds exactly the last wallet line.
    if (matches()) return {};
    for (const WalletEvent& e : after) {
        expected[e.item] += e.delta;
        if (matches()) return {};
    }
    // The message is measured against the last wallet line, not against the replayed events, so it
    // names the items that differ from that line.
    std::string lost;
    for (const auto& [item, value] : *last) {
        auto it = stored.find(item);
        const int have = it == stored.end() ? 0 : it->second;
        if (have != value)
            lost += (lost.empty() ? "" : ", ") + item + " " + std::to_string(have) + " in the profile, " +
                    std::to_string(value) + " credited by frame " + std::to_string(lastFrame);
    }
    // Reached when every item of the last wallet line agrees, so the difference must lie in items
    // that line did not have.
    if (lost.empty())
        for (const auto& [item, value] : stored)
            if (!last->count(item) && value != 0)
                lost += (lost.empty() ? "" : ", ") + item + " " + std::to_string(value) +
                        " in the profile, never named by the journal";
    return "the profile does not hold what the stopped run had credited: " +
           (lost.empty() ? std::string("an item the journal never named changed") : lost);
}

// The currency-event sink the monkey puts in front of the analytics service's: it notes each grant
// and spend, then hands it on. Its type tells the monkey whether it is still installed.
struct MonkeySink {
    // Not owned. The monkey's destructor calls Remove, which takes its sink out again.
    Monkey* monkey;
    // May be empty, when no sink was set before the monkey's.
    DataManager::CurrencyEventSink next;
    void operator()(bool earn, const std::string& item, const std::string& value, const std::string& action,
                    const std::string& location) const {
        // Noted before it is handed on, so the event is already in the journal when the next sink
        // runs.
        monkey->OnCurrencyEvent(earn, item, value);
        if (next) next(earn, item, value, action, location);
    }
};

// All random choices come from rng_, so the order of the draws is part of what a seed means: an
// added or removed draw shifts every choice after it.
Monkey::Monkey(uint64_t seed, int frames, std::string dataDir, std::string faultShot)
    : seed_(seed),
      frames_(frames),
      dataDir_(std::move(dataDir)),
      faultShot_(std::move(faultShot)),
      rng_(seed ^ 0x6d6f6e6b6579ULL) {
    journalPath_ = (std::filesystem::path(dataDir_) / "monkey-journal.txt").string();
    // Without a given path the screenshot goes beside the journal, named by seed: seed 7 gives
    // "monkey-fault-7.png".
    if (faultShot_.empty())
        faultShot_ = (std::filesystem::path(dataDir_) / ("monkey-fault-" + std::to_string(seed) + ".png")).string();
}

// The hook and the sinks go first, because both can still lead to Journal, which writes to this
// descriptor.
Monkey::~Monkey() {
    Remove();
    if (journalFd_ >= 0) ::close(journalFd_);
}

// Returns false when the profile disagrees with the journal of a stopped run; the fault is then
// already reported.
bool Monkey::CheckEarlierRun() {
    std::ifstream in(journalPath_, std::ios::binary);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        const std::string text_ = text.str();
        // An "end" line, at the start of the text or of a later line, marks a run that finished or
        // reported its own fault, and there is nothing to compare. A missing or empty journal is
        // passed over too.
        if (!text_.empty() && text_.find("\nend ") == std::string::npos && text_.rfind("end ", 0) != 0) {
            const std::string why = CheckAgainstJournal(ReadStoredWallet(), text_);
            if (!why.empty()) {
                Fault(why);
                // Leaves before the file is opened for writing, so the old journal is not
                // truncated, and with no descriptor Fault adds no end line to it. The next start
                // finds the same evidence.
                return false;
            }
            log::Infof("[Monkey] The profile kept everything the stopped run had credited");
        }
    }
    // Truncates the earlier journal, so this must come after the comparison. If the file cannot be
    // opened the play goes on, and Journal does nothing.
    journalFd_ = ::open(journalPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (journalFd_ < 0) log::Warnf("[Monkey] Cannot write the journal {}", journalPath_);
    return true;
}

// Writes the line at once and asks the system to flush it to the disk, instead of buffering it in
// the process, since the journal is meant to be read after a run that was cut off.
void Monkey::Journal(const std::string& line) {
    if (journalFd_ < 0) return;
    const std::string text = line + "\n";
    if (::write(journalFd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return;
    ::fdatasync(journalFd_);
}

void Monkey::Install() {
    // A second call while the hook is in place does nothing, so Step runs once a frame.
    if (hook_ >= 0) return;
    // Errors logged before the play are not held against it; Check looks for a count above this
    // one.
    errorsAtStart_ = log::ErrorCount();
    log::Infof("[Monkey] Playing {} frames at random (seed {})", frames_, seed_);
    hook_ = engine::Engine::I().AddHook(engine::FrameStep::EndOfFrame, [this] { Step(); });
}

// Can be called again without effect, as the destructor does after an earlier call.
void Monkey::Remove() {
    if (hook_ >= 0) engine::Engine::I().RemoveHook(hook_);
    hook_ = -1;
    // target returns null when the function holds another type, so a sink is replaced only if it
    // is a MonkeySink belonging to this monkey. The sink it wrapped takes its place again.
    if (auto* sink = DataManager::currencyEventSink.target<MonkeySink>(); sink && sink->monkey == this)
        DataManager::currencyEventSink = sink->next;
    if (auto* sink = DataManager::developerGrantSink.target<MonkeySink>(); sink && sink->monkey == this)
        DataManager::developerGrantSink = sink->next;
    // A back key pressed in the last Act would otherwise stay down, as no further Step releases
    // it.
    if (backHeld_) engine::Input::FeedKey(engine::Key::AcBack, false);
    backHeld_ = false;
}

// Turns a grant into a positive and a spend into a negative change. The change waits in pending_
// for the next Check and goes to the journal for a later run.
void Monkey::OnCurrencyEvent(bool earn, const std::string& item, const std::string& value) {
    const int64_t amount = ReadAmount(value);
    pending_.push_back({item, earn ? amount : -amount});
    Journal("event " + std::to_string(frame_) + " " + item + " " + Signed(earn ? amount : -amount));
}

void Monkey::Note(std::string action) {
    actions_.push_back("frame " + std::to_string(frame_) + ": " + std::move(action));
    if (actions_.size() > kActionsKept) actions_.pop_front();
}

// Keeps the first fault and ignores later ones. It builds the report with the recent actions,
// tries a screenshot, ends the journal and asks the engine to quit.
void Monkey::Fault(const std::string& what) {
    if (faulted()) return;
    fault_ = what;
    std::string report = "monkey: fault at frame " + std::to_string(frame_) + " (seed " + std::to_string(seed_) +
                         "): " + what + "\nmonkey: the last " + std::to_string(actions_.size()) +
                         " actions, oldest first:\n";
    for (const auto& a : actions_) report += "  " + a + "\n";
    if (engine::RenderSystem::Screenshot(faultShot_))
        report += "monkey: screenshot " + faultShot_ + "\n";
    else
        report += "monkey: no screenshot could be written to " + faultShot_ + "\n";
    report_ = report;
    // This raises the error count that Check watches, but Step returns early once a fault is set,
    // so it is not reported as a second fault.
    log::Errorf("[Monkey] Fault at frame {} (seed {}): {}", frame_, seed_, what);
    // With this line the next start does not treat the run as one that was cut off.
    Journal("end " + std::to_string(frame_) + " fault");
    engine::Engine::I().Quit();
}

// Game time is counted at 60 frames a second: 5400 frames read as 1 min 30 s.
std::string Monkey::Summary() const {
    std::string widgets = std::to_string(tappedWidgets_.size());
    return "monkey: seed " + std::to_string(seed_) + ", " + std::to_string(frame_) + " frames (" +
           std::to_string(frame_ / 3600) + " min " + std::to_string(frame_ / 60 % 60) +
           " s of game time), no fault: " + std::to_string(counts_.taps) + " taps on " + widgets + " widgets, " +
           std::to_string(counts_.points) + " taps at points, " + std::to_string(counts_.backs) + " back keys, " +
           std::to_string(counts_.battle) + " battle inputs, adverts " + std::to_string(counts_.adsWatched) +
           " watched / " + std::to_string(counts_.adsClosed) + " closed / " + std::to_string(counts_.adsWithheld) +
           " withheld, " + std::to_string(counts_.changes) + " balance changes matched" + MostTapped();
}

// Sorts by count, highest first, with equal counts in reverse order of path, and names at most
// three. Gives an empty string when no widget was tapped.
std::string Monkey::MostTapped() const {
    std::vector<std::pair<int, std::string>> byCount;
    for (const auto& [path, n] : tappedWidgets_) byCount.emplace_back(n, path);
    std::sort(byCount.begin(), byCount.end(), std::greater<>());
    std::string out;
    for (size_t i = 0; i < byCount.size() && i < 3; ++i)
        out += (i ? ", " : "; most tapped: ") + byCount[i].second + " (" + std::to_string(byCount[i].first) + ")";
    return out;
}

void Monkey::Step() {
    if (faulted()) return;
    // Frames count from 1, so the first Check and the first journal lines carry frame 1.
    ++frame_;
    // The analytics service sets its own sink when it starts; the monkey stays in front of it.
    if (!DataManager::currencyEventSink.target<MonkeySink>())
        DataManager::currencyEventSink = MonkeySink{this, DataManager::currencyEventSink};
    // Developer grants (the guided first conversion's fragments) are counted like the reported ones.
    if (!DataManager::developerGrantSink.target<MonkeySink>())
        DataManager::developerGrantSink = MonkeySink{this, DataManager::developerGrantSink};
    // Checking comes before acting, so whatever the previous Act set off is compared before new
    // input is added.
    Check();
    if (faulted()) return;
    // The last frame is still checked but gets no input, so no effect of an input is left
    // unchecked.
    if (frame_ >= frames_) {
        Journal("end " + std::to_string(frame_) + " done");
        engine::Engine::I().Quit();
        return;
    }
    Act();
}

void Monkey::Check() {
    // The wallet against the grants and spends sent this frame.
    Wallet now = ReadStoredWallet();
    {
        // The first check has nothing to compare with. It takes the stored wallet as the starting
        // point and drops events sent before it, whose effect that wallet may already hold.
        if (!haveWallet_) {
            haveWallet_ = true;
            wallet_ = now;
            pending_.clear();
            Journal("wallet " + std::to_string(frame_) + WalletLine(now));
        } else {
            // Events are summed per item, because several can fall between two checks: +50 and -20
            // must show as a change of +30, so coin going from 100 to 130 matches.
            std::map<std::string, int64_t> sent;
            for (const auto& e : pending_) sent[e.item] += e.delta;
            std::set<std::string> items;
            for (const auto& [item, v] : now) items.insert(item);
            for (const auto& [item, v] : wallet_) items.insert(item);
            // Events for items that neither wallet holds are left out, as there is no balance to
            // compare them with.
            for (const auto& [item, d] : sent)
                if (now.count(item) || wallet_.count(item)) items.insert(item);
            bool changed = false;
            for (const std::string& item : items) {
                const int64_t before = wallet_.count(item) ? wallet_[item] : 0;
                const int64_t after = now.count(item) ? now[item] : 0;
                const int64_t d = sent.count(item) ? sent[item] : 0;
                // Catches both a balance that moved without an event and an event that moved no
                // balance.
                if (after - before != d) {
                    Fault(item + " went from " + std::to_string(before) + " to " + std::to_string(after) +
                          " while the grants and spends sent for it add up to " + Signed(d));
                    return;
                }
                // A grant and a spend that cancel out pass the test above but count as no change.
                if (after != before) {
                    changed = true;
                    ++counts_.changes;
                }
            }
            // Written once the change has been matched, so each wallet line is a confirmed
            // starting point for CheckAgainstJournal.
            if (changed) Journal("wallet " + std::to_string(frame_) + WalletLine(now));
            wallet_ = std::move(now);
            // Each event is matched against one comparison; left in the list it would be added
            // again next frame.
            pending_.clear();
        }
        for (const auto& [item, v] : wallet_) {
            if (v < 0) return Fault(item + " is below zero: " + std::to_string(v));
            if (v == INT_MAX) return Fault(item + " reached the largest number a balance holds (it saturated)");
        }
    }
    // Runs every frame, apart from the wallet, because these counts have no currency events to
    // match.
    for (const KeptCount& c : kDailyCounts) {
        const int v = Prefs::GetInt(c.key, c.fallback);
        if (v < c.min || v > c.max)
            return Fault(std::string(c.what) + " (" + c.key + ") is " + std::to_string(v) + ", outside " +
                         std::to_string(c.min) + " to " + std::to_string(c.max));
    }
    if (log::ErrorCount() > errorsAtStart_) return Fault("an error was logged: " + log::LastError());
    // A dead end: nothing takes a tap for too long (an advert on screen plays itself out).
    if (frame_ % 15 == 0) {
        auto* ads = SimulatedAdsOrNull();
        if ((ads && ads->visible()) || !TappableWidgets().empty()) lastTappable_ = frame_;
        if (frame_ - lastTappable_ > kDeadEndFrames)
            return Fault("nothing on the screen has taken a tap for " + std::to_string((frame_ - lastTappable_) / 60) +
                         " s (a dead end)");
    }
}

void Monkey::Act() {
    using engine::Input;
    // The key pressed by the last Act is released one frame later. This and the axis countdown
    // stand before the advert branch, which returns early, so an advert cannot leave an input
    // held.
    if (backHeld_) {
        Input::FeedKey(engine::Key::AcBack, false);
        backHeld_ = false;
    }
    if (axisFrames_ > 0 && --axisFrames_ == 0) Input::ClearAxis("Horizontal");
    // Adverts: each one watched to its end, closed early or withheld by the network.
    if (auto* ads = SimulatedAdsOrNull()) {
        if (ads->visible()) {
            // The outcome is drawn once per advert, on the first frame it is seen; adSeen_ is
            // reset when none is visible.
            if (!adSeen_) {
                adSeen_ = true;
                const int outcome = static_cast<int>(rng_() % 3);
                ads->SetWatchedResult(outcome != 2);
                // An early close falls 1 to 60 frames from now; -1 means the advert is left to
                // run. Each new advert overwrites the value, so one left from an advert that ended
                // sooner does not carry over.
                adCloseAt_ = outcome == 1 ? frame_ + 1 + static_cast<int>(rng_() % 60) : -1;
                Note(std::string("advert ") + ads->placement() + ": " +
                     (outcome == 0   ? "watched"
                      : outcome == 1 ? "closed early"
                                     : "withheld"));
                (outcome == 0 ? counts_.adsWatched : outcome == 1 ? counts_.adsClosed : counts_.adsWithheld)++;
            }
            if (adCloseAt_ >= 0 && frame_ >= adCloseAt_) {
                ads->Close();
                adCloseAt_ = -1;
            }
            // No other input is made while an advert is on screen.
            return;
        }
        if (adSeen_) {
            adSeen_ = false;
            // The next advert's length and whether one is ready.
            ads->SetRewardedSeconds(static_cast<float>(rng_() % 4));
            ads->SetInterstitialSeconds(static_cast<float>(rng_() % 3));
        }
        // Drawn on each frame without an advert, so about once in ten seconds of game time; a
        // rewarded advert is then ready four times in five.
        if (rng_() % 600 == 0) ads->SetRewardedReady(rng_() % 5 != 0);
    }
    // Battle inputs on a beat of their own (they do nothing off the battlefield).
    if (frame_ >= nextBattleInput_) {
        // The next battle input comes 2 to 15 frames later, independent of the taps below.
        nextBattleInput_ = frame_ + 2 + static_cast<int>(rng_() % 14);
        ++counts_.battle;
        if (rng_() % 4 == 0) {
            const float dir = rng_() % 2 ? 1.0f : -1.0f;
            // The axis is held for 10 to 59 frames and cleared by the countdown at the top of Act.
            // A new move before then replaces both direction and length.
            axisFrames_ = 10 + static_cast<int>(rng_() % 50);
            Note(std::string("move ") + (dir > 0 ? "right" : "left") + " for " + std::to_string(axisFrames_) +
                 " frames");
            Input::SetAxis("Horizontal", dir);
        } else {
            // The attack most often, as a player does.
            const char* button = rng_() % 2 ? "ATK" : kBattleButtons[rng_() % std::size(kBattleButtons)];
            Note(std::string("press ") + button);
            // ATK is half of the presses outright and one of eight names in the other half, so it
            // comes 9 times in 16.
            Input::TapButton(button);
        }
    }
    if (frame_ < nextAction_) return;
    // Taps and back keys are 3 to 42 frames apart.
    nextAction_ = frame_ + 3 + static_cast<int>(rng_() % 40);
    const int roll = static_cast<int>(rng_() % 100);
    // Of 100 rolls, 80 go to a widget, 12 to a point and 8 to the back key. With no widget to tap,
    // a roll below 80 falls through to the point tap, not to the back key.
    if (roll < 80) {
        std::vector<GameObject*> widgets = TappableWidgets();
        widgets.erase(std::remove_if(widgets.begin(), widgets.end(), LeavesTheGame), widgets.end());
        if (!widgets.empty()) {
            GameObject* g = widgets[rng_() % widgets.size()];
            // Taken and noted before the click, because the click's handlers may destroy the
            // widget, and a fault they cause should find the tap in the list.
            const std::string path = PathOf(g);
            Note("tap " + path);
            ++counts_.taps;
            ++tappedWidgets_[path];
            engine::UI::Click(g);
            return;
        }
    }
    if (roll < 92) {
        const float x = static_cast<float>(rng_() % 1281), y = static_cast<float>(rng_() % 721);
        Note("tap " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
        ++counts_.points;
        // The noted y is the one drawn; it is flipped against the canvas height here, so a point
        // from the report needs the same flip to be tapped again.
        const engine::Vector2 at = engine::Canvas::CanvasToScreen({x, engine::Canvas::kReferenceHeight - y});
        // Down and up are fed in the same frame at the same place, so the pointer is not left
        // pressed between steps.
        engine::EventSystem::FeedPointer(kMonkeyPointer, at, engine::PointerAction::Down);
        engine::EventSystem::FeedPointer(kMonkeyPointer, at, engine::PointerAction::Up);
        return;
    }
    Note("back");
    ++counts_.backs;
    Input::FeedKey(engine::Key::AcBack, true);
    // Tells the next Act, or Remove if the play ends first, to release the key.
    backHeld_ = true;
}

}  // namespace kf::app
