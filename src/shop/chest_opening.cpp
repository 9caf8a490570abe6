/*
 * Turns a chest kind and a way of paying into a finished opening. Open asks CanPay first, then
 * spends through DataManager or restarts the current user's timer, fills a fresh RewardParams for
 * the kind, grants its list and counts the daily mission. All these writes sit between the
 * transaction's construction and its Commit, so a new step that stores something belongs there
 * too.
 */
#include "shop/chest_opening.hpp"

#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/true_time.hpp"
#include "progression/reward_grant.hpp"

namespace kf {

namespace {
using Popup::ShowReward::RewardParams;

// Null means there is no free opening, either for lack of a user or because of the kind; CanPay
// reads it as a refusal.
std::shared_ptr<ExpirySchedule> FreeTimer(ChestKind kind) {
    auto user = CurrentUser::main();
    if (!user) return nullptr;
    if (kind == ChestKind::Common) return user->_CommonChestSchedule;
    if (kind == ChestKind::Epic) return user->_EpicChestSchedule;
    return nullptr;  // ten chests are never free
}

const char* Location(ChestKind kind) {
    switch (kind) {
        case ChestKind::Common:
            return "TabChestCommon";
        case ChestKind::Epic:
            return "TabChestEpic";
        case ChestKind::EpicX10:
            return "TabChestEpicx10";
    }
    return "TabChestCommon";
}
}  // namespace

int ChestOpening::GemPrice(ChestKind kind) {
    switch (kind) {
        case ChestKind::Common:
            return kCommonGems;
        case ChestKind::Epic:
            return kEpicGems;
        case ChestKind::EpicX10:
            return kEpicX10Gems;
    }
    return kCommonGems;
}

bool ChestOpening::CanPay(ChestKind kind, ChestPay pay) {
    DataManager& data = DataManager::I();
    switch (pay) {
        case ChestPay::Free: {
            auto timer = FreeTimer(kind);
            return timer && TrueTime::IsKnown() && !timer->IsCounDown();
        }
        case ChestPay::Key:
            // With ten chests ruled out here, whatever is not Common below means the epic key, and
            // Open's key branch relies on the same.
            if (kind == ChestKind::EpicX10) return false;
            return (kind == ChestKind::Common ? data.commonkey() : data.epickey()) >= 1;
        case ChestPay::Gems:
            return data.diamond() >= GemPrice(kind);
    }
    return false;
}

std::shared_ptr<RewardParams> ChestOpening::Open(ChestKind kind, ChestPay pay) {
    if (!CanPay(kind, pay)) {
        engine::log::Infof("[ChestOpening] {} refused: the payment is not there", Location(kind));
        return nullptr;
    }
    DataManager& data = DataManager::I();
    auto params = std::make_shared<RewardParams>();
    engine::Prefs::Transaction tx;
    switch (pay) {
        case ChestPay::Free:
            // CanPay has just accepted the free payment, so the timer is not null here.
            FreeTimer(kind)->OnResetTimer();
            break;
        case ChestPay::Key:
            if (kind == ChestKind::Common)
                data.SpendCommonKey(1, Location(kind));
            else
                data.SpendEpicKey(1, Location(kind));
            break;
        case ChestPay::Gems:
            data.SpendDiamond(GemPrice(kind), Location(kind));
            break;
    }
    if (kind == ChestKind::Common)
        params->OnGecCommonData();
    else if (kind == ChestKind::Epic)
        params->OnGetEpicData();
    else
        params->OnGetEpicDatax10();
    // The list granted is the one returned to the caller, so it must be filled before this and
    // left unchanged afterwards.
    GrantRewards(params->listData);
    // Ten chests at once count as one opening of the day.
    data.UpdateDailyMission(kind == ChestKind::Common ? ConfigDailyMissionRecord::TypeMission::CHEST_COMMON
                                                      : ConfigDailyMissionRecord::TypeMission::CHEST_EPIC,
                            1);
    tx.Commit();
    return params;
}

}  // namespace kf
