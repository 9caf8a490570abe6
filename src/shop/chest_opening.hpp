#pragma once
// Opening a chest of the store: the payment (a free timer, a key or gems) is checked and taken in
// the same transaction that draws the chest's records and credits them, with the day's chest
// mission; the reveal dialog then only shows what is already in the profile.
#include <memory>

#include "progression/reward_params.hpp"

namespace kf {

enum class ChestKind { Common, Epic, EpicX10 };
enum class ChestPay { Free, Key, Gems };

class ChestOpening {
public:
    static constexpr int kCommonGems = 100;
    static constexpr int kEpicGems = 400;
    static constexpr int kEpicX10Gems = 3600;

    // The gem price of the opening.
    static int GemPrice(ChestKind kind);
    // Whether the payment can be taken now: the free timer has run out (and the game clock knows
    // the time, so the new countdown can start), a key is held, or the gems are there.
    static bool CanPay(ChestKind kind, ChestPay pay);
    // Takes the payment and credits the records, all in one commit; null (nothing changed) when the
    // payment cannot be taken. A free opening restarts the chest's timer in the same commit.
    static std::shared_ptr<Popup::ShowReward::RewardParams> Open(ChestKind kind, ChestPay pay);
};

}  // namespace kf
