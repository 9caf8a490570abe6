// Test entry point: a test run marked as such (KF_TEST), quiet console logging, fixed-step time, a clean engine for
// every test.
#include <gtest/gtest.h>

#include <cstdlib>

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
}  // namespace

int main(int argc, char** argv) {
    // Nothing a test does reaches the desktop: no browser is opened for a link, for one.
    setenv("KF_TEST", "1", 1);
    ::testing::InitGoogleTest(&argc, argv);
    kf::engine::log::SetConsoleLevel(kf::engine::log::Level::Error);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CleanEngine);
    return RUN_ALL_TESTS();
}
