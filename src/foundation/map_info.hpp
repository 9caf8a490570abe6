#pragma once
// The bounds of a battle arena and its two spawn points, authored on each map template (tag "MAP").
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace kf::engine {
class GameObject;
}

namespace kf {

class MapInfo : public engine::Component {
public:
    // Gives a built arena of that map (art's ArenaBuilder) its MapInfo: the arena's edges and its
    // "p1SpawmPoint" and "p2SpawmPoint" children.
    static MapInfo* AddTo(engine::GameObject* arena, int mapId);

    float left = -20;
    float right = 20;
    float sky = 12;
    float ground = 0;
    engine::Ref<engine::Transform> p2SpawmPoint;  // where the opponent's fighter stands
    engine::Ref<engine::Transform> p1SpawmPoint;  // where the player's fighter stands
};

}  // namespace kf
