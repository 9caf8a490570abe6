#pragma once
// Base of every engine object (game objects and components) and the weak handle that holds one
// across frames: a slot index plus a generation, so a destroyed object reads as null.
#include <cstdint>

namespace kf::engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }
    // Unique for the whole run, never reused.
    int64_t GetInstanceID() const { return instanceId_; }
    // True once Destroy was asked for; the object still exists until the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    Object();

private:
    friend class Engine;
    friend class GameObject;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
    int64_t instanceId_ = 0;
    bool destroyPending_ = false;
};

namespace detail {
Object* LookupObject(uint32_t slot, uint32_t generation);
}

// Weak handle to an engine object: reads as null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) {             // NOLINT: handles are made from pointers everywhere
        if (p) {
            slot_ = static_cast<const Object*>(p)->slot();
            gen_ = static_cast<const Object*>(p)->generation();
        }
    }
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.Get())) {}  // NOLINT

    T* Get() const {
        if (gen_ == 0) return nullptr;
        return static_cast<T*>(detail::LookupObject(slot_, gen_));
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return slot_ == o.slot_ && gen_ == o.gen_; }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() {
        slot_ = 0;
        gen_ = 0;
    }

private:
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

}  // namespace kf::engine
