/*
 * Ties small effects to the press and release of a held tool: a lid that slides, air that
 * flickers, a spray and a tilt. Each component passes a pair of captureless callbacks to `hook` in
 * start, which stores the tokens in its `hooks_`, and gives them back through `unhook` in
 * onDestroy. The dryer alone also runs a routine between the two events; the others start a tween
 * or a particle effect and keep no state of their own.
 */
#include "game/levels/level31/Level31_Tools.h"

#include "engine/data/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level31_Creambox)
SPRUCE_REGISTER(Level31_Dryer, m("StartAir", &Level31_Dryer::StartAir);
                m("StopAir", &Level31_Dryer::StopAir);)
SPRUCE_REGISTER(Level31_Shower)
SPRUCE_REGISTER(RotateOnPick)

namespace {
// Works for any tool type that has the two mouse events. A null tool leaves both tokens at 0, and
// `unhook` passes over a null tool in the same way.
template <class Tool, class Self>
void hook(Tool* tool, Self* self, ToolHooks& hooks, void (*press)(Self&), void (*release)(Self&)) {
  if (!tool) return;
  // The callbacks may outlive the component, so they hold a Ref and look the owner up at each
  // event.
  Ref<Self> ref = self;
  hooks.down = tool->OnMouseDownEvent.add([ref, press] {
    if (Self* s = ref.get()) press(*s);
  });
  hooks.up = tool->OnMouseUpEvent.add([ref, release] {
    if (Self* s = ref.get()) release(*s);
  });
}
template <class Tool>
void unhook(Tool* tool, const ToolHooks& hooks) {
  if (!tool) return;
  tool->OnMouseDownEvent.remove(hooks.down);
  tool->OnMouseUpEvent.remove(hooks.up);
}
}  // namespace

// ---------------------------------------------------------------- the cream tub's lid

void Level31_Creambox::fields(Fields& f) {
  Super::fields(f);
  f("parentTool", parentTool);
  f("s_Pos", s_Pos);
  f("t_Pos", t_Pos);
}

void Level31_Creambox::start() {
  hook<PaintDragNew, Level31_Creambox>(
      parentTool.get(), this, hooks_,
      [](Level31_Creambox& c) { Tweens::localMoveY(&c.transform(), c.t_Pos, 0.15f); },
      [](Level31_Creambox& c) {
        // The lid stays up for 0.2 s and then takes 0.15 s to come down, so it is closed 0.35 s
        // after the release.
        Tweens::localMoveY(&c.transform(), c.s_Pos, 0.15f).setDelay(0.2f);
      });
}

void Level31_Creambox::onDestroy() {
  unhook(parentTool.get(), hooks_);
}

// ---------------------------------------------------------------- the dryer's air

void Level31_Dryer::fields(Fields& f) {
  Super::fields(f);
  f("parentTool", parentTool);
  f("air_rendr", air_rendr);
  f("air_1", air_1);
  f("air_2", air_2);
  f("hideOnRelease", hideOnRelease);
}

void Level31_Dryer::start() {
  hook<BasicDrag, Level31_Dryer>(
      parentTool.get(), this, hooks_, [](Level31_Dryer& d) { d.StartAir(); },
      [](Level31_Dryer& d) { d.StopAir(); });
}

void Level31_Dryer::onDestroy() {
  unhook(parentTool.get(), hooks_);
}

void Level31_Dryer::StartAir() {
  // A second press without a release between must not start another routine, or two of them would
  // switch the same sprite.
  if (running_) return;
  running_ = startRoutine(airRoutine());
}

void Level31_Dryer::StopAir() {
  if (running_) stopRoutine(running_);
  running_ = {};
  if (SpriteRenderer* r = air_rendr.get()) {
    // The routine may stop on either picture, so when the air stays visible it is set back to
    // `air_1`.
    r->setEnabled(!hideOnRelease);
    if (!hideOnRelease && air_1) r->setSprite(air_1);
  }
}

Routine Level31_Dryer::airRoutine() {
  SpriteRenderer* r = air_rendr.get();
  if (!r) co_return;
  // A release may have disabled the renderer, so each run enables it again. From the press on,
  // `air_1` shows at 0 s, `air_2` at 0.25 s and `air_1` again at 0.5 s.
  r->setEnabled(true);
  if (air_1) r->setSprite(air_1);
  bool second = false;
  while (true) {
    co_await wait_;
    // The renderer may be destroyed during the wait, so it is fetched anew each time and the
    // routine ends when it is gone.
    if (!(r = air_rendr.get())) co_return;
    second = !second;
    const auto& s = second ? air_2 : air_1;
    // An unset picture leaves the one before it on show.
    if (s) r->setSprite(s);
  }
}

// ---------------------------------------------------------------- the shower's spray

void Level31_Shower::fields(Fields& f) {
  Super::fields(f);
  f("paintDragController", paintDragController);
  f("waterShowerVfx", waterShowerVfx);
}

void Level31_Shower::start() {
  hook<PaintDragNew, Level31_Shower>(
      paintDragController.get(), this, hooks_,
      [](Level31_Shower& s) {
        if (ParticleSystem* p = s.waterShowerVfx.get()) p->play();
      },
      [](Level31_Shower& s) {
        if (ParticleSystem* p = s.waterShowerVfx.get()) p->stop();
      });
}

void Level31_Shower::onDestroy() {
  unhook(paintDragController.get(), hooks_);
}

// ---------------------------------------------------------------- a tilting tool

void RotateOnPick::fields(Fields& f) {
  Super::fields(f);
  f("parentTool", parentTool);
  f("s_Rot", s_Rot);
  f("t_Rot", t_Rot);
}

void RotateOnPick::start() {
  hook<PaintDragNew, RotateOnPick>(
      parentTool.get(), this, hooks_,
      [](RotateOnPick& r) { Tweens::localRotate(&r.transform(), r.t_Rot.z, 0.5f); },
      [](RotateOnPick& r) { Tweens::localRotate(&r.transform(), r.s_Rot.z, 0.5f); });
}

void RotateOnPick::onDestroy() {
  unhook(parentTool.get(), hooks_);
}

}  // namespace spruce
