#pragma once
// The reward-reveal dialog: cards shown one by one, with an offer to open more by rewarded video.
// This part holds the timed steps of the reveal.
#include <functional>

#include "engine/render/textures.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"

namespace kf::Popup::ShowReward {

class PopupShowReward : public BaseDialog {
public:
    static constexpr float kTapHintDelay = 5.0f;
    static constexpr float kNoThanksDelay = 2.0f;
    // Replaces the ads service's answer to whether a rewarded video can be shown now (tests).
    inline static std::function<bool()> videoReady;

    engine::Ref<engine::Button> btnVideoAds;
    engine::Ref<engine::Button> btnNextCard;
    engine::Ref<engine::Text> txtNoThanks;
    engine::Ref<engine::Text> txtTapTap;
    engine::Sprite sprite_NotVideo;
    engine::Sprite sprite_HasVideo;
    engine::Ref<engine::Image> imgButtonVideo;

    // Hides the tap hint and brings it back after a while.
    engine::Routine IEShowTapTap();
    // The video button looks ready as soon as a video is.
    engine::Routine IEWaitVideo();
    // After the last card: the player may watch a video for more, or decline a little later.
    engine::Routine OnMoreOpenVideo();

    static bool IsVideoReady();
};

}  // namespace kf::Popup::ShowReward
