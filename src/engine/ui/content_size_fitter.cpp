/*
 * Sets the rectangle to the preferred size of an enabled layout group on the object, or failing
 * that of a graphic there, on the axes that ask for it.
 */
#include "engine/ui/content_size_fitter.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_group.hpp"

namespace kf::engine {

void ContentSizeFitter::SetLayoutNow() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
    Vector2 want{0, 0};
    if (auto* g = GetComponent<LayoutGroup>(); g && g->enabled())
        want = g->PreferredSize();
    else if (auto* gr = GetComponent<Graphic>())
        want = gr->PreferredSize();
    // Starting from the current size leaves an unconstrained axis unchanged.
    Vector2 s = rt->size();
    if (horizontalFit == FitMode::PreferredSize) s.x = want.x;
    if (verticalFit == FitMode::PreferredSize) s.y = want.y;
    rt->SetSize(s);
}

}  // namespace kf::engine
