#pragma once
// A simple player for the player's fighter, fed through the same named inputs a person uses: it walks
// in, attacks and presses on in the combo windows, blocks while the enemy strikes nearby, and taps
// quickly during a beam clash. Its choices come from its own seeded stream, so a battle it plays is
// the same on every run.
#include <set>
#include <string>
#include <string_view>

#include "engine/base/random.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"

namespace kf {

class PlayerControl;

class FighterBot final : public engine::InputSource {
public:
    // Distance below which the bot strikes instead of walking, and below which it guards.
    float attackRange = 2.2f;
    float guardRange = 3.5f;
    int guardChance = 45;  // percent of enemy attacks it guards against
    int guardFrames = 24;

    FighterBot(PlayerControl* player, uint64_t seed);

    void Advance() override;
    bool ButtonHeld(std::string_view button) const override;
    float Axis(std::string_view axis) const override;

private:
    void Press(const std::string& button);
    void Hold(const std::string& button) { held_.insert(button); }
    bool EnemyStriking() const;
    bool InClash() const;

    engine::Ref<PlayerControl> player_;
    engine::Random rng_;
    std::set<std::string, std::less<>> held_;
    std::set<std::string, std::less<>> last_;
    float horizontal_ = 0;
    int guardLeft_ = 0;
    bool decidedOnStrike_ = false;
};

}  // namespace kf
