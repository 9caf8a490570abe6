#pragma once
// Free gifts: rewards for rewarded videos. Each gift counts its videos towards its cost and towards
// a daily limit; the video that brings the count to the cost earns it. A gift that saves its count
// stays unavailable once the cost is reached, until the day rollover clears it. One video is asked
// at a time, and at its result the counts are read again, so no gift pays twice or passes its
// daily limit. The counts and the gift are written in one transaction.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/game_enums.hpp"
#include "progression/gift_reward.hpp"

namespace kf {

class FreeGiftItem : public engine::Component {
public:
    static constexpr const char* kLocation = "FreeGiftItem";

    CurrencyType currencyItem = CurrencyType::GOLD;
    int _Value = 0;
    std::string key;
    std::string keyDaily;
    int max_value_daily = 5;
    int cost = 1;
    engine::Ref<engine::Text> txtRemaining;
    std::string sprite_black;
    std::string sprite_enable;
    engine::Ref<engine::Image> imgBG;
    engine::Ref<engine::Text> costProgress;
    bool isSaveValue = false;
    engine::Ref<engine::GameObject> objAnim;
    engine::Ref<engine::Button> btnVideo;

    void OnShow() { ShowRemaining(); }
    void ShowRemaining();
    void OnShowReward();
    // Pays the gift when the video being counted completes its cost (joins the caller's
    // transaction); true when it paid.
    bool OnCollectReward();

    int count() const;
    int countToday() const;
    bool IsAvailable() const;
    // The placement of the gift's video: "FreeGiftItem_GOLD" …
    std::string Placement() const;

    // A video is being watched for one of the gifts.
    static bool videoPending() { return videoPending_; }

    void OnDisable() override;

private:
    void OnVideoResult(bool rewarded);
    GiftReward paid_;
    inline static bool videoPending_ = false;
    inline static unsigned request_ = 0;
};

// The list of free gifts and the time left in the day.
class AchievementDialog : public BaseDialog {
public:
    engine::Ref<engine::Text> txtTimer;
    std::vector<engine::Ref<FreeGiftItem>> freeGifts;
    engine::Ref<engine::Button> btnBack;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;
    void OnBack();
    void Update() override;

private:
    int itemListener_ = 0;
};

}  // namespace kf
