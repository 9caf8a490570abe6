#pragma once
// A clean foundation for each test: memory preferences, a private user data folder, a fixed device
// clock, an unknown game clock, no current profile, and the shipped tables loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/clock.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow/tutorial_scene.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/true_time.hpp"
#include "support/engine_test.hpp"

namespace kf::test {

class FoundationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::UseMemory();
        dir_ =
            std::filesystem::temp_directory_path() / ("kf_found_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Platform::SetUserDataDir(dir_.string());
        engine::DeviceClock::SetFake(*engine::DateTime::From(2026, 12, 30, 10, 0, 0), 7 * 3600);
        TrueTime::ResetClock();
        CurrentUser::SetMain(nullptr);
        TutorialScene::isTutorial = false;
        DataManager::currencyEventSink = nullptr;
        ASSERT_TRUE(ConfigDataManager::LoadAllNow());
    }
    void TearDown() override {
        DataManager::currencyEventSink = nullptr;
        CurrentUser::SetMain(nullptr);
        TrueTime::ResetClock();
        engine::DeviceClock::ClearFake();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Starts the game clock in a scene object and lets its first step run.
    void StartClock() {
        auto* go = engine::GameObject::Create("Clock");
        go->AddComponent<TrueTime>();
    }
    std::filesystem::path dir_;
};

}  // namespace kf::test
