#pragma once
// Engine log: one spdlog logger for the whole game, plus a capture sink that tests read back.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace kf::engine::log {

enum class Level { Debug, Info, Warn, Error };

void Write(Level level, std::string_view message);
inline void Debug(std::string_view m) { Write(Level::Debug, m); }
inline void Info(std::string_view m) { Write(Level::Info, m); }
inline void Warn(std::string_view m) { Write(Level::Warn, m); }
inline void Error(std::string_view m) { Write(Level::Error, m); }

template <class... A>
void Infof(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Info, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Warnf(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Warn, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Errorf(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Error, fmt::format(f, std::forward<A>(a)...));
}
template <class... A>
void Debugf(fmt::format_string<A...> f, A&&... a) {
    Write(Level::Debug, fmt::format(f, std::forward<A>(a)...));
}

// Lowest level that reaches the console (the capture sink sees everything).
void SetConsoleLevel(Level level);
// Sends log lines also to this file (the user data folder's log); empty closes it.
void SetFile(const std::string& path);

// Collects every line written while it lives. Nested captures each see every line.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines_.clear(); }

private:
    friend void Write(Level, std::string_view);
    std::vector<std::string> lines_;
};

}  // namespace kf::engine::log
