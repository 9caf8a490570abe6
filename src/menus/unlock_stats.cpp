/*
 * Shows a hero's level progress and a row of features that open with levels, and celebrates a
 * feature the first time it is seen open. OnShow is the centre: it reads the hero record, fills
 * the bar and each row, and raises the unlock panel when a stored mark asks for it. Pressing a row
 * goes to OnBtnFeature, which explains the feature in a tooltip. Row index and feature index are
 * the same number throughout, and both paths ask IsLocked, so row and tooltip agree.
 */
#include "menus/unlock_stats.hpp"

#include <fmt/format.h>

#include <cmath>

#include "art/icons_registry.hpp"
#include "art/sprites.hpp"
#include "art/ui_skin.hpp"
#include "engine/base/log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"
#include "engine/prefs/prefs.hpp"
#include "engine/ui/widgets.hpp"
#include "flow/flow_widgets.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/dialog_manager.hpp"
#include "foundation/localize_mono.hpp"

namespace kf {

using engine::Localization;
using Option = HeroDataRecord::Option;

namespace {
// Null when the hero table is not loaded or has no such record; callers must test the result.
const HeroDataRecord* Hero(int id) {
    const auto& table = ConfigDataManager::configHeroData;
    return table ? table->At(id, "[UnlockStats] hero") : nullptr;
}

// The bounds check for feature ids. Callers can use an id as a non-negative index once this has
// returned a record.
const HeroDataRecord::FeatureAtLevel* Feature(const HeroDataRecord& hero, int id) {
    if (id < 0 || id >= static_cast<int>(hero.feature_atlevel.size())) {
        engine::log::Errorf("[UnlockStats] {} has no feature {}", hero.name, id);
        return nullptr;
    }
    return &hero.feature_atlevel[static_cast<size_t>(id)];
}
}  // namespace

// The stored mark of one feature of one hero; hero 3, feature 2 gives
// "first.unlock.hero_3.feature_2". Changing the format would lose the marks already saved on
// players' devices.
std::string UnlockStats::FeatureKey(int idHero, int idFeature) {
    return fmt::format("first.unlock.hero_{0}.feature_{1}", idHero, idFeature);
}

std::string UnlockStats::FeatureTitle(Option option) {
    switch (option) {
        case Option::Ultimate_Skill:
            return Localization::Get("Stats.Feature.Ultimate");
        case Option::Damge:
            return Localization::Get("Stats.Feature.Damage");
        case Option::HP:
            return Localization::Get("Stats.Feature.Hp");
        case Option::Speed:
            return Localization::Get("Stats.Feature.Speed");
        case Option::KI:
            return Localization::Get("Stats.Feature.Energy");
    }
    // Reached only by a value outside the enum cases above; the title is then empty.
    return "";
}

std::string UnlockStats::PercentText(float fraction) {
    // Two decimals at most, so 0.15f (stored as 0.150000006) reads 15, not 15.000001.
    const double percent = std::round(static_cast<double>(fraction) * 10000.0) / 100.0;
    // 0.125 becomes 1250, then 12.5. The comparison turns a negative zero into a plain one, which
    // would otherwise print as "-0".
    return fmt::format("{}", percent == 0.0 ? 0.0 : percent);
}

// The green colour tag covers the number only; the note for a bonus shared by all heroes follows
// in the label's own colour. A fraction of 0.15 gives "+15%".
std::string UnlockStats::BonusText(const HeroDataRecord::FeatureAtLevel& feature) {
    std::string text = fmt::format("<color={}>+{}%</color>", kGreen, PercentText(feature.percent));
    if (feature.isAllHeroes) text += " " + Localization::Get("Stats.AllHero");
    return text;
}

bool UnlockStats::IsLocked(const HeroDataRecord& hero, const HeroDataRecord::FeatureAtLevel& feature, int v) {
    // Levels are stored from 0 and required levels count from 1, hence v + 1. With a requirement
    // of 10, v = 8 is level 9 and locked, while v = 9 is open. The second test ends the lock once
    // the hero stands at the level cap of the current rank.
    return v + 1 < feature.Level_Require && v < hero.getMaxLevel_RankCurrent();
}

void UnlockStats::Start() {
    // An owner may call OnShow before Start runs. The flag keeps Start from filling the panel a
    // second time, or from replacing that hero with the default one.
    if (!shown_) OnShow(idHero);
}

void UnlockStats::OnShow(int id) {
    idHero = id;
    // Set before the lookup, so a hero that is not found still counts as shown and Start does not
    // try again.
    shown_ = true;
    const HeroDataRecord* hero = Hero(id);
    if (!hero) return;
    const int v = hero->getLevel();
    // Kept at 1 or more because it divides the progress below. A stored level of 4 with a maximum
    // of 20 fills 5/20, a quarter of the bar, and reads "5/20".
    const int maxShown = std::max(1, hero->getMaxLevel_1());
    if (auto* bar = imgProgress.Get()) bar->SetFillAmount(static_cast<float>(v + 1) / static_cast<float>(maxShown));
    if (auto* t = txtProgress.Get()) t->SetText(fmt::format("{0}/{1}", v + 1, maxShown));

    const auto& features = hero->feature_atlevel;
    if (features.size() > levelStats.size())
        engine::log::Warnf("[UnlockStats] {} has {} features and the panel {} rows; the rest are not shown", hero->name,
                           features.size(), levelStats.size());
    for (size_t i = 0; i < levelStats.size(); ++i) {
        LevelStats& row = levelStats[i];
        engine::GameObject* rowObject = row.imgBG ? row.imgBG->gameObject() : nullptr;
        // The panel has a fixed number of rows, so those past the hero's last feature are hidden.
        // They are switched on again below when a later hero has more features.
        if (i >= features.size()) {
            if (rowObject) rowObject->SetActive(false);
            continue;
        }
        if (rowObject) rowObject->SetActive(true);
        const auto& f = features[i];
        const bool locked = IsLocked(*hero, f, v);
        std::string desc;
        if (locked) {
            desc = Localization::Get("Stats.LevelRequire", f.Level_Require);
        } else {
            // The first row carries no percentage: once open, its description stays empty and the
            // icon stands alone.
            if (i != 0) desc = fmt::format("<color={}>+{}%</color>", kGreen, PercentText(f.percent));
            const std::string key = FeatureKey(id, static_cast<int>(i));
            // A mark of 1 means open but not yet celebrated, and 2 means done; a missing mark
            // reads 0 and raises nothing. The 2 is saved before the panel appears, so closing the
            // game at that moment does not bring the same celebration back.
            if (engine::Prefs::GetInt(key, 0) == 1) {
                engine::Prefs::SetInt(key, 2);
                engine::Prefs::Save();
                OnShowUnlockFeature(id, static_cast<int>(i));
            }
        }
        // Index 0 is the locked background and 1 the open one, the order Build fills them in. With
        // fewer than two sprites the row gets an empty one.
        const engine::Sprite bg = spriteBG.size() >= 2 ? spriteBG[locked ? 0 : 1] : engine::Sprite{};
        row.SetData(desc, locked, bg, GetFeatureIcon(id, f.idOption));
    }
}

// The four plain stats have one shared icon each. The ultimate skill leaves the switch and takes
// the hero's own button picture from the record.
engine::Sprite UnlockStats::GetFeatureIcon(int id, Option option) const {
    switch (option) {
        case Option::Damge:
            return sprDamage;
        case Option::HP:
            return sprHp;
        case Option::Speed:
            return sprSpeed;
        case Option::KI:
            return sprKi;
        case Option::Ultimate_Skill:
            break;
    }
    const HeroDataRecord* hero = Hero(id);
    if (!hero) return {};
    std::string name = hero->btnUltraSprite.normal;
    if (hero->useIconSkillWithRank) {
        // For heroes whose button changes with rank, the rank is the index into the picture list.
        // An index outside the list is logged and the general picture chosen above stays in use.
        const int r = hero->getRank_Upped();
        if (r >= 0 && r < static_cast<int>(hero->btnUltraSprites.size()))
            name = hero->btnUltraSprites[static_cast<size_t>(r)].normal;
        else
            engine::log::Errorf("[UnlockStats] {} has no ultra button picture for form {}", hero->name, r);
    }
    return art::Sprites::Get(name);
}

// Fills and raises the celebration panel. An unknown hero or feature returns before anything is
// touched, so the panel keeps its state.
void UnlockStats::OnShowUnlockFeature(int id, int idFeature) {
    const HeroDataRecord* hero = Hero(id);
    const HeroDataRecord::FeatureAtLevel* f = hero ? Feature(*hero, idFeature) : nullptr;
    if (!f) return;
    const std::string info =
        f->idOption == Option::Ultimate_Skill ? Localization::Get("Stats.Unlocked") : BonusText(*f);
    if (auto* img = imgIconFeatureUnlock.Get()) img->SetSprite(GetFeatureIcon(id, f->idOption));
    if (auto* t = txtTitleFeatureUnlock.Get()) t->SetText(FeatureTitle(f->idOption));
    if (auto* t = txtInfoFeatureUnlock.Get()) t->SetText(info);
    if (auto* panel = objFeatureUnlock.Get()) {
        // The panel's own captions, in the language of the moment.
        if (auto* heading = panel->transform()->Find("Heading"))
            if (auto* t = heading->gameObject()->GetComponent<engine::Text>())
                t->SetText(LocalizeMono::Format(Localization::Get("Stats.NewFeature"), TypeText::ABC, false));
        if (auto* ok = panel->transform()->Find("BtnOK/Text"))
            if (auto* t = ok->gameObject()->GetComponent<engine::Text>())
                t->SetText(LocalizeMono::Format(Localization::Get("Common.OK"), TypeText::ABC, false));
        panel->SetActive(true);
        // Last among its siblings means drawn last, so the rows cannot cover it.
        panel->transform()->SetAsLastSibling();
    }
}

void UnlockStats::OnBtnFeature(int id) {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    const HeroDataRecord* hero = Hero(idHero);
    const HeroDataRecord::FeatureAtLevel* f = hero ? Feature(*hero, id) : nullptr;
    if (!f) return;
    const int v = hero->getLevel();
    std::string info;
    // The order matters: a locked ultimate skill must report the level it needs, and only an open
    // one may say it is unlocked.
    if (IsLocked(*hero, *f, v))
        info = Localization::Get("Stats.UpgradeToUnlock", f->Level_Require);
    else if (f->idOption == Option::Ultimate_Skill)
        info = LocalizeMono::Format(Localization::Get("Stats.Unlocked"), TypeText::abc, false);
    else
        info = BonusText(*f);
    engine::Vector3 pos{};
    // Feature has already refused negative ids, so only the upper end is tested. A hero can have
    // more features than there are rows; for those the tooltip keeps the zero position.
    if (id < static_cast<int>(levelStats.size()))
        if (auto* bg = levelStats[static_cast<size_t>(id)].imgBG.Get()) pos = bg->transform()->position();
    DialogManager::I().ShowToolTip(pos, FeatureTitle(f->idOption), info, nullptr, 2.0f);
}

// ---- layout -----------------------------------------------------------------------------------

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

engine::Image* Picture(const std::string& name, Transform* parent, Vector2 size, Vector2 pos) {
    GameObject* go = flowui::Node(name, parent, size, pos);
    auto* img = go->AddComponent<engine::Image>();
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

// The width of the panel is laid out for this count: rows of 128 at steps of 142 run from x = -497
// to 497, within the 1160 of the root.
constexpr int kRows = 8;
}  // namespace

GameObject* UnlockStats::Build(Transform* parent) {
    GameObject* root = flowui::Node("UnlockStats", parent, {1160, 330});
    root->AddComponent<art::SkinPanel>()->style = art::UiSkin::DarkPanel();
    auto* s = root->AddComponent<UnlockStats>();
    // The order is fixed: locked first, then open, as OnShow indexes it.
    s->spriteBG = {art::ArtSprites::Get("ui/btn_locked"), art::ArtSprites::Get("ui/btn_cool")};
    s->sprHp = art::ArtSprites::Get("icon/life");
    s->sprSpeed = art::ArtSprites::Get("btn/dash");
    s->sprKi = art::ArtSprites::Get("btn/ki");
    s->sprDamage = art::ArtSprites::Get("btn/attack");

    engine::Text* level = flowui::Label("TxtLevel", root->transform(), {150, 44}, {-490, 112}, 28.0f, true);
    level->SetText(LocalizeMono::Format(Localization::Get("Heroes.Level"), TypeText::ABC, false));
    s->imgProgress = flowui::Bar("Progress", root->transform(), {880, 34}, {100, 112}, engine::Color::Hex(0x6fee55));
    s->txtProgress = flowui::Label("TxtProgress", root->transform(), {200, 34}, {100, 112}, 24.0f, true);
    s->txtProgress->outline = true;

    engine::Ref<UnlockStats> ref = s;
    for (int i = 0; i < kRows; ++i) {
        GameObject* rowGo =
            flowui::Node("Feature" + std::to_string(i), root->transform(), {128, 170}, {-497.0f + 142.0f * i, -40});
        LevelStats row;
        row.imgBG = rowGo->AddComponent<engine::Image>();
        auto* b = rowGo->AddComponent<engine::Button>();
        b->transition = engine::SelectionTransition::Scale;
        // i is captured by value, so each button keeps its own row number, which is also the
        // feature id.
        b->onClick.AddListener([ref, i] {
            if (UnlockStats* u = ref.Get()) u->OnBtnFeature(i);
        });
        GameObject* unlock = flowui::Node("Unlock", rowGo->transform(), {104, 104}, {0, -4});
        auto* glow = unlock->AddComponent<engine::Image>();
        glow->shape = engine::ImageShape::Circle;
        glow->color = engine::Color{0.43f, 0.93f, 0.33f, 0.28f};
        glow->raycastTarget = false;
        row.objUnlock = unlock;
        row.imgIcon = Picture("Icon", rowGo->transform(), {84, 84}, {0, -4});
        // Covers the full row and is added after the icon, so it dims what lies beneath it. The
        // description is added later still and stays readable on top.
        GameObject* lock = flowui::Node("Lock", rowGo->transform(), {128, 170});
        flowui::AddColourImage(lock, engine::Color{0.02f, 0.03f, 0.08f, 0.55f}, 12)->raycastTarget = false;
        Picture("LockIcon", lock->transform(), {40, 40}, {40, 58})->SetSprite(art::ArtSprites::Get("icon/lock"));
        row.objLock = lock;
        engine::Text* desc = flowui::Label("TxtDesc", rowGo->transform(), {112, 150}, {0, 0}, 28.0f, true);
        desc->outline = true;
        desc->shadow = false;
        // The text carries colour tags and is kept on one line instead of breaking within the
        // narrow row.
        desc->wrap = false;
        row.txtDesc = desc;
        s->levelStats.push_back(row);
    }

    // The celebration of a newly unlocked feature, over the rows.
    GameObject* unlock = flowui::Node("FeatureUnlock", root->transform(), {600, 300});
    unlock->AddComponent<art::SkinPanel>();
    engine::Text* heading = flowui::Label("Heading", unlock->transform(), {540, 50}, {0, 110}, 34.0f, true);
    heading->color = engine::Color::Hex(0xffe26a);
    s->imgIconFeatureUnlock = Picture("Icon", unlock->transform(), {120, 120}, {-190, 0});
    s->txtTitleFeatureUnlock = flowui::Label("Title", unlock->transform(), {360, 50}, {80, 30}, 32.0f, true);
    s->txtInfoFeatureUnlock = flowui::Label("Info", unlock->transform(), {360, 50}, {80, -26}, 30.0f);
    // Gives MakeButton somewhere to return the caption; its text is set by OnShowUnlockFeature,
    // not here.
    engine::Text* ok = nullptr;
    engine::Button* close = flowui::MakeButton("BtnOK", unlock->transform(), {0, -100}, true, &ok, {200, 68});
    engine::Ref<GameObject> unlockRef = unlock;
    close->onClick.AddListener([unlockRef] {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        if (GameObject* go = unlockRef.Get()) go->SetActive(false);
    });
    s->objFeatureUnlock = unlock;
    // Starts hidden. OnShowUnlockFeature switches it on and the button above switches it off
    // again.
    unlock->SetActive(false);
    return root;
}

}  // namespace kf
