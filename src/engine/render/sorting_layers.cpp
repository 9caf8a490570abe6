/*
 * Holds the layer table, in which a layer's id is its index. Layers are appended or given a new
 * order but never removed or moved, so an id kept by a renderer stays valid and follows a changed
 * order at the next sort.
 */
#include "engine/render/sorting_layers.hpp"

#include <algorithm>
#include <set>

#include "engine/base/log.hpp"

namespace kf::engine {

namespace {

struct Layer {
    std::string name;
    int order;
};

struct Table {
    // "Default" has to stay at index 1, because DefaultId and the fallback in Name use that index
    // directly.
    std::vector<Layer> layers{{"BG", -100}, {"Default", 0}, {"SKILL", 100}, {"UI", 200}};
    std::set<std::string, std::less<>> warned;
};

Table& LayerTable() {
    static Table t;
    return t;
}

int Find(std::string_view name) {
    auto& l = LayerTable().layers;
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

int SortingLayers::Register(std::string_view name, int order) {
    int id = Find(name);
    if (id >= 0) {
        LayerTable().layers[id].order = order;
        return id;
    }
    LayerTable().layers.push_back({std::string(name), order});
    return static_cast<int>(LayerTable().layers.size() - 1);
}

int SortingLayers::Id(std::string_view name) {
    int id = Find(name);
    if (id >= 0) return id;
    // insert reports true only the first time, so asking for the same unknown name again stays
    // quiet.
    if (LayerTable().warned.insert(std::string(name)).second)
        log::Warnf("[SortingLayers] Unknown layer \"{}\"; drawing it on Default", name);
    return DefaultId();
}

bool SortingLayers::Exists(std::string_view name) { return Find(name) >= 0; }

int SortingLayers::Order(int id) {
    auto& l = LayerTable().layers;
    return id >= 0 && id < static_cast<int>(l.size()) ? l[id].order : 0;
}

// The reference points into the table, so do not keep it across a Register call that adds a layer.
const std::string& SortingLayers::Name(int id) {
    auto& l = LayerTable().layers;
    return id >= 0 && id < static_cast<int>(l.size()) ? l[id].name : l[1].name;
}

int SortingLayers::DefaultId() { return 1; }

std::vector<std::string> SortingLayers::Names() {
    // Works on a copy, since sorting the table itself would change the ids. Layers with equal
    // order stay in the order they were added.
    auto l = LayerTable().layers;
    std::stable_sort(l.begin(), l.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    std::vector<std::string> out;
    for (auto& x : l) out.push_back(x.name);
    return out;
}

}  // namespace kf::engine
