/*
 * Lends the peeler this vegetable's skin to rub off, and ends the peel. After start hands the
 * surface over, pressing and releasing the peeler switch scratching on and off, while
 * onTriggerStay2D plays the contact sound and watches how much is erased. Both that watch and the
 * peeler's own completion event lead to CompletePealing, which takes effect once, sets the
 * fadeCompleted flag that the cut waits for, and moves the peeler to the level's spare surface.
 */
#include "game/levels/level29/Lvl29FadeItem.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/levels/level29/Level29.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/RubsheetManager.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl29FadeItem, m("EnableRemoving", &Lvl29FadeItem::EnableRemoving);
                m("DisableRemoving", &Lvl29FadeItem::DisableRemoving);
                m("CompletePealing", &Lvl29FadeItem::CompletePealing);
                m("StopFade", &Lvl29FadeItem::StopFade);)

namespace {
constexpr float kPrepareDelay = 0.25f;
constexpr float kShowPeeledDelay = 1.0f;
constexpr float kPeeledFadeIn = 0.1f;
constexpr float kLimitFade = 0.5f;
constexpr float kRearmDelay = 1.0f;

// Without a manager the surface gets an empty card rather than a read through null.
ScratchSurface surfaceOf(const Ref<RubsheetManager>& m) {
  return {m, m ? m->Card : Ref<Rubsheet>()};
}
}  // namespace

void Lvl29FadeItem::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("pealerTool", pealerTool);
  f("Tool", Tool);
  f("dustImg", dustImg);
  f("bgSprite", bgSprite);
  f("pealImg", pealImg);
  f("pealerSfx", pealerSfx);
  f("PaintManager", PaintManager);
  f("eraseProgress", eraseProgress);
  f("BrushScale", BrushScale);
  f("fadeCompleted", fadeCompleted);
}

void Lvl29FadeItem::validate(std::vector<std::string>& problems) const {
  const std::string me = "Lvl29FadeItem on '" + gameObject().name + "': ";
  if (!Tool) problems.push_back(me + "Tool (the peeler) is not set");
  if (!dustImg) problems.push_back(me + "dustImg (the skin) is not set");
  if (!PaintManager)
    problems.push_back(me + "PaintManager (its surface) is not set");
  else if (PaintManager->gameObject().activeSelf())
    problems.push_back(me + "its surface must wait switched off until it is handed over");
}

Level29* Lvl29FadeItem::level() const {
  return thisLevel ? thisLevel.get() : Level29::instance.get();
}

void Lvl29FadeItem::start() {
  Ref<Lvl29FadeItem> self = this;
  // fadeCompleted is also a template field: a vegetable that starts out peeled hooks no events and
  // never takes the peeler.
  if (!fadeCompleted) {
    if (PaintDragNew* tool = Tool.get()) {
      down_ = tool->OnMouseDownEvent.add([self] {
        if (Lvl29FadeItem* p = self.get()) p->EnableRemoving();
      });
      up_ = tool->OnMouseUpEvent.add([self] {
        if (Lvl29FadeItem* p = self.get()) p->DisableRemoving();
      });
      complete_ = tool->OnScratchComplete.addListener([self] {
        if (Lvl29FadeItem* p = self.get()) p->CompletePealing();
      });
      kit::scratch::HandOver h;
      h.manager = PaintManager;
      h.reader = eraseProgress;
      h.picture = dustImg;
      h.kind = SurfaceKind::ScrubOff;
      h.prepareDelay = kPrepareDelay;
      kit::scratch::handOver(*tool, h, this);
    } else {
      Log::error("Lvl29FadeItem on " + gameObject().name + ": no peeler; it cannot be peeled");
    }
  }
  // Runs for a vegetable that starts peeled as well. The flesh waits 1 s, well past the 0.25 s
  // prepare delay given to the surface, and fades in over 0.1 s as bgSprite goes off.
  Tweens::delayedCall(
      kShowPeeledDelay,
      [self] {
        Lvl29FadeItem* p = self.get();
        if (!p) return;
        if (SpriteRenderer* r = p->pealImg.get()) {
          r->setEnabled(true);
          Tweens::fade(r, 1.0f, kPeeledFadeIn);
        }
        kit::setActive(p->bgSprite, false);
      },
      this);
}

void Lvl29FadeItem::onDestroy() {
  if (PaintDragNew* tool = Tool.get()) {
    tool->OnMouseDownEvent.remove(down_);
    tool->OnMouseUpEvent.remove(up_);
    tool->OnScratchComplete.removeListener(complete_);
  }
}

void Lvl29FadeItem::EnableRemoving() {
  // The handlers stay on the peeler until onDestroy, so presses meant for a later vegetable still
  // arrive here. isDone keeps them from waking this finished surface.
  if (isDone) return;
  ScratchSurface s = surfaceOf(PaintManager);
  kit::scratch::setInput(s, true);
  kit::scratch::setBrushScale(s, BrushScale);
}

void Lvl29FadeItem::DisableRemoving() {
  if (isDone) return;
  kit::scratch::setInput(surfaceOf(PaintManager), SurfaceInput::OffAndScratchingOff);
}

void Lvl29FadeItem::onTriggerStay2D(Collider2D& other) {
  PaintDragNew* peeler = pealerTool.get();
  if (!peeler || isDone || &other.gameObject() != &peeler->gameObject()) return;
  // The contact step decides more than the sound: progress is read only on calls where it reports
  // sounding.
  const bool sounding = contact_.step(pealerSfx, peeler->isDragging);
  nextPealerSfxTime = float(contact_.nextTime());
  if (!sounding) return;
  EraseProgress* reader = peeler->eraseProgress.get();
  if (!reader || !reader->canMeasure() || limitFadeStarted_) return;
  // A reading equal to the limit already counts as peeled.
  if (reader->GiveProgress() < peeler->eraseLimit) return;
  RubsheetManager* m = peeler->PaintManager.get();
  GameObject* card = m ? m->SpriteCard.get() : nullptr;
  SpriteRenderer* sr = card ? card->getComponent<SpriteRenderer>() : nullptr;
  // Set before the fade, so further contact during its 0.5 s starts no second one. CompletePealing
  // also reads it and then leaves the skin's own fade out.
  limitFadeStarted_ = true;
  Ref<Lvl29FadeItem> self = this;
  // With no card sprite to fade, the peel completes at once.
  if (!sr) {
    CompletePealing();
    return;
  }
  // If the limit is reached at 0 s, the peel completes at 0.5 s and the peeler is re-armed at 1.5
  // s, unless the peeler's own completion event comes first.
  Tweens::fade(sr, 0.0f, kLimitFade).onComplete([self] {
    if (Lvl29FadeItem* p = self.get()) p->CompletePealing();
  });
}

void Lvl29FadeItem::CompletePealing() {
  // Two routes lead here and both can fire for one peel; the first wins.
  if (isDone) return;
  isDone = true;
  ScratchSurface s = surfaceOf(PaintManager);
  kit::scratch::setInput(s, false);
  fadeCompleted = true;
  // The skin goes whichever way the peel ended (the tool's own completion fades the surface
  // it holds at that moment, which may already be the spare).
  if (SpriteRenderer* skin = dustImg.get(); skin && !limitFadeStarted_) {
    limitFadeStarted_ = true;
    Tweens::fade(skin, 0.0f, kLimitFade);
  }
  if (RubsheetManager* m = PaintManager.get()) m->gameObject().setActive(false);
  Level29* l = level();
  PaintDragNew* tool = Tool.get();
  // The peeler must let go of this surface before it is re-armed, or the re-arm would act on the
  // finished vegetable's skin.
  if (tool && l) kit::scratch::swapSurface(*tool, l->rubsheetManager2, l->EraseProgress2);
  if (l && l->CuttingBoardTarget) l->HeartCompletion(l->CuttingBoardTarget->transform().position());
  if (!tool) return;
  // Tied to the level when there is one, so the re-arm does not hang on this vegetable, which may
  // be cut and switched off within the second.
  Tweens::delayedCall(
      kRearmDelay,
      [t = Ref<PaintDragNew>(tool)] {
        if (PaintDragNew* p = t.get()) kit::scratch::rearm(*p);
      },
      l ? static_cast<Object*>(l) : static_cast<Object*>(this));
}

void Lvl29FadeItem::StopFade() {
  if (!isFading) return;
  if (fadeTween.isActive()) fadeTween.kill(true);
  isFading = false;
  fadeTween = {};
}

}  // namespace spruce
