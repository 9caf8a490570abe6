#pragma once
// The casino: a lucky wheel of eight segments (coins, gems, spin tickets) turned for coins, once a
// day for free, up to five times a day after a video, or ten times at once for gems (shown in the
// reward reveal without turning). Ten spin tickets unlock the featured hero shown beside it.
//
// A spin is paid and its segment drawn in one step: the price (coins, gems, the day's free spin or
// one of the day's video spins) and the segment's reward go into the profile in one transaction.
// The turn and the reward dialog only show what is already stored.
#include <array>
#include <memory>
#include <vector>

#include "engine/base/math.hpp"
#include "engine/core/object.hpp"
#include "engine/render/textures.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/view.hpp"
#include "progression/card_data.hpp"
#include "shop/casino_reward_config.hpp"
#include "shop/wheel_turn.hpp"

namespace kf::engine {
class Button;
class Image;
class Text;
class RectTransform;
class Transform;
}  // namespace kf::engine

namespace kf {

class DialogParams;
class HeroUIManager;

class CasinoView : public View {
public:
    enum class SpinType { FreeSpin = 0, DiamondSpin = 1, VideoSpin = 2, GoldSpin = 3 };
    static constexpr const char* kLocation = "CasinoView";
    // Today's free spin (1 once taken) and today's video spins, reset at the day's rollover.
    static constexpr const char* kFreeTodayKey = "casinoview.free.today";
    static constexpr const char* kVideoSpinsTodayKey = "remaining.spin";

    engine::Ref<engine::RectTransform> tfMid;
    std::array<engine::Sprite, 5> RewardImageSprites;
    engine::Ref<engine::Transform> RotateObject;
    std::array<engine::Ref<engine::Image>, casino::kSegments> RewardImages;
    std::array<engine::Ref<engine::Text>, casino::kSegments> RewardTexts;
    engine::Ref<engine::Button> FreeButton;   // the coin spin
    engine::Ref<engine::Button> AdsButton;    // the video spin
    engine::Ref<engine::Button> FreeButton2;  // the day's free spin
    engine::Ref<engine::Button> GemButton;    // ten spins for gems
    bool isSpinning = false;
    engine::Ref<engine::RectTransform> tfButtonBack;
    engine::Ref<engine::GameObject> videoReaddy, videoNotReaddy;
    engine::Ref<engine::Text> txtTimeCountdown, txtRemaining;
    engine::Ref<engine::GameObject> objFREE, objFREE_WAIT;
    engine::Ref<engine::Text> txtTimerOneday;
    engine::Ref<engine::Text> txtDmg, txtHP, txtKI, txtSpeed, txtNameHero;
    engine::Ref<engine::Text> txtValueTicketCurrent;
    engine::Ref<engine::RectTransform> rtfSpin, rtfTitle;
    engine::Vector2 tabletTitlePos{0, 262};  // the title's place on a 4:3 screen
    engine::Ref<engine::GameObject> objFeatured, objGetFeatured, objBtnGetFeatured;
    engine::Ref<HeroUIManager> heroUI;
    int ID_Hero = 8;
    int CoinSpin = 5000;
    engine::Ref<engine::Text> txtCoinSpin;

    // The hero the hero shop asks the casino to feature; −1 when none.
    inline static int IdFromShop = -1;
    // The wheel's segments, built once per run (so the chapter bonus is that of the first visit).
    inline static std::vector<CasinoRewardConfig> sConfigReward;
    // A video request; the ad service by default (tests hand in their own).
    inline static std::function<void(const std::string&, std::function<void(bool)>)> videoRequest;

    void Setup(std::shared_ptr<ViewParams> viewParams) override;
    bool PreWalkIn() override;
    void WalkedIn() override;
    void WalkedOut() override;
    void OnBack() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The buttons.
    void FreeSpin();   // coins
    void FreeSpin2();  // the day's free spin
    void AdsSpin();    // after a video
    void SpinByGem();  // ten at once for gems
    void UnlockFeatured();

    int GetID_Reward() const;
    int GetIDHero() const;
    void CheckFeatured();
    void UpdateUI();
    void OnRemaining();
    void OnChangeMoney();
    void OnAdsAvailable(bool available);
    // Whether the view ignores the back button and key now: a spin turns or a video spin waits.
    bool IsBusy() const { return isSpinning || waitingVideo_; }
    // The turn in progress (its end angle and ease), for the free-spin popup's look and for tests.
    const WheelTurn& lastTurn() const { return lastTurn_; }

    // The record a segment yields in the ten spins.
    static Popup::ShowReward::CardData TenSpinCard(const CasinoRewardConfig& segment);
    // The record a single spin credits, and the parameter record of the dialog that shows it.
    static Popup::ShowReward::CardData SpinCard(const CasinoRewardConfig& segment);
    static std::shared_ptr<DialogParams> SpinDialogParams(const CasinoRewardConfig& segment,
                                                          const Popup::ShowReward::CardData& card);
    // Builds the wheel table once when the hero table is there.
    static void EnsureTable();

    static engine::GameObject* Build(engine::Transform* parent);

private:
    // Pays the spin and credits segment k's reward in one transaction, then turns.
    void PayAndSpin(SpinType kind);
    void RequestSpin(int k);
    void CRGetReward(int k);
    void OnAdsEnd(bool isDone);
    void SetSpinButtons(bool interactable);

    bool waitingVideo_ = false;
    WheelTurn lastTurn_;
    Popup::ShowReward::CardData pendingCard_;
    int moneyListener_ = 0;
    engine::TweenHandle turn_;
};

}  // namespace kf
