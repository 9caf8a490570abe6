#pragma once
// The foundation fixture with a fake notification facility and a way to close and reopen the game:
// the scene goes, the clock forgets the time, and the stored profile is read again.
#include <memory>

#include "engine/core/engine.hpp"
#include "engine/platform/fake_notifications.hpp"
#include "foundation/game_notifications_manager.hpp"
#include "foundation/user_utils.hpp"
#include "foundation_fixture.hpp"

namespace kf::test {

class ProgressTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        auto fake = std::make_unique<engine::FakeNotifications>();
        fake_ = fake.get();
        engine::Notifications::Use(std::move(fake));
        GameNotificationsManager::ResetState();
    }
    void TearDown() override {
        // The scene goes before the facility it talks to.
        engine::Engine::I().Reset();
        GameNotificationsManager::ResetState();
        engine::Notifications::Use(nullptr);
        FoundationTest::TearDown();
    }

    // A reminder manager that is ready at once (without its three-second wait).
    GameNotificationsManager& ReadyNotifications() {
        auto* go = engine::GameObject::Create("Notifications");
        auto* m = go->AddComponent<GameNotificationsManager>();
        m->Initialize(GameNotificationsManager::DefaultChannels());
        return *m;
    }

    // Closes the game, moves the device clock by secondsAway and starts again from what is stored.
    void Restart(double secondsAway, bool withNotifications = true) {
        engine::Engine::I().Reset();
        TrueTime::ResetClock();
        GameNotificationsManager::ResetState();
        CurrentUser::SetMain(nullptr);
        engine::DeviceClock::AdvanceFake(secondsAway);
        if (withNotifications) ReadyNotifications();
        CurrentUser::SetMain(UserUtils::ReadProfileFromDevice());
        StartClock();
    }

    // The waiting notification with that id, or null.
    const engine::LocalNotification* Waiting(int id) {
        scheduled_ = fake_->Scheduled();
        for (const auto& n : scheduled_)
            if (n.id == id) return &n;
        return nullptr;
    }

    engine::FakeNotifications* fake_ = nullptr;
    std::vector<engine::LocalNotification> scheduled_;
};

}  // namespace kf::test
