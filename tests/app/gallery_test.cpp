// The review screen: every kind of renderer and widget stands, taps reach the widgets, and the art
// gallery runs the art kit's builder or falls back to the engine gallery.
#include "app/gallery.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/core.hpp"
#include "engine/input/input.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/shape_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/widgets.hpp"
#include "support/engine_test.hpp"

namespace kf::app {
namespace {

using namespace kf::engine;

// Renderer, overlay, touch controls, tweens, events and the art hook are process-wide, not owned
// by the fixture, so each test sets them up in SetUp and gives them back in TearDown; what one
// test leaves behind would show up in the next.
class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so no check runs without a renderer; TearDown
        // still runs.
        ASSERT_TRUE(RenderSystem::Init(BackendKind::Offscreen));
        UI::InstallOverlay();
        Input::Install();
        EventSystem::Reset();
    }
    void TearDown() override {
        // The art test's hook captures a local counter by reference. That counter is gone once the
        // body returns, so the hook must not outlive the test.
        ArtGalleryHook() = nullptr;
        TouchControls::Clear();
        Tweens::Clear();
        EventSystem::Reset();
        RenderSystem::Shutdown();
    }
    // Registers the scene for this kind, loads it by what the registration returns, then runs the
    // engine for the given frames. The frame count is the time the page has to build and animate
    // before the checks look at it.
    void Open(Gallery kind, int frames) {
        SceneManager::LoadScene(RegisterGalleryScene(kind));
        test::Step(frames);
    }
};

TEST_F(GalleryTest, ShowsEveryRendererAndWidgetKind) {
    // Thirty frames, because several checks below need motion to have happened: the line's pattern
    // moved off zero, particles alive, the list settled on its chapter.
    Open(Gallery::Ui, 30);
    ASSERT_NE(UI::Find("GalleryCanvas/Board"), nullptr);

    auto sprites = FindObjectsOfType<SpriteRenderer>();
    EXPECT_TRUE(std::any_of(sprites.begin(), sprites.end(), [](auto* s) { return s->grey; }));
    EXPECT_TRUE(std::any_of(sprites.begin(), sprites.end(), [](auto* s) { return !(s->color == Color::white()); }));
    // Sets drop duplicates, so the size counts distinct shapes: two circles count once. Showing a
    // further kind of shape makes the count 8, and the expected number has to move with it.
    std::set<ShapeRenderer::Shape> shapes;
    std::set<std::string> layers;
    for (auto* s : FindObjectsOfType<ShapeRenderer>()) {
        shapes.insert(s->shape);
        layers.insert(s->sortingLayerName());
    }
    EXPECT_EQ(shapes.size(), 7u) << "every shape, the mesh included";
    EXPECT_TRUE(layers.count("BG") && layers.count("Default") && layers.count("SKILL"));
    auto lines = FindObjectsOfType<LineRenderer>();
    // Fatal, since the next lines index the first element; the particle check guards its index the
    // same way.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0]->texture, Textures::kWhite);
    EXPECT_GT(lines[0]->uvOffset, 0.0f) << "the pattern scrolls";
    auto particles = FindObjectsOfType<ParticleSystem>();
    ASSERT_FALSE(particles.empty());
    EXPECT_GT(particles[0]->particleCount(), 0);
    ASSERT_EQ(FindObjectsOfType<LightningBolt>().size(), 1u);
    EXPECT_FALSE(FindObjectsOfType<LightningBolt>()[0]->shape().empty());

    // An image counts only when it is partial and its amount is above zero, so an empty bar does
    // not stand as proof that its fill method is drawn.
    std::set<FillMethod> partialFills;
    for (auto* img : FindObjectsOfType<Image>())
        if (img->isPartial() && img->fillAmount() > 0) partialFills.insert(img->fillMethod);
    EXPECT_EQ(partialFills.size(), 3u) << "horizontal, vertical and radial fills, each part full";

    // The test sends no touch, so the pressed look has to come from the page itself.
    EXPECT_NE(UI::Find("GalleryCanvas/Board/Buttons/BtnHeld")->GetComponent<Button>()->isPressed(), false);
    EXPECT_FALSE(UI::Find("GalleryCanvas/Board/Buttons/BtnLocked")->GetComponent<Button>()->interactable());
    EXPECT_EQ(FindObjectsOfType<HorizontalLayoutGroup>().size(), 1u);
    EXPECT_GE(FindObjectsOfType<VerticalLayoutGroup>().size(), 2u);
    EXPECT_EQ(FindObjectsOfType<CanvasGroup>().size(), 1u);
    auto* snap = FindObjectOfType<SnapScrollList>();
    ASSERT_NE(snap, nullptr);
    EXPECT_EQ(snap->selectedIndex(), 2) << "the list glides to the third chapter";
    // Each flag gathers over all the labels, so the features may be spread over different texts; a
    // single label need not have them all.
    bool japanese = false, vietnamese = false, rich = false, outlined = false, shadowed = false, bold = false;
    for (auto* t : FindObjectsOfType<Text>()) {
        japanese |= t->text.find("日本語") != std::string::npos;
        vietnamese |= t->text.find("Tiếng Việt") != std::string::npos;
        rich |= t->text.find("<color=") != std::string::npos;
        outlined |= t->outline;
        shadowed |= t->shadow;
        bold |= t->fontStyle == FontStyle::Bold;
    }
    EXPECT_TRUE(japanese && vietnamese && rich && outlined && shadowed && bold);

    ASSERT_NE(TouchControls::Button("ULTIMATE"), nullptr);
    EXPECT_TRUE(TouchControls::Button("ULTIMATE")->locked);
    ASSERT_NE(TouchControls::Button("KI"), nullptr);
    EXPECT_TRUE(TouchControls::Button("KI")->coolingDown());
    EXPECT_GT(TouchControls::Joystick().area.width, 0.0f) << "the stick's area follows its panel";
    EXPECT_GT(Tweens::ActiveCount(), 0);
}

TEST_F(GalleryTest, TapsReachTheWidgets) {
    Open(Gallery::Ui, 5);
    Text* clicks = UI::Find("GalleryCanvas/Board/Buttons/Clicks")->GetComponent<Text>();
    // A copy, not a reference: the tap rewrites the label in place, and the old text is needed for
    // the comparison.
    std::string before = clicks->text;
    EXPECT_TRUE(UI::Click("GalleryCanvas/Board/Buttons/BtnPlay"));
    EXPECT_NE(clicks->text, before);
    EXPECT_NE(clicks->text.find("BtnPlay"), std::string::npos);
    EXPECT_FALSE(UI::Click("GalleryCanvas/Board/Buttons/BtnLocked")) << "a button that is not interactable";

    // Normal starts on and is never tapped here, so its turning off can only come from the group
    // reacting to the tap on Hard.
    auto* normal = UI::Find("GalleryCanvas/Board/Toggles/Difficulty/ToggleNormal")->GetComponent<Toggle>();
    auto* hard = UI::Find("GalleryCanvas/Board/Toggles/Difficulty/ToggleHard")->GetComponent<Toggle>();
    EXPECT_TRUE(normal->isOn());
    EXPECT_TRUE(UI::Click("GalleryCanvas/Board/Toggles/Difficulty/ToggleHard"));
    EXPECT_TRUE(hard->isOn());
    EXPECT_FALSE(normal->isOn()) << "one toggle of the group at a time";
}

TEST_F(GalleryTest, ArtGalleryRunsTheHookOrFallsBack) {
    int built = 0;
    // Set before the scene is opened, as the page looks for the hook when it is built.
    ArtGalleryHook() = [&] {
        ++built;
        GameObject::Create("ArtPage");
    };
    Open(Gallery::Art, 2);
    EXPECT_EQ(built, 1);
    EXPECT_NE(GameObject::Find("ArtPage"), nullptr);
    // With a hook set, its page replaces the engine gallery and is not laid over it.
    EXPECT_EQ(GameObject::Find("GalleryCanvas"), nullptr);

    ArtGalleryHook() = nullptr;
    Open(Gallery::Art, 2);
    // Still 1: the second opening did not reach the old hook, and the page found below came from
    // the fallback.
    EXPECT_EQ(built, 1);
    EXPECT_NE(GameObject::Find("GalleryCanvas"), nullptr) << "the engine gallery stands in";
}

}  // namespace
}  // namespace kf::app
