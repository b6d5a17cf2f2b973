/*
 * Carries out the last stage: the freezer opens, the stand comes out, the product rises clear of
 * it, and the lipstick drops into its case before the level completes. OpenFreezer, StandPlaced
 * and FinalObjPlaced are registered by name and expected in that order, each freeing the piece the
 * next one needs, while FixLipstick is the closing animation that FinalObjPlaced starts after a
 * delay. Sprite orders, mask settings and parents are changed along the way, because the same
 * pieces are seen first inside the mould and later in the case.
 */
#include "game/levels/level32/Level32_Step5.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level32/Level32_Placeitem.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level32_Step5, m("OpenFreezer", &Level32_Step5::OpenFreezer);
                m("StandPlaced", &Level32_Step5::StandPlaced);
                m("FinalObjPlaced", &Level32_Step5::FinalObjPlaced);)

namespace {
constexpr float kRodsFade = 1.0f;
constexpr float kOutDelay = 1.0f, kOutY = -1.31f, kOutTime = 1.0f;
constexpr int kStandSink = 80;
constexpr float kAssembleDelay = 1.2f;
constexpr float kDropY = -1.0f, kDropTime = 1.0f;
constexpr float kOrderDelay = 0.15f;
// The item sits one above the case, so it stays in front of it once both are set.
constexpr int kItemOrder = 51, kCaseOrder = 50;
constexpr float kCaseScale = 0.8f, kCaseTime = 1.0f;
constexpr float kStandAwayX = -10.0f, kStandAwayTime = 0.5f;
// The delay equals kDropTime, so the empty product starts to leave just as the item finishes its
// drop.
constexpr float kProductAwayX = 10.0f, kProductAwayTime = 0.5f, kProductAwayDelay = 1.0f;

// Does nothing when the object or its renderer is missing, so callers may pass an unchecked
// pointer.
void setOrder(GameObject* go, int order) {
  if (go)
    if (auto* sr = go->getComponent<SpriteRenderer>()) sr->sortingOrder = order;
}
// With interaction None, sprite masks no longer clip the picture and it is drawn whole.
void unmask(GameObject* go) {
  if (go)
    if (auto* sr = go->getComponent<SpriteRenderer>())
      sr->setMaskInteraction(SpriteMaskInteraction::None);
}
}  // namespace

void Level32_Step5::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("stand", stand);
  f("fianlProduct", fianlProduct);
  f("topLayer", topLayer);
  f("oldInnerItems", oldInnerItems);
  f("fianltap", fianltap);
  f("lipstickTop", lipstickTop);
  f("door_open", door_open);
  f("door_close", door_close);
  f("btn_on", btn_on);
  f("btn_off", btn_off);
  f("mainLipstick", mainLipstick);
  f("fianlItem", fianlItem);
  f("standItems", standItems);
  f("rods", rods);
  f("tapLid_sfx", tapLid_sfx);
  f("btn_sfx", btn_sfx);
  f("jarPlaced_sfx", jarPlaced_sfx);
}

// Beyond missing references, guards the starting states and the parenting that the animations
// below depend on.
void Level32_Step5::validate(std::vector<std::string>& problems) const {
  kit::requireEach(problems, {{"stand", bool(stand)},
                              {"fianlProduct", bool(fianlProduct)},
                              {"fianlItem", bool(fianlItem)},
                              {"mainLipstick", bool(mainLipstick)},
                              {"door_open", bool(door_open)},
                              {"door_close", bool(door_close)},
                              {"btn_on", bool(btn_on)},
                              {"btn_off", bool(btn_off)}});
  kit::requireSet(problems, "standItems", standItems);
  if (stand)
    if (BasicDrag* d = stand->Tool.get(); d && d->canDrag)
      problems.push_back("the freezer's stand must not be draggable before the door opens");
  // The stand slides away with its holder at the end, not with the whole stage.
  if (stand)
    if (BasicDrag* d = stand->Tool.get(); d && d->transform().parent() == &transform())
      problems.push_back("the freezer's stand needs a holder of its own under the stage");
  if (fianlProduct) {
    // StandPlaced is what reveals the product, and its collider goes live only after it has risen;
    // starting with either on would let the player reach it too soon.
    if (fianlProduct->activeSelf()) problems.push_back("fianlProduct must start switched off");
    if (auto* c = fianlProduct->getComponent<Collider2D>(); !c || c->enabled())
      problems.push_back("fianlProduct needs a collider that starts switched off");
  }
}

void Level32_Step5::OpenFreezer() {
  kit::setActive(door_close, false);
  kit::setActive(door_open, true);
  // Only canDrag is raised here; the drag component and its collider must already be enabled in
  // the stage's data.
  if (stand)
    if (BasicDrag* d = stand->Tool.get()) d->canDrag = true;
  kit::setActive(btn_on, false);
  kit::setActive(btn_off, true);
  if (SpriteRenderer* r = rods.get()) {
    // Any fade still running on the rods would pull the opacity the other way, so it is stopped
    // first.
    Tweens::kill(r);
    Tweens::fade(r, 0.0f, kRodsFade);
  }
  sfx(btn_sfx);
  sendStep(12);
}

// Locks the stand in place and shows the product at once, but the product can be used only 2 s
// later: 1 s of waiting, then 1 s of rising.
void Level32_Step5::StandPlaced() {
  if (stand)
    if (BasicDrag* d = stand->Tool.get()) {
      d->setEnabled(false);
      // The drop that led here may leave the drag marked as running, so the flag is cleared along
      // with the component.
      d->isDragging = false;
      if (auto* c = d->getComponent<Collider2D>()) c->setEnabled(false);
    }
  kit::setActive(fianlProduct, true);
  sfx(jarPlaced_sfx);
  Ref<Level32_Step5> self = this;
  Tweens::delayedCall(
      kOutDelay,
      [self] {
        Level32_Step5* s = self.get();
        if (!s) return;
        kit::setActive(s->oldInnerItems, false);
        kit::setActive(s->topLayer, false);
        if (GameObject* p = s->fianlProduct.get())
          Tweens::localMoveY(&p->transform(), kOutY, kOutTime).onComplete([self] {
            Level32_Step5* st = self.get();
            if (!st) return;
            GameObject* prod = st->fianlProduct.get();
            // The masks are lifted only at the top of the rise; done earlier, parts still inside
            // the mould would show through.
            unmask(prod);
            if (Transform* it = st->fianlItem.get()) unmask(&it->gameObject());
            if (prod)
              if (auto* c = prod->getComponent<Collider2D>()) c->setEnabled(true);
          });
        // Lowers each order by a fixed step instead of setting one value, so the stand's pieces
        // keep their order among themselves: 85 and 83 become 5 and 3. A second call would lower
        // them again.
        for (const auto& r : s->standItems)
          if (SpriteRenderer* sr = r.get()) sr->sortingOrder -= kStandSink;
        setHint(6);
        sendStep(13);
      },
      this);
}

// Shows the tap and the top straight away and leaves them in view for 1.2 s before anything moves.
void Level32_Step5::FinalObjPlaced() {
  kit::setActive(fianltap, true);
  kit::setActive(lipstickTop, true);
  Ref<Level32_Step5> self = this;
  Tweens::delayedCall(
      kAssembleDelay,
      [self] {
        Level32_Step5* s = self.get();
        if (!s) return;
        s->FixLipstick();
        sendStep(14);
      },
      this);
}

// Three movements start together: the item drops, the stand's holder slides left at once, and the
// product leaves to the right after 1 s. The level completes 1.0 + 0.15 + 1.0 = 2.15 s after this
// call.
void Level32_Step5::FixLipstick() {
  sfx(tapLid_sfx);
  Ref<Level32_Step5> self = this;
  if (Transform* item = fianlItem.get()) {
    // Detached so that the slides of the stand and the product can't carry it along while it
    // falls.
    item->gameObject().setParent(nullptr);
    Tweens::moveY(item, kDropY, kDropTime).onComplete([self] {
      Level32_Step5* s = self.get();
      Transform* it = s ? s->fianlItem.get() : nullptr;
      GameObject* lipstick = s ? s->mainLipstick.get() : nullptr;
      if (!it || !lipstick) return;
      // From here the item belongs to the case and follows its move and scaling; the parent must
      // be set before those tweens start.
      it->gameObject().setParent(lipstick);
      Tweens::delayedCall(
          kOrderDelay,
          [self] {
            Level32_Step5* st = self.get();
            if (!st) return;
            if (Transform* i = st->fianlItem.get()) setOrder(&i->gameObject(), kItemOrder);
            GameObject* main = st->mainLipstick.get();
            if (!main) return;
            // The case is ordered after the item, at 50 against 51, and this happens before it
            // moves, so the pair travels already layered.
            setOrder(main, kCaseOrder);
            Tweens::localMove(&main->transform(), {0, 0, 0}, kCaseTime);
            // Move and scale share one duration, so completing on the scale alone also means the
            // case has arrived.
            Tweens::scale(&main->transform(), kCaseScale, kCaseTime).onComplete([self] {
              if (Level32_Step5* sf = self.get())
                if (Level32* l = sf->level()) l->LevelComplete();
            });
          },
          s);
    });
  }
  if (stand)
    if (BasicDrag* d = stand->Tool.get())
      if (Transform* holder = d->transform().parent()) {
        // Moves the holder, not the stand itself, so all that sits under it goes too. validate()
        // refuses a stand placed directly under the stage, since then this would drag the whole
        // stage away.
        Tweens::kill(holder);
        Tweens::localMoveX(holder, kStandAwayX, kStandAwayTime);
      }
  if (GameObject* p = fianlProduct.get())
    Tweens::moveX(&p->transform(), kProductAwayX, kProductAwayTime).setDelay(kProductAwayDelay);
}

}  // namespace spruce
