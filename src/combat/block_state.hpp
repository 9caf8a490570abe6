#pragma once
// The block: the fighter stands guarded, and blows that cannot break a block cost a tenth of their
// damage and cause no reaction. The player blocks while the block button is held; the enemy for a
// guard time its AI gives.
#include "combat/combat_state_kit.hpp"

namespace kf {

// What both sides' blocks do.
class BlockStateBase : public BasicState {
public:
    void EnterState() override;
    // A blow was taken while blocking.
    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExitState() override;

protected:
    BlockStateBase(BaseCharacter& parent, bool isPlayer, const CombatStateLinks& links);
    StateContext _parent;
};

class PlayerBlockState : public BlockStateBase {
public:
    PlayerBlockState(BaseCharacter& parent, const CombatStateLinks& links);
    void CheckNextState() override;
};

class NPCBlockState : public BlockStateBase {
public:
    NPCBlockState(BaseCharacter& parent, const CombatStateLinks& links);
    // Seconds of guard left; never reset on entry, so a leftover guard lengthens the next block.
    float blockTime = 0;

    void ReloadState(const ReloadStateParam* reloadData) override;
    void ExcuseState() override;
    void CheckNextState() override;
    // Raises the guard time to time; never shortens it.
    void SetBlockTime(float time);
};

}  // namespace kf
