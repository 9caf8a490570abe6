/*
 * Finds a widget's rectangle and canvas, and works out its drawn colour from its own colour, state
 * tint and fade.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace kf::engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Graphic::Draw(DrawList&, float) {}

Color Graphic::ToGrey(Color c) {
    // The weights add up to 1, so white stays white, while pure green becomes 0.587.
    float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {l, l, l, c.a};
}

Color Graphic::DrawColor(float alpha, bool grey) const {
    Color c = color * stateTint_;
    c.a *= alpha;
    return grey || stateGrey_ ? ToGrey(c) : c;
}

}  // namespace kf::engine
