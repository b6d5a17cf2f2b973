#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/ScratchWrapper.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level33;

// A rub surface of level 33 bound to its tool. It is prepared half a second after its object is
// switched on (a scrub-off surface shown whole, a paint-on one hidden), keeps its tool bound
// while hidden and shown again (it lets go of the tool only when destroyed), and leaves the
// tool's collider to the level when done. With `fadeDuringDrag`, rubbing it down to a quarter
// or less fades `fadeOutSp` out and `fadeInSp` in; with `showSpOnDrag`, `spToShow` shows while
// the tool touches it. A paint-on surface's picture stays undrawn until its set-up has hidden it
// (its painter shows it whole on its first frame).
class Level33_ScratchSurface : public ScratchWrapper {
  SPRUCE_COMPONENT(Level33_ScratchSurface, ScratchWrapper)

 public:
  Level33_ScratchSurface();

  static constexpr float kFadeBelow = 0.25f;

  engine::Ref<Level33> thisLevel;
  bool fadeDuringDrag = false;
  engine::Ref<engine::SpriteRenderer> fadeOutSp, fadeInSp;
  bool showSpOnDrag = false;
  engine::Ref<engine::SpriteRenderer> spToShow;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onEnable() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

  // Whether the fades of `fadeDuringDrag` have started.
  bool fadesStarted() const { return fadesStarted_; }

 protected:
  void heartAt(engine::Vec3 at) override;
  void toolContact(bool soundDue) override;

 private:
  void showOnDrag(float alpha);
  bool fadesStarted_ = false;
  bool firstShown_ = false;
};

}  // namespace spruce
