#pragma once
// What the daily gifts, the free gifts, the online rewards and the exchanges share: one reward of
// one kind credited inside the caller's transaction and then shown, already credited, on the
// single-reward dialog; and the rewarded video they ask for (replaceable by tests).
//
//     GiftReward r = GiftReward::Of(CurrencyType::GEM, 100, "ItemOnlineReward", /*isX2=*/false);
//     {
//         engine::Prefs::Transaction tx;
//         ... the marks of the collection ...
//         r.Credit();
//         tx.Commit();
//     }
//     r.Show();
#include <functional>
#include <memory>
#include <string>

#include "foundation/dialog_params.hpp"
#include "foundation/game_enums.hpp"
#include "progression/card_data.hpp"

namespace kf {

struct GiftReward {
    Popup::ShowReward::ItemType type = Popup::ShowReward::ItemType::COIN;
    int id = 0;  // stone kind or hero
    int value = 0;
    bool isX2 = false;
    std::string location;
    bool credited = false;

    // Coins, gems, keys or a stone (of kind `stoneId`); any other kind pays coins and logs it.
    static GiftReward Of(CurrencyType kind, int value, const std::string& location, bool isX2, int stoneId = 0);
    static GiftReward Fragments(int hero, int value, const std::string& location, bool isX2);
    static GiftReward Stones(int stone, int value, const std::string& location, bool isX2);

    // Credits the amount once (joins the caller's transaction).
    void Credit();
    // Opens the single-reward dialog for the credited amount.
    void Show() const;
};

// The single-reward dialog's parameters for one reward of any kind (`id`: stone kind or hero).
std::shared_ptr<DialogParams> SingleRewardDialogParams(Popup::ShowReward::ItemType type, int id, int value, bool isX2,
                                                       const std::string& location, bool isCredited);

// "GOLD", "GEM", "KEY_EPIC", "KEY_COMMON", "STONE" …
std::string CurrencyName(CurrencyType kind);

namespace gift_video {
using Request = std::function<void(const std::string& placement, std::function<void(bool)> done)>;
// Replaces the ads service (tests and the review samples).
inline Request replacement;
// Asks the ads service (or the override) for a rewarded video.
void Ask(const std::string& placement, std::function<void(bool)> done);
}  // namespace gift_video

}  // namespace kf
