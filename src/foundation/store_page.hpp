#pragma once
// The game's own listing on the platform store, opened from the rating prompt and from messages
// that send the player to update the game.
#include <functional>
#include <string>

namespace kf {

class StorePage {
public:
    static constexpr const char* kDefaultAppId = "com.kestrafel.game";
    // Where the application's store id comes from; unset, remoteAppId. An empty id falls back to
    // the game's own.
    inline static std::function<std::string()> appIdSource;
    // The remote configuration's "app_id_android", registered by the analytics when they wake.
    inline static std::string (*remoteAppId)() = nullptr;

    static std::string AppId();
    static std::string ListingURL() { return "market://details?id=" + AppId(); }
    // Opens the listing through the platform's checked URL opener (an id that is not a store id is
    // refused there); false when refused or not opened.
    static bool Open();
};

}  // namespace kf
