/*
 * Turns presses into accepted taps: one class finishes on the first, the other on the tap that
 * reaches its total. Both use the same guard and done flag.
 */
#include "game/levels/kit/TapTarget.h"

#include "engine/data/Fields.h"
#include "engine/platform/Input.h"
#include "game/levels/kit/LevelKit.h"

namespace spruce {

SPRUCE_REGISTER(TapTarget)
SPRUCE_REGISTER(CountedTap)

void TapTarget::fields(engine::Fields& f) {
  Super::fields(f);
  f("requireSingleTouch", requireSingleTouch);
  f("OnTapEvent", OnTapEvent);
}

bool TapTarget::tapAllowed() const {
  if (isDone || kit::inputRefused()) return false;
  if (requireSingleTouch && engine::Input::get().touchCount() > 1) return false;
  return true;
}

void TapTarget::onPointerDown() {
  if (!tapAllowed()) return;
  isDone = true;
  tapped();
  OnTapEvent.invoke();
}

void CountedTap::fields(engine::Fields& f) {
  Super::fields(f);
  f("totalTaps", totalTaps);
}

void CountedTap::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (totalTaps < 0) problems.push_back("totalTaps is " + std::to_string(totalTaps));
}

void CountedTap::onPointerDown() {
  if (!tapAllowed() || !canTap) return;
  // Closed before tapCounted, whose default reopens it at once; closing it afterwards would shut
  // out every later tap.
  canTap = false;
  // With totalTaps 3, taps 1 and 2 end here and tap 3 goes on to finish.
  if (++tapsDone < totalTaps) {
    tapCounted();
    return;
  }
  isDone = true;
  lastTap();
  OnTapEvent.invoke();
}

}  // namespace spruce
