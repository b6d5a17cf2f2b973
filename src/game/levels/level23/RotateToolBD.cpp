/*
 * Turns the tool in ParentTool by listening to its press and release events, which start hooks up
 * once. Both turns take kTurnTime and use only the z of the stored rotations.
 */
#include "game/levels/level23/RotateToolBD.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(RotateToolBD, m("RotateParent", &RotateToolBD::RotateParent);
                m("ResetRotatedParent", &RotateToolBD::ResetRotatedParent);)

namespace {
constexpr float kTurnTime = 0.4f;
}

void RotateToolBD::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", ParentTool);
  f("startRot", startRot);
  f("targetRot", targetRot);
}

void RotateToolBD::validate(std::vector<std::string>& problems) const {
  if (!ParentTool) problems.push_back("ParentTool (the held item) is not set");
}

void RotateToolBD::start() {
  BasicDrag* d = ParentTool.get();
  if (!d) return;
  // The handlers stay in the drag's events and are not removed here, so each checks through a Ref
  // that this component still exists before using it.
  Ref<RotateToolBD> self = this;
  d->OnMouseDownEvent.add([self] {
    if (self) self->RotateParent();
  });
  d->OnMouseUpEvent.add([self] {
    if (self) self->ResetRotatedParent();
  });
}

void RotateToolBD::RotateParent() {
  if (BasicDrag* d = ParentTool.get()) Tweens::localRotate(&d->transform(), targetRot.z, kTurnTime);
}

void RotateToolBD::ResetRotatedParent() {
  if (BasicDrag* d = ParentTool.get()) Tweens::localRotate(&d->transform(), startRot.z, kTurnTime);
}

}  // namespace spruce
