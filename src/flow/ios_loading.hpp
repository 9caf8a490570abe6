#pragma once
// Image and sprite pairs of the boot scene kept for phones with their own loading art; it does
// nothing when it is created.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/textures.hpp"

namespace kf {

struct IOSImage {
    engine::Ref<engine::GameObject> image;
    engine::Sprite sprite;
};

class IOSLoading : public engine::Component {
public:
    std::vector<IOSImage> images;
};

}  // namespace kf
