/*
 * Keeps the skill buttons' locks, cooldowns and icons in step and shows short notices. Each lock
 * or cooldown drives both its scene pictures and the touch button it names, so the two displays
 * agree. Awake must assign those names before Start clears the cooldowns and loads the hero's
 * icons; after that the input code ticks the cooldowns and reads both kinds of flag.
 */
#include "combat/input_note.hpp"

#include <fmt/format.h>

#include <cmath>

#include "combat/hero_progress.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/input/touch_controls.hpp"
#include "engine/render/textures.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "flow/game_manager.hpp"
#include "flow/tutorial_scene.hpp"

namespace kf {

using engine::TouchControls;

std::string FormatSecondsOneDecimal(float seconds) { return fmt::format("{:.1f}", seconds); }

std::string FormatNumber(float value) {
    // Values within 0.0001 of a whole number print without decimals: 5.00001 gives "5", while 2.5
    // gives "2.5".
    if (std::fabs(value - std::round(value)) < 1e-4f) return fmt::format("{}", static_cast<long>(std::lround(value)));
    return fmt::format("{}", value);
}

namespace {
// A named picture made by the art kit; nothing when there is none of that name.
bool FindSprite(const std::string& name, engine::Sprite& out) {
    if (name.empty()) return false;
    const engine::TextureId id = engine::Textures::Find(name);
    // kWhite is the answer for an unknown name; out is then left untouched, so the caller's sprite
    // survives.
    if (id == engine::Textures::kWhite) return false;
    out = engine::Sprite::FromTexture(id);
    return true;
}
}  // namespace

// ---- LockInput ----

void LockInput::SetEnable(bool locked) {
    // enable means that the lock is on, so true makes the button unusable.
    enable = locked;
    if (engine::TouchButton* b = TouchControls::Button(touchButton)) b->locked = locked;
    if (engine::Image* pressed = pressedImage.Get()) pressed->SetEnabled(!locked);
    if (engine::Image* img = touchButtonSprite.Get()) {
        const engine::Sprite& s = locked ? spriteLock : normalSprite;
        // A sprite with the white texture counts as not set, and the button keeps the picture it
        // has.
        if (s.texture != engine::Textures::kWhite) img->SetSprite(s);
    }
}

// ---- CoolDownSkill ----

void CoolDownSkill::ShowFill(float fill) {
    // The fill is the share of the cooldown still to run: 1 covers the whole button, 0 clears it.
    if (engine::Image* img = imgCoolDown.Get()) img->SetFillAmount(fill);
    if (engine::TouchButton* b = TouchControls::Button(touchButton)) b->cooldownFill = fill;
}

void CoolDownSkill::Active(float time, bool enable) {
    // In the tutorial this returns before changing anything, so no cooldown begins there.
    if (TutorialScene::isTutorial) return;
    _enable = enable;
    // _coolDown counts down while _time keeps the full length as the divisor for the fill.
    _coolDown = time;
    _time = time;
    if (engine::GameObject* o = objCoolDown.Get()) o->SetActive(enable);
    ShowFill(enable ? 1.0f : 0.0f);
    if (engine::Text* t = txtCoolDown.Get()) t->SetText(FormatNumber(time));
}

void CoolDownSkill::OnUpdate(float deltaTime) {
    if (!_enable) return;
    _coolDown -= deltaTime;
    if (engine::Text* t = txtCoolDown.Get()) t->SetText(FormatSecondsOneDecimal(_coolDown));
    // With 6 s left of 8 the fill is 0.75; a zero length would divide by zero and is shown as
    // empty.
    ShowFill(_time > 0 ? _coolDown / _time : 0.0f);
    // Ending through Active hides the overlay and replaces a last reading at or below zero with
    // "0".
    if (_coolDown <= 0) Active(0, false);
}

// ---- InputNote ----

void InputNote::Awake() {
    lockUltra.touchButton = "ULTRA";
    lockUltimate.touchButton = "ULTIMATE";
    lockKi.touchButton = "KI";
    lockFlash.touchButton = "TELEPORT";
    coolDownUltimate.touchButton = "ULTIMATE";
    coolDownUltra.touchButton = "ULTRA";
}

void InputNote::Start() {
    coolDownUltimate.Active(0, false);
    coolDownUltra.Active(0, false);
    SetIconSkill();
}

void InputNote::ShowNoti(const std::string& noti) {
    // Counted and stored before the label is looked for, so a notice is recorded even when there
    // is no template to show it.
    ++notiCount_;
    lastNoti_ = noti;
    engine::Text* tmpl = txtNoti.Get();
    if (!tmpl) return;
    // A fresh label in the template's place: live objects are never copied.
    engine::Transform* parent = tmpl->transform()->parent();
    auto* go = engine::GameObject::CreateUI(tmpl->gameObject()->name + "(Clone)", parent);
    auto* src = dynamic_cast<engine::RectTransform*>(tmpl->transform());
    auto* dst = dynamic_cast<engine::RectTransform*>(go->transform());
    // Copies the template's placement, so the new label appears exactly where the template sits.
    if (src && dst) {
        dst->anchorMin = src->anchorMin;
        dst->anchorMax = src->anchorMax;
        dst->pivot = src->pivot;
        dst->anchoredPosition = src->anchoredPosition;
        dst->sizeDelta = src->sizeDelta;
    }
    auto* t = go->AddComponent<engine::Text>();
    t->font = tmpl->font;
    t->fontSize = tmpl->fontSize;
    t->fontStyle = tmpl->fontStyle;
    t->color = tmpl->color;
    t->alignment = tmpl->alignment;
    t->outline = tmpl->outline;
    t->outlineColor = tmpl->outlineColor;
    t->SetText(noti);
    go->SetActive(true);
    // Each notice is its own object with its own 2 s, so a second one neither replaces nor
    // shortens the first.
    engine::Destroy(go, 2.0f);
}

void InputNote::SetIconSkill() {
    const HeroDataRecord* hero = HeroProgress::Hero(GameManager::I().player());
    if (!hero) return;
    const HeroDataRecord::ButtonSkillSprite* ult = &hero->btnUltimateSprite;
    const HeroDataRecord::ButtonSkillSprite* ultra = &hero->btnUltraSprite;
    if (hero->useIconSkillWithRank) {
        const int r = hero->getRank_Upped();
        auto at =
            [r](const std::vector<HeroDataRecord::ButtonSkillSprite>& v) -> const HeroDataRecord::ButtonSkillSprite* {
            if (v.empty()) return nullptr;
            // The rank is clamped to the list: with three entries rank 5 uses index 2 and rank -1
            // uses index 0. An empty list gives null, and that skill's icons stay unchanged.
            return &v[static_cast<size_t>(std::clamp(r, 0, static_cast<int>(v.size()) - 1))];
        };
        ult = at(hero->btnUltimateSprites);
        ultra = at(hero->btnUltraSprites);
    }
    engine::Sprite s;
    if (ult) {
        // Each picture is replaced only when its name is found, so one missing icon does not
        // disturb the others.
        if (FindSprite(ult->normal, s)) lockUltimate.normalSprite = s;
        if (FindSprite(ult->locked, s)) lockUltimate.spriteLock = s;
    }
    if (ultra) {
        if (FindSprite(ultra->normal, s)) lockUltra.normalSprite = s;
        // Ultra has two locked pictures: locked_LV below level 9 and locked from 9 on.
        const std::string& lockName = HeroProgress::Level(*hero) < 9 ? ultra->locked_LV : ultra->locked;
        if (FindSprite(lockName, s)) lockUltra.spriteLock = s;
    }
    // Passing the current state back changes no lock; it only makes SetEnable put the newly loaded
    // sprites on the buttons.
    lockUltimate.SetEnable(lockUltimate.enable);
    lockUltra.SetEnable(lockUltra.enable);
}

}  // namespace kf
