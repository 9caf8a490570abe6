/*
 * Plays menu effects and music from two tables, each entry owning a looked-up clip and a source on
 * a child object. Awake fills empty tables with defaults and creates the sources; PlaySound and
 * PlayMusic then check the player's setting, make sure the sources exist and search the table by
 * index. Clips are resolved in two stages, registered ones when the source is attached and the
 * rest on first play. currentMusic links PlayMusic to StopMusic, so one track is stopped before
 * the next begins.
 */
#include "foundation/audio_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/sound_bank.hpp"

namespace kf {

// These strings are also the last part of the default clip names, so changing one changes which
// clip is looked up in the bank.
const char* ToString(MenuSoundIndex index) {
    switch (index) {
        case MenuSoundIndex::None:
            return "None";
        case MenuSoundIndex::BACK:
            return "BACK";
        case MenuSoundIndex::FIGHT:
            return "FIGHT";
        case MenuSoundIndex::READY:
            return "READY";
        case MenuSoundIndex::KO:
            return "KO";
        case MenuSoundIndex::CLICK:
            return "CLICK";
        case MenuSoundIndex::CHOOSE:
            return "CHOOSE";
        case MenuSoundIndex::SPIN:
            return "SPIN";
        case MenuSoundIndex::UPGRADE:
            return "UPGRADE";
        case MenuSoundIndex::UNLOCK:
            return "UNLOCK";
        case MenuSoundIndex::OPEN_CHEST:
            return "OPEN_CHEST";
        case MenuSoundIndex::YOU_WIN:
            return "YOU_WIN";
        case MenuSoundIndex::YOU_LOSE:
            return "YOU_LOSE";
        case MenuSoundIndex::STAR_0:
            return "STAR_0";
        case MenuSoundIndex::STAR_1:
            return "STAR_1";
        case MenuSoundIndex::STAR_2:
            return "STAR_2";
        case MenuSoundIndex::POPUP_WIN:
            return "POPUP_WIN";
        case MenuSoundIndex::POPUP_LOSE:
            return "POPUP_LOSE";
        case MenuSoundIndex::OPEN_CARD:
            return "OPEN_CARD";
        case MenuSoundIndex::COIN:
            return "COIN";
        case MenuSoundIndex::OPEN_CARD_FREE:
            return "OPEN_CARD_FREE";
        case MenuSoundIndex::HIT_FINAL:
            return "HIT_FINAL";
        case MenuSoundIndex::CHAR_SELECTED:
            return "CHAR_SELECTED";
    }
    // Reached by a value that has no case above, such as an integer cast to the enum.
    return "None";
}

const char* ToString(MusicIndex index) {
    switch (index) {
        case MusicIndex::None:
            return "None";
        case MusicIndex::MENU:
            return "MENU";
        case MusicIndex::WORLDMAP:
            return "WORLDMAP";
        case MusicIndex::PREPARE:
            return "PREPARE";
        case MusicIndex::BATTLE:
            return "BATTLE";
        case MusicIndex::TOURNAMENT:
            return "TOURNAMENT";
        case MusicIndex::GAME_2:
            return "GAME_2";
        case MusicIndex::GAME_3:
            return "GAME_3";
    }
    return "None";
}

namespace {
// The entry's clip, or the bank's clip of its name (a clip synthesised after the table was made).
std::shared_ptr<const engine::AudioClip> Resolve(std::shared_ptr<const engine::AudioClip>& clip,
                                                 const std::string& name) {
    // The clip is taken by reference, so a successful lookup is stored in the entry and not
    // repeated. A failed one leaves it null and is tried again at the next play.
    if (!clip && !name.empty()) clip = SoundBank::Find(name);
    return clip;
}

// Volume, pitch, then play from the start; a source with no clip stays silent.
void PlayOn(engine::AudioSource* src, const std::shared_ptr<const engine::AudioClip>& clip, float volume, float pitch) {
    if (!src || !clip) return;
    if (src->clip != clip) src->clip = clip;
    src->SetVolume(volume);
    src->SetPitch(pitch);
    src->Play();
}
}  // namespace

// Sources get the clips that exist already; a synthesised one is made when it is first played.
void MenuSound::SetSource(engine::AudioSource* _source) {
    source = _source;
    if (_source) _source->clip = clip ? clip : SoundBank::FindRegistered(clipName);
}

void MenuSound::Play() { PlayOn(source.Get(), Resolve(clip, clipName), volume, pitch); }

void Music::SetSource(engine::AudioSource* _source) {
    source = _source;
    if (!_source) return;
    _source->clip = clip ? clip : SoundBank::FindRegistered(clipName);
    // Music repeats until Stop is called; menu effects leave the source's loop setting alone.
    _source->loop = true;
}

void Music::Play() { PlayOn(source.Get(), Resolve(clip, clipName), volume, pitch); }

bool Music::isPlaying() const {
    auto* src = source.Get();
    return src && src->isPlaying();
}

void Music::Stop() {
    if (auto* src = source.Get()) src->Stop();
}

std::vector<MenuSound> AudioManager::DefaultSounds() {
    std::vector<MenuSound> out;
    // Covers every integer from BACK to CHAR_SELECTED. An index added outside that range gets no
    // entry, and one inside it without a case in ToString would be given the clip name
    // "Menu/None".
    for (int i = static_cast<int>(MenuSoundIndex::BACK); i <= static_cast<int>(MenuSoundIndex::CHAR_SELECTED); ++i) {
        MenuSound s;
        s.soundIndex = static_cast<MenuSoundIndex>(i);
        s.clipName = std::string("Menu/") + ToString(s.soundIndex);
        out.push_back(std::move(s));
    }
    return out;
}

std::vector<Music> AudioManager::DefaultMusics() {
    std::vector<Music> out;
    for (int i = static_cast<int>(MusicIndex::MENU); i <= static_cast<int>(MusicIndex::GAME_3); ++i) {
        Music m;
        m.musicIndex = static_cast<MusicIndex>(i);
        // For example, MusicIndex::BATTLE gives "Music/BATTLE".
        m.clipName = std::string("Music/") + ToString(m.musicIndex);
        m.volume = 0.6f;  // quiet under the effects
        out.push_back(std::move(m));
    }
    return out;
}

void AudioManager::Awake() {
    // One player for the whole run: the menu music started at boot goes on into the menu scene.
    if (!transform()->parent()) engine::SceneManager::DontDestroyOnLoad(gameObject());
    // A manager made by its accessor has no scene data: it plays the game's own tables.
    if (sounds.empty()) sounds = DefaultSounds();
    // Each table is checked separately, so a scene that supplies only sounds still gets the
    // default music.
    if (musics.empty()) musics = DefaultMusics();
    EnsureSources();
}

// Gives sources to entries added to the tables after Awake.
void AudioManager::Start() { EnsureSources(); }

// Can be called repeatedly, since entries that already have a source are skipped. The new objects
// are children of the manager, so they persist with it across scene loads.
void AudioManager::EnsureSources() {
    for (size_t i = 0; i < sounds.size(); ++i) {
        if (sounds[i].source) continue;
        auto* go = engine::GameObject::Create("sound_" + std::to_string(i), transform());
        sounds[i].SetSource(go->AddComponent<engine::AudioSource>());
    }
    for (size_t i = 0; i < musics.size(); ++i) {
        if (musics[i].source) continue;
        auto* go = engine::GameObject::Create("music_" + std::to_string(i), transform());
        musics[i].SetSource(go->AddComponent<engine::AudioSource>());
    }
}

void AudioManager::PlaySound(MenuSoundIndex _index) {
    // The setting is read at each call, so a change applies from the next sound without rebuilding
    // anything.
    if (!DataManager::I().isSoundOn()) return;
    EnsureSources();
    for (auto& s : sounds) {
        // The first entry with the index is played; an index not in the table plays nothing.
        if (s.soundIndex != _index) continue;
        s.Play();
        return;
    }
}

void AudioManager::PlayMusic(MusicIndex _index) {
    if (!DataManager::I().isMusicOn()) return;
    // Must come before currentMusic changes, because StopMusic uses it to find the track to stop.
    // Asking for the track already playing therefore starts it again from the beginning.
    StopMusic();
    EnsureSources();
    for (auto& m : musics) {
        if (m.musicIndex != _index) continue;
        m.Play();
        // Set only when an entry was found. For an index not in the table the old track has been
        // stopped and currentMusic keeps its former value.
        currentMusic = _index;
        return;
    }
}

// currentMusic is not cleared here, so a second call just stops the same source again.
void AudioManager::StopMusic() {
    for (auto& m : musics) {
        if (m.musicIndex != currentMusic) continue;
        m.Stop();
        return;
    }
}

bool AudioManager::isMusicPlaying() {
    const int at = static_cast<int>(currentMusic);
    if (at < 0 || at >= static_cast<int>(musics.size())) return false;
    return musics[static_cast<size_t>(at)].isPlaying();
}

}  // namespace kf
