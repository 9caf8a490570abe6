/*
 * Moves a reward piece in chained tweens: an optional one-second growth of the icon, then the
 * flight, then the landing effect. OnRun places the piece and picks the path, Fly reports the
 * landing through the caller's callback, and IEFinish destroys the object. The tween callbacks
 * hold Ref handles and check them, because the piece may be destroyed while a tween runs.
 */
#include "foundation/fx_clamp_item.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"

namespace kf {

void Fx_ClampItem::OnRun(engine::Vector3 from, engine::Vector3 to, float duration, float delay,
                         std::function<void()> done, int value) {
    transform()->SetPosition(from);
    if (auto* t = txtValue.Get()) t->SetText("x" + std::to_string(value));
    engine::Image* img = icon.Get();
    if (useScaleIcon && img) {
        engine::Transform* iconTf = img->transform();
        // The resting scale is read before growing so the icon can return to it: scale 1 grows to
        // 1.5, then shrinks back to 1 with the same duration and delay as the flight.
        const engine::Vector3 s = iconTf->localScale();
        engine::Ref<Fx_ClampItem> self = this;
        engine::Ref<engine::Transform> iconRef = iconTf;
        engine::Tweens::Scale(iconTf, s * kGrowScale, kGrowSeconds)
            .OnComplete([self, iconRef, s, to, duration, delay, done = std::move(done)]() mutable {
                auto* piece = self.Get();
                if (!piece) return;
                if (auto* it = iconRef.Get())
                    engine::Tweens::Scale(it, s, duration).SetDelay(delay).SetEase(engine::Ease::InBack);
                piece->Fly(to, duration, delay, std::move(done));
            });
        return;
    }
    Fly(to, duration, delay, std::move(done));
}

void Fx_ClampItem::Fly(engine::Vector3 to, float duration, float delay, std::function<void()> done) {
    engine::Ref<Fx_ClampItem> self = this;
    engine::Tweens::LocalMove(transform(), to, duration)
        .SetDelay(delay)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self, done = std::move(done)] {
            // The landing is reported before the piece is checked, so the caller hears of it even
            // when the piece is gone or inactive.
            if (done) done();
            if (auto* piece = self.Get(); piece && piece->gameObject()->activeInHierarchy())
                piece->StartRoutine(piece->IEFinish());
        });
}

engine::Routine Fx_ClampItem::IEFinish() {
    if (auto* t = txtValue.Get()) t->SetText("");
    if (auto* img = icon.Get()) img->SetEnabled(false);
    engine::ParticleSystem* fx = particleDone.Get();
    if (!fx) {
        engine::Destroy(gameObject());
        co_return;
    }
    fx->Play();
    engine::Ref<engine::ParticleSystem> fxRef = fx;
    // A particle system destroyed during the wait also ends it, so the piece is still removed.
    co_await engine::Wait::Until([fxRef] { return !fxRef || !fxRef->isPlaying(); });
    engine::Destroy(gameObject());
}

}  // namespace kf
