#pragma once
// The fragment-card pick: the player taps one of several face-down cards and receives one fragment
// of a hero drawn from the hero table. Then, when a drawn hero is still locked and holds ten
// fragments or more, the popup offers to unlock it through the hero shop's fragment unlock (which
// refuses, with its own message, while the hero's real requirement is not met). A popup of its own
// (no dialog of the dialog manager), started with Show and ended by destroying its object.
#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "foundation/blueprint_card.hpp"

namespace kf {

class PopupBlueprint : public engine::Component {
public:
    static constexpr const char* kTemplate = "ui/Popup/PopupBlueprint";
    static constexpr const char* kLocation = "PopupBlueprint";
    static constexpr int fragToUnlock = 10;

    std::function<void()> onClose;
    engine::Ref<engine::Button> btnVideoAds;
    engine::Ref<engine::Button> btnExit;
    BlueprintCard rewardCard;
    BlueprintCard unlockCard;
    engine::Ref<engine::Image> imgUnlockValueBg;
    engine::Ref<engine::Button> btnUnlock;
    engine::Ref<engine::Text> txtUnlockName;
    std::vector<engine::Ref<engine::Button>> cards;  // the face-down cards
    std::vector<BlueprintItem> rewardItems;
    bool isVideoAds = false;
    int unlockCharId = -1;
    bool isOpen = false;

    void Show(std::function<void()> onClose);
    // A tap on a face-down card; only the first of a showing counts. The drawn fragment is granted
    // at once. False for an ignored tap.
    bool OpenCard(engine::Transform* tfCard);
    void OnVideoAds();
    // Exit: the unlock offer when a drawn hero qualifies, else the popup ends; from the offer it ends.
    void OnExit();
    void OnUnlockCharacter();
    void OnEventReward();
    void OnRewardComplete() {}
    // The first drawn hero that is locked and holds ten fragments or more is offered; with none the
    // popup ends. True when the offer shows.
    bool CheckUnlockCharacter();
    void OnClose();

    bool unlockShown() const { return unlockShown_; }

    static engine::GameObject* Build(engine::Transform* parent);
    static void RegisterTemplate();

private:
    engine::Routine IEShowReward();
    bool unlockShown_ = false;
    bool closed_ = false;
};

}  // namespace kf
