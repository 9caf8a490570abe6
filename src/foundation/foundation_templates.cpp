/*
 * Builds the shared dialogs, the tool tip, the loading cover, the empty view and the flying reward
 * pieces in code, and registers each builder under a template path. Small helpers make the nodes,
 * labels, buttons and dialog frame; each dialog builder then adds its component, hands it the
 * widgets it works with and connects button clicks to its methods. BuildScreenLayers registers the
 * templates first, then creates the view layer, the dialog layer and the cover under one canvas.
 * The paths are the link to the code that instantiates the templates, so they must match on both
 * sides.
 */
#include "foundation/foundation_templates.hpp"

#include <string>

#include "art/icons_registry.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/templates.hpp"
#include "engine/ui/widgets.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/exit_game_dialog.hpp"
#include "foundation/fx_clamp_item.hpp"
#include "foundation/load_ui_view.hpp"
#include "foundation/message_dialog.hpp"
#include "foundation/message_with_option_dialog.hpp"
#include "foundation/rating_dialog.hpp"
#include "foundation/tool_tip.hpp"
#include "foundation/view.hpp"
#include "foundation/view_manager.hpp"
#include "foundation/yes_no_dialog.hpp"

namespace kf {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

GameObject* Node(const std::string& name, Transform* parent, Vector2 size, Vector2 pos = {}) {
    GameObject* go = GameObject::CreateUI(name, parent);
    auto* rt = go->rectTransform();
    rt->sizeDelta = size;
    rt->anchoredPosition = pos;
    return go;
}

// A skinned panel filling the node.
art::SkinPanel* Panel(GameObject* go, art::PanelStyle style = art::UiSkin::Panel()) {
    auto* panel = go->AddComponent<art::SkinPanel>();
    panel->style = style;
    return panel;
}

// The font size is also the upper limit of best fit: text too long for its box may shrink from
// there down to 14, which leaves room for longer translations. Labels start white with a shadow,
// and callers that need another look change the returned text.
engine::Text* Label(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, float fontSize,
                    engine::FontStyle style = engine::FontStyle::Normal) {
    GameObject* go = Node(name, parent, size, pos);
    auto* t = go->AddComponent<engine::Text>();
    t->fontSize = fontSize;
    t->fontStyle = style;
    t->color = Color::white();
    t->shadow = true;
    t->bestFit = true;
    t->maxSize = fontSize;
    t->minSize = 14.0f;
    return t;
}

// A button with a centred label; warm for the main action, cool for the other one.
engine::Button* MakeButton(const std::string& name, Transform* parent, Vector2 pos, bool warm, engine::Text** label,
                           Vector2 size = {220, 76}) {
    // The label box is the button size less 16 by 8, so the default 220x76 button gets a 204x68
    // label and the 44x44 close button a 28x36 one. The label pointer is an optional output; pass
    // null when the text is not needed afterwards.
    GameObject* go = Node(name, parent, size, pos);
    auto* face = go->AddComponent<art::SkinButton>();
    face->tone = warm ? art::ButtonTone::Warm : art::ButtonTone::Cool;
    auto* b = go->AddComponent<engine::Button>();
    b->transition = engine::SelectionTransition::Scale;  // the face draws its own pressed look
    engine::Text* t = Label("Text", go->transform(), size - Vector2{16, 8}, {}, 30.0f, engine::FontStyle::Bold);
    t->outline = true;
    t->shadow = false;
    if (label) *label = t;
    return b;
}

// The dim backdrop over the whole layer and the centred panel ("Content") of a dialog.
Transform* DialogFrame(GameObject* root, Vector2 panelSize) {
    // The dim image sits on the root and the panel is its child, so callers must place their
    // widgets under the returned content transform, not the root, to get positions relative to the
    // panel.
    root->rectTransform()->StretchToParent();
    auto* dim = root->AddComponent<engine::Image>();
    dim->color = Color{0, 0, 0, 0.6f};  // catches taps so nothing under the dialog is pressed
    GameObject* content = Node("Content", root->transform(), panelSize);
    Panel(content);
    return content->transform();
}

// Places the title 48 units below the panel's top edge, so the height must be the one given to
// DialogFrame: 400 gives y = 152 and 440 gives y = 172.
engine::Text* Title(Transform* content, float panelHeight) {
    return Label("Title", content, {560, 60}, {0, panelHeight / 2 - 48}, 36.0f, engine::FontStyle::Bold);
}

engine::Text* Body(Transform* content) {
    engine::Text* t = Label("Msg", content, {600, 180}, {0, 20}, 30.0f);
    t->bestFit = true;
    return t;
}

// Connects a click to a method of the component. The type is deduced from both the component and
// the method pointer, so the method must be declared in that very class; one inherited from a base
// would not compile here.
template <class T>
T* Bind(T* component, engine::Button* b, void (T::*fn)()) {
    // The listener keeps a Ref and looks it up on each click, so a click after the component is
    // gone does nothing instead of calling through a stale pointer.
    engine::Ref<T> ref = component;
    b->onClick.AddListener([ref, fn] {
        if (auto* d = ref.Get()) (d->*fn)();
    });
    return component;
}

GameObject* BuildMessageDialog(Transform* parent) {
    GameObject* root = GameObject::CreateUI("MessageDialog", parent);
    Transform* content = DialogFrame(root, {700, 400});
    auto* d = root->AddComponent<MessageDialog>();
    // Fixed texts are given as localization keys in localizeMonos, so no wording is written here;
    // the message label goes to the component, as its text differs from one showing to the next.
    d->localizeMonos.push_back(LocalizeMono::Key(Title(content, 400), "Dialog.Notice.Title", TypeText::ABC));
    d->msg = Body(content);
    engine::Text* ok = nullptr;
    Bind(d, MakeButton("BtnOK", content, {0, -130}, true, &ok), &MessageDialog::OnBack);
    d->localizeMonos.push_back(LocalizeMono::Key(ok, "Common.OK", TypeText::ABC));
    return root;
}

GameObject* BuildMessageWithOptionDialog(Transform* parent) {
    GameObject* root = GameObject::CreateUI("MessageWithOptionDialog", parent);
    Transform* content = DialogFrame(root, {760, 420});
    auto* d = root->AddComponent<MessageWithOptionDialog>();
    d->localizeMonos.push_back(LocalizeMono::Key(Title(content, 420), "Dialog.Notice.Title", TypeText::ABC));
    d->msg = Body(content);
    engine::Text* option = nullptr;
    engine::Text* ok = nullptr;
    // The option button and its label are only handed to the component; unlike the back button, no
    // listener is attached here.
    d->optionButton = MakeButton("BtnOption", content, {-140, -140}, true, &option);
    d->optionText = option;
    Bind(d, MakeButton("BtnBack", content, {140, -140}, false, &ok), &MessageWithOptionDialog::OnBack);
    d->okText = ok;
    // This label has no localization key, so it starts with a literal text and is reachable
    // through okText.
    ok->text = "OK";
    return root;
}

GameObject* BuildYesNoDialog(Transform* parent) {
    GameObject* root = GameObject::CreateUI("YesNoDialog", parent);
    Transform* content = DialogFrame(root, {700, 400});
    auto* d = root->AddComponent<YesNoDialog>();
    d->localizeMonos.push_back(LocalizeMono::Key(Title(content, 400), "Dialog.Notice.Title", TypeText::ABC));
    d->msg = Body(content);
    engine::Text* yes = nullptr;
    engine::Text* no = nullptr;
    // Buttons are 220 wide, so centres at -130 and 130 leave a gap of 40 between them.
    Bind(d, MakeButton("BtnYes", content, {-130, -130}, true, &yes), &YesNoDialog::OnYes);
    Bind(d, MakeButton("BtnNo", content, {130, -130}, false, &no), &YesNoDialog::OnNo);
    d->localizeMonos.push_back(LocalizeMono::Key(yes, "Common.Yes", TypeText::ABC));
    d->localizeMonos.push_back(LocalizeMono::Key(no, "Common.No", TypeText::ABC));
    return root;
}

GameObject* BuildRatingDialog(Transform* parent) {
    GameObject* root = GameObject::CreateUI("RatingDialog", parent);
    Transform* content = DialogFrame(root, {720, 440});
    auto* d = root->AddComponent<RatingDialog>();
    d->localizeMonos.push_back(LocalizeMono::Key(Title(content, 440), "Dialog.Rating.Title", TypeText::ABC));
    // Uses its own label rather than Body: a lower box set higher up, which leaves room for the
    // row of stars above the buttons.
    d->msg = Label("Msg", content, {620, 120}, {0, 55}, 30.0f);
    d->localizeMonos.push_back(LocalizeMono::Key(d->msg.Get(), "Dialog.Rating.Message", TypeText::Abc));
    // Five stars across the panel.
    for (int i = 0; i < 5; ++i) {
        // Centres run from -120 to 120 in steps of 60, with the third star at 0; at 44 wide,
        // neighbours are 16 apart.
        GameObject* star = Node("Star" + std::to_string(i), content, {44, 44}, {-120.0f + 60.0f * i, -60});
        auto* img = star->AddComponent<engine::Image>();
        img->SetSprite(art::ArtSprites::Get("icon/star"));
        img->preserveAspect = true;
        // The stars are decoration and must not take taps; only the two buttons answer.
        img->raycastTarget = false;
    }
    engine::Text* yes = nullptr;
    engine::Text* no = nullptr;
    Bind(d, MakeButton("BtnYes", content, {-140, -150}, true, &yes), &RatingDialog::OnYes);
    Bind(d, MakeButton("BtnNo", content, {140, -150}, false, &no), &RatingDialog::OnNo);
    d->localizeMonos.push_back(LocalizeMono::Key(yes, "Dialog.Rating.Rate", TypeText::ABC));
    d->localizeMonos.push_back(LocalizeMono::Key(no, "Dialog.Rating.Later", TypeText::ABC));
    return root;
}

GameObject* BuildExitGameDialog(Transform* parent) {
    GameObject* root = GameObject::CreateUI("ExitGameDialog", parent);
    Transform* content = DialogFrame(root, {700, 400});
    auto* d = root->AddComponent<ExitGameDialog>();
    d->localizeMonos.push_back(LocalizeMono::Key(Title(content, 400), "Dialog.ExitGame.Title", TypeText::ABC));
    // The message here is fixed, so the body gets a localization key as well and the component
    // needs no reference to it.
    d->localizeMonos.push_back(LocalizeMono::Key(Body(content), "Dialog.ExitGame.Message", TypeText::Abc));
    engine::Text* ok = nullptr;
    engine::Text* cancel = nullptr;
    Bind(d, MakeButton("BtnOK", content, {-130, -130}, true, &ok), &ExitGameDialog::OnOK);
    Bind(d, MakeButton("BtnCancel", content, {130, -130}, false, &cancel), &ExitGameDialog::OnCancel);
    d->localizeMonos.push_back(LocalizeMono::Key(ok, "Common.OK", TypeText::ABC));
    d->localizeMonos.push_back(LocalizeMono::Key(cancel, "Common.Cancel", TypeText::ABC));
    return root;
}

// A view with nothing to draw: just the component on a node that fills its parent.
GameObject* BuildEmptyView(Transform* parent) {
    GameObject* root = GameObject::CreateUI("EmptyView", parent);
    root->rectTransform()->StretchToParent();
    root->AddComponent<EmptyView>();
    return root;
}

// Built without DialogFrame, so there is no dim backdrop and the node keeps its own 420x170 size.
// The component receives the root and background rectangles, both texts and the close button,
// which has no listener attached here.
GameObject* BuildToolTip(Transform* parent) {
    GameObject* root = Node("ToolTip", parent, {420, 170});
    auto* tip = root->AddComponent<ToolTip>();
    GameObject* bg = Node("Bg", root->transform(), {420, 170});
    // This is a copy of the default panel style, so the paper colours and radius below do not
    // affect other panels.
    art::PanelStyle paper = art::UiSkin::Panel();
    paper.top = Color::Hex(0xfdf6e3);
    paper.bottom = Color::Hex(0xe6d9b8);
    paper.radius = 16.0f;
    Panel(bg, paper);
    tip->rtfToolTip = root->rectTransform();
    tip->rtfBg = bg->rectTransform();
    tip->txtTitle = Label("Title", root->transform(), {380, 40}, {0, 48}, 28.0f, engine::FontStyle::Bold);
    tip->txtInfo = Label("Info", root->transform(), {380, 90}, {0, -18}, 22.0f);
    // Label's white text and shadow are meant for dark panels; on the pale paper both texts turn
    // dark and lose the shadow.
    for (auto* t : {tip->txtTitle.Get(), tip->txtInfo.Get()}) {
        t->color = Color::Hex(0x2a2a3a);
        t->shadow = false;
    }
    engine::Text* x = nullptr;
    tip->btnClose = MakeButton("BtnClose", root->transform(), {190, 70}, false, &x, {44, 44});
    x->text = "X";
    x->fontSize = 24.0f;
    // Starts inactive, so whoever instantiates the template must activate it before it can be
    // seen.
    root->SetActive(false);
    return root;
}

GameObject* BuildLoadUIView(Transform* parent) {
    GameObject* root = GameObject::CreateUI("LoadUIView", parent);
    root->rectTransform()->StretchToParent();
    auto* img = root->AddComponent<engine::Image>();
    img->color = Color::Hex(0x0b0f1c);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    // The cover starts both fully transparent and inactive, so showing it takes activating the
    // node and raising this alpha; the component gets the group for that purpose.
    group->alpha = 0.0f;
    auto* cover = root->AddComponent<LoadUIView>();
    cover->canv = group;
    root->SetActive(false);
    return root;
}

// A flying piece: the reward's icon.
engine::TemplateBuilder Piece(const char* name, const char* icon) {
    // The returned builder runs later and captures the two pointers, not the characters, so the
    // arguments must outlive the registration; string literals do.
    return [name, icon](Transform* parent) {
        GameObject* root = Node(name, parent, {56, 56});
        GameObject* iconGo = Node("Icon", root->transform(), {56, 56});
        auto* img = iconGo->AddComponent<engine::Image>();
        img->SetSprite(art::ArtSprites::Get(icon));
        img->preserveAspect = true;
        // Pieces fly over the screen, so they must not catch taps meant for the widgets beneath.
        img->raycastTarget = false;
        auto* fx = root->AddComponent<Fx_ClampItem>();
        fx->icon = img;
        fx->rectTransform = root->rectTransform();
        return root;
    };
}

// The first registration of a path wins: a template already present is kept and the new builder is
// dropped. That is what makes repeated EnsureRegistered calls harmless.
void Put(const std::string& path, engine::TemplateBuilder builder) {
    if (!engine::Templates::Has(path)) engine::Templates::Register(path, std::move(builder));
}

// For example, "MessageDialog" becomes "ui/Dialog/MessageDialog".
std::string DialogPath(const char* name) { return std::string(DialogManager::kDialogRoot) + "/" + name; }

}  // namespace

ScreenLayers FoundationTemplates::BuildScreenLayers(engine::Transform* canvas, ViewIndex firstView) {
    // Must come first, because the cover below is instantiated by its template path.
    EnsureRegistered();
    ScreenLayers layers;
    GameObject* views = GameObject::CreateUI("ViewManager", canvas);
    views->rectTransform()->StretchToParent();
    layers.views = views->AddComponent<ViewManager>();
    layers.views->currentViewIndex = firstView;
    GameObject* dialogs = GameObject::CreateUI("DialogManager", canvas);
    dialogs->rectTransform()->StretchToParent();
    layers.dialogs = dialogs->AddComponent<DialogManager>();
    // If no instance comes back, layers.cover is left as it was, so callers should be ready for a
    // missing cover.
    if (GameObject* cover = engine::Instantiate("ui/Global/LoadUIView", canvas))
        layers.cover = cover->GetComponent<LoadUIView>();
    return layers;
}

void FoundationTemplates::EnsureRegistered() {
    Put(std::string(ViewManager::kViewRoot) + "/EmptyView", BuildEmptyView);
    Put(DialogPath("MessageDialog"), BuildMessageDialog);
    Put(DialogPath("MessageWithOptionDialog"), BuildMessageWithOptionDialog);
    Put(DialogPath("YesNoDialog"), BuildYesNoDialog);
    Put(DialogPath("RatingDialog"), BuildRatingDialog);
    Put(DialogPath("ExitGameDialog"), BuildExitGameDialog);
    Put(DialogManager::kToolTip, BuildToolTip);
    Put("ui/Global/LoadUIView", BuildLoadUIView);
    // These four paths repeat the default values of DialogManager's fxClaim fields as literals;
    // change one side and the other must follow, or the pieces will not be found.
    Put("ui/Fx/FxClaimCoin", Piece("FxClaimCoin", "icon/coin"));
    Put("ui/Fx/FxClaimDiamond", Piece("FxClaimDiamond", "icon/gem"));
    Put("ui/Fx/FxClaimTicketSpin", Piece("FxClaimTicketSpin", "icon/spin_ticket"));
    Put("ui/Fx/FxClaimDogtag", Piece("FxClaimDogtag", "icon/life"));
}

}  // namespace kf
