#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Claims `instance` for a component that lives for the whole run (its object survives scene
// loads). The first copy is kept: it is the one every other object may already have read. A
// later copy logs a line and removes its object at once (destroyed at the end of the frame,
// marked so from now on); the return value is false for it, and the caller stops its own set-up.
template <class T>
bool claimPersistentSingleton(Ref<T>& instance, T& self) {
  T* held = instance.get();
  if (held && held != &self && !held->isDestroying()) {
    Log::warning(self.classInfo().name + " on '" + self.gameObject().name +
                 "': a second copy removes itself; the first one is kept");
    self.world().destroy(&self.gameObject());
    return false;
  }
  instance = &self;
  self.world().dontDestroyOnLoad(&self.gameObject());
  return true;
}

}  // namespace engine
