#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace spruce {

class Level20;

// The bin of level 20: a piece thrown in drops to the mouth's height with the drop sound, then
// sinks to the bottom point, shrinking, seen only inside the bin, and is hidden.
class Lvl20PlaceItem : public engine::Component {
  SPRUCE_COMPONENT(Lvl20PlaceItem, engine::Component)

  engine::Ref<Level20> thisLevel;
  int orderOfSpriteWhilePlacing = -1;
  engine::Ref<engine::Transform> Target;   // the height of the bin's mouth
  engine::Ref<engine::Transform> Target2;  // the bottom point

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void PlaceItem(engine::Transform* item);

 private:
  engine::Routine sink(engine::Ref<engine::Transform> item);
};

}  // namespace spruce
