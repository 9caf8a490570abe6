/*
 * Fades a CanvasGroup in or out with a tween and passes control on through a callback. Both
 * directions first kill the running tween on the group and start from its current alpha, so a fade
 * reversed halfway does not jump.
 */
#include "foundation/load_ui_view.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tween.hpp"

namespace kf {

void LoadUIView::Awake() {
    if (!canv) canv = GetComponent<engine::CanvasGroup>();
}

void LoadUIView::StartoadView(std::function<void()> _callback) {
    gameObject()->SetActive(true);
    auto* group = canv.Get();
    // Without a group there is nothing to fade, so the callback runs at once and the caller is not
    // left waiting.
    if (!group) {
        if (_callback) _callback();
        return;
    }
    engine::Ref<engine::CanvasGroup> ref = group;
    engine::Tweens::Kill(group);
    engine::Tweens::To([ref] { return ref ? ref->alpha : 1.0f; },
                       [ref](float a) {
                           if (auto* g = ref.Get()) g->alpha = a;
                       },
                       1.0f, kFadeSeconds, group)
        .SetUpdate(true)
        .OnComplete([cb = std::move(_callback)] {
            if (cb) cb();
        });
}

void LoadUIView::EndLoadView(std::function<void()> _callback) {
    auto* group = canv.Get();
    engine::Ref<engine::GameObject> cover = gameObject();
    if (!group) {
        if (_callback) _callback();
        gameObject()->SetActive(false);
        return;
    }
    engine::Ref<engine::CanvasGroup> ref = group;
    engine::Tweens::Kill(group);
    engine::Tweens::To([ref] { return ref ? ref->alpha : 0.0f; },
                       [ref](float a) {
                           if (auto* g = ref.Get()) g->alpha = a;
                       },
                       0.0f, kFadeSeconds, group)
        .SetUpdate(true)
        .OnComplete([cb = std::move(_callback), cover] {
            // The callback runs while the cover is still active; it may destroy the cover, hence
            // the check afterwards.
            if (cb) cb();
            if (auto* go = cover.Get()) go->SetActive(false);
        });
}

}  // namespace kf
