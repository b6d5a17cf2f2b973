// Level 1's tutorial hand: on the first play it shows each move, from the thing to pick up to
// where it goes, and teaches the garbage one item at a time.
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level01/Level1.h"
#include "game/levels/level01/Lvl1DetectBin.h"
#include "game/levels/level01/Lvl1DetectDustbinTarget.h"

using namespace engine;

namespace spruce {

namespace {
constexpr float kFingerUp = 95;     // local angle of the finger at rest
constexpr float kFingerDown = 110;  // pressing
constexpr float kFingerTurn = 0.2f;
constexpr float kHandMove = 0.8f;
constexpr double kPanelPoll = 0.1;
}  // namespace

void Level1::playHand(const Ref<Transform>& from, const Ref<Transform>& to) {
  stopRoutine(playHandCo);
  playHandCo = startRoutine(PlayHandAnim(from, to));
}

// Shows the hand at `from`, presses, carries to `to`, lets go; again and again until stopped.
Routine Level1::PlayHandAnim(Ref<Transform> from, Ref<Transform> to) {
  if (!from || !to || !Hand || !HandFinger) co_return;
  Vec3 s = from->position(), t = to->position();
  Hand->gameObject().setActive(false);
  co_await waitShort;
  while (Hand && HandFinger) {
    Tweens::kill(Hand.get());
    Tweens::kill(HandFinger.get());
    Hand->setPosition({s.x, s.y, Hand->position().z});
    Hand->gameObject().setActive(true);
    HandFinger->setLocalRotationZ(kFingerUp);
    co_await waitTap;
    Tweens::localRotate(HandFinger.get(), kFingerDown, kFingerTurn);
    co_await waitShort;
    Tweens::move(Hand.get(), {t.x, t.y, Hand->position().z}, kHandMove);
    co_await waitMove;
    Tweens::localRotate(HandFinger.get(), kFingerUp, kFingerTurn);
    co_await waitShort;
  }
}

void Level1::HideHand() {
  if (Transform* h = Hand.get()) {
    Tweens::kill(h);
    h->gameObject().setActive(false);
  }
  stopRoutine(playHandCo);
  playHandCo = {};
  kit::setActive(HandHolder, true);
}

void Level1::ShowHandHolder() {
  kit::setActive(HandHolder, true);
}

void Level1::HideHandHolder() {
  kit::setActive(HandHolder, false);
}

void Level1::hideHandHolderWhileCarrying(BasicDrag* drag) {
  if (!drag) return;
  Ref<Level1> self = this;
  drag->OnMouseDownEvent.add([self] {
    if (self) self->HideHandHolder();
  });
  drag->OnMouseUpEvent.add([self] {
    if (self) self->ShowHandHolder();
  });
}

void Level1::ShowHandOn2ndDustbin() {
  if (!isTutActive) return;
  setDragLive(DustbinBottleDrag.get(), true);
  auto* det = DustbinBottleDrag
                  ? DustbinBottleDrag->gameObject().getComponent<Lvl1DetectDustbinTarget>()
                  : nullptr;
  if (det && det->isPlaced) return;
  playHand(DustbinBottle, DustbinBottleTarget);
}

// The garbage is taught, and made draggable, one item at a time in list order.
void Level1::ShowHandOnItem() {
  if (!isTutActive) return;
  for (; currentItem < int(AllItemDetectors.size()); ++currentItem) {
    Lvl1DetectBin* det = AllItemDetectors[size_t(currentItem)].get();
    if (!det || det->isPlaced) continue;
    auto* drag = kit::at(AllItemDrags, currentItem, "Level1", "AllItemDrags");
    if (!drag || !*drag) continue;
    stopRoutine(playHandCo);
    setDragLive(drag->get(), true);
    Transform* head = headOf(det->itemType);
    if (!head) {
      Log::error("Level1: no bin mouth of kind " + binTypeName(det->itemType) + " to show");
      return;
    }
    playHand(&det->transform(), head);
    return;
  }
}

void Level1::EnableHandForBrush() {
  if (isTutActive)
    if (Transform* h = HandForBrush.get()) h->gameObject().setActive(true);
}

void Level1::DisableHandForBrush() {
  if (Transform* h = HandForBrush.get()) h->gameObject().setActive(false);
}

// While a pop-up holds the game, the hands step aside.
Routine Level1::HandDisableOnPanels() {
  while (true) {
    GameManager* g = kit::gm();
    bool paused = g && g->isPaused;
    for (auto& o : HandsToDisable) kit::setActive(o, !paused);
    co_await wait(kPanelPoll);
  }
}

}  // namespace spruce
