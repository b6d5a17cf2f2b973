/*
 * Shows effects on a tool while it is held. The base class does the work in start: it lets the
 * subclass prepare through beforeAttach, then attaches one HeldEffects to the tool's press and
 * release events. The subclasses only describe, in spec, what to hide, show, tilt or swap. The
 * level ends the effects early through StopHeld when a step is done.
 */
#include "game/levels/level24/Lvl24HeldTools.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl24HeldTool, m("StopHeld", &Lvl24HeldTool::StopHeld);)
SPRUCE_REGISTER(Lvl24Pick)
SPRUCE_REGISTER(Lvl24RotateTool)
SPRUCE_REGISTER(Lvl24ShowerEffect, m("EnableSprite", &Lvl24ShowerEffect::EnableSprite);
                m("DisableSprite", &Lvl24ShowerEffect::DisableSprite);)

namespace {
constexpr float kTurnTime = 0.4f;

// A missing renderer gives an empty Ref, so a spec can be filled without checking each field
// first.
Ref<GameObject> objectOf(const Ref<SpriteRenderer>& r) {
  return r ? Ref<GameObject>(&r->gameObject()) : Ref<GameObject>();
}
}  // namespace

void Lvl24HeldTool::fields(Fields& f) {
  Super::fields(f);
  f("ParentTool", ParentTool);
}

void Lvl24HeldTool::validate(std::vector<std::string>& problems) const {
  if (!ParentTool) problems.push_back("ParentTool is not set");
}

void Lvl24HeldTool::start() {
  PaintDragNew* tool = ParentTool.get();
  if (!tool) return;
  beforeAttach();
  // spec is read once, here, so fields changed after start do not reach the attached effects.
  fx_ = HeldEffects::attach(tool->OnMouseDownEvent, tool->OnMouseUpEvent, spec());
}

void Lvl24HeldTool::StopHeld() {
  // Without a tool nothing was attached, and the call does nothing.
  if (fx_) fx_->stop();
}

void Lvl24Pick::fields(Fields& f) {
  Super::fields(f);
  f("ParentSR", ParentSR);
  f("ChildSR", ChildSR);
}

void Lvl24Pick::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!ParentSR || !ChildSR) problems.push_back("ParentSR and ChildSR must both be set");
  // The pick hides this object while held; if it were the tool's own, pressing would switch off
  // the tool with it.
  if (ParentTool && ParentSR && &ParentSR->gameObject() == &ParentTool->gameObject())
    problems.push_back("ParentSR must be on an object below the tool, not on the tool");
}

HeldEffects::Spec Lvl24Pick::spec() const {
  HeldEffects::Spec s;
  s.hidden = {objectOf(ParentSR)};
  s.shown = {objectOf(ChildSR)};
  return s;
}

void Lvl24RotateTool::fields(Fields& f) {
  Super::fields(f);
  f("startRot", startRot);
  f("targetRot", targetRot);
}

HeldEffects::Spec Lvl24RotateTool::spec() const {
  HeldEffects::Spec s;
  if (ParentTool) s.tilted = &ParentTool->transform();
  // Only z is used; x and y of both rotations have no effect.
  s.tiltZ = targetRot.z;
  s.tiltBackZ = startRot.z;
  s.tiltTime = kTurnTime;
  return s;
}

void Lvl24ShowerEffect::fields(Fields& f) {
  Super::fields(f);
  f("ToolSr", ToolSr);
  f("ToolSrNormal", ToolSrNormal);
  f("ToolSrSelected", ToolSrSelected);
  f("showerSR", showerSR);
}

void Lvl24ShowerEffect::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!ToolSr || !showerSR) problems.push_back("ToolSr and showerSR must both be set");
  if (!ToolSrNormal || !ToolSrSelected)
    problems.push_back("ToolSrNormal and ToolSrSelected must both be set");
  // beforeAttach switches this object off, which would take the tool away at the start.
  if (ParentTool && showerSR && &showerSR->gameObject() == &ParentTool->gameObject())
    problems.push_back("showerSR must be on an object below the tool, not on the tool");
}

void Lvl24ShowerEffect::beforeAttach() {
  // Puts the tool in its resting state, shower hidden and normal sprite set, before the effects
  // attach. The spec itself names only the held sprite.
  DisableSprite();
}

HeldEffects::Spec Lvl24ShowerEffect::spec() const {
  HeldEffects::Spec s;
  s.picture = ToolSr;
  s.heldPicture = ToolSrSelected;
  s.shown = {objectOf(showerSR)};
  return s;
}

void Lvl24ShowerEffect::EnableSprite() {
  // The shower and the sprite are handled apart, here and in DisableSprite, so one still changes
  // when the other is not set.
  if (showerSR) showerSR->gameObject().setActive(true);
  if (ToolSr && ToolSrSelected) ToolSr->setSprite(ToolSrSelected);
}

void Lvl24ShowerEffect::DisableSprite() {
  if (showerSR) showerSR->gameObject().setActive(false);
  if (ToolSr && ToolSrNormal) ToolSr->setSprite(ToolSrNormal);
}

}  // namespace spruce
