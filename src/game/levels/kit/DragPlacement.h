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
// the item and tells its level. While the game is paused (the time-out's offer, a pop-up, the
// finish) nothing is placed.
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

  // On release: over the target, not yet placed, and the game not paused.
  bool mayPlace() const;

  // While the unplaced item is over its target its drag does not return home on release
  // (canReturn off) and keeps its look (dontResetItIsInCollider on); leaving the target undoes
  // both. Off by default; a subclass sets it.
  bool holdsReturnOverTarget = false;
  // While the unplaced item is over its target its drag keeps its look
  // (dontResetItIsInCollider on) but still returns home on a release that does not place it;
  // leaving the target undoes that. Off by default; a subclass sets it.
  bool keepsLookOverTarget = false;

  // How an item is carried: straightened on press, laid back on release unless it is about to
  // be placed (over its target with the game running). Rotations are about z, in degrees.
  struct CarryRule {
    float uprightZ = 0;     // while carried
    float lyingZ = 0;       // once let go anywhere else
    float turnTime = 0.4f;  // seconds, both ways
    bool local = false;     // turns the local rotation rather than the world one
    // Lies back on every release, also over the target (an item that settles lying).
    bool lieBackOverTarget = false;
    // Sorting orders: called with true on press, with false on a release that does not place.
    std::function<void(bool carried)> raise;
    // Replaces the drag's press and release actions rather than adding to them.
    bool assign = false;
    // Lies back to the rotation the item had when carry() was called (its start), instead of
    // `lyingZ`.
    bool lieBackToStart = false;
    // Every release, placing or not, puts the drag's sorting orders back (kit::restoreOrders).
    bool restoreOrders = false;
  };
  // Adds the carry rule's press and release actions; the placement check goes after it.
  void carry(CarryRule rule);

  // Actions on the drag, run in the order added; they stop once this component is gone.
  void addPressAction(std::function<void()> action);
  void addReleaseAction(std::function<void()> action);
  // Replace every press or release action of the drag with this one.
  void assignPressAction(std::function<void()> action);
  void assignReleaseAction(std::function<void()> action);

  // The drop sound, when set, on effect source 2 at once.
  void playPlaceClip() const;
  // While the item is over its target, the drag leaves it where it is let go (no return home,
  // no reset); off the target it goes home again.
  void keepWhereLetGo(bool overTarget) const;

 private:
  std::function<void()> guarded(std::function<void()> action);
};

}  // namespace spruce
