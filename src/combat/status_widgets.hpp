#pragma once
// The working parts of a side's status panel, kept apart from its pictures: the two-digit counter of
// hits taken in a row, the HP bar with the trailing damage bar that catches up after a pause, and a
// member button's switch delay. The panel maps them to its images and texts.
#include <string>

namespace kf {

// Hits this side took in a row. A hit within hitTimer of the last continues the series; while the
// attacker is in an ultimate or ultra a second more is allowed.
class HitCounter {
public:
    // The counter has two digits: a longer series shows 99 and goes on counting.
    static constexpr int kMaxShown = 99;
    float hitTimer = 0.5f;

    // Counts a hit at game time t.
    void Count(float t, bool attackerInStrongSkill);
    int hitCount() const { return hitCount_; }
    int shown() const { return hitCount_ < kMaxShown ? hitCount_ : kMaxShown; }
    int unitsDigit() const { return shown() % 10; }
    int tensDigit() const { return shown() / 10; }

private:
    float lastHitTime_ = -1000.0f;
    int hitCount_ = 0;
};

// The HP bar and the trailing bar behind it, as fills 0..1.
class TrailingHpBar {
public:
    static constexpr float DelayTime = 0.8f;
    static constexpr float kDrainPerSecond = 0.3f;

    float hpFill = 1;
    float delayFill = 1;
    float mLastTime = 0;

    // A new HP ratio: after a heal or a finished pause the trailing bar first joins the HP bar.
    void SetHp(float hp);
    // The pause runs down, then the trailing bar drains toward the HP bar.
    void Tick(float deltaTime);
};

// A member button's switch delay.
class SwitchDelay {
public:
    float _delay = 0;
    float _defaultDelay = 0;

    // Starts the delay when the member can still be chosen.
    void Start(float seconds, bool canSelect);
    bool running() const { return _delay > 0; }
    // One frame of the delay; true in the frame it ends.
    bool Tick(float deltaTime);
    // The overlay's fill and the seconds shown ("" once ended).
    float fill() const { return _delay > 0 && _defaultDelay > 0 ? _delay / _defaultDelay : 0.0f; }
    std::string text() const;
};

}  // namespace kf
