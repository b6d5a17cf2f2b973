/*
 * Hands the tilting of a tool to a HeldEffects object bound to the tool's press and release
 * events, and lets other code start, stop and query the same tilt by hand. The effect is created
 * in start, so before that, or without a tool, the calls do nothing and tilted gives false.
 */
#include "game/levels/level19/Lvl19RotateParent.h"

#include "engine/data/Fields.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/levels/kit/LevelKit.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl19RotateParent, m("RotateParent", &Lvl19RotateParent::RotateParent);
                m("ResetRotatedParent", &Lvl19RotateParent::ResetRotatedParent);)

namespace {
constexpr float kTurnTime = 0.4f;
}

void Lvl19RotateParent::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", ParentTool);
  f("startRot", startRot);
  f("targetRot", targetRot);
}

void Lvl19RotateParent::validate(std::vector<std::string>& problems) const {
  if (!ParentTool) problems.push_back("Lvl19RotateParent: ParentTool is not set");
}

void Lvl19RotateParent::start() {
  PaintDragNew* tool = ParentTool.get();
  if (!tool) return;
  // The tool lies at startRot; the tilt comes back to it.
  tool->transform().setLocalRotationZ(startRot.z);
  // Only the angle and the time are given here; the way back relies on the rotation set just
  // above.
  HeldEffects::Spec spec;
  spec.tilted = &tool->transform();
  spec.tiltZ = targetRot.z;
  spec.tiltTime = kTurnTime;
  tilt_ = HeldEffects::attach(tool->OnMouseDownEvent, tool->OnMouseUpEvent, spec);
}

void Lvl19RotateParent::RotateParent() {
  if (tilt_) tilt_->start();
}

// Goes through the same effect as the release event, so both ways of ending the tilt share one
// state.
void Lvl19RotateParent::ResetRotatedParent() {
  if (tilt_) tilt_->stop();
}

bool Lvl19RotateParent::tilted() const {
  return tilt_ && tilt_->running();
}

}  // namespace spruce
