#pragma once
// Object templates: named builder functions registered by asset path ("ui/Popup/PopupWin").
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kf::engine {

class GameObject;
class Transform;

using TemplateBuilder = std::function<GameObject*(Transform* parent)>;

class Templates {
public:
    static void Register(std::string path, TemplateBuilder builder);
    static bool Has(std::string_view path);
    // Builds a fresh tree; null when the path is unknown (no log: callers log in their own words).
    static GameObject* Build(std::string_view path, Transform* parent);
    static std::vector<std::string> Paths();
    static void Clear();
};

}  // namespace kf::engine
