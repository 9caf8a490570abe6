#pragma once
// One flying reward piece: it flies from where the reward was shown to its counter, reports its
// landing, plays its landing sparkle and goes.
#include <functional>
#include <string>

#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace kf {

class Fx_ClampItem : public engine::Component {
public:
    static constexpr float kGrowSeconds = 1.0f;
    static constexpr float kGrowScale = 1.5f;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::ParticleSystem> particleDone;
    std::string audioStart;
    std::string audioClip;
    bool useScaleIcon = false;
    engine::Ref<engine::Text> txtValue;

    void OnRun(engine::Vector3 from, engine::Vector3 to, float duration, float delay, std::function<void()> done,
               int value);
    void PlayAnim() {}

private:
    void Fly(engine::Vector3 to, float duration, float delay, std::function<void()> done);
    engine::Routine IEFinish();
};

}  // namespace kf
