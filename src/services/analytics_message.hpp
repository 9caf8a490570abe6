#pragma once
// The in-game messaging hook of the analytics service: it only reports that it is up.
namespace kf {

class AnalyticsMessage {
public:
    void OnInit();
};

}  // namespace kf
