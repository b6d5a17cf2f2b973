/*
 * Raises a rub tool's sprite above the scene while it is held, by tying a HeldEffects object to
 * the tool's press and release events. The order changes themselves happen in that object; this
 * component only configures it, and can stop it early.
 */
#include "game/levels/level13/Lvl13IncreaseOrder.h"

#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/levels/kit/LevelKit.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl13IncreaseOrder, m("ResetOrder", &Lvl13IncreaseOrder::ResetOrder);)

namespace {
constexpr int kHeldOrder = 100;
}

void Lvl13IncreaseOrder::fields(Fields& f) {
  Super::fields(f);
  f("thisTool", thisTool);
}

void Lvl13IncreaseOrder::validate(std::vector<std::string>& problems) const {
  if (!thisTool) problems.push_back("Lvl13IncreaseOrder: thisTool is not set");
}

void Lvl13IncreaseOrder::start() {
  PaintDragNew* tool = thisTool.get();
  if (!tool) return;
  HeldEffects::Spec spec;
  // The tool's own thisSR comes first; the renderer on its object is used only when that is unset.
  spec.raised =
      tool->thisSR ? tool->thisSR : Ref<SpriteRenderer>(tool->getComponent<SpriteRenderer>());
  spec.heldOrder = kHeldOrder;
  kit::safely("held tool order", [&] {
    held_ = HeldEffects::attach(tool->OnMouseDownEvent, tool->OnMouseUpEvent, spec);
  });
}

void Lvl13IncreaseOrder::ResetOrder() {
  // held_ is null when start found no tool, so a reset is then harmless.
  if (held_) held_->stop();
}

bool Lvl13IncreaseOrder::raised() const {
  return held_ && held_->running();
}

}  // namespace spruce
