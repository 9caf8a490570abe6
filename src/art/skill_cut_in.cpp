/*
 * Makes the skill cut-in: a skeleton rig authored in UI pixels and the UI objects that show it.
 * Rig builds the skeleton on first use, with shapes from AddPieces and one animation per side from
 * AddAnimation, and shares it through the skeleton library. The shapes carry no side colours; the
 * animations' colour keys tint them, so both sides use the same pieces and differ only in colour
 * and direction. Build lays the band over a canvas and returns pointers through which the caller
 * picks the background and starts an animation.
 */
#include "art/skill_cut_in.hpp"

#include <cmath>
#include <string>

#include "art/effects.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"

namespace kf::art {

using engine::Attachment;
using engine::Color;
using engine::KeyEase;
using engine::Vector2;

namespace {

constexpr float kBandHeight = 216;  // UI pixels: 30 % of the screen's height
constexpr int kStreaks = 14;
constexpr float kOff = 1150;  // beyond the band's ends on the widest screens

struct SideLook {
    Color edge, flash, streak, slash;
};

SideLook Look(bool isPlayer) {
    if (isPlayer) return {Color::Hex(0xBFE3FF), Color::Hex(0x8FD0FF), Color::Hex(0xE6F6FF), Color::Hex(0xFFFFFF)};
    return {Color::Hex(0xFFC070), Color::Hex(0xFF6A2E), Color::Hex(0xFFE0C0), Color::Hex(0xFFF2D8)};
}

void AddPieces(engine::SkeletonData& d) {
    d.AddBone("root");
    d.AddBone("flash", "root");
    // A soft glow from three rings of light, brightest at the core.
    const float radii[] = {110, 72, 38};
    for (int k = 0; k < 3; ++k) {
        // Each ring has its own slot so that it can be tinted separately, while the shared flash
        // bone makes all three grow together.
        const std::string slot = "flash" + std::to_string(k);
        d.AddSlot(slot, "flash", "glow", Color::white(), true);
        d.SetAttachment("default", slot, "glow", Attachment::Circle({0, 0}, radii[k]));
    }
    for (int i = 0; i < kStreaks; ++i) {
        const std::string name = "streak" + std::to_string(i);
        // Streaks spread over the band's height, longer near its middle.
        const float v = (static_cast<float>(i) + 0.5f) / kStreaks;
        // The lanes are spread over 216 - 30 = 186, which keeps the streaks off the edge bars. For
        // i = 0, y is about -86 and the length about 237; for i = 6 they are about -7 and 443.
        const float y = (v - 0.5f) * (kBandHeight - 30);
        const float len = 220 + 240 * (1 - std::abs(v - 0.5f) * 2);
        d.AddBone(name, "root", {0, y});
        d.AddSlot(name, name, "line", Color::white(), true);
        d.SetAttachment("default", name, "line", Attachment::Capsule({-len / 2, 0}, {len / 2, 0}, 2.0f, 7.0f));
    }
    d.AddBone("slash", "root", {0, 0, -6});
    d.AddSlot("slash", "slash", "blade", Color::white(), true);
    d.SetAttachment("default", "slash", "blade", Attachment::Polygon({{-520, 0}, {0, 16}, {520, 0}, {0, -16}}));
    for (const char* edge : {"edgeTop", "edgeBottom"}) {
        const bool top = std::string(edge) == "edgeTop";
        // Each bar is centred on its bone, so scaling the bone's x up from 0 opens the bar both
        // ways from the middle.
        d.AddBone(edge, "root", {0, top ? kBandHeight / 2 : -kBandHeight / 2});
        d.AddSlot(edge, edge, "bar");
        d.SetAttachment("default", edge, "bar", Attachment::RoundRect({0, 0}, 2200, 9, 4));
    }
}

// One side's animation: everything races toward the opponent's side (the player's to the right,
// the enemy's to the left).
void AddAnimation(engine::SkeletonData& d, const char* name, bool isPlayer) {
    const SideLook look = Look(isPlayer);
    // Travel positions are multiplied by dir, so the enemy's pieces start at +1150 and end at
    // -1150.
    const float dir = isPlayer ? 1.0f : -1.0f;
    auto a = d.Animate(name, SkillCutIn::kDuration);
    for (const char* edge : {"edgeTop", "edgeBottom"}) {
        a.Scale(edge, {{0, 0, 1, KeyEase::OutCubic}, {0.2f, 1, 1}});
        a.Colour(edge, {{0, look.edge}});
    }
    // At full scale the largest ring reaches 110 * 1.8 = 198 sideways and 110 * 0.9 = 99 up and
    // down, just inside the band's half height of 108.
    a.Scale("flash", {{0, 0.2f, 0.2f, KeyEase::OutCubic}, {0.3f, 1.8f, 0.9f}});
    for (int k = 0; k < 3; ++k)
        a.Colour("flash" + std::to_string(k),
                 {{0, look.flash.WithAlpha(0.3f + 0.2f * k), KeyEase::OutQuad}, {0.45f, look.flash.WithAlpha(0)}});
    a.Translate("slash", {{0, -dir * kOff, 0, KeyEase::OutQuad}, {0.32f, dir * kOff, 0}});
    a.Colour("slash", {{0, look.slash.WithAlpha(0.95f)}, {0.32f, look.slash.WithAlpha(0.2f)}});
    // Each streak makes three runs, staggered so that the band is never empty.
    for (int i = 0; i < kStreaks; ++i) {
        const std::string s = "streak" + std::to_string(i);
        // 5 shares no factor with 14, so each streak gets a different start between 0.02 and 0.41,
        // and neighbours do not set off one after the other. A change to kStreaks should keep that
        // property.
        const float start = 0.02f + 0.03f * static_cast<float>((i * 5) % kStreaks);
        const float run = 0.34f + 0.03f * static_cast<float>(i % 3);
        std::vector<engine::VectorKey> keys{{0, -dir * kOff, 0}};
        float t = start;
        // Only runs that can finish within the animation are added. Streak 0 takes 0.34 per run
        // and sets off at 0.02, 0.46 and 0.90; a fourth from 1.34 would end at 1.68, past 1.6, and
        // is left out.
        while (t + run <= SkillCutIn::kDuration) {
            keys.push_back({t, -dir * kOff, 0, KeyEase::InQuad});
            // Stepped holds the streak past the far end for the 0.1 pause and then snaps it back
            // to the start. An eased key would show it sliding backwards through the band.
            keys.push_back({t + run, dir * kOff, 0, KeyEase::Stepped});
            t += run + 0.1f;
        }
        a.Translate(s, std::move(keys));
        a.Colour(s, {{0, look.streak.WithAlpha(0.85f)}});
    }
}

}  // namespace

std::shared_ptr<const engine::SkeletonData> SkillCutIn::Rig() {
    // The library serves as the cache, so later calls return the registered rig and skip the
    // building below.
    if (engine::SkeletonLibrary::Has(kRigPath)) return engine::SkeletonLibrary::Get(kRigPath);
    auto d = std::make_shared<engine::SkeletonData>("CutIn");
    AddPieces(*d);
    AddAnimation(*d, kPlayerAnim, true);
    AddAnimation(*d, kEnemyAnim, false);
    engine::SkeletonLibrary::Register(kRigPath, d);
    return d;
}

std::vector<engine::Sprite> SkillCutIn::Backgrounds() {
    return {engine::Sprite::FromTexture(Effects::CutInBackground(0)),
            engine::Sprite::FromTexture(Effects::CutInBackground(1))};
}

SkillCutIn::Parts SkillCutIn::Build(engine::Transform* canvas) {
    Parts p;
    p.root = engine::GameObject::CreateUI("HighLightSkill", canvas);
    p.root->rectTransform()->SetAnchors({0, 0}, {1, 1});
    p.root->rectTransform()->sizeDelta = {0, 0};
    // The band lies across the upper screen, clear of the fighters below it.
    engine::GameObject* band = engine::GameObject::CreateUI("Band", p.root->transform());
    // With a zero sizeDelta the band fills its anchors, from 0.58 to 0.88 of the height. That
    // equals 216 pixels on a canvas 720 high, the height at which the rig's fixed edge bars meet
    // the band's borders.
    band->rectTransform()->SetAnchors({0, 0.58f}, {1, 0.58f + kBandHeight / 720.0f});
    band->rectTransform()->sizeDelta = {0, 0};
    engine::GameObject* bg = engine::GameObject::CreateUI("imgBG", band->transform());
    bg->rectTransform()->SetAnchors({0, 0}, {1, 1});
    bg->rectTransform()->sizeDelta = {0, 0};
    p.background = bg->AddComponent<engine::Image>();
    // The player's picture is only the starting value; an enemy cut-in needs the second sprite set
    // through Parts.
    p.background->SetSprite(Backgrounds()[0]);
    p.background->color = Color::white().WithAlpha(0.9f);
    p.background->raycastTarget = false;
    engine::GameObject* rig = engine::GameObject::CreateUI("Anim", band->transform());
    rig->rectTransform()->SetAnchors({0, 0}, {1, 1});
    rig->rectTransform()->sizeDelta = {0, 0};
    p.skeleton = rig->AddComponent<engine::SkeletonGraphic>();
    // The rig is authored in pixels, so one skeleton unit must map to one pixel. The scale and the
    // data are both set before Initialize is called.
    p.skeleton->pixelsPerUnit = 1;
    p.skeleton->skeletonDataAsset = Rig();
    p.skeleton->Initialize(true);
    return p;
}

}  // namespace kf::art
