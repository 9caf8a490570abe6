/*
 * Holds a fighter in its guard, with sound, pose, facing and clean-up shared by both sides. The
 * player's version lasts while the button is held. The NPC's runs on a countdown that SetBlockTime
 * fills, ExcuseState drains and CheckNextState tests.
 */
#include "combat/block_state.hpp"

#include "combat/base_character.hpp"

namespace kf {

BlockStateBase::BlockStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links)
    : BasicState(StateID::BlockStateID), _parent(parent, isPlayer, links) {}

void BlockStateBase::EnterState() {
    _parent.Sound(SoundIndex::JUMP);
    _parent.Play("Block");
}

void BlockStateBase::ReloadState(const ReloadStateParam* /*reloadData*/) { _parent.f.ForceFacingEnemy(); }

void BlockStateBase::ExitState() { _parent.scope.EndVisit(); }

PlayerBlockState::PlayerBlockState(BaseCharacter& parent, const CombatStateLinks& links)
    : BlockStateBase(parent, true, links) {}

void PlayerBlockState::CheckNextState() {
    if (!_parent.Buttons().blockHold) _parent.ChangeTo(StateSlot::idle);
}

NPCBlockState::NPCBlockState(BaseCharacter& parent, const CombatStateLinks& links)
    : BlockStateBase(parent, false, links) {}

void NPCBlockState::ReloadState(const ReloadStateParam* reloadData) {
    BlockStateBase::ReloadState(reloadData);
    _parent.Brain().BlockStateThinking();
}

void NPCBlockState::ExcuseState() { blockTime -= StateContext::Dt(); }

void NPCBlockState::CheckNextState() {
    // The test is strict, so a blockTime of exactly 0 holds the block for one more tick. The brain
    // ends the task; no state is changed directly here.
    if (blockTime < 0) _parent.Brain().EndCurrentTask();
}

void NPCBlockState::SetBlockTime(float time) {
    // Requests never shorten or add up: with 0.5 left, 0.3 is ignored and 0.8 replaces it.
    if (time > blockTime) blockTime = time;
}

}  // namespace kf
