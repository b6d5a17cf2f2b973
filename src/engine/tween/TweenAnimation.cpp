/*
 * Turns settings from a template into a running tween. After fields has bound the settings, start
 * or a caller invokes restart, which saves the rest pose once, kills the previous tween, puts back
 * what it animated and builds a new one through Tweens. The handle in tween_ is what kill and the
 * next restart act on, so a component drives one tween at a time.
 */
#include "engine/tween/TweenAnimation.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/physics/EnumField.h"

namespace engine {

SPRUCE_REGISTER(TweenAnimation, m("Restart", &TweenAnimation::restart);
                m("Kill", &TweenAnimation::kill);)

namespace {

// The ease by its name ("OutBack"), or its number; anything else is reported.
void easeField(Fields& f, Ease& value) {
  if (!f.has("ease")) return;
  const Json& j = f.node()["ease"];
  if (j.is_string()) {
    std::string text = j.get<std::string>();
    // The match is exact, including case. An unknown name is reported and leaves the earlier ease
    // in place.
    for (int k = 0; k < kEaseCount; ++k)
      if (text == easeName(Ease(k))) {
        value = Ease(k);
        f("ease", text);  // claimed
        return;
      }
    f.error("ease", "unknown ease '" + text + "'");
    f("ease", text);
    return;
  }
  // Read into an int and range-checked before the cast, so a bad number never becomes an Ease.
  int number = int(value);
  f("ease", number);
  if (number >= 0 && number < kEaseCount)
    value = Ease(number);
  else
    f.error("ease", "unknown ease " + std::to_string(number));
}

}  // namespace

void TweenAnimation::fields(Fields& f) {
  Super::fields(f);
  f("target", target);
  static const std::pair<const char*, Kind> kinds[] = {
      {"LocalMove", Kind::LocalMove},
      {"LocalRotate", Kind::LocalRotate},
      {"Scale", Kind::Scale},
      {"ShakePosition", Kind::ShakePosition},
      {"ShakeRotation", Kind::ShakeRotation},
  };
  enumField(f, "animation", animation, kinds);
  f("endValue", endValue);
  f("strength", strength);
  f("vibrato", vibrato);
  f("randomness", randomness);
  f("duration", duration);
  f("delay", delay);
  easeField(f, ease);
  f("loops", loops);
  static const std::pair<const char*, LoopType> loopTypes[] = {
      {"Restart", LoopType::Restart},
      {"Yoyo", LoopType::Yoyo},
      {"Incremental", LoopType::Incremental},
  };
  enumField(f, "loopType", loopType, loopTypes);
  f("relative", relative);
  f("autoPlay", autoPlay);
}

void TweenAnimation::validate(std::vector<std::string>& problems) const {
  // Written as a negated comparison so that a NaN duration is reported too.
  if (!(duration > 0)) problems.push_back("duration is not positive");
  if (delay < 0) problems.push_back("delay is negative");
  if (loops == 0 || loops < -1) problems.push_back("loops is " + std::to_string(loops));
}

void TweenAnimation::start() {
  if (autoPlay) restart();
}

Transform* TweenAnimation::animated() {
  return target ? target.get() : &transform();
}

// Only the first call records the pose. Saving again on a restart in mid-play would take a
// half-moved value as the rest pose, and the object would drift with each restart.
void TweenAnimation::savePose() {
  if (poseSaved_) return;
  Transform* t = animated();
  restPosition_ = t->localPosition();
  restScale_ = t->localScale();
  restRotationZ_ = t->localRotationZ();
  poseSaved_ = true;
}

void TweenAnimation::restart() {
  Transform* t = animated();
  savePose();
  // Otherwise the old tween would keep writing the same property beside the new one. On the first
  // play the handle is empty and this does nothing.
  tween_.kill();
  // Only what the tween animates goes back: a shaken item that was carried elsewhere shakes
  // where it now is.
  switch (animation) {
    case Kind::LocalMove:
      // The pose goes back at once, while the new tween reads its start value only after the
      // delay, so the object waits at rest.
      t->setLocalPosition(restPosition_);
      tween_ = Tweens::localMove(t, endValue, duration);
      break;
    case Kind::LocalRotate:
      t->setLocalRotationZ(restRotationZ_);
      tween_ = Tweens::localRotate(t, endValue.z, duration);
      break;
    case Kind::Scale:
      t->setLocalScale(restScale_);
      tween_ = Tweens::scale(t, endValue, duration);
      break;
    case Kind::ShakePosition:
      tween_ = Tweens::shakePosition(t, duration, strength, vibrato, randomness);
      break;
    case Kind::ShakeRotation:
      t->setLocalRotationZ(restRotationZ_);
      tween_ = Tweens::shakeRotation(t, duration, strength, vibrato, randomness);
      break;
  }
  tween_.setDelay(delay).setLoops(loops, loopType);
  // Shakes ignore the `ease` and `relative` settings.
  if (animation != Kind::ShakePosition && animation != Kind::ShakeRotation)
    tween_.setEase(ease).setRelative(relative);
}

// The saved pose is kept, so a later restart still returns to it.
void TweenAnimation::kill() {
  tween_.kill();
}

}  // namespace engine
