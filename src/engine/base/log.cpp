/*
 * Fans each log line out to a stderr logger, an optional file logger and the registered Capture
 * objects, all reached through one lazily built static State. Error lines are also counted there,
 * before and apart from any level filter the console applies.
 */
#include "engine/base/log.hpp"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>

#include "engine/base/log_errors.hpp"

namespace kf::engine::log {
namespace {

struct State {
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::vector<Capture*> captures;
    int errors = 0;
    std::string lastError;
};

// Built on the first call, so code that logs during static initialization already finds a console
// logger.
State& LogState() {
    static State s = [] {
        State st;
        st.console = spdlog::stderr_color_mt("kf");
        st.console->set_pattern("%^%L%$ %v");
        st.console->set_level(spdlog::level::info);
        return st;
    }();
    return s;
}

spdlog::level::level_enum ToSpd(Level l) {
    switch (l) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warn:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& s = LogState();
    // The text goes in as an argument, not as the format, so braces inside a message print as they
    // stand.
    s.console->log(ToSpd(level), "{}", message);
    if (s.file) s.file->log(ToSpd(level), "{}", message);
    for (Capture* c : s.captures) c->lines_.emplace_back(message);
    if (level == Level::Error) {
        ++s.errors;
        s.lastError = message;
    }
}

int ErrorCount() { return LogState().errors; }
std::string LastError() { return LogState().lastError; }

void SetConsoleLevel(Level level) { LogState().console->set_level(ToSpd(level)); }

void SetFile(const std::string& path) {
    State& s = LogState();
    if (s.file) {
        s.file->flush();
        // The spdlog registry refuses a second logger of the same name, so without the drop the
        // next basic_logger_mt would throw.
        spdlog::drop("kf-file");
        s.file.reset();
    }
    if (path.empty()) return;
    try {
        // The last argument truncates an existing file.
        s.file = spdlog::basic_logger_mt("kf-file", path, true);
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        s.file->flush_on(spdlog::level::warn);
    } catch (const std::exception& e) {
        s.console->warn("[Log] Cannot open log file {}: {}", path, e.what());
    }
}

Capture::Capture() { LogState().captures.push_back(this); }

Capture::~Capture() {
    auto& v = LogState().captures;
    // Searches for this instead of popping the back, so captures may end in any order.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool Capture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int Capture::Count(std::string_view fragment) const {
    // Counts lines, not occurrences: a line "aa" adds one for the fragment "a".
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

}  // namespace kf::engine::log
