/*
 * Keeps hit series, damage bars and switch delays on time handed in by the caller: Count takes a
 * point in time, the Tick methods elapsed seconds.
 */
#include "combat/status_widgets.hpp"

#include <algorithm>

#include "combat/input_note.hpp"
#include "engine/base/log.hpp"

namespace kf {

void HitCounter::Count(float t, bool attackerInStrongSkill) {
    // With hitTimer 0.5, a hit after 1.2 seconds continues the series during a strong skill and
    // otherwise restarts it at 1.
    if (attackerInStrongSkill && t - lastHitTime_ < hitTimer + 1.0f) {
        engine::log::Infof("----------------------------------->> skip time combo, hit:{}", hitCount_);
        ++hitCount_;
    } else if (t - lastHitTime_ < hitTimer) {
        ++hitCount_;
    } else {
        hitCount_ = 1;
    }
    lastHitTime_ = t;
}

void TrailingHpBar::SetHp(float hp) {
    // Compares the old fill, so this must precede the assignment. Hits within the pause leave
    // delayFill alone and restart the pause.
    if (hpFill > delayFill || mLastTime < 0) delayFill = hpFill;
    mLastTime = DelayTime;
    hpFill = hp;
}

void TrailingHpBar::Tick(float deltaTime) {
    mLastTime -= deltaTime;
    if (mLastTime < 0) delayFill = std::max(hpFill, delayFill - kDrainPerSecond * deltaTime);
}

void SwitchDelay::Start(float seconds, bool canSelect) {
    if (!canSelect) return;
    _delay = seconds;
    _defaultDelay = seconds;
}

bool SwitchDelay::Tick(float deltaTime) {
    // An ended delay returns false, so the end is reported once.
    if (_delay <= 0) return false;
    _delay -= deltaTime;
    return _delay <= 0;
}

std::string SwitchDelay::text() const { return _delay > 0 ? FormatSecondsOneDecimal(_delay) : std::string{}; }

}  // namespace kf
