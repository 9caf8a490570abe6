#pragma once
// A scene component that registers itself as the instance of T when created (the first one stays
// registered) and unregisters when destroyed.
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace kf {

template <class T>
class ManualSingletonMono : public engine::Component {
public:
    static T* I() { return instance_.Get(); }
    static void SetI(T* value) { instance_ = value; }

protected:
    ManualSingletonMono() = default;
    void Awake() override {
        if (!instance_.Get()) instance_ = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
    }

private:
    inline static engine::Ref<T> instance_;
};

}  // namespace kf
