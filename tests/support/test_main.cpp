// Test entry point: a test run marked as such (KF_TEST), quiet console logging, fixed-step time, a
// clean engine for every test, and a temporary folder of the process's own, so tests that run side
// by side never share their files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"

namespace {
class CleanEngine : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        kf::engine::Engine::I().Configure({});
        kf::engine::Engine::I().Reset();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { kf::engine::Engine::I().Reset(); }
};

// Points TMPDIR at a fresh folder for this process; it is removed when the tests end.
std::filesystem::path OwnTempFolder() {
    std::error_code ec;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path(ec) / ("kf_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir, ec);
    if (!std::filesystem::create_directories(dir, ec)) return {};
    setenv("TMPDIR", dir.c_str(), 1);
    return dir;
}
}  // namespace

int main(int argc, char** argv) {
    // Nothing a test does reaches the desktop: no browser is opened for a link, for one.
    setenv("KF_TEST", "1", 1);
    const std::filesystem::path tempFolder = OwnTempFolder();
    ::testing::InitGoogleTest(&argc, argv);
    kf::engine::log::SetConsoleLevel(kf::engine::log::Level::Error);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanEngine);
    const int result = RUN_ALL_TESTS();
    std::error_code ec;
    if (!tempFolder.empty()) std::filesystem::remove_all(tempFolder, ec);
    return result;
}
