/*
 * Runs the rub steps of a level, in which a dragged tool erases or restores a surface. Surfaces
 * are first prepared by kind, then starting a step sets their input and ties it to the tool's
 * press and release, and finishing it sends the tool away and settles the surfaces. RubSteps wraps
 * this in a latch for each step, so a step finishes once. Preparation has to come before the
 * start, because it resets the surface and can switch off the input that the start turns on. Tools
 * and surfaces are held by references that may be empty, and the surface helpers then skip the
 * work.
 */
#include "game/levels/kit/ScratchStep.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/levels/kit/LevelKit.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetInput.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce::kit::scratch {

ScratchSurface surfaceOf(const Ref<RubsheetManager>& m) {
  RubsheetManager* r = m.get();
  return {m, r ? r->Card : Ref<Rubsheet>()};
}

bool completesInto(const PaintDragNew& tool, const Object* level, const std::string& method) {
  return kit::isBound(tool.OnScratchComplete, level, method);
}

void fadeCard(const Ref<RubsheetManager>& m, float alpha, float duration, float delay) {
  kit::safely("surface fade", [&] {
    RubsheetManager* r = m.get();
    GameObject* card = r ? r->SpriteCard.get() : nullptr;
    if (SpriteRenderer* sr = card ? card->getComponent<SpriteRenderer>() : nullptr)
      Tweens::fade(sr, alpha, duration).setDelay(delay);
  });
}

void fadeToShare(SpriteRenderer* picture, PaintDragNew* tool, float duration) {
  EraseProgress* reader = tool ? tool->eraseProgress.get() : nullptr;
  if (!picture || !reader) return;
  // Repeated calls while the player rubs replace the running fade instead of piling up. The
  // reader's progress serves directly as the alpha, so 0.4 fades the picture to 0.4.
  Tweens::kill(picture);
  Tweens::fade(picture, reader->GiveProgress(), duration);
}

// The object itself counts as within, and a null inner gives false.
bool within(const GameObject* inner, const GameObject* outer) {
  for (const GameObject* o = inner; o; o = o->parent())
    if (o == outer) return true;
  return false;
}

void checkTool(std::vector<std::string>& problems, const Object* level, const ToolCheck& c) {
  const std::string name = c.name;
  if (!c.tool) problems.push_back(name + " is not set");
  for (auto& [surface, m] : c.surfaces) {
    if (!m || !m->Card) {
      problems.push_back(std::string(surface) + " (with its Card) is not set");
      // The tip test below reads the Card, so a surface without one is reported and skipped.
      continue;
    }
    if (c.tool && !within(m->Card->ToolTip.get(), &c.tool->gameObject()))
      problems.push_back(std::string(surface) + " is not painted at a tip of " + name);
  }
  if (!c.tool) return;
  // Only the first listed surface is compared with the tool's PaintManager, so the order of
  // c.surfaces matters.
  if (!c.surfaces.empty() && c.surfaces.front().second &&
      c.tool->PaintManager.get() != c.surfaces.front().second)
    problems.push_back(name + " measures another surface than " + c.surfaces.front().first);
  if (!c.tool->eraseProgress) problems.push_back(name + " has no eraseProgress to finish by");
  if (!completesInto(*c.tool, level, c.doneMethod))
    problems.push_back(name + "'s OnScratchComplete is not bound to " + c.doneMethod);
}

// Fill goes with Restore and clear goes with Erase; the starting state and the mode must change
// together, or the brush would work against the wrong start.
void prepare(const ScratchSurface& s, SurfaceKind kind) {
  Rubsheet* painter = s.painter.get();
  if (!painter) return;
  if (kind == SurfaceKind::PaintOn) {
    painter->FillInstantly();
    painter->setMode(Rubsheet::ScratchMode::Restore);
  } else {
    painter->ClearInstantly();
    painter->setMode(Rubsheet::ScratchMode::Erase);
  }
}

void setInput(const ScratchSurface& s, bool on) {
  if (RubsheetManager* m = s.manager.get()) m->InputEnabled = on;
  if (Rubsheet* p = s.painter.get()) {
    // The start mark is set only when the painter goes from off to on, so a repeated On during a
    // stroke leaves it alone. The test must come before InputEnabled is overwritten.
    if (on && !p->InputEnabled)
      if (RubsheetInput* in = p->GetCardInput()) in->isStartPosition = true;
    p->InputEnabled = on;
  }
}

void setInput(const ScratchSurface& s, SurfaceInput how) {
  // A value not named here turns input off. IsScratching is a separate switch: plain On leaves it
  // as it was, while OnScratchingOff enables input and clears it.
  bool on = how == SurfaceInput::On || how == SurfaceInput::OnScratchingOff ||
            how == SurfaceInput::OnAndScratching;
  setInput(s, on);
  Rubsheet* p = s.painter.get();
  if (!p) return;
  if (how == SurfaceInput::OnAndScratching) p->IsScratching = true;
  if (how == SurfaceInput::OnScratchingOff || how == SurfaceInput::OffAndScratchingOff)
    p->IsScratching = false;
}

void setBrushScale(const ScratchSurface& s, Vec2 scale) {
  if (Rubsheet* p = s.painter.get()) p->BrushScale = scale;
}

void clearInstantly(const ScratchSurface& s) {
  if (Rubsheet* p = s.painter.get()) p->ClearInstantly();
}

void setCannotBrush(PaintDragNew& tool, bool cannot) {
  tool.cannotBrush = cannot;
}

void setSubComplete(PaintDragNew& tool, std::function<void()> heart) {
  tool.SubCompleteEvent.assign(std::move(heart));
}

void addPressRelease(PaintDragNew& tool, std::function<void()> press,
                     std::function<void()> release) {
  // An empty function is not added, so a caller can hook just the press or just the release.
  if (press) tool.OnMouseDownEvent.add(std::move(press));
  if (release) tool.OnMouseUpEvent.add(std::move(release));
}

void assignPressRelease(PaintDragNew& tool, std::function<void()> press,
                        std::function<void()> release) {
  tool.OnMouseDownEvent.assign(std::move(press));
  tool.OnMouseUpEvent.assign(std::move(release));
}

void stopParticles(PaintDragNew& tool) {
  if (ParticleSystem* p = tool.thisParticles.get()) p->stop();
}

void setToolLive(PaintDragNew& tool, bool live) {
  Collider2D* c = tool.thisCollider.get();
  if (!c) c = tool.getComponent<Collider2D>();
  if (c) c->setEnabled(live);
  tool.canDrag = live;
}

namespace {
void slideIn(PaintDragNew& tool, const SlideIn& slide, bool xOnly = false) {
  // A tween left from an earlier return or exit would pull against the slide.
  Tweens::kill(&tool.transform());
  Tween move = xOnly ? Tweens::localMoveX(&tool.transform(), slide.to.x, slide.duration)
                     : Tweens::localMove(&tool.transform(), slide.to, slide.duration);
  move.setDelay(slide.delay);
  if (slide.eased) move.setEase(slide.ease);
}
}  // namespace

void startStep(PaintDragNew& tool, const ScratchSurface& s, const SlideIn& slide) {
  slideIn(tool, slide);
  // Input goes on at once, even while the tool is still waiting out its delay or sliding in.
  setInput(s, true);
}

void finishStep(PaintDragNew& tool, const ScratchSurface& s, SurfaceKind kind,
                const SendAway& away) {
  sendAway(tool, away);
  // A PaintOn surface began filled; clearing it removes whatever part of that fill the brush left.
  if (kind == SurfaceKind::PaintOn) clearInstantly(s);
}

// The exits are layered, each doing more than the one before: OnlyUndraggable just clears canDrag,
// Stay also switches the tool off, Stop also kills its tweens, and the rest go on to a move. Since
// offOnArrival hangs on that move, the first three leave its object as it is.
void sendAway(PaintDragNew& tool, const SendAway& away, Vec3 point,
              const Ref<GameObject>& offOnArrival) {
  if (away.to == Away::OnlyUndraggable) {
    tool.canDrag = false;
    return;
  }
  setToolLive(tool, false);
  tool.setEnabled(false);
  tool.isDragging = false;
  Transform* t = &tool.transform();
  // A tool that stays keeps its own way home (its return after the finishing release).
  if (away.to == Away::Stay) return;
  Tweens::kill(t);
  // A tool its holder carries off stops where it is.
  if (away.to == Away::Stop) return;
  // Read after the kill, so the coordinates kept below are those where the tool stopped. From (2,
  // 1, -3), DownToY15 ends at (0, -15, -3) and JumpToX10 at (10, 1, -3).
  Vec3 p = t->localPosition();
  Tween move;
  switch (away.to) {
    case Away::Stay:  // handled above
    case Away::Stop:
    case Away::OnlyUndraggable:
    case Away::DownToY15:
      move = Tweens::localMove(t, {0, -15, p.z}, away.duration);
      break;
    case Away::MoveTo:
      move = Tweens::localMove(t, point, away.duration);
      break;
    case Away::MoveX:
      move = Tweens::localMoveX(t, point.x, away.duration);
      break;
    case Away::JumpToX10:
    case Away::JumpToX15: {
      float x = away.to == Away::JumpToX15 ? 15.0f : 10.0f;
      move = Tweens::localJump(t, {x, p.y, p.z}, 1, 1, away.duration);
      break;
    }
  }
  move.setDelay(away.delay);
  if (offOnArrival) {
    // The closure runs after this call has returned, so it holds its own copy of the reference.
    Ref<GameObject> off = offOnArrival;
    move.onComplete([off] { kit::setActive(off, false); });
  }
}

void startStep(const RubStep& step) {
  PaintDragNew* tool = step.tool.get();
  if (!tool) {
    Log::error("rub step: its tool is not set");
    return;
  }
  if (step.slides) slideIn(*tool, step.slide, step.slideXOnly);
  for (auto& o : step.hideAtStart) kit::setActive(o, false);
  // Showing comes after hiding, so an object in both lists ends up on.
  for (auto& o : step.showAtStart) kit::setActive(o, true);
  for (const StepSurface& s : step.surfaces) {
    if (s.atStart) setInput(s.surface, *s.atStart);
    if (s.brushAtStart) setBrushScale(s.surface, *s.brushAtStart);
  }
  // The handlers outlive this call and work on a copy, so later edits to the step's surfaces do
  // not reach them. Starting the same step twice would add a second pair of handlers.
  std::vector<StepSurface> surfaces = step.surfaces;
  tool->OnMouseDownEvent.add([surfaces] {
    if (kit::inputRefused()) return;
    for (const StepSurface& s : surfaces) {
      if (s.onPress) setInput(s.surface, *s.onPress);
      if (s.brushOnPress) setBrushScale(s.surface, *s.brushOnPress);
    }
  });
  // Unlike the press, the release has no pause test: a finger lifted during a pause must still put
  // the surfaces in their release state.
  tool->OnMouseUpEvent.add([surfaces] {
    for (const StepSurface& s : surfaces)
      if (s.onRelease) setInput(s.surface, *s.onRelease);
  });
  if (step.heart) setSubComplete(*tool, step.heart);
}

void finishStep(const RubStep& step) {
  if (PaintDragNew* tool = step.tool.get())
    sendAway(*tool, step.away, step.awayPoint, step.offOnArrival);
  if (step.held) step.held->stop();
  for (const StepSurface& s : step.surfaces) {
    // The release state goes first and whenDone second, so whenDone has the last word where both
    // set the same switch.
    if (step.releaseWhenDone && s.onRelease) setInput(s.surface, *s.onRelease);
    if (s.whenDone) setInput(s.surface, *s.whenDone);
  }
  // Without a fade time, scrub-off surfaces keep their picture as it is and only PaintOn ones are
  // cleared.
  if (!step.fadeScrubOffWhenDone) {
    for (const StepSurface& s : step.surfaces)
      if (s.kind == SurfaceKind::PaintOn && s.clearWhenDone) clearInstantly(s.surface);
    return;
  }
  float fade = *step.fadeScrubOffWhenDone;
  std::vector<StepSurface> surfaces = step.surfaces;
  kit::safely("rub step end: surfaces faded and cleared", [&surfaces, fade] {
    for (const StepSurface& s : surfaces) {
      if (s.kind == SurfaceKind::PaintOn) {
        if (s.clearWhenDone) clearInstantly(s.surface);
        continue;
      }
      RubsheetManager* m = s.surface.manager.get();
      GameObject* card = m ? m->SpriteCard.get() : nullptr;
      SpriteRenderer* sr = card ? card->getComponent<SpriteRenderer>() : nullptr;
      if (!sr) {
        // As a failing guarded block would: the rest of the block is skipped.
        Log::error("rub step end: a scrub-off surface has no SpriteCard picture to fade");
        return;
      }
      Tweens::kill(sr);
      Tweens::fade(sr, 0, fade);
    }
  });
}

// A surface listed in two steps is prepared twice and ends in the state for the later step's kind.
void prepareAll(const std::vector<RubStep>& steps, bool inputOff) {
  for (const RubStep& step : steps)
    for (const StepSurface& s : step.surfaces) {
      prepare(s.surface, s.kind);
      if (inputOff) setInput(s.surface, false);
    }
}

// The two change together: with only one swapped, the tool would work on one surface and finish by
// the progress of another.
void swapSurface(PaintDragNew& tool, const Ref<RubsheetManager>& manager,
                 const Ref<EraseProgress>& reader) {
  tool.PaintManager = manager;
  tool.eraseProgress = reader;
}

void handOver(PaintDragNew& tool, const HandOver& surface, Object* owner) {
  RubsheetManager* m = surface.manager.get();
  if (!m) {
    Log::error("surface hand-over to " + tool.gameObject().name + ": no surface manager");
    return;
  }
  // The picture is set before the manager's object is switched on, so anything that runs on
  // activation already sees the new one.
  if (SpriteRenderer* r = surface.picture.get()) {
    m->SpriteCard = &r->gameObject();
    m->ScratchSurfaceSprite = r->sprite();
  }
  swapSurface(tool, surface.manager, surface.reader);
  m->gameObject().setActive(true);
  ScratchSurface s{surface.manager, m->Card};
  SurfaceKind kind = surface.kind;
  // The delayed preparation also turns input off, so input switched on before prepareDelay has
  // passed would be lost.
  Tweens::delayedCall(
      surface.prepareDelay,
      [s, kind] {
        prepare(s, kind);
        setInput(s, false);
      },
      owner);
}

// Clears the flags of the last finish so the tool can be rubbed again. The component's own enabled
// switch, which sendAway turns off, is left as it is.
void rearm(PaintDragNew& tool) {
  setToolLive(tool, true);
  tool.canReturn = true;
  tool.isDone = false;
  tool.canCallComplete = false;
  tool.isProgDone = false;
}

StepSurface armedSurface(const Ref<RubsheetManager>& m, SurfaceKind kind, Vec2 brush) {
  StepSurface out;
  out.surface = surfaceOf(m);
  out.kind = kind;
  out.atStart = kArmed;
  out.onPress = kLive;
  out.onRelease = kOff;
  // Setting the brush again on press brings back this step's scale if something else changed it
  // since the start.
  out.brushAtStart = out.brushOnPress = brush;
  return out;
}

// Tests the picture's bounding rectangle in x and y only, edges included. With b.x = -1 and b.w =
// 2, x = 1 is inside and x = 1.01 is not.
bool onSurfacePicture(Vec3 point, const Ref<RubsheetManager>& m) {
  const GameObject* card = m ? m->SpriteCard.get() : nullptr;
  const SpriteRenderer* sr = card ? card->getComponent<SpriteRenderer>() : nullptr;
  if (!sr) return false;
  Rect b = sr->bounds();
  return point.x >= b.x && point.x <= b.x + b.w && point.y >= b.y && point.y <= b.y + b.h;
}

void RubSteps::prepareAfterStart(Object* owner, std::vector<Ref<GameObject>> later, bool inputOff) {
  // The closure holds a bare this, so owner must not outlive these RubSteps. The steps are read
  // when the call fires, so entries added during the 0.05 s are prepared too.
  Tweens::delayedCall(
      0.05f,
      [this, later = std::move(later), inputOff] {
        prepareAll(steps, inputOff);
        for (auto& o : later) kit::setActive(o, false);
      },
      owner);
}

void RubSteps::start(size_t i) {
  if (i >= steps.size()) {
    // Messages count from 1: with three steps, index 3 logs that there is no step 4.
    Log::error("rub steps: there is no step " + std::to_string(i + 1));
    return;
  }
  startStep(steps[i]);
}

// The latch belongs to the caller. The result says that the latch was open, not that the step
// finished: the inner call's own answer is dropped.
bool RubSteps::done(size_t i, bool& latch) {
  if (latch) return false;
  latch = true;
  done(i);
  return true;
}

bool RubSteps::done(size_t i) {
  if (i >= steps.size()) {
    Log::error("rub steps: there is no step " + std::to_string(i + 1));
    return false;
  }
  // The list of steps may have grown since the last call, so the flags catch up before they are
  // indexed.
  if (done_.size() < steps.size()) done_.resize(steps.size(), false);
  if (done_[i]) return false;
  // Marked before the finish runs, so a call that comes back here from within it returns false.
  done_[i] = true;
  finishStep(steps[i]);
  return true;
}

}  // namespace spruce::kit::scratch
