#pragma once
// Component base that looks its own transform up once and keeps it.
#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace kf {

class CachedBehaviour : public engine::Component {
public:
    engine::Transform* transform_();

private:
    engine::Transform* _cachedTransform = nullptr;
};

}  // namespace kf
