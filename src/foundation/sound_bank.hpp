#pragma once
// The game's sound clips by name. The synthesiser fills it at start-up ("Menu/CLICK", "Music/MENU",
// fighter cue names); players look their clips up when they play, so a clip registered late is
// still heard and a name with no clip stays silent.
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"

namespace kf {

class SoundBank {
public:
    static void Register(std::string name, std::shared_ptr<const engine::AudioClip> clip);
    // Null when no clip has that name.
    static std::shared_ptr<const engine::AudioClip> Find(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    static void Clear();
};

}  // namespace kf
