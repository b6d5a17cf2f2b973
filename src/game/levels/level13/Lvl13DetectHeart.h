#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace spruce {

class Level13;

// A fail-heart detector: when `TargetObj` enters its trigger it pops fail heart `HeartIndex`
// and stays deaf for 1 s (its 3D collider off). The level keeps every detector switched off.
class Lvl13DetectHeart : public engine::Component {
  SPRUCE_COMPONENT(Lvl13DetectHeart, engine::Component)

  engine::Ref<Level13> thisLevel;
  engine::Ref<engine::GameObject> TargetObj;
  int HeartIndex = 0;

  void fields(engine::Fields& f) override;
  void onTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Routine deafForAWhile();
};

}  // namespace spruce
