/*
 * Draws whatever ad the simulated client is showing. Create builds the widgets once, and
 * LateUpdate then polls the client, so the view stores no ad state of its own. The component sits
 * on the root while only its child screen is switched on and off, which lets it keep polling while
 * nothing is shown.
 */
#include "services/simulated_ad_view.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/services/ad_provider.hpp"
#include "engine/services/simulated_ads.hpp"
#include "engine/ui/widgets.hpp"

namespace kf {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Null when the active ad client is of another type; the layer then stays hidden.
engine::SimulatedAds* Simulated() { return dynamic_cast<engine::SimulatedAds*>(&engine::Ads::I()); }

engine::Text* Label(const char* name, engine::Transform* parent, Vector2 size, Vector2 pos, float fontSize) {
    GameObject* go = GameObject::CreateUI(name, parent);
    go->rectTransform()->sizeDelta = size;
    go->rectTransform()->anchoredPosition = pos;
    auto* t = go->AddComponent<engine::Text>();
    t->fontSize = fontSize;
    t->color = Color::white();
    return t;
}

}  // namespace

SimulatedAdView* SimulatedAdView::Create(engine::Transform* parent) {
    GameObject* root = GameObject::CreateUI("SimulatedAdView", parent);
    root->rectTransform()->StretchToParent();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortOrder = kSortOrder;
    canvas->overrideSorting = true;
    auto* view = root->AddComponent<SimulatedAdView>();

    GameObject* screen = GameObject::CreateUI("Screen", root->transform());
    screen->rectTransform()->StretchToParent();
    auto* backdrop = screen->AddComponent<engine::Image>();
    backdrop->color = Color{0.02f, 0.02f, 0.05f, 0.96f};  // catches every tap: the ad is modal
    view->screen_ = screen;
    view->title_ = Label("Title", screen->transform(), {900, 80}, {0, 80}, 40.0f);
    view->countdown_ = Label("Countdown", screen->transform(), {400, 120}, {0, -40}, 96.0f);

    GameObject* close = GameObject::CreateUI("Close", screen->transform());
    auto* rt = close->rectTransform();
    // Offsets count from the corner at (1, 1), so negative ones bring the button inside the
    // screen.
    rt->SetAnchor({1, 1});
    rt->sizeDelta = {72, 72};
    rt->anchoredPosition = {-60, -60};
    auto* face = close->AddComponent<engine::Image>();
    face->shape = engine::ImageShape::Circle;
    face->color = Color{1, 1, 1, 0.25f};
    auto* button = close->AddComponent<engine::Button>();
    Label("Text", close->transform(), {72, 72}, {}, 40.0f)->SetText("X");
    // The listener holds a Ref and tests it, so a tap after the view is gone does nothing.
    engine::Ref<SimulatedAdView> ref = view;
    button->onClick.AddListener([ref] {
        if (auto* v = ref.Get()) v->OnClose();
    });
    view->close_ = button;

    // Without this first pass the new layer would stay visible until the next LateUpdate even with
    // no ad playing.
    view->Refresh();
    return view;
}

bool SimulatedAdView::shown() const {
    auto* s = screen_.Get();
    return s && s->activeSelf();
}

void SimulatedAdView::LateUpdate() { Refresh(); }

void SimulatedAdView::OnClose() {
    if (auto* ads = Simulated()) ads->Close();
    // Hides the layer at once instead of at the next LateUpdate.
    Refresh();
}

void SimulatedAdView::Refresh() {
    auto* screen = screen_.Get();
    if (!screen) return;
    auto* ads = Simulated();
    const bool visible = ads && ads->visible();
    if (screen->activeSelf() != visible) screen->SetActive(visible);
    // Beyond this line ads cannot be null, since visible is true only when the cast succeeded.
    if (!visible) return;
    const bool rewarded = ads->showing() == engine::AdKind::Rewarded;
    std::string title = rewarded ? "Rewarded video" : "Advertisement";
    // A rewarded ad with placement "X2_COIN" reads "Rewarded video · X2_COIN".
    if (!ads->placement().empty()) title += " · " + ads->placement();
    if (auto* t = title_.Get()) t->SetText(title);
    if (auto* c = countdown_.Get()) c->SetText(std::to_string(ads->remainingSeconds()));
}

}  // namespace kf
