#pragma once
// The full-screen fade cover shown around screen switches and scene loads.
#include <functional>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"

namespace kf {

class LoadUIView : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.3f;
    engine::Ref<engine::CanvasGroup> canv;

    // Shows the cover and fades it in, then calls back.
    void StartoadView(std::function<void()> _callback);
    // Fades the cover out, calls back, then hides it.
    void EndLoadView(std::function<void()> _callback);

    void Awake() override;
};

}  // namespace kf
