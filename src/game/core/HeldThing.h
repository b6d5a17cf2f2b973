#pragma once

namespace engine {
class GameObject;
}

namespace spruce {

// Something the player can be holding: a drag item, a rub tool, a level's own tool. The core
// knows held things only through this: whether one is held (pop-ups and the hint wait for its
// release) and ending the hold when the game ends it (time-out, complete).
class HeldThing {
 public:
  // The player holds it now.
  virtual bool isHeld() const = 0;
  // The game lets go of it where it is: the hold's look comes back, its effects stop, nothing
  // is placed or raised. Nothing when it is not held.
  virtual void endHold() = 0;
  // The object the player holds.
  virtual const engine::GameObject& heldObject() const = 0;

 protected:
  ~HeldThing() = default;
};

}  // namespace spruce
