#pragma once
// The epic chest of the store's chest panel: free every three days (no video), or for one epic key,
// or for 400 gems; ten chests at once for 3600 gems. Shows the chest, the countdown to the next
// free opening, the layout that fits the timer and the keys held, and the second step of the
// epic-key guide.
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
class TutorialView1;

class TabChestEpic : public engine::Component {
public:
    enum class EAnimationName { END = 0, IDLE_OPEN = 1, IDLE = 2, OPEN = 3, START = 4 };
    static constexpr const char* kTutorialKey = "epic_key_tutorial";
    static constexpr const char* kGuideKey = "TabChestEpic";
    static constexpr int kTutorialAfterMenu = 2;
    static constexpr int kTutorialDone = 33;

    engine::Ref<PopupIAP> iapView;
    engine::Ref<engine::Text> txtTimeSchedule;
    engine::Ref<engine::GameObject> objFree;
    engine::Ref<engine::GameObject> objNokey;
    engine::Ref<engine::GameObject> objHasKey;
    engine::Ref<engine::Text> txtKey;
    engine::Ref<engine::Text> txtKey2;
    engine::Ref<engine::Text> txtKeyFree2;
    engine::Ref<TutorialView1> tutorialKey;
    engine::Ref<engine::Text> txtOpen1;
    engine::Ref<engine::Text> txtOpen2;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::vector<std::string> animationReferenceAsset;  // by EAnimationName
    engine::Ref<engine::Image> panel_dont_tap;
    engine::Ref<engine::Button> btnFree, btnKey, btnGem, btnGemx10;

    void OnOpenFree();
    void OnOpenKey();
    void OnOpenGem();
    void OnOpenGemx10();
    void OnRefressItem();
    void OnShowFree();
    void OnShowHasKey();
    void OnShowNokey();
    void OnOpenReward(std::shared_ptr<Popup::ShowReward::RewardParams> params);
    void OnOpenRewardx10(std::shared_ptr<Popup::ShowReward::RewardParams> params);
    engine::Routine IEShow();
    void CompleteEvent() {}

    // The epic-key guide of this tab.
    bool IsTutorialRunning() const;
    void NextTutorial();

    // The layout shown now: 0 free, 1 no key, 2 has key.
    int shownLayout() const { return layout_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlayIdle();
    void SetTimerText();
    CallbackList::Id itemListener_ = 0;
    int layout_ = -1;
};

}  // namespace kf
