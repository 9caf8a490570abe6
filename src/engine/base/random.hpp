#pragma once
// Seeded random streams: the game stream decides fights, the cosmetic stream shakes and sparkles,
// so that a change of looks never changes the outcome of a fight.
#include <cstdint>

namespace kf::engine {

// A PCG32 generator (permuted congruential, 64-bit state, 32-bit output) with our own range mapping.
class Random {
public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL, uint64_t stream = 0xda3e39cb94b95bdbULL);
    void Seed(uint64_t seed, uint64_t stream = 0xda3e39cb94b95bdbULL);
    uint32_t NextU32();
    // Integer in [a, b); returns a when b <= a.
    int Range(int a, int b);
    // Float in [a, b], both ends included.
    float Range(float a, float b);
    // Float in [0, 1], both ends included.
    float value();

    // The stream that decides fights (AI rolls, drops, picks).
    static Random& Game();
    // The stream for looks only (shake, sparks, flicker).
    static Random& Cosmetic();
    // Seeds both shared streams from one number.
    static void SeedAll(uint64_t seed);

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 1;
};

}  // namespace kf::engine
