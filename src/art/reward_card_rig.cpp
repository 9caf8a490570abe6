/*
 * Builds in code the skeleton, skins and animations of a reward card that flips from back to face.
 * Build adds the bones and slots, paints the shared back and one face per skin, then adds the
 * animations; Install puts the result in the skeleton library. The back lives in the default skin
 * and the face skins all use the same attachment names, so one set of animations serves every
 * colour. Which side shows is decided by the attachment keys from Sides, not by the skin. Slot,
 * skin and animation names are plain strings that must agree between these functions.
 */
#include "art/reward_card_rig.hpp"

#include "art/rank_art.hpp"
#include "engine/anim/skeleton_library.hpp"

namespace kf::art {

namespace {
using engine::Attachment;
using engine::AttachmentKey;
using engine::Color;
using engine::ColorKey;
using engine::KeyEase;
using engine::RotateKey;
using engine::SkeletonData;
using engine::VectorKey;

constexpr float W = RewardCardRig::kWidth;
constexpr float H = RewardCardRig::kHeight;
const Color kOutline = Color::Hex(0x0b0d1a);

Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Lighter(Color c, float k) { return Color::Lerp(c, Color::white(), k); }

// The face of one skin: a rim in the main colour, a darker inner field, a light trim band.
void PaintFace(SkeletonData& d, const std::string& skin, Color main) {
    d.SetAttachment(skin, "face", "face",
                    Attachment::RoundRect({0, 0}, W, H, 0.22f).Fill(main).Outline(kOutline, 0.05f));
    // The field is 0.26 narrower and 0.36 shorter than the card and sits 0.05 low. That leaves a
    // rim of 0.13 at the sides and bottom and 0.23 at the top, making room for the trim band.
    d.SetAttachment(skin, "inner", "inner",
                    Attachment::RoundRect({0, -0.05f}, W - 0.26f, H - 0.36f, 0.16f).Fill(Darker(main, 0.42f)));
    d.SetAttachment(skin, "trim", "trim",
                    Attachment::RoundRect({0, H / 2 - 0.2f}, W - 0.5f, 0.12f, 0.06f).Fill(Lighter(main, 0.55f)));
    d.SetAttachment(skin, "glow", "glow", Attachment::Ellipse({0, 0}, W * 0.66f, H * 0.6f).Fill(main.WithAlpha(0.14f)));
    d.SetAttachment(skin, "glow2", "glow2",
                    Attachment::Ellipse({0, 0}, W * 0.58f, H * 0.54f).Fill(Lighter(main, 0.3f).WithAlpha(0.22f)));
}

void PaintBack(SkeletonData& d) {
    const Color navy = Color::Hex(0x1c2650);
    const Color gold = Color::Hex(0xf2c14e);
    d.SetAttachment("default", "back", "back",
                    Attachment::RoundRect({0, 0}, W, H, 0.22f).Fill(navy).Outline(kOutline, 0.05f));
    d.SetAttachment("default", "back_trim", "back_trim",
                    Attachment::RoundRect({0, 0}, W - 0.2f, H - 0.2f, 0.18f).Fill(gold.WithAlpha(0.85f)));
    d.SetAttachment("default", "back_field", "back_field",
                    Attachment::RoundRect({0, 0}, W - 0.3f, H - 0.3f, 0.14f).Fill(Color::Hex(0x2c3c7a)));
    d.SetAttachment(
        "default", "emblem", "emblem",
        Attachment::Polygon({{0, 0.75f}, {0.55f, 0}, {0, -0.75f}, {-0.55f, 0}}).Fill(gold).Outline(kOutline, 0.04f));
    d.SetAttachment("default", "emblem_core", "emblem_core",
                    Attachment::Circle({0, 0}, 0.2f).Fill(Color::Hex(0xfff3c4)));
    d.SetAttachment(
        "default", "shine", "shine",
        Attachment::RoundRect({0, 0}, 0.34f, H * 1.05f, 0.12f, -18.0f).Fill(Color::white().WithAlpha(0.22f)));
    // Skins without their own face fall back to the neutral card.
    PaintFace(d, "default", Color::Hex(0x8a93b8));
}

// The sides shown over time: the back until `faceAt` (never when negative), the face from then on
// (from the start when faceAt is 0).
void Sides(engine::AnimationBuilder& a, float faceAt) {
    // Slots and attachments share their names, so s is both the slot to key and the attachment to
    // show; an empty name clears the slot. With faceAt 0.48 the back slots are filled at 0 and
    // cleared at 0.48, and the face slots do the reverse. With 0 only the second key is added,
    // which avoids two keys at the same time.
    for (const char* s : {"back", "back_trim", "back_field", "emblem", "emblem_core"}) {
        std::vector<AttachmentKey> keys;
        if (faceAt != 0) keys.push_back({0, s});
        if (faceAt >= 0) keys.push_back({faceAt, ""});
        a.Attach(s, keys);
    }
    for (const char* s : {"face", "inner", "trim", "glow", "glow2"}) {
        std::vector<AttachmentKey> keys;
        if (faceAt != 0) keys.push_back({0, ""});
        if (faceAt >= 0) keys.push_back({faceAt, s});
        a.Attach(s, keys);
    }
}

// One flip: lift, turn edge-on, face up at mid, land with a bounce, open event when it settles.
void AddOpen(SkeletonData& d, const std::string& name, float lift, float turns, float glowPeak, float eventAt) {
    // The phases follow from lift: 1 gives up 0.28, edge 0.48 and land 0.70, while 1.5 gives 0.42,
    // 0.62 and 0.84. Keep eventAt later than land, because the glow and shine tracks use it as
    // their last key time. The extra 0.1 of length keeps the event inside the animation.
    const float up = 0.28f * lift, edge = up + 0.2f, land = edge + 0.22f;
    auto a = d.Animate(name, eventAt + 0.1f);
    // The sides swap at the instant the card's width is scaled down to 0.02, which hides the
    // change. Both use edge and have to move together.
    Sides(a, edge);
    a.Translate(
        "card",
        {{0, 0, 0, KeyEase::OutQuad}, {up, 0, 0.25f * lift, KeyEase::InOutQuad}, {land, 0, 0, KeyEase::OutBack}});
    a.Scale("card", {{0, 1, 1, KeyEase::OutQuad},
                     {up, 1.08f, 1.08f, KeyEase::InQuad},
                     {edge, 0.02f, 1.12f, KeyEase::OutBack},
                     {land, 1, 1}});
    std::vector<RotateKey> spin = {{0, 0, KeyEase::InOutQuad}};
    // Here turns scales a rocking tilt and does not count rotations: 1.5 gives angles of -9, 9 and
    // -4.5 before the card straightens at land, and 0 leaves it upright throughout.
    if (turns > 0) {
        spin.push_back({up * 0.5f, -6.0f * turns, KeyEase::InOutQuad});
        spin.push_back({up, 6.0f * turns, KeyEase::InOutQuad});
        spin.push_back({edge, -3.0f * turns, KeyEase::OutQuad});
    }
    spin.push_back({land, 0});
    a.Rotate("card", spin);
    a.Scale("glow", {{0, 0.2f, 0.2f},
                     {edge, 0.4f, 0.4f, KeyEase::OutCubic},
                     {land, glowPeak, glowPeak, KeyEase::InOutQuad},
                     {eventAt, 1, 1}});
    // The streak is visible only between edge and eventAt, brightest at land, while it slides from
    // 1.82 left of centre to 1.82 right. Its bone hangs from the card, so it follows the flip.
    a.Colour("shine", {{0, Color::white().WithAlpha(0)},
                       {edge, Color::white().WithAlpha(0)},
                       {land, Color::white(), KeyEase::OutQuad},
                       {eventAt, Color::white().WithAlpha(0)}});
    a.Translate("shine", {{edge, -W * 0.7f, 0, KeyEase::InOutQuad}, {eventAt, W * 0.7f, 0}});
    a.Event(eventAt, RewardCardRig::kOpenEvent);
}

// The first and last glow and card keys match, so the two-second loop has no jump. They also match
// the pose AddOpen ends on (card at rest, glow at 1, shine clear), so going from a flip to this
// needs no blending.
void AddShow(SkeletonData& d, const std::string& name, float beat) {
    auto a = d.Animate(name, 2.0f);
    Sides(a, 0);
    a.Scale("glow", {{0, 1, 1, KeyEase::InOutSine}, {1.0f, beat, beat, KeyEase::InOutSine}, {2.0f, 1, 1}});
    a.Translate("card", {{0, 0, 0, KeyEase::InOutSine}, {1.0f, 0, 0.05f, KeyEase::InOutSine}, {2.0f, 0, 0}});
    a.Colour("shine", {{0, Color::white().WithAlpha(0)},
                       {1.2f, Color::white().WithAlpha(0)},
                       {1.5f, Color::white(), KeyEase::InOutQuad},
                       {1.9f, Color::white().WithAlpha(0)}});
    a.Translate("shine", {{1.2f, -W * 0.7f, 0, KeyEase::InOutQuad}, {1.9f, W * 0.7f, 0}});
}
}  // namespace

// Ranks come first so that a skin's index equals its rank; coin follows at 9 and gem at 10.
std::vector<std::string> RewardCardRig::SkinNames() {
    std::vector<std::string> names;
    for (int r = 0; r < RankArt::kRankCount; ++r) names.push_back("rank_" + std::to_string(r));
    names.push_back("coin");
    names.push_back("gem");
    return names;
}

std::vector<std::string> RewardCardRig::AnimationNames() {
    return {"idle", "open", "open_coin", "open_end", "open_sl", "open_show", "open_show_coin"};
}

std::shared_ptr<engine::SkeletonData> RewardCardRig::Build() {
    auto d = std::make_shared<SkeletonData>("RewardCard");
    d->AddBone("root");
    d->AddBone("glow", "root");
    d->AddBone("card", "root");
    d->AddBone("shine", "card");
    // Slots are added from back to front: glows, card back, face, then the shine over both. The
    // glow and face slots start with no attachment and stay empty until an animation's keys fill
    // them.
    d->AddSlot("glow", "glow", "", Color::white(), true);
    d->AddSlot("glow2", "glow", "", Color::white(), true);
    d->AddSlot("back", "card", "back");
    d->AddSlot("back_trim", "card", "back_trim");
    d->AddSlot("back_field", "card", "back_field");
    d->AddSlot("emblem", "card", "emblem");
    d->AddSlot("emblem_core", "card", "emblem_core");
    d->AddSlot("face", "card");
    d->AddSlot("inner", "card");
    d->AddSlot("trim", "card");
    // Clear by default, since idle and open_end have no keys for the shine and would otherwise
    // show it standing still across the card.
    d->AddSlot("shine", "shine", "shine", Color::white().WithAlpha(0), true);
    PaintBack(*d);
    for (int r = 0; r < RankArt::kRankCount; ++r) PaintFace(*d, "rank_" + std::to_string(r), RankArt::Color(r));
    PaintFace(*d, "coin", Color::Hex(0xf0b429));
    PaintFace(*d, "gem", Color::Hex(0x36c6e0));

    {
        auto a = d->Animate("idle", 1.6f);
        Sides(a, -1);
        a.Translate("card", {{0, 0, 0, KeyEase::InOutSine}, {0.8f, 0, 0.06f, KeyEase::InOutSine}, {1.6f, 0, 0}});
    }
    AddOpen(*d, "open", 1.0f, 0.0f, 1.15f, 0.8f);
    AddOpen(*d, "open_coin", 0.8f, 0.5f, 1.1f, 0.72f);
    AddOpen(*d, "open_sl", 1.5f, 1.5f, 1.45f, 1.1f);
    {
        // A short settle for a card that is already face up. It has no flip and fires no open
        // event, so code waiting for that event gets none from here.
        auto a = d->Animate("open_end", 0.3f);
        Sides(a, 0);
        a.Scale("card", {{0, 1.06f, 1.06f, KeyEase::OutQuad}, {0.3f, 1, 1}});
    }
    AddShow(*d, "open_show", 1.12f);
    AddShow(*d, "open_show_coin", 1.06f);
    d->defaultMix = 0.0f;
    return d;
}

void RewardCardRig::Install() {
    // Build makes a new skeleton on each call; this check keeps a repeated Install from building
    // and registering another.
    if (engine::SkeletonLibrary::Has(kPath)) return;
    engine::SkeletonLibrary::Register(kPath, Build());
}

}  // namespace kf::art
