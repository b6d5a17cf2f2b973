#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

// One of the items a level counts, dragged onto its own zone (`TargetObj`). `hookDelay` seconds
// after it starts ("HookRelease") its drag takes `PlaceItem` as a release action. Let go over
// the zone with the game running, it is placed: the zone's collider goes off and the zone is
// hidden, the drag is locked and drawn at `placeOrder`, the item's tweens are killed and `fit`
// lays it onto the zone, the place clip plays and `placed` tells the level. Let go anywhere
// else it is the drag's (home again); what it keeps while over the zone is the subclass's
// choice of `holdsReturnOverTarget` or `keepsLookOverTarget`.
class ZonePlacement : public DragPlacement {
  SPRUCE_COMPONENT(ZonePlacement, DragPlacement)

  engine::Ref<engine::GameObject> TargetObj;
  int placeOrder = 0;  // the item's sorting order once placed

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;

  void HookRelease();
  void PlaceItem();

 protected:
  float hookDelay = 0;  // seconds from the start to the release hook
  // Off: from the hook on, the drag raises no release while the game is paused.
  bool releasesWhilePaused = true;
  // The zone in the validator's line, e.g. "the drop zone".
  const char* zoneWord = "the zone";

  bool isTarget(engine::Collider2D& other) const override;
  // Lays the placed item onto its zone (null when it has none). By default: turned to local
  // upright at once, moved to the zone's world position and scaled to its local scale after
  // 0.05 s, each over 0.5 s.
  virtual void fit(engine::Transform& item, const engine::GameObject* zone);
  // The level counts the item (once per item).
  virtual void placed() = 0;
};

}  // namespace spruce
