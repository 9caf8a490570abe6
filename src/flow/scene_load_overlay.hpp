#pragma once
// A full-screen loading cover that fades in, loads a scene under itself showing the progress as a
// percentage and a filling bar, and stays opaque until it is told to fade out. The battle's and the
// menu's covers derive from it.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"

namespace kf::engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace kf::engine

namespace kf {

class SceneLoadOverlay : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.3f;

    engine::Ref<engine::CanvasGroup> canv;
    engine::Ref<engine::Text> progressTx;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Text> textLoading;
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Image> sklGraphic;

    // The load's progress as the cover shows it: truncated to a whole percent, never above 100.
    static int ProgressPercent(float progress);

    // Whether the cover is on screen (fading in, opaque or fading out).
    bool isShown() const;
    // The build index of the last load this cover started, -1 before any.
    int loadingIndex() const { return loadingIndex_; }

protected:
    // Shows the cover and fades it in; once opaque, starts loading sceneIndex and then calls back.
    void ShowAndLoad(int sceneIndex, std::function<void()> onOpaque);
    // Fades out and switches the cover off.
    void FadeOut();
    // Called when the load has reached 100 %.
    virtual void OnLoaded(int) {}

    void OnDestroy() override;

private:
    engine::Routine IELoad(int sceneIndex);
    void Fade(float to, std::function<void()> done);
    void SetLoadingText();
    void ShowProgress(int percent);

    int languageListener_ = 0;
    int loadingIndex_ = -1;
};

}  // namespace kf
