#include "game/levels/level17/Lvl17BackWater.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl17BackWater)

namespace {
constexpr float kFullAlpha = 1.0f;
constexpr float kFullScale = 0.466f;
constexpr float kSpreadTime = 7.0f;
// Less than this between two passes is holding still.
constexpr float kMoved = 0.01f;
}  // namespace

void Lvl17BackWater::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", ParentTool);
  f("ToolTarget", ToolTarget);
  f("BackWater", BackWater);
  f("isInsideCollider", isInsideCollider);
  f("isPlaced", isPlaced);
}

void Lvl17BackWater::onEnable() {
  if (PaintDragNew* tool = ParentTool.get()) lastToolAt_ = tool->transform().position();
  startRoutine(spread());
}

bool Lvl17BackWater::spreading() const {
  const PaintDragNew* tool = ParentTool.get();
  if (!tool || !isInsideCollider || !tool->isDragging) return false;
  return Vec3::distance(tool->transform().position(), lastToolAt_) >= kMoved;
}

// The first pass waits too, so the level's own set-up of the water when it shows this object
// (made see-through and small at once) is not killed before it applies.
Routine Lvl17BackWater::spread() {
  while (true) {
    co_await waitTemp;
    SpriteRenderer* water = BackWater.get();
    if (!water) continue;
    Tweens::kill(water);
    Tweens::kill(&water->transform());
    if (spreading()) {
      Tweens::fade(water, kFullAlpha, kSpreadTime);
      Tweens::scale(&water->transform(), kFullScale, kSpreadTime);
    }
    if (PaintDragNew* tool = ParentTool.get()) lastToolAt_ = tool->transform().position();
  }
}

void Lvl17BackWater::onTriggerEnter2D(Collider2D& other) {
  if (!isPlaced && ToolTarget && &other.gameObject() == ToolTarget.get()) isInsideCollider = true;
}

void Lvl17BackWater::onTriggerExit2D(Collider2D& other) {
  if (ToolTarget && &other.gameObject() == ToolTarget.get()) isInsideCollider = false;
}

}  // namespace spruce
