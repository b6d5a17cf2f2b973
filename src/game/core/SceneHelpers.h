#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace spruce {

// Destroys its own object `destroyDelay` game seconds after it starts.
class DestroyObj : public engine::Component {
  SPRUCE_COMPONENT(DestroyObj, engine::Component)

  float destroyDelay = 0;

  void fields(engine::Fields& f) override;
  void start() override;

 private:
  engine::Routine destroyLater();
};

// Switches its own object off `disableDelay` seconds after each time it is switched on.
class DisableAfterDelay : public engine::Component {
  SPRUCE_COMPONENT(DisableAfterDelay, engine::Component)

  float disableDelay = 1.5f;

  void fields(engine::Fields& f) override;
  void onEnable() override;
  void DisableIt();
};

// Counts the starts of every copy in the run (scene loads included) and switches `objToEnable`
// on when a copy starts with the count at or past its own `count`.
class EnableObjAfterCount : public engine::Component {
  SPRUCE_COMPONENT(EnableObjAfterCount, engine::Component)

  int count = 0;
  engine::Ref<engine::GameObject> objToEnable;
  // Shared by all copies; 0 when the app starts.
  static inline int countingVal = 0;

  void fields(engine::Fields& f) override;
  void start() override;
};

}  // namespace spruce
