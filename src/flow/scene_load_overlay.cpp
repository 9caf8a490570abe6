/*
 * Covers the screen, loads a scene behind the cover and shows how far the load has got.
 * ShowAndLoad switches the object on and fades it in; the end of that fade starts the IELoad
 * routine, which polls the load frame by frame and finishes in OnLoaded. Fading out is a separate
 * step, so the cover stays up after the load until FadeOut is called.
 */
#include "flow/scene_load_overlay.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/localization/localization.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kf {

int SceneLoadOverlay::ProgressPercent(float progress) {
    // The negated test also sends NaN to 0, which a plain progress <= 0 would let through to the
    // cast. 0.456 gives 45, and 1.2 is capped at 100.
    if (!(progress > 0)) return 0;
    return std::min(100, static_cast<int>(progress * 100.0f));
}

bool SceneLoadOverlay::isShown() const { return gameObject()->activeSelf(); }

void SceneLoadOverlay::SetLoadingText() {
    if (engine::Text* t = textLoading.Get()) t->SetText(engine::Localization::Get("Other.Loading") + "...");
}

void SceneLoadOverlay::ShowProgress(int percent) {
    if (engine::Text* t = progressTx.Get()) t->SetText(std::to_string(percent) + "%");
    if (engine::Image* img = imgProgress.Get()) img->SetFillAmount(static_cast<float>(percent) / 100.0f);
}

void SceneLoadOverlay::Fade(float to, std::function<void()> done) {
    if (engine::Image* art = sklGraphic.Get()) {
        engine::Ref<engine::Image> ref = art;
        // Drops a fade still running on the same image, so two tweens never write its alpha
        // together. The new one starts from the current alpha: a reversal at 0.4 goes on from 0.4.
        engine::Tweens::Kill(art);
        engine::Tweens::To([ref] { return ref ? ref->color.a : 1.0f; },
                           [ref](float a) {
                               if (auto* i = ref.Get()) i->color.a = a;
                           },
                           to, kFadeSeconds, art)
            .SetUpdate(true);
    }
    // Only the group's fade carries the callback. Without a group, done runs inside this call, so
    // a load then starts with no fade before it.
    engine::CanvasGroup* group = canv.Get();
    if (!group) {
        if (done) done();
        return;
    }
    engine::Ref<engine::CanvasGroup> ref = group;
    engine::Tweens::Kill(group);
    engine::Tweens::To([ref] { return ref ? ref->alpha : 1.0f; },
                       [ref](float a) {
                           if (auto* g = ref.Get()) g->alpha = a;
                       },
                       to, kFadeSeconds, group)
        .SetUpdate(true)
        .OnComplete(std::move(done));
}

void SceneLoadOverlay::ShowAndLoad(int sceneIndex, std::function<void()> onOpaque) {
    gameObject()->SetActive(true);
    if (engine::GameObject* extra = obj.Get()) extra->SetActive(true);
    loadingIndex_ = sceneIndex;
    ShowProgress(0);
    SetLoadingText();
    // A non-zero id means the listener is already registered, so showing the cover again does not
    // add a second one.
    if (!languageListener_) {
        engine::Ref<SceneLoadOverlay> self = this;
        languageListener_ = engine::Localization::AddLanguageChangedListener([self] {
            if (SceneLoadOverlay* o = self.Get()) o->SetLoadingText();
        });
    }
    engine::Ref<SceneLoadOverlay> self = this;
    Fade(1.0f, [self, sceneIndex, cb = std::move(onOpaque)] {
        SceneLoadOverlay* o = self.Get();
        if (!o) return;
        // The routine starts only on an object active in the hierarchy, but the callback runs
        // either way.
        if (o->gameObject()->activeInHierarchy()) o->StartRoutine(o->IELoad(sceneIndex));
        if (cb) cb();
    });
}

engine::Routine SceneLoadOverlay::IELoad(int sceneIndex) {
    std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(sceneIndex);
    int percent = 0;
    while (percent < 100) {
        // A null operation counts as finished: the percentage becomes 100 at once and OnLoaded
        // still runs.
        percent = ProgressPercent(op ? op->progress() : 1.0f);
        ShowProgress(percent);
        if (percent >= 100) break;
        co_await engine::Wait::NextFrame();
    }
    OnLoaded(sceneIndex);
}

void SceneLoadOverlay::FadeOut() {
    engine::Ref<engine::GameObject> self = gameObject();
    Fade(0.0f, [self] {
        if (engine::GameObject* go = self.Get()) go->SetActive(false);
    });
}

void SceneLoadOverlay::OnDestroy() {
    if (languageListener_) engine::Localization::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

}  // namespace kf
