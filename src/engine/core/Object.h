#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Base of everything a handle can point at (objects and components). Each live Object owns
// one slot in the handle table; the slot's serial changes when the object is destroyed, so
// every Ref to it reads null from then on.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t handleSlot() const { return slot_; }
  uint64_t handleSerial() const { return serial_; }
  // True from the moment destroy was asked for (the object lives until the end of the frame).
  bool isDestroying() const { return destroying_; }

  // Resolves a slot/serial pair; null when the object is gone.
  static Object* resolve(uint32_t slot, uint64_t serial) {
    if (slot >= handleSlotCount_) return nullptr;
    const HandleSlot& s = handleSlots_[slot];
    return s.serial == serial ? s.ptr : nullptr;
  }

 protected:
  friend class World;
  friend class GameObject;
  bool destroying_ = false;

 private:
  uint32_t slot_ = 0;
  uint64_t serial_ = 0;

  // The handle table's slots as they stand (the table lives in Object.cpp).
  struct HandleSlot {
    Object* ptr = nullptr;
    uint64_t serial = 0;
  };
  static inline const HandleSlot* handleSlots_ = nullptr;
  static inline size_t handleSlotCount_ = 0;
  friend struct HandleTable;
};

// A generation-checked handle. Never dangles: reads null once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {
    if (p) {
      slot_ = static_cast<const Object*>(p)->handleSlot();
      serial_ = static_cast<const Object*>(p)->handleSerial();
    }
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const {
    if (!serial_) return nullptr;
    return static_cast<T*>(Object::resolve(slot_, serial_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { slot_ = 0, serial_ = 0; }
  // True when this handle was ever set (even if its target is gone now).
  bool wasSet() const { return serial_ != 0; }

 private:
  uint32_t slot_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace engine
