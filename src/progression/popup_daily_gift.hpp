#pragma once
// The login calendar: one gift per game day, taken in order. Past days show the taken mark, today's
// gift is highlighted and claimed one second after the popup opens (or on a tap), future days are
// plain, and tomorrow's cell counts down to the next gift. The claim writes the collected flag and
// the gift in one transaction and then shows the gift, already credited, on the single-reward
// dialog (or the unlock celebration for a new hero).
//
// Also the small login dialog: 200 coins at once and a video to double them, at most once a game
// day. No screen opens it.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "foundation/base_dialog.hpp"
#include "foundation/localize_mono.hpp"
#include "foundation/view_manager.hpp"

namespace kf {

// One calendar cell: the gift's icon and amount, today's highlight, the taken mark and the day
// label (the countdown under tomorrow's cell).
class DailyItemUI : public engine::Component {
public:
    engine::Ref<engine::Button> btnGet;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::GameObject> objTarget;
    engine::Ref<engine::GameObject> objDone;
    engine::Ref<engine::Text> txtTimer;

    // state 0 future, 1 today, 2 taken; an empty icon keeps the layout's picture.
    void Show(int state, const std::string& icon, int value, std::function<void()> onClaim);
    void Claimed();
    // The day label Show wrote ("Day 7").
    const std::string& dayLabel() const { return dayLabel_; }

    // The second space-separated word of a label ("0" when there is none).
    static std::string DayWord(const std::string& label);

private:
    std::string dayLabel_;
};

class PopupDailyGift : public engine::Component, public IDailyGiftPopup {
public:
    enum class TypeItem : int32_t { COIN = 0, GEM = 1, COMMON_KEY = 2, EPIC_KEY = 3, HERO_0 = 4, RANDOM_HERO = 5 };
    struct DailyItem {
        TypeItem typeItem = TypeItem::COIN;
        int value = 0;
    };

    static constexpr const char* kLocation = "PopupDailyGift";
    static constexpr int kHeroZeroFragments = 2;
    static constexpr float kClaimDelay = 1.0f;

    std::vector<LocalizeMono> localizeMonos;
    std::vector<DailyItem> dailyItems;
    std::vector<engine::Ref<DailyItemUI>> dailyItemUIs;
    std::vector<std::string> spriteItem;  // COIN … EPIC_KEY
    int _giftId = 0;
    std::function<void(bool)> onClose;
    std::function<void()> claimCallback;
    bool isCollected = false;
    bool isShowTutorial = false;
    std::vector<engine::Ref<engine::RectTransform>> Contents;
    engine::Ref<engine::Button> btnBack, btnCoins, btnGems;

    void Show(std::function<void()> _claimCallback, std::function<void(bool)> _onClose) override;
    void OnClaim();
    void Back();
    void OnShowCoinPacks();
    void OnShowGemPacks();
    void Localize();

    // Today's gift as it pays: HERO_0 pays 2 fragments of hero 0; RANDOM_HERO unlocks a locked hero,
    // or, when none is left to unlock, pays the cell's value in fragments of a random hero.
    struct Payout {
        bool unlock = false;
        int hero = -1;
        TypeItem type = TypeItem::COIN;
        int value = 0;
    };
    static Payout PayoutOf(const DailyItem& item);
    // Whether a hero the calendar can unlock is still locked.
    static bool HeroLeftToUnlock();

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ClaimLater();
    void TomorrowLabel();
    int backHandler_ = 0;
    int languageListener_ = 0;
    inline static engine::Ref<PopupDailyGift> showing_;
};

class DailyLoginDialog : public BaseDialog {
public:
    static constexpr const char* kLocation = "DailyLoginDialog";
    static constexpr const char* kPlacement = "DailyGift";
    // The game day (played-day count) of the last payment.
    static constexpr const char* kPaidDayKey = "DailyLoginDialog.paidDay";

    int reward_daily = 200;
    engine::Ref<engine::Button> btnExit;
    engine::Ref<engine::Button> btnVideo;
    engine::Ref<engine::Text> txtReward;

    void Setup(std::shared_ptr<DialogParams> dialogParams) override;
    void OnOK();
    void OnX2Rward();
    void OnDisable() override;

    bool paidToday() const { return paid_; }

private:
    bool paid_ = false;
    bool doubled_ = false;
    bool videoPending_ = false;
    unsigned showing_ = 0;
};

}  // namespace kf
