/*
 * Plays a fighter's sounds by looking up an index in a list of Sound entries, each pairing its
 * data with an audio source. InitAudio must run first, as it reads the sound setting and creates
 * the sources that LoadAudio later rebinds. While isMute is set, the play, stop, pause and resume
 * calls do nothing.
 */
#include "foundation/audio_handle.hpp"

#include "engine/core/game_object.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/sound_bank.hpp"

namespace kf {

void Sound::SetSoundData(SoundData _data) {
    soundData = std::move(_data);
    Bind();
}

void Sound::SetSource(engine::AudioSource* _source) {
    source = _source;
    Bind();
}

// Called by both setters and does nothing until there is a source, so data and source may be set
// in either order.
void Sound::Bind() {
    auto* src = source.Get();
    if (!src) return;
    src->clip = SoundBank::FindRegistered(soundData.clip);  // a synthesised clip is made on first play
    src->loop = soundData.isLoop;
}

void Sound::Play() {
    auto* src = source.Get();
    if (!src) return;
    // Bind may have left the clip null because it was not yet registered; Find is the lookup that
    // can still supply it.
    if (!src->clip) src->clip = SoundBank::Find(soundData.clip);
    src->SetVolume(soundData.volume);  // also ends a running fade-out
    src->SetPitch(soundData.pitch);
    src->Play();
}

void Sound::Stop() {
    if (auto* src = source.Get()) src->Stop();
}

void Sound::StopSmooth() {
    auto* src = source.Get();
    if (!src) return;
    // The fade ends later, so the callback holds a Ref and checks it again instead of keeping the
    // raw pointer.
    engine::Ref<engine::AudioSource> ref = src;
    src->FadeTo(0.0f, kSmoothStopSeconds, [ref] {
        if (auto* s = ref.Get()) s->Stop();
    });
}

void Sound::Pause() {
    if (auto* src = source.Get()) src->Pause();
}

void Sound::Resume() {
    if (auto* src = source.Get()) src->Resume();
}

void AudioHandle::InitAudio(const std::vector<SoundData>& _soundList) {
    isMute = !DataManager::I().isSoundOn();
    if (isMute) return;
    sounds.clear();
    sounds.reserve(_soundList.size());
    for (size_t i = 0; i < _soundList.size(); ++i) {
        Sound sound(_soundList[i]);
        auto* go = engine::GameObject::Create(gameObject()->name + "_sound_" + std::to_string(i));
        sound.SetSource(go->AddComponent<engine::AudioSource>());
        sounds.push_back(std::move(sound));
    }
}

void AudioHandle::LoadAudio(const std::vector<SoundData>& _soundList) {
    if (isMute) return;
    // Pairs entries by position up to the shorter list: with 5 sources and 7 entries the last 2
    // are ignored, and with 3 entries the last 2 sources keep their old data.
    for (size_t i = 0; i < _soundList.size() && i < sounds.size(); ++i) sounds[i].SetSoundData(_soundList[i]);
}

Sound* AudioHandle::Find(SoundIndex index) {
    // If an index is listed twice, the first entry is the one used.
    for (auto& s : sounds)
        if (s.soundData.soundIndex == index) return &s;
    return nullptr;
}

void AudioHandle::PlaySound(SoundIndex _index) {
    if (isMute) return;
    if (Sound* s = Find(_index)) s->Play();
}

void AudioHandle::StopSound(SoundIndex _index) {
    if (isMute) return;
    if (Sound* s = Find(_index)) s->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex _index) {
    if (isMute) return;
    if (Sound* s = Find(_index)) s->StopSmooth();
}

void AudioHandle::PauseSound(SoundIndex) {
    if (isMute) return;
    for (auto& s : sounds) s.Pause();
}

void AudioHandle::ResumeSound(SoundIndex) {
    if (isMute) return;
    for (auto& s : sounds) s.Resume();
}

}  // namespace kf
