/*
 * Sends the game's events and user properties to the analytics client and hands out the remote
 * values. Awake registers the manager and hooks the wallet and the store page to it;
 * StartAnalytics then waits for the dependency check and runs InitializeAnalytics, which sets
 * IsInit. The event methods are static and reach the client through LogEvent or OnSetProperty,
 * which find the manager through instance() and drop the call until IsInit is true. Remote() can
 * be called earlier, since it falls back to default values.
 */
#include "services/analytics_manager.hpp"

#include <charconv>
#include <cstdint>
#include <exception>

#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/store_page.hpp"
#include "foundation/story_progress.hpp"
#include "foundation/tutorial_flags.hpp"

namespace kf {

namespace log = engine::log;
namespace Wait = engine::Wait;

namespace {

const char* DependencyName(AnalyticsManager::DependencyStatus s) {
    using S = AnalyticsManager::DependencyStatus;
    switch (s) {
        case S::Available:
            return "Available";
        case S::UnavailableDisabled:
            return "UnavailableDisabled";
        case S::UnavailableInvalid:
            return "UnavailableInvalid";
        case S::UnavailableMissing:
            return "UnavailableMissing";
        case S::Pending:
            return "Pending";
    }
    return "Unknown";
}

// A decimal integer, or 0 when the text is not one (or does not fit).
int64_t ParseAmount(std::string_view text) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars stops at the first character it cannot use, so the check on end turns "12a" into
    // 0 instead of 12. It takes no leading plus sign either, so "+5" also gives 0.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return v;
}

}  // namespace

// Returns the remembered manager, or searches the scene for one and remembers it, so the search is
// not repeated while that manager lives. The result is null when there is none, and callers must
// check for it.
AnalyticsManager* AnalyticsManager::instance() {
    if (auto* held = _instance.Get()) return held;
    auto* found = engine::FindObjectOfType<AnalyticsManager>();
    if (found) _instance = found;
    return found;
}

bool AnalyticsManager::IsStarted() {
    auto* a = instance();
    return a && a->IsInit;
}

RemoteValues& AnalyticsManager::Remote() {
    // A reference taken before StartAnalytics stays bound to the defaults object below, so callers
    // should ask again for each read instead of keeping it.
    if (auto* a = instance(); a && a->remote) return *a->remote;
    // No remote values yet: one that was never started, so every getter answers its default.
    static RemoteValues defaultsOnly;
    return defaultsOnly;
}

void AnalyticsManager::Awake() {
    // The first manager to wake keeps the place; a later one does not displace it while it is
    // alive.
    if (!_instance.Get()) _instance = this;
    // The boot scene holds it, and every later scene logs through it.
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    // The wallet reports every grant and spend here.
    DataManager::currencyEventSink = &AnalyticsManager::OnCurrencyEvent;
    // The store page opens the listing the remote configuration names.
    StorePage::remoteAppId = [] { return Remote().app_id_android(); };
}

void AnalyticsManager::OnDestroy() {
    if (_instance.Get() == this) _instance.Reset();
    using Fn = void (*)(bool, const std::string&, const std::string&, const std::string&, const std::string&);
    // target() gives a pointer only when the sink holds a plain function of exactly this type. The
    // sink is cleared only if it is still OnCurrencyEvent, so one installed by other code stays.
    if (auto* fn = DataManager::currencyEventSink.target<Fn>(); fn && *fn == &AnalyticsManager::OnCurrencyEvent)
        DataManager::currencyEventSink = nullptr;
}

engine::Routine AnalyticsManager::StartAnalytics() {
    // The remote object doubles as the mark that a start is under way. It is made before the first
    // wait, so a second call during the polling ends here.
    if (remote) {
        log::Warn("[AnalyticsManager] Analytics are already starting; ignored");
        co_return;
    }
    remote = std::make_unique<RemoteValues>(remoteOverridesFile);
    message = std::make_unique<AnalyticsMessage>();
    // The service checks its platform dependencies off the game thread; poll once per frame.
    DependencyStatus status = DependencyStatus::Pending;
    // At least one frame passes even when no check is set, which counts as Available. Any result
    // other than Pending ends the loop.
    while (status == DependencyStatus::Pending) {
        co_await Wait::NextFrame();
        status = checkDependencies ? checkDependencies() : DependencyStatus::Available;
    }
    if (status == DependencyStatus::Available) {
        InitializeAnalytics();
    } else {
        // IsInit stays false here, so events and properties go on being dropped. The remote object
        // stays too, so another StartAnalytics call is refused.
        log::Errorf("[AnalyticsManager] Could not resolve all analytics dependencies: {}", DependencyName(status));
    }
}

void AnalyticsManager::InitializeAnalytics() {
    // Must be set before Props_playDayTotal below, which goes through OnSetProperty and would be
    // dropped while IsInit is false.
    IsInit = true;
    auto& client = engine::Analytics::I();
    try {
        client.SetUserProperty(UserProperty::sign_up_method, "Google");
        client.SetUserId(engine::Platform::deviceUniqueIdentifier());
        log::Infof("[AnalyticsManager] Session time-out {} minutes", sessionTimeoutMinutes);
        client.LogEvent(EventName::login);
    } catch (const std::exception& e) {
        // A throw skips the calls left in the block above, but the remote values and messages are
        // still set up.
        log::Warnf("[AnalyticsManager] Start-up call failed: {}", e.what());
    }
    // StartAnalytics has already made both objects; these checks serve a direct call and keep the
    // existing ones.
    if (!remote) remote = std::make_unique<RemoteValues>(remoteOverridesFile);
    if (!message) message = std::make_unique<AnalyticsMessage>();
    remote->Init();
    message->OnInit();
    Props_playDayTotal(DataManager::I().saveData.playedDay);
    log::Info("[AnalyticsManager] Analytics started");
}

void AnalyticsManager::LogEvent(std::string_view name) { LogEvent(name, {}); }

void AnalyticsManager::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    // Events logged before the start are lost, not queued for later.
    if (!IsStarted()) return;
    try {
        engine::Analytics::I().LogEvent(name, parameters);
    } catch (const std::exception& e) {
        // A failing client costs this one event; the exception ends here and does not reach the
        // game code that logged it.
        log::Warnf("[AnalyticsManager] Event \"{}\" not logged: {}", name, e.what());
    }
}

void AnalyticsManager::OnSetProperty(std::string_view key, std::string_view value) {
    if (!IsStarted()) return;
    try {
        engine::Analytics::I().SetUserProperty(key, value);
    } catch (const std::exception& e) {
        log::Warnf("[AnalyticsManager] Property \"{}\" not set: {}", key, e.what());
    }
}

void AnalyticsManager::videoAds(std::string_view location) {
    // Without a location no event is sent.
    if (location.empty()) return;
    if (!IsStarted()) return;
    LogEvent(EventName::videoAds, {{EventParameter::location, std::string(location)},
                                   {EventParameter::level, std::to_string(StoryProgress::TotalLevel())}});
}

// Decides by size whether a currency event is reported. The limits differ at the edge: 99999 gems
// pass and 100000 do not, while 299999 coins pass and 300000 do not. Other currencies have no
// limit, and text that is not a number counts as 0 and passes.
bool AnalyticsManager::PassesCurrencyFilter(std::string_view itemsID, std::string_view value) {
    int64_t a = ParseAmount(value);
    if (a < 0) a = -a;
    if (itemsID == "gem" && a > 99999) return false;
    if (itemsID == "coin" && a >= 300000) return false;
    return true;
}

void AnalyticsManager::earn_virtual_currency(std::string_view itemsID, std::string_view value, std::string_view action,
                                             std::string_view location) {
    // A filtered amount only goes unreported; the wallet is not touched here.
    if (!PassesCurrencyFilter(itemsID, value)) return;
    LogEvent(EventName::earn_virtual_currency, {{EventParameter::action, std::string(action)},
                                                {EventParameter::itemsID, std::string(itemsID)},
                                                {EventParameter::value, std::string(value)},
                                                {EventParameter::location, std::string(location)}});
}

void AnalyticsManager::spend_virtual_currency(std::string_view itemsID, std::string_view value, std::string_view action,
                                              std::string_view location) {
    if (!PassesCurrencyFilter(itemsID, value)) return;
    LogEvent(EventName::spend_virtual_currency, {{EventParameter::action, std::string(action)},
                                                 {EventParameter::itemsID, std::string(itemsID)},
                                                 {EventParameter::value, std::string(value)},
                                                 {EventParameter::location, std::string(location)}});
}

void AnalyticsManager::OnCurrencyEvent(bool earn, const std::string& itemsID, const std::string& value,
                                       const std::string& action, const std::string& location) {
    // The earn flag alone picks the event; the sign of value plays no part.
    if (earn)
        earn_virtual_currency(itemsID, value, action, location);
    else
        spend_virtual_currency(itemsID, value, action, location);
}

void AnalyticsManager::winrate(std::string_view level, std::string_view status, std::string_view firstWinCount) {
    // LogEvent checks this as well; checking first avoids reading the story progress and building
    // parameters for an event that would be dropped.
    if (!IsStarted()) return;
    LogEvent(EventName::winrate, {{EventParameter::level, std::string(level)},
                                  {EventParameter::status, std::string(status)},
                                  {EventParameter::dif, StoryProgress::Difficulty() != 0 ? "hard" : "easy"},
                                  {EventParameter::firstWinCount, std::string(firstWinCount)}});
}

void AnalyticsManager::hero_profile(int hero, std::string_view level) {
    if (TutorialFlags::isTutorial || !IsStarted()) return;
    // Stays 0 when the hero table or the record is not there, and the event is still sent with
    // that level.
    int heroLevel = 0;
    if (const auto& table = ConfigDataManager::configHeroData)
        if (const auto* record = table->At(hero, "AnalyticsManager")) heroLevel = record->getLevel();
    std::string heroLevelText = std::to_string(heroLevel);
    LogEvent(EventName::hero_profile, {{EventParameter::level, std::string(level)},
                                       {"hero_" + std::to_string(hero), heroLevelText},
                                       {EventParameter::level_hero, heroLevelText}});
}

std::string AnalyticsManager::RoundName(int round) {
    static constexpr const char* names[] = {"Round_1_16", "Round_1_8", "Round_1_4", "Round_Final", "Completed", "Lose"};
    // Rounds 0 to 5 have names, so 3 gives "Round_Final"; any other number is sent as its digits,
    // such as "6" or "-1". The order of the names is the mapping, so a new name belongs at the
    // end.
    if (round >= 0 && round < static_cast<int>(std::size(names))) return names[round];
    return std::to_string(round);
}

void AnalyticsManager::winrateTournament(std::string_view status) {
    if (!IsStarted()) return;
    // The round is read from the saved tournament at the moment of the call, so a caller that
    // changes roundCurrent first reports the new round.
    LogEvent(EventName::winrate_tournament,
             {{EventParameter::level, RoundName(DataManager::I().tournamentData.roundCurrent)},
              {EventParameter::status, std::string(status)}});
}

void AnalyticsManager::tutorial_begin() { LogEvent(EventName::tutorial_begin); }
void AnalyticsManager::tutorial_complete() { LogEvent(EventName::tutorial_complete); }

void AnalyticsManager::Props_playDayTotal(int value) {
    // OnSetProperty takes text, so the number is sent as its decimal digits.
    OnSetProperty(UserProperty::playDayTotal, std::to_string(value));
}

}  // namespace kf
