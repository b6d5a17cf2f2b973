/*
 * Turns a tap on a bowl into a painting stroke and ends the step once enough of the surface is
 * covered. The bowl sets the painter's isTapSelected and calls its press(), so the stroke starts
 * under the same finger. While the drag lasts, update() moves the tip and a routine keeps reading
 * the progress. Reaching the limit only arms canCallComplete; the next release runs CompleteEvent,
 * which leads to CallTheComplete() and OnScratchComplete. OnDragStart() and OnDragEnd() form a
 * pair: the surface input, sound, vibration and routine that one switches on, the other switches
 * off.
 */
#include "game/levels/level12/Lvl12Paint.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "game/core/DragSupport.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/levels/level12/Level12.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl12TapPainter, m("CallTheComplete", &Lvl12TapPainter::CallTheComplete);
                m("ResetState", &Lvl12TapPainter::ResetState);)
SPRUCE_REGISTER(Lvl12SelectPaint, m("ResetSelection", &Lvl12SelectPaint::ResetSelection);)

namespace {
// Zero touches pass as well, so a frame in which the touch count has already dropped to zero still
// reaches the release check in update().
bool oneFinger() {
  return Input::get().touchCount() <= 1;
}
}  // namespace

// ---------------------------------------------------------------- the paint tool

void Lvl12TapPainter::fields(Fields& f) {
  Super::fields(f);
  f("ToolTip", ToolTip);
  f("ToolTipOffset", ToolTipOffset);
  f("PaintManager", PaintManager);
  f("eraseProgress", eraseProgress);
  f("eraseLimit", eraseLimit);
  f("OnScratchComplete", OnScratchComplete);
  f("thisSource", thisSource);
}

void Lvl12TapPainter::validate(std::vector<std::string>& problems) const {
  std::string who = "paint tool '" + gameObject().name + "'";
  kit::requireEach(problems, {{(who + ": ToolTip").c_str(), bool(ToolTip)},
                              {(who + ": PaintManager").c_str(), bool(PaintManager)},
                              {(who + ": eraseProgress").c_str(), bool(eraseProgress)}});
  if (!getComponent<Collider2D>()) problems.push_back(who + " has no painting area (a collider)");
  // HandleDragging() moves ToolTip, so the Card has to point at the same object; otherwise the tip
  // would follow the finger while the paint landed elsewhere.
  if (PaintManager && PaintManager->Card && PaintManager->Card->ToolTip != ToolTip)
    problems.push_back(who + "'s surface paints at another tip than its ToolTip");
  if (PaintManager && PaintManager->InputEnabled)
    problems.push_back(who + "'s surface takes the brush before its bowl is tapped");
}

void Lvl12TapPainter::start() {
  thisCollider = getComponent<Collider2D>();
  thisCamera = drag::gameCamera();
  setSurfaceInput(false);
}

void Lvl12TapPainter::setSurfaceInput(bool on) const {
  kit::scratch::setInput(kit::scratch::surfaceOf(PaintManager), on);
}

void Lvl12TapPainter::onPointerDown() {
  press();
}

void Lvl12TapPainter::press() {
  if (!isTapSelected || !oneFinger() || kit::inputRefused()) return;
  OnDragStart();
  kit::setActive(ToolTip, true);
}

void Lvl12TapPainter::OnDragStart() {
  isDragging = true;
  // The tip is under the finger before the surface takes the brush, so the first stamp lands
  // there and not where the tip was left.
  HandleDragging();
  setSurfaceInput(true);
  if (AudioSource* s = thisSource.get()) kit::safely("paint sound", [s] { s->play(); });
  OnMouseDownEvent.invoke();
  // A poll left from an earlier stroke is stopped first, so at most one routine per tool reads the
  // progress.
  if (Co) stopRoutine(Co);
  Co = startRoutine(ProgressChecking());
  if (VibrationManager* v = VibrationManager::instance.get()) v->StartVibration();
}

void Lvl12TapPainter::OnDragEnd() {
  isDragging = false;
  setSurfaceInput(false);
  if (AudioSource* s = thisSource.get()) kit::safely("paint sound", [s] { s->pause(); });
  OnMouseUpEvent.invoke();
  // Co is already empty when the poll finished by itself, so only a poll that is still waiting
  // gets stopped.
  if (Co) {
    stopRoutine(Co);
    Co = {};
  }
  if (VibrationManager* v = VibrationManager::instance.get()) v->StopVibration();
}

void Lvl12TapPainter::HandleDragging() {
  GameObject* tip = ToolTip.get();
  if (!tip) return;
  Vec3 p = drag::pointerWorldPoint(thisCamera, 0);
  // Only x and y of the offset count and z is fixed at 0: a pointer at (2, 1) with an offset of
  // (0.5, 1) puts the tip at (2.5, 2, 0).
  tip->transform().setPosition({p.x + ToolTipOffset.x, p.y + ToolTipOffset.y, 0});
}

void Lvl12TapPainter::update() {
  if (!isTapSelected) return;
  // A stroke begun at the bowl has no release of its own: a release under a pop-up ends it.
  if (kit::inputRefused()) {
    if (isDragging && Input::get().releasedThisFrame()) endHold();
    return;
  }
  if (!oneFinger()) return;
  if (isDragging) HandleDragging();
  if (Input::get().releasedThisFrame()) release();
}

void Lvl12TapPainter::onPointerUp() {
  // The frame's own release check may have run first: it completed, or ended the drag.
  if (kit::inputRefused()) {
    if (isDragging) endHold();
    return;
  }
  release();
}

// Both update() and onPointerUp() can report the same release. Completion is tested before the
// drag state, and canCallComplete is cleared before the event runs, so the second report cannot
// complete again. In the completing branch CallTheComplete() ends the drag itself.
void Lvl12TapPainter::release() {
  if (!isDone && canCallComplete) {
    canCallComplete = false;
    CompleteEvent.invoke();
    return;
  }
  if (!isTapSelected || !isDragging) return;
  OnDragEnd();
  kit::setActive(ToolTip, false);
}

// Ends the stroke without completing the step. canCallComplete keeps its value, so a tool that had
// already reached its limit completes on a later accepted release.
void Lvl12TapPainter::endHold() {
  if (!isDragging) return;
  OnDragEnd();
  kit::setActive(ToolTip, false);
}

bool Lvl12TapPainter::checkProgress() {
  EraseProgress* p = eraseProgress.get();
  if (!p || !p->canMeasure()) return false;
  float painted = 1;
  if (!safely("paint progress", [&] { painted = p->GiveProgress(); })) return false;
  // The reading falls as the painting goes on, so the step is reached at or below eraseLimit: with
  // 0.8, a reading of 0.85 keeps the poll going and 0.8 ends it.
  if (painted > eraseLimit || isDone) return false;
  canCallComplete = true;
  Ref<Lvl12TapPainter> self = this;
  CompleteEvent.assign([self] {
    if (self) self->CallTheComplete();
  });
  SubCompleteEvent.invoke();
  return true;
}

// The first reading comes at once, the next ones after each waitTemp. Clearing Co at the end tells
// OnDragEnd() that there is nothing left to stop.
Routine Lvl12TapPainter::ProgressChecking() {
  while (!checkProgress()) co_await waitTemp;
  Co = {};
}

// isDone is set before the listeners run, so a listener that leads back here returns at once, and
// checkProgress() no longer arms a completion.
void Lvl12TapPainter::CallTheComplete() {
  if (isDone) return;
  Log::info("Completed Called 1");
  isDone = true;
  OnScratchComplete.invoke();
  OnDragEnd();
  if (AudioSource* s = thisSource.get()) kit::safely("paint sound", [s] { s->pause(); });
  if (VibrationManager* v = VibrationManager::instance.get()) v->StopVibration();
  kit::setActive(ToolTip, false);
}

// ---------------------------------------------------------------- the bowls

void Lvl12SelectPaint::fields(Fields& f) {
  Super::fields(f);
  f("thisTapPainter", thisTapPainter);
  f("objToEnable", objToEnable);
  f("objToDisable", objToDisable);
  f("canSelectPaint", canSelectPaint);
}

void Lvl12SelectPaint::validate(std::vector<std::string>& problems) const {
  if (!thisTapPainter)
    problems.push_back("bowl '" + gameObject().name + "': thisTapPainter is not set");
  if (!getComponent<Collider2D>())
    problems.push_back("bowl '" + gameObject().name + "' has no collider to tap");
}

void Lvl12SelectPaint::show(bool selected) {
  Level12::setAll(objToEnable, selected);
  Level12::setAll(objToDisable, !selected);
}

void Lvl12SelectPaint::onPointerDown() {
  Lvl12TapPainter* painter = thisTapPainter.get();
  if (!canSelectPaint || !painter || !oneFinger() || kit::inputRefused()) return;
  // A second tap on the bowl only deselects: it swaps the objects back and starts no stroke.
  if (painter->isTapSelected) {
    painter->isTapSelected = false;
    show(false);
    return;
  }
  // The selection has to come before press(), which refuses a tool that is not selected.
  painter->isTapSelected = true;
  show(true);
  painter->press();
  painter->isDragging = true;
}

void Lvl12SelectPaint::ResetSelection() {
  if (Lvl12TapPainter* painter = thisTapPainter.get()) painter->isTapSelected = false;
  show(false);
}

}  // namespace spruce
