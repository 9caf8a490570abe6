/*
 * Answers typed questions about remote values through a client that is given the built-in defaults
 * before it fetches. The constructor builds the default table, Init hands it over and starts the
 * fetch, and FetchComplete records the end and calls OnFetched. Reads do not wait for that: they
 * depend on AnalyticsManager::IsStarted, not on IsInit, and otherwise return the default passed
 * in. The named getters here go through IntValue, IsOne or GetStringValue and pass the same
 * constant the table holds, so both ways to a default agree.
 */
#include "services/remote_values.hpp"

#include "engine/base/clock.hpp"
#include "engine/base/log.hpp"
#include "services/analytics_manager.hpp"
#include "services/services_settings.hpp"

namespace kf {

namespace log = engine::log;
using engine::RemoteConfigSource;

// The store ids are read from the settings at run time, so they are functions rather than
// constants like the other defaults; the reference stays valid because the settings object is
// static.
const std::string& RemoteValues::RemoteValue::APPID_IOS() { return ServicesSettings::Current().appIdIos; }
const std::string& RemoteValues::RemoteValue::APPID_ANDROID() { return ServicesSettings::Current().appIdAndroid; }

// A new key needs a row in this table as well as its two constants. VersionCurrent, LockUpdate,
// StartSaleX2 and LOCK_FEATURE have no named getter that reads them; they are reached by key
// through the generic getters.
RemoteValues::RemoteValues(std::string overridesFile) : client_(std::move(overridesFile)) {
    using K = RemoteKey;
    using V = RemoteValue;
    // The cast picks the 64-bit integer form, the same width GetLongValue returns.
    auto n = [](int v) { return engine::RemoteValue{static_cast<int64_t>(v)}; };
    defaults = {
        {K::TimeShowInter, n(V::TimeShowInter)},
        {K::ShowInter, n(V::ShowInter)},
        {K::VersionCurrent, n(V::VersionCurrent)},
        {K::LockUpdate, n(V::LockUpdate)},
        {K::LockLuckyCard, n(V::LockLuckyCard)},
        {K::StartSaleX2, n(V::StartSaleX2)},
        {K::Rate_Show_PopupFree, n(V::Rate_Show_PopupFree)},
        {K::Tutorial_SkipAd, n(V::Tutorial_SkipAd)},
        {K::Random_Fragments, n(V::Random_Fragments)},
        {K::BASE_COINLEVEL_WIN, n(V::BASE_COINLEVEL_WIN)},
        {K::BASE_COIN_WIN, n(V::BASE_COIN_WIN)},
        {K::BASE_COINMAP_WIN, n(V::BASE_COINMAP_WIN)},
        {K::APPID_IOS, engine::RemoteValue{V::APPID_IOS()}},
        {K::APPID_ANDROID, engine::RemoteValue{V::APPID_ANDROID()}},
        {K::LOCK_FEATURE, n(V::LOCK_FEATURE)},
        {K::ShowATT, n(V::ShowATT)},
        {K::LevleShowATT, n(V::LevleShowATT)},
        {K::LevelShowInter, n(V::LevelShowInter)},
    };
}

void RemoteValues::Init() {
    // One fetch per run: a second call while one is under way, or after it, changes nothing.
    if (IsInit || fetching_) return;
    // The defaults go in before the request, so the client already holds them however the fetch
    // ends.
    client_.SetDefaults(defaults);
    FetchDataAsync();
}

void RemoteValues::FetchDataAsync() {
    // Set before the request so that a second Init during the wait stops at its guard;
    // FetchComplete clears it. This method has no guard of its own, so a direct call always starts
    // another fetch.
    fetching_ = true;
    // The client answers on the game thread a few frames later; the values it fetched are active
    // by then. A source destroyed first never answers, so `this` is alive whenever this runs.
    client_.Fetch([this](bool ok) {
        // The client reports only success or failure, so this path yields Completed with Success
        // or Faulted with Failure; the other states matter only to a direct caller of
        // FetchComplete.
        FetchTask task;
        task.outcome = ok ? FetchTask::Outcome::Completed : FetchTask::Outcome::Faulted;
        task.lastFetch = ok ? FetchTask::LastFetch::Success : FetchTask::LastFetch::Failure;
        // This is the device's time when the answer arrived. It is filled in after a failure too,
        // but only the success message prints it.
        task.fetchTime = engine::DeviceClock::UtcNow().ToIsoString();
        FetchComplete(task);
    });
}

void RemoteValues::FetchComplete(const FetchTask& task) {
    fetching_ = false;
    switch (task.outcome) {
        case FetchTask::Outcome::Canceled:
            log::Info("[RemoteValues] Fetch canceled.");
            break;
        case FetchTask::Outcome::Faulted:
            log::Info("[RemoteValues] Fetch encountered an error.");
            break;
        case FetchTask::Outcome::Completed:
            log::Info("[RemoteValues] Fetch completed successfully!");
            break;
    }
    switch (task.lastFetch) {
        case FetchTask::LastFetch::Success:
            log::Infof("[RemoteValues] Remote data loaded and ready (last fetch time {}).", task.fetchTime);
            break;
        case FetchTask::LastFetch::Throttled:
            log::Info("[RemoteValues] Fetch throttled until " + task.throttledEnd);
            break;
        case FetchTask::LastFetch::Failure:
            log::Info("[RemoteValues] Fetch failed for unknown reason");
            break;
        case FetchTask::LastFetch::Pending:
            log::Info("[RemoteValues] Latest Fetch call still pending.");
            break;
    }
    // Set after a failed fetch as well, so a later Init does not try again.
    IsInit = true;
    log::Info("[RemoteValues] Remote values ready");
    // Called last, so a listener already finds IsInit true and fetching_ false; an empty function
    // is skipped.
    if (OnFetched) OnFetched();
}

// Two fallbacks apply: before analytics has started the client is not asked at all, and afterwards
// it receives valueDefault for a key it cannot answer.
int64_t RemoteValues::GetLongValue(std::string_view key, int64_t valueDefault) const {
    if (!AnalyticsManager::IsStarted()) return valueDefault;
    return client_.GetLong(key, valueDefault);
}

double RemoteValues::GetDoubleValue(std::string_view key, double valueDefault) const {
    if (!AnalyticsManager::IsStarted()) return valueDefault;
    return client_.GetDouble(key, valueDefault);
}

// The result is an owned copy, so the caller's key and default need to live only for the length of
// the call.
std::string RemoteValues::GetStringValue(std::string_view key, std::string_view valueDefault) const {
    if (!AnalyticsManager::IsStarted()) return std::string(valueDefault);
    return client_.GetString(key, valueDefault);
}

bool RemoteValues::GetBooleanValue(std::string_view key, bool valueDefault) const {
    if (!AnalyticsManager::IsStarted()) return valueDefault;
    return client_.GetBool(key, valueDefault);
}

// Integer answers take the 64-bit value as a 32-bit int (wrapping, as a plain narrowing does).
int RemoteValues::IntValue(const char* key, int valueDefault) const {
    // For example 4294967297 (2^32 + 1) comes back as 1. IsOne compares the 64-bit value without
    // this cast, so the same number does not turn a switch on.
    return static_cast<int>(GetLongValue(key, valueDefault));
}

// Switches are on only at exactly 1.
bool RemoteValues::IsOne(const char* key, int valueDefault) const { return GetLongValue(key, valueDefault) == 1; }

int RemoteValues::TimeShowInter() const { return IntValue(RemoteKey::TimeShowInter, RemoteValue::TimeShowInter); }
// The default is 0, so this is false until the service holds exactly 1.
bool RemoteValues::isStopShowInter() const { return IsOne(RemoteKey::ShowInter, RemoteValue::ShowInter); }
// The default is 1, so this is true without the service, and any other number from it, such as 0
// or 2, makes it false.
bool RemoteValues::isLockLuckyCard() const { return IsOne(RemoteKey::LockLuckyCard, RemoteValue::LockLuckyCard); }
int RemoteValues::Rate_Show_Popup() const {
    return IntValue(RemoteKey::Rate_Show_PopupFree, RemoteValue::Rate_Show_PopupFree);
}
bool RemoteValues::isTutorial_SkipAd() const { return IsOne(RemoteKey::Tutorial_SkipAd, RemoteValue::Tutorial_SkipAd); }
bool RemoteValues::isRandom_Fragments() const {
    return IsOne(RemoteKey::Random_Fragments, RemoteValue::Random_Fragments);
}
// The service knows this value as "xcoin_win", not by the constant's name; the default is 500.
int RemoteValues::xCoin_Win() const { return IntValue(RemoteKey::BASE_COINLEVEL_WIN, RemoteValue::BASE_COINLEVEL_WIN); }
int RemoteValues::base_CoinWin() const { return IntValue(RemoteKey::BASE_COIN_WIN, RemoteValue::BASE_COIN_WIN); }
int RemoteValues::base_CoinMapWin() const {
    return IntValue(RemoteKey::BASE_COINMAP_WIN, RemoteValue::BASE_COINMAP_WIN);
}
std::string RemoteValues::app_id_ios() const { return GetStringValue(RemoteKey::APPID_IOS, RemoteValue::APPID_IOS()); }
std::string RemoteValues::app_id_android() const {
    return GetStringValue(RemoteKey::APPID_ANDROID, RemoteValue::APPID_ANDROID());
}
bool RemoteValues::isShowATT() const { return IsOne(RemoteKey::ShowATT, RemoteValue::ShowATT); }
// The spelling of the constant stays inside the code; the key sent to the service is
// "level_show_att".
int RemoteValues::LevelShowATT() const { return IntValue(RemoteKey::LevleShowATT, RemoteValue::LevleShowATT); }
int RemoteValues::LevelShowInter() const { return IntValue(RemoteKey::LevelShowInter, RemoteValue::LevelShowInter); }

}  // namespace kf
