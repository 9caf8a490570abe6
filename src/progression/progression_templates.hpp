#pragma once
// The object templates of the reward screens: the reveal dialog "ui/Dialog/PopupShowReward" with
// its big card and its summary tiles. The single-reward dialog of the store reuses the big card.
#include <string>

#include "engine/base/math.hpp"

namespace kf::engine {
class GameObject;
class Transform;
}  // namespace kf::engine

namespace kf::Popup::ShowReward {
class CardItem;
class CardItem2;
}  // namespace kf::Popup::ShowReward

namespace kf {

class ProgressionTemplates {
public:
    // Registers every template whose path is still free, and the card's skeleton.
    static void EnsureRegistered();
    // The big reward card (skeleton, content layer, item and hero layers) at `pos`.
    static Popup::ShowReward::CardItem* BuildCard(engine::Transform* parent, engine::Vector2 pos);
    // One small summary tile (card background, item or portrait, amount) at `pos`.
    static Popup::ShowReward::CardItem2* BuildTile(engine::Transform* parent, int index, engine::Vector2 pos);
    // The reveal dialog, for the dialog pool and for tests.
    static engine::GameObject* BuildPopupShowReward(engine::Transform* parent);
};

}  // namespace kf
