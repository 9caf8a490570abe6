#pragma once
// The list of reward records the reveal dialog shows, with the four standard lists: a common chest,
// an epic chest, ten epic chests at once and the story's star reward. Build a fresh record for every
// showing: the dialog keeps and extends the very list it is given.
#include <vector>

#include "foundation/dialog_params.hpp"
#include "progression/card_data.hpp"

namespace kf::Popup::ShowReward {

class RewardParams : public DialogParams {
public:
    std::vector<CardData> listData;

    // Coins 1000–2999, a hero with 3–5 fragments, one common stone.
    void OnGecCommonData();
    // Coins 5000–14999, three heroes with 5–9 fragments each, two epic stones.
    void OnGetEpicData();
    // Ten epic chests: each amount drawn once and multiplied by ten, twenty epic stones.
    void OnGetEpicDatax10();
    // The star reward: grows with the chapter the player has reached.
    void OnGetEpicData2();
};

}  // namespace kf::Popup::ShowReward
