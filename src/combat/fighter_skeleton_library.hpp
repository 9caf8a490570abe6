#pragma once
// Skeleton data of the fighters by asset path ("characters/DataAssets/Players/3"): rigs registered by
// the art kit (built in code) are shared; other paths are read once from their JSON asset.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/skeleton_data.hpp"

namespace kf {

class FighterSkeletonLibrary {
public:
    using Builder = std::function<std::shared_ptr<const engine::SkeletonData>()>;

    static void Register(std::string path, std::shared_ptr<const engine::SkeletonData> data);
    // The builder runs at the first load of the path.
    static void RegisterBuilder(std::string path, Builder builder);
    // The data at path; null (logged) when nothing is registered and no readable asset exists.
    static std::shared_ptr<const engine::SkeletonData> Load(std::string_view path);
    static void Clear();
};

}  // namespace kf
