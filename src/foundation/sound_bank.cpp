/*
 * Looks a clip name up in two stages: a table of registered clips, then a replaceable fallback
 * that starts out as the synthesiser. Find runs both stages, while FindRegistered stops at the
 * table. Table and fallback are shared by the whole program and used without a lock, so callers on
 * several threads must arrange their own.
 */
#include "foundation/sound_bank.hpp"

#include <map>

#include "art/sound_bank.hpp"

namespace kf {

namespace {
// Built on first use, so registering from another file's static initialiser works; std::less<>
// lets find take a string_view without making a string.
std::map<std::string, SoundBank::Clip, std::less<>>& Clips() {
    static std::map<std::string, SoundBank::Clip, std::less<>> clips;
    return clips;
}

SoundBank::Fallback& CurrentFallback() {
    static SoundBank::Fallback fallback = SoundBank::Synthesised;
    return fallback;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
}  // namespace

void SoundBank::Register(std::string name, Clip clip) {
    // A null clip removes the entry, so the name goes to the fallback again.
    if (!clip) {
        Clips().erase(name);
        return;
    }
    Clips()[std::move(name)] = std::move(clip);
}

SoundBank::Clip SoundBank::FindRegistered(std::string_view name) {
    auto it = Clips().find(name);
    return it == Clips().end() ? nullptr : it->second;
}

SoundBank::Clip SoundBank::Find(std::string_view name) {
    if (Clip c = FindRegistered(name)) return c;
    // Calling an empty std::function would throw, so a null fallback ends here.
    if (name.empty() || !CurrentFallback()) return nullptr;
    return CurrentFallback()(name);
}

void SoundBank::Clear() { Clips().clear(); }

void SoundBank::SetFallback(Fallback fallback) { CurrentFallback() = std::move(fallback); }

void SoundBank::UseSynthesiser() { CurrentFallback() = Synthesised; }

SoundBank::Clip SoundBank::Synthesised(std::string_view name) {
    if (StartsWith(name, "Menu/")) {
        const std::string_view cue = name.substr(5);
        for (int i = 0; i < art::SoundBank::kMenuSoundCount; ++i)
            if (cue == art::SoundBank::MenuName(i)) return art::SoundBank::Menu(i);
        return nullptr;
    }
    if (StartsWith(name, "Music/")) {
        const std::string_view track = name.substr(6);
        for (int i = 0; i < art::SoundBank::kMusicCount; ++i)
            if (track == art::SoundBank::MusicName(i)) return art::SoundBank::Music(i);
        return nullptr;
    }
    // "Sounds/Battle/aurex/ATK_1" leaves the cue "ATK_1"; a name without a slash is itself the
    // cue.
    const size_t slash = name.rfind('/');
    const std::string_view cue = slash == std::string_view::npos ? name : name.substr(slash + 1);
    for (int i = 1; i < art::SoundBank::kFighterSoundCount; ++i)
        if (cue == art::SoundBank::FighterName(i)) return art::SoundBank::Fighter(i);
    return nullptr;
}

}  // namespace kf
