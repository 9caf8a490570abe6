/*
 * Shows one talent as an icon with its level, and explains it in a tooltip. Show reads the level
 * from the player data and sets lock, icon and text; OnClick reads the value from the talent table
 * and passes it through Caption and ToolTipInfo, which turn it into words. OnScale and OnUpgrade
 * add the animations, and OnUpgrade calls Show first so the new level is what grows.
 */
#include "progression/talent_node.hpp"

#include <cmath>
#include <cstdio>

#include "art/icons_registry.hpp"
#include "engine/core/game_object.hpp"
#include "engine/localization/localization.hpp"
#include "engine/localization/unicode_case.hpp"
#include "engine/tween/tween.hpp"
#include "foundation/config_data_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_manager.hpp"

namespace kf {

using engine::Localization;

namespace {
struct Row {
    const char* title;
    const char* info;
};
// Indexed by the numeric value of ETalent, so the rows must stay in the order of that enum.
constexpr Row kRows[] = {
    {"Heroes.SkillStrengthTitle", "Heroes.SkillStrength"},   {"Heroes.SkillRecoverTitle", "Heroes.SkillRecover"},
    {"Heroes.SkillEarningsTitle", "Heroes.SkillEarnings"},   {"Heroes.SkillDmgBoosterTitle", "Heroes.SkillDmgBooster"},
    {"Heroes.SkillHpBoosterTitle", "Heroes.SkillHpBooster"}, {"Heroes.SkillEnergyTitle", "Heroes.SkillEnergy"},
    {"Heroes.SkillSpecialTitle", "Heroes.SkillSpecial"},     {"Heroes.SkillUltimateTitle", "Heroes.SkillUltimate"},
    {"Heroes.SkillPowerTitle", "Heroes.SkillPower"},
};
const Row& RowOf(ETalent talent) {
    const int i = static_cast<int>(talent);
    // A value outside the table falls back to the first row instead of reading past the end.
    return kRows[i >= 0 && i < static_cast<int>(std::size(kRows)) ? i : 0];
}
}  // namespace

const char* TalentNode::TitleKey(ETalent talent) { return RowOf(talent).title; }
const char* TalentNode::InfoKey(ETalent talent) { return RowOf(talent).info; }

// Prints at most two decimals and drops what is not needed: 12.5 becomes "12.50" and then "12.5",
// and 30 becomes "30.00", "30." and "30". The zeros of 100 survive because stripping stops at the
// point.
std::string TalentNode::FormatNumber(float v) {
    double r = std::round(static_cast<double>(v) * 100.0) / 100.0;
    // A value such as -0.004 rounds to negative zero, which equals 0 and is replaced by a plain
    // one.
    if (r == 0) r = 0;  // no "-0"
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Converts the stored value to the number the player reads. A RECOVER value of 0.05 gives 0.05 *
// 100 + 30 = 35, the same value for DMG_BOOSTER gives 25, and a SKILL_SPECIAL value of 1.5 gives
// 10 - 1.5 = 8.5.
std::string TalentNode::Caption(ETalent talent, float v) {
    switch (talent) {
        case ETalent::STRENGTH:
        case ETalent::ENERGY:
            return FormatNumber(std::trunc(v));
        case ETalent::RECOVER:
        case ETalent::HP_BOOSTER:
            return FormatNumber(v * 100.0f + 30.0f);
        case ETalent::DMG_BOOSTER:
            return FormatNumber(v * 100.0f + 20.0f);
        case ETalent::PATROL_EARNINGS:
        case ETalent::POWER:
            return FormatNumber(v * 100.0f);
        case ETalent::SKILL_SPECIAL:
            return FormatNumber(10.0f - v);
        case ETalent::SKILL_ULTIMATE:
            return FormatNumber(5.0f - v);
    }
    return FormatNumber(v);
}

std::string TalentNode::ToolTipInfo(ETalent talent, float v) {
    const std::string n = Caption(talent, v);
    std::string text;
    switch (talent) {
        case ETalent::RECOVER:
        case ETalent::HP_BOOSTER:
            text = Localization::Get(InfoKey(talent), Localization::Get("Heroes.MaxHP"), n, "%");
            break;
        case ETalent::PATROL_EARNINGS:
            text = Localization::Get(InfoKey(talent), Localization::Get("Heroes.Coin"), n, "%");
            break;
        case ETalent::DMG_BOOSTER:
            text = Localization::Get(InfoKey(talent), Localization::Get("Heroes.MaxDamage"), n, "%");
            break;
        case ETalent::POWER:
            text = Localization::Get(InfoKey(talent), n, "%");
            break;
        default:
            text = Localization::Get(InfoKey(talent), n);
            break;
    }
    // Upper-cased last, so the inserted words change along with the sentence.
    return engine::unicode::ToUpper(text);
}

void TalentNode::BindButton() {
    engine::Button* b = btnTalent.Get();
    if (!b) return;
    engine::Ref<TalentNode> self = this;
    // Binding again would otherwise make one tap call OnClick twice. It also removes listeners
    // added by others.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([self] {
        if (TalentNode* n = self.Get()) n->OnClick();
    });
}

void TalentNode::Show() {
    // Levels count from 0 and a negative one means locked, so level 0 is shown as 1.
    const int level = DataManager::I().GetTalentLevel(talent);
    if (engine::GameObject* lock = objLock.Get()) lock->SetActive(level < 0);
    if (engine::Image* bg = imgBg.Get()) bg->color = spBgNormal;
    if (engine::Image* icon = imgIcon.Get()) {
        icon->SetSprite(art::ArtSprites::Get(level < 0 ? spIconLock : spIconNormal));
        // Greys the icon when locked and unlocked share one picture, since nothing else about the
        // icon would tell them apart.
        icon->grey = level < 0 && spIconLock == spIconNormal;
    }
    if (engine::Text* t = txtLevel.Get()) {
        t->SetEnabled(level >= 0);
        t->SetText(std::to_string(level + 1));
    }
}

void TalentNode::OnClick() {
    const auto& table = ConfigDataManager::configTalentData;
    // Without a loaded table the tooltip still opens, worked out from a value of 0.
    const float v = table ? table->GetTalentValue(talent) : 0.0f;
    DialogManager::I().ShowToolTip(transform()->position(), Localization::Get(TitleKey(talent)), ToolTipInfo(talent, v),
                                   nullptr, 0);
}

void TalentNode::OnScale(float scale, float time) {
    if (engine::Image* bg = imgBg.Get()) bg->color = scale > 1.0f ? spBgClick : spBgNormal;
    // Ends a running scale first, so two tweens do not pull at the same transform.
    engine::Tweens::Kill(transform());
    engine::Tweens::Scale(transform(), scale, time).SetEase(engine::Ease::OutBack);
}

void TalentNode::OnUpgrade() {
    Show();
    engine::Text* t = txtLevel.Get();
    if (!t) return;
    engine::Transform* tf = t->transform();
    engine::Tweens::Kill(tf);
    // The text jumps to double size at once; the first tween holds it there for 0.3 seconds and
    // the second shrinks it back.
    tf->SetLocalScale({2, 2, 1});
    // The sequence gets the text's transform as its target, so the Kill above can find it when
    // upgrades follow quickly.
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(tf, 2.0f, 0.3f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(tf, 1.0f, 0.3f).SetEase(engine::Ease::InBack))
        .SetTarget(tf);
}

}  // namespace kf
