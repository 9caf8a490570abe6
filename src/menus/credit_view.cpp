/*
 * Shows the credits as a few pages with buttons to step between them. Build creates all the pages
 * at once and ShowPage makes one of them visible. Text that needs translating is queued in
 * localizeMonos, so it is filled in when Setup calls Localize, while names and licences are set
 * directly. Entering and leaving work together with the GUI's loading cover: WalkedIn opens it,
 * and OnClose closes it before going back.
 */
#include "menus/credit_view.hpp"

#include <algorithm>

#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/global_gui.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/view_manager.hpp"

namespace kf {

namespace {
// Null when there is no global GUI or it has no cover, so callers must check the result.
LoadUIView* Curtain() { return GlobalGUI::IsInstanceValid() ? GlobalGUI::I().loadUIView.Get() : nullptr; }
}  // namespace

const std::vector<CreditView::Credit>& CreditView::Libraries() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The middle column is a localization key, the other two are shown as written.
    static const std::vector<Credit> kLibraries = {
        {"SDL2", "Credit.Role.Window", "zlib"},
        {"SDL2_ttf", "Credit.Role.Text", "zlib"},
        {"FreeType", "Credit.Role.Glyphs", "FreeType License (FTL)"},
        {"HarfBuzz", "Credit.Role.Shaping", "MIT"},
        {"SDL2_mixer", "Credit.Role.Sound", "zlib"},
        {"SQLite", "Credit.Role.Saves", "Public Domain"},
        {"Box2D", "Credit.Role.Collision", "MIT"},
        {"nlohmann/json", "Credit.Role.Tables", "MIT"},
        {"pugixml", "Credit.Role.Profile", "MIT"},
        {"Tweeny", "Credit.Role.Tweens", "MIT"},
        {"spdlog", "Credit.Role.Log", "MIT"},
        {"{fmt}", "Credit.Role.Format", "MIT"},
        {"CLI11", "Credit.Role.CommandLine", "BSD-3-Clause"},
    };
    return kLibraries;
}

const std::vector<CreditView::Credit>& CreditView::Fonts() {
    static const std::vector<Credit> kFonts = {
        {"DejaVu Sans", "Credit.Role.FontLatin", "DejaVu Fonts License (Bitstream Vera)"},
        {"VL Gothic", "Credit.Role.FontJapanese", "VL Gothic License (BSD-style) / M+ FONTS License"},
    };
    return kFonts;
}

void CreditView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    Localize();
    // Each visit starts on the first page, whichever one was open last time.
    ShowPage(0);
}

void CreditView::WalkedIn() {
    if (LoadUIView* cover = Curtain()) cover->EndLoadView(nullptr);
}

void CreditView::OnClose() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    // Handed to the cover to run as its follow-up, so the switch is hidden behind it. Without a
    // cover it runs at once, so the button still works.
    auto back = [] { ViewManager::SwitchPrevious(nullptr, nullptr); };
    if (LoadUIView* cover = Curtain())
        cover->StartoadView(back);
    else
        back();
}

void CreditView::OnNextPage() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    // May ask for a page past the end; ShowPage limits the number, and the same goes for stepping
    // back from the first page.
    ShowPage(page_ + 1);
}

void CreditView::OnPrevPage() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    ShowPage(page_ - 1);
}

void CreditView::ShowPage(int page) {
    const int count = static_cast<int>(pages.size());
    // Needed before the clamp: with no pages the upper limit would be -1, below the lower one,
    // which std::clamp does not allow.
    if (count == 0) return;
    // With three pages, 3 becomes 2 and -1 becomes 0.
    page_ = std::clamp(page, 0, count - 1);
    for (int i = 0; i < count; ++i)
        if (auto* p = pages[static_cast<size_t>(i)].Get()) p->SetActive(i == page_);
    // The back button is hidden on the first page and the forward button on the last; a single
    // page hides both.
    if (auto* b = btnPrevPage.Get()) b->SetActive(page_ > 0);
    if (auto* b = btnNextPage.Get()) b->SetActive(page_ < count - 1);
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// The x is the middle of the cell, while the text starts at its left edge. A 230 wide name at -400
// runs from -515 to -285, and a 450 wide role at -50 starts at -275, so changing a width means
// moving x as well to keep the columns aligned.
engine::Text* Cell(const std::string& name, Transform* parent, float width, float x, float size, bool bold,
                   engine::Color color = engine::Color::white()) {
    engine::Text* t = flowui::Label(name, parent, {width, 34}, {x, 0}, size, bold);
    t->alignment = engine::TextAnchor::MiddleLeft;
    t->color = color;
    return t;
}

// A table of credits under a heading: name, role, licence.
void CreditTable(CreditView* view, Transform* page, const char* headingKey, const std::vector<CreditView::Credit>& rows,
                 float top) {
    engine::Text* heading = flowui::Label("Heading", page, {900, 46}, {0, top}, 32.0f, true);
    heading->color = engine::Color::Hex(0xffe26a);
    // Only the key is stored here; the heading gets its words when the view is localized.
    view->localizeMonos.push_back(LocalizeMono::Key(heading, headingKey, TypeText::ABC));
    // The first row sits 46 below the heading and each next one 32 lower. The libraries start at
    // 228, so their 13 rows run from 182 down to -202. The page lies 20 below the panel's middle,
    // which puts the last row's lower edge at -238, just above the page buttons at -249; a
    // fourteenth row would run into them.
    float y = top - 46;
    for (size_t i = 0; i < rows.size(); ++i) {
        GameObject* line = flowui::Node("Line" + std::to_string(i), page, {1040, 32}, {0, y});
        Cell("Name", line->transform(), 230, -400, 24.0f, true)->SetText(rows[i].name);
        view->localizeMonos.push_back(
            LocalizeMono::Key(Cell("Role", line->transform(), 450, -50, 22.0f, false), rows[i].roleKey, TypeText::Abc));
        Cell("Licence", line->transform(), 330, 360, 20.0f, false, engine::Color::Hex(0x9fd8ff))
            ->SetText(rows[i].licence);
        y -= 32;
    }
}
}  // namespace

GameObject* CreditView::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("CreditView", parent);
    auto* bg = flowui::AddColourImage(root, engine::Color::Hex(0x1b2444));
    bg->useGradient = true;
    bg->gradientTop = engine::Color::Hex(0x2b3a6b);
    bg->gradientBottom = engine::Color::Hex(0x0b0f1c);
    bg->shape = engine::ImageShape::RoundedRect;
    bg->cornerRadius = 0;
    auto* view = root->AddComponent<CreditView>();
    GameObject* panelGo = flowui::Node("Content", root->transform(), {1160, 660});
    panelGo->AddComponent<art::SkinPanel>();
    Transform* panel = panelGo->transform();
    engine::Text* title = flowui::Label("Title", panel, {600, 60}, {0, 286}, 42.0f, true);
    view->localizeMonos.push_back(LocalizeMono::Key(title, "Credit.Title", TypeText::ABC));

    // Page 1: the game.
    GameObject* about = flowui::Node("PageGame", panel, {1080, 520}, {0, -20});
    engine::Text* name = flowui::Label("Game", about->transform(), {900, 120}, {0, 120}, 96.0f, true);
    // Set directly, so the name reads the same in every language.
    name->SetText("KESTRAFEL");
    name->color = engine::Color::Hex(0xffb23f);
    name->outline = true;
    name->outlineWidth = 4;
    engine::Text* made = flowui::Label("Made", about->transform(), {860, 140}, {0, -40}, 30.0f);
    view->localizeMonos.push_back(LocalizeMono::Key(made, "Credit.Thanks", TypeText::Abc));
    // The order of these additions is the page order that ShowPage counts in.
    view->pages.push_back(about);

    // Page 2: the libraries; page 3: the fonts.
    GameObject* libs = flowui::Node("PageLibraries", panel, {1080, 520}, {0, -20});
    CreditTable(view, libs->transform(), "Credit.Libraries", Libraries(), 228);
    view->pages.push_back(libs);
    GameObject* fonts = flowui::Node("PageFonts", panel, {1080, 520}, {0, -20});
    CreditTable(view, fonts->transform(), "Credit.Fonts", Fonts(), 150);
    engine::Text* note = flowui::Label("Note", fonts->transform(), {900, 100}, {0, -90}, 24.0f);
    view->localizeMonos.push_back(LocalizeMono::Key(note, "Credit.LicenceNote", TypeText::Abc));
    view->pages.push_back(fonts);

    engine::Ref<CreditView> ref = view;
    // Connects a button to a member function through a Ref, so a press after the view is gone does
    // nothing.
    auto bind = [ref](engine::Button* b, void (CreditView::*fn)()) {
        b->onClick.AddListener([ref, fn] {
            if (CreditView* v = ref.Get()) (v->*fn)();
        });
    };
    engine::Text* prev = nullptr;
    engine::Text* next = nullptr;
    engine::Button* bPrev = flowui::MakeButton("BtnPrevPage", panel, {-200, -284}, false, &prev, {90, 70});
    prev->SetText("<");
    bind(bPrev, &CreditView::OnPrevPage);
    view->btnPrevPage = bPrev->gameObject();
    engine::Button* bNext = flowui::MakeButton("BtnNextPage", panel, {200, -284}, false, &next, {90, 70});
    next->SetText(">");
    bind(bNext, &CreditView::OnNextPage);
    view->btnNextPage = bNext->gameObject();
    engine::Text* close = nullptr;
    engine::Button* bClose = flowui::MakeButton("BtnClose", panel, {450, -284}, true, &close, {200, 72});
    view->localizeMonos.push_back(LocalizeMono::Key(close, "Common.Close", TypeText::ABC));
    bind(bClose, &CreditView::OnClose);
    // Must come after the pages and both page buttons are stored. Until this call all three pages
    // are on and would be drawn over each other.
    view->ShowPage(0);
    return root;
}

}  // namespace kf
