// Vibration requests reach the chosen backend; empty ones are dropped.
#include "engine/platform/haptics.hpp"

#include <gtest/gtest.h>

using namespace kf::engine;

TEST(Haptics, RequestsReachTheBackendAndEmptyOnesAreDropped) {
    auto rec = std::make_unique<RecordingHaptics>();
    RecordingHaptics* r = rec.get();
    Haptics::Use(std::move(rec));
    for (int ms : {40, 0, -5, 300}) Haptics::Vibrate(ms);
    EXPECT_EQ(r->requests, (std::vector<int>{40, 300}));
    Haptics::Use(nullptr);
    // Without SDL's controller subsystem the default backend quietly does nothing.
    Haptics::Vibrate(100);
}
