#pragma once
// Named sorting layers drawn in the order of their numbers: "BG" behind, then "Default", "SKILL"
// (effects above fighters) and "UI". Games may add their own.
#include <string>
#include <string_view>
#include <vector>

namespace kf::engine {

class SortingLayers {
public:
    // Adds a layer, or moves an existing one to the new order. Returns its id.
    static int Register(std::string_view name, int order);
    // Id of the layer; unknown names map to "Default" (logged once per name).
    static int Id(std::string_view name);
    static bool Exists(std::string_view name);
    static int Order(int id);
    static const std::string& Name(int id);
    static int DefaultId();
    // Layer names by draw order.
    static std::vector<std::string> Names();
};

}  // namespace kf::engine
