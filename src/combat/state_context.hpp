#pragma once
// A fight state's view of its fighter and the helpers the block, counter, dash, charge, blast, strong
// attack, hit, dead and win states share (trail colour, maximum KI, timed spawns at a body offset,
// state changes by slot), with the links to the player's buttons, the enemy's AI, the fighter's
// transformation and the battle's notices (CombatStateLinks).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/basic_state.hpp"
#include "combat/npc_brain.hpp"
#include "combat/player_buttons.hpp"
#include "combat/state_scope.hpp"
#include "engine/base/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "foundation/audio_handle.hpp"

namespace kf {

class BaseCharacter;
class FighterMoveController2D;
class FighterEffectSpam;

// What the states ask of the fighter classes. Every link may be left empty (tests fill them): the
// states then read the player's input record, ask the enemy's AIControl, call the fighter's
// PowerUpLevel, show the notice on the battle's InputNote and tell the battle HUD; without an input
// record there are no buttons, and without an AIControl a stand-in returns the fighter to idle.
struct CombatStateLinks {
    std::function<PlayerButtons()> buttons;
    std::function<NpcBrain*()> brain;
    std::function<void()> powerUpLevel;
    // A localized notice for the player ("Other.FullKi").
    std::function<void(std::string_view key)> showNotice;
    // The defeated fighter lies on the ground: the battle HUD may go on.
    std::function<void()> showDeadOne;
};

// A state's view of its fighter and the helpers the states share.
class StateContext {
public:
    StateContext(BaseCharacter& fighter, bool isPlayer, CombatStateLinks links);
    StateContext(const StateContext&) = delete;
    StateContext& operator=(const StateContext&) = delete;

    BaseCharacter& f;
    const bool isPlayer;
    CombatStateLinks links;
    StateScope scope;

    static float Dt();
    FighterMoveController2D* Mover() const;
    FighterEffectSpam* Effects() const;
    // Grounded by the mover; a fighter without one stands on the ground.
    bool Grounded() const;
    bool BecameGrounded() const;
    void Play(std::string_view anim) const;
    void Sound(SoundIndex sound) const;

    PlayerButtons Buttons() const;
    // The enemy's AI, or the stand-in; never null.
    NpcBrain& Brain();
    void PowerUpLevel();
    void Notice(std::string_view key) const;
    void ShowDeadOne() const;

    BasicState* State(StateSlot slot) const;
    // Changes to the registered state of that slot; false when there is none.
    bool ChangeTo(StateSlot slot) const;

    // The maximum KI of the active power data by the side's formula.
    float MaxKI() const;
    // The trail colour: the player's hero's rank colour (white when unknown), the enemy's ghostColor.
    engine::Color TrailColor() const;
    void TrailOn() const;
    void TrailOff() const;
    // Stops every move that tweens of other states still drive on the fighter.
    void KillForeignMoves() const;

    // An instance of the template placed at the body offset with its right axis along rightAxis;
    // its skill component is started with the fighter as owner when startSkill is set. Null when
    // the template or the spawner is missing.
    engine::Transform* SpawnAtBody(const std::string& prefab, engine::Vector3 offset, engine::Vector3 rightAxis,
                                   bool startSkill) const;
    // Gives the kept instances back to the pool.
    void DespawnKept(std::vector<engine::Ref<engine::Transform>>& kept) const;

private:
    class StandInBrain;
    std::unique_ptr<NpcBrain> standIn_;
    std::unique_ptr<NpcBrain> aiForward_;
};

// Turns a transform so that its right axis points along dir (nothing for a zero dir).
void PointRightAxis(engine::Transform* t, engine::Vector3 dir);

}  // namespace kf
