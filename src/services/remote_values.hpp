#pragma once
// Values the publisher can change on the remote-configuration service without a new build:
// interstitial pacing, win coin rewards, version prompts, store ids, a few switches. Every key has a
// built-in default, so the game behaves the same without a network, before the service answers and
// when the service lacks a key. Values are read from the service only once analytics has started.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/remote_config_source.hpp"

namespace kf {

class RemoteValues {
public:
    struct RemoteKey {
        static constexpr const char* TimeShowInter = "time_show_inter";
        static constexpr const char* ShowInter = "show_inter";
        static constexpr const char* VersionCurrent = "version_current";
        static constexpr const char* LockUpdate = "lock_update";
        static constexpr const char* LockLuckyCard = "lock_luckycard";
        static constexpr const char* StartSaleX2 = "sale_x2";
        static constexpr const char* Rate_Show_PopupFree = "rate_popup_free";
        static constexpr const char* Tutorial_SkipAd = "tutorial_skip_ad";
        static constexpr const char* Random_Fragments = "random_fragment";
        static constexpr const char* BASE_COINLEVEL_WIN = "xcoin_win";
        static constexpr const char* BASE_COIN_WIN = "base_coin_win";
        static constexpr const char* BASE_COINMAP_WIN = "base_coinmap_win";
        static constexpr const char* APPID_IOS = "app_id";
        static constexpr const char* APPID_ANDROID = "app_id_android";
        static constexpr const char* LOCK_FEATURE = "lock_feature";
        static constexpr const char* ShowATT = "show_att";
        static constexpr const char* LevleShowATT = "level_show_att";
        static constexpr const char* LevelShowInter = "level_show_inter";
    };
    // Built-in defaults. The two store ids come from the build settings.
    struct RemoteValue {
        static constexpr int TimeShowInter = 60;
        static constexpr int ShowInter = 0;
        static constexpr int VersionCurrent = 0;
        static constexpr int LockUpdate = 0;
        static constexpr int LockLuckyCard = 1;
        static constexpr int StartSaleX2 = 0;
        static constexpr int Rate_Show_PopupFree = 3;
        static constexpr int Tutorial_SkipAd = 0;
        static constexpr int Random_Fragments = 0;
        static constexpr int BASE_COINLEVEL_WIN = 500;
        static constexpr int BASE_COIN_WIN = 1500;
        static constexpr int BASE_COINMAP_WIN = 1000;
        static const std::string& APPID_IOS();
        static const std::string& APPID_ANDROID();
        static constexpr int LOCK_FEATURE = 1;
        static constexpr int ShowATT = 0;
        static constexpr int LevleShowATT = 1;
        static constexpr int LevelShowInter = 0;
    };

    // How a fetch ended, as the client reports it.
    struct FetchTask {
        enum class Outcome { Canceled, Faulted, Completed };
        enum class LastFetch { Success, Throttled, Failure, Pending };
        Outcome outcome = Outcome::Completed;
        LastFetch lastFetch = LastFetch::Success;
        std::string fetchTime;     // when the last successful fetch ended
        std::string throttledEnd;  // when throttling ends
    };

    // True once the first fetch has finished, whatever its outcome.
    bool IsInit = false;
    // Every key with its built-in default, in table order.
    std::vector<std::pair<std::string, engine::RemoteValue>> defaults;
    // Runs after each fetch has been handled, on the game thread.
    std::function<void()> OnFetched;

    // overridesFile empty: the user data folder's "remote_config.json".
    explicit RemoteValues(std::string overridesFile = {});

    // Hands the defaults to the client and fetches once; does nothing once a fetch has finished.
    void Init();
    void FetchDataAsync();
    void FetchComplete(const FetchTask& task);

    // The service's active value when analytics has started, else (or when it cannot be read as the
    // type) valueDefault.
    int64_t GetLongValue(std::string_view key, int64_t valueDefault) const;
    double GetDoubleValue(std::string_view key, double valueDefault) const;
    std::string GetStringValue(std::string_view key, std::string_view valueDefault) const;
    bool GetBooleanValue(std::string_view key, bool valueDefault) const;

    // Seconds between two interstitials.
    int TimeShowInter() const;
    bool isStopShowInter() const;
    bool isLockLuckyCard() const;
    int Rate_Show_Popup() const;
    bool isTutorial_SkipAd() const;
    bool isRandom_Fragments() const;
    int xCoin_Win() const;
    int base_CoinWin() const;
    int base_CoinMapWin() const;
    std::string app_id_ios() const;
    std::string app_id_android() const;
    // No feature is locked remotely: always false, whatever the service holds.
    bool isLockFeature() const { return false; }
    bool isShowATT() const;
    int LevelShowATT() const;
    // Interstitials wait until the total story level exceeds it.
    int LevelShowInter() const;

    // The remote-configuration client (tests set its delay and failures).
    engine::RemoteConfigSource& client() { return client_; }

private:
    int IntValue(const char* key, int valueDefault) const;
    bool IsOne(const char* key, int valueDefault) const;

    engine::RemoteConfigSource client_;
    bool fetching_ = false;
};

}  // namespace kf
