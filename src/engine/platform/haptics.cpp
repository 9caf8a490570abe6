/*
 * Passes vibration requests to a single backend shared by the whole process. Until one is
 * installed, or after null is installed, the next request creates the SDL controller backend.
 */
#include "engine/platform/haptics.hpp"

#include <SDL.h>

#include <algorithm>

namespace kf::engine {
namespace {

std::unique_ptr<HapticsBackend>& Current() {
    static std::unique_ptr<HapticsBackend> backend;
    return backend;
}

}  // namespace

void ControllerHaptics::Rumble(int milliseconds) {
    // Without the controller subsystem there are no pads to query, so the request is dropped.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
        if (!SDL_IsGameController(i)) continue;
        // Only a controller the input module has opened; opening one here would steal its events.
        SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!pad) continue;
        const Uint16 strength = 0xC000;
        // Caps one request at five seconds: 8000 becomes 5000, while 200 passes unchanged.
        SDL_GameControllerRumble(pad, strength, strength, static_cast<Uint32>(std::min(milliseconds, 5000)));
        return;
    }
}

void Haptics::Vibrate(int milliseconds) {
    if (milliseconds <= 0) return;
    Backend().Rumble(milliseconds);
}

void Haptics::Use(std::unique_ptr<HapticsBackend> backend) { Current() = std::move(backend); }

HapticsBackend& Haptics::Backend() {
    auto& b = Current();
    if (!b) b = std::make_unique<ControllerHaptics>();
    return *b;
}

}  // namespace kf::engine
