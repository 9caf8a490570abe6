/*
 * Shows the player's gold, gems, lives and optional spin tickets on a bar, and opens the store or
 * lives dialog from its "+" buttons. Build creates the groups, wires their labels and icons into
 * the component and refreshes them once. While the bar is enabled it holds one listener on the
 * profile's item changes, which rewrites the labels, and disabling drops it. Enabling also works
 * out where each icon stands and stores those points in the dialog manager, so the layout has to
 * exist before that step counts.
 */
#include "menus/top_ui_menu.hpp"

#include <memory>
#include <string>

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "flow/flow_widgets.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/current_user.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/life_system_task.hpp"
#include "foundation/popup_iap_params.hpp"
#include "foundation/this_platform.hpp"

namespace kf {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
// A reference that is not set or no longer resolves is skipped, which is how a bar without the
// spin group passes through the same refresh.
void Put(engine::Ref<engine::Text>& t, int value) {
    if (engine::Text* text = t.Get()) text->SetText(std::to_string(value));
}

// The profile when one is in the scene (never made up by asking for it).
DataManager* Profile() {
    // The result can be null, so each caller tests it before use.
    return DataManager::IsInstanceValid() ? &DataManager::I() : engine::FindObjectOfType<DataManager>();
}

// A null transform counts as the origin, so it adds nothing to a sum.
Vector3 Local(engine::RectTransform* r) { return r ? r->localPosition() : Vector3{}; }
Vector3 Sum(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
}  // namespace

// Without a profile this returns before the counter moves, so refreshes counts only passes that
// had data, and the labels keep their old text.
void TopUIMenu::OnRefreshItem() {
    DataManager* profile = Profile();
    if (!profile) return;
    ++refreshes;
    auto& data = *profile;
    Put(txtCoin, data.gold());
    Put(txtGem, data.diamond());
    if (engine::Text* t = txtTicket.Get()) {
        // Lives come from the current user's life system, not from the profile. With no user or no
        // life system the label reads "0/100"; the part after the slash is fixed text.
        auto user = CurrentUser::main();
        const int lives = user && user->lifeSystem ? user->lifeSystem->LifeCurrent() : 0;
        t->SetText(std::to_string(lives) + "/100");
    }
    Put(txtTicketSpin, data.ticket_spin());
}

void TopUIMenu::OnShowCoinPacks() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::COINS));
}

void TopUIMenu::OnShowGemPacks() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupIAP, std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::GEMS));
}

void TopUIMenu::OnShowTicket() {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Show(DialogIndex::PopupLife);
}

void TopUIMenu::OnEnable() {
    // Must be set before TakeLandingPoints below, which reads it and gives up when it is empty.
    vtParrent = gameObject()->rectTransform();
    OnRefreshItem();
    // The zero test keeps a second enable from adding a second listener. If no profile exists yet
    // the id stays 0, and the next enable tries again. The callback goes through a reference, so
    // it does nothing once the bar is gone.
    if (DataManager* profile = Profile(); itemListener_ == 0 && profile) {
        engine::Ref<TopUIMenu> ref = this;
        itemListener_ = profile->OnItemChange.Add([ref] {
            if (TopUIMenu* bar = ref.Get()) bar->OnRefreshItem();
        });
    }
    if (ThisPlatform::IsIphoneX())
        if (engine::RectTransform* coin = tfCoin.Get()) coin->anchoredPosition.x = -190;
    TakeLandingPoints();
}

void TopUIMenu::TakeLandingPoints() {
    if (!DialogManager::IsInstanceValid()) return;
    auto& dm = DialogManager::I();
    engine::RectTransform* bar = vtParrent.Get();
    if (!bar) return;
    // The places are read from the layout as it stands now, not as the last drawn frame left it.
    bar->SyncChain();
    engine::RectTransform::SyncTree(bar);
    // Positions are added up link by link: the bar's own, the icon's inside its group and the
    // group's inside the bar. This plain sum holds as long as nothing on the way is scaled or
    // rotated.
    const Vector3 base = Local(bar);
    auto withParent = [&](engine::RectTransform* r) {
        Transform* p = r->parent();
        return Sum(Sum(base, Local(r)), p ? p->localPosition() : Vector3{});
    };
    // A missing icon leaves the manager's earlier point as it was, so a bar without spin tickets
    // does not wipe that target.
    if (engine::RectTransform* t = vtTicket.Get()) dm.vtTargetTicketSpin = withParent(t);
    if (engine::RectTransform* d = vtDogtag.Get()) dm.vtTargetDogtag = withParent(d);
    if (engine::RectTransform* c = vtCoin.Get()) dm.vtTargetCoin = Sum(base, Local(c));
    if (engine::RectTransform* g = vtGem.Get()) dm.vtTargetDiamond = withParent(g);
}

void TopUIMenu::OnDisable() {
    if (DataManager* profile = Profile(); itemListener_ != 0 && profile) profile->OnItemChange.Remove(itemListener_);
    // Cleared even when the profile is already gone, so that the next enable can subscribe afresh.
    itemListener_ = 0;
}

namespace {
// One balance: a dark plate with the icon at its left end, the number and a "+" button.
GameObject* Group(const std::string& name, Transform* parent, float x, float width, const char* icon,
                  engine::Ref<engine::Text>* text, engine::Ref<engine::RectTransform>* iconRef, engine::Button** plus) {
    // Children are placed from the plate's centre. With a width of 210, half is 105: the icon
    // centres at -100, hanging over the left edge, and the "+" button at 84.
    const float half = width / 2;
    GameObject* go = flowui::Node(name, parent, {width, 58}, {x, 0});
    engine::Image* plate = flowui::AddColourImage(go, engine::Color{0.04f, 0.06f, 0.14f, 0.78f}, 29);
    plate->outlineWidth = 2;
    plate->outlineColor = engine::Color{1, 1, 1, 0.18f};
    GameObject* ic = flowui::Node("Icon", go->transform(), {62, 62}, {5 - half, 0});
    auto* img = ic->AddComponent<engine::Image>();
    img->SetSprite(art::Sprites::Get(icon));
    img->preserveAspect = true;
    img->raycastTarget = false;
    if (iconRef) *iconRef = ic->rectTransform();
    engine::Text* t = flowui::Label("Txt", go->transform(), {width - 90, 50}, {-4, 0}, 27.0f, true);
    *text = t;
    // Passing null for plus gives a group without a button, as the spin tickets use.
    if (plus) {
        engine::Text* p = nullptr;
        *plus = flowui::MakeButton("BtnPlus", go->transform(), {half - 21, 0}, true, &p, {44, 44});
        p->SetText("+");
    }
    return go;
}
}  // namespace

GameObject* TopUIMenu::Build(Transform* parent, bool withSpin) {
    // Four groups sit a little closer than three, so that the bar leaves the screen's left side free.
    const float groupWidth = withSpin ? 190.0f : 210.0f;
    const float step = groupWidth + 30.0f;
    const float w = step * (withSpin ? 4.0f : 3.0f);
    GameObject* root = flowui::Node("TopUIMenu", parent, {w, 70});
    root->rectTransform()->SetAnchor({1, 1});
    root->rectTransform()->pivot = {1, 1};
    root->rectTransform()->anchoredPosition = {-24, -16};
    auto* bar = root->AddComponent<TopUIMenu>();
    engine::Ref<TopUIMenu> ref = bar;
    // Centre of the leftmost group. With spin tickets the step is 220 and the bar 880 wide, so
    // groups stand at -330, -110, 110 and 330; without them the step is 240 and they stand at
    // -240, 0 and 240.
    float x = -w / 2 + step / 2;
    // Reused for each group: the next Group call overwrites it, so a listener has to be added
    // before that call.
    engine::Button* plus = nullptr;
    Group("Life", root->transform(), x, groupWidth, "icon/life", &bar->txtTicket, nullptr, &plus);
    plus->onClick.AddListener([ref] {
        if (TopUIMenu* b = ref.Get()) b->OnShowTicket();
    });
    x += step;
    GameObject* coin = Group("Coin", root->transform(), x, groupWidth, "icon/coin", &bar->txtCoin, &bar->vtCoin, &plus);
    bar->tfCoin = coin->rectTransform();
    plus->onClick.AddListener([ref] {
        if (TopUIMenu* b = ref.Get()) b->OnShowCoinPacks();
    });
    x += step;
    Group("Gem", root->transform(), x, groupWidth, "icon/gem", &bar->txtGem, &bar->vtGem, &plus);
    plus->onClick.AddListener([ref] {
        if (TopUIMenu* b = ref.Get()) b->OnShowGemPacks();
    });
    if (withSpin) {
        x += step;
        Group("Spin", root->transform(), x, groupWidth, "icon/spin_ticket", &bar->txtTicketSpin, &bar->vtTicket,
              nullptr);
    }
    // The bar came on before its groups stood: it takes their landing points now.
    if (root->activeInHierarchy()) bar->TakeLandingPoints();
    bar->OnRefreshItem();  // the labels are wired now; enabling ran before they were
    return root;
}

}  // namespace kf
