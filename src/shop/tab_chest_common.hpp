#pragma once
// The common chest of the store's chest panel: free once a day after a rewarded video, or for one
// common key, or for 100 gems. Shows the chest, the countdown to the next free opening and the
// layout that fits the timer and the keys held.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/callback_list.hpp"
#include "progression/reward_params.hpp"

namespace kf {

class PopupIAP;

class TabChestCommon : public engine::Component {
public:
    enum class EAnimationName { END = 0, IDLE_OPEN = 1, IDLE = 2, OPEN = 3, START = 4 };
    static constexpr const char* kVideoPlacement = "TabChestCommon";

    engine::Ref<PopupIAP> iapView;
    engine::Ref<engine::Text> txtTimeSchedule;
    engine::Ref<engine::GameObject> objFree;
    engine::Ref<engine::GameObject> objFreeNokey;
    engine::Ref<engine::GameObject> objFreeHaskey;
    engine::Ref<engine::Text> txtFreeKey;
    engine::Ref<engine::GameObject> objNokey;
    engine::Ref<engine::GameObject> objHasKey;
    engine::Ref<engine::Text> txtKey;
    engine::Ref<engine::Text> txtKey2;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::vector<std::string> animationReferenceAsset;  // by EAnimationName
    engine::Ref<engine::Image> panel_dont_tap;
    // The buttons, bound when the tab is built.
    engine::Ref<engine::Button> btnFree, btnKey, btnGem, btnFreeKey;

    void OnOpenFree();
    void OnOpenKey();
    void OnOpenGem();
    // The layout for the timer and the keys.
    void OnRefressItem();
    void OnShowFree();
    void OnShowHasKey();
    void OnShowNokey();
    // Shows a credited chest: the open animation, the sound, the reveal, then the idle loop.
    void OnOpenReward(std::shared_ptr<Popup::ShowReward::RewardParams> params);
    engine::Routine IEShow();
    void CompleteEvent() {}

    // Whether a free-opening video is waiting for its result.
    bool videoPending() const { return videoPending_; }
    // The layout shown now: 0 free, 1 no key, 2 has key.
    int shownLayout() const { return layout_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnVideoResult(bool rewarded);
    void PlayIdle();
    void SetTimerText();
    CallbackList::Id itemListener_ = 0;
    bool videoPending_ = false;
    unsigned showing_ = 0;
    int layout_ = -1;
};

}  // namespace kf
