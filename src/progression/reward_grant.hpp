#pragma once
// The one way a reward reaches the profile. Whoever takes the payment (a chest key, gems, a spin
// ticket, a won level) credits the reward with these, inside the same transaction as the spend,
// and then shows the dialog with the records it credited; the dialogs only display marked records.
//
//     auto params = std::make_shared<RewardParams>();
//     {
//         engine::Prefs::Transaction tx;
//         DataManager::I().SpendEpicKey(1, "TabChestEpic");
//         params->OnGetEpicData();
//         GrantRewards(params->listData);
//         tx.Commit();
//     }
//     DialogManager::Show(DialogIndex::PopupShowReward, params);
#include <string>
#include <vector>

#include "progression/card_data.hpp"

namespace kf {

// The analytics location of the reveal's records.
inline constexpr const char* kRewardLocation = "PopupShowReward";

// Credits the record once and marks it: coins, gems, keys, spin tickets, stones or hero fragments
// through the player data store. A record already marked credits nothing. False when the kind is
// unknown (nothing is credited and the record stays unmarked).
bool GrantReward(Popup::ShowReward::CardData& card, const std::string& location = kRewardLocation);

// GrantReward for every record of the list, in one transaction (joining the caller's).
void GrantRewards(std::vector<Popup::ShowReward::CardData>& list, const std::string& location = kRewardLocation);

}  // namespace kf
