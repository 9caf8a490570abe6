#pragma once
// The game's one front to analytics: starts the service during boot, identifies the player, and
// offers one operation per event, built from the game's own vocabulary. It also holds the remote
// values, readable from the service once analytics has started.
//
// The event operations are static and safe to call at any time: without an AnalyticsManager in the
// loaded scenes, or before its start-up has succeeded, an event or property is dropped (never queued).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/services/analytics.hpp"
#include "services/analytics_message.hpp"
#include "services/remote_values.hpp"

namespace kf {

class AnalyticsManager : public engine::Component {
public:
    using Parameter = engine::AnalyticsParam;

    struct EventName {
        static constexpr const char* videoAds = "videoAds";
        static constexpr const char* earn_virtual_currency = "earn_virtual_currency";
        static constexpr const char* spend_virtual_currency = "spend_virtual_currency";
        static constexpr const char* winrate = "winrate";
        static constexpr const char* winrate_tournament = "winrate_tournament";
        static constexpr const char* tutorial_begin = "tutorial_begin";
        static constexpr const char* tutorial_complete = "tutorial_complete";
        static constexpr const char* show_video = "show_video";
        static constexpr const char* show_inter = "show_inter";
        static constexpr const char* hero_profile = "hero_profile";
        // The service's own sign-in event and sign-up property.
        static constexpr const char* login = "login";
    };
    struct EventParameter {
        static constexpr const char* location = "location";
        static constexpr const char* action = "action";
        static constexpr const char* value = "value";
        static constexpr const char* itemsID = "itemsID";
        static constexpr const char* level = "level";
        static constexpr const char* status = "status";
        static constexpr const char* firstWinCount = "firstWinCount";
        static constexpr const char* dif = "dif";
        static constexpr const char* level_hero = "level_hero";
    };
    struct UserProperty {
        static constexpr const char* playDayTotal = "playDayTotal";
        static constexpr const char* sign_up_method = "sign_up_method";
    };
    // What the service answers when asked whether it can run on this device.
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, Pending };

    // True once the service has been started; every log and property operation tests it.
    bool IsInit = false;
    // Created at the start of the start-up routine.
    std::unique_ptr<RemoteValues> remote;
    std::unique_ptr<AnalyticsMessage> message;
    // The remote overrides file handed to the remote values (empty: the user data folder's).
    std::string remoteOverridesFile;
    // The service's check of its platform dependencies, answered one frame after it is asked (tests
    // replace it to make the service unavailable).
    std::function<DependencyStatus()> checkDependencies;
    // Minutes of inactivity after which the service counts a new session.
    int sessionTimeoutMinutes = 30;

    // The cached instance, else the first one in the loaded scenes; null when there is none.
    static AnalyticsManager* instance();
    // Whether an instance exists and has started.
    static bool IsStarted();
    // The instance's remote values; built-in defaults only while there are none.
    static RemoteValues& Remote();

    // The start-up routine the boot sequence runs once the game state is ready.
    engine::Routine StartAnalytics();
    // The same routine under the name the boot sequence knows it by.
    engine::Routine OnStartFB() { return StartAnalytics(); }
    // The start step, once the dependencies are there.
    void InitializeAnalytics();

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);
    static void OnSetProperty(std::string_view key, std::string_view value);

    // Events.
    static void videoAds(std::string_view location);
    static void earn_virtual_currency(std::string_view itemsID, std::string_view value, std::string_view action,
                                      std::string_view location);
    static void spend_virtual_currency(std::string_view itemsID, std::string_view value, std::string_view action,
                                       std::string_view location);
    static void winrate(std::string_view level, std::string_view status, std::string_view firstWinCount);
    static void hero_profile(int hero, std::string_view level);
    static void winrateTournament(std::string_view status);
    static void tutorial_begin();
    static void tutorial_complete();
    // User properties.
    static void Props_playDayTotal(int value);

    // Whether a currency event of that item and value text is sent (huge amounts are left out).
    static bool PassesCurrencyFilter(std::string_view itemsID, std::string_view value);
    // The name of a tournament round as the event sends it ("Round_1_16" … "Lose").
    static std::string RoundName(int round);

    void Awake() override;
    void OnDestroy() override;

private:
    static void OnCurrencyEvent(bool earn, const std::string& itemsID, const std::string& value,
                                const std::string& action, const std::string& location);
    inline static engine::Ref<AnalyticsManager> _instance;
};

}  // namespace kf
