/*
 * Drives one rub surface through its life: switched on, it hooks the tool's press and release and
 * hands its surface over, a delayed setup prepares the mask, and presses and releases then open
 * and close the input. The tool reports back through the heart callback and CompleteScratching,
 * which closes the surface, raises OnComplete and later resets the tool. The flag isDone ends the
 * cycle: once it is set, the press, release, heart and completion handlers return at once, and
 * switching the object on again neither binds nor hands over.
 */
#include "game/levels/kit/ScratchWrapper.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

// Validation looks up the tool's binding by the name "CompleteScratching", so the string here and
// the one in validate must stay the same.
SPRUCE_REGISTER(ScratchWrapper, m("SetupScratch", &ScratchWrapper::SetupScratch);
                m("EnableRemoving", &ScratchWrapper::EnableRemoving);
                m("DisableRemoving", &ScratchWrapper::DisableRemoving);
                m("StepDoneHeart", &ScratchWrapper::StepDoneHeart);
                m("CompleteScratching", &ScratchWrapper::CompleteScratching);
                m("StopFade", &ScratchWrapper::StopFade);)

namespace {
// An unset manager gives an empty pair, so callers can pass PaintManager without testing it before
// Card is read.
ScratchSurface surfaceOfManager(const Ref<RubsheetManager>& m) {
  return {m, m ? m->Card : Ref<Rubsheet>()};
}
}  // namespace

// Run-time state such as isDone, isFading and nextSfxTime is left out, so it starts from the
// defaults in the class.
void ScratchWrapper::fields(Fields& f) {
  Super::fields(f);
  f("Tool", Tool);
  f("surfaceImg", surfaceImg);
  f("toolSfx", toolSfx);
  f("mode", mode);
  f("PaintManager", PaintManager);
  f("eraseProgress", eraseProgress);
  f("BrushScale", BrushScale);
  f("OnComplete", OnComplete);
  f("isCompleted", isCompleted);
}

void ScratchWrapper::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  const std::string me = typeName() + " on '" + gameObject().name + "': ";
  if (!Tool)
    problems.push_back(me + "Tool (its rub tool) is not set");
  else if (!kit::isBound(Tool->OnScratchComplete, this, "CompleteScratching"))
    problems.push_back(me + "its tool's OnScratchComplete does not reach its CompleteScratching");
  if (!surfaceImg) problems.push_back(me + "surfaceImg (the picture rubbed) is not set");
  if (!eraseProgress) problems.push_back(me + "eraseProgress is not set");
  // The chain reports one manager problem at a time: a manager that is switched on hides a missing
  // Card until the first is put right.
  if (!PaintManager)
    problems.push_back(me + "PaintManager (its surface) is not set");
  else if (PaintManager->gameObject().activeSelf())
    problems.push_back(me + "its surface manager must wait switched off until it is handed over");
  else if (!PaintManager->Card)
    problems.push_back(me + "its surface manager has no Card (painter)");
}

// Compares game objects, not colliders, so a second collider on the tool's own object counts as
// the tool, while one on a child object does not.
bool ScratchWrapper::isTool(const Collider2D& other) const {
  const PaintDragNew* t = Tool.get();
  return t && &other.gameObject() == &t->gameObject();
}

void ScratchWrapper::onEnable() {
  if (isDone) return;
  bind();
  SetupScratch();
}

void ScratchWrapper::onDisable() {
  if (!settings_.unbindOnlyWhenDestroyed) unbind();
}

void ScratchWrapper::onDestroy() {
  unbind();
}

// Calling it again while bound adds nothing, so one press never runs EnableRemoving twice. This
// matters with unbindOnlyWhenDestroyed, where the object can be switched on repeatedly without an
// unbind between.
void ScratchWrapper::bind() {
  PaintDragNew* tool = Tool.get();
  if (bound_ || !tool) return;
  Ref<ScratchWrapper> self = this;
  down_ = tool->OnMouseDownEvent.add([self] {
    if (ScratchWrapper* w = self.get()) w->EnableRemoving();
  });
  up_ = tool->OnMouseUpEvent.add([self] {
    if (ScratchWrapper* w = self.get()) w->DisableRemoving();
  });
  // The tokens belong to this tool's events, so it is remembered apart from Tool: unbind still
  // removes them from the right tool if Tool has been reassigned.
  boundTool_ = tool;
  bound_ = true;
}

void ScratchWrapper::unbind() {
  if (!bound_) return;
  if (PaintDragNew* tool = boundTool_.get()) {
    tool->OnMouseDownEvent.remove(down_);
    tool->OnMouseUpEvent.remove(up_);
  }
  bound_ = false;
}

// Runs at each switch-on until the surface is done. The heart callback and the swap are repeated
// each time, since another surface may have taken the tool meanwhile; the picture is wired once.
void ScratchWrapper::SetupScratch() {
  PaintDragNew* tool = Tool.get();
  RubsheetManager* m = PaintManager.get();
  if (!tool || !m) {
    Log::error(typeName() + " on " + gameObject().name + ": no " + (tool ? "surface" : "tool") +
               "; the surface cannot be rubbed");
    return;
  }
  Ref<ScratchWrapper> self = this;
  kit::scratch::setSubComplete(*tool, [self] {
    if (ScratchWrapper* w = self.get()) w->StepDoneHeart();
  });
  kit::scratch::swapSurface(*tool, PaintManager, eraseProgress);
  if (!wired_) {
    wired_ = true;
    SpriteRenderer* r = surfaceImg.get();
    if (m->gameObject().activeSelf() && r && m->SpriteCard.get() != &r->gameObject())
      Log::error(typeName() + " on " + gameObject().name +
                 ": its surface manager was switched on before the hand-over and keeps its own "
                 "picture");
    if (r) {
      m->SpriteCard = &r->gameObject();
      m->ScratchSurfaceSprite = r->sprite();
      // A painter shows its whole picture from its first frame until it is prepared: a
      // paint-on surface stays out of sight until then.
      if (mode == Rubsheet::ScratchMode::Restore && !prepared_) {
        r->setEnabled(false);
        hiddenUntilPrepared_ = true;
      }
    }
    m->gameObject().setActive(true);
  }
  if (!prepared_) scheduleSetup();
}

// At most one setup call waits at a time. With the default 0.25 s, a surface switched on at 0, off
// at 0.1 and on at 0.2 keeps its first call, due at 0.25. If the call comes while the object is
// off, setupPending_ is cleared but prepared_ stays false, so the next switch-on schedules
// another.
void ScratchWrapper::scheduleSetup() {
  if (setupPending_) return;
  setupPending_ = true;
  Ref<ScratchWrapper> self = this;
  Tweens::delayedCall(
      settings_.setupDelay,
      [self] {
        ScratchWrapper* w = self.get();
        if (!w) return;
        w->setupPending_ = false;
        // A surface switched off meanwhile has not had its first frame: it is prepared after
        // it is switched on again.
        if (!w->isDone && w->gameObject().activeInHierarchy()) w->prepareNow();
      },
      this);
}

void ScratchWrapper::prepareNow() {
  RubsheetManager* m = PaintManager.get();
  if (!m || !m->gameObject().activeInHierarchy()) return;
  ScratchSurface s = surfaceOfManager(PaintManager);
  Rubsheet* painter = s.painter.get();
  if (!painter) {
    Log::error(typeName() + " on " + gameObject().name + ": its surface has no painter");
    return;
  }
  const bool restore = mode == Rubsheet::ScratchMode::Restore;
  // Both branches set the mode before the final fill or clear. In Restore, ClearModeFill clears,
  // sets the mode, closes the input and fills; ModeFillOrClear does the same without the first
  // clear. In Erase, the first branch relies on its opening clear, the second clears last.
  if (settings_.setup == Setup::ClearModeFill) {
    painter->ClearInstantly();
    painter->setMode(mode);
    kit::scratch::setInput(s, false);
    if (restore) painter->FillInstantly();
  } else {
    painter->setMode(mode);
    kit::scratch::setInput(s, false);
    if (restore)
      painter->FillInstantly();
    else
      painter->ClearInstantly();
  }
  prepared_ = true;
  if (hiddenUntilPrepared_)
    if (SpriteRenderer* r = surfaceImg.get()) r->setEnabled(true);
  hiddenUntilPrepared_ = false;
  // A tool already held rubs from now on.
  if (PaintDragNew* tool = Tool.get(); tool && bound_ && tool->isDragging) EnableRemoving();
}

// Opens only the two InputEnabled flags, through the bool overload, and leaves IsScratching alone;
// DisableRemoving uses kOff, which also drops IsScratching so the painter stops stamping on
// release.
void ScratchWrapper::EnableRemoving() {
  if (isDone) return;
  ScratchSurface s = surfaceOfManager(PaintManager);
  kit::scratch::setInput(s, true);
  kit::scratch::setBrushScale(s, BrushScale);
}

void ScratchWrapper::DisableRemoving() {
  if (isDone) return;
  kit::scratch::setInput(surfaceOfManager(PaintManager), kit::scratch::kOff);
}

// Once isTool has passed, Tool is known to be set, so it is used without a test. A finished
// surface skips the sound gate but still reports contact, with due false.
void ScratchWrapper::onTriggerStay2D(Collider2D& other) {
  if (!isTool(other)) return;
  bool due = false;
  if (!isDone) {
    const PaintDragNew* tool = Tool.get();
    due = contact_.step(isCompleted ? nullptr : toolSfx, tool->isDragging);
    nextSfxTime = float(contact_.nextTime());
  }
  toolContact(due);
}

void ScratchWrapper::heartAt(Vec3 at) {
  kit::showCompletionHeart(at);
  kit::playShine(at);
}

// Counts only before completion: a sub-completion that arrives after CompleteScratching gives no
// heart.
void ScratchWrapper::StepDoneHeart() {
  if (isDone) return;
  PaintDragNew* tool = Tool.get();
  if (!tool) return;
  Vec3 at = tool->transform().position();
  kit::safely(typeName() + " heart", [&] { heartAt(at); });
}

void ScratchWrapper::CompleteScratching() {
  if (isDone) return;
  // Set before anything is raised, so a handler of OnComplete that leads back here, or to a press
  // or release, finds the surface closed.
  isDone = true;
  PaintDragNew* tool = Tool.get();
  if (tool && settings_.retireToolOnComplete) {
    if (Collider2D* c =
            tool->thisCollider ? tool->thisCollider.get() : tool->getComponent<Collider2D>())
      c->setEnabled(false);
    tool->isDragging = false;
  }
  kit::scratch::setInput(surfaceOfManager(PaintManager), kit::scratch::kOff);
  if (!settings_.completeLogLine.empty()) Log::info(settings_.completeLogLine);
  // Listeners and the subclass hook run while the manager's object has not yet been switched off
  // here; that comes after both.
  OnComplete.invoke();
  completed();
  if (RubsheetManager* m = PaintManager.get()) m->gameObject().setActive(false);
  if (!tool) return;
  Ref<ScratchWrapper> self = this;
  // Not owned by this object: a surface switched off right after it is done still resets
  // its tool.
  Tweens::delayedCall(settings_.resetDelay, [self, t = Ref<PaintDragNew>(tool)] {
    ScratchWrapper* w = self.get();
    PaintDragNew* p = t.get();
    if (!w || !p) return;
    w->resetTool();
  });
}

void ScratchWrapper::resetTool() {
  PaintDragNew* tool = Tool.get();
  if (!tool) return;
  tool->canDrag = false;
  if (Collider2D* c =
          tool->thisCollider ? tool->thisCollider.get() : tool->getComponent<Collider2D>())
    c->setEnabled(settings_.colliderOnAtReset);
  tool->canReturn = true;
  // A listener of OnComplete may already have started the next surface, whose SetupScratch put its
  // own manager on the tool. With the default 0.15 s delay the reset then finds a different
  // manager and leaves that hand-over in place.
  if (tool->PaintManager.get() == PaintManager.get())
    kit::scratch::swapSurface(*tool, Ref<RubsheetManager>(), Ref<EraseProgress>());
  tool->isDone = false;
  tool->canCallComplete = false;
  tool->isProgDone = false;
}

// The flag decides, not the tween: with isFading false an active fadeTween is left running. The
// handle is emptied afterwards, so a later call cannot reach the old tween.
void ScratchWrapper::StopFade() {
  if (!isFading) return;
  if (fadeTween.isActive()) fadeTween.kill(true);
  isFading = false;
  fadeTween = {};
}

namespace kit {
// Covers the link from surface to level; the wrapper's own validate covers the one from tool to
// surface. An unset surface ends the check early because the remaining tests read through it,
// while those two can both report.
void checkWrapper(std::vector<std::string>& problems, const char* name, const ScratchWrapper* w,
                  const Object* level, const char* handler) {
  const std::string me = std::string(name) + ": ";
  if (!w) {
    problems.push_back(me + "its scratch surface is not set");
    return;
  }
  if (w->gameObject().activeSelf())
    problems.push_back(me + "its surface object must wait switched off until its step");
  if (!isBound(w->OnComplete, level, handler))
    problems.push_back(me + "its OnComplete does not reach " + handler);
}
}  // namespace kit

}  // namespace spruce
