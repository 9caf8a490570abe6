/*
 * Builds and registers a skeleton whose ring, rays and flash play as a burst effect. Build lays
 * out the bones and gives each slot a shape and a transparent starting colour, so nothing shows
 * until an animation raises the alpha. AddBurst then writes the two bursts from one set of
 * proportions, scaled by duration, peak time, size and turn. Tracks find their bones and slots by
 * name, so a name changed in Build must change in AddBurst too.
 */
#include "art/upgrade_fx_rig.hpp"

#include <cmath>
#include <string>

#include "engine/anim/skeleton_library.hpp"

namespace kf::art {

namespace {
using engine::Attachment;
using engine::Color;
using engine::ColorKey;
using engine::KeyEase;
using engine::SkeletonData;

// AddBurst and Build both loop to this count to form the slot names "ray0" to "ray7", so each ray
// that is created also gets a colour track.
constexpr int kRays = 8;
const Color kGold = Color::Hex(0xffd45a);
const Color kCyan = Color::Hex(0x7fe9ff);

// Keeps the red, green and blue and zeroes only the alpha, so a fade does not shift towards
// another hue on the way.
Color Clear(Color c) { return c.WithAlpha(0); }

// One burst: the ring swells to `size`, the rays turn `turn` degrees and flare, the flash peaks at
// `peak` seconds and the event fires there.
void AddBurst(SkeletonData& d, const std::string& name, float duration, float peak, float size, float turn) {
    auto a = d.Animate(name, duration);
    // For "uprank" (peak 0.7, size 1.6) the ring grows from 0.2 to 1.6 at 0.7 s, then drifts on to
    // 1.92 at 1.4 s while its colour fades.
    a.Scale("ring", {{0, 0.2f, 0.2f, KeyEase::OutCubic},
                     {peak, size, size, KeyEase::OutQuad},
                     {duration, size * 1.2f, size * 1.2f}});
    a.Colour("ring",
             {{0, Clear(kGold)}, {peak * 0.4f, kGold, KeyEase::InOutQuad}, {peak, kGold}, {duration, Clear(kGold)}});
    a.Colour("ring2", {{0, Clear(kCyan)}, {peak * 0.6f, kCyan.WithAlpha(0.8f)}, {duration, Clear(kCyan)}});
    a.Scale("ring2", {{0, 0.1f, 0.1f, KeyEase::OutCubic}, {duration, size * 1.4f, size * 1.4f}});
    a.Rotate("rays", {{0, 0, KeyEase::Linear}, {duration, turn}});
    a.Scale("rays", {{0, 0.3f, 0.3f, KeyEase::OutBack},
                     {peak, size, size, KeyEase::InOutQuad},
                     {duration, size * 0.8f, size * 0.8f}});
    for (int i = 0; i < kRays; ++i) {
        const std::string slot = "ray" + std::to_string(i);
        a.Colour(
            slot,
            {{0, Clear(kGold)}, {peak * 0.5f, kGold.WithAlpha(0.9f), KeyEase::InOutQuad}, {duration, Clear(kGold)}});
    }
    // Stays transparent until 85% of the peak time, so the flash snaps on: for "uprank" it starts
    // at 0.595 s and reaches half alpha at 0.7 s, together with the event.
    a.Colour("flash", {{0, Clear(Color::white())},
                       {peak * 0.85f, Clear(Color::white()), KeyEase::OutQuad},
                       {peak, Color::white().WithAlpha(0.5f), KeyEase::InQuad},
                       {duration, Clear(Color::white())}});
    a.Scale(
        "flash",
        {{0, 0.5f, 0.5f}, {peak, size * 1.1f, size * 1.1f, KeyEase::OutQuad}, {duration, size * 1.3f, size * 1.3f}});
    a.Event(peak, UpgradeFxRig::kShowEvent);
}
}  // namespace

std::shared_ptr<engine::SkeletonData> UpgradeFxRig::Build() {
    auto d = std::make_shared<SkeletonData>("UpgradeHero");
    d->AddBone("root");
    d->AddBone("rays", "root");
    d->AddBone("ring", "root");
    d->AddBone("ring2", "root");
    d->AddBone("flash", "root");
    for (int i = 0; i < kRays; ++i) {
        const std::string slot = "ray" + std::to_string(i);
        d->AddSlot(slot, "rays", slot, Clear(kGold), true);
        // Rays sit 45 degrees apart. Ray 2 is at 90 degrees, which puts its centre at (-1.6, 0);
        // the same angle turns the bar so that its long side points outwards.
        const float deg = 360.0f * static_cast<float>(i) / kRays;
        const float rad = deg * 3.14159265f / 180.0f;
        d->SetAttachment("default", slot, slot,
                         Attachment::RoundRect({-std::sin(rad) * 1.6f, std::cos(rad) * 1.6f}, 0.22f, 2.2f, 0.1f, deg)
                             .Fill(Color::white()));
    }
    d->AddSlot("ring2", "ring2", "ring2", Clear(kCyan), true);
    d->SetAttachment("default", "ring2", "ring2",
                     Attachment::Circle({0, 0}, 1.4f).Fill(Color::white().WithAlpha(0)).Outline(Color::white(), 0.06f));
    d->AddSlot("ring", "ring", "ring", Clear(kGold), true);
    d->SetAttachment(
        "default", "ring", "ring",
        Attachment::Circle({0, 0}, 1.2f).Fill(Color::white().WithAlpha(0.12f)).Outline(Color::white(), 0.12f));
    d->AddSlot("flash", "flash", "flash", Clear(Color::white()), true);
    d->SetAttachment("default", "flash", "flash", Attachment::Ellipse({0, 0}, 1.3f, 1.8f).Fill(Color::white()));
    AddBurst(*d, "uprank", 1.4f, 0.7f, 1.6f, 90.0f);
    AddBurst(*d, "update", 0.8f, 0.4f, 1.1f, 45.0f);
    {
        auto a = d->Animate("end", 0.3f);
        a.Colour("ring", {{0, Clear(kGold)}, {0.3f, Clear(kGold)}});
        a.Colour("flash", {{0, Clear(Color::white())}, {0.3f, Clear(Color::white())}});
    }
    d->defaultMix = 0.0f;
    return d;
}

void UpgradeFxRig::Install() {
    // Tested before Build runs, so repeated calls neither rebuild the skeleton nor replace the
    // registered one.
    if (engine::SkeletonLibrary::Has(kPath)) return;
    engine::SkeletonLibrary::Register(kPath, Build());
}

}  // namespace kf::art
