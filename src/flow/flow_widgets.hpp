#pragma once
// Small builders for the game-flow screens (boot, loading covers, pause, battle HUD), laid out with
// the UI skin: nodes, labels, skinned buttons and filled bars.
#include <string>

#include "engine/base/math.hpp"

namespace kf::engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace kf::engine

namespace kf::flowui {

engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                         engine::Vector2 pos = {});
// A node covering its parent.
engine::GameObject* FullSizeNode(const std::string& name, engine::Transform* parent);
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos,
                    float fontSize, bool bold = false);
// A skinned button with a centred label; warm for the main action.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, engine::Vector2 pos, bool warm,
                           engine::Text** label, engine::Vector2 size = {260, 80});
// A bar: a dark rounded track with a filled image inside it; returns the fill.
engine::Image* Bar(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos,
                   engine::Color fill);
// A plain coloured rectangle.
engine::Image* AddColourImage(engine::GameObject* go, engine::Color color, float radius = 0);
// A screen guide's pointing hand: a bobbing arrow, pointing down from above the element it rests
// on (or up from below it), with a ring on the element; placed `y` above the parent's centre.
engine::GameObject* PointingHand(engine::Transform* parent, bool fromAbove, float y);

}  // namespace kf::flowui
