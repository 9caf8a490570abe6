#pragma once
// A map from T1 to maps from T2 to T3.
#include <map>

namespace kf {

template <class T1, class T2, class T3>
class MultiKeyDictionary : public std::map<T1, std::map<T2, T3>> {
public:
    // The inner map of key1, added empty when missing (std::map's operator[] does exactly this).
    bool ContainsKey(const T1& key1, const T2& key2) const {
        auto it = this->find(key1);
        return it != this->end() && it->second.count(key2) > 0;
    }
};

}  // namespace kf
