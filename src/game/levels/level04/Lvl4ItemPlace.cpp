/*
 * Settles a released shelf item into its place once mayPlace() agrees. PlacementCheck() locks the
 * drag, starts the tweens, marks the item placed and reports it to the level, first for its row
 * and then for the total. The drag is locked again when the move ends and switched off by a
 * delayed call.
 */
#include "game/levels/level04/Lvl4ItemPlace.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/BasketThrow.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level04/Level4.h"

using namespace engine;

namespace spruce {

// The delayed call in PlacementCheck() uses the name "DisableBasicDrag", so the two strings have
// to stay the same.
SPRUCE_REGISTER(Lvl4ItemPlace, m("PlacementCheck", &Lvl4ItemPlace::PlacementCheck);
                m("DisableBasicDrag", &Lvl4ItemPlace::DisableBasicDrag);)

namespace {
constexpr float kSettleTime = 0.5f;
constexpr float kPlacedZ = 10;
constexpr int kPlacedOrderDrop = 40;
constexpr float kDragOffDelay = 1.0f;
}  // namespace

void Lvl4ItemPlace::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", Tool);  // the item's drag, by the level's own name for it
  f("thisLevel", thisLevel);
  f("ToolTarget", ToolTarget);
}

void Lvl4ItemPlace::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!ToolTarget) problems.push_back("ToolTarget (the item's place) is not set");
}

bool Lvl4ItemPlace::isTarget(Collider2D& other) const {
  return ToolTarget && &other.gameObject() == ToolTarget.get();
}

void Lvl4ItemPlace::lock() {
  BasicDrag* d = Tool.get();
  if (!d) return;
  kit::lockDrag(*d);
  // Empties both events for every listener, not just for this item's own handlers.
  d->OnMouseDownEvent.clear();
  d->OnMouseUpEvent.clear();
}

void Lvl4ItemPlace::PlacementCheck() {
  if (!mayPlace()) return;
  lock();
  Transform* t = &transform();
  Vec3 place = ToolTarget->transform().position();
  Tweens::localRotate(t, 0.0f, kSettleTime);
  Ref<Lvl4ItemPlace> self = this;
  // Only x and y come from the target; z becomes 10 whatever depth the place has.
  Tweens::move(t, {place.x, place.y, kPlacedZ}, kSettleTime).onComplete([self] {
    if (Lvl4ItemPlace* p = self.get()) p->lock();
  });
  isPlaced = true;
  isInsideCollider = false;
  if (Level4* l = thisLevel ? thisLevel.get() : Level4::instance.get()) {
    l->RowItemPlaced(rowNo);
    l->ItemPlaced();
  }
  kit::safely("placed item order", [this] {
    // Lowered by a fixed step and not set to one value, so placed items keep their order among
    // themselves: 50 and 45 become 10 and 5.
    if (auto* sr = getComponent<SpriteRenderer>()) sr->sortingOrder -= kPlacedOrderDrop;
  });
  playPlaceClip();
  invoke("DisableBasicDrag", kDragOffDelay);
}

void Lvl4ItemPlace::DisableBasicDrag() {
  if (BasicDrag* d = Tool.get()) kit::switchOffDrag(*d);
}

}  // namespace spruce
