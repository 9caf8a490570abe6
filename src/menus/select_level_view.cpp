/*
 * Runs the screen of one chapter: its map, with the caption, star total, back and shop buttons and
 * top bar around it. Setup builds the map from SelectMapView::MapSelected, WalkedIn starts the
 * music and writes the caption, and WalkedOut stops the music. OnDisable drops the map, so the
 * screen needs a new Setup before it shows one again. The tutorial flag that SelectLevelGroup
 * advances decides whether back and shop react and whether the shop and top bar are visible.
 */
#include "menus/select_level_view.hpp"

#include <optional>

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/base/log.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/this_platform.hpp"
#include "menus/menu_road.hpp"
#include "menus/select_level_group.hpp"
#include "menus/select_map_view.hpp"
#include "menus/top_ui_menu.hpp"

namespace kf {

using engine::GameObject;
using engine::Localization;
using engine::Transform;

namespace {
constexpr const char* kTutorialKey = "tutorial_campaign";
}

// Asset names count from 1 while MapSelected counts from 0: 3 gives "ui/Map/Map4", and -1 or
// kChapters gives "ui/Map/Map1" with a warning.
std::string SelectLevelView::MapAssetPath(int mapSelected) {
    if (mapSelected < 0 || mapSelected >= SelectMapView::kChapters) {
        engine::log::Warnf("[SelectLevelView] Chapter {} is no chapter of the campaign; showing chapter 1",
                           mapSelected);
        mapSelected = 0;
    }
    return "ui/Map/Map" + std::to_string(mapSelected + 1);
}

void SelectLevelView::DropMap() {
    if (SelectLevelGroup* old = currenLevelGroup.Get()) {
        // Switched off first so that the old map is out of sight before the new one is built,
        // whenever Destroy takes effect. Setup and OnDisable both come here; the reference is
        // cleared below, so a second call does nothing.
        old->gameObject()->SetActive(false);
        engine::Destroy(old->gameObject());
    }
    currenLevelGroup = nullptr;
}

void SelectLevelView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    DropMap();
    const std::string asset = MapAssetPath(SelectMapView::MapSelected);
    std::optional<ChapterMap> map = ChapterMap::Load(asset);
    // A chapter whose asset fails falls back to chapter 1, and the comparison keeps a failed
    // chapter 1 from being loaded twice. If both fail, no map is built and ListEnemyId stays
    // empty.
    if (!map && asset != MapAssetPath(0)) map = ChapterMap::Load(MapAssetPath(0));
    ListEnemyId.clear();
    if (map) {
        Transform* parent = tfMapParent.Get() ? tfMapParent.Get() : transform();
        GameObject* go = SelectLevelGroup::Build(parent, *map);
        // Put first among its siblings so that, when the view itself is the parent, the buttons
        // and the caption are still drawn over the map.
        go->transform()->SetAsFirstSibling();
        currenLevelGroup = go->GetComponent<SelectLevelGroup>();
        // One trio per level, in level order and as the asset lists it; the shuffle in
        // OnSelectLevel does not change this list.
        for (const ChapterMap::Node& n : map->levelNodes) ListEnemyId.push_back({n.charId, n.charId2, n.charId3});
    }
    if (ThisPlatform::IsTablet()) {
        if (Transform* r = rectNameView.Get()) r->gameObject()->rectTransform()->anchoredPosition = {548, -606};
        if (Transform* m = tfMessageTutorial.Get()) m->gameObject()->rectTransform()->anchoredPosition.x = -149;
    } else if (Transform* back = tfButtonBack.Get()) {
        back->gameObject()->rectTransform()->anchoredPosition.x = ThisPlatform::IsIphoneX() ? 100.0f : 54.0f;
    }
    if (engine::Text* stars = txtStarCollect.Get())
        stars->SetText(std::to_string(DataManager::I().StarReward()) + "/15");
}

void SelectLevelView::WalkedIn() {
    View::WalkedIn();
    menuroad::RequestInterstitial();
    if (AudioManager::IsInstanceValid()) AudioManager::I().PlayMusic(MusicIndex::WORLDMAP);
    menuroad::LiftCurtain();
    if (engine::Text* name = txtNameView.Get()) {
        // Captions count from 1, so MapSelected 3 reads as chapter 4. A negative selection reads
        // as chapter 1, the same chapter MapAssetPath falls back to.
        const int shown = SelectMapView::MapSelected >= 0 ? SelectMapView::MapSelected + 1 : 1;
        const char* dif = GameManager::I().dif() != 0 ? "Other.Hard" : "Other.Easy";
        name->SetText(engine::unicode::ToUpper(Localization::Get("Other.Chapter", std::to_string(shown))) + " - " +
                      engine::unicode::ToUpper(Localization::Get(dif)));
    }
}

void SelectLevelView::WalkedOut() {
    View::WalkedOut();
    if (AudioManager::IsInstanceValid()) AudioManager::I().StopMusic();
}

void SelectLevelView::OnDisable() { DropMap(); }

void SelectLevelView::OnShopHero() {
    // While the map's guide is up the press is dropped without a sound or a change of music.
    if (engine::Prefs::GetInt(kTutorialKey, 0) == 2) return;
    AudioManager::I().PlayMusic(MusicIndex::MENU);
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    menuroad::SwitchThroughCurtain(ViewIndex::ShopView);
}

void SelectLevelView::OnLevelSelected(int Level) {
    if (TutorialView1* t = tutorialView.Get(); t && t->isTutorialRunning) t->OnNextTutorial.Invoke();
    SelectMapView::LevelSelected = Level;
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    menuroad::SwitchThroughCurtain(ViewIndex::StoryModeView);
}

void SelectLevelView::OnBack() {
    // The device back key comes here too, once no dialog took it: it advances a running guide.
    if (TutorialView1* t = tutorialView.Get(); t && t->isTutorialRunning) {
        t->OnNextTutorial.Invoke();
        return;
    }
    // Tested after the running guide: the other way round, a stored 2 would swallow the press and
    // that guide would not advance.
    if (engine::Prefs::GetInt(kTutorialKey, 0) == 2) return;
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    menuroad::SwitchThroughCurtain(ViewIndex::SelectMapView);
}

void SelectLevelView::Update() {
    // Only 1, the state in which the guide is due but not yet up, hides the bar and the shop.
    // SelectLevelGroup's Start turns 1 into 2 when it opens the guide, and this check then brings
    // both back. Comparing with activeSelf limits SetActive to real changes.
    const bool show = engine::Prefs::GetInt(kTutorialKey, 0) != 1;
    if (GameObject* bar = topui.Get(); bar && bar->activeSelf() != show) bar->SetActive(show);
    if (GameObject* shop = objShop.Get(); shop && shop->activeSelf() != show) shop->SetActive(show);
}

GameObject* SelectLevelView::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("SelectLevelView", parent);
    auto* v = root->AddComponent<SelectLevelView>();
    // The button listeners capture this Ref and test it at each press instead of holding a bare
    // pointer to the view.
    engine::Ref<SelectLevelView> ref = v;
    GameObject* mapParent = flowui::FullSizeNode("MapParent", root->transform());
    v->tfMapParent = mapParent->transform();

    // Back button and the chapter's caption, top left.
    engine::Text* x = nullptr;
    engine::Button* back = flowui::MakeButton("BtnBack", root->transform(), {54, -52}, false, &x, {84, 72});
    x->SetText("<");
    // With the anchor in the top left corner the offset counts from there: 54 to the right and 52
    // down. Setup writes x again on devices that are not tablets.
    back->gameObject()->rectTransform()->SetAnchor({0, 1});
    back->gameObject()->rectTransform()->anchoredPosition = {54, -52};
    back->onClick.AddListener([ref] {
        if (SelectLevelView* s = ref.Get()) s->OnBack();
    });
    v->tfButtonBack = back->transform();
    GameObject* name = flowui::Node("NameView", root->transform(), {420, 64});
    name->rectTransform()->SetAnchor({0, 1});
    name->rectTransform()->anchoredPosition = {318, -52};
    name->AddComponent<art::SkinPanel>();
    v->rectNameView = name->transform();
    v->txtNameView = flowui::Label("TxtNameView", name->transform(), {400, 56}, {0, 0}, 28.0f, true);

    // Stars collected toward the star reward, bottom left.
    GameObject* stars = flowui::Node("StarCollect", root->transform(), {200, 64});
    stars->rectTransform()->SetAnchor({0, 0});
    stars->rectTransform()->anchoredPosition = {130, 52};
    stars->AddComponent<art::SkinPanel>();
    GameObject* starIcon = flowui::Node("Icon", stars->transform(), {48, 48}, {-56, 0});
    auto* si = starIcon->AddComponent<engine::Image>();
    si->SetSprite(art::Sprites::Get("icon/star"));
    si->preserveAspect = true;
    si->raycastTarget = false;
    v->txtStarCollect = flowui::Label("TxtStarCollect", stars->transform(), {120, 50}, {30, 0}, 28.0f, true);

    // The hero shop, bottom right.
    engine::Text* shopLabel = nullptr;
    engine::Button* shop = flowui::MakeButton("BtnShop", root->transform(), {0, 0}, true, &shopLabel, {220, 76});
    shop->gameObject()->rectTransform()->SetAnchor({1, 0});
    shop->gameObject()->rectTransform()->anchoredPosition = {-140, 52};
    // The shop label gets no text here; its key and letter case are registered in localizeMonos
    // instead.
    LocalizeMono l;
    l.textsLocalize = shopLabel;
    l.key = "Menu.Heroes";
    l.typeText = TypeText::ABC;
    v->localizeMonos.push_back(l);
    shop->onClick.AddListener([ref] {
        if (SelectLevelView* s = ref.Get()) s->OnShopHero();
    });
    v->objShop = shop->gameObject();

    GameObject* bar = TopUIMenu::Build(root->transform(), false);
    v->topui = bar;
    GameObject* msg = flowui::Node("MessageTutorial", root->transform(), {10, 10});
    v->tfMessageTutorial = msg->transform();
    return root;
}

}  // namespace kf
