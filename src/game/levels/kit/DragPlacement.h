#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace spruce {

class BasicDrag;

// One dragged item headed for one target. It hooks the item's drag (press and release actions),
// tracks whether the item is over its target by the trigger callbacks, and on release tells the
// subclass whether the item may be placed. The subclass says what its target is, locks and tweens
// the item and tells its level.
class DragPlacement : public engine::Component {
  SPRUCE_COMPONENT(DragPlacement, engine::Component)

  engine::Ref<BasicDrag> Tool;
  std::shared_ptr<engine::AudioClip> ToolPlaceClip;  // optional drop sound
  bool isInsideCollider = false;
  bool isPlaced = false;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  void onTriggerExit2D(engine::Collider2D& other) override;

 protected:
  // Whether `other` is this item's target (by reference, or by a kind on it).
  virtual bool isTarget(engine::Collider2D& other) const = 0;
  virtual void enteredTarget(engine::Collider2D& other) {}
  virtual void leftTarget(engine::Collider2D& other) {}

  // On release: over the target and not yet placed.
  bool mayPlace() const { return !isPlaced && isInsideCollider; }

  // Actions on the drag, run in the order added; they stop once this component is gone.
  void addPressAction(std::function<void()> action);
  void addReleaseAction(std::function<void()> action);
  // Replaces every release action of the drag with this one.
  void assignReleaseAction(std::function<void()> action);

  // The drop sound, when set, on effect source 2 at once.
  void playPlaceClip() const;

 private:
  std::function<void()> guarded(std::function<void()> action);
};

}  // namespace spruce
