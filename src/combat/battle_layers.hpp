#pragma once
// The battle's object layers: the fighters' body boxes, the skill objects either side launches and
// the map. The engine only knows layers by number; RegisterNames gives these their names.
namespace kf {

struct BattleLayers {
    static constexpr int Player = 8;        // the player's fighter body boxes
    static constexpr int Enemy = 9;         // the enemy's
    static constexpr int PlayerSkill = 10;  // skill objects the player's side launches
    static constexpr int EnemySkill = 11;   // skill objects the enemy's side launches
    static constexpr int Map = 12;

    // Names the layers "Player", "Enemy", "PlayerSkill", "EnemySkill" and "Map" (idempotent).
    static void RegisterNames();
};

}  // namespace kf
