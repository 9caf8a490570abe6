#pragma once
// The object templates of the daily gifts and exchanges: the login calendar
// "ui/Popup/PopupDailyGift", the free gifts, the online rewards and their two-tab container, the
// card conversion with its stone panel, and the small login dialog (built for tests only: no
// screen opens it). The calendar's days, the gifts and the online rows are the layout's data.
#include <string>
#include <vector>

#include "foundation/game_enums.hpp"
#include "progression/popup_daily_gift.hpp"

namespace kf::engine {
class GameObject;
class Transform;
}  // namespace kf::engine

namespace kf {

class GiftTemplates {
public:
    struct FreeGift {
        CurrencyType kind;
        int value;
        int cost;
        int dailyLimit;
        bool isSaveValue;
    };
    struct OnlineItem {
        CurrencyType kind;
        int baseValue;
    };

    // The 28 calendar days.
    static const std::vector<PopupDailyGift::DailyItem>& Calendar();
    // The four free gifts, kept under "freegift_<i>" and "daily_freegift_<i>".
    static const std::vector<FreeGift>& FreeGifts();
    static const std::vector<OnlineItem>& OnlineFreeRow();
    static const std::vector<OnlineItem>& OnlineVideoRow();

    // Registers every template whose path is still free.
    static void EnsureRegistered();

    static engine::GameObject* BuildPopupDailyGift(engine::Transform* parent);
    static engine::GameObject* BuildDailyLoginDialog(engine::Transform* parent);
    static engine::GameObject* BuildAchievementDialog(engine::Transform* parent);
    static engine::GameObject* BuildNoelGiftDialog(engine::Transform* parent);
    static engine::GameObject* BuildOnlineAndFreeDialog(engine::Transform* parent);
    static engine::GameObject* BuildPopupConvert(engine::Transform* parent);
};

}  // namespace kf
