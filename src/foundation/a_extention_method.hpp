#pragma once
// Depth-first child searches of a transform (children in order, each child before its own children).
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace kf {

class AExtentionMethod {
public:
    static engine::Transform* FindDeepChild(engine::Transform* aParent, std::string_view aName);
    static engine::Transform* FindDeepChildWithStartName(engine::Transform* aParent, std::string_view startName);
    // All descendants whose names begin with startName; a match's own children are not searched.
    static std::vector<engine::GameObject*> FindDeepChildsWithStartName(engine::Transform* aParent,
                                                                        std::string_view startName);
    // The first match's siblings (itself included) whose names begin with startName.
    static std::vector<engine::GameObject*> FindChildsSameDeep(engine::Transform* trans, std::string_view startName);

    // For each direct child in order, its component of type T when it has one.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenFD(engine::Transform* trans) {
        std::vector<T*> out;
        if (!trans) return out;
        for (engine::Transform* ch : trans->children())
            if (T* t = ch->gameObject()->GetComponent<T>()) out.push_back(t);
        return out;
    }
};

}  // namespace kf
