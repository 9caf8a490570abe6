#pragma once
// The reward reveal: the records of a chest, a ten-spin or a star reward shown one card at a time,
// then an offer of one more card for a rewarded video, then a summary of small tiles. The payer
// credits the list before showing it; the dialog only displays it, crediting only the bonus card
// it gives for the video (and, once, any record a payer left unmarked).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/textures.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"
#include "progression/card_item.hpp"
#include "progression/card_item2.hpp"
#include "progression/reward_params.hpp"

namespace kf::Popup::ShowReward {

class PopupShowReward : public BaseDialog {
public:
    static constexpr float kTapHintDelay = 5.0f;
    static constexpr float kNoThanksDelay = 2.0f;
    static constexpr const char* kVideoPlacement = "PopupShowReward";
    // Replaces the ads service's answer to whether a rewarded video can be shown now (tests).
    inline static std::function<bool()> videoReady;
    // Replaces the ads service's rewarded video (tests): the placement and the result callback.
    inline static std::function<void(const std::string&, std::function<void(bool)>)> videoRequest;

    engine::Ref<engine::Button> btnVideoAds;
    engine::Ref<engine::Button> btnNextCard;
    engine::Ref<CardItem> cardItem;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> objAllReward;
    std::vector<engine::Ref<CardItem2>> cardsItem2;
    engine::Ref<engine::Text> txtNoThanks;
    engine::Ref<engine::Button> btnNoThanks;
    engine::Ref<engine::Text> txtTapTap;
    engine::Ref<engine::Text> txtItemsRemaining;
    engine::Ref<engine::GameObject> objItemsRemaining;
    engine::Sprite sprite_NotVideo;
    engine::Sprite sprite_HasVideo;
    engine::Ref<engine::Image> imgButtonVideo;

    int numberCardCurrent = 0;
    bool isShowVideoAds = false;

    // The list being revealed: the caller's list itself (empty when none was given).
    std::vector<CardData>& listCardData();

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;
    // Taken off screen without closing (a scene change): the showing ends there too.
    void OnDisable() override;

    void OnShowCard(int number);
    void OnShowTextItemRemaining();
    // Hides the tap hint and brings it back after a while.
    engine::Routine IEShowTapTap();
    // The video button looks ready as soon as a video is.
    engine::Routine IEWaitVideo();
    // After the last card: the player may watch a video for more, or decline a little later.
    engine::Routine OnMoreOpenVideo();
    void OpenAllReward();
    void OnClose();

    // The button handlers.
    void OnNextCard();
    void OnVideo();
    void OnVideoResult(bool rewarded);
    void OnNoThanks();

    // Whether a video request is waiting for its result.
    bool videoPending() const { return videoPending_; }
    static bool IsVideoReady();

private:
    static void RequestVideo(const std::string& placement, std::function<void(bool)> done);
    std::shared_ptr<RewardParams> rewardParams_;
    std::vector<CardData> empty_;
    unsigned showing_ = 0;  // a new showing (or its end) makes older video results stale
    bool entered_ = false;
    bool videoPending_ = false;
};

}  // namespace kf::Popup::ShowReward
