#pragma once
// Scenes for the store tests: the reward dialogs' scene with the store and lives templates, a
// running game clock with a current profile, and a scripted video the test answers when it chooses.
#include <functional>
#include <string>
#include <vector>

#include "foundation/current_user.hpp"
#include "foundation/popup_iap_params.hpp"
#include "foundation/true_time.hpp"
#include "progression/popup_life.hpp"
#include "progression/popup_life_template.hpp"
#include "progression/reward_fixture.hpp"
#include "shop/popup_iap.hpp"
#include "shop/store_templates.hpp"
#include "shop/store_video.hpp"

namespace kf::test {

class StoreTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        StoreTemplates::EnsureRegistered();
        PopupLifeTemplate::EnsureRegistered();
        StartClock();
        CurrentUser::SetMain(CurrentUser::Create());
        Step(1);
        auto request = [this](const std::string& placement, std::function<void(bool)> done) {
            placements.push_back(placement);
            pendingVideo = std::move(done);
        };
        StoreVideo::videoRequest = request;
        PopupLife::videoRequest = request;
    }
    void TearDown() override {
        StoreVideo::videoRequest = nullptr;
        PopupLife::videoRequest = nullptr;
        RewardTest::TearDown();
    }
    PopupIAP* OpenStore(PopupIapParams::TypePopup panel) {
        DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(panel));
        Step(1);
        return dynamic_cast<PopupIAP*>(DialogManager::CurrentDialog());
    }
    static CurrentUser& User() { return *CurrentUser::main(); }
    // Puts the schedule's end that many ticks after the clock's time (0 or less: run out).
    static void Left(ExpirySchedule& s, int64_t ticks) {
        if (ticks <= 0)
            s.ExpiredTime.reset();
        else
            s.ExpiredTime = engine::DateTime{TrueTime::Now().ticks + ticks};
    }
    static constexpr int64_t kHour = 3600LL * 10'000'000LL;
};

}  // namespace kf::test
