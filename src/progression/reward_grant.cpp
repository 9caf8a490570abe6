/*
 * Turns a reward record into the matching call on the player data store and marks the record, so
 * that crediting it again has no effect. GrantRewards runs a whole list through GrantReward.
 */
#include "progression/reward_grant.hpp"

#include "engine/base/log.hpp"
#include "engine/prefs/prefs.hpp"
#include "foundation/data_manager.hpp"

namespace kf {

using Popup::ShowReward::CardData;
using Popup::ShowReward::ItemType;

bool GrantReward(CardData& card, const std::string& location) {
    if (card.isCredited) return true;
    DataManager& data = DataManager::I();
    switch (card.itemType) {
        case ItemType::COIN:
            data.AddGold(card.value, location);
            break;
        case ItemType::GEM:
            data.AddDiamond(card.value, location);
            break;
        case ItemType::EPIC_KEY:
            data.AddEpicKey(card.value, location);
            break;
        case ItemType::COMMON_KEY:
            data.AddCommonKey(card.value, location);
            break;
        case ItemType::STONE:
            // Stones and hero fragments need the ID as well, to say which one is meant; the other
            // kinds are plain amounts.
            data.EarnStone(card.ID, card.value, location);
            break;
        case ItemType::HERO:
            data.AddFragment(card.ID, card.value, location);
            break;
        case ItemType::TICKET_SPIN:
            data.AddTicketSpin(card.value, location);
            break;
        default:
            engine::log::Errorf("[RewardGrant] Unknown reward kind {}", static_cast<int>(card.itemType));
            return false;
    }
    card.isCredited = true;
    return true;
}

void GrantRewards(std::vector<CardData>& list, const std::string& location) {
    engine::Prefs::Transaction tx;
    // The result is not checked: an unknown kind is logged and passed over, and the other records
    // are still credited and committed.
    for (CardData& card : list) GrantReward(card, location);
    tx.Commit();
}

}  // namespace kf
