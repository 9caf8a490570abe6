#pragma once
// The base of every dialog shown through the dialog manager: its labels, its close callback, the
// walk-in and walk-out hooks and the flag that keeps the back key away from it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/render/textures.hpp"
#include "foundation/cached_behaviour.hpp"
#include "foundation/dialog_params.hpp"
#include "foundation/localize_mono.hpp"

namespace kf {

class BaseDialog : public CachedBehaviour {
public:
    std::vector<LocalizeMono> localizeMonos;
    // Runs once when the dialog goes off screen, then is dropped: the pooled instance never carries
    // one caller's callback into a later showing. Set it right after showing the dialog.
    std::function<void()> onClose;
    DialogIndex dialogID = DialogIndex::None;
    std::vector<engine::TextureId> texturesUnloadWhenDestroy;
    engine::Ref<engine::RectTransform> contentRect;
    bool isShow = false;
    bool isSkipDevice = false;
    engine::Ref<engine::Animator> anim;

    // Adds a callback after the one already set (both run on closing).
    void AddOnClose(std::function<void()> fn);

    virtual void Setup(std::shared_ptr<DialogParams> dialogParams);
    virtual void WalkIn();
    virtual void WalkOut();
    virtual bool IsTutorial() { return false; }

    void Localize();

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    int languageListener_ = 0;
};

}  // namespace kf
