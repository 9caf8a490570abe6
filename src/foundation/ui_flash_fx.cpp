/*
 * Runs a repeating shine over an image. OnEnable finds the image if none is set, hides it and
 * starts a routine that, after a random delay of up to a second, fades and slides it once per
 * interval.
 */
#include "foundation/ui_flash_fx.hpp"

#include "engine/base/random.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"

namespace kf {

void UIFlashFX::OnEnable() {
    if (!mFlashFX) {
        engine::Transform* child = transform()->FindDeep("UIFlashFX");
        if (auto* img = child ? child->gameObject()->GetComponent<engine::Image>() : nullptr) {
            mFlashFX = img;
            if (auto* rt = img->rectTransform()) mFXInitPos = rt->anchoredPosition;
        }
    }
    if (auto* shine = mFlashFX.Get()) {
        shine->color = engine::Color{1, 1, 1, 0};  // unseen until its first sweep
        StartRoutine(IEFlash());
    }
}

engine::Routine UIFlashFX::IEFlash() {
    co_await engine::Wait::Seconds(engine::Random::Cosmetic().Range(0.0f, 1.0f));
    while (true) {
        engine::Image* shine = mFlashFX.Get();
        if (!shine) co_return;
        engine::Ref<engine::Image> ref = shine;
        // Ends leftover tweens first, or they would go on writing over the reset alpha.
        engine::Tweens::Kill(shine);
        shine->color = engine::Color{1, 1, 1, 0};
        // One loop up and one back, each half of Duration, so the fade lasts as long as the slide.
        engine::Tweens::To([ref] { return ref ? ref->color.a : 0.0f; },
                           [ref](float a) {
                               if (auto* s = ref.Get()) s->color.a = a;
                           },
                           kPeakAlpha, Duration / 2.0f, shine)
            .SetLoops(2, engine::LoopType::Yoyo);
        if (auto* rt = shine->rectTransform()) {
            engine::Tweens::Kill(rt);
            rt->anchoredPosition = mFXInitPos;
            engine::Tweens::AnchorPos(rt, mFXInitPos * -1.0f, Duration).SetEase(engine::Ease::Linear);
        }
        // Counted from the sweep's start: with the defaults, 2.4 seconds pass between sweeps.
        co_await engine::Wait::Seconds(Interval);
    }
}

}  // namespace kf
