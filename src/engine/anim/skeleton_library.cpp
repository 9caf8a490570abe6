#include "engine/anim/skeleton_library.hpp"

#include <string>
#include <unordered_map>

#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"

namespace kf::engine {

namespace {
std::unordered_map<std::string, std::shared_ptr<const SkeletonData>>& Entries() {
    static std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> entries;
    return entries;
}
}  // namespace

void SkeletonLibrary::Register(std::string_view path, std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        Entries().erase(std::string(path));
        return;
    }
    Entries()[std::string(path)] = std::move(data);
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(std::string_view path) {
    auto& entries = Entries();
    auto it = entries.find(std::string(path));
    if (it != entries.end()) return it->second;
    std::optional<std::string> text = Assets::LoadText(path);
    if (!text) {
        log::Errorf("[SkeletonLibrary] Not found {}", path);
        return nullptr;
    }
    SkeletonData::LoadResult r = SkeletonData::FromJson(*text);
    if (!r) {
        log::Errorf("[SkeletonLibrary] {}: {}", path, r.error);
        return nullptr;
    }
    std::shared_ptr<const SkeletonData> data = std::move(r.data);
    entries.emplace(std::string(path), data);
    return data;
}

bool SkeletonLibrary::Has(std::string_view path) {
    return Entries().count(std::string(path)) > 0 || Assets::Exists(path);
}

void SkeletonLibrary::Clear() { Entries().clear(); }

}  // namespace kf::engine
