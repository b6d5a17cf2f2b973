/*
 * Swaps the bottle's standing picture for the squeezed one while it is held, through a HeldEffects
 * object attached to the tool's press and release events. PutDown stops that object when no
 * release will come.
 */
#include "game/levels/level13/Lvl13PickHarpic.h"

#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/levels/kit/LevelKit.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl13PickHarpic, m("PutDown", &Lvl13PickHarpic::PutDown);)

void Lvl13PickHarpic::fields(Fields& f) {
  Super::fields(f);
  f("thisTool", thisTool);
  f("BottlePicked", BottlePicked);
}

void Lvl13PickHarpic::validate(std::vector<std::string>& problems) const {
  if (!thisTool) problems.push_back("Lvl13PickHarpic: thisTool is not set");
  if (!BottlePicked) problems.push_back("Lvl13PickHarpic: BottlePicked is not set");
}

void Lvl13PickHarpic::start() {
  PaintDragNew* tool = thisTool.get();
  if (!tool) return;
  HeldEffects::Spec spec;
  // The tool's renderer is hidden rather than its object, so the tool stays active and the drag
  // can go on.
  spec.hiddenRenderers = {tool->thisSR ? tool->thisSR
                                       : Ref<SpriteRenderer>(tool->getComponent<SpriteRenderer>())};
  spec.shown = {BottlePicked};
  kit::safely("held bottle picture", [&] {
    held_ = HeldEffects::attach(tool->OnMouseDownEvent, tool->OnMouseUpEvent, spec);
  });
  // The squeezed picture starts hidden whatever its state in the template; with no tool set, start
  // returns earlier and leaves it as it was.
  kit::setActive(BottlePicked, false);
}

void Lvl13PickHarpic::PutDown() {
  if (held_) held_->stop();
}

bool Lvl13PickHarpic::picked() const {
  // True only between pick-up and put-down, and false if nothing was ever attached.
  return held_ && held_->running();
}

}  // namespace spruce
