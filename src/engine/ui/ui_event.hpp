#pragma once
// A list of listeners a widget calls when something happens to it (a click, a value change).
#include <functional>
#include <utility>
#include <vector>

namespace kf::engine {

template <class... Args>
class UIEvent {
public:
    using ListenerId = int;
    using Fn = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    ListenerId AddListener(Fn fn) {
        ListenerId id = next_++;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Calls every listener in the order they were added. Listeners may add or remove listeners
    // while it runs; the change applies from the next call.
    void Invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& e : copy)
            if (e.fn) e.fn(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Fn fn;
    };
    std::vector<Entry> listeners_;
    ListenerId next_ = 1;
};

}  // namespace kf::engine
