/*
 * Runs the cut of one peeled vegetable, from the knife leaving its trigger to the pieces
 * appearing. The knife's mouse events keep mouseReleased current, and the trigger exit weighs it
 * with the state of the peel and the knife before calling TryStartCut. That hides the draggable
 * knife and starts the chopping tweens and sounds. When the crossing ends, cutDone resets both
 * knives, swaps this object for its pieces and peel, and reports the step to the level.
 */
#include "game/levels/level29/Level29CutItem.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/AudioController.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level29/Knife_Controller.h"
#include "game/levels/level29/Level29.h"
#include "game/levels/level29/Lvl29FadeItem.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level29CutItem, m("mouseDown", &Level29CutItem::mouseDown);
                m("mouseUp", &Level29CutItem::mouseUp);
                m("TryStartCut", &Level29CutItem::TryStartCut);)

namespace {
constexpr float kSnap = 0.01f;
constexpr float kChopScaleY = 0.85f;
constexpr float kChopTime = 0.05f;
// At 0.05 s a pass, 100 passes would take 5 s, far longer than the 1.5 s crossing, so the chop is
// still running when cutDone kills it.
constexpr int kChops = 100;
constexpr float kCutTime = 1.5f;
constexpr int kChopSounds = 10;
// Ten sounds 0.125 s apart start between 0 and 1.125 s, so the routine is over before cutDone
// switches this object off at 1.5 s.
constexpr float kChopSoundGap = 0.125f;
constexpr float kPiecesOrderDelay = 0.05f;
constexpr int kPiecesOrder = 50;
}  // namespace

void Level29CutItem::fields(Fields& f) {
  Super::fields(f);
  f("fadeItem", fadeItem);
  f("thisLevel", thisLevel);
  f("knifeTool", knifeTool);
  f("knifeController", knifeController);
  f("knife_Mask", knife_Mask);
  f("CutItemMove", CutItemMove);
  f("wasteItems", wasteItems);
  f("knifeSfx", knifeSfx);
  f("knife_Spos", knife_Spos);
  f("knife_Fpos", knife_Fpos);
  f("eventIndex", eventIndex);
}

void Level29CutItem::validate(std::vector<std::string>& problems) const {
  const std::string me = "Level29CutItem on '" + gameObject().name + "': ";
  if (!fadeItem) problems.push_back(me + "fadeItem is not set");
  if (!knifeTool || !knifeController) problems.push_back(me + "the knife is not set");
  if (!knife_Mask) problems.push_back(me + "knife_Mask (the chopping knife) is not set");
  if (!CutItemMove) problems.push_back(me + "CutItemMove (the pieces) is not set");
  kit::requireSet(problems, me + "wasteItems", wasteItems);
  if (eventIndex < 0 || eventIndex > 5)
    problems.push_back(me + "eventIndex " + std::to_string(eventIndex) + " is not 0-5");
  if (gameObject().activeSelf()) problems.push_back(me + "must start switched off");
}

// The level set in the template wins over the running instance. The result can still be null, so
// cutDone checks it.
Level29* Level29CutItem::level() const {
  return thisLevel ? thisLevel.get() : Level29::instance.get();
}

void Level29CutItem::start() {
  if (Transform* m = knife_Mask.get()) {
    // Read before this vegetable's chop starts squashing the knife; cutDone writes it back.
    chopBaseY_ = m->localScale().y;
    Tweens::localMoveX(m, knife_Spos, kSnap);
  }
  Ref<Level29CutItem> self = this;
  if (BasicDrag* k = knifeTool.get()) {
    // The tokens let onDestroy take exactly these two handlers off the knife again.
    up_ = k->OnMouseUpEvent.add([self] {
      if (Level29CutItem* c = self.get()) c->mouseUp();
    });
    down_ = k->OnMouseDownEvent.add([self] {
      if (Level29CutItem* c = self.get()) c->mouseDown();
    });
  }
}

void Level29CutItem::onDestroy() {
  if (BasicDrag* k = knifeTool.get()) {
    k->OnMouseUpEvent.remove(up_);
    k->OnMouseDownEvent.remove(down_);
  }
}

void Level29CutItem::onTriggerExit2D(Collider2D& other) {
  BasicDrag* knife = knifeTool.get();
  // The knife must leave after being let go. Dragged across and off while held, it cuts nothing;
  // released over the vegetable, it cuts as it leaves on its way home.
  if (isCutCompletd || !knife || &other.gameObject() != &knife->gameObject()) return;
  Knife_Controller* kc = knifeController.get();
  Lvl29FadeItem* peel = fadeItem.get();
  if (!kc || !kc->isCleaned || !peel || !peel->fadeCompleted || !mouseReleased) return;
  TryStartCut();
}

// Makes no checks of its own: the conditions for a cut sit in onTriggerExit2D.
void Level29CutItem::TryStartCut() {
  if (BasicDrag* k = knifeTool.get()) k->gameObject().setActive(false);
  // Set when the cut starts, not when it ends, so a knife exit during the 1.5 s cannot start a
  // second one.
  isCutCompletd = true;
  Transform* m = knife_Mask.get();
  if (m) {
    m->gameObject().setActive(true);
    chop_ = Tweens::scaleY(m, kChopScaleY, kChopTime)
                .setEase(Ease::Linear)
                .setLoops(kChops, LoopType::Yoyo);
    Ref<Level29CutItem> self = this;
    // The end of this crossing, not of the chop, finishes the cut.
    Tweens::localMoveX(m, knife_Fpos, kCutTime).onComplete([self] {
      if (Level29CutItem* c = self.get()) c->cutDone();
    });
  } else {
    // With no chopping knife to move, the same 1.5 s still passes and the vegetable is still cut.
    Tweens::delayedCall(
        kCutTime,
        [self = Ref<Level29CutItem>(this)] {
          if (Level29CutItem* c = self.get()) c->cutDone();
        },
        this);
  }
  startRoutine(chopSounds());
}

Routine Level29CutItem::chopSounds() {
  if (!knifeSfx) co_return;
  for (int i = 0; i < kChopSounds; ++i) {
    kit::safely("chop sound", [this] {
      if (AudioController* a = AudioController::instance.get()) a->PlayAnySfx(2, knifeSfx, 0);
    });
    co_await wait(kChopSoundGap);
  }
}

void Level29CutItem::cutDone() {
  if (Transform* m = knife_Mask.get()) {
    // The chop stops with the cut, so the next vegetable's chop starts from the knife's own
    // height.
    chop_.kill();
    Vec3 s = m->localScale();
    // Only the height goes back, as the chop scales y alone; x returns to the start of the
    // crossing below.
    m->setLocalScale({s.x, chopBaseY_, s.z});
    Vec3 p = m->localPosition();
    m->setLocalPosition({knife_Spos, p.y, p.z});
    m->gameObject().setActive(false);
  }
  if (BasicDrag* k = knifeTool.get()) {
    k->gameObject().setActive(true);
    k->isDragging = false;
  }
  if (Knife_Controller* kc = knifeController.get()) kc->MoveToStartPos();
  kit::setActive(CutItemMove, true);
  gameObject().setActive(false);
  for (auto& w : wasteItems) kit::setActive(w, true);
  // A delayed call, not a routine: this object is off by now.
  Ref<GameObject> pieces = CutItemMove;
  // Holds a Ref to the pieces alone, so it does not depend on this component and does nothing if
  // they are gone.
  Tweens::delayedCall(kPiecesOrderDelay, [pieces] {
    if (GameObject* p = pieces.get())
      if (auto* sr = p->getComponent<SpriteRenderer>()) sr->sortingOrder = kPiecesOrder;
  });
  Level29* l = level();
  if (!l) return;
  if (!oneOnly) {
    oneOnly = true;
    l->raiseHint(3);
  }
  l->sendVegetableEvent(3, eventIndex);
}

}  // namespace spruce
