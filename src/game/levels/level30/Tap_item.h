#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace spruce {

class Level30;

// A button of the level (the running tap): a press on its collider raises `OnClickeve`, bound in
// the template. Not under a pop-up or the time-out offer.
class Tap_item : public engine::Component {
  SPRUCE_COMPONENT(Tap_item, engine::Component)

  engine::Ref<Level30> thislevel;
  engine::Event OnClickeve;

  void fields(engine::Fields& f) override;
  void onPointerDown() override;
};

}  // namespace spruce
