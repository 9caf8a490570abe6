#pragma once
// The attribution-tracking hook. The game reports moments worth attributing ("PUSH_BTN" when the
// player fires an ultimate or ultra); no attribution service is wired, so every report is dropped.
#include <any>
#include <map>
#include <string>
#include <string_view>

#include "foundation/singleton_mono.hpp"

namespace kf {

class TrackingManager : public SingletonMono<TrackingManager> {
public:
    void TrackEvent(std::string_view eventName);
    void TrackEvent(std::string_view eventName, const std::map<std::string, std::any>& parameters);
    void TrackEvent(std::string_view eventName, std::string_view Key, std::string_view value);

    void Start() override {}
    void OnApplicationPause(bool) override {}
    void OnApplicationQuit() override {}
};

}  // namespace kf
