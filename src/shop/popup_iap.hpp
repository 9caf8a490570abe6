#pragma once
// The store: one dialog with a tab per panel (gems, coins, chests), a title, a back button and a
// small note on each tab when something there is ready (a free video reward, a free chest or a
// chest key). Other screens open it on the panel the player needs; the panels switch it too.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/toggle_group.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/callback_list.hpp"

namespace kf {

class PopupIAP : public BaseDialog {
public:
    engine::Ref<engine::RectTransform> tfButtonBack;
    engine::Ref<engine::RectTransform> tfTab;
    engine::Ref<engine::RectTransform> tfHandTutorial;
    engine::Ref<engine::RectTransform> rectTitle;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::GameObject> objGemsNote;
    engine::Ref<engine::GameObject> objCoinsNote;
    engine::Ref<engine::GameObject> objChestNote;
    engine::Ref<engine::GameObject> objChest;
    // By panel number (slot 0 is empty).
    std::vector<engine::Ref<engine::Text>> txtNameTabs;
    std::array<engine::Color, 2> colorsNameTab{engine::Color::white(), engine::Color::white()};
    std::vector<engine::Ref<engine::GameObject>> panels;
    std::vector<engine::Ref<engine::Toggle>> toggles;
    engine::Ref<engine::RectTransform> tfContent;
    engine::Ref<engine::SkeletonGraphic> skeletonCoin;
    engine::Ref<engine::SkeletonGraphic> skeletonGem;
    std::vector<std::string> skin;
    engine::Ref<engine::Button> btnBack;
    // Title keys by panel number.
    const std::vector<std::string> nameTab{"", "Gem.Title", "Coin.Title", "Chest.Title"};
    int startingPanel = 1;
    int targetPanel = 1;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;
    // The three tab notes.
    void ShowCoin();
    void GoToPanel(int panelNumber);
    void Back();
    // The epic-key guide of the chest panel runs: the back key advances it instead of closing.
    bool IsTutorial() override;

    void OnDisable() override;

    // The notes' rules, without widgets: gems and coins follow their video timers, the chests their
    // free timers and the keys held.
    static bool GemsReady();
    static bool CoinsReady();
    static bool ChestReady();

private:
    void ShowPanel(int panel, bool fromSetup);
    void Unsubscribe();
    CallbackList::Id itemListener_ = 0;
};

}  // namespace kf
