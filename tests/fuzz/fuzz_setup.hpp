#pragma once
// Common start of the fuzz targets: a private data folder of their own (removed at exit), a fixed
// clock and a quiet log.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/clock.hpp"
#include "engine/base/log.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"

namespace kf::fuzz {

// The target's own data folder (set by Setup).
inline std::filesystem::path& DataDir() {
    static std::filesystem::path dir;
    return dir;
}

inline void Setup(const std::string& target = "data") {
    DataDir() = std::filesystem::temp_directory_path() / ("kf_fuzz_" + target + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(DataDir());
    std::filesystem::create_directories(DataDir());
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(DataDir(), ec);
    });
    engine::Platform::SetUserDataDir(DataDir().string());
    engine::DeviceClock::SetFake(*engine::DateTime::From(2026, 12, 30, 10, 0, 0), 7 * 3600);
    engine::Prefs::UseMemory();
    engine::log::SetConsoleLevel(engine::log::Level::Error);
}

// Writes bytes to a file of the data folder, replacing what stood there (a file or a folder).
inline std::string PutFile(const std::string& name, const uint8_t* data, size_t size) {
    const auto path = DataDir() / name;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path.string();
}

// Empties the data folder between inputs.
inline void ClearDataDir() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(DataDir(), ec)) std::filesystem::remove_all(e.path(), ec);
}

}  // namespace kf::fuzz
