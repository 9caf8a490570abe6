#pragma once
// What the enemy's AI asks of the enemy's block, dash and energy-blast states beyond the common state
// operations. Those states implement these next to BasicState; the AI finds them on the fighter's
// registered states and does nothing where a state does not offer them.
namespace kf {

// The block state: how long the guard is held.
class BlockTimeControl {
public:
    virtual ~BlockTimeControl() = default;
    // Holds the guard for this many seconds from now.
    virtual void SetBlockTime(float seconds) = 0;
    // Raises the guard time left to at least this many seconds.
    virtual void RaiseBlockTime(float atLeast) = 0;
};

// The teleport dash: a chained dash from the end of the current one.
class DashChainControl {
public:
    virtual ~DashChainControl() = default;
    virtual void ResetDash() = 0;
};

// The energy blast: another blast of the same series.
class BlastRepeatControl {
public:
    virtual ~BlastRepeatControl() = default;
    virtual void ResetMove() = 0;
};

}  // namespace kf
