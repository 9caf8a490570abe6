/*
 * Runs a timed celebration for one hero, driven by a skeleton effect. Setup checks the parameters
 * and hooks the effect's callbacks; WalkIn does the hero's record work, fills the texts and starts
 * the effect. From there the effect leads: its event refreshes the figure and slides the info
 * panel in, and the end of its last animation brings the close button and lets OnBack work. The ID
 * kept by Setup links these steps, and isSkipDevice blocks OnBack in between. Build lays out the
 * widgets they use and comes before them all.
 */
#include "progression/popup_unlock.hpp"

#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "art/upgrade_fx_rig.hpp"
#include "combat/character_info.hpp"
#include "combat/hero_character_info.hpp"
#include "engine/anim/skeleton_library.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "flow/game_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/infor_hero.hpp"
#include "menus/hero_ui_manager.hpp"
#include "progression/team_slots.hpp"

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

using engine::Localization;

namespace {
// The id doubles as the index into the records. A table that is not loaded, a negative id or one
// past the end gives null, so callers must test the result. The pointer leads into the shared
// table and is not owned.
const HeroDataRecord* HeroAt(int id) {
    const auto& table = ConfigDataManager::configHeroData;
    if (!table || id < 0 || id >= static_cast<int>(table->records.size())) return nullptr;
    return &table->records[static_cast<size_t>(id)];
}
}  // namespace

// Rank 3, say, gives the localized word in blue, then the name hero_looks has for 3 in green. The
// text that shows it must understand colour tags.
std::string PopupUnlock::RankLine(int rank) {
    return "<color=#00e4fe>" + Localization::Get("Heroes.Rank") + "</color> <color=#75FA59> " +
           hero_looks::RankName(rank) + " </color>";
}

void PopupUnlock::Setup(std::shared_ptr<DialogParams> dialogParams) {
    // The cast yields null both for missing parameters and for parameters of another dialog, so
    // one test covers both along with an unknown hero. On this path a fresh dialog keeps ID at -1,
    // which makes WalkIn stop early as well.
    auto* p = dynamic_cast<PopupUnlockParams*>(dialogParams.get());
    if (!p || !HeroAt(p->ID)) {
        engine::log::Warn("[PopupUnlock] Needs the parameters of a known hero; closing");
        DialogManager::Hide(this);
        return;
    }
    BaseDialog::Setup(dialogParams);
    ID = p->ID;
    isRankup = p->isRankup;
    // Drops the listeners of an earlier Setup first; otherwise a second one would leave both sets
    // attached and each effect event would be handled twice.
    Unsubscribe();
    engine::Ref<PopupUnlock> self = this;
    if (engine::SkeletonGraphic* fx = skeletonFx.Get(); fx && fx->state()) {
        // The callbacks hold a Ref and ask it for the dialog on each call, so they do nothing once
        // it no longer yields one.
        completeListener_ = fx->state()->onComplete.Add([self](engine::TrackEntry& e) {
            if (PopupUnlock* d = self.Get(); d && e.animation) d->OnComplete(e.animation->name());
        });
        eventListener_ = fx->state()->onEvent.Add([self](engine::TrackEntry&, const engine::AnimationEvent&) {
            if (PopupUnlock* d = self.Get()) d->OnEventFxUpgrade();
        });
    }
    if (engine::Button* b = btnBack.Get()) {
        // Clearing first leaves exactly one click handler however often Setup runs.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([self] {
            if (PopupUnlock* d = self.Get()) d->OnBack();
        });
    }
}

// The ids are reset to 0 so that a later call cannot remove by an id that was already used.
void PopupUnlock::Unsubscribe() {
    if (engine::SkeletonGraphic* fx = skeletonFx.Get(); fx && fx->state()) {
        fx->state()->onComplete.Remove(completeListener_);
        fx->state()->onEvent.Remove(eventListener_);
    }
    completeListener_ = eventListener_ = 0;
}

void PopupUnlock::WalkIn() {
    BaseDialog::WalkIn();
    const HeroDataRecord* hero = HeroAt(ID);
    if (!hero) return;
    // The hero's record comes first: the unlock is stored before anything animates.
    if (isRankup)
        OnShowRankup(*hero);
    else
        OnShowUnlock(*hero);
    // From here the screen is put into its starting state, since the same dialog object may still
    // hold the end state of a previous showing.
    AudioManager::I().PlaySound(MenuSoundIndex::UNLOCK);
    if (HeroUIManager* figure = heroUI.Get()) figure->OnShow(ID, true);
    if (engine::SkeletonGraphic* fx = skeletonFx.Get(); fx && fx->state()) {
        fx->state()->SetAnimation(0, "uprank", false);
        // Queued on the same track, so "end" follows "uprank". OnComplete reacts to "end" alone.
        fx->state()->AddAnimation(0, "end", false, 0);
    }
    // The name line already has its text from OnShowUnlock or OnShowRankup; it stays hidden until
    // PlayShowInfo.
    if (auto* t = txtName.Get()) t->gameObject()->SetActive(false);
    if (auto* b = btnBack.Get()) b->gameObject()->SetActive(false);
    isSkipDevice = true;
    if (auto* tf = tfChar.Get()) tf->anchoredPosition = {-11, -123};
    if (auto* tf = tfInfo.Get()) {
        // A slide still running from before would go on moving the panel after it is put back at
        // its start.
        engine::Tweens::Kill(tf);
        tf->anchoredPosition = {1179, 8};
    }
    // Read after the unlock above, so the figures reflect what was just stored.
    const int level = hero->getLevel();
    if (auto info = HeroCharacterInfo(ID)) {
        if (auto* t = txtDmg.Get()) t->SetText(std::to_string(info->totalDamage(level)));
        if (auto* t = txtHp.Get()) t->SetText(std::to_string(info->getMaxHP(level)));
        if (auto* t = txtSpeed.Get()) t->SetText(std::to_string(info->totalMoveSpeed(level)));
    }
    if (auto* t = txtKI.Get()) t->SetText(std::to_string(hero->GetKI_RankCurrent()));
    // Levels are stored from 0 but shown from 1: stored level 4 with a rank cap of 20 reads "5/20"
    // after the short level word.
    if (auto* t = txtLevel.Get())
        t->SetText(Localization::Get("Heroes.LevelShort") + std::to_string(level + 1) + "/" +
                   std::to_string(hero->getMaxLevel_RankCurrent()));
    const int rank = static_cast<int>(hero->getRank());
    if (auto* t = txtRank.Get()) t->SetText(RankLine(rank));
    // The range test also covers an empty spriteRank, which Build leaves when there is no
    // GameManager; the picture is then not touched.
    if (auto* img = imgRank.Get(); img && rank >= 0 && rank < static_cast<int>(spriteRank.size()))
        ArtPicture(img, spriteRank[static_cast<size_t>(rank)]);
}

void PopupUnlock::WalkOut() { BaseDialog::WalkOut(); }

void PopupUnlock::OnShowUnlock(const HeroDataRecord& heroData) {
    if (auto* t = txtName.Get())
        t->SetText(Localization::Get("Other.YouUnlock") + " " + engine::unicode::ToUpper(heroData.name));
    // The transaction spans the unlock, the save and the team change, so they are committed
    // together rather than one by one.
    engine::Prefs::Transaction tx;
    heroData.setUnlocked();
    DataManager::I().SaveGameData();
    TeamSlots::SetActive(ID);
    tx.Commit();
}

void PopupUnlock::OnShowRankup(const HeroDataRecord& heroData) {
    if (auto* t = txtName.Get())
        t->SetText(Localization::Get("Other.EvolveFor") + " " + engine::unicode::ToUpper(heroData.name));
}

// Runs on any event the effect's animations raise, whatever its name. The figure is shown again
// here, at the moment the effect picks, before the panel moves.
void PopupUnlock::OnEventFxUpgrade() {
    if (HeroUIManager* figure = heroUI.Get()) figure->OnShow(ID, true);
    PlayShowInfo();
}

void PopupUnlock::PlayShowInfo() {
    if (auto* t = txtName.Get()) t->gameObject()->SetActive(true);
    engine::RectTransform* tf = tfInfo.Get();
    if (!tf) return;
    engine::Tweens::Kill(tf);
    // SetTarget ties the tween to the panel's transform, which is what lets the Kill calls here
    // and in WalkIn find it. OutBack carries the panel slightly past its resting place before it
    // settles.
    engine::Tweens::AnchorPos(tf, anim_showinfo.to, anim_showinfo.seconds).SetEase(engine::Ease::OutBack).SetTarget(tf);
}

void PopupUnlock::OnComplete(const std::string& animation) {
    // The end of "uprank" arrives here too and must not release the dialog early.
    if (animation != "end") return;
    if (auto* b = btnBack.Get()) b->gameObject()->SetActive(true);
    isSkipDevice = false;
}

void PopupUnlock::OnBack() {
    // Both the button and other callers pass through this test, so hiding the button is not the
    // only guard while the effect plays.
    if (isSkipDevice) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    DialogManager::Hide(this);
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

engine::Text* Outlined(engine::Text* t) {
    t->outline = true;
    t->outlineColor = Color::Hex(0x10131f);
    t->outlineWidth = 3;
    return t;
}

// Ties a text to a localization key; Build collects the results in localizeMonos for the stat
// titles.
LocalizeMono Key(engine::Text* t, const char* key, TypeText type = TypeText::Abc) {
    LocalizeMono l;
    l.textsLocalize = t;
    l.key = key;
    l.typeText = type;
    return l;
}
}  // namespace

GameObject* PopupUnlock::Build(Transform* parent) {
    // Installed before the skeleton library is asked for the rig's path further down.
    art::UpgradeFxRig::Install();
    GameObject* root = flowui::FullSizeNode("PopupUnlock", parent);
    auto* dim = flowui::AddColourImage(root, Color{0.02f, 0.03f, 0.1f, 0.88f});
    dim->useGradient = true;
    dim->gradientTop = Color::Hex(0x2b3a6b);
    dim->gradientBottom = Color::Hex(0x05070f);
    auto* d = root->AddComponent<PopupUnlock>();
    Transform* r = root->transform();
    d->spriteRank = GameManager::IsInstanceValid() ? GameManager::I().spriteRanks : std::vector<std::string>{};

    GameObject* ch = flowui::Node("Char", r, {460, 520}, {-11, -123});
    GameObject* fx = flowui::Node("Fx", ch->transform(), {460, 460}, {0, 230});
    auto* fxg = fx->AddComponent<engine::SkeletonGraphic>();
    fxg->skeletonDataAsset = engine::SkeletonLibrary::Get(art::UpgradeFxRig::kPath);
    fxg->pixelsPerUnit = 90;
    fxg->Initialize(true);
    fxg->raycastTarget = false;
    d->skeletonFx = fxg;
    GameObject* figure = flowui::Node("Hero", ch->transform(), {420, 460}, {0, 200});
    auto* graphic = figure->AddComponent<engine::SkeletonGraphic>();
    graphic->pixelsPerUnit = 100;
    graphic->offset = {0, -220};
    auto* hero = figure->AddComponent<HeroUIManager>();
    hero->skeleton = graphic;
    hero->UseArtKitNames();
    d->heroUI = hero;
    d->tfChar = ch->rectTransform();

    d->txtName = Outlined(flowui::Label("TxtName", r, {1100, 70}, {0, 300}, 46.0f, true));
    d->txtName->color = Color::Hex(0xffd45a);

    GameObject* info = flowui::Node("Info", r, {420, 330}, {1179, 8});
    info->AddComponent<art::SkinPanel>();
    Transform* ip = info->transform();
    GameObject* rank = flowui::Node("ImgRank", ip, {80, 80}, {-140, 110});
    auto* ri = rank->AddComponent<engine::Image>();
    ri->preserveAspect = true;
    ri->raycastTarget = false;
    d->imgRank = ri;
    d->txtRank = Outlined(flowui::Label("TxtRank", ip, {240, 44}, {50, 124}, 30.0f, true));
    d->txtLevel = Outlined(flowui::Label("TxtLevel", ip, {240, 36}, {50, 88}, 24.0f, true));
    // Each row pairs a title key with the address of the dialog field that will receive its value
    // text, so the loop fills the four fields directly.
    struct Row {
        const char* key;
        engine::Ref<engine::Text>* value;
    } rows[] = {{"Heroes.Damage", &d->txtDmg},
                {"Heroes.MaxHP", &d->txtHp},
                {"Heroes.MaxKI", &d->txtKI},
                {"Heroes.Speed", &d->txtSpeed}};
    float y = 30;
    for (const Row& row : rows) {
        engine::Text* title = flowui::Label("Title", ip, {180, 36}, {-90, y}, 24.0f, true);
        title->alignment = engine::TextAnchor::MiddleLeft;
        title->color = Color::Hex(0x9fb4e8);
        d->localizeMonos.push_back(Key(title, row.key));
        engine::Text* v = Outlined(flowui::Label("Value", ip, {150, 36}, {110, y}, 26.0f, true));
        v->alignment = engine::TextAnchor::MiddleLeft;
        *row.value = v;
        // Rows go downwards from 30 in steps of 44: 30, -14, -58, -102.
        y -= 44;
    }
    d->tfInfo = info->rectTransform();
    // Replaces the clip's default x of 300. The panel is built at x 1179, the same start WalkIn
    // restores, and slides left to 330.
    d->anim_showinfo.to = {330, 8};

    engine::Text* x = nullptr;
    d->btnBack = flowui::MakeButton("BtnBack", r, {}, false, &x, {80, 80});
    // Anchored to the parent's top right corner, so the negative offsets below move the button
    // inwards from it.
    d->btnBack->gameObject()->rectTransform()->SetAnchor({1, 1});
    d->btnBack->gameObject()->rectTransform()->anchoredPosition = {-70, -60};
    x->SetText("X");
    return root;
}

}  // namespace kf
