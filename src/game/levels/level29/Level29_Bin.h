#pragma once
#include "game/levels/kit/SlideAsideBin.h"

namespace spruce {

// The bin's lid, which slides 1.2 to the left while a peel is held.
class Level29_Bin : public SlideAsideBin {
  SPRUCE_COMPONENT(Level29_Bin, SlideAsideBin)

 protected:
  float slideBy() const override { return 1.2f; }
};

}  // namespace spruce
