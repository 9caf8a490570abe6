#pragma once
// Online-time rewards. A free row opens one item at a time: the next item is ready 240 counted
// seconds of play after the previous one was collected. A video row pays for a rewarded video once
// its free twin is ready or collected and the previous video item has been collected. Everything
// starts again at the day rollover. Each collection writes its counter (or flag), the online-time
// reset, the daily task's count and the reward in one transaction.
//
// OnlineAndFreeDialog holds the online rewards and the free gifts as two tabs.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/game_enums.hpp"

namespace kf {

class AchievementDialog;

class ItemOnlineReward : public engine::Component {
public:
    enum class ItemState : int32_t { COLLECTED = 0, TIMER_COUNTDOWN = 1, WAIT_COLLECT = 2, WAIT_COUNTDOWN = 3 };

    static constexpr int kSecondsPerItem = 240;
    static constexpr const char* kLocation = "ItemOnlineReward";
    static constexpr const char* kPlacement = "ItemOnlineReward";
    static constexpr const char* kFlagKey = "onlinereward.itemonline";

    bool isVideo = false;
    CurrencyType currencyType = CurrencyType::GOLD;
    engine::Ref<engine::Image> imageBG;
    std::vector<std::string> spritesBG;  // by ItemState
    engine::Ref<engine::Image> imgArrow;
    std::string sprite1, sprite2;
    engine::Ref<engine::GameObject> objCollect;
    engine::Ref<engine::GameObject> objTimer;
    engine::Ref<engine::Text> txtTimer;
    engine::Ref<engine::Text> txtValue;
    int baseValue = 0;
    ItemState itemState = ItemState::WAIT_COUNTDOWN;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    engine::Ref<engine::Button> btnCollect;
    int position = 0;  // the item's place in its row

    int _Value() const;
    void OnShow(ItemState state);
    void OnUpdate();
    void OnCollect(int ID);
    void OnCollectVideo(int ID);

    // The flag of video position `position` ("onlinereward.itemonline3").
    static std::string FlagKey(int position);
    // Counted seconds since the last free collection.
    static int OnlineSeconds();

    // A video is being watched for one of the video items.
    static bool videoPending() { return videoPending_; }
    void OnDisable() override;

private:
    void OnVideoResult(int ID, bool rewarded);
    inline static bool videoPending_ = false;
    inline static unsigned request_ = 0;
};

class NoelGiftDialog : public BaseDialog {
public:
    engine::Ref<engine::RectTransform> tfContent;
    engine::Ref<engine::Text> txtTimer;
    std::vector<engine::Ref<ItemOnlineReward>> itemOnlineRewards;
    std::vector<engine::Ref<ItemOnlineReward>> itemOnlineRewardsVideo;
    bool isInit = false;
    engine::Ref<engine::Button> btnBack, btnGems, btnCoins;

    // The states of both rows, as stored: free row first.
    struct RowStates {
        std::vector<ItemOnlineReward::ItemState> free;
        std::vector<ItemOnlineReward::ItemState> video;  // stops at the first locked one
    };
    static RowStates StatesFor(int freeCount, int videoCount, int counter, int counterVideo, int onlineSeconds,
                               const std::vector<bool>& flags);
    // The states for the stored counters, flags and online time.
    static RowStates StoredStates(int freeCount, int videoCount);

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void ItemRefresh();
    void WalkIn() override;
    void WalkOut() override;
    void OnBack();
    void OnShowGems();
    void OnShowCoins();
    void Update() override;

private:
    int itemListener_ = 0;
};

class OnlineAndFreeDialog : public BaseDialog {
public:
    // Open on the free-gift tab next time (set by a free gift paid and by the daily tasks).
    inline static bool isShowFree = false;

    engine::Ref<NoelGiftDialog> noelGiftDialog;
    engine::Ref<AchievementDialog> achievementDialog;
    engine::Ref<engine::Image> imgOnline, imgFree;
    std::string sprOn, sprOff;
    engine::Ref<engine::GameObject> objNotiOnline, objNotiFree;
    engine::Ref<engine::Button> btnOnline, btnFree;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;
    void ShowFree();
    void ShowOnline();
    void CheckNoti();
    void CloseFree();
    void CloseOnline();

    bool showingFree() const { return showingFree_; }

private:
    bool showingFree_ = false;
};

}  // namespace kf
