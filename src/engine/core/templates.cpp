/*
 * Maps path names to builder functions in one static table; Build looks a path up and lets its
 * builder make the object under the given parent.
 */
#include "engine/core/templates.hpp"

#include <map>

namespace kf::engine {
namespace {
// The transparent comparator std::less<> lets find take a string_view without making a string.
std::map<std::string, TemplateBuilder, std::less<>>& Registry() {
    static std::map<std::string, TemplateBuilder, std::less<>> r;
    return r;
}
}  // namespace

void Templates::Register(std::string path, TemplateBuilder builder) {
    Registry()[std::move(path)] = std::move(builder);
}

bool Templates::Has(std::string_view path) { return Registry().find(path) != Registry().end(); }

GameObject* Templates::Build(std::string_view path, Transform* parent) {
    auto it = Registry().find(path);
    // An empty builder counts as unknown here, though Has reports its path.
    if (it == Registry().end() || !it->second) return nullptr;
    return it->second(parent);
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> out;
    for (auto& [k, v] : Registry()) out.push_back(k);
    return out;
}

void Templates::Clear() { Registry().clear(); }

}  // namespace kf::engine
