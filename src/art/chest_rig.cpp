/*
 * Builds a treasure chest skeleton out of plain shapes, with three skins and five animations, and
 * registers it once. Build creates the bones, then the slots on them, then has PaintSkin fill
 * those slots for each palette, and last keys the motion. Bone, slot and animation names are plain
 * strings that tie these steps together, so a rename has to be made in each place. The lights
 * start out transparent and show only where an animation keys their colour.
 */
#include "art/chest_rig.hpp"

#include "engine/anim/skeleton_library.hpp"

namespace kf::art {

namespace {
using engine::Attachment;
using engine::AttachmentKey;
using engine::BonePose;
using engine::Color;
using engine::ColorKey;
using engine::KeyEase;
using engine::RotateKey;
using engine::SkeletonData;
using engine::VectorKey;

constexpr float W = ChestRig::kWidth;
// With the offset in PaintSkin the box is centred at -0.75 and spans from -1.4 up to -0.1, the
// height of the lid's hinge.
constexpr float BodyH = 1.3f;  // the box below the lid
constexpr float LidH = 0.8f;
const Color kOutline = Color::Hex(0x120b08);

struct Palette {
    Color wood, woodDark, band, bandLight, glow, gem;
};

// Scales the colour channels and leaves alpha alone; k below 1 darkens, as 0.7 does for the plank
// line.
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Fills the same set of slots for each skin, so switching skins changes colours but not shapes.
// Positions are relative to the slot's bone: box parts are centred on x = 0, while lid parts are
// centred on W / 2 because their bone sits at the left edge.
void PaintSkin(SkeletonData& d, const std::string& skin, const Palette& p) {
    const float bodyY = -BodyH / 2 - 0.1f;
    // The box: planks, two metal bands, a darker base.
    d.SetAttachment(skin, "body", "body",
                    Attachment::RoundRect({0, bodyY}, W, BodyH, 0.12f).Fill(p.wood).Outline(kOutline, 0.06f));
    d.SetAttachment(skin, "planks", "planks",
                    Attachment::RoundRect({0, bodyY - 0.05f}, W - 0.3f, 0.05f, 0.02f).Fill(Darker(p.wood, 0.7f)));
    d.SetAttachment(
        skin, "band_l", "band_l",
        Attachment::RoundRect({-W / 2 + 0.42f, bodyY}, 0.26f, BodyH, 0.05f).Fill(p.band).Outline(kOutline, 0.04f));
    d.SetAttachment(
        skin, "band_r", "band_r",
        Attachment::RoundRect({W / 2 - 0.42f, bodyY}, 0.26f, BodyH, 0.05f).Fill(p.band).Outline(kOutline, 0.04f));
    d.SetAttachment(skin, "base", "base",
                    Attachment::RoundRect({0, bodyY - BodyH / 2 + 0.08f}, W + 0.06f, 0.18f, 0.06f)
                        .Fill(p.woodDark)
                        .Outline(kOutline, 0.05f));
    // The lock plate with its keyhole.
    d.SetAttachment(skin, "lock", "lock",
                    Attachment::RoundRect({0, -0.28f}, 0.52f, 0.6f, 0.1f).Fill(p.band).Outline(kOutline, 0.05f));
    // Uses the outline colour, so the keyhole looks the same in all the skins.
    d.SetAttachment(skin, "keyhole", "keyhole", Attachment::Circle({0, -0.22f}, 0.08f).Fill(kOutline));
    // The lid (on the hinge bone at the box's back top edge): a rounded top with a band and a gem.
    d.SetAttachment(skin, "lid", "lid",
                    Attachment::RoundRect({W / 2, LidH / 2}, W, LidH, 0.34f).Fill(p.wood).Outline(kOutline, 0.06f));
    d.SetAttachment(
        skin, "lid_shine", "lid_shine",
        Attachment::RoundRect({W / 2, LidH - 0.2f}, W - 0.5f, 0.1f, 0.05f).Fill(Color::white().WithAlpha(0.3f)));
    d.SetAttachment(skin, "lid_band", "lid_band",
                    Attachment::RoundRect({W / 2, 0.1f}, W + 0.04f, 0.2f, 0.06f).Fill(p.band).Outline(kOutline, 0.04f));
    d.SetAttachment(
        skin, "lid_gem", "lid_gem",
        Attachment::Polygon(
            {{W / 2, LidH / 2 + 0.2f}, {W / 2 + 0.18f, LidH / 2}, {W / 2, LidH / 2 - 0.2f}, {W / 2 - 0.18f, LidH / 2}})
            .Fill(p.gem)
            .Outline(kOutline, 0.04f));
    // Light from inside and the halo behind the chest.
    d.SetAttachment(skin, "inner_light", "inner_light",
                    Attachment::Ellipse({0, 0.1f}, W * 0.42f, 0.28f).Fill(p.glow.WithAlpha(0.9f)));
    d.SetAttachment(skin, "halo", "halo",
                    Attachment::Ellipse({0, 0.2f}, W * 0.62f, W * 0.5f).Fill(p.glow.WithAlpha(0.32f)));
    d.SetAttachment(
        skin, "beam", "beam",
        Attachment::Polygon({{-0.9f, 0}, {0.9f, 0}, {1.6f, 2.6f}, {-1.6f, 2.6f}}).Fill(p.glow.WithAlpha(0.4f)));
    d.SetAttachment(skin, "shadow", "shadow",
                    Attachment::Ellipse({0, -BodyH - 0.12f}, W * 0.58f, 0.16f).Fill(Color::Hex(0x000000, 0.35f)));
}

// White with zero alpha: fading a light in changes only its alpha, and the tint of the skin's glow
// is kept.
const Color kClear = Color::white().WithAlpha(0);
}  // namespace

// A list kept by hand. It has to match the names passed to Animate in Build.
std::vector<std::string> ChestRig::AnimationNames() { return {"end", "idle_open", "idle", "open", "start"}; }

// Makes a new skeleton on each call. Parents are added before their children, and the slots before
// the skins that fill them.
std::shared_ptr<engine::SkeletonData> ChestRig::Build() {
    auto d = std::make_shared<SkeletonData>("Chest");
    d->AddBone("root");
    d->AddBone("halo", "root");
    d->AddBone("beam", "root");
    d->AddBone("shadow", "root");
    d->AddBone("chest", "root");
    // Puts the hinge on the top left corner of the box, so the lid swings about that corner
    // instead of its own middle. As a child of "chest" it also follows the shake, squash and drop.
    BonePose hinge;
    hinge.x = -W / 2;
    hinge.y = -0.1f;
    d->AddBone("lid", "chest", hinge);
    // Slots run from back to front. Shadow, halo and beam hang on bones under the root, so they
    // stay in place when the chest bobs or shakes.
    d->AddSlot("shadow", "shadow", "shadow");
    d->AddSlot("halo", "halo", "halo", kClear, true);
    d->AddSlot("beam", "beam", "beam", kClear, true);
    // Sits on the chest bone, so it moves with the box, and comes before the body, which covers
    // its lower part.
    d->AddSlot("inner_light", "chest", "inner_light", kClear, true);
    d->AddSlot("body", "chest", "body");
    d->AddSlot("planks", "chest", "planks");
    d->AddSlot("band_l", "chest", "band_l");
    d->AddSlot("band_r", "chest", "band_r");
    d->AddSlot("base", "chest", "base");
    d->AddSlot("lid", "lid", "lid");
    d->AddSlot("lid_shine", "lid", "lid_shine");
    d->AddSlot("lid_band", "lid", "lid_band");
    d->AddSlot("lid_gem", "lid", "lid_gem");
    // The plate reaches from -0.58 to 0.02, over the seam at -0.1, so it comes after the lid
    // slots. Being on the chest bone, it stays behind when the lid opens.
    d->AddSlot("lock", "chest", "lock");
    d->AddSlot("keyhole", "chest", "keyhole");
    // Same palette as the common skin, so a chest with no skin chosen looks like a common one.
    // Change the two together.
    PaintSkin(*d, "default",
              {Color::Hex(0xa8693a), Color::Hex(0x6b3f22), Color::Hex(0x8d99ae), Color::Hex(0xd7dde8),
               Color::Hex(0xffe08a), Color::Hex(0x5fd3f3)});
    PaintSkin(*d, kCommonSkin,
              {Color::Hex(0xa8693a), Color::Hex(0x6b3f22), Color::Hex(0x8d99ae), Color::Hex(0xd7dde8),
               Color::Hex(0xffe08a), Color::Hex(0x5fd3f3)});
    PaintSkin(*d, kEpicSkin,
              {Color::Hex(0x5b2a6e), Color::Hex(0x34173f), Color::Hex(0xf2b733), Color::Hex(0xffe9a3),
               Color::Hex(0xc77dff), Color::Hex(0xff4f8b)});

    {
        // Starts with the lid 8 degrees open and the box slightly squashed, and brings both back
        // to rest.
        auto a = d->Animate("end", 0.35f);
        a.Rotate("lid", {{0, 8, KeyEase::OutQuad}, {0.35f, 0}});
        a.Scale("chest", {{0, 1.04f, 0.96f, KeyEase::OutBack}, {0.35f, 1, 1}});
    }
    {
        // Openable: a slow bob, the lid lifting a crack with light leaking out.
        auto a = d->Animate("idle_open", 1.6f);
        // The tracks of this clip peak at 0.8 and end on the values they began with, so it can
        // loop without a jump.
        a.Translate("chest", {{0, 0, 0, KeyEase::InOutSine}, {0.8f, 0, 0.08f, KeyEase::InOutSine}, {1.6f, 0, 0}});
        a.Rotate("lid", {{0, 0, KeyEase::InOutSine}, {0.8f, 6, KeyEase::InOutSine}, {1.6f, 0}});
        a.Colour("inner_light",
                 {{0, kClear, KeyEase::InOutSine}, {0.8f, Color::white(), KeyEase::InOutSine}, {1.6f, kClear}});
        a.Colour("halo", {{0, Color::white().WithAlpha(0.5f), KeyEase::InOutSine},
                          {0.8f, Color::white(), KeyEase::InOutSine},
                          {1.6f, Color::white().WithAlpha(0.5f)}});
        a.Scale(
            "halo",
            {{0, 0.95f, 0.95f, KeyEase::InOutSine}, {0.8f, 1.05f, 1.05f, KeyEase::InOutSine}, {1.6f, 0.95f, 0.95f}});
    }
    {
        // Resting: it breathes a little, nothing shines.
        auto a = d->Animate("idle", 2.0f);
        a.Scale("chest", {{0, 1, 1, KeyEase::InOutSine}, {1.0f, 1.015f, 0.985f, KeyEase::InOutSine}, {2.0f, 1, 1}});
    }
    {
        // Shake, squash, the lid flies open, light bursts up, then it settles open.
        auto a = d->Animate("open", 1.2f);
        // The shake is over at 0.3, before the deepest squash at 0.38 and the lid's release at
        // 0.4. Moving one of these times means moving the others.
        a.Rotate("chest",
                 {{0, 0}, {0.06f, 4}, {0.12f, -4}, {0.18f, 4}, {0.24f, -4}, {0.3f, 0, KeyEase::OutQuad}, {1.2f, 0}});
        a.Scale("chest", {{0, 1, 1, KeyEase::InQuad},
                          {0.38f, 1.12f, 0.86f, KeyEase::OutBack},
                          {0.52f, 0.94f, 1.1f, KeyEase::OutQuad},
                          {0.7f, 1, 1}});
        // Swings past its resting angle to 84 degrees and drops back to 74, where the clip ends
        // with the chest still open.
        a.Rotate("lid", {{0, 0}, {0.4f, 0, KeyEase::OutBack}, {0.62f, 84, KeyEase::OutQuad}, {1.2f, 74}});
        // Stays fully lit to the end, while the beam below fades out by 1.2 and the halo settles
        // at 0.6 alpha.
        a.Colour("inner_light", {{0.4f, kClear}, {0.5f, Color::white()}, {1.2f, Color::white()}});
        a.Colour("beam", {{0.42f, kClear, KeyEase::OutQuad}, {0.6f, Color::white(), KeyEase::InQuad}, {1.2f, kClear}});
        // Growth starts at 0.42 together with the fade-in, so the jump to the small starting size
        // happens while the beam is still clear.
        a.Scale("beam", {{0.42f, 0.3f, 0.2f, KeyEase::OutCubic}, {0.8f, 1.1f, 1.2f}});
        a.Colour("halo",
                 {{0.4f, kClear, KeyEase::OutQuad}, {0.62f, Color::white()}, {1.2f, Color::white().WithAlpha(0.6f)}});
        a.Scale("halo", {{0.4f, 0.4f, 0.4f, KeyEase::OutBack}, {0.7f, 1.3f, 1.3f}, {1.2f, 1.1f, 1.1f}});
    }
    {
        // Drops in from above and lands with a squash.
        auto a = d->Animate("start", 0.6f);
        // Falls from 2.2 above, touches down at 0.32, makes a small hop of 0.12 and rests at 0.6.
        // The squash below is keyed to the same 0.32, so shift both together.
        a.Translate("chest", {{0, 0, 2.2f, KeyEase::InQuad},
                              {0.32f, 0, 0, KeyEase::OutQuad},
                              {0.44f, 0, 0.12f, KeyEase::InQuad},
                              {0.6f, 0, 0}});
        a.Scale("chest", {{0, 0.9f, 1.1f}, {0.32f, 1.14f, 0.84f, KeyEase::OutBack}, {0.6f, 1, 1}});
        // The shadow stays on the ground and grows from 0.3 to 1.1 as the chest comes down, which
        // makes the fall readable.
        a.Scale("shadow", {{0, 0.3f, 0.3f, KeyEase::InQuad}, {0.32f, 1.1f, 1.1f}, {0.6f, 1, 1}});
    }
    // Kept far below the shortest clip, 0.35, so that a blend does not swallow the start of the
    // next animation.
    d->defaultMix = 0.08f;
    return d;
}

void ChestRig::Install() {
    // Asks the library itself instead of keeping a flag, so a cleared library can be filled again.
    // Unlike the fighter rigs, the chest is built right here, and the check spares that work on
    // later calls.
    if (engine::SkeletonLibrary::Has(kPath)) return;
    engine::SkeletonLibrary::Register(kPath, Build());
}

}  // namespace kf::art
