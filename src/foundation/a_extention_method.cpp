/*
 * Searches a transform's descendants by exact name or name prefix, using recursion that follows
 * child order. The starting transform itself is never tested, and a null one gives null or an
 * empty list.
 */
#include "foundation/a_extention_method.hpp"

namespace kf {

using engine::GameObject;
using engine::Transform;

namespace {
// substr stops at the end of a shorter name, so "ab" does not match the prefix "abc"; an empty
// prefix matches every name.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
}  // namespace

Transform* AExtentionMethod::FindDeepChild(Transform* aParent, std::string_view aName) {
    if (!aParent) return nullptr;
    for (Transform* ch : aParent->children()) {
        if (ch->gameObject()->name == aName) return ch;
        // The whole branch is searched before the next sibling, so a deep match in an earlier
        // branch wins over a direct child further on.
        if (Transform* t = FindDeepChild(ch, aName)) return t;
    }
    return nullptr;
}

Transform* AExtentionMethod::FindDeepChildWithStartName(Transform* aParent, std::string_view startName) {
    if (!aParent) return nullptr;
    for (Transform* ch : aParent->children()) {
        if (StartsWith(ch->gameObject()->name, startName)) return ch;
        if (Transform* t = FindDeepChildWithStartName(ch, startName)) return t;
    }
    return nullptr;
}

std::vector<GameObject*> AExtentionMethod::FindDeepChildsWithStartName(Transform* aParent, std::string_view startName) {
    std::vector<GameObject*> out;
    if (!aParent) return out;
    for (Transform* ch : aParent->children()) {
        if (StartsWith(ch->gameObject()->name, startName)) {
            out.push_back(ch->gameObject());
        } else {
            auto deeper = FindDeepChildsWithStartName(ch, startName);
            out.insert(out.end(), deeper.begin(), deeper.end());
        }
    }
    return out;
}

std::vector<GameObject*> AExtentionMethod::FindChildsSameDeep(Transform* trans, std::string_view startName) {
    std::vector<GameObject*> out;
    // The first match fixes the level: only children of its parent are collected, not matches at
    // the same depth under other parents.
    Transform* first = FindDeepChildWithStartName(trans, startName);
    if (!first || !first->parent()) return out;
    for (Transform* sib : first->parent()->children())
        if (StartsWith(sib->gameObject()->name, startName)) out.push_back(sib->gameObject());
    return out;
}

}  // namespace kf
