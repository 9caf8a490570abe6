#pragma once
// The consolation wheel after a lost story fight: after a watched rewarded video the wheel turns
// once and grants fragments of one hero. The video's answer credits the day's spin and the drawn
// segment together; the turn and the hero card then only show it. Five spins a day at most; close
// waits while the wheel turns. The battle HUD shows it by switching it on and goes on to the lose
// popup when it switches itself off.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "foundation/reward_config.hpp"

namespace kf::Popup::ShowReward {
class CardItem2;
}

namespace kf {

class PopupFreeSpin : public engine::Component {
public:
    static constexpr const char* kTemplate = "ui/Popup/PopupFreeSpin";
    static constexpr const char* kRemainingKey = "remaining.freespin";
    static constexpr const char* kVideoPlacement = "PopupFreeSpin";
    static constexpr const char* kLocation = "PopupFreeSpin";
    static constexpr int kSpinsPerDay = 5;
    static constexpr int kSegments = 8;
    static constexpr float kCloseSeconds = 0.5f;

    // Where the rewarded video is asked for; the ad service when not set (tests script it).
    inline static std::function<void(const std::string&, std::function<void(bool)>)> videoRequest;

    engine::Ref<engine::CanvasGroup> anim;  // faded out by the closing
    bool isSpinning = false;
    engine::Ref<engine::Transform> RotateObject;
    std::vector<RewardConfig> configHero = std::vector<RewardConfig>(kSegments);
    std::vector<engine::Ref<Popup::ShowReward::CardItem2>> cardItem;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnVideo;
    engine::Ref<engine::Text> txtFree, txtCancel, txtRemaining, txtRemainingValue;

    // The weighted segment draw: r in [0, 1] times the weights' sum, the first entry whose weight
    // exceeds what is left; the last when none does.
    static int GetID_Reward(const std::vector<RewardConfig>& entries, float r01);
    // The free spins used today.
    static int SpinsToday();

    void OnSpineVideo();
    void OnBack();
    void RequestSpin(int k);
    engine::Routine CRGetReward(int k);
    void OnClose();

    // Whether this showing's one spin has been used.
    bool spun() const { return spun_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static engine::GameObject* Build(engine::Transform* parent);
    static void RegisterTemplate();

private:
    void ShowRemaining();
    engine::Routine IEClose();
    int showing_ = 0;
    bool spun_ = false;
    bool videoPending_ = false;
    bool closing_ = false;
    bool refused_ = false;
    engine::TweenHandle turn_;
};

}  // namespace kf
