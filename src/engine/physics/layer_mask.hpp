#pragma once
// The 32 object layers by name, and a set of layers as a bit mask (bit n = layer n).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kf::engine {

struct LayerMask {
    uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}    // NOLINT: masks are written as numbers too
    constexpr operator uint32_t() const { return value; }  // NOLINT

    // True when layer is in the set; layers outside 0..31 never are.
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u) != 0; }
    static constexpr LayerMask Everything() { return LayerMask{0xFFFFFFFFu}; }
    static constexpr LayerMask Nothing() { return LayerMask{0u}; }
    // The mask of one layer; empty for a layer outside 0..31.
    static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1u << layer} : LayerMask{}; }

    // Layer number of a registered name, or -1.
    static int NameToLayer(std::string_view name);
    // Name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);
    // Mask of the named layers; unknown names are left out (with a log line).
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <class... N>
    static LayerMask GetMask(N&&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Names a layer (0..31). A layer keeps one name: naming it again replaces the old name; a name
    // already given to another layer is refused. Returns false (with a log line) when refused.
    static bool Register(int layer, std::string_view name);
    // Puts the built-in names back and forgets every other.
    static void ResetNames();
};

// Built-in layers, present from the start:
//   0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
// The game names its own layers at start-up.
namespace layers {
constexpr int Default = 0;
constexpr int TransparentFX = 1;
constexpr int IgnoreRaycast = 2;
constexpr int Water = 4;
constexpr int UI = 5;
}  // namespace layers

}  // namespace kf::engine
