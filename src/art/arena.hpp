#pragma once
// The battle arenas: one map object per row of the battle-map table, each with its own mood and
// three or four parallax layers (sky with sun or moon glow, distant silhouettes, middle ground,
// the ground strip) drawn darker and less saturated than the fighters. The map object carries the
// tag "MAP" and the two spawn points; the game adds what it keeps on a map (its MapInfo).
#include <functional>
#include <string>

#include "engine/base/math.hpp"

namespace kf::engine {
class GameObject;
class Transform;
}  // namespace kf::engine

namespace kf::art {

class ArenaBuilder {
public:
    static constexpr int kArenaCount = 8;

    struct Bounds {
        float left, right, sky, ground;
        engine::Vector2 p1Spawn, p2Spawn;
    };

    // Builds the arena for a map id (ids past the last arena wrap around). The root is named after
    // the map's template ("Map_01"), tagged "MAP", and holds "Sky", "Far", "Mid", "Ground" and
    // "Ambient" layers plus "p1SpawmPoint" and "p2SpawmPoint".
    static engine::GameObject* Build(int mapId, engine::Transform* parent);
    // What the game adds to each arena its template builds.
    using Finish = std::function<void(engine::GameObject* arena, int mapId)>;
    // Registers "Map/Map_01" … "Map/Map_08" with the object templates (idempotent), each finished by
    // the game's finish after it is built.
    static void RegisterTemplates(const Finish& finish);
    // "Map_01" for map 0.
    static std::string PrefabName(int mapId);
    static std::string TemplatePath(int mapId) { return "Map/" + PrefabName(mapId); }
    // A short description of the arena's mood ("dawn plateau").
    static const char* Mood(int mapId);
    static Bounds BoundsOf(int mapId);
};

}  // namespace kf::art
