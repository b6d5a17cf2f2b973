/*
 * Throws one fruit per accepted tap and sends the basket off after the last. currentCount is both
 * the number thrown and the index of the next fruit and its place. It advances even when that
 * fruit or place is unset, so a gap costs a tap without blocking the count. The virtual hooks hand
 * each stage to the subclass.
 */
#include "game/levels/kit/FruitBasket.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(FruitThrowBasket)

void FruitThrowBasket::fields(Fields& f) {
  Super::fields(f);
  f("FruitMain", FruitMain);
  f("FruitBasket", FruitBasket);
  f("FruitsTargets", FruitsTargets);
}

void FruitThrowBasket::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!FruitBasket) problems.push_back("FruitBasket (the basket) is not set");
  kit::requireSet(problems, "FruitsTargets", FruitsTargets);
  if (FruitsTargets.empty()) problems.push_back("FruitsTargets is empty: no fruit to throw");
  if (int(FruitsTargets.size()) != fruitCount())
    problems.push_back("FruitsTargets has " + std::to_string(FruitsTargets.size()) +
                       " places for " + std::to_string(fruitCount()) + " fruits");
  for (int k = 0; k < fruitCount(); ++k)
    if (!fruit(k)) problems.push_back("fruit " + std::to_string(k) + " is not set");
}

void FruitThrowBasket::slideIn() {
  Transform* basket = FruitBasket.get();
  if (!basket) return;
  Tweens::kill(basket);
  basket->setLocalPosition(style.startAt);
  Tweens::localMoveX(basket, style.inX, style.slideTime).setEase(style.inEase);
}

void FruitThrowBasket::onPointerDown() {
  if (kit::inputRefused() || isDone) return;
  throwNext();
}

void FruitThrowBasket::throwNext() {
  if (Transform* basket = FruitBasket.get()) {
    // Ends the pulse of the tap before, so quick taps each start again from tapScale instead of
    // stacking tweens.
    Tweens::kill(basket);
    basket->setLocalScale(Vec3{1, 1, 1} * style.tapScale);
    // With the defaults, two yoyo loops take the scale from 0.466 to 0.5 and back to 0.466.
    Tweens::scale(basket, style.pulseScale, style.pulseTime)
        .setLoops(style.pulseLoops, LoopType::Yoyo);
  }
  int k = currentCount;
  auto* place = kit::at(FruitsTargets, k, gameObject().name, "FruitsTargets");
  Transform* f = k < fruitCount() ? fruit(k) : nullptr;
  if (f && place && *place) {
    Tweens::kill(f);
    if (style.reparentOnThrow && FruitMain) f->setParent(FruitMain.get());
    Tweens::jump(f, (*place)->position(), style.jumpPower, 1, style.flightTime);
    thrown(k);
  }
  ++currentCount;
  // With three places, the first two taps return here and the third goes on to the leave.
  if (currentCount < int(FruitsTargets.size())) {
    moreToThrow();
    return;
  }
  isDone = true;
  if (Transform* basket = FruitBasket.get()) {
    // Stops the pulse begun above, so the slide out is the basket's one tween.
    Tweens::kill(basket);
    Tweens::localMoveX(basket, style.outX, style.leaveTime).setEase(style.outEase);
  }
  lastThrown();
}

}  // namespace spruce
