#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/levels/kit/TapTarget.h"

namespace spruce {

class Level3;

// The closed tool case of level 3: each tap wobbles it, and the tap that reaches `totalTaps`
// lifts its cap and swaps it for the open case. Taps during a wobble are lost.
class Lvl3OpenKit : public CountedTap {
  SPRUCE_COMPONENT(Lvl3OpenKit, CountedTap)

  Lvl3OpenKit() { requireSingleTouch = false; }

  engine::Ref<Level3> thisLevel;
  engine::Ref<engine::Transform> Kit;
  engine::Ref<engine::Transform> KitCap;
  engine::Ref<engine::GameObject> Stroke;     // the tap hint
  engine::Ref<engine::GameObject> KitOpened;  // the open case
  bool& canOpen = canTap;  // the level's name for the kit's busy lock (a wobble running)
  bool kitOpened = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

 protected:
  // A tap below the total wobbles the kit; the last one opens it.
  void tapCounted() override;
  void lastTap() override;

 private:
  Level3* level() const;
  void opened();
};

}  // namespace spruce
