#pragma once
// The game's sound clips by name: "Menu/CLICK", "Music/MENU", and the fighters' cue names from
// their combat data ("Sounds/Battle/aurex/ATK_1"). A clip registered under a name wins; any other
// name is asked of the fallback, by default the game's synthesiser, which makes each clip the first
// time it is asked for. Players look their clips up when they play, so nothing is made before it
// is heard, and a name nobody can give stays silent.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.hpp"

namespace kf {

class SoundBank {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;
    using Fallback = std::function<Clip(std::string_view name)>;

    static void Register(std::string name, Clip clip);
    // The registered clip, else the fallback's; null when neither has one.
    static Clip Find(std::string_view name);
    // The registered clip only (never makes one).
    static Clip FindRegistered(std::string_view name);
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    // Forgets the registered clips.
    static void Clear();
    // Replaces the fallback; null leaves unregistered names silent.
    static void SetFallback(Fallback fallback);
    // Back to the synthesiser.
    static void UseSynthesiser();
    // The synthesiser's clip for a name: "Menu/<sound>", "Music/<track>", or a path ending in a
    // fighter cue ("…/HIT_3"); null for any other name.
    static Clip Synthesised(std::string_view name);
};

}  // namespace kf
