/*
 * Builds the lives dialog in code and registers the builder under the path of its template. Build
 * creates a dimmed root that carries PopupLife, then a panel with the texts, pictures and buttons,
 * and stores in the component's fields those parts it later reads or changes. Fixed wording goes
 * into localizeMonos as a text and key pair, while amounts come from PopupLife's constants, so the
 * labels follow what is really credited and charged.
 */
#include "progression/popup_life_template.hpp"

#include <string>

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/localize_mono.hpp"
#include "progression/popup_life.hpp"

namespace kf {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using flowui::Label;
using flowui::Node;

engine::Image* Icon(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const char* sprite) {
    GameObject* go = Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    img->SetSprite(art::Sprites::Get(sprite));
    img->preserveAspect = true;
    // Keeps the picture from catching taps, which matters for the icon lying on top of a refill
    // button.
    img->raycastTarget = false;
    return img;
}

// Overwrites the text's colour, with white by default, so a caller wanting another one passes it
// in or sets it after this call. Returns the same text to allow nesting around Label.
engine::Text* Outlined(engine::Text* t, Color c = Color::white()) {
    t->color = c;
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 3;
    t->shadow = false;
    return t;
}

// Only pairs the text with its key; no wording is written to it here.
LocalizeMono Key(engine::Text* t, const char* key, TypeText type) {
    LocalizeMono l;
    l.textsLocalize = t;
    l.key = key;
    l.typeText = type;
    return l;
}

// A refill button: the price picture and its label on the left, "+30" lives on the right.
engine::Button* RefillButton(const std::string& name, Transform* parent, Vector2 pos, bool warm, const char* sprite,
                             engine::Text** label) {
    engine::Text* t = nullptr;
    engine::Button* b = flowui::MakeButton(name, parent, pos, warm, &t, {250, 90});
    Icon("Icon", b->transform(), {54, 54}, {-84, 0}, sprite);
    // Shifts and narrows the label to clear the icon: from the button's centre the icon covers
    // -111 to -57 and the label -51 to 99, inside a button reaching 125 either way.
    t->rectTransform()->anchoredPosition = {24, 0};
    t->rectTransform()->sizeDelta = {150, 70};
    t->wrap = false;
    t->fontSize = t->maxSize = 32.0f;
    *label = t;
    return b;
}
}  // namespace

GameObject* PopupLifeTemplate::Build(Transform* parent) {
    GameObject* root = GameObject::CreateUI("PopupLife", parent);
    root->rectTransform()->StretchToParent();
    auto* dim = root->AddComponent<engine::Image>();
    dim->color = Color{0.02f, 0.03f, 0.08f, 0.85f};
    auto* d = root->AddComponent<PopupLife>();
    GameObject* panel = Node("Content", root->transform(), {660, 500});
    panel->AddComponent<art::SkinPanel>();
    // The dialog's content is the panel, not the root, which keeps the full-screen dimming
    // separate from it.
    d->contentRect = panel->rectTransform();
    Transform* p = panel->transform();

    engine::Text* title = Outlined(Label("Title", p, {560, 60}, {0, 204}, 42.0f, true), Color::Hex(0xffb23f));
    d->localizeMonos.push_back(Key(title, "Life.Title", TypeText::ABC));

    engine::Image* heart = Icon("Dogtag", p, {150, 150}, {-90, 84}, "icon/life");
    // FlyLives takes its starting position from this picture.
    d->tfDogtag = heart->transform();
    engine::Text* plus = Outlined(Label("Refill", p, {200, 80}, {80, 84}, 64.0f, true), Color::Hex(0xffe26a));
    plus->SetText("+" + std::to_string(PopupLife::kRefill));

    GameObject* descPlate = Node("DescPlate", p, {560, 70}, {0, -26});
    descPlate->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    engine::Text* desc = Outlined(Label("Desc", descPlate->transform(), {540, 60}, {}, 28.0f));
    desc->color = Color::Hex(0xdfe6ff);
    d->txtDesc = desc;

    engine::Text* gemLabel = nullptr;
    d->btnGem = RefillButton("BtnGem", p, {-140, -140}, true, "icon/gem", &gemLabel);
    // A plain number, so it gets no localization entry, unlike the free button's label below.
    gemLabel->SetText(std::to_string(PopupLife::kGemPrice));

    engine::Text* freeLabel = nullptr;
    d->btnFree = RefillButton("BtnFree", p, {140, -140}, false, "icon/video", &freeLabel);
    d->localizeMonos.push_back(Key(freeLabel, "Chest.Free", TypeText::ABC));

    GameObject* remaining = Node("Remaining", p, {300, 36}, {140, -206});
    engine::Text* remainingLabel = Outlined(Label("Label", remaining->transform(), {220, 34}, {-48, 0}, 22.0f));
    remainingLabel->alignment = engine::TextAnchor::MiddleRight;
    remainingLabel->color = Color::Hex(0xc8d2f0);
    d->localizeMonos.push_back(Key(remainingLabel, "Life.VideosToday", TypeText::Abc));
    engine::Text* count = Outlined(Label("Count", remaining->transform(), {80, 34}, {110, 0}, 24.0f, true));
    count->alignment = engine::TextAnchor::MiddleLeft;
    // Left without wording here: WalkIn writes the count, such as "1/3", and OnVideoResult updates
    // it after a paid video.
    d->txtRemaining = count;

    engine::Text* x = nullptr;
    d->btnBack = flowui::MakeButton("BtnBack", p, {300, 220}, false, &x, {64, 64});
    x->SetText("X");
    return root;
}

void PopupLifeTemplate::EnsureRegistered() {
    const std::string path = std::string(DialogManager::kDialogRoot) + "/PopupLife";
    // The check lets this be called repeatedly while registering the builder once.
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, Build);
}

}  // namespace kf
