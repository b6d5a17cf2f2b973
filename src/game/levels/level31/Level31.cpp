/*
 * Drives the level as a chain of steps in which one handler's end schedules the next StartStep.
 * start waits, records where the box is parked, and enters ItemCollection. StartStep then switches
 * scene objects on and off, unlocks and slides in the new tool, and locks and slides out the
 * previous one. Placement components and rub surfaces report back to the On... handlers, which
 * check the current step, send its event and let steps_ enter the next step 0.5 s later. validate
 * checks the template wiring these steps rely on.
 */
#include "game/levels/level31/Level31.h"

#include <functional>
#include <initializer_list>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/ScratchWrapper.h"
#include "game/levels/level31/Level31_Placeitem.h"
#include "game/levels/level31/Level31_ScratchItem.h"
#include "game/scratch/PaintDragNew.h"

using namespace engine;

namespace spruce {

// The handlers are looked up by these strings, and validate compares some of the same names
// against the surfaces' bindings, so a rename must change the method, the string here, validate
// and the template together. LevelComplete is not declared in Level31 and comes from its base.
SPRUCE_REGISTER(Level31, m("OnHairbrushDragged", &Level31::OnHairbrushDragged);
                m("OnShampooApplied", &Level31::OnShampooApplied);
                m("OnTowelApplied", &Level31::OnTowelApplied);
                m("OnDryerApplied", &Level31::OnDryerApplied);
                m("OnBrushAgainApplied", &Level31::OnBrushAgainApplied);
                m("OnShowerHairCompleted", &Level31::OnShowerHairCompleted);
                m("OnFoamHairCompleted", &Level31::OnFoamHairCompleted);
                m("OnFoamRemovedCompleted", &Level31::OnFoamRemovedCompleted);
                m("OnCreamHairCompleted", &Level31::OnCreamHairCompleted);
                m("OnCreamCleanCompleted", &Level31::OnCreamCleanCompleted);
                m("AniamateShampooTop", &Level31::AniamateShampooTop);
                m("LevelComplete", &Level31::LevelComplete);)

namespace {
using Step = Level31::LevelStep;

constexpr float kFirstStepDelay = 0.25f;
constexpr float kNextStepDelay = 0.5f;
constexpr float kSlideTime = 0.5f;
constexpr float kFinishDelay = 0.5f;
constexpr float kAwayX = -10.0f, kBrushAwayX = 10.0f;
constexpr float kShowerX = -2.3f, kRinseX = -2.31f;
constexpr float kSqueezeTime = 0.25f;
constexpr int kPlacedItemOrder = 90;

// The step event of step value v: "Hair_Step" + (v + 1) + "_Comp".
std::string stepPart(Step s) {
  // The enum counts from 0 and the events from 1: ItemCollection (0) gives "1" and BrushAgainStep
  // (10) gives "11". Renumbering LevelStep therefore changes the events sent.
  return std::to_string(static_cast<int>(s) + 1);
}

void off(std::initializer_list<const Ref<GameObject>*> list) {
  // The list holds pointers to the Refs, so no Ref is copied, and unset ones go through
  // kit::setActive like the others.
  for (const Ref<GameObject>* o : list) kit::setActive(*o, false);
}

// A local slide of x over 0.5 s (the tweens' own ease), switched off at its end when asked.
void slideX(const Ref<GameObject>& o, float x, float delay, bool offAfter = false) {
  // An unset object is skipped. With a delay of 0.25 s the slide ends at 0.75 s, and with offAfter
  // that is also when the object is switched off. The x is local, which equals a world x only
  // because validate demands plain parents.
  GameObject* g = o.get();
  if (!g) return;
  Tween t = Tweens::localMoveX(&g->transform(), x, kSlideTime).setDelay(delay);
  // The callback keeps a Ref and looks it up again at the end, since the object may be gone by the
  // time the slide finishes.
  if (offAfter)
    t.onComplete([r = o] {
      if (GameObject* p = r.get()) p->setActive(false);
    });
}

void fadeTo(const Ref<SpriteRenderer>& r, float alpha, float duration, float delay = 0) {
  if (SpriteRenderer* sr = r.get()) Tweens::fade(sr, alpha, duration).setDelay(delay);
}

Collider2D* colliderOf(GameObject& g) {
  // The collider named by the drag component wins, then the one named by the rub component, and
  // only then one found on the object itself. Locks must switch the collider that takes the input,
  // which need not sit on the tool's own object. The result can be null, so callers test it.
  if (auto* d = g.getComponent<BasicDrag>(); d && d->thisCollider) return d->thisCollider.get();
  if (auto* p = g.getComponent<PaintDragNew>(); p && p->thisCollider) return p->thisCollider.get();
  return g.getComponent<Collider2D>();
}
}  // namespace

void Level31::fields(Fields& f) {
  Super::fields(f);
  f("items", items);
  f("boxTarget", boxTarget);
  // This value survives only when boxTarget is unset; otherwise startRoutine_ overwrites it with
  // the box's own position.
  f("box_sPos", box_sPos);
  f("hairbrush", hairbrush);
  f("hairbrushTarget", hairbrushTarget);
  f("shampooTarget1", shampooTarget1);
  f("shampooTarget2", shampooTarget2);
  f("shampooTarget3", shampooTarget3);
  f("showerTool", showerTool);
  f("showerTool2", showerTool2);
  f("showerTool3", showerTool3);
  f("showerHair", showerHair);
  f("shampooTool", shampooTool);
  f("creamTool", creamTool);
  f("creamToolparent", creamToolparent);
  f("foamTool", foamTool);
  f("foamParent", foamParent);
  f("foamToClean", foamToClean);
  f("creamParent", creamParent);
  f("creamToClean", creamToClean);
  f("wethairs", wethairs);
  f("creamSprite", creamSprite);
  f("foam", foam);
  f("creamToClean_sp", creamToClean_sp);
  f("towelTool", towelTool);
  f("dryerTool", dryerTool);
  f("hairSprite", hairSprite);
  f("hairOpen", hairOpen);
  f("hairWater", hairWater);
  f("hairSpriteCombed", hairSpriteCombed);
  f("hairAfterWash", hairAfterWash);
  f("hairAfterDry", hairAfterDry);
  f("hairAfterDryer", hairAfterDryer);
  f("hairFinal", hairFinal);
  f("hairSpriteAfterBandRemoval", hairSpriteAfterBandRemoval);
  f("shampoBottleTop", shampoBottleTop);
  f("shampoT_1", shampoT_1);
  f("shampoT_2", shampoT_2);
  f("shampooLiquidRenderers", shampooLiquidRenderers);
}

void Level31::awake() {
  Super::awake();
  instance = this;
}

void Level31::start() {
  startRoutine(startRoutine_());
}

Routine Level31::startRoutine_() {
  beginLevel();
  co_await wait(kFirstStepDelay);
  // The box's resting place must be read before StartStep slides the box to x 0. Its x becomes the
  // parking place for most tools: if the box rests at local x 12, the brush, bottle, towel and
  // dryer later leave to x 12 as well.
  if (boxTarget) {
    Vec3 p = boxTarget->transform().localPosition();
    box_sPos = {p.x, p.y};
  }
  if (hairbrushTarget) {
    // Alpha 0 hides these sprites while their objects stay active, and white leaves them untinted
    // once the alpha is raised.
    const Color clear{1, 1, 1, 0};
    for (auto& r : shampooLiquidRenderers)
      if (r) r->setColor(clear);
    for (auto* r : {&hairAfterDry, &hairAfterDryer, &hairFinal})
      if (*r) (*r)->setColor(clear);
  }
  StartStep(Step::ItemCollection);
}

// ---------------------------------------------------------------- lookups

Level31_Placeitem* Level31::placeitemOf(const Ref<GameObject>& o) {
  // The placement component may sit on a child of the tool, so the search covers children too.
  // OnItemPlaced relies on the same layout when it takes the parent of the item's object as the
  // dragged one.
  return o ? o->getComponentInChildren<Level31_Placeitem>(true) : nullptr;
}

std::vector<GameObject*> Level31::shampooSpots() const {
  // Unset spots stay in the list as null, so index k here keeps matching blob k in shampooBlob.
  return {shampooTarget1.get(), shampooTarget2.get(), shampooTarget3.get()};
}

SpriteRenderer* Level31::shampooBlob(int k) const {
  const auto* blob = kit::at(shampooLiquidRenderers, k, "Level31", "shampooLiquidRenderers");
  return blob ? blob->get() : nullptr;
}

// ---------------------------------------------------------------- locks

void Level31::unlockDrag(const Ref<GameObject>& tool, bool killTweens) {
  GameObject* g = tool.get();
  if (!g) return;
  // Mirrors lockDrag: the placement component, the drag component, canDrag and the collider must
  // be turned on together, because lockDrag turned each of them off.
  if (Level31_Placeitem* p = placeitemOf(tool)) p->setEnabled(true);
  auto* d = g->getComponent<BasicDrag>();
  // The bottle's drag component keeps its own enabled state.
  if (d && tool != shampooTool) d->setEnabled(true);
  if (d) d->canDrag = true;
  if (Collider2D* c = colliderOf(*g)) c->setEnabled(true);
  // Stops a slide still running on this tool. Callers must therefore unlock before they start the
  // new slide, or this would kill that one instead.
  if (killTweens) Tweens::kill(&g->transform());
}

void Level31::lockDrag(const Ref<GameObject>& tool) {
  GameObject* g = tool.get();
  if (!g) return;
  if (Level31_Placeitem* p = placeitemOf(tool)) p->setEnabled(false);
  auto* d = g->getComponent<BasicDrag>();
  // The bottle is exempt here as it is in unlockDrag; it is held back by canDrag, its collider and
  // its placement component.
  if (d && tool != shampooTool) d->setEnabled(false);
  if (d) {
    d->canDrag = false;
    // Cleared as well, so a tool locked in the middle of a drag is not still marked as dragged
    // when it is unlocked later.
    d->isDragging = false;
  }
  if (Collider2D* c = colliderOf(*g)) c->setEnabled(false);
}

void Level31::unlockRub(const Ref<GameObject>& tool, bool killTweens) {
  GameObject* g = tool.get();
  if (!g) return;
  // Rub tools carry PaintDragNew instead of BasicDrag and have no placement component to switch,
  // which is why they need their own lock pair.
  if (auto* p = g->getComponent<PaintDragNew>()) {
    p->setEnabled(true);
    p->canDrag = true;
  }
  if (Collider2D* c = colliderOf(*g)) c->setEnabled(true);
  if (killTweens) Tweens::kill(&g->transform());
}

void Level31::lockRub(const Ref<GameObject>& tool) {
  GameObject* g = tool.get();
  if (!g) return;
  if (auto* p = g->getComponent<PaintDragNew>()) {
    p->setEnabled(false);
    p->canDrag = false;
    p->isDragging = false;
  }
  if (Collider2D* c = colliderOf(*g)) c->setEnabled(false);
}

void Level31::setSpots(bool on) {
  for (auto* s : {&shampooTarget1, &shampooTarget2, &shampooTarget3}) kit::setActive(*s, on);
}

// ---------------------------------------------------------------- steps

void Level31::StartStep(LevelStep step) {
  // Entered first, so currentStep and the handlers' checks already see the new step while the
  // scene below is being switched.
  steps_.enter(step);
  // Drag tools, the foam tool and the cream's parent leave to the box's parking x, while the
  // shower tools leave to kAwayX. The last exit of the brush uses kBrushAwayX.
  const float park = box_sPos.x;
  switch (step) {
    case Step::ItemCollection:
      kit::setActive(boxTarget, true);
      slideX(boxTarget, 0, 0);
      // No tweens are killed here, as this is the first step and nothing has been slid yet.
      for (auto& i : items) unlockDrag(i, false);
      off({&hairbrush, &hairbrushTarget, &showerHair, &shampooTool, &foamTool, &creamTool,
           &towelTool, &dryerTool, &foamParent, &creamParent, &foamToClean, &creamToClean,
           &wethairs});
      setSpots(false);
      break;
    case Step::HairbrushStep:
      kit::setActive(hairbrush, true);
      kit::setActive(hairbrushTarget, true);
      unlockDrag(hairbrush, false);
      slideX(hairbrush, 0, 0.25f);
      for (auto& i : items) lockDrag(i);
      slideX(boxTarget, park, 0.25f, true);
      // The box is left out of this list on purpose: its slide switches it off at 0.75 s, and
      // listing it would make it vanish at once. The later lists likewise omit whatever is still
      // sliding out, and a following step's list catches it again.
      off({&showerHair, &shampooTool, &foamTool, &creamTool, &towelTool, &dryerTool, &foamParent,
           &creamParent, &foamToClean, &creamToClean, &wethairs});
      setSpots(false);
      break;
    case Step::ShowerHairStep: {
      kit::setActive(showerHair, true);
      kit::setActive(showerTool, true);
      unlockRub(showerTool, false);
      slideX(showerTool, kShowerX, 0.25f);
      lockDrag(hairbrush);
      slideX(hairbrush, park, 0.25f, true);
      // The combed hair fades out over the same 0.5 s in which the wet hair fades in, so one look
      // blends into the other. Its object goes off only when the fade is done.
      if (SpriteRenderer* combed = hairSpriteCombed.get())
        Tweens::fade(combed, 0, 0.5f).onComplete([r = hairSpriteCombed] {
          if (SpriteRenderer* p = r.get()) p->gameObject().setActive(false);
        });
      kit::setActive(wethairs, true);
      if (wethairs)
        if (auto* sr = wethairs->getComponent<SpriteRenderer>()) Tweens::fade(sr, 1, 0.5f);
      // Already disabled if the band removal swapped the hair; repeated here for the case where
      // that swap was skipped.
      if (SpriteRenderer* h = hairSprite.get()) h->setEnabled(false);
      fadeTo(hairWater, 1, 0.1f);
      off({&boxTarget, &shampooTool, &foamTool, &creamTool, &towelTool, &dryerTool, &foamParent,
           &creamParent, &foamToClean, &creamToClean});
      setSpots(false);
      break;
    }
    case Step::ApplyShampooStep:
      setSpots(true);
      kit::setActive(shampooTool, true);
      unlockDrag(shampooTool, true);
      // Starts after 1 s and arrives at 1.5 s, well after the shower tool, which leaves at once
      // and is gone at 0.5 s.
      slideX(shampooTool, 0, 1.0f);
      lockRub(showerTool);
      slideX(showerTool, kAwayX, 0, true);
      fadeTo(hairWater, 0, 0.5f);
      off({&hairbrush, &boxTarget, &showerHair, &foamTool, &creamTool, &towelTool, &dryerTool,
           &foamParent, &creamParent, &foamToClean, &creamToClean, &hairbrushTarget});
      break;
    case Step::ApplyFoam:
      kit::setActive(foamParent, true);
      kit::setActive(foamTool, true);
      unlockRub(foamTool, false);
      slideX(foamTool, 0, 0.25f);
      lockDrag(shampooTool);
      slideX(shampooTool, park, 0, true);
      if (SpriteRenderer* fm = foam.get()) {
        // An earlier fade on the foam would compete with the new one over the same alpha, so it is
        // stopped first. The new fade begins at 1 s and is complete at 1.1 s.
        Tweens::kill(fm);
        Tweens::fade(fm, 1, 0.1f).setDelay(1.0f);
      }
      off({&hairbrush, &boxTarget, &showerHair, &showerTool, &creamTool, &towelTool, &dryerTool,
           &creamParent, &foamToClean, &creamToClean});
      setSpots(false);
      break;
    case Step::CleanFoam: {
      kit::setActive(foamToClean, true);
      kit::setActive(showerTool2, true);
      unlockRub(showerTool2, false);
      slideX(showerTool2, kRinseX, 0);
      kit::setActive(foamParent, false);
      lockRub(foamTool);
      // Written out instead of using slideX because the foam sprite's object has to go off at the
      // same moment as the tool. Both stay visible during the 0.5 s slide, so foamTool is missing
      // from the list below.
      if (GameObject* ft = foamTool.get())
        Tweens::localMoveX(&ft->transform(), park, kSlideTime)
            .onComplete([t = foamTool, fm = foam] {
              kit::setActive(t, false);
              if (SpriteRenderer* r = fm.get()) r->gameObject().setActive(false);
            });
      // The shampoo blobs go off together with the rubbed foam, and the washed hair is switched on
      // in the same call, so no frame shows the head without either.
      for (auto& blob : shampooLiquidRenderers)
        if (blob) blob->gameObject().setActive(false);
      if (hairAfterWash) hairAfterWash->gameObject().setActive(true);
      fadeTo(hairWater, 1, 0.1f);
      off({&hairbrush, &boxTarget, &shampooTool, &creamTool, &towelTool, &dryerTool, &creamParent,
           &creamToClean});
      setSpots(false);
      break;
    }
    case Step::Cream:
      kit::setActive(creamTool, true);
      unlockRub(creamTool, true);
      // The parent is what slides, while creamTool below it is what gets unlocked. Killing
      // creamTool's tweens in unlockRub therefore does not touch this slide.
      slideX(creamToolparent, 0, 1.0f);
      kit::setActive(creamParent, true);
      lockRub(showerTool2);
      slideX(showerTool2, kAwayX, 0, true);
      fadeTo(hairWater, 0, 0.5f);
      // Waits 1 s, so the cream appears as its tool starts to slide in, and is fully visible at
      // 1.2 s.
      fadeTo(creamSprite, 1, 0.2f, 1.0f);
      off({&hairbrush, &boxTarget, &shampooTool, &foamTool, &towelTool, &dryerTool, &foamParent,
           &foamToClean, &creamToClean});
      setSpots(false);
      break;
    case Step::CleanCream:
      kit::setActive(creamToClean, true);
      kit::setActive(showerTool3, true);
      unlockRub(showerTool3, true);
      slideX(showerTool3, kRinseX, 1.0f);
      lockRub(creamTool);
      // As with the foam tool, two objects must go off when the slide ends: the sliding parent and
      // the surface that was rubbed. The cream sprite's 0.2 s fade is over by then.
      if (GameObject* cp = creamToolparent.get())
        Tweens::localMoveX(&cp->transform(), park, kSlideTime)
            .onComplete([p = creamToolparent, c = creamParent] {
              kit::setActive(p, false);
              kit::setActive(c, false);
            });
      fadeTo(creamSprite, 0, 0.2f);
      fadeTo(creamToClean_sp, 1, 0.25f);
      off({&hairbrush, &boxTarget, &shampooTool, &foamTool, &towelTool, &dryerTool, &foamParent,
           &foamToClean});
      setSpots(false);
      break;
    case Step::DryHairStep:
      // Off since ApplyShampooStep, this target returns here and is kept on through the dryer and
      // the second brushing.
      kit::setActive(hairbrushTarget, true);
      kit::setActive(towelTool, true);
      unlockDrag(towelTool, true);
      slideX(towelTool, 0, 1.0f);
      lockRub(showerTool3);
      slideX(showerTool3, kAwayX, 0, true);
      off({&creamToClean, &hairbrush, &boxTarget, &shampooTool, &foamTool, &creamTool, &dryerTool,
           &foamParent, &creamParent, &foamToClean, &showerHair, &showerTool, &showerTool2,
           &wethairs});
      setSpots(false);
      break;
    case Step::DryerStep:
      kit::setActive(hairbrushTarget, true);
      kit::setActive(dryerTool, true);
      unlockDrag(dryerTool, true);
      slideX(dryerTool, 0, 1.0f);
      lockDrag(towelTool);
      slideX(towelTool, park, 0, true);
      off({&hairbrush, &boxTarget, &shampooTool, &foamTool, &creamTool, &foamParent, &creamParent,
           &foamToClean, &creamToClean, &showerHair, &showerTool, &showerTool2, &showerTool3,
           &wethairs});
      setSpots(false);
      break;
    case Step::BrushAgainStep:
      kit::setActive(hairbrushTarget, true);
      kit::setActive(hairbrush, true);
      unlockDrag(hairbrush, true);
      // The brush already fired once in HairbrushStep. Without this reset its placement component
      // would still count as triggered in this second use.
      if (Level31_Placeitem* p = placeitemOf(hairbrush)) p->hasTriggeredAction = false;
      slideX(hairbrush, 0, 1.0f);
      lockDrag(dryerTool);
      slideX(dryerTool, park, 0, true);
      off({&boxTarget, &shampooTool, &foamTool, &creamTool, &towelTool, &foamParent, &creamParent,
           &foamToClean, &creamToClean, &showerHair, &showerTool, &showerTool2, &showerTool3,
           &wethairs});
      setSpots(false);
      break;
  }
}

void Level31::stepDone(LevelStep step, LevelStep next) {
  sendStepEvent(stepPart(step));
  // The next step is entered 0.5 s from now. Until then the finished step is still current, which
  // is why handlers need a guard against a second report.
  steps_.startAfter(next, kNextStepDelay);
}

// ---------------------------------------------------------------- drag steps

void Level31::OnItemPlaced(Level31_Placeitem& item, const std::string& type) {
  // Other item types share the placement component, so only pins and bands are counted, and only
  // during collection. The comparison is exact and case-sensitive.
  if (!steps_.in(Step::ItemCollection) || (type != "pin" && type != "hairBand")) return;
  ++itemsPlaced;
  ShineCompletion(item.transform().position());
  // Taken now and kept as a Ref: the delayed call runs 0.45 s later and must cope with an item or
  // box that has gone.
  Ref<GameObject> dragged = item.gameObject().parent();
  // The item joins the box at 0.45 s, before HairbrushStep begins at 0.5 s and long before the box
  // starts to leave at 0.75 s. A longer delay could leave the last item behind when the box slides
  // away.
  Tweens::delayedCall(
      0.45f,
      [dragged, box = boxTarget] {
        GameObject* d = dragged.get();
        if (!d) return;
        if (GameObject* b = box.get()) d->setParent(b, true);
        if (auto* drag = d->getComponent<BasicDrag>())
          if (SpriteRenderer* sr =
                  drag->thisSR ? drag->thisSR.get() : d->getComponent<SpriteRenderer>())
            sr->sortingOrder = kPlacedItemOrder;
      },
      this);
  // The count is tested first, so finishOnce is not reached until the last item is in. With four
  // items, the third gives 3 < 4 and returns; swapping the two tests would end the step on the
  // first item.
  if (itemsPlaced < int(items.size()) || !steps_.finishOnce(Step::ItemCollection)) return;
  // The sprite asset serves only as a condition; what is shown is hairOpen, faded in over 1 ms,
  // which looks immediate.
  if (hairSprite && hairSpriteAfterBandRemoval) {
    hairSprite->setEnabled(false);
    fadeTo(hairOpen, 1, 0.001f);
  }
  sendStepEvent(stepPart(Step::ItemCollection));
  // Steps that also move the hint on spell out stepDone's two calls with setHint between them.
  setHint(1);
  steps_.startAfter(Step::HairbrushStep, kNextStepDelay);
}

void Level31::OnHairbrushDragged() {
  if (!steps_.in(Step::HairbrushStep) || hairbrushUsed) return;
  // The step stays current for another 0.5 s, so this flag keeps a repeated report from sending
  // the event and scheduling the next step twice. The other drag handlers use their own flags in
  // the same way.
  hairbrushUsed = true;
  stepDone(Step::HairbrushStep, Step::ShowerHairStep);
}

void Level31::OnShampooApplied() {
  if (!steps_.in(Step::ApplyShampooStep) || shampooUsed) return;
  shampooUsed = true;
  if (shampooTool) ShineCompletion(shampooTool->transform().position());
  stepDone(Step::ApplyShampooStep, Step::ApplyFoam);
}

void Level31::OnTowelApplied() {
  if (!steps_.in(Step::DryHairStep) || towelUsed) return;
  towelUsed = true;
  stepDone(Step::DryHairStep, Step::DryerStep);
}

void Level31::OnDryerApplied() {
  if (!steps_.in(Step::DryerStep) || dryerUsed) return;
  dryerUsed = true;
  stepDone(Step::DryerStep, Step::BrushAgainStep);
}

void Level31::OnBrushAgainApplied() {
  if (!steps_.in(Step::BrushAgainStep) || brushAgainUsed) return;
  // A separate flag from hairbrushUsed, which has been true since the first brushing and would
  // block this step.
  brushAgainUsed = true;
  sendStepEvent(stepPart(Step::BrushAgainStep));
  if (GameObject* b = hairbrush.get()) {
    // The brush is stopped through its collider and drag flags only; unlike lockDrag, this leaves
    // its drag and placement components enabled. It then leaves after the same 0.5 s that is
    // passed to finishLevel.
    if (Collider2D* c = colliderOf(*b)) c->setEnabled(false);
    if (auto* d = b->getComponent<BasicDrag>()) {
      d->isDragging = false;
      d->canDrag = false;
    }
    slideX(hairbrush, kBrushAwayX, kFinishDelay, true);
  }
  finishLevel(kFinishDelay, false);
}

// ---------------------------------------------------------------- rub steps

void Level31::OnShowerHairCompleted() {
  // For rub steps finishOnce is both the check and the mark, so these handlers need no flag of
  // their own.
  if (!steps_.finishOnce(Step::ShowerHairStep)) return;
  sendStepEvent(stepPart(Step::ShowerHairStep));
  setHint(2);
  steps_.startAfter(Step::ApplyShampooStep, kNextStepDelay);
}

void Level31::OnFoamHairCompleted() {
  if (!steps_.finishOnce(Step::ApplyFoam)) return;
  stepDone(Step::ApplyFoam, Step::CleanFoam);
}

void Level31::OnFoamRemovedCompleted() {
  if (!steps_.finishOnce(Step::CleanFoam)) return;
  sendStepEvent(stepPart(Step::CleanFoam));
  setHint(3);
  steps_.startAfter(Step::Cream, kNextStepDelay);
  kit::requestCoffeeBreak(kCoffeeBreakToggle);
}

void Level31::OnCreamHairCompleted() {
  if (!steps_.finishOnce(Step::Cream)) return;
  stepDone(Step::Cream, Step::CleanCream);
}

void Level31::OnCreamCleanCompleted() {
  if (!steps_.finishOnce(Step::CleanCream)) return;
  stepDone(Step::CleanCream, Step::DryHairStep);
}

// ---------------------------------------------------------------- effects

void Level31::AniamateShampooTop() {
  SpriteRenderer* top = shampoBottleTop.get();
  if (!top) return;
  // Either sprite may be unset: without shampoT_2 the top does not change, and without shampoT_1
  // it is not changed back after 0.25 s.
  if (shampoT_2) top->setSprite(shampoT_2);
  Tweens::delayedCall(
      kSqueezeTime,
      [r = shampoBottleTop, s = shampoT_1] {
        if (SpriteRenderer* t = r.get(); t && s) t->setSprite(s);
      },
      this);
}

// ---------------------------------------------------------------- template checks

// What the steps count on: the pins and bands with their drop component into the box, each
// tool's own kind, the three spots and their blobs, each rub surface switched off (with its
// manager) until its step, bound to its tool and reporting to its handler, and the parents of
// everything moved at the origin, unturned and unscaled (positions and turns are taken in the
// world and given back as local ones).
void Level31::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  kit::requireEach(problems, {{"boxTarget", bool(boxTarget)},
                              {"hairbrush", bool(hairbrush)},
                              {"hairbrushTarget", bool(hairbrushTarget)},
                              {"shampooTarget1", bool(shampooTarget1)},
                              {"shampooTarget2", bool(shampooTarget2)},
                              {"shampooTarget3", bool(shampooTarget3)},
                              {"showerTool", bool(showerTool)},
                              {"showerTool2", bool(showerTool2)},
                              {"showerTool3", bool(showerTool3)},
                              {"shampooTool", bool(shampooTool)},
                              {"creamTool", bool(creamTool)},
                              {"creamToolparent", bool(creamToolparent)},
                              {"foamTool", bool(foamTool)},
                              {"towelTool", bool(towelTool)},
                              {"dryerTool", bool(dryerTool)},
                              {"wethairs", bool(wethairs)}});
  if (items.empty()) problems.push_back("items is empty");
  kit::requireSet(problems, "items", items);
  // Three entries, one for each shampoo spot, so that shampooBlob(0) to shampooBlob(2) have
  // something to return.
  kit::requireCount(problems, "shampooLiquidRenderers", shampooLiquidRenderers, 3);
  kit::requireSet(problems, "shampooLiquidRenderers", shampooLiquidRenderers);

  auto kind = [&](const Ref<GameObject>& o, const std::string& name,
                  std::initializer_list<const char*> types) {
    // An unset object is reported by the checks above, so it is passed over here to avoid a second
    // message.
    if (!o) return;
    Level31_Placeitem* p = placeitemOf(o);
    if (!p) {
      problems.push_back(name + " has no Level31_Placeitem");
      return;
    }
    bool ok = false;
    for (const char* t : types) ok = ok || p->itemType == t;
    if (!ok) problems.push_back(name + "'s Level31_Placeitem is a '" + p->itemType + "'");
    // The placement component may sit on a child, so it is the drag's own object that must match
    // the tool. A component pointing at another tool's drag would judge the wrong tool's position.
    if (!p->ParentTool || &p->ParentTool->gameObject() != o.get())
      problems.push_back(name + "'s Level31_Placeitem does not drive its own drag");
  };
  for (size_t k = 0; k < items.size(); ++k)
    kind(items[k], "items[" + std::to_string(k) + "]", {"pin", "hairBand"});
  kind(hairbrush, "hairbrush", {"hairbrush"});
  kind(shampooTool, "shampooTool", {"shampooTool"});
  kind(towelTool, "towelTool", {"towelTool"});
  kind(dryerTool, "dryerTool", {"dryerTool"});

  // Each row ties a surface to the tool that rubs it and to the handler its completion must reach.
  // The Refs are held by reference to this level's members, so the table must not outlive this
  // call.
  struct Surface {
    const char* name;
    const Ref<GameObject>& object;
    const Ref<GameObject>& tool;
    const char* handler;
  };
  const Surface surfaces[] = {
      {"showerHair", showerHair, showerTool, "OnShowerHairCompleted"},
      {"foamParent", foamParent, foamTool, "OnFoamHairCompleted"},
      {"foamToClean", foamToClean, showerTool2, "OnFoamRemovedCompleted"},
      {"creamParent", creamParent, creamTool, "OnCreamHairCompleted"},
      {"creamToClean", creamToClean, showerTool3, "OnCreamCleanCompleted"},
  };
  for (const Surface& s : surfaces) {
    const Level31_ScratchItem* w =
        s.object ? s.object->getComponent<Level31_ScratchItem>() : nullptr;
    kit::checkWrapper(problems, s.name, w, this, s.handler);
    // Skipped when the surface has no wrapper or the tool is unset, as both are covered by earlier
    // checks. Otherwise the wrapper's Tool must live on exactly the object that StartStep unlocks.
    if (w && s.tool && (!w->Tool || &w->Tool->gameObject() != s.tool.get()))
      problems.push_back(std::string(s.name) + "'s Level31_ScratchItem is not bound to its tool");
  }

  auto plainParent = [&](const Ref<GameObject>& o, const std::string& name) {
    const GameObject* g = o.get();
    const GameObject* p = g ? g->parent() : nullptr;
    // An object without a parent passes, since its local and world positions are the same.
    if (!p) return;
    const Transform& t = p->transform();
    Vec3 pos = t.position(), s = t.lossyScale();
    // Small tolerances absorb float rounding. A parent at x 0.5 fails: a tool at world x 3 would
    // have local x 2.5, and giving 3 back as a local value would shift it by 0.5. Only x, y and
    // the turn about z matter here.
    if (std::abs(pos.x) > 1e-4f || std::abs(pos.y) > 1e-4f || std::abs(t.rotationZ()) > 1e-3f ||
        std::abs(s.x - 1) > 1e-4f || std::abs(s.y - 1) > 1e-4f)
      problems.push_back(name + "'s parent '" + p->name +
                         "' is not at the origin, unturned and unscaled");
  };
  for (size_t k = 0; k < items.size(); ++k)
    plainParent(items[k], "items[" + std::to_string(k) + "]");
  // creamToolparent stands in this list in place of creamTool because it is the one StartStep
  // slides. The fallback name merely avoids reading a null Ref, as plainParent returns early for
  // an unset object.
  for (auto* o : {&boxTarget, &hairbrush, &shampooTool, &towelTool, &dryerTool, &showerTool,
                  &showerTool2, &showerTool3, &foamTool, &creamToolparent})
    plainParent(*o, (*o) ? (*o)->name : std::string("a tool"));
}

}  // namespace spruce
