/*
 * Swaps a dish's loose pieces for its finished picture after a short delay, both in the same
 * callback so that neither an empty dish nor a doubled one is left between them.
 */
#include "game/levels/level29/Final_Placement.h"

#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Final_Placement, m("SetUpFianlImage", &Final_Placement::SetUpFianlImage);)

namespace {
constexpr float kDelay = 0.45f;
}

void Final_Placement::fields(Fields& f) {
  Super::fields(f);
  f("finalImg", finalImg);
  f("cut_item", cut_item);
}

void Final_Placement::SetUpFianlImage() {
  Tweens::delayedCall(
      kDelay,
      [self = Ref<Final_Placement>(this)] {
        Final_Placement* p = self.get();
        // The component may be gone when the delay ends, so it is looked up again.
        if (!p) return;
        if (SpriteRenderer* r = p->finalImg.get()) r->setEnabled(true);
        kit::setActive(p->cut_item, false);
      },
      this);
}

}  // namespace spruce
