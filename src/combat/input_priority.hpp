#pragma once
// The order in which the player's fighter takes the skill buttons of a frame while it stands, walks
// or finishes its combo: block (held), charge energy, energy blast, ultimate, ultra.
namespace kf {

class BaseCharacter;
class InputManager;

// What a pressed energy blast does when its state refuses the fighter: standing and walking end the
// frame's check there; the end of a combo goes on to the ultimate and the ultra.
enum class RefusedBlast { EndsTheCheck, FallsThrough };

// Enters the state of the first skill button held in that order whose state exists (the blast,
// ultimate and ultra also only when their state lets the fighter in). True when the frame's check is
// over: a state was entered, or a refused blast ended it.
bool TakeSkillInput(BaseCharacter& fighter, const InputManager& in, RefusedBlast refusedBlast);

}  // namespace kf
