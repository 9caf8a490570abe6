/*
 * Walks from a transform up through its parents, feeding each enabled group to a callback until it
 * returns false or a group ignores its parents.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/core/game_object.hpp"

namespace kf::engine {

template <class F>
static void ForGroupsAbove(const Transform* t, F&& f) {
    for (; t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!f(g)) return;
            // Tested after f, so a group that cuts off its parents still counts itself.
            if (g->ignoreParentGroups) return;
        }
    }
}

float CanvasGroup::EffectiveAlpha(const Transform* t) {
    float a = 1.0f;
    ForGroupsAbove(t, [&](CanvasGroup* g) {
        a *= g->alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const Transform* t) {
    bool ok = true;
    // The assigned value is also the return value, so the first refusal ends the walk.
    ForGroupsAbove(t, [&](CanvasGroup* g) { return ok = g->interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const Transform* t) {
    bool ok = true;
    ForGroupsAbove(t, [&](CanvasGroup* g) { return ok = g->blocksRaycasts; });
    return ok;
}

}  // namespace kf::engine
