#pragma once
// The moves every menu screen makes the same way: a switch through the in-menu loading curtain,
// the curtain lifted after a walk-in, an advert readied, the menu music kept going, and the
// message that explains a locked feature and offers the way to the story map.
#include <functional>
#include <string>

#include "foundation/audio_manager.hpp"
#include "foundation/view.hpp"

namespace kf::menuroad {

// Fades the curtain in and, once it covers the screen, runs then (at once without a curtain).
void ThroughCurtain(std::function<void()> then);
// Fades the curtain in and switches to the view.
void SwitchThroughCurtain(ViewIndex view);
// Fades the curtain out (after a walk-in).
void LiftCurtain();
// Asks for an interstitial to be loaded in advance.
void RequestInterstitial();
// Plays the music unless some music is playing already.
void PlayMusicIfQuiet(MusicIndex music);
// "Other.WarningFeature" for the feature named by featureKey, unlocked at level total `need`; its
// option goes through the curtain to the chapter map.
void ShowFeatureLocked(int need, const std::string& featureKey);

}  // namespace kf::menuroad
