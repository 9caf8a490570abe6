#pragma once
// A list of listeners without arguments. Listeners are added with an id and removed by it; raising
// the event calls a snapshot of the list, so a listener may add or remove listeners safely.
#include <functional>
#include <utility>
#include <vector>

namespace kf {

class CallbackList {
public:
    using Id = int;
    Id Add(std::function<void()> fn) {
        listeners_.emplace_back(++last_, std::move(fn));
        return last_;
    }
    void Remove(Id id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
    }
    void Clear() { listeners_.clear(); }
    bool HasListeners() const { return !listeners_.empty(); }
    void Invoke() const {
        auto snapshot = listeners_;
        for (auto& [id, fn] : snapshot)
            if (fn) fn();
    }

private:
    std::vector<std::pair<Id, std::function<void()>>> listeners_;
    Id last_ = 0;
};

}  // namespace kf
