/*
 * Builds the game's audio in code: a sound is a Track layered from tones, noise, chords and kicks,
 * brought to a chosen peak and turned into a shared clip. A request passes a range check and looks
 * in one of three static caches; only an empty slot runs the matching maker, which picks its
 * recipe by index. Music goes through a table of song settings and the song renderer instead. The
 * index ties name arrays, switch cases and cache slots together, so these must change in step.
 * Clear empties the caches, and later requests make the clips again.
 */
#include "art/sound_bank.hpp"

#include <array>
#include <functional>
#include <span>

#include "art/synth.hpp"
#include "engine/audio/audio_clip.hpp"

namespace kf::art {

using synth::Env;
using synth::NoteHz;
using synth::Track;
using synth::Wave;

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// The position in this array is the sound index, and MakeMenu's cases follow the same order. A
// surplus entry fails to compile, but a missing one would leave a null pointer at the end, which
// the makers would then append to a std::string.
const char* const kMenuNames[SoundBank::kMenuSoundCount] = {
    "BACK",   "FIGHT",          "READY",     "KO",           "CLICK",      "CHOOSE",
    "SPIN",   "UPGRADE",        "UNLOCK",    "OPEN_CHEST",   "YOU_WIN",    "YOU_LOSE",
    "STAR_0", "STAR_1",         "STAR_2",    "POPUP_WIN",    "POPUP_LOSE", "OPEN_CARD",
    "COIN",   "OPEN_CARD_FREE", "HIT_FINAL", "CHAR_SELECTED"};
const char* const kMusicNames[SoundBank::kMusicCount] = {"MENU",       "WORLDMAP", "PREPARE", "BATTLE",
                                                         "TOURNAMENT", "GAME_2",   "GAME_3"};
// Slot 0 holds a name but has no sound: FighterName(0) returns "None", while Fighter(0) returns
// null.
const char* const kFighterNames[SoundBank::kFighterSoundCount] = {"None",
                                                                  "TELEPORT",
                                                                  "KI_CHARGE_START",
                                                                  "KI_CHARGE_LOOP",
                                                                  "JUMP",
                                                                  "ATK_1",
                                                                  "ATK_2",
                                                                  "ATK_3",
                                                                  "HIT_1",
                                                                  "HIT_2",
                                                                  "HIT_3",
                                                                  "HIT_4",
                                                                  "HIT_5",
                                                                  "NORMAL_SKILL",
                                                                  "FINAL_SKILL_CHARGE",
                                                                  "FINAL_SKILL_LAUNCH",
                                                                  "TRANSFORM",
                                                                  "COUNTER",
                                                                  "GROUND_SMASH"};

// The zero sustain makes the sound die away within its decay, so callers usually pass a decay
// close to the length of the tone.
Env Pluck(float decay = 0.15f) { return {0.002f, decay, 0.0f, 0.05f}; }
Env Soft(float a = 0.01f, float s = 0.7f, float r = 0.15f) { return {a, 0.1f, s, r}; }

// Bright notes one after another (jingles, chimes).
void Notes(Track& t, float start, float gap, std::initializer_list<int> midi, Wave w, float amp, float len,
           float cutoff = 4000) {
    // Each note is two tones: the note itself and a sine an octave above (f * 2) at a quarter of
    // the level for brightness. Starts are gap apart whatever len is, so notes overlap when len is
    // larger: OPEN_CHEST plays 0.3 s notes every 0.06 s. The Track must be long enough for start +
    // gap * (count - 1) + len.
    float at = start;
    for (int m : midi) {
        float f = NoteHz(m);
        t.Tone(at, len, f, f, w, amp, {0.004f, len * 0.5f, 0.35f, len * 0.8f}, cutoff);
        t.Tone(at, len, f * 2, f * 2, Wave::Sine, amp * 0.25f, Pluck(len), 0);
        at += gap;
    }
}

// The last step of each menu and fighter recipe. Levels inside a recipe therefore only balance its
// layers against each other, while peak decides how loud the clip is beside the rest: 0.4 for
// CLICK, 0.9 for HIT_FINAL. Echo calls come before this so that the level is set with the echo
// included.
Clip Finish(Track t, const std::string& name, float peak) {
    t.Normalize(peak);
    return t.ToClip(name);
}

// Attack and hit bodies: a noise burst with a pitched body; hits add a low thump.
Track Swing(float pitch, float len) {
    // The extra 0.1 s leaves room for the sound to fade after len. Pitch scales the noise sweep
    // and the tone together, so the character holds while the size changes: at 1.2 the noise runs
    // from 1080 to 5400 and the tone from 384 down to 216 Hz.
    Track t(len + 0.1f);
    t.Noise(0, len, 0.8f, {0.01f, len * 0.6f, 0.1f, 0.05f}, 900 * pitch, 4500 * pitch, 300, 11);
    t.Tone(0, len * 0.7f, 320 * pitch, 180 * pitch, Wave::Triangle, 0.35f, Pluck(len * 0.6f), 1500);
    return t;
}
Track Impact(float pitch, float len, float crack) {
    Track t(len + 0.15f);
    // The thump drops to about a third of its starting pitch; for HIT_5, with pitch 0.6, it falls
    // from 78 to 27 Hz.
    t.Tone(0, len, 130 * pitch, 45 * pitch, Wave::Sine, 1.0f, {0.001f, len * 0.8f, 0.0f, 0.05f});
    // The crack value lengthens only this noise layer: 0.2 gives 0.076 s and 1.0 gives 0.14 s. The
    // sweep is not scaled by pitch, so light and heavy hits share the same bright edge.
    t.Noise(0, 0.06f + crack * 0.08f, 0.9f, {0.001f, 0.05f + crack * 0.08f, 0.1f, 0.05f}, 6000, 1500, 200, 17);
    t.Tone(0, len * 0.5f, 420 * pitch, 220 * pitch, Wave::Square, 0.25f, Pluck(len * 0.4f), 1800);
    return t;
}
// A rising filtered roar (beams, charging).
Track Roar(float len, float lp0, float lp1, float amp = 1) {
    Track t(len + 0.3f);
    t.Noise(0, len, amp, {len * 0.3f, 0.2f, 0.8f, 0.25f}, lp0, lp1, 120, 23);
    t.Tone(0, len, 70, 140, Wave::Saw, 0.25f * amp, {len * 0.4f, 0.2f, 0.8f, 0.25f}, 400);
    return t;
}

// Picks the recipe by menu index. The cases cover 0 to 21, so the null at the end is reached only
// by an index that Menu has already turned away.
Clip MakeMenu(int i) {
    const std::string name = std::string("menu_") + kMenuNames[i];
    switch (i) {
        case 0: {  // BACK: a soft falling blip
            Track t(0.2f);
            t.Tone(0, 0.06f, 700, 700, Wave::Triangle, 0.6f, Pluck(0.06f), 2500);
            // Starts exactly where the first blip ends, at 0.06 s, so the two pitches read as one
            // falling step.
            t.Tone(0.06f, 0.08f, 470, 470, Wave::Triangle, 0.6f, Pluck(0.08f), 2500);
            return Finish(t, name, 0.45f);
        }
        case 1: {  // FIGHT: a hit and a stab of brass
            Track t(1.1f);
            t.Kick(0, 1.0f, 0.8f);
            t.Noise(0, 0.4f, 0.6f, {0.002f, 0.35f, 0, 0.1f}, 5000, 800, 200, 3);
            t.Chord(0.02f, 0.45f, {57, 64, 69, 73}, Wave::Saw, 0.5f, {0.01f, 0.2f, 0.5f, 0.4f}, 2800);
            t.Echo(0.12f, 0.3f);
            return Finish(t, name, 0.8f);
        }
        case 2: {  // READY: a rising sweep and two chimes
            Track t(1.0f);
            t.Noise(0, 0.45f, 0.4f, {0.2f, 0.1f, 0.8f, 0.05f}, 400, 6000, 200, 4);
            // The chimes enter at 0.45 s, the moment the sweep ends, so that the rise seems to
            // land on them.
            Notes(t, 0.45f, 0.12f, {76, 83}, Wave::Square, 0.4f, 0.2f);
            return Finish(t, name, 0.7f);
        }
        case 3: {  // KO
            Track t(1.6f);
            t.Kick(0, 1.0f, 0.6f);
            t.Noise(0, 0.8f, 0.7f, {0.002f, 0.6f, 0.1f, 0.3f}, 3000, 200, 60, 5);
            t.Tone(0.05f, 0.9f, 220, 55, Wave::Saw, 0.4f, {0.01f, 0.6f, 0.3f, 0.3f}, 900);
            t.Echo(0.18f, 0.35f);
            return Finish(t, name, 0.85f);
        }
        case 4: {  // CLICK: short and soft
            Track t(0.08f);
            t.Noise(0, 0.004f, 0.3f, {0.0005f, 0.004f, 0, 0.002f}, 4000, 3000, 500, 6);
            t.Tone(0, 0.035f, 1250, 1100, Wave::Sine, 0.5f, Pluck(0.035f));
            return Finish(t, name, 0.4f);
        }
        case 5: {  // CHOOSE
            Track t(0.22f);
            Notes(t, 0, 0.06f, {79, 86}, Wave::Triangle, 0.5f, 0.08f);
            return Finish(t, name, 0.45f);
        }
        case 6: {  // SPIN: a ratchet that slows down
            Track t(1.8f);
            float at = 0, gap = 0.035f;
            // Each gap is 6% longer than the one before. Starting from 0.035 s this gives 23
            // ticks, the last at about 1.52 s after a gap of about 0.12 s; the next would fall at
            // about 1.65 s, past the limit. The limit stays below the 1.8 s of the Track so that
            // the last tick has room to finish.
            while (at < 1.6f) {
                t.Noise(at, 0.01f, 0.6f, Pluck(0.01f), 5000, 3000, 1500, 7);
                t.Tone(at, 0.015f, 1800, 1500, Wave::Square, 0.15f, Pluck(0.015f), 3000);
                at += gap;
                gap *= 1.06f;
            }
            return Finish(t, name, 0.55f);
        }
        case 7: {  // UPGRADE: a rising arpeggio with shimmer
            Track t(1.2f);
            Notes(t, 0, 0.07f, {72, 76, 79, 84, 88}, Wave::Square, 0.3f, 0.18f);
            // The shimmer enters just after the last of the five notes, which starts at 4 * 0.07 =
            // 0.28 s.
            t.Noise(0.3f, 0.6f, 0.15f, {0.1f, 0.3f, 0.4f, 0.2f}, 8000, 10000, 5000, 8);
            t.Echo(0.1f, 0.3f);
            return Finish(t, name, 0.7f);
        }
        case 8: {  // UNLOCK: a clunk and a chime
            Track t(0.9f);
            t.Tone(0, 0.06f, 300, 180, Wave::Square, 0.5f, Pluck(0.06f), 1200);
            t.Noise(0, 0.03f, 0.5f, Pluck(0.03f), 3000, 1500, 300, 9);
            Notes(t, 0.12f, 0.08f, {81, 88}, Wave::Triangle, 0.5f, 0.35f);
            return Finish(t, name, 0.7f);
        }
        case 9: {  // OPEN_CHEST: creak then sparkle
            Track t(1.5f);
            t.Tone(0, 0.35f, 140, 260, Wave::Saw, 0.3f, Soft(0.05f, 0.5f, 0.05f), 700, 0.04f);
            t.Noise(0, 0.35f, 0.2f, Soft(0.05f, 0.5f, 0.05f), 800, 1500, 200, 10);
            Notes(t, 0.4f, 0.06f, {84, 88, 91, 96, 100}, Wave::Sine, 0.4f, 0.3f);
            t.Echo(0.12f, 0.35f);
            return Finish(t, name, 0.7f);
        }
        case 10: {  // YOU_WIN: fanfare
            Track t(2.6f);
            Notes(t, 0, 0.14f, {67, 72, 76}, Wave::Square, 0.35f, 0.12f);
            // Three pickup notes 0.14 s apart put the next beat at 0.42 s. The chord, the second
            // melody and the kick all start there, so changing the gap above means moving all
            // three.
            t.Chord(0.42f, 1.4f, {72, 76, 79, 84}, Wave::Saw, 0.35f, {0.02f, 0.3f, 0.6f, 0.5f}, 3000);
            Notes(t, 0.42f, 0.35f, {84, 83, 84}, Wave::Square, 0.3f, 0.3f);
            t.Kick(0.42f, 0.6f);
            return Finish(t, name, 0.8f);
        }
        case 11: {  // YOU_LOSE: falling minor line
            Track t(2.4f);
            Notes(t, 0, 0.3f, {69, 67, 64, 60}, Wave::Triangle, 0.4f, 0.35f, 2000);
            // Four notes 0.3 s apart end their run at 1.2 s, where this chord takes over as the
            // next beat.
            t.Chord(1.2f, 1.0f, {57, 60, 64}, Wave::Saw, 0.3f, {0.05f, 0.3f, 0.6f, 0.5f}, 900);
            return Finish(t, name, 0.7f);
        }
        case 12:
        case 13:
        case 14: {  // STAR_0..2: each star a step higher
            Track t(0.8f);
            // Each star raises both notes by four semitones: 79 and 86, then 83 and 90, then 87
            // and 94. The second note stays seven semitones above the first, so the three sound
            // like one figure climbing.
            int base = 79 + (i - 12) * 4;
            Notes(t, 0, 0.05f, {base, base + 7}, Wave::Square, 0.35f, 0.25f);
            t.Noise(0, 0.25f, 0.1f, Pluck(0.25f), 9000, 10000, 6000, 12);
            t.Echo(0.09f, 0.3f);
            return Finish(t, name, 0.65f);
        }
        case 15: {  // POPUP_WIN
            Track t(1.2f);
            Notes(t, 0, 0.09f, {72, 76, 79, 84}, Wave::Triangle, 0.45f, 0.25f);
            return Finish(t, name, 0.7f);
        }
        case 16: {  // POPUP_LOSE
            Track t(1.2f);
            Notes(t, 0, 0.18f, {64, 60, 57}, Wave::Triangle, 0.4f, 0.3f, 1600);
            return Finish(t, name, 0.6f);
        }
        case 17:
        case 19: {  // OPEN_CARD, OPEN_CARD_FREE: a whoosh and a shimmer
            Track t(0.9f);
            t.Noise(0, 0.3f, 0.6f, {0.12f, 0.1f, 0.5f, 0.1f}, 500, 5000, 300, 13);
            // The paid and free cards share the whoosh and differ in the chime: three notes for
            // OPEN_CARD, two lower ones for OPEN_CARD_FREE. The list type is spelled out because a
            // bare braced list cannot be an operand of the conditional operator.
            Notes(t, 0.25f, 0.06f,
                  i == 17 ? std::initializer_list<int>{84, 91, 96} : std::initializer_list<int>{79, 86}, Wave::Sine,
                  0.45f, 0.3f);
            return Finish(t, name, 0.65f);
        }
        case 18: {  // COIN
            Track t(0.35f);
            t.Tone(0, 0.06f, NoteHz(83), NoteHz(83), Wave::Square, 0.35f, Pluck(0.06f), 5000);
            // Five semitones above the first tone and starting as that one ends, with a longer
            // ring.
            t.Tone(0.06f, 0.22f, NoteHz(88), NoteHz(88), Wave::Square, 0.35f, Pluck(0.2f), 5000);
            return Finish(t, name, 0.5f);
        }
        case 20: {  // HIT_FINAL
            // Starts from the fighters' hit body, whose Track is 0.7 + 0.15 = 0.85 s long; the
            // extra noise ends at 0.62 s and so fits inside it.
            Track t = Impact(0.8f, 0.7f, 1.0f);
            t.Noise(0.02f, 0.6f, 0.5f, {0.002f, 0.5f, 0.1f, 0.3f}, 4000, 300, 80, 14);
            t.Echo(0.15f, 0.3f);
            return Finish(t, name, 0.9f);
        }
        case 21: {  // CHAR_SELECTED
            Track t(0.7f);
            t.Noise(0, 0.15f, 0.4f, {0.05f, 0.05f, 0.5f, 0.05f}, 800, 5000, 300, 15);
            t.Chord(0.1f, 0.3f, {72, 76, 79}, Wave::Triangle, 0.45f, {0.005f, 0.15f, 0.5f, 0.2f}, 3000);
            return Finish(t, name, 0.65f);
        }
    }
    return nullptr;
}

// Works like MakeMenu, with cases for 1 to 18. Index 0 has no case and would fall through to the
// null at the end.
Clip MakeFighter(int i) {
    const std::string name = std::string("fighter_") + kFighterNames[i];
    switch (i) {
        case 1: {  // TELEPORT: a zip
            Track t(0.3f);
            // The pitch climbs eightfold, three octaves, in 0.16 s, which is what gives the zip.
            t.Tone(0, 0.16f, 300, 2400, Wave::Sine, 0.6f, Pluck(0.16f));
            t.Noise(0, 0.16f, 0.4f, Pluck(0.16f), 2000, 8000, 800, 21);
            return Finish(t, name, 0.7f);
        }
        case 2:
            return Finish(Roar(0.9f, 250, 3500), name, 0.8f);  // KI_CHARGE_START
        case 3: {  // KI_CHARGE_LOOP: a steady roar that loops without a seam
            Track t(2.5f);
            // Full sustain and no release keep both layers level to the very end, since a fade
            // would be heard at each repeat. They run 0.5 s beyond the 2.0 s given to WrapTail
            // below, which leaves it a tail to work with. The 90 Hz tone makes 180 whole cycles in
            // 2 s, so its nominal pitch meets itself in phase at the seam; a new pitch or loop
            // length should keep that product whole.
            t.Noise(0, 2.5f, 0.8f, {0.001f, 0.01f, 1.0f, 0.0f}, 1600, 2200, 120, 22);
            t.Tone(0, 2.5f, 90, 90, Wave::Saw, 0.18f, {0.001f, 0.01f, 1.0f, 0.0f}, 350, 0.02f);
            t.WrapTail(2.0f);
            return Finish(t, name, 0.7f);
        }
        case 4: {  // JUMP: a short whoosh
            Track t(0.25f);
            t.Noise(0, 0.18f, 0.7f, {0.03f, 0.12f, 0.2f, 0.04f}, 600, 3000, 250, 24);
            return Finish(t, name, 0.55f);
        }
        case 5:
            // The three attacks differ only in pitch and length: ATK_2 is higher, ATK_3 lower,
            // longer and a little louder.
            return Finish(Swing(1.0f, 0.16f), name, 0.75f);  // ATK_1
        case 6:
            return Finish(Swing(1.2f, 0.18f), name, 0.75f);  // ATK_2
        case 7:
            return Finish(Swing(0.8f, 0.24f), name, 0.8f);  // ATK_3
        case 8:
            // HIT_1 to HIT_5 grow heavier step by step: pitch falls from 1.2 to 0.6, length grows
            // from 0.2 to 0.45 s and the crack from 0.2 to 1.0, while the peak rises from 0.8 to
            // 0.9.
            return Finish(Impact(1.2f, 0.2f, 0.2f), name, 0.8f);
        case 9:
            return Finish(Impact(1.0f, 0.25f, 0.4f), name, 0.8f);
        case 10:
            return Finish(Impact(0.9f, 0.3f, 0.5f), name, 0.85f);
        case 11:
            return Finish(Impact(0.75f, 0.35f, 0.7f), name, 0.85f);
        case 12:
            return Finish(Impact(0.6f, 0.45f, 1.0f), name, 0.9f);
        case 13: {  // NORMAL_SKILL: the blast leaving the hand
            Track t(0.45f);
            t.Tone(0, 0.3f, 1400, 300, Wave::Square, 0.4f, Pluck(0.3f), 2500);
            t.Noise(0, 0.25f, 0.6f, Pluck(0.25f), 5000, 800, 300, 25);
            return Finish(t, name, 0.75f);
        }
        case 14: {  // FINAL_SKILL_CHARGE: a roar that rises with a whine
            Track t = Roar(1.5f, 200, 5000);
            // Spans the same 1.5 s as the roar, so both reach their top together; the whine climbs
            // two octaves.
            t.Tone(0, 1.5f, 400, 1600, Wave::Sine, 0.25f, {0.5f, 0.2f, 0.8f, 0.2f}, 0, 0.01f);
            return Finish(t, name, 0.8f);
        }
        case 15: {  // FINAL_SKILL_LAUNCH: a burst then the beam's roar
            Track t = Roar(1.8f, 3000, 1200, 1.0f);
            t.Kick(0, 1.0f, 0.7f);
            t.Noise(0, 0.3f, 0.8f, Pluck(0.3f), 8000, 2000, 200, 26);
            return Finish(t, name, 0.9f);
        }
        case 16: {  // TRANSFORM: a long swell that bursts
            Track t = Roar(1.4f, 150, 6000);
            Track burst(0.9f);
            burst.Kick(0, 1.0f, 0.5f);
            burst.Noise(0, 0.7f, 1.0f, {0.002f, 0.6f, 0.1f, 0.2f}, 6000, 300, 60, 27);
            // The swell and the burst are built apart and mixed here, because the burst has to
            // start at 1.4 s while its own recipe counts from zero. The swell's Track lasts 1.7 s
            // and the burst ends at 1.4 + 0.9 = 2.3 s, so both fit in 2.4 s.
            Track all(2.4f);
            for (size_t k = 0; k < t.samples().size() && k < all.samples().size(); ++k)
                all.samples()[k] += t.samples()[k];
            // Turns the swell's 1.4 s length into a sample index. If the swell is made longer or
            // shorter, this number has to follow, or the burst will come early or late. The bounds
            // in both loops drop whatever would run past the end of the mix.
            const size_t off = static_cast<size_t>(1.4f * synth::kRate);
            for (size_t k = 0; k < burst.samples().size() && off + k < all.samples().size(); ++k)
                all.samples()[off + k] += burst.samples()[k];
            // Applied to the mix and not to the parts, so the echo covers the swell and the burst
            // alike.
            all.Echo(0.2f, 0.3f);
            return Finish(all, name, 0.9f);
        }
        case 17: {  // COUNTER: a metallic ting and a whoosh
            Track t(0.5f);
            t.Tone(0, 0.3f, 2200, 2100, Wave::Triangle, 0.4f, Pluck(0.3f));
            // Runs at 1.5 times the tone above at both ends of the glide (3300 to 2200, 3150 to
            // 2100), so the interval holds while both sink.
            t.Tone(0, 0.3f, 3300, 3150, Wave::Sine, 0.25f, Pluck(0.25f));
            t.Noise(0.02f, 0.2f, 0.5f, {0.05f, 0.1f, 0.3f, 0.05f}, 800, 4000, 300, 28);
            return Finish(t, name, 0.75f);
        }
        case 18: {  // GROUND_SMASH: a deep boom and rubble
            Track t(1.1f);
            t.Tone(0, 0.6f, 90, 30, Wave::Sine, 1.0f, {0.001f, 0.55f, 0.0f, 0.1f});
            t.Noise(0, 0.8f, 0.7f, {0.002f, 0.7f, 0.1f, 0.2f}, 2500, 250, 50, 29);
            // The rubble is eight 0.03 s bursts, 0.08 s apart, from 0.1 s to 0.66 s, all under the
            // long noise layer. The last argument changes with k, so no two bursts are made by the
            // same call.
            for (int k = 0; k < 8; ++k) t.Noise(0.1f + k * 0.08f, 0.03f, 0.3f, Pluck(0.03f), 1800, 1000, 300, 30 + k);
            return Finish(t, name, 0.9f);
        }
    }
    return nullptr;
}

// Returns the settings for one music track; a field that a case leaves alone keeps the default
// from synth::Song, such as the snare in PREPARE or the qualities in WORLDMAP. Each rhythm string
// here is 16 characters long and each lead is 32 or 64, a whole number of patterns; keep to those
// lengths when editing. Where qualities are given, there is one letter for each of the four roots.
synth::Song SongFor(int i) {
    synth::Song s;
    switch (i) {
        case 0:  // MENU: bright and easy
            s.bpm = 104;
            s.roots = {60, 57, 53, 55};
            s.qualities = "MmMM";
            s.bass = "x..x..x.x..x..x.";
            s.kick = "x.......x.......";
            s.snare = "....x.......x...";
            s.hat = "..x...x...x...x.";
            s.lead = "5-3-1-3-5---6-5-4-3-2---3-4-5---1-3-5-8-7-6-5---4-3-2-3-1-------";
            s.leadWave = Wave::Triangle;
            break;
        case 1:  // WORLDMAP: on the road
            s.bpm = 96;
            s.roots = {55, 60, 62, 55};
            s.bass = "x...x.x.x...x.x.";
            s.kick = "x...x...x...x...";
            s.snare = "........x.......";
            s.hat = "x.x.x.x.x.x.x.x.";
            s.lead = "1-2-3-5---3-2-1---5-6-5-3-2---------4-5-6-8---6-5-3-5-2-3-1-----";
            s.leadWave = Wave::Triangle;
            s.padLevel = 0.1f;
            break;
        case 2:  // PREPARE: tense
            s.bpm = 118;
            s.minor = true;
            s.roots = {57, 57, 53, 55};
            s.qualities = "mmMM";
            s.bass = "x.x.x.x.x.x.x.x.";
            s.kick = "x.......x.......";
            s.hat = "xxxxxxxxxxxxxxxx";
            s.lead = "1-------3-------2-------5-------";
            s.leadLevel = 0.1f;
            s.drumLevel = 0.4f;
            break;
        case 3:  // BATTLE: driving
            s.bpm = 140;
            s.minor = true;
            s.roots = {57, 53, 55, 52};
            s.qualities = "mMMm";
            s.bass = "x.xx.x.xx.xx.x.x";
            s.kick = "x...x...x...x...";
            s.snare = "....x.......x..x";
            s.hat = "x.x.x.x.x.x.x.xo";
            s.lead = "1-1-3-5-4-3-1-..5-5-6-8-7-5-3-..1-1-3-5-8-7-5-6-5-4-3-2-1-------";
            s.padCutoff = 1800;
            break;
        case 4:  // TOURNAMENT: proud and big
            s.bpm = 128;
            s.roots = {62, 58, 60, 57};
            s.qualities = "mMMM";
            s.bass = "x..x..x.x..x..x.";
            s.kick = "x..x..x.x..x..x.";
            s.snare = "....x.......x...";
            s.hat = ".x.x.x.x.x.x.x.x";
            s.lead = "1---5---4-3-2---1---5---8-------7-6-5-4-3---5-4-3-2-1---2-3-1---";
            s.leadWave = Wave::Saw;
            s.leadLevel = 0.1f;
            break;
        case 5:  // GAME_2: fast
            s.bpm = 150;
            s.minor = true;
            s.roots = {52, 48, 50, 47};
            s.qualities = "mMMm";
            s.bass = "xx.xx.xx.xx.x.x.";
            s.kick = "x.x...x.x.x...x.";
            s.snare = "....x.......x...";
            s.hat = "xxxxxxxxxxxxxxxx";
            s.lead = "5-4-3-1-..3-4-5-6-5-4-3-2-------";
            break;
        // Takes index 6, and would take any other number too; Music lets only 0 to 6 through.
        default:  // GAME_3: dark
            s.bpm = 124;
            s.minor = true;
            s.roots = {50, 53, 48, 55};
            s.qualities = "mMMm";
            s.bass = "x-..x-..x-x-..x.";
            s.kick = "x.....x...x.....";
            s.snare = "....x.......x...";
            s.hat = "x..xx..xx..xx..x";
            s.lead = "1-------3-2-1---6-------5-------";
            s.leadWave = Wave::Saw;
            s.leadLevel = 0.09f;
            s.padCutoff = 900;
            break;
    }
    return s;
}

Clip MakeMusic(int i) {
    Track t = synth::RenderSong(SongFor(i));
    // Clipping comes first because it changes the peak; normalising afterwards makes 0.45 the
    // final level.
    t.SoftClip(1.2f);
    t.Normalize(0.45f);  // music sits well under the effects
    return t.ToClip(std::string("music_") + kMusicNames[i]);
}

// One function for the three caches (a template per cache size let the optimiser fold them into
// one body and then warn that the smaller caches are indexed past their end).
Clip Cached(std::span<Clip> cache, int i, Clip (*make)(int)) {
    auto& c = cache[static_cast<size_t>(i)];
    if (!c) c = make(i);
    return c;
}

// Each cache is a static inside its function, so it is built on first use and does not depend on
// the order in which other files set up their globals.
std::array<Clip, SoundBank::kMenuSoundCount>& MenuCache() {
    static std::array<Clip, SoundBank::kMenuSoundCount> c;
    return c;
}
std::array<Clip, SoundBank::kMusicCount>& MusicCache() {
    static std::array<Clip, SoundBank::kMusicCount> c;
    return c;
}
std::array<Clip, SoundBank::kFighterSoundCount>& FighterCache() {
    static std::array<Clip, SoundBank::kFighterSoundCount> c;
    return c;
}

}  // namespace

Clip SoundBank::Menu(int i) { return i < 0 || i >= kMenuSoundCount ? nullptr : Cached(MenuCache(), i, MakeMenu); }
Clip SoundBank::Music(int i) { return i < 0 || i >= kMusicCount ? nullptr : Cached(MusicCache(), i, MakeMusic); }
// Unlike the other two, this also refuses 0, the "none" entry.
Clip SoundBank::Fighter(int i) {
    return i <= 0 || i >= kFighterSoundCount ? nullptr : Cached(FighterCache(), i, MakeFighter);
}

const char* SoundBank::MenuName(int i) { return i < 0 || i >= kMenuSoundCount ? "" : kMenuNames[i]; }
const char* SoundBank::MusicName(int i) { return i < 0 || i >= kMusicCount ? "" : kMusicNames[i]; }
const char* SoundBank::FighterName(int i) { return i < 0 || i >= kFighterSoundCount ? "" : kFighterNames[i]; }
// Index 3 is KI_CHARGE_LOOP, the one recipe that MakeFighter builds with WrapTail.
bool SoundBank::FighterLoops(int i) { return i == 3; }

// Calls the normal getters and drops their results, since the caches keep the clips. Slots already
// filled cost only a lookup, so repeating the call is cheap. Fighter sounds start at 1 because 0
// yields null.
void SoundBank::Preload() {
    for (int i = 0; i < kMenuSoundCount; ++i) Menu(i);
    for (int i = 0; i < kMusicCount; ++i) Music(i);
    for (int i = 1; i < kFighterSoundCount; ++i) Fighter(i);
}

// Gives up only the caches' share: a clip that someone still holds lives on until its last pointer
// goes. The next request for it then makes a separate new clip.
void SoundBank::Clear() {
    MenuCache() = {};
    MusicCache() = {};
    FighterCache() = {};
}

}  // namespace kf::art
