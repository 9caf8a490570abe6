#pragma once
// Common start of the fuzz targets: a private data folder, a fixed clock and a quiet log.
#include <filesystem>
#include <string>

#include "engine/base/clock.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"

namespace kf::fuzz {

inline void Setup() {
    auto dir = std::filesystem::temp_directory_path() / "kf_fuzz_data";
    std::filesystem::create_directories(dir);
    engine::Platform::SetUserDataDir(dir.string());
    engine::DeviceClock::SetFake(*engine::DateTime::From(2026, 12, 30, 10, 0, 0), 7 * 3600);
    engine::Prefs::UseMemory();
    engine::log::SetConsoleLevel(engine::log::Level::Error);
}

}  // namespace kf::fuzz
