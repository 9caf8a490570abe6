/*
 * Builds a small animated machine as skeleton data: bones first, then slots on them, then the
 * shapes of three skins, then two animations. The same painter fills each skin, so the skins
 * differ only in their four palette colours. Install puts the finished skeleton into the library
 * under its path, where other code can look it up. Slot, attachment and bone names are plain
 * strings that must agree between the painter, the slot list and the animation keys.
 */
#include "art/stone_machine_rig.hpp"

#include <string>

#include "engine/anim/skeleton_library.hpp"

namespace kf::art {

namespace {
using engine::Attachment;
using engine::BonePose;
using engine::Color;
using engine::KeyEase;
using engine::SkeletonData;

// The box is centred on its bone, so its top is at +0.35 and its bottom at -0.35; the base,
// shadow, stalk and lamp are placed from these edges.
constexpr float BoxW = 0.92f, BoxH = 0.7f;
const Color kOutline = Color::Hex(0x120b08);
// White with zero alpha, not black, so a fade from this to white changes only the opacity and not
// the hue.
const Color kClear = Color::white().WithAlpha(0);

struct Palette {
    Color body, bodyDark, trim, glow;
};

// Gives one skin a shape for each slot that Build adds, using the slot's own name as the
// attachment name. Coordinates are relative to the slot's bone with y up. A new slot needs its
// shape added here, which then covers the three skins at once.
void PaintSkin(SkeletonData& d, const std::string& skin, const Palette& p) {
    d.SetAttachment(skin, "shadow", "shadow",
                    Attachment::Ellipse({0, -BoxH / 2 - 0.06f}, BoxW * 0.6f, 0.08f).Fill(Color::Hex(0x000000, 0.35f)));
    d.SetAttachment(skin, "box", "box",
                    Attachment::RoundRect({0, 0}, BoxW, BoxH, 0.12f).Fill(p.body).Outline(kOutline, 0.05f));
    d.SetAttachment(skin, "base", "base",
                    Attachment::RoundRect({0, -BoxH / 2 + 0.05f}, BoxW + 0.06f, 0.12f, 0.05f)
                        .Fill(p.bodyDark)
                        .Outline(kOutline, 0.04f));
    d.SetAttachment(skin, "porthole", "porthole",
                    Attachment::Circle({-0.16f, 0.04f}, 0.2f).Fill(p.bodyDark).Outline(kOutline, 0.05f));
    // Shares the porthole's centre but is 0.05 smaller in radius, so a dark rim stays visible
    // around the light.
    d.SetAttachment(skin, "porthole_glow", "porthole_glow", Attachment::Circle({-0.16f, 0.04f}, 0.15f).Fill(p.glow));
    // The arrow on its face: in on the left, out on the right.
    d.SetAttachment(
        skin, "arrow", "arrow",
        Attachment::Polygon({{0.12f, 0.14f}, {0.36f, 0.0f}, {0.12f, -0.14f}}).Fill(p.trim).Outline(kOutline, 0.03f));
    // The cog: a wheel with its teeth as the ends of two crossed pairs of bars.
    for (int k = 0; k < 4; ++k)
        d.SetAttachment(skin, "cog_teeth" + std::to_string(k), "cog_teeth" + std::to_string(k),
                        Attachment::RoundRect({0, 0}, 0.42f, 0.08f, 0.02f, 45.0f * static_cast<float>(k))
                            .Fill(p.trim)
                            .Outline(kOutline, 0.03f));
    // The bars reach 0.21 from the centre and this wheel 0.16, so 0.05 of each bar end shows as a
    // tooth. Four bars at 0, 45, 90 and 135 degrees make eight teeth.
    d.SetAttachment(skin, "cog", "cog", Attachment::Circle({0, 0}, 0.16f).Fill(p.trim).Outline(kOutline, 0.04f));
    d.SetAttachment(skin, "cog_hub", "cog_hub", Attachment::Circle({0, 0}, 0.06f).Fill(p.bodyDark));
    d.SetAttachment(skin, "stalk", "stalk",
                    Attachment::RoundRect({-0.2f, BoxH / 2 + 0.07f}, 0.08f, 0.14f, 0.03f).Fill(p.bodyDark));
    d.SetAttachment(skin, "lamp", "lamp",
                    Attachment::Circle({-0.2f, BoxH / 2 + 0.18f}, 0.09f).Fill(p.bodyDark).Outline(kOutline, 0.04f));
    d.SetAttachment(skin, "lamp_light", "lamp_light",
                    Attachment::Circle({-0.2f, BoxH / 2 + 0.18f}, 0.07f).Fill(p.glow));
    d.SetAttachment(skin, "halo", "halo", Attachment::Ellipse({0, 0.02f}, BoxW * 0.75f, BoxH * 0.75f).Fill(p.glow));
}
}  // namespace

// Returns a new skeleton on each call. Parents are added before their children, and the slots are
// listed from back to front.
std::shared_ptr<engine::SkeletonData> StoneMachineRig::Build() {
    auto d = std::make_shared<SkeletonData>("StoneMachine");
    d->AddBone("root");
    d->AddBone("shadow", "root");
    d->AddBone("halo", "root");
    d->AddBone("machine", "root");
    BonePose cogAt;
    cogAt.x = 0.24f;  // behind the box's top right, half of it showing
    cogAt.y = BoxH / 2 - 0.02f;
    d->AddBone("cog", "machine", cogAt);
    d->AddSlot("shadow", "shadow", "shadow");
    d->AddSlot("halo", "halo", "halo", kClear, true);
    // The cog's slots come before the box slot so that the box hides the cog's lower half. They
    // hang on the cog bone, which carries the offset, so the cog turns about its own centre.
    for (int k = 0; k < 4; ++k) d->AddSlot("cog_teeth" + std::to_string(k), "cog", "cog_teeth" + std::to_string(k));
    d->AddSlot("cog", "cog", "cog");
    d->AddSlot("cog_hub", "cog", "cog_hub");
    d->AddSlot("stalk", "machine", "stalk");
    d->AddSlot("lamp", "machine", "lamp");
    d->AddSlot("lamp_light", "machine", "lamp_light", kClear, true);
    d->AddSlot("box", "machine", "box");
    d->AddSlot("base", "machine", "base");
    d->AddSlot("porthole", "machine", "porthole");
    d->AddSlot("porthole_glow", "machine", "porthole_glow", Color::white().WithAlpha(0.25f), true);
    d->AddSlot("arrow", "machine", "arrow");
    const Palette copper{Color::Hex(0xb8733c), Color::Hex(0x6e4022), Color::Hex(0xffd27a), Color::Hex(0xffb347)};
    const Palette steel{Color::Hex(0x7d8fa8), Color::Hex(0x3e4a5e), Color::Hex(0xd7e4f5), Color::Hex(0x6ad8ff)};
    // The default skin gets the same copper as the merge skin, so a skeleton with no skin chosen
    // looks like the merge machine.
    PaintSkin(*d, "default", copper);
    PaintSkin(*d, kMergeSkin, copper);
    PaintSkin(*d, kSplitSkin, steel);
    {
        // At rest: the porthole faintly lit, nothing moves.
        auto a = d->Animate("off", 1.0f);
        // These keys hold the colours the slots start with, and cover the same three slots that
        // "update" brightens.
        a.Colour("lamp_light", {{0, kClear}, {1.0f, kClear}});
        a.Colour("halo", {{0, kClear}, {1.0f, kClear}});
        a.Colour("porthole_glow", {{0, Color::white().WithAlpha(0.25f)}, {1.0f, Color::white().WithAlpha(0.25f)}});
    }
    {
        // At work: the cog turns a full round a second, the lamp blinks, the glow swells, it hums.
        auto a = d->Animate("update", 1.0f);
        // Negative angles turn clockwise with y up. The last key, -360, shows the same pose as 0,
        // so a repeat doesn't jump.
        a.Rotate("cog", {{0, 0}, {0.25f, -90}, {0.5f, -180}, {0.75f, -270}, {1.0f, -360}});
        // Lit up to 0.45, dark from 0.5 to 0.95 and lit again at 1.0, so the end matches the
        // start.
        a.Colour(
            "lamp_light",
            {{0, Color::white()}, {0.45f, Color::white()}, {0.5f, kClear}, {0.95f, kClear}, {1.0f, Color::white()}});
        a.Colour("porthole_glow", {{0, Color::white().WithAlpha(0.6f), KeyEase::InOutSine},
                                   {0.5f, Color::white(), KeyEase::InOutSine},
                                   {1.0f, Color::white().WithAlpha(0.6f)}});
        a.Colour("halo", {{0, Color::white().WithAlpha(0.12f), KeyEase::InOutSine},
                          {0.5f, Color::white().WithAlpha(0.3f), KeyEase::InOutSine},
                          {1.0f, Color::white().WithAlpha(0.12f)}});
        // Four squashes a second, each 2% wider and 2% lower. The cog is a child of this bone and
        // shakes with it, while the shadow and halo hang on the root and keep their size.
        a.Scale("machine", {{0, 1, 1},
                            {0.125f, 1.02f, 0.98f},
                            {0.25f, 1, 1},
                            {0.375f, 1.02f, 0.98f},
                            {0.5f, 1, 1},
                            {0.625f, 1.02f, 0.98f},
                            {0.75f, 1, 1},
                            {0.875f, 1.02f, 0.98f},
                            {1.0f, 1, 1}});
    }
    d->defaultMix = 0.1f;
    return d;
}

// Checking first means a repeated call builds nothing and leaves the skeleton already held under
// kPath in place.
void StoneMachineRig::Install() {
    if (engine::SkeletonLibrary::Has(kPath)) return;
    engine::SkeletonLibrary::Register(kPath, Build());
}

}  // namespace kf::art
