#pragma once
// A shine that sweeps across a button at intervals while the button is on screen.
#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"

namespace kf {

class UIFlashFX : public engine::Component {
public:
    static constexpr float kPeakAlpha = 0.8f;
    float Duration = 0.6f;
    float Interval = 3.0f;
    engine::Ref<engine::Image> mFlashFX;
    engine::Vector2 mFXInitPos{};

    void OnEnable() override;

private:
    engine::Routine IEFlash();
    bool found_ = false;
};

}  // namespace kf
