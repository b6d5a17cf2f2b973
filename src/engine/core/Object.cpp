/*
 * Gives each Object a table slot and a serial for its lifetime; slots are reused but serials are
 * not, so an old pair stops matching.
 */
#include "engine/core/Object.h"

namespace engine {

struct HandleTable {
  std::vector<Object::HandleSlot> slots{Object::HandleSlot{}};  // slot 0 is never used
  std::vector<uint32_t> freeList;
  // Starts at 1 because Ref reads serial 0 as never set.
  uint64_t nextSerial = 1;
  // Object::resolve reads the slots where they are now.
  void publish() {
    Object::handleSlots_ = slots.data();
    Object::handleSlotCount_ = slots.size();
  }
  ~HandleTable() {
    Object::handleSlots_ = nullptr;
    Object::handleSlotCount_ = 0;
  }
};

namespace {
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
    // push_back may have moved the slots, so the published pointer must follow. Reusing a free
    // slot changes neither address nor count.
    t.publish();
  }
  serial_ = t.nextSerial++;
  t.slots[slot_] = {this, serial_};
}

Object::~Object() {
  auto& t = table();
  t.slots[slot_] = {};
  t.freeList.push_back(slot_);
}

}  // namespace engine
