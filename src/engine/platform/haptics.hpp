#pragma once
// Short vibrations for hits and presses. The game decides whether vibration is switched on; the
// backend decides how to vibrate: controller rumble on the desktop, a recorder in tests.
#include <memory>
#include <vector>

namespace kf::engine {

// Something that can vibrate.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Rumble(int milliseconds) = 0;
};

// Rumbles the first open game controller through SDL; does nothing when none is open.
class ControllerHaptics : public HapticsBackend {
public:
    void Rumble(int milliseconds) override;
};

// Keeps every request (tests).
class RecordingHaptics : public HapticsBackend {
public:
    void Rumble(int milliseconds) override { requests.push_back(milliseconds); }
    std::vector<int> requests;
};

class Haptics {
public:
    // Vibrates for ms milliseconds (non-positive: nothing).
    static void Vibrate(int milliseconds);
    // Replaces the backend; null goes back to controller rumble.
    static void Use(std::unique_ptr<HapticsBackend> backend);
    static HapticsBackend& Backend();
};

}  // namespace kf::engine
