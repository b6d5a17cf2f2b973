#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace spruce {

class Lvl29PlaceItem;

// The sink water that washes what it meets: a washable item (one of `targetObjs`) that touches
// it while placed is washed.
class Level29_Water : public engine::Component {
  SPRUCE_COMPONENT(Level29_Water, engine::Component)

  std::vector<engine::Ref<engine::GameObject>> targetObjs;
  engine::Ref<Lvl29PlaceItem> item;  // the last one found

  void fields(engine::Fields& f) override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace spruce
