#include "game/levels/kit/ScratchStep.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce::kit::scratch {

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
  if (Rubsheet* p = s.painter.get()) p->InputEnabled = on;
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
