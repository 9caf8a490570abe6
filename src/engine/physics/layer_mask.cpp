/*
 * Keeps a single table of 32 layer names, indexed by layer number, and answers each lookup by
 * scanning it. An empty string marks a layer without a name, so empty names are turned away in
 * both lookup and registration. Register searches the table before it writes, which keeps a name
 * from landing on two layers.
 */
#include "engine/physics/layer_mask.hpp"

#include <array>

#include "engine/base/log.hpp"

namespace kf::engine {
namespace {

std::array<std::string, 32> BuiltIn() {
    std::array<std::string, 32> n{};
    n[layers::Default] = "Default";
    n[layers::TransparentFX] = "TransparentFX";
    n[layers::IgnoreRaycast] = "Ignore Raycast";
    n[layers::Water] = "Water";
    n[layers::UI] = "UI";
    return n;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = BuiltIn();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold "", so without this an empty name would match the first of them: layer 3
    // while only the built-in names are set.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask m;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        if (layer < 0) {
            log::Warnf("[LayerMask] Unknown layer \"{}\"", n);
            continue;
        }
        // "Default" (0) and "Water" (4) give 1 | 16 = 17; a repeated name changes nothing.
        m.value |= 1u << layer;
    }
    return m;
}

bool LayerMask::Register(int layer, std::string_view name) {
    if (layer < 0 || layer >= 32 || name.empty()) {
        log::Warnf("[LayerMask] Cannot name layer {} \"{}\"", layer, name);
        return false;
    }
    int existing = NameToLayer(name);
    // Giving a layer the name it already has passes and succeeds.
    if (existing >= 0 && existing != layer) {
        log::Warnf("[LayerMask] \"{}\" already names layer {}", name, existing);
        return false;
    }
    Names()[static_cast<size_t>(layer)] = std::string(name);
    return true;
}

void LayerMask::ResetNames() { Names() = BuiltIn(); }

}  // namespace kf::engine
