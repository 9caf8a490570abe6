#pragma once
// The chapter map's scroll area: its viewport, content and row layout. It has no behaviour.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/core/rect_transform.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace kf {

class MapScroll : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> rtfContent;
    engine::Ref<engine::LayoutGroup> horizontal;
};

}  // namespace kf
