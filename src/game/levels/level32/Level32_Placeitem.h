#pragma once
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class Level32;

// A dragged item of level 32 (the beaker, a stand, the dropper, the washer, the lipstick) and
// the target it goes onto. Turned to `finalRotation` while carried and back to its start
// rotation on a miss; let go over `currentTarget` it is locked and tweened onto it and raises
// OnCompleteEvent, which the template binds to its stage. One second later it is free again but
// not draggable, so a stage can send the same item on to another target (the beaker). While the
// game is paused (the time-out's offer, a pop-up) nothing is placed.
class Level32_Placeitem : public DragPlacement {
  SPRUCE_COMPONENT(Level32_Placeitem, DragPlacement)

  engine::Ref<Level32> thisLevel;
  bool tar_disable = false;  // the target is hidden when the item lands on it
  engine::Event OnCompleteEvent;
  bool vibrateOnPlace = false;
  engine::Ref<engine::GameObject> currentTarget;
  engine::Vec3 finalRotation;  // Euler angles held while carried, in degrees
  float startRot = 0;          // the drag object's world rotation at start, in degrees
  engine::Vec3 startPos;       // and its world position
  int layerNo = -10;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  // The item goes to `target` from now on. Having been over the old target counts no more:
  // without this, an item let go anywhere after the change would land on the new target.
  void retarget(const engine::Ref<engine::GameObject>& target);

  void RotateParent();
  void PlaceItem();
  // One renderer at one sorting order.
  void ChangeSpriteLayer(engine::SpriteRenderer* renderer, int order);
  // The item sinks into its own layer (the renderer at `layerNo`, its drag's child renderers
  // above it); a second later the first child renderer fades out and is switched off.
  void ChangeItemLayer(engine::SpriteRenderer* renderer);

 protected:
  bool isTarget(engine::Collider2D& other) const override;
  void enteredTarget(engine::Collider2D& other) override;
  void leftTarget(engine::Collider2D& other) override;

 private:
  void freeAgain();
};

}  // namespace spruce
