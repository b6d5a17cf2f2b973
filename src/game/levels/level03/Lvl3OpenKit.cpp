/*
 * Answers counted taps on a closed case with a wobble or with the opening. A tap below the total
 * runs a tilt sequence on Kit, which ends by calling tapAnimationDone(). The last tap lifts the
 * cap and, when the lift is over, opened() shows the open case and hides the closed one. Clips and
 * the step event go through level() and are skipped when it finds none.
 */
#include "game/levels/level03/Lvl3OpenKit.h"

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level03/Level3.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl3OpenKit)

namespace {
constexpr float kTilt = 3.0f;
constexpr float kTiltInTime = 0.03f;
constexpr float kSwingTime = 0.06f;
constexpr int kSwings = 6;
constexpr float kCapLiftY = 0.46f;
constexpr float kCapLiftTime = 0.5f;
}  // namespace

void Lvl3OpenKit::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("Kit", Kit);
  f("KitCap", KitCap);
  f("Stroke", Stroke);
  f("KitOpened", KitOpened);
}

void Lvl3OpenKit::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!Kit) problems.push_back("Kit is not set");
  if (!KitCap) problems.push_back("KitCap is not set");
  if (!KitOpened) problems.push_back("KitOpened (the open case) is not set");
}

Level3* Lvl3OpenKit::level() const {
  return thisLevel ? thisLevel.get() : Level3::instance.get();
}

void Lvl3OpenKit::tapCounted() {
  Transform* kit = Kit.get();
  Ref<Lvl3OpenKit> self = this;
  auto again = [self] {
    if (Lvl3OpenKit* k = self.get()) k->tapAnimationDone();
  };
  // Without a kit no sequence would ever run the callback, so the end of the animation is reported
  // at once.
  if (!kit) {
    again();
    return;
  }
  Tweens::kill(kit);
  // A killed tween can leave the kit part-way through a tilt, so the angle goes back to 0 before
  // the new swing.
  kit->setLocalRotationZ(0);
  Tweens::sequence(kit)
      .append(Tweens::localRotate(kit, -kTilt, kTiltInTime))
      .append(Tweens::localRotate(kit, kTilt, kSwingTime).setLoops(kSwings, LoopType::Yoyo))
      .append(Tweens::localRotate(kit, 0.0f, kTiltInTime))
      .appendCallback(again);
  if (Level3* l = level()) l->playClip(1, 0);
}

void Lvl3OpenKit::lastTap() {
  kitOpened = true;
  kit::setActive(Stroke, false);
  Ref<Lvl3OpenKit> self = this;
  if (Transform* cap = KitCap.get()) {
    Tweens::kill(cap);
    // The callback holds a Ref and tests it, since the component may be gone when the lift ends.
    Tweens::localMoveY(cap, kCapLiftY, kCapLiftTime).onComplete([self] {
      if (Lvl3OpenKit* k = self.get()) k->opened();
    });
  } else {
    opened();
  }
  Level3* l = level();
  if (l) {
    l->playClip(1, 1);
    kit::sendStepEvent(l->themeWord(), "1");
  }
}

void Lvl3OpenKit::opened() {
  kit::setActive(KitOpened, true);
  Level3* l = level();
  if (l) l->DisableAnimator();
  if (Transform* kit = Kit.get()) kit->gameObject().setActive(false);
  if (l) l->playClip(2, 2);
}

}  // namespace spruce
