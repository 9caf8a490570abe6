#pragma once
// Keeps its object alive across scene loads. A later object of the same name replaces the older
// one, except "!EventSystem", where the first one stays and the newcomer removes itself.
#include <map>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"

namespace kf {

class GlobalData : public engine::Component {
public:
    inline static std::map<std::string, engine::Ref<engine::GameObject>> cache;

protected:
    void Awake() override;
};

}  // namespace kf
