#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace spruce {

class Level19;

// When `TargetObj` enters its trigger, its 3D collider (not the trigger) goes off for 1 s; it
// tells the level nothing.
class Lvl19DetectHeart : public engine::Component {
  SPRUCE_COMPONENT(Lvl19DetectHeart, engine::Component)

  engine::Ref<Level19> thisLevel;
  engine::Ref<engine::GameObject> TargetObj;
  int HeartIndex = 0;

  void fields(engine::Fields& f) override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void FailHeart();

 private:
  engine::Routine deafForAWhile();
};

}  // namespace spruce
