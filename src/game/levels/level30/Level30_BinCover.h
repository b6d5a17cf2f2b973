#pragma once
#include "engine/core/Object.h"
#include "game/levels/kit/SlideAsideBin.h"

namespace spruce {

class Level30;

// The bin's lid: it slides 0.75 aside while a piece of trash is held and back when it is let go.
class Level30_BinCover : public SlideAsideBin {
  SPRUCE_COMPONENT(Level30_BinCover, SlideAsideBin)

  engine::Ref<Level30> thisLevel;

  void fields(engine::Fields& f) override;

 protected:
  float slideBy() const override { return 0.75f; }
};

}  // namespace spruce
