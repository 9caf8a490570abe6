/*
 * Builds a set of drawn help pages in code and shows one of them at a time. Build creates the
 * pages and pushes them into tutorialStep in reading order. Setup, OnNext and OnPre all end in
 * ShowStep, which turns the static currentStep into one active page and a page counter. The
 * drawings are plain engine nodes made once at build time, so turning a page only switches objects
 * on and off. Arriving lifts the menu curtain, and OnBack leaves through it.
 */
#include "menus/tutorial_view.hpp"

#include <functional>
#include <string>

#include "art/icons_registry.hpp"
#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/ui_2d_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/view_manager.hpp"
#include "menus/menu_road.hpp"

namespace kf {

// The base class takes the parameters first. ShowStep then applies the remembered page, which also
// hides the other pages, since Build leaves them all as they were created.
void TutorialView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    ShowStep();
}

// The shared 2D interface is switched to its ARCADE set before the screen arrives. The step is
// skipped when no manager instance is alive, and the answer is true either way, so this screen
// does not hold up the walk-in.
bool TutorialView::PreWalkIn() {
    if (UI2DManager::IsInstanceValid()) UI2DManager::I().ShowUI(UI2DManager::UI2D::ARCADE);
    return true;
}

void TutorialView::WalkedIn() {
    View::WalkedIn();
    menuroad::LiftCurtain();
}

void TutorialView::WalkedOut() { View::WalkedOut(); }

// Makes the page state match currentStep, and can be called again at any time. With no pages it
// returns early and leaves the counter text alone.
void TutorialView::ShowStep() {
    const int count = static_cast<int>(tutorialStep.size());
    if (count == 0) return;
    // currentStep is static and outlives the view, so it is checked against this view's own page
    // list before use; an index out of range falls back to the first page.
    if (currentStep < 0 || currentStep >= count) currentStep = 0;
    for (int i = 0; i < count; ++i)
        if (engine::GameObject* page = tutorialStep[static_cast<size_t>(i)].Get()) page->SetActive(i == currentStep);
    // The index counts from 0 and the label from 1: with five pages, index 4 reads "5 / 5".
    if (engine::Text* t = txtPage.Get()) t->SetText(std::to_string(currentStep + 1) + " / " + std::to_string(count));
}

void TutorialView::OnNext() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    const int count = static_cast<int>(tutorialStep.size());
    // With five pages, index 4 gives 4 + 1 >= 5 and goes back to 0. An empty list also gives 0, so
    // the index never grows without pages.
    currentStep = count == 0 || currentStep + 1 >= count ? 0 : currentStep + 1;
    ShowStep();
}

void TutorialView::OnPre() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    const int count = static_cast<int>(tutorialStep.size());
    // With five pages, index 0 gives -1 and becomes 4. The inner test on count keeps an empty list
    // at 0 instead of -1.
    currentStep = currentStep - 1 < 0 ? (count > 0 ? count - 1 : 0) : currentStep - 1;
    ShowStep();
}

void TutorialView::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    // The view switch is handed over as a callback, so the curtain helper decides when it runs. It
    // captures nothing and therefore does not depend on this view still being there.
    menuroad::ThroughCurtain([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr); });
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// A picture for decoration: it keeps its proportions inside the given box and takes no pointer
// input, so it cannot catch a press meant for a button.
engine::Image* Picture(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const char* sprite) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    img->SetSprite(art::ArtSprites::Get(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

engine::Image* Disc(const std::string& name, Transform* parent, float size, Vector2 pos, Color fill, Color edge) {
    GameObject* go = flowui::Node(name, parent, {size, size}, pos);
    auto* img = flowui::AddColourImage(go, fill);
    img->shape = engine::ImageShape::Circle;
    img->outlineWidth = 4;
    img->outlineColor = edge;
    img->raycastTarget = false;
    return img;
}

// For signs and digits such as ">" or "3", which are set as they stand and not registered for
// translation. Translated text goes through localizeMonos, as in Page.
engine::Text* Caption(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, float fontSize,
                      const std::string& text) {
    engine::Text* t = flowui::Label(name, parent, size, pos, fontSize, true);
    t->outline = true;
    t->SetText(text);
    return t;
}

// A page: its heading, a picture area (filled by draw) and its text below.
GameObject* Page(TutorialView* view, Transform* parent, int index, const char* titleKey, const char* textKey,
                 const std::function<void(Transform* stage)>& draw) {
    // Object names count from 1, so index 0 makes "Page1". Measured from the middle of the
    // 500-high page, the heading covers 187 to 243, the stage -85 to 175 and the text -220 to
    // -100; a taller stage would run into its neighbours.
    GameObject* page = flowui::Node("Page" + std::to_string(index + 1), parent, {1080, 500}, {0, 0});
    engine::Text* title = flowui::Label("Heading", page->transform(), {900, 56}, {0, 215}, 38.0f, true);
    title->color = Color::Hex(0xffe26a);
    title->outline = true;
    // The label gets no text here. Its key is stored with the view, so the view passed in must
    // already exist as a component.
    view->localizeMonos.push_back(LocalizeMono::Key(title, titleKey, TypeText::ABC));
    GameObject* stage = flowui::Node("Stage", page->transform(), {900, 260}, {0, 45});
    flowui::AddColourImage(stage, Color{0.04f, 0.06f, 0.14f, 0.55f}, 20)->raycastTarget = false;
    // The draw function runs at once and is not kept, so the stage holds a still picture
    // afterwards.
    draw(stage->transform());
    engine::Text* text = flowui::Label("Text", page->transform(), {900, 120}, {0, -160}, 26.0f);
    text->color = Color::Hex(0xe8ecff);
    view->localizeMonos.push_back(LocalizeMono::Key(text, textKey, TypeText::Abc));
    return page;
}

void DrawMove(Transform* s) {
    // The joystick under a thumb on the left half, and the way it sends the hero.
    Disc("Base", s, 170, {-240, -10}, Color{1, 1, 1, 0.08f}, Color{1, 1, 1, 0.5f});
    // The knob sits 50 units to the right of the base centre (-190 against -240), so the stick
    // reads as pushed towards the hero.
    Disc("Knob", s, 74, {-190, -10}, Color::Hex(0x4fc3ff, 0.85f), Color::white());
    for (int i = 0; i < 3; ++i)
        Caption("Arrow" + std::to_string(i), s, {60, 60}, {-40.0f + 60.0f * static_cast<float>(i), -10}, 48.0f, ">");
    GameObject* hero = flowui::Node("Hero", s, {150, 150}, {220, -10});
    hero->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    auto* portrait = hero->AddComponent<engine::Image>();
    const std::vector<engine::Sprite> avatars = art::Sprites::HeroAvatars();
    // The avatar list may be empty; the frame is then left without a portrait instead of reading
    // past the end.
    if (!avatars.empty()) portrait->SetSprite(avatars[0]);
    portrait->preserveAspect = true;
    portrait->raycastTarget = false;
}

void DrawCombo(Transform* s) {
    Picture("Attack", s, {130, 130}, {-300, 0}, "btn/attack");
    for (int i = 0; i < 4; ++i) {
        // Four hits at x = -120, -10, 100 and 210, with diameters of 80, 88, 96 and 104. The
        // growing discs stay apart because the last two radii add up to 100, less than the step of
        // 110.
        const float x = -120.0f + 110.0f * static_cast<float>(i);
        Disc("Hit" + std::to_string(i), s, 80.0f + 8.0f * static_cast<float>(i), {x, 0}, Color::Hex(0xff8a3d, 0.75f),
             Color::white());
        Caption("N" + std::to_string(i), s, {60, 60}, {x, 0}, 34.0f, std::to_string(i + 1));
    }
}

void DrawBlock(Transform* s) {
    Picture("Block", s, {130, 130}, {-220, 0}, "btn/block");
    Caption("Then", s, {80, 60}, {-40, 0}, 48.0f, ">");
    Disc("Counter", s, 150, {160, 0}, Color::Hex(0x4fc3ff, 0.3f), Color::Hex(0x4fc3ff));
    // Shares its centre with the disc and is added after it, so the star lies on top.
    Picture("Star", s, {80, 80}, {160, 0}, "icon/star");
}

void DrawEnergy(Transform* s) {
    const char* buttons[] = {"btn/charge", "btn/ki", "btn/ultimate", "btn/ultra"};
    // The four buttons stand at x = -300, -100, 100 and 300, in the order of the array.
    for (int i = 0; i < 4; ++i)
        Picture(std::string("Skill") + std::to_string(i), s, {110, 110}, {-300.0f + 200.0f * static_cast<float>(i), 30},
                buttons[i]);
    engine::Image* bar = flowui::Bar("Energy", s, {640, 30}, {0, -90}, Color::Hex(0xffd23f));
    // A fixed sample level; nothing updates this bar later.
    bar->SetFillAmount(0.7f);
}

void DrawSwitch(Transform* s) {
    for (int i = 0; i < 3; ++i) {
        const float x = -200.0f + 200.0f * static_cast<float>(i);
        GameObject* frame = flowui::Node("Member" + std::to_string(i), s, {130, 130}, {x, 10});
        // The middle frame gets the lighter panel style to stand out from the two beside it.
        frame->AddComponent<art::SkinPanel>()->style = i == 1 ? art::UiSkin::Panel() : art::UiSkin::DarkPanel();
        auto* portrait = frame->AddComponent<engine::Image>();
        const std::vector<engine::Sprite> avatars = art::Sprites::HeroAvatars();
        const size_t id = i == 0 ? 0 : i == 1 ? 10 : 14;
        // The three ids are fixed positions in the avatar list. A shorter list leaves a frame
        // without its portrait, so reordering the avatars changes who is shown here.
        if (id < avatars.size()) portrait->SetSprite(avatars[id]);
        portrait->preserveAspect = true;
        portrait->raycastTarget = false;
    }
    Picture("Switch", s, {90, 90}, {330, 10}, "btn/switch");
}
}  // namespace

GameObject* TutorialView::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("TutorialView", parent);
    auto* bg = flowui::AddColourImage(root, Color::Hex(0x1b2444));
    bg->useGradient = true;
    bg->gradientTop = Color::Hex(0x2b3a6b);
    bg->gradientBottom = Color::Hex(0x0b0f1c);
    // Added before any label, because the title and each page push their keys into this
    // component's localizeMonos.
    auto* view = root->AddComponent<TutorialView>();
    GameObject* panelGo = flowui::Node("Content", root->transform(), {1160, 640});
    panelGo->AddComponent<art::SkinPanel>();
    Transform* panel = panelGo->transform();
    engine::Text* title = flowui::Label("Title", panel, {600, 64}, {0, 272}, 44.0f, true);
    view->localizeMonos.push_back(LocalizeMono::Key(title, "Help.Title", TypeText::ABC));
    GameObject* pages = flowui::Node("Pages", panel, {1080, 500}, {0, 0});
    struct Spec {
        const char* title;
        const char* text;
        void (*draw)(Transform*);
    };
    const Spec specs[] = {{"TutorialView.Move.Title", "TutorialView.Move", DrawMove},
                          {"TutorialView.Combo.Title", "TutorialView.Combo", DrawCombo},
                          {"TutorialView.Block.Title", "TutorialView.Block", DrawBlock},
                          {"TutorialView.Energy.Title", "TutorialView.Energy", DrawEnergy},
                          {"TutorialView.Switch.Title", "TutorialView.Switch", DrawSwitch}};
    // The bound must match the number of entries in specs, and the push order is the reading order
    // that OnNext and OnPre follow.
    for (int i = 0; i < 5; ++i)
        view->tutorialStep.push_back(Page(view, pages->transform(), i, specs[i].title, specs[i].text, specs[i].draw));

    // The listeners hold a Ref and look the view up on each click, so a click that finds no view
    // does nothing.
    engine::Ref<TutorialView> ref = view;
    auto bind = [ref](engine::Button* b, void (TutorialView::*fn)()) {
        b->onClick.AddListener([ref, fn] {
            if (TutorialView* v = ref.Get()) (v->*fn)();
        });
    };
    engine::Text* prev = nullptr;
    engine::Text* next = nullptr;
    // MakeButton hands back the caption through the pointer argument. The arrows are set directly,
    // while the back button's caption gets a translation key.
    engine::Button* bPrev = flowui::MakeButton("BtnPre", panel, {-200, -270}, false, &prev, {90, 70});
    prev->SetText("<");
    bind(bPrev, &TutorialView::OnPre);
    engine::Button* bNext = flowui::MakeButton("BtnNext", panel, {200, -270}, false, &next, {90, 70});
    next->SetText(">");
    bind(bNext, &TutorialView::OnNext);
    view->txtPage = flowui::Label("TxtPage", panel, {200, 50}, {0, -270}, 28.0f, true);
    engine::Text* close = nullptr;
    engine::Button* bClose = flowui::MakeButton("BtnBack", panel, {450, -270}, true, &close, {200, 72});
    view->localizeMonos.push_back(LocalizeMono::Key(close, "Common.Back", TypeText::ABC));
    bind(bClose, &TutorialView::OnBack);
    return root;
}

}  // namespace kf
