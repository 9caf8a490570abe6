#pragma once
// Fades and switches a whole branch of the UI: alpha, whether its widgets take input, and whether it
// catches pointers at all. Each setting applies to everything below, combined with the groups above
// unless ignoreParentGroups.
#include "engine/core/component.hpp"

namespace kf::engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of every enabled group on t and above.
    static float EffectiveAlpha(const Transform* t);
    // False when an enabled group on t or above is not interactable.
    static bool AllowsInteraction(const Transform* t);
    // False when an enabled group on t or above does not block raycasts.
    static bool AllowsRaycasts(const Transform* t);
};

}  // namespace kf::engine
