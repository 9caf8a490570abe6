#pragma once
// A main-scene stand-in for the menu screens: the view and dialog layers under a canvas with the
// loading curtain, the real templates of the foundation and the menus, audible menu sounds, a fake
// notification facility and the shipped text tables.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/core.hpp"
#include "engine/core/templates.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_scenes.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/foundation_templates.hpp"
#include "foundation/progress_fixture.hpp"
#include "foundation/sound_bank.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_templates.hpp"
#include "menus/stats_and_settings_templates.hpp"
#include "support/engine_test.hpp"

namespace kf::test {

class MenusTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        engine::Localization::Reset();
        engine::Templates::Clear();
        ViewManager::stackView.clear();
        SoundBank::Clear();
        SoundBank::SetFallback(nullptr);
        for (const char* n : {"Menu/CLICK", "Menu/BACK", "Menu/CHOOSE"}) SoundBank::Register(n, Tone(n, 0.5f));
        SoundBank::Register("Music/MENU", Tone("Music/MENU", 5.0f));
        FlowScenes::RegisterTemplates();
        StatsAndSettingsTemplates::EnsureRegistered();
        MenuTemplates::EnsureRegistered();
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Engine::I().Reset();
        engine::Templates::Clear();
        engine::Localization::Reset();
        SoundBank::Clear();
        SoundBank::UseSynthesiser();
        ProgressTest::TearDown();
    }

    static std::shared_ptr<engine::AudioClip> Tone(const std::string& name, float seconds) {
        const int rate = 8000;
        return engine::AudioClip::FromSamples(name, std::vector<int16_t>(static_cast<size_t>(rate * seconds), 1000), 1,
                                              rate);
    }

    // The view and dialog layers, starting on `first`.
    ScreenLayers MakeLayers(ViewIndex first = ViewIndex::EmptyView) {
        ScreenLayers layers = FoundationTemplates::BuildScreenLayers(canvas->transform(), first);
        Step(4);
        return layers;
    }

    static AudioManager& Audio() { return AudioManager::I(); }
    // Whether a menu sound is sounding now (cleared by StopSounds).
    static bool Sounding(MenuSoundIndex s) {
        auto& sound = Audio().sounds[static_cast<size_t>(s)];
        return sound.source && sound.source->isPlaying();
    }
    static void StopSounds() {
        for (auto& s : Audio().sounds)
            if (s.source) s.source->Stop();
    }

    engine::GameObject* canvas = nullptr;
};

}  // namespace kf::test
