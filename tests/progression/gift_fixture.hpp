#pragma once
// Scenes for the daily gift and exchange tests: the store's scene (clock, profile, reward dialogs),
// the gift templates, a scripted video for the gifts, and a game day that has just begun.
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "flow/game_manager.hpp"
#include "foundation/view_manager.hpp"
#include "menus/stats_and_settings_templates.hpp"
#include "progression/gift_reward.hpp"
#include "progression/gift_templates.hpp"
#include "shop/buy_gold_dialog.hpp"
#include "shop/store_fixture.hpp"

namespace kf::test {

class GiftTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        GiftTemplates::EnsureRegistered();
        StatsAndSettingsTemplates::EnsureRegistered();
        gift_video::replacement = [this](const std::string& placement, std::function<void(bool)> done) {
            placements.push_back(placement);
            pendingVideo = std::move(done);
        };
        // A fresh game day: the rollover of the new profile is behind us.
        DataManager::I().CheckResetNewDay();
        Step(1);
    }
    void TearDown() override {
        gift_video::replacement = nullptr;
        StoreTest::TearDown();
    }
    // Starts a new game day now.
    static void NewDay() {
        Left(*User()._OnedaySchedule, 0);
        DataManager::I().CheckResetNewDay();
    }
    // The dialog on screen on top, or null (the manager keeps the last one hidden as current).
    static BaseDialog* Shown() {
        BaseDialog* d = DialogManager::CurrentDialog();
        return d && d->gameObject()->activeInHierarchy() ? d : nullptr;
    }
    // The reward dialog on top, or null.
    static BuyGoldDialog* RewardDialog() { return dynamic_cast<BuyGoldDialog*>(Shown()); }
    static void CloseDialogs() {
        for (int i = 0; i < 8 && Shown(); ++i) {
            DialogManager::Hide(DialogManager::CurrentDialog());
            Step(1);
        }
    }
    template <class T>
    T* Open(DialogIndex index) {
        DialogManager::Show(index);
        Step(1);
        return dynamic_cast<T*>(DialogManager::CurrentDialog());
    }
};

}  // namespace kf::test
