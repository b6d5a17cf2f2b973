/*
 * Makes a dropped dustbin jump onto its spot and opens its mouth when it lands. Both spots share
 * one static count, and the drop that brings it to two tells Level1 to make the garbage live.
 */
#include "game/levels/level01/Lvl1PlaceDustbin.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/VibrationManager.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level01/Level1.h"
#include "game/levels/level01/Lvl1DetectDustbinTarget.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl1PlaceDustbin)

namespace {
constexpr float kJumpPower = 0.2f;
constexpr float kSetDownTime = 0.5f;
constexpr float kHeartScale = 0.33f;
constexpr float kHeartTime = 0.2f;
}  // namespace

void Lvl1PlaceDustbin::fields(Fields& f) {
  Super::fields(f);
  f("binTargetType", binTargetType);
  f("FrontSpriteOrder", FrontSpriteOrder);
  f("BackSpriteOrder", BackSpriteOrder);
  f("MidSpriteOrder", MidSpriteOrder);
}

void Lvl1PlaceDustbin::start() {
  // The count is static and outlives the spots, so without this reset a replay would start from
  // the old total.
  dustBinCount = 0;
}

void Lvl1PlaceDustbin::PlaceDustbin(Transform* dustbin, Lvl1DetectDustbinTarget* detector) {
  if (!dustbin || !detector) return;
  kit::safely("dustbin sorting orders", [&] {
    if (detector->Front) detector->Front->sortingOrder = FrontSpriteOrder;
    if (detector->Back) detector->Back->sortingOrder = BackSpriteOrder;
    if (detector->Mid) detector->Mid->sortingOrder = MidSpriteOrder;
  });
  // Ends a tween still running on the dustbin, which would otherwise pull against the jump.
  Tweens::kill(dustbin);
  kit::PlaceTween setDown;
  setDown.position = transform().position();
  setDown.duration = kSetDownTime;
  setDown.jumpPower = kJumpPower;
  setDown.scale = transform().localScale();
  Ref<Lvl1DetectDustbinTarget> det = detector;
  // The mouth opens at the landing, 0.5 seconds after the drop; the Ref covers a dustbin destroyed
  // in between.
  kit::tweenOnto(*dustbin, setDown).onComplete([det] {
    if (!det) return;
    kit::setActive(det->itemDetectionCollider, true);
    kit::popHeart(det->Heart, kHeartScale, kHeartTime);
    if (Level1* level = Level1::instance.get()) level->playClip(0, 1, 0);
    kit::safely("haptics", [] {
      if (VibrationManager* v = VibrationManager::instance.get()) v->HeavyImpact();
    });
  });
  kit::safely("spot collider", [this] {
    if (Collider2D* c = getComponent<Collider2D>()) c->setEnabled(false);
  });
  // The first drop gives 1 and does nothing more; the second gives 2 and calls BothDustbinsPlaced
  // at once, without waiting for the landing.
  if (++dustBinCount > 1)
    if (Level1* level = Level1::instance.get()) level->BothDustbinsPlaced();
}

}  // namespace spruce
