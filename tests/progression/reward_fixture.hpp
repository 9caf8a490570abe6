/*
 * Builds a small UI scene for each test, with a canvas and a dialog manager under it, and routes
 * the dialogs' static video hooks into the fixture. A request made by a dialog is noted in a list
 * and its callback is held until the test answers it. Balances are checked by taking a snapshot
 * before the action, adding the expected records to it and comparing the result with a second
 * snapshot. The hooks are static, so teardown has to clear them before the fixture goes away.
 */
#pragma once
// Scenes for the reward dialog tests: the clean foundation, a canvas with the dialog manager, the
// reward dialogs' real templates, a scripted rewarded video, and the wallet as a comparable record.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/templates.hpp"
#include "engine/ui/widgets.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/foundation_fixture.hpp"
#include "progression/card_data.hpp"
#include "progression/popup_show_reward.hpp"
#include "progression/progression_templates.hpp"
#include "shop/buy_gold_dialog.hpp"
#include "shop/shop_templates.hpp"

namespace kf::test {

// Every balance a reward can change.
struct Wallet {
    int gold = 0, gem = 0, epic = 0, common = 0, ticket = 0;
    std::array<int, 7> stones{};
    std::array<int, 15> fragments{};
    bool operator==(const Wallet&) const = default;

    static Wallet Now() {
        DataManager& d = DataManager::I();
        // The initialisers follow the declaration order of the fields, so a new balance must take
        // the same place in both.
        Wallet w{d.gold(), d.diamond(), d.epickey(), d.commonkey(), d.ticket_spin()};
        for (int s = 0; s < 7; ++s) w.stones[static_cast<size_t>(s)] = d.GetStone(s);
        for (int h = 0; h < 15; ++h) w.fragments[static_cast<size_t>(h)] = d.GetFragment(h);
        return w;
    }
    // This wallet with the records added.
    Wallet With(const std::vector<Popup::ShowReward::CardData>& list) const {
        using Popup::ShowReward::ItemType;
        // The credited mark is not looked at here: a record passed in counts in full even when it
        // is already marked, so the caller passes just the records expected to pay. An unlisted
        // kind changes nothing.
        Wallet w = *this;
        for (const auto& c : list) {
            switch (c.itemType) {
                case ItemType::COIN:
                    w.gold += c.value;
                    break;
                case ItemType::GEM:
                    w.gem += c.value;
                    break;
                case ItemType::EPIC_KEY:
                    w.epic += c.value;
                    break;
                case ItemType::COMMON_KEY:
                    w.common += c.value;
                    break;
                case ItemType::TICKET_SPIN:
                    w.ticket += c.value;
                    break;
                case ItemType::STONE:
                    w.stones[static_cast<size_t>(c.ID)] += c.value;
                    break;
                case ItemType::HERO:
                    w.fragments[static_cast<size_t>(c.ID)] += c.value;
                    break;
            }
        }
        return w;
    }
};

inline Popup::ShowReward::CardData Record(Popup::ShowReward::ItemType type, int id, int value, bool credited = false) {
    Popup::ShowReward::CardData c(id, value);
    c.itemType = type;
    c.isCredited = credited;
    return c;
}

class RewardTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Templates are shared between tests, so they are emptied before the real ones are
        // registered.
        engine::Templates::Clear();
        ProgressionTemplates::EnsureRegistered();
        ShopTemplates::EnsureRegistered();
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* go = engine::GameObject::CreateUI("DialogManager", canvas->transform());
        go->rectTransform()->StretchToParent();
        dm = go->AddComponent<DialogManager>();
        Popup::ShowReward::PopupShowReward::videoReady = [] { return true; };
        auto request = [this](const std::string& placement, std::function<void(bool)> done) {
            placements.push_back(placement);
            // One callback is held at a time; a second request replaces an unanswered first one,
            // while both placements stay in the list.
            pendingVideo = std::move(done);
        };
        Popup::ShowReward::PopupShowReward::videoRequest = request;
        BuyGoldDialog::videoRequest = request;
        BuyGoldDialog::BuyGoldDialogCounter = 0;
        Step(1);
    }
    void TearDown() override {
        Popup::ShowReward::PopupShowReward::videoReady = nullptr;
        Popup::ShowReward::PopupShowReward::videoRequest = nullptr;
        BuyGoldDialog::videoRequest = nullptr;
        pendingVideo = nullptr;
        engine::Templates::Clear();
        FoundationTest::TearDown();
    }
    // Answers the video asked for last; false when none is waiting.
    bool FinishVideo(bool rewarded) {
        // The callback is moved out before it runs, so a new request made inside it is kept for
        // the next call instead of being wiped.
        auto done = std::move(pendingVideo);
        pendingVideo = nullptr;
        if (!done) return false;
        done(rewarded);
        return true;
    }

    engine::GameObject* canvas = nullptr;
    DialogManager* dm = nullptr;
    std::vector<std::string> placements;
    std::function<void(bool)> pendingVideo;
};

}  // namespace kf::test
