#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/levels/level01/Lvl1ItemBinType.h"

namespace spruce {

class Lvl1DetectDustbinTarget;

// A dustbin's spot on the floor of level 1. When both spots hold their dustbin the garbage goes
// live.
class Lvl1PlaceDustbin : public engine::Component {
  SPRUCE_COMPONENT(Lvl1PlaceDustbin, engine::Component)

  Lvl1ItemBinType binTargetType = Lvl1ItemBinType::Fruit;
  int FrontSpriteOrder = 0;
  int BackSpriteOrder = -5;
  int MidSpriteOrder = -7;
  // Dustbins standing on any spot; reset when a spot starts.
  static inline int dustBinCount = 0;

  void fields(engine::Fields& f) override;
  void start() override;

  // Stands the dustbin here: its layers take the spot's orders, it jumps on and grows to the
  // spot's scale, then its mouth opens and its heart pops.
  void PlaceDustbin(engine::Transform* dustbin, Lvl1DetectDustbinTarget* detector);
};

}  // namespace spruce
