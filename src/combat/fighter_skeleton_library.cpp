/*
 * One static table maps paths to skeleton data, and the loads of a path share the same constant
 * object while its entry stands. Load tries registered data, then the builder, then the JSON
 * asset, and stores what it obtains.
 */
#include "combat/fighter_skeleton_library.hpp"

#include <map>

#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"

namespace kf {

namespace {
struct Entry {
    std::shared_ptr<const engine::SkeletonData> data;
    FighterSkeletonLibrary::Builder builder;
};
// A function-local static is built at first use, so registering during static initialization works
// too.
std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}
}  // namespace

void FighterSkeletonLibrary::Register(std::string path, std::shared_ptr<const engine::SkeletonData> data) {
    // Replaces an earlier entry for the path, while holders of the old data keep it alive.
    Entries()[std::move(path)] = Entry{std::move(data), nullptr};
}

void FighterSkeletonLibrary::RegisterBuilder(std::string path, Builder builder) {
    Entries()[std::move(path)] = Entry{nullptr, std::move(builder)};
}

std::shared_ptr<const engine::SkeletonData> FighterSkeletonLibrary::Load(std::string_view path) {
    auto& entries = Entries();
    auto it = entries.find(path);
    if (it != entries.end()) {
        Entry& e = it->second;
        // A builder that returns null stays registered, and the load goes on to the asset.
        if (!e.data && e.builder) e.data = e.builder();
        if (e.data) return e.data;
    }
    if (!engine::Assets::Exists(path)) {
        engine::log::Errorf("[FighterAnimator] No skeleton data at '{}'", path);
        return nullptr;
    }
    auto text = engine::Assets::LoadText(path);
    if (!text) return nullptr;
    auto result = engine::SkeletonData::FromJson(*text);
    if (!result) {
        engine::log::Errorf("[FighterAnimator] Skeleton data '{}' is unreadable: {}", path, result.error);
        return nullptr;
    }
    std::shared_ptr<const engine::SkeletonData> data = result.data;
    entries[std::string(path)] = Entry{data, nullptr};
    return data;
}

void FighterSkeletonLibrary::Clear() { Entries().clear(); }

}  // namespace kf
