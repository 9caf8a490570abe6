#pragma once
// Base of everything a camera draws: a sorting layer and order, a visible switch, and Draw, which
// adds the renderer's shapes to the list in world units (the list already holds the camera's
// world -> screen transform; push the object's transform yourself, e.g. with WorldAffine()).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/draw_list.hpp"

namespace kf::engine {

class Renderer2D : public Component {
public:
    Renderer2D();
    ~Renderer2D() override;

    const std::string& sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID() const { return layerId_; }
    int sortingOrder = 0;
    // Hidden renderers stay enabled (their Update runs) but are not drawn.
    bool visible = true;

    // Adds this renderer's shapes in world units.
    virtual void Draw(DrawList& list) = 0;

    // Drawn by cameras: enabled, visible and on an active object.
    bool ShouldDraw() const;
    // Creation order, the last tie-breaker of sorting.
    uint64_t serial() const { return serial_; }
    // The object's transform in world space.
    Affine LocalToWorld() const;

    // Every live renderer (any state), in no particular order.
    static const std::vector<Renderer2D*>& All();
    // Sorts for drawing: sorting layer order, then sortingOrder, then creation order.
    static void SortForDrawing(std::vector<Renderer2D*>& list);

private:
    int layerId_;
    uint64_t serial_;
    size_t registryIndex_ = 0;
};

}  // namespace kf::engine
