/*
 * Builds one roster tile and keeps it in step with its hero. Build lays out the nodes, stores the
 * parts in the ShopItem and ties a tap to Jump, but writes no hero data; OnShow does that later
 * from the hero's record, the fragment balance and the current player. The selection look runs
 * apart from both: OnSelectedCard and OnUnSelectedCard flip one animator flag, which moves between
 * the clips made in AddSelectionAnimator. The hero id doubles as the record's index and as the
 * tile's place in the list.
 */
#include "shop/shop_item.hpp"

#include "art/icons_registry.hpp"
#include "art/sprites.hpp"
#include "engine/anim/clip.hpp"
#include "engine/ui/button.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/infor_hero.hpp"

namespace kf {

namespace {
// An art-kit picture by name (made on first use); none for an empty name.
void ArtPicture(engine::Image* image, const std::string& name) {
    if (!image) return;
    if (name.empty())
        image->ClearSprite();
    else
        image->SetSprite(art::Sprites::Get(name));
}
}  // namespace

namespace {
// Null when the table is not loaded or the id lies outside it, so callers test the result before
// use. The pointer leads into the table's own records.
const HeroDataRecord* Hero(int id) {
    const auto& table = ConfigDataManager::configHeroData;
    if (!table || id < 0 || id >= static_cast<int>(table->records.size())) return nullptr;
    return &table->records[static_cast<size_t>(id)];
}

// An index outside the list leaves the picture as it was, while an empty name inside the list
// clears it. Build leaves sprite_progress empty, so for such a tile the bar's call from OnShow
// changes nothing.
void ShowArt(engine::Image* image, const std::vector<std::string>& names, int index) {
    if (!image || index < 0 || index >= static_cast<int>(names.size())) return;
    ArtPicture(image, names[static_cast<size_t>(index)]);
}
}  // namespace

// Costs come from the first upgrade record alone, which is asked per hero id. A missing hero or an
// empty table gives 0.
int ShopItem::FragmentTarget(int id) {
    const HeroDataRecord* hero = Hero(id);
    const auto& upgrade = ConfigDataManager::configHeroUpgrade;
    if (!hero || !upgrade || upgrade->records.empty()) return 0;
    const ConfigUpgradeHeroRecord& costs = upgrade->records.front();
    return hero->getUnlocked() ? costs.GetFragmentUpgrade(id) : costs.GetFragmentUnlock(id).value;
}

void ShopItem::OnShow(int id) {
    fighterIndex = id;
    const HeroDataRecord* hero = Hero(id);
    if (!hero) return;
    const bool unlocked = hero->getUnlocked();
    const int target = FragmentTarget(id);
    const int have = DataManager::I().GetFragment(id);
    // A fill of 1 or more counts as enough: it picks bar sprite 0 instead of 1 and turns the arrow
    // on, for an unlock and a level-up alike.
    const float fill = InforHero::FragmentFill(have, target);
    const bool enough = fill >= 1.0f;
    if (auto* bar = img_progressFragment.Get()) {
        bar->SetFillAmount(fill);
        ShowArt(bar, sprite_progress, enough ? 0 : 1);
    }
    if (auto* t = txt_progress.Get()) t->SetText(std::to_string(have) + "/" + std::to_string(target));
    // The fragment bar goes away once the level reaches the current rank's cap: with a cap of 10
    // it shows at level 9 and is hidden at 10.
    if (auto* o = obj_progress.Get()) o->SetActive(hero->getLevel() < hero->getMaxLevel_RankCurrent());
    if (auto* t = txtLevel.Get()) t->gameObject()->SetActive(false);
    if (auto* o = objArrowUpgrade.Get()) o->SetActive(enough);
    if (auto* o = objLock.Get()) o->SetActive(!unlocked);
    const GameManager& gm = GameManager::I();
    const int rank = static_cast<int>(hero->getRank());
    ShowArt(imgBackground.Get(), unlocked ? gm.spritesBG1 : gm.spritesBG1_Locked, rank);
    ShowArt(imgRank.Get(), gm.spriteRanks, rank);
    if (auto* img = img_fighter.Get()) ArtPicture(img, hero->getSprite(false));
    if (auto* o = objActive.Get()) o->SetActive(gm.player() == id);
}

void ShopItem::Jump(int id) {
    engine::SnapScrollList* list = magnetic.Get();
    // The id is used as a list index, which works because ShopView::Build adds the tiles in id
    // order.
    if (!list || list->selectedIndex() == id) return;
    list->ScrollToIndex(id, true);
}

void ShopItem::OnSelectedCard() {
    // The flag may be set again at every refresh: the Selected state is left only when the flag
    // turns false, so a repeated true does not replay the growth.
    if (auto* a = anim.Get()) a->SetBool("Selected", true);
}

void ShopItem::OnUnSelectedCard() {
    if (auto* a = anim.Get()) a->SetBool("Selected", false);
}

void ShopItem::AddSelectionAnimator(engine::GameObject* tile, ShopItem* item) {
    // The centred tile's card grows a little; it settles back when another is chosen.
    auto normal = std::make_shared<engine::AnimationClip>("Normal");
    // Shrinks from the enlarged scale to 1 in 0.15 seconds. It starts where the Selected clip
    // ends, so the card does not jump when the states change.
    normal->AddScaleKey(kCard, 0.0f, {kSelectedScale, kSelectedScale, 1}).AddScaleKey(kCard, 0.15f, {1, 1, 1});
    auto selected = std::make_shared<engine::AnimationClip>("Selected");
    selected->AddScaleKey(kCard, 0.0f, {1, 1, 1}).AddScaleKey(kCard, 0.15f, {kSelectedScale, kSelectedScale, 1});
    auto rest = std::make_shared<engine::AnimationClip>("Idle");
    rest->AddScaleKey(kCard, 0.0f, {1, 1, 1});
    // No transition leads back to Idle; it serves a tile that has not been selected yet, which
    // would otherwise have to shrink from a size it never had.
    auto* anim = tile->AddComponent<engine::Animator>();
    anim->AddState("Idle", rest);
    anim->AddState("Normal", normal);
    anim->AddState("Selected", selected);
    anim->AddTransition("Idle", "Selected", "Selected", true);
    anim->AddTransition("Normal", "Selected", "Selected", true);
    anim->AddTransition("Selected", "Normal", "Selected", false);
    item->anim = anim;
}

ShopItem* ShopItem::Build(engine::Transform* parent, int id, engine::SnapScrollList* list) {
    using engine::Color;
    engine::GameObject* root = flowui::Node("Item" + std::to_string(id), parent, {124, 156});
    auto* item = root->AddComponent<ShopItem>();
    item->fighterIndex = id;
    item->magnetic = list;
    // The tile's own rectangle takes the taps; the card inside it is what the selection lifts.
    auto* hit = root->AddComponent<engine::Image>();
    // Fully transparent, yet it still takes the taps; the pictures on the card switch
    // raycastTarget off so as not to catch them first.
    hit->color = Color{0, 0, 0, 0};
    auto* button = root->AddComponent<engine::Button>();
    button->transition = engine::SelectionTransition::Scale;
    // The listener holds a Ref, not a bare pointer, and does nothing when Get returns null. It
    // reads fighterIndex at the tap, so a later OnShow with another id also redirects the tap.
    engine::Ref<ShopItem> self = item;
    button->onClick.AddListener([self] {
        if (ShopItem* t = self.Get()) t->Jump(t->fighterIndex);
    });
    engine::GameObject* card = flowui::Node(kCard, root->transform(), {124, 156});
    auto* bg = card->AddComponent<engine::Image>();
    bg->preserveAspect = false;
    bg->raycastTarget = false;
    item->imgBackground = bg;
    // Must run while root still means the tile: the clips address the child named kCard, and after
    // the next line root is that child itself.
    AddSelectionAnimator(root, item);
    root = card;  // everything below sits on the card

    engine::GameObject* pic = flowui::Node("Fighter", root->transform(), {104, 104}, {0, 12});
    auto* img = pic->AddComponent<engine::Image>();
    img->preserveAspect = true;
    img->raycastTarget = false;
    item->img_fighter = img;

    engine::GameObject* rank = flowui::Node("Rank", root->transform(), {42, 42}, {-42, 56});
    auto* r = rank->AddComponent<engine::Image>();
    r->preserveAspect = true;
    r->raycastTarget = false;
    item->imgRank = r;

    engine::GameObject* lock = flowui::Node("Lock", root->transform(), {124, 156});
    flowui::AddColourImage(lock, Color{0.02f, 0.03f, 0.08f, 0.45f}, 10)->raycastTarget = false;
    engine::GameObject* lockIcon = flowui::Node("Icon", lock->transform(), {48, 48}, {0, 18});
    auto* li = lockIcon->AddComponent<engine::Image>();
    li->SetSprite(art::ArtSprites::Get("icon/lock"));
    li->preserveAspect = true;
    li->raycastTarget = false;
    item->objLock = lock;

    engine::GameObject* active = flowui::Node("Active", root->transform(), {32, 32}, {44, 56});
    flowui::AddColourImage(active, Color::Hex(0x6fee55), 17)->raycastTarget = false;
    engine::Text* tick = flowui::Label("Mark", active->transform(), {34, 34}, {}, 22.0f, true);
    tick->SetText("\u2713");
    tick->color = Color::Hex(0x10310a);
    tick->shadow = false;
    item->objActive = active;

    engine::GameObject* progress = flowui::Node("Progress", root->transform(), {112, 24}, {0, -60});
    item->img_progressFragment = flowui::Bar("Bar", progress->transform(), {112, 22}, {}, Color::Hex(0x5ec8ff));
    item->txt_progress = flowui::Label("Text", progress->transform(), {112, 22}, {}, 17.0f, true);
    item->txt_progress->outline = true;
    item->obj_progress = progress;
    item->sprite_progress = {};  // the bar keeps its colour; the arrow says it is full

    engine::GameObject* arrow = flowui::Node("Arrow", root->transform(), {30, 30}, {46, -34});
    engine::Text* up = flowui::Label("Mark", arrow->transform(), {30, 30}, {}, 26.0f, true);
    up->SetText("\u25B2");
    up->color = Color::Hex(0x6fee55);
    up->outline = true;
    item->objArrowUpgrade = arrow;

    item->txtLevel = flowui::Label("TxtLevel", root->transform(), {120, 24}, {0, -40}, 18.0f, true);
    return item;
}

}  // namespace kf
