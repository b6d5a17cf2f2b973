#include "game/levels/kit/ScratchStep.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce::kit::scratch {

// PENDING(rub tool): the bodies marked PENDING call members of PaintDragNew, RubsheetManager and
// Rubsheet that do not exist yet. What they will do is written beside each.

void prepare(const ScratchSurface& s, SurfaceKind kind) {
  // PENDING: kind == PaintOn ? painter.FillInstantly(), painter.Mode = Restore
  //                          : painter.ClearInstantly(), painter.Mode = Erase
  (void)s;
  (void)kind;
}

void setInput(const ScratchSurface& s, bool on) {
  // PENDING: manager.InputEnabled = on; painter.InputEnabled = on
  (void)s;
  (void)on;
}

void setBrushScale(const ScratchSurface& s, Vec2 scale) {
  // PENDING: painter.BrushScale = scale
  (void)s;
  (void)scale;
}

void clearInstantly(const ScratchSurface& s) {
  // PENDING: painter.ClearInstantly()
  (void)s;
}

void setCannotBrush(PaintDragNew& tool, bool cannot) {
  // PENDING: tool.cannotBrush = cannot
  (void)tool;
  (void)cannot;
}

void setSubComplete(PaintDragNew& tool, std::function<void()> heart) {
  // PENDING: tool.SubCompleteEvent.assign(heart)
  (void)tool;
  (void)heart;
}

void addPressRelease(PaintDragNew& tool, std::function<void()> press,
                     std::function<void()> release) {
  // PENDING: tool.OnMouseDownEvent.add(press); tool.OnMouseUpEvent.add(release)
  (void)tool;
  (void)press;
  (void)release;
}

void assignPressRelease(PaintDragNew& tool, std::function<void()> press,
                        std::function<void()> release) {
  // PENDING: tool.OnMouseDownEvent.assign(press); tool.OnMouseUpEvent.assign(release)
  (void)tool;
  (void)press;
  (void)release;
}

void stopParticles(PaintDragNew& tool) {
  // PENDING: if (tool.thisParticles) tool.thisParticles->stop()
  (void)tool;
}

void setToolLive(PaintDragNew& tool, bool live) {
  if (Collider2D* c = tool.getComponent<Collider2D>()) c->setEnabled(live);
  // PENDING: tool.canDrag = live
}

void startStep(PaintDragNew& tool, const ScratchSurface& s, const SlideIn& slide) {
  Tweens::kill(&tool.transform());
  Tweens::localMove(&tool.transform(), slide.to, slide.duration)
      .setDelay(slide.delay)
      .setEase(Ease::OutQuad);
  setInput(s, true);
}

void finishStep(PaintDragNew& tool, const ScratchSurface& s, SurfaceKind kind,
                const SendAway& away) {
  setToolLive(tool, false);
  tool.setEnabled(false);
  tool.isDragging = false;
  Transform* t = &tool.transform();
  Tweens::kill(t);
  Vec3 p = t->localPosition();
  Tweens::localJump(t, {10, p.y, p.z}, 1, 1, away.duration).setDelay(away.delay);
  if (kind == SurfaceKind::PaintOn) clearInstantly(s);
}

}  // namespace spruce::kit::scratch
