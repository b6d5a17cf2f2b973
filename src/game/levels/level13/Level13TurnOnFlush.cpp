/*
 * Turns a tap on the flush button into the level's flush step. Taps are dropped until canTurnOn is
 * set, and an accepted one fixes the button in its pressed pose and informs the level.
 * StartShaking runs a separate timer that draws the player's eye if no tap comes.
 */
#include "game/levels/level13/Level13TurnOnFlush.h"

#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level13/Level13.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level13TurnOnFlush, m("StartShaking", &Level13TurnOnFlush::StartShaking);)

namespace {
constexpr float kIgnoredFor = 5.0f;
const Vec3 kPressedAt{1.279f, 1.348f, 0};
}  // namespace

void Level13TurnOnFlush::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  f("thisSR", thisSR);
  f("srOff", srOff);
  f("srOn", srOn);
  f("canTurnOn", canTurnOn);
}

void Level13TurnOnFlush::validate(std::vector<std::string>& problems) const {
  if (!thisSR) problems.push_back("Level13TurnOnFlush: thisSR is not set");
  if (!srOn) problems.push_back("Level13TurnOnFlush: srOn (the pressed picture) is not set");
}

void Level13TurnOnFlush::StartShaking() {
  startRoutine(shakeWhenIgnored());
}

Routine Level13TurnOnFlush::shakeWhenIgnored() {
  co_await wait(kIgnoredFor);
  // The button may have been pressed during the wait; shaking it now would disturb the pressed
  // pose.
  if (isDone) co_return;
  Tweens::kill(&transform());
  kit::shakeUseMeNext(&transform(), -1);
}

void Level13TurnOnFlush::onPointerDown() {
  if (!canTurnOn) return;
  TapTarget::onPointerDown();
}

void Level13TurnOnFlush::tapped() {
  // The shake repeats without end, so it has to be killed before the pressed position is set, or
  // it would go on moving the button.
  Tweens::kill(&transform());
  transform().setLocalPosition(kPressedAt);
  // Without srOn the old picture stays, but the step still completes.
  if (SpriteRenderer* r = thisSR.get(); r && srOn) r->setSprite(srOn);
  Level13* level = thisLevel ? thisLevel.get() : Level13::instance.get();
  if (level) level->Step5FlushDone();
}

}  // namespace spruce
