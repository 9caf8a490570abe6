// Whole frames drawn offscreen: known shapes at known pixels, sorting, visibility, cameras, overlays
// and screenshots.
#include "engine/render/render_system.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/time.hpp"
#include "engine/render/png_writer.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "render_test_scene.hpp"
#include "support/engine_test.hpp"

namespace kf::engine {
namespace {

using test::At;

// Builds small scenes, draws them through RenderSystem and checks chosen pixels. Under the
// OffscreenScene fixture a world point (x, y) lands on pixel (100 + 10x, 50 - 10y), so a square at
// (-5, 0) is centred on (50, 50). Render() copies the finished frame into the fixture's pixels,
// which Near() reads, so a scene change shows in a probe only after another Render(). The
// RenderWindow tests have no fixture or scene: they draw overlays alone and pair Init with
// Shutdown themselves, because RenderSystem's state is shared by all callers.
ShapeRenderer* Square(const char* name, Vector2 p, float size, Color c) {
    auto* s = At(name, p)->AddComponent<ShapeRenderer>();
    s->shape = ShapeRenderer::Shape::Rect;
    s->size = {size, size};
    s->color = c;
    return s;
}

class RenderSystemTest : public test::OffscreenScene {};

TEST_F(RenderSystemTest, OffscreenFrameShowsTheSceneAtKnownPixels) {
    Square("red", {-5, 0}, 2, Color::red());  // screen x 40..60, y 40..60
    auto* circle = At("blue", {5, 0})->AddComponent<ShapeRenderer>();
    circle->shape = ShapeRenderer::Shape::Circle;
    circle->radius = 1;  // screen centre (150, 50), radius 10
    circle->color = Color::blue();

    const uint32_t white4[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    auto* tinted = At("tinted", {0, 3})->AddComponent<SpriteRenderer>();  // screen x 90..110, y 10..30
    // The 2 x 2 world size makes the sprite 20 pixels wide whatever the texture's own size, and
    // the 0.5 pivot centres it on the object. White texels let the tint come through unchanged.
    tinted->sprite = {Textures::Create(2, 2, white4), {0, 0, 1, 1}, {2, 2}, {0.5f, 0.5f}};
    tinted->color = Color::green();

    const uint32_t redBlue[2] = {PackRGBA(255, 0, 0), PackRGBA(0, 0, 255)};
    auto* flipped = At("flipped", {0, -3})->AddComponent<SpriteRenderer>();  // screen x 90..110, y 70..90
    flipped->sprite = {Textures::Create(2, 1, redBlue), {0, 0, 1, 1}, {2, 2}, {0.5f, 0.5f}};
    // The texture is red on the left and blue on the right; flipped, blue must show at x 95 and
    // red at x 105.
    flipped->flipX = true;

    // Overlay coordinates are screen pixels from the top left, not world units, so this covers x
    // and y 0..10.
    RenderSystem::AddOverlay([](DrawList& l, Vector2) { l.AddRect({0, 0, 10, 10}, Color::white()); });
    Render();
    ASSERT_EQ(w, 200);
    ASSERT_EQ(h, 100);

    Color bg = camera->backgroundColor;
    struct Probe {
        int x, y;
        Color c;
    };
    // Points inside a shape are paired with points just outside it, so a wrong size fails as well
    // as a wrong place. The red square ends at x 60 and is probed at 63; the circle reaches x 160
    // and is probed at 162.
    const Probe probes[] = {
        {50, 50, Color::red()},
        {41, 41, Color::red()},
        {63, 50, bg},
        {50, 63, bg},
        {150, 50, Color::blue()},
        {150, 43, Color::blue()},
        {162, 50, bg},
        {150, 62, bg},
        {100, 20, Color::green()},
        {100, 33, bg},
        {95, 80, Color::blue()},
        {105, 80, Color::red()},
        {5, 5, Color::white()},
        {15, 5, bg},
        {195, 95, bg},
    };
    for (const auto& p : probes) EXPECT_TRUE(Near(p.x, p.y, p.c));
}

TEST_F(RenderSystemTest, LayersThenOrderThenCreationDecideWhatIsOnTop) {
    auto* a = Square("a", {0, 0}, 4, Color::red());
    auto* b = Square("b", {0, 0}, 4, Color::green());
    auto* c = Square("c", {0, 0}, 4, Color::blue());
    struct Case {
        const char* la;
        int oa;
        const char* lb;
        int ob;
        const char* lc;
        int oc;
        Color top;
    };
    // The three squares cover the same area, so the centre pixel shows whichever was drawn last.
    // In the fourth case SKILL at -50 still beats Default at 99 and BG at 500; in the last, order
    // -1 on the fallback layer still beats BG.
    const Case cases[] = {
        {"Default", 0, "Default", 0, "Default", 0, Color::blue()},  // creation order
        {"Default", 1, "Default", 0, "Default", 0, Color::red()},   // order
        {"Default", 0, "Default", 2, "Default", 1, Color::green()},
        {"SKILL", -50, "Default", 99, "BG", 500, Color::red()},  // layer beats order
        {"UI", 0, "SKILL", 0, "Default", 0, Color::red()},
        {"BG", 0, "BG", 0, "Nonexistent", -1, Color::blue()},  // unknown layer draws on Default
    };
    for (const auto& k : cases) {
        // Layer and order are set on all three squares in each case, so nothing carries over from
        // the case before.
        a->SetSortingLayerName(k.la);
        a->sortingOrder = k.oa;
        b->SetSortingLayerName(k.lb);
        b->sortingOrder = k.ob;
        c->SetSortingLayerName(k.lc);
        c->sortingOrder = k.oc;
        Render();
        EXPECT_TRUE(Near(100, 50, k.top)) << k.la << k.oa << " " << k.lb << k.ob << " " << k.lc << k.oc;
    }
}

TEST_F(RenderSystemTest, HiddenDisabledInactiveAndCulledRenderersAreNotDrawn) {
    auto* top = Square("top", {0, 0}, 4, Color::red());
    // Created after the red square, this one would cover it at equal order; -1 keeps it below. It
    // shows only when the red one is not drawn.
    Square("under", {0, 0}, 4, Color::blue())->sortingOrder = -1;
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    };
    const Case cases[] = {
        {"hidden", [&] { top->visible = false; }, [&] { top->visible = true; }},
        {"disabled", [&] { top->SetEnabled(false); }, [&] { top->SetEnabled(true); }},
        {"inactive", [&] { top->gameObject()->SetActive(false); }, [&] { top->gameObject()->SetActive(true); }},
        {"culled",
         [&] {
             top->gameObject()->layer = 5;
             // Clears bit 5 alone, so the blue square on its own layer is still drawn. The undo
             // restores the mask and leaves the red square on layer 5, which a full mask lets
             // through.
             camera->cullingMask = ~(1u << 5);
         },
         [&] { camera->cullingMask = ~0u; }},
    };
    for (const auto& c : cases) {
        c.apply();
        Render();
        EXPECT_TRUE(Near(100, 50, Color::blue())) << c.what;
        // Undoing and drawing again proves the switch works both ways and hands the next case a
        // visible red square.
        c.undo();
        Render();
        EXPECT_TRUE(Near(100, 50, Color::red())) << c.what << " undone";
    }
}

TEST_F(RenderSystemTest, CamerasDrawByDepthAndOverlaysByOrderOnTop) {
    Square("left", {-5, 0}, 2, Color::red());
    // A second camera, drawn after the first, looks elsewhere without clearing.
    GameObject* go = test::At("Second Camera", {-10, 0});
    auto* second = go->AddComponent<Camera>();
    // Half the view height in world units: 10 units over 100 pixels, the same scale as the main
    // camera. The square at x -5 is 5 units right of this camera, so it lands on pixel 100 + 50 =
    // 150.
    second->orthographicSize = 5;
    second->depth = 1;
    second->clearBackground = false;
    Render();
    EXPECT_TRUE(Near(50, 50, Color::red()));   // first camera
    EXPECT_TRUE(Near(150, 50, Color::red()));  // the second camera, 10 units to the left, shows it right of centre
    EXPECT_EQ(RenderSystem::LastStats().cameras, 2);

    second->clearBackground = true;
    second->backgroundColor = Color::green();
    Render();
    // For the second camera pixel (50, 50) is world x -15, where nothing stands, so its green
    // background shows.
    EXPECT_TRUE(Near(50, 50, Color::green())) << "the later camera cleared over the first";

    second->depth = -1;
    Render();
    EXPECT_TRUE(Near(50, 50, Color::red())) << "now drawn first";

    // Both overlays fill the screen. Blue is added first but has the higher order, so it must end
    // on top; if the order of adding decided, white would win. The returned id is what
    // RemoveOverlay needs to uncover the white one.
    int late = RenderSystem::AddOverlay([](DrawList& l, Vector2 s) { l.AddRect({0, 0, s.x, s.y}, Color::blue()); }, 10);
    RenderSystem::AddOverlay([](DrawList& l, Vector2 s) { l.AddRect({0, 0, s.x, s.y}, Color::white()); }, 5);
    Render();
    EXPECT_TRUE(Near(10, 10, Color::blue()));
    RenderSystem::RemoveOverlay(late);
    Render();
    EXPECT_TRUE(Near(10, 10, Color::white()));
}

TEST_F(RenderSystemTest, TheFrameLoopDrawsAndScreenshotsAreWritten) {
    Square("a", {0, 0}, 2, Color::red());
    Square("b", {3, 0}, 2, Color::blue());
    // Goes through the engine's frame loop instead of calling RenderFrame directly, to show that
    // the loop draws by itself.
    kf::test::Step(1);
    EXPECT_EQ(RenderSystem::LastStats().renderers, 2);
    EXPECT_GE(RenderSystem::LastStats().triangles, 4u);

    auto dir = std::filesystem::temp_directory_path() / "kf_render_shot";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(RenderSystem::Screenshot(path));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> head(24);
    in.read(reinterpret_cast<char*>(head.data()), 24);
    EXPECT_EQ(head[1], 'P');
    // A PNG stores width and height as big-endian 32-bit numbers at bytes 16 and 20, after the
    // 8-byte signature and the first chunk's length and type. Bytes 0, 0, 0, 200 give 200.
    EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), 200);
    EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), 100);

    // Changes the backend while the scene stays alive: the screen takes the new size and the same
    // two squares are still counted.
    RenderSystem::Init(BackendKind::Null, 64, 32);
    kf::test::Step(1);
    EXPECT_EQ(RenderSystem::ScreenSize(), (Vector2{64, 32}));
    EXPECT_EQ(RenderSystem::LastStats().renderers, 2) << "the null backend still walks the scene";
    EXPECT_FALSE(RenderSystem::Screenshot((dir / "null.png").string()));
    std::filesystem::remove_all(dir);
}

// A headless run draws only the frames it looks at: the others build no draw list, yet overlays
// still do their undrawn part, and asking for the pixels draws the frame as it stands.
TEST_F(RenderSystemTest, AnUndrawnFrameIsDrawnWhenItsPixelsAreAsked) {
    Square("red", {-5, 0}, 2, Color::red());  // screen x 40..60, y 40..60
    int drawn = 0, undrawn = 0;
    RenderSystem::AddOverlay([&](DrawList&, Vector2) { ++drawn; }, 0, [&](Vector2) { ++undrawn; });
    RenderSystem::SetDrawWanted([] { return Time::frameCount() % 3 == 0; });
    const int first = Time::frameCount();
    kf::test::Step(6);
    int wanted = 0;
    // Any six frames in a row hold two multiples of 3, so two are drawn and four are not, whatever
    // frame the test starts on.
    for (int f = first + 1; f <= first + 6; ++f) wanted += f % 3 == 0;
    // The counts are checked before ReadPixels below, which draws a frame that the predicate had
    // turned down.
    EXPECT_EQ(drawn, wanted);
    EXPECT_EQ(undrawn, 6 - wanted);
    // One step past a multiple of 3 is never a multiple of 3, so the current frame is surely
    // undrawn.
    if (Time::frameCount() % 3 == 0) kf::test::Step(1);  // end on an undrawn frame
    EXPECT_FALSE(RenderSystem::DrewThisFrame());
    Square("blue", {5, 0}, 2, Color::blue());  // added after the last drawn frame
    ASSERT_TRUE(RenderSystem::ReadPixels(pixels, w, h));
    EXPECT_TRUE(RenderSystem::DrewThisFrame());
    EXPECT_TRUE(Near(50, 50, Color::red()));
    EXPECT_TRUE(Near(150, 50, Color::blue())) << "the pixels are of this frame, not the last drawn one";
    RenderSystem::SetDrawWanted(nullptr);
}

TEST_F(RenderSystemTest, ResizingTheOffscreenTargetMovesTheScreenCentre) {
    Square("centre", {0, 0}, 1, Color::red());
    RenderSystem::Resize(300, 200);
    Render();
    EXPECT_EQ(w, 300);
    EXPECT_TRUE(Near(150, 100, Color::red()));
    // The height sets the scale: 200 pixels over 2 * 5 units is 20 per unit. The width of 300 only
    // shows more of the world at the sides.
    EXPECT_EQ(camera->PixelsPerUnit(), 20.0f);
}

}  // namespace
}  // namespace kf::engine

namespace kf::engine {
namespace {

// The window backend on SDL's dummy video driver: a real window path that needs no display.
TEST(RenderWindow, DrawsAndScreenshotsOnTheDummyVideoDriver) {
    // Must come before Init, because SDL reads the variable when its video starts. The last
    // argument replaces a value that is already set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(RenderSystem::Init(BackendKind::WindowSoftware, 64, 48, "test"));
    ASSERT_EQ(RenderSystem::backendKind(), BackendKind::WindowSoftware);
    EXPECT_EQ(RenderSystem::ScreenSize(), (Vector2{64, 48}));
    RenderSystem::AddOverlay([](DrawList& l, Vector2) { l.AddRect({0, 0, 32, 48}, Color::red()); });
    RenderSystem::RenderFrame();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(RenderSystem::ReadPixels(px, w, h));
    ASSERT_EQ(w, 64);
    // Index 10 * 64 + 5 is row 10, column 5. The shift drops the alpha byte and leaves 0xRRGGBB.
    EXPECT_EQ(px[10 * 64 + 5] >> 8, 0xFF0000u) << "left half red";
    EXPECT_EQ(px[10 * 64 + 50] >> 8, 0x000000u) << "right half cleared";
    auto dir = std::filesystem::temp_directory_path() / "kf_window_shot";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(RenderSystem::Screenshot((dir / "w.png").string()));
    std::vector<uint32_t> file;
    int fw = 0, fh = 0;
    ASSERT_TRUE(png::Read((dir / "w.png").string(), fw, fh, file));
    EXPECT_EQ(fw, 64);
    EXPECT_EQ(fh, 48);
    EXPECT_EQ(file, px) << "the file holds the frame";
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(RenderSystem::IsFullscreen());
    RenderSystem::ToggleFullscreen();
    EXPECT_TRUE(RenderSystem::IsFullscreen());
    RenderSystem::ToggleFullscreen();
    RenderSystem::Shutdown();
    EXPECT_FALSE(RenderSystem::IsInitialized());
}

}  // namespace
}  // namespace kf::engine

namespace kf::engine {
namespace {

// Soft shapes over each other: opaque and translucent fills, a glow, a gradient, a clipped part.
void Shapes(DrawList& l, Vector2) {
    l.AddRoundedRect({4, 4, 90, 60}, 12, Color::Hex(0x2F7BFF), Color::Hex(0x0E2A66));
    l.AddCircle({40, 40}, 26, Color{1, 0.4f, 0.2f, 0.6f});
    l.AddRing({60, 34}, 18, 5, Color{1, 1, 1, 0.8f});
    l.AddRadialGlow({70, 50}, 30, Color{1, 0.9f, 0.5f, 0.9f}, Color{1, 0.9f, 0.5f, 0});
    // The clip covers x 20..60 and y 20..40, while the circle below spans x 24..64 and y 10..50,
    // so it is cut at the top, the bottom and the right.
    l.PushClip({20, 20, 40, 20});
    l.AddCircle({44, 30}, 20, Color{0.1f, 0.9f, 0.3f, 1});
    l.PopClip();
    // Half-transparent and drawn last, the line blends with whatever the earlier shapes left, so a
    // difference in them can show here too.
    l.AddPolyline(std::vector<Vector2>{{5, 70}, {50, 10}, {95, 70}}, 3, Color{0, 0, 0, 0.5f});
}

std::vector<uint32_t> Drawn(BackendKind kind) {
    // EXPECT rather than ASSERT, since ASSERT returns without a value and can't be used in a
    // function that returns one.
    EXPECT_TRUE(RenderSystem::Init(kind, 100, 80, "test"));
    EXPECT_EQ(RenderSystem::backendKind(), kind);
    RenderSystem::SetClearColor(Color{0.2f, 0.2f, 0.25f, 1});
    RenderSystem::AddOverlay(Shapes);
    RenderSystem::RenderFrame();
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(RenderSystem::ReadPixels(px, w, h));
    // Ends this backend so that the next call starts afresh with the other kind; px is a separate
    // copy and stays valid.
    RenderSystem::Shutdown();
    return px;
}

// The offscreen target and a software window take the same fast roads for shapes.
TEST(RenderWindow, ASoftwareWindowDrawsShapesAsTheOffscreenTargetDoes) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const std::vector<uint32_t> window = Drawn(BackendKind::WindowSoftware);
    const std::vector<uint32_t> offscreen = Drawn(BackendKind::Offscreen);
    // Stops here on a mismatch, because the loop below indexes both pictures by the length of the
    // first.
    ASSERT_EQ(window.size(), offscreen.size());
    size_t differ = 0;
    // Each comparison adds 0 or 1. Alpha is shifted out, so only colour has to match, but it has
    // to match exactly, with no tolerance as in Near().
    for (size_t i = 0; i < window.size(); ++i) differ += (window[i] >> 8) != (offscreen[i] >> 8);
    EXPECT_EQ(differ, 0u) << "pixels whose colour differs";
}

}  // namespace
}  // namespace kf::engine
