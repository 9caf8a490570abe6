/*
 * Prices and carries out raising one hero's rank, and builds the dialog that offers it. Setup
 * picks the hero by id, fills both sides and fixes the price in gemRequire; WalkIn then colours
 * that price and listens for item changes, so Setup has to come first. OnRankup checks that the
 * hero may rise, then the gems, then the stones, and spends only when all three hold. The hero
 * record is looked up again through Hero() at each use, so IDHero and gemRequire are the main
 * state the methods share. Build makes the object tree and stores its parts in the component's
 * fields.
 */
#include "progression/popup_rankup.hpp"

#include "art/icons_registry.hpp"
#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "combat/hero_character_info.hpp"
#include "engine/anim/skeleton_graphic.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/infor_hero.hpp"
#include "foundation/popup_iap_params.hpp"
#include "menus/hero_ui_manager.hpp"
#include "progression/popup_unlock.hpp"

namespace kf {

namespace {
// An art-kit picture by name (made on first use); none for an empty name.
void ArtPicture(engine::Image* image, const std::string& name) {
    if (!image) return;
    // Clearing on an empty name keeps an earlier hero's picture from staying in place when the
    // dialog is set up again.
    if (name.empty())
        image->ClearSprite();
    else
        image->SetSprite(art::Sprites::Get(name));
}
}  // namespace

using engine::Localization;

// The table can be unset and IDHero starts at -1, so both are checked before indexing: with 12
// records, ids 0 to 11 give a record, while -1 and 12 give null. The pointer leads into the shared
// table's own vector, so it is fetched afresh and not kept in a field.
const HeroDataRecord* PopupRankup::Hero() const {
    const auto& table = ConfigDataManager::configHeroData;
    if (!table || IDHero < 0 || IDHero >= static_cast<int>(table->records.size())) return nullptr;
    return &table->records[static_cast<size_t>(IDHero)];
}

void PopupRankup::Setup(std::shared_ptr<DialogParams> dialogParams) {
    auto* p = dynamic_cast<PopupRankupParams*>(dialogParams.get());
    if (!p) return;  // anything else leaves the dialog as it was
    BaseDialog::Setup(dialogParams);
    IDHero = p->idHero;
    const HeroDataRecord* hero = Hero();
    if (!hero) {
        engine::log::Warnf("[PopupRankup] No hero {}", IDHero);
        return;
    }
    // When the optional comes back empty, both sides stay unfilled, while the price and the
    // buttons are still set up below.
    characterInfo = HeroCharacterInfo(IDHero);
    if (characterInfo) {
        heroCurrent.OnShow(IDHero, *hero, *characterInfo);
        heroNext.OnShow(IDHero, *hero, *characterInfo);
    }
    // The stone kind serves twice: as an index into the stone pictures and as the step in the gem
    // price. A kind outside the picture list leaves the picture unchanged.
    const int k = hero->IDStoneRequire();
    const auto& stones = GameManager::I().spritesStone;
    if (auto* img = imgStoneRequire.Get(); img && k >= 0 && k < static_cast<int>(stones.size()))
        ArtPicture(img, stones[static_cast<size_t>(k)]);
    if (auto* t = txtStoneRequire.Get()) t->SetText(std::to_string(hero->ValueStoneRequire()));
    // Each stone kind costs 200 gems more than the one before: with baseGems at 200, kind 0 costs
    // 200, kind 1 costs 400 and kind 3 costs 800. OnShowTextPriceColor and OnRankup both compare
    // against this stored value, so the price shown is the price taken.
    gemRequire = baseGems + k * 200;
    if (auto* t = txtGemRequire.Get()) t->SetText(std::to_string(gemRequire));
    // The listeners hold a Ref and test it at each click, so a click that arrives when the dialog
    // no longer exists calls nothing.
    engine::Ref<PopupRankup> self = this;
    auto bind = [&self](const engine::Ref<engine::Button>& button, auto fn) {
        engine::Button* b = button.Get();
        if (!b) return;
        // Old listeners go first: a second Setup would otherwise add another pair, and one click
        // on the rank-up button would run OnRankup twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self, fn] {
            if (PopupRankup* d = self.Get()) fn(*d);
        });
    };
    bind(btnBack, [](PopupRankup& d) { d.OnBack(); });
    bind(btnRankup, [](PopupRankup& d) { d.OnRankup(); });
}

void PopupRankup::WalkIn() {
    BaseDialog::WalkIn();
    OnShowTextPriceColor();
    // Drops an earlier subscription before making a new one. If WalkIn ran twice without a
    // WalkOut, the first handle would otherwise be overwritten in itemListener_ and could no
    // longer be removed.
    Unsubscribe();
    engine::Ref<PopupRankup> self = this;
    itemListener_ = DataManager::I().OnItemChange.Add([self] {
        if (PopupRankup* d = self.Get()) d->OnShowTextPriceColor();
    });
    subscribed_ = true;
}

void PopupRankup::WalkOut() {
    Unsubscribe();
    BaseDialog::WalkOut();
}

// Covers a dialog switched off without a WalkOut, so its listener does not stay registered.
// Running after a WalkOut does no harm, since Unsubscribe then finds nothing to remove.
void PopupRankup::OnDisable() {
    Unsubscribe();
    BaseDialog::OnDisable();
}

void PopupRankup::Unsubscribe() {
    // subscribed_ makes repeated calls harmless, and the instance test keeps a late call from
    // reaching for a DataManager that is already gone.
    if (subscribed_ && DataManager::IsInstanceValid()) DataManager::I().OnItemChange.Remove(itemListener_);
    subscribed_ = false;
}

void PopupRankup::OnShowTextPriceColor() {
    const HeroDataRecord* hero = Hero();
    if (!hero) return;
    const DataManager& data = DataManager::I();
    const engine::Color red = engine::Color::Hex(0xff4a4a);
    // The same comparison as in OnRankup, so the colour and the outcome agree: at a price of 600
    // gems, 599 shows red and 600 shows white.
    if (auto* t = txtGemRequire.Get()) t->color = data.diamond() < gemRequire ? red : engine::Color::white();
    if (auto* t = txtStoneRequire.Get())
        t->color = data.GetStone(hero->IDStoneRequire()) < hero->ValueStoneRequire() ? red : engine::Color::white();
}

// Each test comes before the first spend, so a refusal leaves gems, stones and rank as they were.
// Gems are tested before stones, so a player short of both is offered the gem store first.
bool PopupRankup::OnRankup() {
    const HeroDataRecord* hero = Hero();
    if (!hero || !hero->isShowRankup()) {
        engine::log::Warnf("[PopupRankup] Hero {} cannot rank up now; nothing is spent", IDHero);
        return false;
    }
    DataManager& data = DataManager::I();
    if (data.diamond() < gemRequire) {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        std::string msg = Localization::Get("Heroes.NotiValue", Localization::Get("Heroes.Gem"));
        // The localised text may hold a line break as two characters, a backslash and an n. Each
        // pair becomes one real newline, and the search goes on just past it.
        for (size_t at = msg.find("\\n"); at != std::string::npos; at = msg.find("\\n", at + 1))
            msg.replace(at, 2, "\n");
        auto p = std::make_shared<MessageWithOptionDialogParams>();
        p->msg = msg;
        p->option = Localization::Get("Heroes.Go");
        // The store's gem tab, opened here: the dialog holds no top bar of its own.
        p->OnOptionButton = [] {
            DialogManager::Show(DialogIndex::PopupIAP,
                                std::make_shared<PopupIapParams>(PopupIapParams::TypePopup::GEMS));
        };
        DialogManager::Show(DialogIndex::MessageWithOptionDialog, p);
        return false;
    }
    // Kind and count are read once, before anything changes, so the amount tested is the amount
    // spent even if the record answers differently after OnUpRank.
    const int kind = hero->IDStoneRequire();
    const int stones = hero->ValueStoneRequire();
    if (data.GetStone(kind) < stones) {
        OnShowDialog(Localization::Get("Other.NotEnoughSoul"));
        return false;
    }
    {
        engine::Prefs::Transaction tx;
        data.SpendStone(kind, stones, "PopupRankup");
        data.SpendDiamond(gemRequire, "PopupRankup");
        hero->OnUpRank();
        tx.Commit();
    }
    // Copied before Hide, so that nothing is read from this dialog once it has been put away.
    const int id = IDHero;
    DialogManager::Hide(this);
    auto p = std::make_shared<PopupUnlockParams>();
    p->ID = id;
    p->isRankup = true;
    DialogManager::Show(DialogIndex::PopupUnlock, p);
    return true;
}

void PopupRankup::OnShowDialog(const std::string& note) {
    auto p = std::make_shared<MessageDialogParams>();
    p->msg = note;
    DialogManager::Show(DialogIndex::MessageDialog, p);
}

void PopupRankup::OnBack() {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    DialogManager::Hide(this);
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Only pairs a text with its key and sets no words itself; the result has to be pushed onto
// localizeMonos to be of use.
LocalizeMono Key(engine::Text* t, const char* key, TypeText type = TypeText::ABC) {
    LocalizeMono l;
    l.textsLocalize = t;
    l.key = key;
    l.typeText = type;
    return l;
}

engine::Text* Outlined(engine::Text* t) {
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 3;
    return t;
}

engine::Image* Icon(const std::string& name, Transform* parent, Vector2 size, Vector2 pos, const char* sprite) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    if (sprite) img->SetSprite(art::ArtSprites::Get(sprite));
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// Builds one half of the comparison and stores its parts in side. The box is named after
// side.isCurrentRank, so that flag must already be set, as the initialiser of heroNext does.
void BuildSide(PopupRankup* d, InforRankup& side, Transform* panel, float x) {
    GameObject* box = flowui::Node(side.isCurrentRank ? "Current" : "Next", panel, {430, 470}, {x, 10});
    flowui::AddColourImage(box, Color{0, 0, 0, 0.25f}, 16)->raycastTarget = false;
    Transform* b = box->transform();
    GameObject* portrait = flowui::Node("Portrait", b, {260, 250}, {0, 100});
    auto* graphic = portrait->AddComponent<engine::SkeletonGraphic>();
    graphic->pixelsPerUnit = 56;
    graphic->offset = {0, -120};
    auto* hero = portrait->AddComponent<HeroUIManager>();
    hero->skeleton = graphic;
    hero->UseArtKitNames();
    side.heroui = hero;
    GameObject* rank = flowui::Node("Rank", b, {70, 70}, {-160, 190});
    auto* ri = rank->AddComponent<engine::Image>();
    ri->preserveAspect = true;
    ri->raycastTarget = false;
    side.imgRank = ri;
    side.txtLevel = Outlined(flowui::Label("TxtLevel", b, {380, 40}, {0, -40}, 28.0f, true));
    // Each row points at the field of side that receives its value text, so one assignment in the
    // loop fills four different members.
    struct Row {
        const char* key;
        engine::Ref<engine::Text>* value;
    } rows[] = {{"Heroes.Damage", &side.txtDamage},
                {"Heroes.MaxKI", &side.txtKI},
                {"Heroes.MaxHP", &side.txtHP},
                {"Heroes.Speed", &side.txtSpeed}};
    // The four rows go down in steps of 40, at y -84, -124, -164 and -204, with title and value at
    // the same height.
    float y = -84;
    for (const Row& r : rows) {
        engine::Text* title = flowui::Label("Title", b, {190, 36}, {-100, y}, 24.0f, true);
        title->alignment = engine::TextAnchor::MiddleLeft;
        title->color = Color::Hex(0x9fb4e8);
        d->localizeMonos.push_back(Key(title, r.key, TypeText::Abc));
        engine::Text* v = Outlined(flowui::Label("Value", b, {200, 36}, {100, y}, 24.0f, true));
        v->alignment = engine::TextAnchor::MiddleLeft;
        *r.value = v;
        y -= 40;
    }
}
}  // namespace

GameObject* PopupRankup::Build(Transform* parent) {
    GameObject* root = flowui::FullSizeNode("PopupRankup", parent);
    flowui::AddColourImage(root, Color{0, 0, 0, 0.7f});
    GameObject* panelGo = flowui::Node("Content", root->transform(), {1080, 660});
    panelGo->AddComponent<art::SkinPanel>();
    Transform* panel = panelGo->transform();
    // Added before the sides are built, since BuildSide fills members of d and appends to its
    // localizeMonos. No click handlers are set in Build; Setup binds them.
    auto* d = root->AddComponent<PopupRankup>();
    engine::Text* title = Outlined(flowui::Label("Title", panel, {600, 56}, {0, 290}, 40.0f, true));
    title->color = Color::Hex(0xffb23f);
    d->localizeMonos.push_back(Key(title, "Heroes.Rankup"));
    BuildSide(d, d->heroCurrent, panel, -250);
    BuildSide(d, d->heroNext, panel, 250);
    engine::Text* arrow = Outlined(flowui::Label("Arrow", panel, {60, 60}, {0, 110}, 48.0f, true));
    arrow->SetText("\u25B6");
    arrow->color = Color::Hex(0x6fee55);

    GameObject* price = flowui::Node("Price", panel, {480, 50}, {-250, -280});
    d->imgStoneRequire = Icon("Stone", price->transform(), {46, 46}, {-160, 0}, "icon/soul_stone");
    d->txtStoneRequire = Outlined(flowui::Label("TxtStone", price->transform(), {110, 44}, {-90, 0}, 28.0f, true));
    Icon("Gem", price->transform(), {44, 44}, {20, 0}, "icon/gem");
    d->txtGemRequire = Outlined(flowui::Label("TxtGem", price->transform(), {130, 44}, {100, 0}, 28.0f, true));
    engine::Text* label = nullptr;
    d->btnRankup = flowui::MakeButton("BtnRankup", panel, {250, -280}, true, &label, {280, 80});
    d->localizeMonos.push_back(Key(label, "Other.Evolve"));
    engine::Text* x = nullptr;
    d->btnBack = flowui::MakeButton("BtnBack", panel, {500, 290}, false, &x, {68, 68});
    x->SetText("X");
    d->contentRect = panelGo->rectTransform();
    return root;
}

}  // namespace kf
