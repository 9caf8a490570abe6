#pragma once
// A plain object (not a scene component) made once, the first time its type is used.
namespace kf {

template <class T>
class Singleton {
public:
    static T& I() {
        static T singleton;
        return singleton;
    }

protected:
    Singleton() = default;
};

}  // namespace kf
