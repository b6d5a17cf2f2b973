#include "game/levels/kit/TapTarget.h"

#include "engine/data/Fields.h"
#include "engine/platform/Input.h"
#include "game/core/GameManager.h"

namespace spruce {

SPRUCE_REGISTER(TapTarget)

void TapTarget::fields(engine::Fields& f) {
  Super::fields(f);
  f("requireSingleTouch", requireSingleTouch);
}

bool TapTarget::tapAllowed() const {
  if (isDone) return false;
  if (GameManager* g = GameManager::instance.get(); g && g->isPaused) return false;
  if (requireSingleTouch && engine::Input::get().touchCount() > 1) return false;
  return true;
}

void TapTarget::onPointerDown() {
  if (!tapAllowed()) return;
  isDone = true;
  tapped();
}

}  // namespace spruce
