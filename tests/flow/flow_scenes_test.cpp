// The scenes as the game builds them: the boot scene makes the stored profile current, and a
// profile whose checksum does not match is never used.
#include "flow/flow_scenes.hpp"

#include <gtest/gtest.h>

#include "engine/base/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/prefs.hpp"
#include "flow_test_scene.hpp"
#include "foundation/current_user.hpp"
#include "foundation/stored_text.hpp"
#include "foundation/user_utils.hpp"

namespace kf {
namespace {

using engine::Prefs;

class BootProfile : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshFlowWorld();
        CurrentUser::SetMain(nullptr);
        engine::SceneManager::Register(SceneIndex::BootScene, "Boot", [] { FlowScenes::BuildBootScene(); });
        // A profile stored by an earlier run.
        auto stored = CurrentUser::Create();
        stored->name = "Kira";
        stored->userID = "player-7";
        stored->lastSave = 638'000'000'000'000'000LL;
        stored->Save();
        CurrentUser::SetMain(nullptr);
    }
    void TearDown() override {
        engine::Engine::I().Reset();
        engine::SceneManager::ClearRegistry();
        CurrentUser::SetMain(nullptr);
        Prefs::UseMemory();
    }
    static void Boot() {
        engine::SceneManager::LoadScene(SceneIndex::BootScene);
        test::Step(1);
    }
};

TEST_F(BootProfile, TheBootSceneMakesTheStoredProfileCurrent) {
    Boot();
    auto user = CurrentUser::main();
    EXPECT_EQ(user->name, "Kira");
    EXPECT_EQ(user->userID, "player-7");
    EXPECT_EQ(user->lastSave, 638'000'000'000'000'000LL);
}

TEST_F(BootProfile, AProfileWhoseChecksumDoesNotMatchIsNotUsedAndNotLost) {
    std::string text = Prefs::GetString(UserUtils::userSaveKey);
    const size_t at = text.find("Kira");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 4, "Kirb");  // edited by hand; the checksum no longer matches
    Prefs::SetString(UserUtils::userSaveKey, text);
    engine::log::Capture cap;
    Boot();
    auto user = CurrentUser::main();
    EXPECT_EQ(user->name, "");
    EXPECT_EQ(user->userID, "");
    EXPECT_FALSE(user->lastSave.has_value());
    EXPECT_TRUE(cap.Contains("checksum")) << "the log says why the profile was not used";
    // The game clock starts the fresh profile's timers, which saves it; the edited text is kept aside.
    const auto kept = StoredText::KeptAside(UserUtils::userSaveKey);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(kept.front(), text) << "the failed read loses nothing";
}

}  // namespace
}  // namespace kf
