#include "engine/core/object.hpp"

#include <vector>

namespace kf::engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out
    std::vector<uint32_t> freeSlots;
    int64_t nextId = 1;
};

// Never destroyed: objects held by other statics may still unregister while the program exits.
Table& ObjectTable() {
    static Table* t = new Table;
    return *t;
}

}  // namespace

Object::Object() {
    Table& t = ObjectTable();
    if (!t.freeSlots.empty()) {
        slot_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        slot_ = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back(Slot{});
    }
    t.slots[slot_].object = this;
    generation_ = t.slots[slot_].generation;
    instanceId_ = t.nextId++;
}

Object::~Object() {
    Table& t = ObjectTable();
    Slot& s = t.slots[slot_];
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;  // 0 means "no object"
    t.freeSlots.push_back(slot_);
}

namespace detail {
Object* LookupObject(uint32_t slot, uint32_t generation) {
    Table& t = ObjectTable();
    if (slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

}  // namespace kf::engine
