// Review shots of the art kit: writes PNG files into the folder given on the command line.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/art_gallery.hpp"
#include "art/art_library.hpp"
#include "art/fighter_looks.hpp"
#include "art/fighter_pose.hpp"
#include "art/fighter_rig.hpp"
#include "art/sprites.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/png_writer.hpp"
#include "engine/render/render_backend.hpp"
#include "engine/render/render_system.hpp"

using namespace kf;
using engine::Color;
using engine::DrawList;
using engine::Vector2;

namespace {

// Shared by the Shoot calls. It must exist before the first of them, and main drops it before the
// gallery run, so no Shoot may follow that.
std::unique_ptr<engine::RenderBackend> gBackend;

// Runs one picture from start to end: resize, record the draw list, submit, read back, write the
// PNG. The callback is called before Shoot returns, so callers may capture locals by reference.
// The result is false when the pixels can't be read back.
bool Shoot(const std::string& path, int w, int h, const std::function<void(DrawList&)>& draw) {
    gBackend->Resize(w, h);
    DrawList list;
    // A dusk arena stand-in so the outlines can be judged against something.
    list.AddQuad({0, 0}, {float(w), 0}, {float(w), float(h)}, {0, float(h)}, Color::Hex(0x2a3550));
    // The floor covers the lower 22% of the picture. At 720 pixels it starts at y 561.6, so
    // figures placed at the ground line of 576 stand a little inside it.
    list.AddRect({0, h * 0.78f, float(w), h * 0.22f}, Color::Hex(0x3a3a44));
    draw(list);
    gBackend->Begin(Color::Hex(0x202a40));
    gBackend->Submit(list);
    gBackend->Present();
    std::vector<uint32_t> px;
    int pw, ph;
    // ReadPixels fills in the size, and the file is written with that size rather than with the
    // requested w and h.
    if (!gBackend->ReadPixels(px, pw, ph)) return false;
    return engine::png::Write(path, pw, ph, px.data());
}

}  // namespace

int main(int argc, char** argv) {
    // Arguments are the output folder, the mode, and then values that depend on the mode: an
    // animation name and hero id for "strip", a frame count for "gallery".
    std::string dir = argc > 1 ? argv[1] : "/tmp";
    std::string what = argc > 2 ? argv[2] : "all";
    gBackend = engine::RenderBackend::Make(engine::BackendKind::Offscreen, 1280, 720, "shots");
    if (!gBackend) return 1;
    const float ground = 720 * 0.8f;
    if (what == "all" || what == "roster") {
        for (int form : {0, 4}) {
            Shoot(dir + "/roster_form" + std::to_string(form) + ".png", 1600, 720, [&](DrawList& l) {
                for (int h = 0; h < art::FighterLooks::kHeroCount; ++h) {
                    auto rig = art::ArtLibrary::BuildHeroRig(h, art::FighterRig::kMenuUnitsPerDesign);
                    art::PoseOptions o;
                    // Heroes alternate between two rows so that neighbours 100 pixels apart don't
                    // overlap: hero 2 stands at (260, 276) and hero 3 at (360, 576).
                    o.position = {60.0f + h * 100.0f + (h % 2) * 0, h % 2 ? ground - 0 : ground - 300};
                    o.scale = 240.0f / 4.0f;
                    // Rigs have y pointing up from the feet, while this draw list has y growing
                    // downward, so the pose must be turned over.
                    o.yDown = true;
                    art::DrawFighterPose(l, rig, art::FighterLooks::HeroSkinName(h, form), "idle_3_1", 0.3f, true, o);
                }
            });
        }
    }
    if (what == "all" || what == "big") {
        for (int h = 0; h < art::FighterLooks::kHeroCount; ++h) {
            // One rig serves the five forms, because a form changes only the skin name passed to
            // the draw call. The figures stand at x 130 to 1130 in a picture 1280 wide.
            auto rig = art::ArtLibrary::BuildHeroRig(h, art::FighterRig::kMenuUnitsPerDesign);
            Shoot(dir + "/hero_" + std::to_string(h) + ".png", 1280, 720, [&](DrawList& l) {
                for (int form = 0; form < 5; ++form) {
                    art::PoseOptions o;
                    o.position = {130.0f + form * 250.0f, ground};
                    o.scale = 120.0f;
                    o.yDown = true;
                    art::DrawFighterPose(l, rig, art::FighterLooks::HeroSkinName(h, form), "idle_3_1", 0.3f, true, o);
                }
            });
        }
    }
    if (what == "all" || what == "strip") {
        std::string anim = argc > 3 ? argv[3] : "Atk_Combo_0";
        int hero = argc > 4 ? std::atoi(argv[4]) : 0;
        auto rig = art::ArtLibrary::BuildHeroRig(hero, art::FighterRig::kMenuUnitsPerDesign);
        const engine::Animation* a = rig->FindAnimation(anim);
        // An animation name the rig doesn't have gives a null pointer, and a length of 1 then
        // stands in so the sample times can still be worked out.
        float d = a ? a->duration() : 1;
        Shoot(dir + "/strip_" + anim + ".png", 1600, 500, [&](DrawList& l) {
            for (int i = 0; i < 8; ++i) {
                art::PoseOptions o;
                o.position = {110.0f + i * 190.0f, 430};
                o.scale = 80.0f;
                o.yDown = true;
                // Dividing by 7 spreads eight figures over the whole length, both ends included: a
                // 0.7 second animation is sampled at 0, 0.1 and so on up to 0.7.
                art::DrawFighterPose(l, rig, art::FighterLooks::HeroSkinName(hero, 0), anim, d * i / 7.0f, false, o);
            }
        });
    }
    if (what == "all" || what == "enemies") {
        Shoot(dir + "/enemies.png", 1800, 760, [&](DrawList& l) {
            for (int id = 0; id < 36; ++id) {
                // The rig depends on the body type alone. The id then picks the skin, so two
                // enemies of one type share a shape but not a look.
                auto rig = art::ArtLibrary::BuildEnemyRig(art::FighterLooks::EnemyBodyType(id),
                                                          art::FighterRig::kMenuUnitsPerDesign);
                art::PoseOptions o;
                // Two rows of 18: id 17 ends the first row at (1716, 340) and id 18 starts the
                // second at (50, 720).
                o.position = {50.0f + (id % 18) * 98.0f, id < 18 ? 340.0f : 720.0f};
                o.scale = 70.0f;
                o.yDown = true;
                art::DrawFighterPose(l, rig, art::FighterLooks::EnemySkinName(id), "idle_3_1", 0.2f, true, o);
            }
        });
    }
    if (what == "all" || what == "battle") {
        // Battle scale: camera half-height 5 world units on a 720-pixel screen.
        Shoot(dir + "/battle.png", 1280, 720, [&](DrawList& l) {
            // Ten world units fill 720 pixels, which is 72 pixels per unit. Battle rigs are built
            // small and enlarged by the sprite scale, so that factor has to be included: at a
            // scale of 15 the result is 1080 pixels per rig unit.
            float ppu = 720.0f / 10.0f * art::FighterRig::kSpriteScale;
            auto a = art::ArtLibrary::BuildHeroRig(0, art::FighterRig::kBattleUnitsPerDesign);
            auto b = art::ArtLibrary::BuildEnemyRig(6, art::FighterRig::kBattleUnitsPerDesign);
            art::PoseOptions o;
            o.position = {500, ground};
            o.scale = ppu;
            o.yDown = true;
            art::DrawFighterPose(l, a, "aurex_form0", "idle_3_1", 0.2f, true, o);
            o.position = {780, ground};
            // The options are reused, so the second fighter keeps the scale and the y direction of
            // the first. Only the place and the mirroring change, which makes the two face each
            // other.
            o.flipX = true;
            art::DrawFighterPose(l, b, "e5", "idle_3_1", 0.5f, true, o);
        });
    }
    if (what == "all" || what == "sprites") {
        std::vector<std::string> names = {"btn_ultimate_aurex",         "btn_ultra_aurex_3",
                                          "btn_ultimate_hesper_locked", "btn_ultra_garo_lockedlv",
                                          "btn_ultimate_dresk_2",       "btn_ultra_elowen_4"};
        // The remainder cycles through the five forms, so that fifteen portraits show each form
        // three times: hero 7 appears in form 2.
        for (int h = 0; h < 15; h += 1)
            names.push_back("portrait_" + art::FighterLooks::HeroKey(h) + "_" + std::to_string(h % 5));
        names.push_back("portrait_aurex_locked");
        for (int h = 0; h < 6; ++h)
            names.push_back("portrait2_" + art::FighterLooks::HeroKey(h) + "_" + std::to_string(h % 5));
        names.push_back("portrait2_cato_locked");
        for (int n : {1, 5, 23, 50, 70}) names.push_back("enemy_" + std::to_string(n));
        for (int r = 0; r < 9; ++r) names.push_back("rank_" + std::to_string(r));
        for (int r = 0; r < 7; ++r) names.push_back("stone_" + std::to_string(r));
        for (auto n :
             {"btn_ultimate_aurex", "btn_ultra_aurex_3", "btn_ultimate_hesper_locked", "btn_ultra_garo_lockedlv",
              "char_0", "char_33", "card_bg_2", "card_bg_8", "tile_bg1_4", "tile_bg2_locked_6"})
            names.push_back(n);
        Shoot(dir + "/sprites.png", 1600, 900, [&](DrawList& l) {
            float x = 10, y = 10, rowH = 0;
            for (auto& n : names) {
                engine::Sprite sp = art::Sprites::Get(n);
                engine::Vector2 px = engine::Textures::Size(sp.texture);
                // Sprites are packed left to right at their texture size. One that would cross x
                // 1590 starts a new row below the tallest sprite of the current row: at x 1500, a
                // width of 100 reaches 1600 and wraps.
                if (x + px.x > 1590) {
                    x = 10;
                    y += rowH + 10;
                    rowH = 0;
                }
                l.AddImage({x, y, px.x, px.y}, sp.texture);
                x += px.x + 10;
                rowH = std::max(rowH, px.y);
            }
        });
    }
    // This mode and the ones below are not part of "all" and run only when asked for by name.
    if (what == "chars") {
        Shoot(dir + "/chars.png", 1420, 720, [&](DrawList& l) {
            for (int id = 0; id < 70; ++id) {
                // Odd ids show a character picture and even ids an enemy picture whose number is
                // one higher: 3 gives "char_3" and 4 gives "enemy_5". Both are drawn at a fixed 96
                // by 128, in rows of 14.
                engine::Sprite sp =
                    art::Sprites::Get((id % 2 ? "char_" + std::to_string(id) : "enemy_" + std::to_string(id + 1)));
                l.AddImage({10.0f + (id % 14) * 100.0f, 10.0f + (id / 14) * 140.0f, 96, 128}, sp.texture);
            }
        });
    }
    if (what == "reach") {
        for (int h : {0, 3, 10}) {
            auto rig = art::ArtLibrary::BuildHeroRig(h, art::FighterRig::kBattleUnitsPerDesign);
            engine::Rect r = art::MeleeReach(rig);
            // The reach is measured in rig units, so the printed values are multiplied by the
            // sprite scale to become world units.
            float k = art::FighterRig::kSpriteScale;
            std::printf("hero %d reach (BODY space, world units): x %.3f y %.3f w %.3f h %.3f\n", h, r.x * k, r.y * k,
                        r.width * k, r.height * k);
        }
    }
    if (what == "install") {
        // The steady clock is used because it can't jump when the system time is adjusted.
        auto t0 = std::chrono::steady_clock::now();
        art::ArtLibrary::Install();
        auto t1 = std::chrono::steady_clock::now();
        std::printf("install %.3f s\n", std::chrono::duration<double>(t1 - t0).count());
    }
    if (what == "gallery") {
        // The review screen as the game shows it: engine frames at a fixed step, then a screenshot.
        gBackend.reset();
        // The gallery draws through the engine's own render system instead of Shoot, so that
        // system is set up before the scene is built.
        engine::RenderSystem::Init(engine::BackendKind::Offscreen, 1280, 720);
        art::BuildRosterGallery();
        int frames = argc > 3 ? std::atoi(argv[3]) : 30;
        engine::EngineConfig cfg;
        // The fixed step must be configured before the frames run. It makes the picture depend on
        // the frame count, 30 by default, and not on how fast the machine is.
        cfg.fixedStep = true;
        engine::Engine::I().Configure(cfg);
        engine::Engine::I().RunFrames(frames);
        engine::RenderSystem::Screenshot(dir + "/gallery.png");
    }
    std::printf("done\n");
    return 0;
}
