#pragma once
// The single-reward dialog: one kind of reward (coins, gems, keys, soul stones, casino tickets or
// one hero's fragments) on an animated card, with an offer to multiply it by watching a video —
// ×2, and ×3 on every sixth offer since the game started, at most seven videos a day. The payer
// has credited the amount; the dialog shows it and credits only the video's extra.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_graphic.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"

namespace kf {

class BuyGoldDialog : public BaseDialog {
public:
    enum class TypeItem { COIN = 0, GEM = 1, HERO = 2, COMMON_KEY = 3, EPIC_KEY = 4, STONE = 5, TICKET_SPIN = 6 };
    enum class AnimationName {
        IDLE = 0,
        OPEN = 1,
        OPEN_COIN = 2,
        OPEN_END = 3,
        OPEN_SL = 4,
        OPEN_SHOW = 5,
        OPEN_SHOW_COIN = 6
    };

    static constexpr const char* kRemainingKey = "remaining.x2";
    static constexpr int kVideosPerDay = 7;
    static constexpr int kTripleEvery = 6;
    static constexpr float kExitDelay = 2.0f;
    static constexpr const char* kDefaultLocation = "BuyGoldDialog";
    // Replaces the ads service's rewarded video (tests): the placement and the result callback.
    inline static std::function<void(const std::string&, std::function<void(bool)>)> videoRequest;

    // Video offers made since the last ×3 one (this run only).
    inline static int BuyGoldDialogCounter = 0;

    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::vector<std::string> skinsRank;
    std::vector<std::string> anims;  // by AnimationName
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Image> imgMoney;
    std::vector<engine::Sprite> spritesMoney;  // coin, gem, common key, epic key, casino ticket
    engine::Ref<engine::GameObject> objGroupCoin;
    engine::Ref<engine::GameObject> objCardHero;
    engine::Ref<engine::Image> imgIconHero;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> txtPogress;
    std::vector<engine::Sprite> spritesProgress;  // 0 enough fragments, 1 not enough
    engine::Ref<engine::GameObject> objProgress;
    engine::Ref<engine::GameObject> objArrow;
    engine::Ref<engine::Button> btnExit;
    engine::Ref<engine::Button> btnVideo;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Text> txtName;  // the item's name under the card
    int value = 0;
    int ID = 0;
    TypeItem typeItem = TypeItem::COIN;
    std::string location = kDefaultLocation;
    engine::Ref<engine::Text> txtX2;
    engine::Ref<engine::Text> txtRemaining;
    engine::Ref<engine::GameObject> objRemaining;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void WalkIn() override;
    void WalkOut() override;
    // Taken off screen without closing (a scene change): the showing ends there too.
    void OnDisable() override;
    void OnRemaining();
    void OnOK();
    void OnClaim();
    void OnX2Rward();
    void OnVideoResult(bool rewarded);
    engine::Routine IEStart();

    void OnEnable() override;

    // "COIN", "GEM" … ; the video placement is "X2_" followed by it.
    static std::string_view ToString(TypeItem type);
    // Whether the record in the last Setup was one the dialog knows.
    bool hasReward() const { return known_; }
    // 1 for ×2, 2 for ×3: the extra the video pays, in base amounts.
    int extraFactor() const { return extraFactor_; }
    bool videoPending() const { return videoPending_; }

private:
    void ShowHeroProgress();
    void ShowCard();
    void Fly(int amount);
    void CreditExtra(int amount);
    static void RequestVideo(const std::string& placement, std::function<void(bool)> done);

    bool known_ = false;
    bool isX2_ = false;
    bool entered_ = false;
    bool videoPending_ = false;
    bool extraPaid_ = false;
    int extraFactor_ = 1;
    unsigned showing_ = 0;
};

}  // namespace kf
