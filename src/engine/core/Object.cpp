#include "engine/core/Object.h"

namespace engine {
namespace {
struct Slot {
  Object* ptr = nullptr;
  uint64_t serial = 0;
};
struct HandleTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used
  std::vector<uint32_t> freeList;
  uint64_t nextSerial = 1;
};
HandleTable& table() {
  static HandleTable t;
  return t;
}
}  // namespace

Object::Object() {
  auto& t = table();
  if (!t.freeList.empty()) {
    slot_ = t.freeList.back();
    t.freeList.pop_back();
  } else {
    slot_ = uint32_t(t.slots.size());
    t.slots.push_back({});
  }
  serial_ = t.nextSerial++;
  t.slots[slot_] = {this, serial_};
}

Object::~Object() {
  auto& t = table();
  t.slots[slot_] = {};
  t.freeList.push_back(slot_);
}

Object* Object::resolve(uint32_t slot, uint64_t serial) {
  auto& t = table();
  if (slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.serial == serial ? s.ptr : nullptr;
}

}  // namespace engine
