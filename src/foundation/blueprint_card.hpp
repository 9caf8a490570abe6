#pragma once
// A reward card of the blueprint popup and the reward it shows (fragments of one hero).
#include "engine/base/math.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kf {

struct BlueprintItem {
    int id = 0;  // hero id
    int value = 0;
};

struct BlueprintCard {
    engine::Ref<engine::GameObject> objReward;
    engine::Ref<engine::Image> imgRewardRank;
    engine::Ref<engine::Image> imgRewardIcon;
    engine::Ref<engine::Image> imgRewardCardBg;
    engine::Ref<engine::Text> txtRewardValue;

    // The hero's portrait and the amount; the rank and background pictures stay as they are.
    void Show(const BlueprintItem& item);
    // Moves the card to a world position first.
    void Show(const BlueprintItem& item, engine::Vector3 position);
    void Off();
};

}  // namespace kf
