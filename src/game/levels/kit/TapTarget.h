#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace spruce {

// A thing the player taps once: a press on its own 2D collider counts only while the game is not
// paused, before it is done and (unless a level says otherwise) with at most one touch down.
// A refused tap is lost, not queued. The tap sets `isDone`, tells the subclass and raises
// `OnTapEvent`, which a template binds to a level method.
class TapTarget : public engine::Component {
  SPRUCE_COMPONENT(TapTarget, engine::Component)

  bool isDone = false;
  bool requireSingleTouch = true;
  engine::Event OnTapEvent;

  void fields(engine::Fields& f) override;
  void onPointerDown() override;

  // The guards above.
  bool tapAllowed() const;

 protected:
  virtual void tapped() {}
};

// A thing the player taps `totalTaps` times. Each tap counts only past the guards above and
// while the previous tap's animation is not running (`canTap` false from a counted tap until the
// subclass calls `tapAnimationDone`); a tap in between is lost. The tap that reaches the total
// sets `isDone`, tells the subclass by `lastTap` and raises `OnTapEvent`; the others go to
// `tapCounted`. A total of 0 or 1 finishes on the first tap.
class CountedTap : public TapTarget {
  SPRUCE_COMPONENT(CountedTap, TapTarget)

  int totalTaps = 3;
  int tapsDone = 0;
  bool canTap = true;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onPointerDown() override;

 protected:
  // A tap below the total; its animation ends with `tapAnimationDone`.
  virtual void tapCounted() { tapAnimationDone(); }
  virtual void lastTap() {}
  void tapAnimationDone() { canTap = true; }
};

}  // namespace spruce
