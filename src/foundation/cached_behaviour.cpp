#include "foundation/cached_behaviour.hpp"

namespace kf {

engine::Transform* CachedBehaviour::transform_() {
    // The transform lives exactly as long as this component's object, so the cache never dangles.
    if (!_cachedTransform) _cachedTransform = transform();
    return _cachedTransform;
}

}  // namespace kf
