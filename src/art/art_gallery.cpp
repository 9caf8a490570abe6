/*
 * Sets up a camera, rows of heroes and a row of enemies, then keeps the fighters playing the same
 * animation in step. BuildRosterGallery installs the rigs first, has Place create a skeleton for
 * each fighter, and hands the returned components to the director, whose Update later switches
 * them together. The sprite strip runs apart from this: it is a render overlay that lasts from
 * OnEnable to OnDisable and shares no state with the fighters.
 */
#include "art/art_gallery.hpp"

#include <string>
#include <vector>

#include "art/art_library.hpp"
#include "art/fighter_looks.hpp"
#include "art/fighter_rig.hpp"
#include "art/sprites.hpp"
#include "engine/anim/skeleton_animation.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/shape_renderer.hpp"

namespace kf::art {

namespace {

using namespace kf::engine;

// Moves every fighter of the screen to the next animation of the set now and then.
class GalleryDirector : public Component {
public:
    std::vector<Ref<SkeletonAnimation>> fighters;

    // Counts frame time down and switches once it runs out. The wait is then set afresh, so one
    // very long frame causes a single switch, not several.
    void Update() override {
        wait_ -= Time::deltaTime();
        if (wait_ > 0) return;
        static const char* const kShow[] = {
            "idle_3_1",
            "Atk_Combo_0",
            "Atk_Combo_7",
            "Atk_Combo_2",
            "Atk_Combo_3",
            "run",
            "Block",
            "Counter_prepare",
            "Normal_Skill_1",
            "Atk_Strong_1",
            "buff_power_2_2_2",
            "Tranform_1_1",
            "Skill_Ultimate_1",
            "Hit_Normal_1",
            "Hit_die",
            "Tranform_2_2",
        };
        // With 16 entries, step 1 gives "Atk_Combo_0", step 15 gives "Tranform_2_2" and step 16
        // wraps round to "idle_3_1".
        const char* anim = kShow[step_++ % std::size(kShow)];
        bool loop = FighterRig::Loops(anim);
        // A fighter whose reference no longer resolves is skipped; the others still change
        // together.
        for (auto& f : fighters)
            if (auto* s = f.Get()) s->SetAnimation(0, anim, loop);
        wait_ = loop ? 1.6f : 1.8f;
    }

private:
    float wait_ = 1.0f;
    size_t step_ = 1;  // the screen opens in the idle, so the first switch shows a blow
};

// Draws a strip of the kit's sprites over the world.
class GalleryStrip : public Component {
public:
    void OnEnable() override {
        overlay_ = RenderSystem::AddOverlay(
            [](DrawList& list, Vector2 screen) {
                // Sizes are written for a screen 720 high. At 1080, s is 1.5, so a sprite 56 high
                // and 100 wide is drawn 84 by 150 and x moves on by 162, gap included.
                float s = screen.y / 720.0f, x = 12 * s;
                auto put = [&](const std::string& name, float h) {
                    Sprite sp = Sprites::Get(name);
                    Vector2 px = Textures::Size(sp.texture);
                    // Without a height there is no aspect ratio to divide by; returning before x
                    // moves also leaves no gap in the strip.
                    if (px.y <= 0) return;
                    float w = px.x * h / px.y;
                    list.AddImage({x, 10 * s, w * s, h * s}, sp.texture);
                    x += (w + 8) * s;
                };
                for (int r = 0; r < 9; ++r) put("rank_" + std::to_string(r), 56);
                for (int k = 0; k < 7; ++k) put("stone_" + std::to_string(k), 50);
                for (int h : {0, 10, 14}) put("portrait_" + FighterLooks::HeroKey(h) + "_0", 60);
                put("btn_ultimate_aurex", 60);
                put("btn_ultra_aurex_2", 60);
                put("enemy_5", 80);
            },
            10);
    }
    // Pairs with OnEnable, so that switching the component off and on again does not stack a
    // second strip.
    void OnDisable() override { RenderSystem::RemoveOverlay(overlay_); }

private:
    int overlay_ = 0;
};

// Facing is a mirror on the outer body object, which keeps the sprite's own scale positive. The
// rig, skin and opening animation are filled in before Initialize, so keep that order.
SkeletonAnimation* Place(Transform* parent, const std::string& name, std::shared_ptr<const SkeletonData> rig,
                         const std::string& skin, Vector2 at, bool faceLeft) {
    GameObject* body = GameObject::Create(name, parent);
    body->transform()->SetLocalPosition({at.x, at.y, 0});
    body->transform()->SetLocalScale({faceLeft ? -1.0f : 1.0f, 1, 1});
    GameObject* sprite = GameObject::Create("SPRITE", body->transform());
    sprite->transform()->SetLocalScale({FighterRig::kSpriteScale, FighterRig::kSpriteScale, 1});
    auto* anim = sprite->AddComponent<SkeletonAnimation>();
    anim->skeletonDataAsset = std::move(rig);
    anim->initialSkinName = skin;
    anim->startingAnimation = "idle_3_1";
    anim->startingLoop = true;
    anim->Initialize(true);
    return anim;
}

}  // namespace

void BuildRosterGallery() {
    // Has to come first: the rigs fetched below are looked up under paths that Install registers.
    ArtLibrary::Install();
    GameObject* root = GameObject::Create("ArtGallery");
    GameObject* camObj = GameObject::Create("Main Camera", root->transform());
    camObj->tag = "MainCamera";
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 5;
    cam->backgroundColor = Color::Hex(0x26304a);
    camObj->transform()->SetLocalPosition({0, 0.2f, -10});

    auto* director = root->AddComponent<GalleryDirector>();
    root->AddComponent<GalleryStrip>();
    // Heroes in two rows, a row of enemies facing them along the bottom.
    for (int h = 0; h < FighterLooks::kHeroCount; ++h) {
        int row = h < 8 ? 0 : 1;
        // The first row runs from -7.7 to 7.7 for heroes 0 to 7. The second starts half a step
        // further in, at -6.6, so its heroes stand between those above.
        float x = row == 0 ? -7.7f + h * 2.2f : -6.6f + (h - 8) * 2.2f;
        float y = row == 0 ? 1.4f : -1.5f;
        int form = h % FighterLooks::kFormCount;
        auto* a = Place(root->transform(), "Hero_" + std::to_string(h), SkeletonLibrary::Get(ArtLibrary::PlayerPath(h)),
                        FighterLooks::HeroSkinName(h, form), {x, y}, false);
        director->fighters.emplace_back(a);
    }
    for (int i = 0; i < 8; ++i) {
        // Samples the roster nine apart: 4, 13, 22 and so on up to 58. The last one is pulled back
        // from 67 to 63.
        int id = i * 9 + 4 - (i == 7 ? 4 : 0);
        auto* a =
            Place(root->transform(), "Enemy_" + std::to_string(id), SkeletonLibrary::Get(ArtLibrary::EnemyPath(id)),
                  FighterLooks::EnemySkinName(id), {-7.7f + i * 2.2f, -4.4f}, true);
        director->fighters.emplace_back(a);
    }
}

}  // namespace kf::art
