#pragma once
// Skeleton data by asset path ("characters/DataAssets/Players/3"): rigs the art kit builds in code
// are registered under their path; any other path is read once from assets/<path>.json and kept.
// The data is shared read-only by every skeleton made from it.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/anim/skeleton_data.hpp"

namespace kf::engine {

class SkeletonLibrary {
public:
    // Makes the rig available under the path (replacing what was there).
    static void Register(std::string_view path, std::shared_ptr<const SkeletonData> data);
    using Builder = std::function<std::shared_ptr<const SkeletonData>()>;
    // Makes the rig available under the path, built by `build` when it is first asked for (so a
    // start-up builds only the rigs its first screens show).
    static void RegisterBuilder(std::string_view path, Builder build);
    // Registered or loaded data; null (logged) when the path is refused, missing or malformed.
    static std::shared_ptr<const SkeletonData> Get(std::string_view path);
    static bool Has(std::string_view path);
    // Forgets everything (tests, scene reloads of edited files).
    static void Clear();
};

}  // namespace kf::engine
