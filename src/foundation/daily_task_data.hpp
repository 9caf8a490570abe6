#pragma once
// One daily mission's progress today.
namespace kf {

struct DailyTaskData {
    int number = 0;          // "n"
    bool isClaimed = false;  // "ic"
};

}  // namespace kf
