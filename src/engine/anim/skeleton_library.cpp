/*
 * Keeps one process-wide map from path to rig, filled by registration, by builders run on first
 * request, or by loading JSON through Assets and SkeletonData::FromJson. Get tries the map first
 * and turns to the files only for unknown paths. Successful loads stay in the map, so later calls
 * share the same data.
 */
#include "engine/anim/skeleton_library.hpp"

#include <string>
#include <unordered_map>

#include "engine/assets/assets.hpp"
#include "engine/base/log.hpp"

namespace kf::engine {

namespace {
struct Entry {
    std::shared_ptr<const SkeletonData> data;
    SkeletonLibrary::Builder build;  // set until the rig is first asked for
};

// A function-local static, so the map exists even if another file registers rigs during static
// initialisation.
std::unordered_map<std::string, Entry>& Entries() {
    static std::unordered_map<std::string, Entry> entries;
    return entries;
}
}  // namespace

void SkeletonLibrary::Register(std::string_view path, std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        Entries().erase(std::string(path));
        return;
    }
    Entries()[std::string(path)] = {std::move(data), nullptr};
}

void SkeletonLibrary::RegisterBuilder(std::string_view path, Builder build) {
    if (!build) {
        Entries().erase(std::string(path));
        return;
    }
    Entries()[std::string(path)] = {nullptr, std::move(build)};
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::Get(std::string_view path) {
    auto& entries = Entries();
    auto it = entries.find(std::string(path));
    if (it != entries.end()) {
        if (!it->second.data && it->second.build) {
            // Taken out and cleared before the call: a builder that asks for its own path then
            // gets null instead of recursing forever.
            Builder build = std::move(it->second.build);
            it->second.build = nullptr;
            std::shared_ptr<const SkeletonData> data = build();
            // The builder may have registered more rigs: look the entry up again.
            auto& entry = entries[std::string(path)];
            // The entry stays without data or builder, so later calls return null with no second
            // attempt.
            if (!data) log::Errorf("[SkeletonLibrary] The rig {} could not be built", path);
            entry.data = std::move(data);
            return entry.data;
        }
        return it->second.data;
    }
    std::optional<std::string> text = Assets::LoadText(path);
    if (!text) {
        log::Errorf("[SkeletonLibrary] Not found {}", path);
        return nullptr;
    }
    SkeletonData::LoadResult r = SkeletonData::FromJson(*text);
    if (!r) {
        log::Errorf("[SkeletonLibrary] {}: {}", path, r.error);
        // Failures are not stored, so the next call reads the file again.
        return nullptr;
    }
    std::shared_ptr<const SkeletonData> data = std::move(r.data);
    entries.emplace(std::string(path), Entry{data, nullptr});
    return data;
}

bool SkeletonLibrary::Has(std::string_view path) {
    return Entries().count(std::string(path)) > 0 || Assets::Exists(path);
}

void SkeletonLibrary::Clear() { Entries().clear(); }

}  // namespace kf::engine
