/*
 * Runs the chapter screen from building its nodes to handing over to the level map. Build fills
 * the sprites and references that Setup needs. Setup seeds the save and decides whether hard is
 * locked, which OnSelectDif reads when WalkedIn paints the cards. OnSelectDif gives the cards
 * their locks and badges, then keeps the shared MapSelected or replaces it with the stored
 * progress. A tap on a card goes through SelectMap, which either switches to the level map or
 * explains the lock. The list and guide listeners live from WalkedIn to WalkedOut.
 */
#include "menus/select_map_view.hpp"

#include <optional>
#include <string>

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/snap_scroll_list.hpp"
#include "engine/ui/text.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "flow/tutorial_view1.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/dialog_params.hpp"
#include "foundation/this_platform.hpp"
#include "foundation/view_manager.hpp"
#include "menus/map_scroll.hpp"
#include "menus/map_scroll_item.hpp"
#include "menus/menu_road.hpp"
#include "menus/select_level_group.hpp"
#include "menus/top_ui_menu.hpp"

namespace kf {

using engine::Color;
using engine::GameObject;
using engine::Localization;
using engine::Transform;

namespace {
// Levels per chapter, indexed 0 to 14. It is also the badge's denominator, so three open levels
// read "3/15".
constexpr int kLevels = 15;

// Asks the save about each level index in turn and counts the ones answering exactly 1. It counts
// levels opened, not levels won: a chapter with just its first level open gives 1.
int CountUnlocked(int dif, int mapId) {
    int n = 0;
    for (int l = 0; l < kLevels; ++l)
        if (DataManager::I().OnGetUnlockLevel(l, dif, mapId) == 1) ++n;
    return n;
}

// Ties a label to its localization key. The record has no effect by itself; callers push it into
// the view's localizeMonos.
LocalizeMono Key(engine::Text* t, const char* key, TypeText type = TypeText::ABC) {
    LocalizeMono l;
    l.textsLocalize = t;
    l.key = key;
    l.typeText = type;
    return l;
}
}  // namespace

// Adapts the layout to the device, then brings the save into a state the cards can be drawn from.
// It has to run before OnSelectDif, which relies on isLockedHard.
void SelectMapView::Setup(std::shared_ptr<ViewParams> viewParams) {
    View::Setup(std::move(viewParams));
    // Build puts the back button at x 54; here it moves to 130, further from the screen's left
    // edge.
    if (ThisPlatform::IsIphoneX()) {
        if (Transform* back = tfBack.Get()) back->gameObject()->rectTransform()->anchoredPosition = {130, -52};
    } else if (ThisPlatform::IsTablet()) {
        if (engine::Text* title = txtTitle.Get()) title->gameObject()->SetActive(false);
        if (Transform* mode = tfbuttonMode.Get()) {
            // The scale and position replace what Build set: the button pair shrinks to 80% and
            // leaves its centred spot at {0, 62}.
            mode->SetLocalScale({0.8f, 0.8f, 1});
            mode->gameObject()->rectTransform()->anchoredPosition = {-168, 48};
        }
    }
    auto& data = DataManager::I();
    // The arguments are level, difficulty and chapter. Opening level 0 of chapter 0 on easy gives
    // a fresh save something to play.
    if (data.OnGetUnlockLevel(0, 0, 0) != 1) data.OnUnlockedLevel(0, 0, 0);
    // Hard chapters open with the easy progress: every chapter left behind on easy.
    const int c = std::clamp(data.MapCurrent(), 0, kChapters - 1);
    // With MapCurrent at 3 this opens the first hard level of chapters 0, 1 and 2, but not of
    // chapter 3, which is still being played. The chapters go in rising order, so the last
    // SetMapHardCurrent call carries the highest one, 2. At 0 the loop does nothing.
    for (int i = 0; i < c; ++i) {
        data.OnUnlockedLevel(0, 1, i);
        data.SetMapHardCurrent(i);
    }
    // Hard stays locked while the easy progress is still in the first chapter.
    isLockedHard = c <= 0;
    if (engine::Image* hard = imgButtonHard.Get())
        hard->SetSprite(c > 0 ? spriteButtonDefault_Hard : spriteButtonLock_Hard);
}

// Subscribes to the list before OnSelectDif makes it scroll, so that the settling of that first
// scroll can reach OnSelectItem and fill in the chapter name.
void SelectMapView::WalkedIn() {
    View::WalkedIn();
    menuroad::RequestInterstitial();
    // A handle of 0 means not subscribed, so a second WalkedIn without a WalkedOut between them
    // adds no second listener.
    if (engine::SnapScrollList* list = magnetic.Get(); list && settledListener_ == 0) {
        engine::Ref<SelectMapView> ref = this;
        settledListener_ = list->onSettled.AddListener([ref](int index) {
            if (SelectMapView* v = ref.Get()) v->OnSelectItem(index);
        });
    }
    menuroad::PlayMusicIfQuiet(MusicIndex::MENU);
    menuroad::LiftCurtain();
    // The difficulty does not change here, so a chapter chosen earlier stays selected as long as
    // its card is still open. If hard is stored but locked, the call falls back to easy and shows
    // the message.
    OnSelectDif(GameManager::I().dif());
    if (TutorialView1* tut = tutorialView.Get()) {
        // OnShow comes first because SetupUITutorial does nothing unless the guide is running.
        tut->OnShow();
        SetupUITutorial();
        // The first card's highlight belongs to this view and not to the guide, so the view
        // listens for the guide's next step to take it down.
        if (tutorialListener_ == 0) {
            engine::Ref<SelectMapView> ref = this;
            tutorialListener_ = tut->OnNextTutorial.Add([ref] {
                if (SelectMapView* v = ref.Get()) v->unSetupUITutorial();
            });
        }
    }
}

// Undoes WalkedIn. The handles return to 0 even if the list or guide is already gone, so the next
// WalkedIn subscribes afresh. The highlight is cleared too, in case the guide never advanced.
void SelectMapView::WalkedOut() {
    View::WalkedOut();
    if (engine::SnapScrollList* list = magnetic.Get(); list && settledListener_ != 0)
        list->onSettled.RemoveListener(settledListener_);
    settledListener_ = 0;
    if (TutorialView1* tut = tutorialView.Get(); tut && tutorialListener_ != 0)
        tut->OnNextTutorial.Remove(tutorialListener_);
    tutorialListener_ = 0;
    unSetupUITutorial();
}

// Switches to easy (0) or hard (1), repaints the buttons and cards, settles the selected chapter
// and scrolls to it. Other values return without changing anything.
void SelectMapView::OnSelectDif(int dif) {
    auto& gm = GameManager::I();
    auto& data = DataManager::I();
    // Read before SetDif overwrites it. Read afterwards it would equal dif, and a chapter picked
    // on easy would be kept when switching to hard.
    const int prev = gm.dif();
    // Reads the lock state from the card itself, so it must be called after the loop below has
    // repainted the cards. An index outside the list counts as closed.
    auto itemOpen = [this](int index) {
        if (index < 0 || index >= static_cast<int>(mapScrollItems.size())) return false;
        MapScrollItem* item = mapScrollItems[static_cast<size_t>(index)].Get();
        return item && !item->isLocked();
    };
    auto progress = [](int d, int mapId) {
        return std::to_string(CountUnlocked(d, mapId)) + "/" + std::to_string(kLevels);
    };
    if (dif == 1) {
        // Easy is painted and scrolled first, so the message appears over a valid screen. The
        // nested call takes the easy branch and cannot recurse again. The return then keeps the
        // hard branch from running.
        if (isLockedHard) {
            OnSelectDif(0);
            auto params = std::make_shared<MessageDialogParams>();
            params->msg = Localization::Get("Other.NotificationSelectMode");
            DialogManager::Show(DialogIndex::MessageDialog, params);
            return;
        }
        gm.SetDif(1);
        if (engine::Image* e = imgButtonEasy.Get()) e->SetSprite(spriteButtonDefault_Easy);
        if (engine::Image* h = imgButtonHard.Get()) h->SetSprite(spriteButtonSelect_Hard);
        if (GameObject* s = objSelectHard.Get()) s->SetActive(true);
        if (GameObject* s = objSelectEasy.Get()) s->SetActive(false);
        for (size_t i = 0; i < mapScrollItems.size(); ++i) {
            MapScrollItem* item = mapScrollItems[i].Get();
            if (!item) continue;
            // A hard chapter needs both hard progress up to it and the easy progress past it. With
            // MapCurrent 3 and MapHardCurrent 2, card 2 is open (2 >= 2 and 2 < 3) and card 3 is
            // locked. Index i matches mapId because Build adds the cards in chapter order.
            if (data.MapHardCurrent() >= item->mapId && static_cast<int>(i) < data.MapCurrent())
                item->Show(progress(1, item->mapId));
            else
                item->ShowLock();
        }
        // Keeps the selection, LevelSelected included, when hard was already active and the card
        // is open. Otherwise both jump to the stored hard progress, for example on the first
        // visit, when MapSelected is -1.
        if (!(MapSelected != -1 && prev == 1 && itemOpen(MapSelected))) {
            MapSelected = data.MapHardCurrent();
            LevelSelected = data.LevelHardCurrent();
        }
    } else if (dif == 0) {
        gm.SetDif(0);
        if (engine::Image* e = imgButtonEasy.Get()) e->SetSprite(spriteButtonSelect_Easy);
        if (engine::Image* h = imgButtonHard.Get())
            h->SetSprite(isLockedHard ? spriteButtonLock_Hard : spriteButtonDefault_Hard);
        if (GameObject* s = objSelectHard.Get()) s->SetActive(false);
        if (GameObject* s = objSelectEasy.Get()) s->SetActive(true);
        for (auto& ref : mapScrollItems) {
            MapScrollItem* item = ref.Get();
            if (!item) continue;
            // On easy the chapter in progress is open as well: with MapCurrent 3, cards 0 to 3
            // show their badges and card 4 onwards is locked.
            if (data.MapCurrent() < item->mapId)
                item->ShowLock();
            else
                item->Show(progress(0, item->mapId));
        }
        if (!(MapSelected != -1 && prev == 0 && itemOpen(MapSelected))) {
            MapSelected = data.MapCurrent();
            LevelSelected = data.LevelCurrent();
        }
    } else {
        return;
    }
    // A stored progress past the last chapter (a damaged record) shows the last chapter.
    if (MapSelected < 0 || MapSelected >= kChapters) {
        engine::log::Warnf("[SelectMapView] Chapter {} is no chapter of the campaign; showing the nearest",
                           MapSelected);
        // A stored 11 becomes 10, so the scroll below gets an index that has a card.
        MapSelected = std::clamp(MapSelected, 0, kChapters - 1);
    }
    OnGotoMap(MapSelected);
}

// Moves the list and leaves MapSelected alone.
void SelectMapView::OnGotoMap(int idMap) {
    if (engine::SnapScrollList* list = magnetic.Get()) list->ScrollToIndex(idMap, true);
}

// Answers a tap on a card. An open one becomes the selected chapter and leads to the level map; a
// locked one leaves the selection as it was and brings up a message. A null item gets just the
// sound.
void SelectMapView::SelectMap(MapScrollItem* item) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
    if (!item) return;
    if (!item->isLocked() && DataManager::I().MapCurrent() >= item->mapId) {
        AudioManager::I().StopMusic();
        MapSelected = item->mapId;
        // The step goes out before the switch because WalkedOut detaches this view's listener,
        // which clears the card's highlight.
        if (TutorialView1* tut = tutorialView.Get(); tut && tut->isTutorialRunning) tut->OnNextTutorial.Invoke();
        menuroad::SwitchThroughCurtain(ViewIndex::SelectLevelView);
        return;
    }
    auto params = std::make_shared<MessageWithOptionDialogParams>();
    params->msg =
        Localization::Get(GameManager::I().dif() != 0 ? "Other.NotificationSelectMode" : "Other.NotificationSelectMap");
    params->option = Localization::Get("Other.OK");
    engine::Ref<SelectMapView> ref = this;
    // MapSelected is static and is read when the button is pressed, so the list scrolls to the
    // chapter selected at that moment, not to the locked card.
    params->OnOptionButton = [ref] {
        if (SelectMapView* v = ref.Get()) v->OnGotoMap(MapSelected);
    };
    DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

// Called when the list comes to rest on a card. Browsing changes the name alone, with index 0
// shown as chapter 1; choosing a chapter takes a tap.
void SelectMapView::OnSelectItem(int index) {
    AudioManager::I().PlaySound(MenuSoundIndex::CHAR_SELECTED);
    if (engine::Text* name = txtChapterName.Get())
        name->SetText(Localization::Get("Other.Chapter", std::to_string(index + 1)));
}

// BtnBack is wired to this method as well, so a tap on it during the guide advances the guide and
// the screen stays.
void SelectMapView::OnBack() {
    // The device back key comes here too, once no dialog took it: it advances a running guide.
    if (TutorialView1* tut = tutorialView.Get(); tut && tut->isTutorialRunning) {
        tut->OnNextTutorial.Invoke();
        return;
    }
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    menuroad::SwitchThroughCurtain(ViewIndex::MenuView);
}

// Lifts the first card for the guide: at scale 1.1 the 320 by 410 card covers 352 by 451. Child 0
// has to be the Select node, which BuildCard therefore adds before the card's other children.
void SelectMapView::SetupUITutorial() {
    Transform* map1 = tfMap1.Get();
    TutorialView1* tut = tutorialView.Get();
    if (!map1 || !tut || !tut->isTutorialRunning) return;
    map1->SetLocalScale({1.1f, 1.1f, 1});
    if (map1->childCount() > 0) map1->GetChild(0)->gameObject()->SetActive(true);
}

// Does not ask whether the guide is running, because it is called after a step and on leaving.
// Repeated calls end in the same state.
void SelectMapView::unSetupUITutorial() {
    Transform* map1 = tfMap1.Get();
    if (!map1) return;
    map1->SetLocalScale({1, 1, 1});
    if (map1->childCount() > 0) map1->GetChild(0)->gameObject()->SetActive(false);
}

void SelectMapView::Update() {}

namespace {
// Scales the colour channels and keeps alpha: with f at 0.6, a channel of 0.5 becomes 0.3. Factors
// below 1 darken.
Color Darker(Color c, float f) { return Color{c.r * f, c.g * f, c.b * f, c.a}; }

// A chapter's card: its land in its own colours, the chapter's last boss, its number and badge.
MapScrollItem* BuildCard(Transform* content, int mapId, SelectMapView* view) {
    // Chapters count from 0 and assets from 1, so chapter 0 loads "ui/Map/Map1". If loading fails,
    // a default ChapterMap supplies the colours and the card is still built, which keeps the list
    // index equal to mapId.
    std::optional<ChapterMap> map = ChapterMap::Load("ui/Map/Map" + std::to_string(mapId + 1));
    ChapterMap m = map ? *map : ChapterMap{};
    GameObject* card = flowui::Node("Map" + std::to_string(mapId + 1), content, {320, 410});
    auto* item = card->AddComponent<MapScrollItem>();
    item->mapId = mapId;
    Transform* tf = card->transform();
    // The guide's highlight is the first child.
    GameObject* select = flowui::Node("Select", tf, {350, 440});
    // The fill is fully transparent, so just the outline shows. The node is 30 larger than the
    // card both ways, leaving a margin of 15 on each side.
    engine::Image* glow = flowui::AddColourImage(select, Color{0, 0, 0, 0}, 34);
    glow->outlineWidth = 8;
    glow->outlineColor = Color::Hex(0xffe27a);
    // The decorating images on the card ignore raycasts so that taps reach the face image, which
    // shares its node with the button.
    glow->raycastTarget = false;
    select->SetActive(false);
    item->objSelect = select;
    engine::Image* face = card->AddComponent<engine::Image>();
    face->shape = engine::ImageShape::RoundedRect;
    face->cornerRadius = 26;
    face->useGradient = true;
    face->gradientTop = m.skyTop;
    face->gradientBottom = m.skyBottom;
    face->outlineWidth = 4;
    face->outlineColor = Color::Hex(0x1a1d2e);
    face->shadowOffset = {0, -8};
    item->imgIcon = face;
    // The land: hills and the ground band with a bit of the path.
    for (int i = 0; i < 3; ++i) {
        // Far hills, kept inside the card.
        GameObject* hill = flowui::Node("Hill", tf, {150.0f + 20.0f * static_cast<float>(i), 130},
                                        {-80.0f + 80.0f * static_cast<float>(i), -30});
        engine::Image* h = hill->AddComponent<engine::Image>();
        h->shape = engine::ImageShape::Circle;
        h->color = Color::Lerp(m.ground, m.skyBottom, 0.4f);
        h->raycastTarget = false;
    }
    // The ground is 8 narrower than the card, so its sides stop 4 short, the width of the face's
    // outline. Centred at -121 it reaches down to -201, again 4 above the card's lower edge at
    // -205.
    GameObject* ground = flowui::Node("Ground", tf, {312, 160}, {0, -121});
    engine::Image* g = flowui::AddColourImage(ground, m.ground, 22);
    g->useGradient = true;
    g->gradientTop = m.ground;
    g->gradientBottom = Darker(m.ground, 0.6f);
    g->raycastTarget = false;
    // (i * 3) % 4 runs 0, 3, 2, 1, 0, 3, 2, so the dots sit at heights -120, -66, -84, -102 and so
    // on. The path winds without random numbers and looks the same on each build.
    for (int i = 0; i < 7; ++i) {
        GameObject* dot =
            flowui::Node("Path", tf, {14, 14},
                         {-120.0f + 40.0f * static_cast<float>(i), -120.0f + 18.0f * static_cast<float>((i * 3) % 4)});
        engine::Image* d = dot->AddComponent<engine::Image>();
        d->shape = engine::ImageShape::Circle;
        d->color = m.path;
        d->raycastTarget = false;
    }
    // The chapter's last boss stands over its land.
    const int boss = m.levelNodes.empty() ? 0 : m.levelNodes.back().charId;
    GameObject* ring = flowui::Node("BossRing", tf, {176, 176}, {0, 34});
    engine::Image* r = ring->AddComponent<engine::Image>();
    r->shape = engine::ImageShape::Circle;
    r->color = Darker(m.accent, 0.35f);
    r->outlineWidth = 5;
    r->outlineColor = m.accent;
    r->raycastTarget = false;
    GameObject* bust = flowui::Node("Boss", tf, {160, 160}, {0, 38});
    engine::Image* b = bust->AddComponent<engine::Image>();
    // A chapter without level nodes asks for "char_0".
    b->SetSprite(art::Sprites::Get("char_" + std::to_string(boss)));
    b->preserveAspect = true;
    b->raycastTarget = false;
    engine::Text* num = flowui::Label("Number", tf, {300, 52}, {0, 164}, 32.0f, true);
    num->SetText(engine::unicode::ToUpper(Localization::Get("Other.Chapter", std::to_string(mapId + 1))));
    num->outline = true;
    // The progress badge.
    GameObject* info = flowui::Node("Info", tf, {150, 52}, {0, -162});
    engine::Image* infoImg = flowui::AddColourImage(info, Color::Hex(0x1a1d2e), 26);
    infoImg->outlineWidth = 3;
    infoImg->outlineColor = m.accent;
    infoImg->raycastTarget = false;
    item->imgInfo = infoImg;
    item->txtProgress = flowui::Label("TxtProgress", info->transform(), {140, 46}, {0, 0}, 28.0f, true);
    // The lock of a closed chapter: a shade over the whole card and the lock.
    GameObject* lock = flowui::Node("Lock", tf, {320, 410});
    engine::Image* shade = flowui::AddColourImage(lock, Color{0.05f, 0.06f, 0.12f, 0.62f}, 26);
    // The shade lets taps through, so a locked card still reaches SelectMap and the player is told
    // why it is closed.
    shade->raycastTarget = false;
    GameObject* lockIcon = flowui::Node("Icon", lock->transform(), {110, 110}, {0, 30});
    engine::Image* li = lockIcon->AddComponent<engine::Image>();
    li->SetSprite(art::Sprites::Get("icon/lock"));
    li->preserveAspect = true;
    li->raycastTarget = false;
    // Hidden until OnSelectDif decides between Show and ShowLock.
    lock->SetActive(false);
    item->objLock = lock;
    auto* button = card->AddComponent<engine::Button>();
    button->transition = engine::SelectionTransition::Scale;
    engine::Ref<SelectMapView> vref = view;
    engine::Ref<MapScrollItem> iref = item;
    // The listener holds Refs and resolves them at tap time. SelectMap accepts the null that a
    // vanished card would give.
    button->onClick.AddListener([vref, iref] {
        if (SelectMapView* v = vref.Get()) v->SelectMap(iref.Get());
    });
    return item;
}

// Builds one difficulty button and hands back its face and selection frame through img and select,
// which must not be null. The caller stores both, since OnSelectDif swaps the face sprite and
// toggles the frame.
engine::Button* DifButton(Transform* parent, const char* name, const char* key, float x, SelectMapView* v,
                          engine::Image** img, GameObject** select) {
    GameObject* go = flowui::Node(name, parent, {230, 80}, {x, 0});
    engine::Image* face = go->AddComponent<engine::Image>();
    face->SetSprite(art::Sprites::Get("ui/btn_cool"));
    auto* b = go->AddComponent<engine::Button>();
    b->transition = engine::SelectionTransition::Scale;
    engine::Text* label = flowui::Label("Text", go->transform(), {214, 72}, {}, 30.0f, true);
    label->outline = true;
    v->localizeMonos.push_back(Key(label, key, TypeText::ABC));
    *img = face;
    // An outline without fill, 8 beyond the 230 by 80 button on each side.
    GameObject* sel = flowui::Node("Select", go->transform(), {246, 96});
    engine::Image* frame = sel->AddComponent<engine::Image>();
    frame->shape = engine::ImageShape::RoundedRect;
    frame->cornerRadius = 22;
    frame->color = Color{0, 0, 0, 0};
    frame->outlineWidth = 4;
    frame->outlineColor = Color::Hex(0xffe27a);
    frame->raycastTarget = false;
    *select = sel;
    return b;
}
}  // namespace

GameObject* SelectMapView::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("SelectMapView", parent);
    engine::Image* bg = flowui::AddColourImage(root, Color::Hex(0x141a33));
    bg->useGradient = true;
    bg->gradientTop = Color::Hex(0x2b3a6b);
    bg->gradientBottom = Color::Hex(0x0b0f1c);
    auto* v = root->AddComponent<SelectMapView>();
    engine::Ref<SelectMapView> ref = v;
    Transform* tf = root->transform();

    // The chapter map's guide: a shade under the cards (the first card, lifted by the guide, stays
    // tappable) and its message over everything.
    GameObject* guideGo = flowui::FullSizeNode("Tutorial", tf);
    auto* dim = guideGo->AddComponent<engine::Image>();
    dim->color = Color{0, 0, 0, 0.7f};
    // The shade must not catch taps, or it would block what lies beneath it while the guide is
    // shown.
    dim->raycastTarget = false;
    auto* guide = guideGo->AddComponent<TutorialView1>();
    guide->viewname = "SelectMapView";
    guide->imgRoot = dim;
    // The step's target is left empty; SetupUITutorial does the highlighting of the first card.
    guide->tfShowTuts.push_back(engine::Ref<Transform>{});
    guide->timeDelay = {0.3f, 0.1f};
    guideGo->SetActive(false);
    v->tutorialView = guide;

    // The chapter cards in their snapping list.
    GameObject* viewport = flowui::Node("Magnetic", tf, {1280, 470}, {0, 26});
    // Anchored from the left to the right edge, a width delta of 0 means the parent's full width,
    // which replaces the 1280 given above. The height stays 470.
    viewport->rectTransform()->SetAnchors({0, 0.5f}, {1, 0.5f});
    viewport->rectTransform()->sizeDelta = {0, 470};
    engine::Image* hit = viewport->AddComponent<engine::Image>();
    // Invisible, but still a raycast target, so a drag that starts in the gap between two cards
    // has something to hit.
    hit->color = Color{0, 0, 0, 0};
    viewport->AddComponent<engine::RectMask>();
    auto* list = viewport->AddComponent<engine::SnapScrollList>();
    list->spacing = 44;
    engine::RectTransform* content = GameObject::CreateUI("Content", viewport->transform())->rectTransform();
    content->sizeDelta = {0, 0};
    auto* scroll = root->AddComponent<MapScroll>();
    scroll->scrollRect = list;
    scroll->rtfContent = content;
    v->magnetic = list;
    // The position in mapScrollItems must equal the chapter's mapId, because OnSelectDif uses
    // MapSelected as an index into it.
    for (int i = 0; i < kChapters; ++i) v->mapScrollItems.push_back(BuildCard(content, i, v));
    list->SetContent(content);
    v->tfMap1 = v->mapScrollItems[0].Get()->transform();

    // Title, back button and chapter name.
    engine::Text* x = nullptr;
    engine::Button* back = flowui::MakeButton("BtnBack", tf, {0, 0}, false, &x, {84, 72});
    x->SetText("<");
    // Anchored to the top left corner, so the position below is an offset from that corner.
    back->gameObject()->rectTransform()->SetAnchor({0, 1});
    back->gameObject()->rectTransform()->anchoredPosition = {54, -52};
    back->onClick.AddListener([ref] {
        if (SelectMapView* s = ref.Get()) s->OnBack();
    });
    v->tfBack = back->transform();
    engine::Text* title = flowui::Label("TxtTitle", tf, {420, 60}, {0, 0}, 40.0f, true);
    title->gameObject()->rectTransform()->SetAnchor({0, 1});
    title->gameObject()->rectTransform()->anchoredPosition = {320, -52};
    v->localizeMonos.push_back(Key(title, "Map.Title", TypeText::ABC));
    v->txtTitle = title;
    v->txtChapterName = flowui::Label("TxtChapterName", tf, {400, 40}, {0, -228}, 28.0f, true);

    // The two difficulty buttons, bottom centre.
    GameObject* mode = flowui::Node("ButtonMode", tf, {520, 100});
    mode->rectTransform()->SetAnchor({0.5f, 0});
    mode->rectTransform()->anchoredPosition = {0, 62};
    v->tfbuttonMode = mode->transform();
    engine::Image* easyImg = nullptr;
    engine::Image* hardImg = nullptr;
    GameObject* easySel = nullptr;
    GameObject* hardSel = nullptr;
    // The buttons are 230 wide and centred at -130 and 130, so their inner edges at -15 and 15
    // leave a gap of 30.
    engine::Button* easy = DifButton(mode->transform(), "BtnEasy", "Other.Easy", -130, v, &easyImg, &easySel);
    engine::Button* hard = DifButton(mode->transform(), "BtnHard", "Other.Hard", 130, v, &hardImg, &hardSel);
    // The click sound sits in the listeners because OnSelectDif also runs without a tap, from
    // WalkedIn.
    easy->onClick.AddListener([ref] {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        if (SelectMapView* s = ref.Get()) s->OnSelectDif(0);
    });
    hard->onClick.AddListener([ref] {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        if (SelectMapView* s = ref.Get()) s->OnSelectDif(1);
    });
    v->imgButtonEasy = easyImg;
    v->imgButtonHard = hardImg;
    v->objSelectEasy = easySel;
    v->objSelectHard = hardSel;
    // Setup and OnSelectDif swap the button faces between these, so they have to be filled before
    // either runs.
    v->spriteButtonDefault_Easy = art::Sprites::Get("ui/btn_cool");
    v->spriteButtonSelect_Easy = art::Sprites::Get("ui/btn_warm");
    v->spriteButtonDefault_Hard = art::Sprites::Get("ui/btn_cool");
    v->spriteButtonSelect_Hard = art::Sprites::Get("ui/btn_warm");
    v->spriteButtonLock_Hard = art::Sprites::Get("ui/btn_locked");

    TopUIMenu::Build(tf, false);

    GameObject* msg = flowui::Node("TutorialMessage", tf, {560, 84}, {0, -226});
    auto* panel = msg->AddComponent<art::SkinPanel>();
    art::PanelStyle paper = art::UiSkin::Panel();
    paper.top = Color::Hex(0xfdf6e3);
    paper.bottom = Color::Hex(0xe6d9b8);
    panel->style = paper;
    engine::Text* t = flowui::Label("Text", msg->transform(), {530, 74}, {}, 26.0f, true);
    t->color = Color::Hex(0x2a2a3a);
    // The text is dark on light paper, so it goes without the label's shadow.
    t->shadow = false;
    v->localizeMonos.push_back(Key(t, "Tutorial.Map.Chapter", TypeText::Abc));
    msg->SetActive(false);
    guide->objMessages.push_back(msg);
    // Called once the message is in the guide's list.
    guide->RememberHomes();
    return root;
}

}  // namespace kf
