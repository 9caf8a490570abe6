/*
 * Steps a 64-bit linear congruential state, scrambles it to 32 bits and maps that output onto
 * integer and float ranges. The two shared generators keep separate states, so draws from one
 * leave the other's sequence alone.
 */
#include "engine/base/random.hpp"

namespace kf::engine {

Random::Random(uint64_t seed, uint64_t stream) { Seed(seed, stream); }

void Random::Seed(uint64_t seed, uint64_t stream) {
    state_ = 0;
    // The low bit is forced on because the generator needs an odd increment for its full period;
    // stream 11 gives 23.
    inc_ = (stream << 1u) | 1u;
    NextU32();
    state_ += seed;
    NextU32();
}

uint32_t Random::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the shift below 32: when rot is 0, (32 - 0) & 31 is 0.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    // Rejection sampling keeps every value equally likely.
    uint32_t threshold = (0u - span) % span;
    // For a span of 10 the threshold is 2^32 % 10 = 6, so draws 0 to 5 are repeated.
    uint32_t r;
    do {
        r = NextU32();
    } while (r < threshold);
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 bits of mantissa mapped onto [0, 1] inclusive.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float a, float b) { return a + (b - a) * value(); }

Random& Random::Game() {
    static Random r(1, 11);
    return r;
}

Random& Random::Cosmetic() {
    static Random r(2, 23);
    return r;
}

void Random::SeedAll(uint64_t seed) {
    Game().Seed(seed, 11);
    Cosmetic().Seed(seed ^ 0x9E3779B97F4A7C15ULL, 23);
}

}  // namespace kf::engine
