#pragma once
// Base of the game's managers: one scene component of type T, reached through T::I(). The accessor
// finds the first active instance in the loaded scenes, or creates an object "[@T]" carrying one.
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

namespace kf {

namespace detail {
// Short name of a type from the compiler's signature text ("kf::DataManager" → "DataManager").
template <class T>
std::string ShortTypeName() {
    std::string_view s = __PRETTY_FUNCTION__;  // "... [with T = kf::DataManager; ...]"
    auto at = s.find("T = ");
    if (at == std::string_view::npos) return "Singleton";
    s.remove_prefix(at + 4);
    auto end = s.find_first_of(";]");
    s = s.substr(0, end);
    auto colon = s.rfind("::");
    if (colon != std::string_view::npos) s.remove_prefix(colon + 2);
    return std::string(s);
}
}  // namespace detail

template <class T>
class SingletonMono : public engine::Component {
public:
    // The instance: the held one while it lives, else the first active one found, else a new one.
    static T& I() {
        if (T* held = singleton.Get()) return *held;
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            auto* go = engine::GameObject::Create("[@" + detail::ShortTypeName<T>() + "]");
            found = go->template AddComponent<T>();
        }
        singleton = found;
        return *found;
    }
    // Whether an instance is held and alive; never searches or creates.
    static bool IsInstanceValid() { return singleton.Get() != nullptr; }

protected:
    inline static engine::Ref<T> singleton;
};

}  // namespace kf
