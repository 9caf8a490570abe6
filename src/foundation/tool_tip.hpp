#pragma once
// A small info bubble placed at a point of the dialog layer; it opens upwards in the lower half of
// the screen and mirrored downwards in the upper half, and never runs past the layer's edges.
#include <functional>
#include <string>

#include "engine/base/math.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace kf {

class ToolTip : public engine::Component {
public:
    static constexpr const char* kCloseKey = "ToolTip.Close";
    engine::Ref<engine::RectTransform> rtfToolTip;
    engine::Ref<engine::RectTransform> rtfBg;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtInfo;
    engine::Ref<engine::Button> btnClose;
    std::function<void()> onHide;
    // Width of the layer the bubble must stay inside (the dialog layer's).
    float layerWidth = 1280.0f;

    void Show(engine::Vector3 pos, const std::string& title, const std::string& info, std::function<void()> hide,
              float hideTime);
    void OnClose();

    void Awake() override;
};

}  // namespace kf
