#include "foundation/sound_bank.hpp"

#include <map>

namespace kf {

namespace {
std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>>& Clips() {
    static std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> clips;
    return clips;
}
}  // namespace

void SoundBank::Register(std::string name, std::shared_ptr<const engine::AudioClip> clip) {
    if (!clip) {
        Clips().erase(name);
        return;
    }
    Clips()[std::move(name)] = std::move(clip);
}

std::shared_ptr<const engine::AudioClip> SoundBank::Find(std::string_view name) {
    auto it = Clips().find(name);
    return it == Clips().end() ? nullptr : it->second;
}

void SoundBank::Clear() { Clips().clear(); }

}  // namespace kf
