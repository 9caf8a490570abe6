#pragma once
// The store's rewarded videos: the ads service's video, or a stand-in that tests install to answer
// when they choose.
#include <functional>
#include <string>

namespace kf {

class StoreVideo {
public:
    using Request = std::function<void(const std::string& placement, std::function<void(bool rewarded)> done)>;
    // Replaces the ads service (tests).
    inline static Request videoRequest;

    // Asks for a rewarded video; `done` hears once whether it was watched to the end.
    static void Show(const std::string& placement, std::function<void(bool rewarded)> done);
};

}  // namespace kf
