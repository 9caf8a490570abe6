/*
 * Builds a two-page help screen in code and turns its pages. Build creates the root, the panel,
 * the pages and the buttons, stores what must change later in the view's fields, and ends with a
 * ShowPage call that brings everything into step. The buttons call OnPrevPage, OnNextPage and
 * OnClose through weakly held listeners, and both page handlers go through ShowPage, which alone
 * writes page_. Worded labels are registered in localizeMonos with their text keys, while the
 * arrows and the page counter get their text directly.
 */
#include "menus/help_view.hpp"

#include <algorithm>

#include "art/icons_registry.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/view_manager.hpp"

namespace kf {

void HelpView::OnClose() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    ViewManager::SwitchPrevious(nullptr, nullptr);
}

// On the last page this asks for one page too many; ShowPage clamps the number, so the page stays
// as it is. The sound plays either way.
void HelpView::OnNextPage() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    ShowPage(page_ + 1);
}

void HelpView::OnPrevPage() {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    ShowPage(page_ - 1);
}

// Makes one page active and matches the arrows and the counter to it. Out-of-range numbers are
// pulled in: with two pages, 2 becomes 1 and -1 becomes 0. With no pages nothing changes, page_
// included.
void HelpView::ShowPage(int page) {
    // The count is signed because OnPrevPage can pass -1, which an unsigned comparison would take
    // for a huge number.
    const int count = static_cast<int>(pages.size());
    if (count == 0) return;
    page_ = std::clamp(page, 0, count - 1);
    for (int i = 0; i < count; ++i)
        if (auto* p = pages[static_cast<size_t>(i)].Get()) p->SetActive(i == page_);
    // Each arrow is hidden at its own end, so with a single page both are hidden.
    if (auto* b = btnPrevPage.Get()) b->SetActive(page_ > 0);
    if (auto* b = btnNextPage.Get()) b->SetActive(page_ < count - 1);
    // page_ counts from 0 and the label from 1: the first of two pages reads "1 / 2".
    if (auto* t = txtPage.Get()) t->SetText(std::to_string(page_ + 1) + " / " + std::to_string(count));
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// The icon is a sprite name for ArtSprites and the key a text key. Both are plain pointers that
// own nothing, so they must point to text that outlives the building of the page, as string
// literals do.
struct Entry {
    const char* icon;
    const char* key;
};

// A page of icon-and-text entries in two columns.
GameObject* Page(HelpView* view, Transform* parent, const char* name, const char* titleKey,
                 const std::vector<Entry>& entries) {
    GameObject* page = flowui::Node(name, parent, {1080, 480}, {0, -20});
    engine::Text* title = flowui::Label("Heading", page->transform(), {800, 50}, {0, 210}, 34.0f, true);
    title->color = engine::Color::Hex(0xffe26a);
    view->localizeMonos.push_back(LocalizeMono::Key(title, titleKey, TypeText::ABC));
    // Rounded up, so an odd entry makes the left column longer: 7 entries give 4 rows, then 4 on
    // the left and 3 on the right. With no entries this is 0, but the loop that divides by it does
    // not run.
    const int rows = static_cast<int>((entries.size() + 1) / 2);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Entries fill the left column downwards first, then the right. With 8 entries there are 4
        // rows, so entry 5 lands in column 1, row 1, at x 270 and y 30.
        const int col = static_cast<int>(i) / rows;
        const int row = static_cast<int>(i) % rows;
        const Vector2 at{-270.0f + 540.0f * col, 130.0f - 100.0f * row};
        GameObject* item = flowui::Node("Entry" + std::to_string(i), page->transform(), {520, 92}, at);
        flowui::AddColourImage(item, engine::Color{0.04f, 0.06f, 0.14f, 0.45f}, 14)->raycastTarget = false;
        GameObject* icon = flowui::Node("Icon", item->transform(), {80, 80}, {-210, 0});
        auto* img = icon->AddComponent<engine::Image>();
        img->SetSprite(art::ArtSprites::Get(entries[i].icon));
        img->preserveAspect = true;
        img->raycastTarget = false;
        engine::Text* text = flowui::Label("Text", item->transform(), {400, 84}, {46, 0}, 22.0f);
        text->alignment = engine::TextAnchor::MiddleLeft;
        view->localizeMonos.push_back(LocalizeMono::Key(text, entries[i].key, TypeText::Abc));
    }
    return page;
}
}  // namespace

GameObject* HelpView::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("HelpView", parent);
    auto* bg = flowui::AddColourImage(root, engine::Color::Hex(0x1b2444));
    bg->useGradient = true;
    bg->gradientTop = engine::Color::Hex(0x2b3a6b);
    bg->gradientBottom = engine::Color::Hex(0x0b0f1c);
    bg->shape = engine::ImageShape::RoundedRect;
    bg->cornerRadius = 0;
    auto* view = root->AddComponent<HelpView>();
    GameObject* panelGo = flowui::Node("Content", root->transform(), {1160, 640});
    panelGo->AddComponent<art::SkinPanel>();
    Transform* panel = panelGo->transform();
    engine::Text* title = flowui::Label("Title", panel, {600, 64}, {0, 272}, 44.0f, true);
    view->localizeMonos.push_back(LocalizeMono::Key(title, "Help.Title", TypeText::ABC));

    // The order of these calls is the page order, since ShowPage goes by the index in pages.
    view->pages.push_back(Page(view, panel, "PageControls", "Help.Page.Controls",
                               {{"btn/attack", "Help.Attack"},
                                {"btn/block", "Help.Block"},
                                {"btn/dash", "Help.Dash"},
                                {"btn/ki", "Help.KiBlast"},
                                {"btn/charge", "Help.Charge"},
                                {"btn/ultimate", "Help.Ultimate"},
                                {"btn/ultra", "Help.Ultra"},
                                {"btn/switch", "Help.Switch"}}));
    view->pages.push_back(Page(view, panel, "PageBattle", "Help.Page.Battle",
                               {{"icon/life", "Help.Tip.Health"},
                                {"btn/charge", "Help.Tip.Energy"},
                                {"btn/ultra", "Help.Tip.Clash"},
                                {"btn/switch", "Help.Tip.Team"},
                                {"icon/star", "Help.Tip.Stars"},
                                {"icon/fragment", "Help.Tip.Heroes"}}));

    // The listeners hold a Ref and look the view up at each click, so a click after the view is
    // gone does nothing.
    engine::Ref<HelpView> ref = view;
    auto bind = [ref](engine::Button* b, void (HelpView::*fn)()) {
        b->onClick.AddListener([ref, fn] {
            if (HelpView* v = ref.Get()) (v->*fn)();
        });
    };
    engine::Text* prev = nullptr;
    engine::Text* next = nullptr;
    engine::Button* bPrev = flowui::MakeButton("BtnPrevPage", panel, {-200, -270}, false, &prev, {90, 70});
    prev->SetText("<");
    bind(bPrev, &HelpView::OnPrevPage);
    view->btnPrevPage = bPrev->gameObject();
    engine::Button* bNext = flowui::MakeButton("BtnNextPage", panel, {200, -270}, false, &next, {90, 70});
    next->SetText(">");
    bind(bNext, &HelpView::OnNextPage);
    view->btnNextPage = bNext->gameObject();
    view->txtPage = flowui::Label("TxtPage", panel, {200, 50}, {0, -270}, 28.0f, true);
    engine::Text* close = nullptr;
    engine::Button* bClose = flowui::MakeButton("BtnClose", panel, {450, -270}, true, &close, {200, 72});
    view->localizeMonos.push_back(LocalizeMono::Key(close, "Common.Close", TypeText::ABC));
    bind(bClose, &HelpView::OnClose);
    // Must come after the pages, both arrows and the counter are stored in the view: ShowPage
    // skips a reference that is not set, and that part would keep its built state.
    view->ShowPage(0);
    return root;
}

}  // namespace kf
