/*
 * Builds the transform shortcuts by pairing a getter and a setter lambda with an end value and
 * passing them to a helper for plain values, jumps or shakes. The helper fills a core object and
 * hands it to add, which sets the target and duration and registers it with the current world's
 * tween system. The lambdas only capture the pointer here; the start value is read later, when the
 * tween begins. Options such as ease and delay are set afterwards through the returned handle.
 */
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSystem.h"

// Transform tweens: each is bound to the transform, so Tweens::kill(&go->transform()) stops it
// and a destroyed object stops it silently. The getters and setters capture the transform's
// pointer; the tween checks the transform alive before every call.

namespace engine {
namespace {

// Last step of the helpers. The core's own fields must be filled before this call, because
// ownership moves to the system here and the caller gets back only a handle.
template <class Core>
Tween add(Transform* t, std::shared_ptr<Core> c, float duration) {
  c->target = static_cast<Object*>(t);
  c->bound = true;
  // A negative duration becomes 0, which evaluate treats as already finished, so the final value
  // is written on the first step that plays.
  c->duration = std::max(0.0f, duration);
  return Tween(TweenSystem::of(World::get()).add(std::move(c)));
}

// Core is a parameter so that rotations can keep float getters and setters but swap in AngleTween.
// Callers must name T, since it cannot be deduced from a lambda.
template <class T, class Core = detail::ValueTween<T>>
Tween value(Transform* t, std::function<T()> get, std::function<void(T)> set, T end,
            float duration) {
  auto c = std::make_shared<Core>();
  c->get = std::move(get);
  c->set = std::move(set);
  // Stored as given: setRelative may still be called on the handle, so whether this is a target or
  // an offset is settled when the tween begins.
  c->endParam = end;
  return add(t, std::move(c), duration);
}

Tween jumpWith(Transform* t, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
               float power, int jumps, float duration) {
  auto c = std::make_shared<detail::JumpTween>();
  c->get = std::move(get);
  c->set = std::move(set);
  c->endParam = end;
  c->power = power;
  // With 0 jumps JumpTween::apply skips the arc, leaving a straight move to the end.
  c->jumps = std::max(0, jumps);
  return add(t, std::move(c), duration);
}

// Both kinds share a Vec3 core. A rotation travels in z alone, so its getter wraps the angle and
// its setter unwraps it.
Tween shake(Transform* t, bool rotation, float duration, Vec3 strength, int vibrato,
            float randomness, bool snapping, bool fadeOut) {
  auto c = std::make_shared<detail::ShakeTween>();
  if (rotation) {
    c->get = [t] { return Vec3{0, 0, t->localRotationZ()}; };
    c->set = [t](Vec3 v) { t->setLocalRotationZ(v.z); };
  } else {
    c->get = [t] { return t->localPosition(); };
    c->set = [t](Vec3 v) { t->setLocalPosition(v); };
  }
  c->rotation = rotation;
  c->strength = strength;
  // Even at 0 the shake does not vanish: ShakeTween::begin uses at least two segments, which
  // leaves one swing.
  c->vibrato = std::max(0, vibrato);
  c->randomness = randomness;
  c->snapping = snapping;
  c->fadeOut = fadeOut;
  return add(t, std::move(c), duration);
}

}  // namespace

Tween Tweens::move(Transform* t, Vec3 end, float duration) {
  return value<Vec3>(
      t, [t] { return t->position(); }, [t](Vec3 v) { t->setPosition(v); }, end, duration);
}

Tween Tweens::moveX(Transform* t, float x, float duration) {
  return value<float>(
      t, [t] { return t->position().x; },
      [t](float v) {
        // Reads the position afresh at each write and replaces x only, so a moveY or other code
        // changing y or z at the same time is not overwritten.
        Vec3 p = t->position();
        p.x = v;
        t->setPosition(p);
      },
      x, duration);
}

Tween Tweens::moveY(Transform* t, float y, float duration) {
  return value<float>(
      t, [t] { return t->position().y; },
      [t](float v) {
        Vec3 p = t->position();
        p.y = v;
        t->setPosition(p);
      },
      y, duration);
}

Tween Tweens::localMove(Transform* t, Vec3 end, float duration) {
  return value<Vec3>(
      t, [t] { return t->localPosition(); }, [t](Vec3 v) { t->setLocalPosition(v); }, end,
      duration);
}

Tween Tweens::localMoveX(Transform* t, float x, float duration) {
  return value<float>(
      t, [t] { return t->localPosition().x; },
      [t](float v) {
        Vec3 p = t->localPosition();
        p.x = v;
        t->setLocalPosition(p);
      },
      x, duration);
}

Tween Tweens::localMoveY(Transform* t, float y, float duration) {
  return value<float>(
      t, [t] { return t->localPosition().y; },
      [t](float v) {
        Vec3 p = t->localPosition();
        p.y = v;
        t->setLocalPosition(p);
      },
      y, duration);
}

Tween Tweens::jump(Transform* t, Vec3 end, float power, int jumps, float duration) {
  return jumpWith(
      t, [t] { return t->position(); }, [t](Vec3 v) { t->setPosition(v); }, end, power, jumps,
      duration);
}

Tween Tweens::localJump(Transform* t, Vec3 end, float power, int jumps, float duration) {
  return jumpWith(
      t, [t] { return t->localPosition(); }, [t](Vec3 v) { t->setLocalPosition(v); }, end, power,
      jumps, duration);
}

// AngleTween takes the short way: from 350 to 10 it turns 20 degrees forwards, not 340 back.
Tween Tweens::rotate(Transform* t, float degrees, float duration) {
  return value<float, detail::AngleTween>(
      t, [t] { return t->rotationZ(); }, [t](float v) { t->setRotationZ(v); }, degrees, duration);
}

// Only the z angle of q is used; any tilt about x or y is dropped.
Tween Tweens::rotate(Transform* t, Quat q, float duration) {
  return rotate(t, q.eulerZ(), duration);
}

Tween Tweens::localRotate(Transform* t, float degrees, float duration) {
  return value<float, detail::AngleTween>(
      t, [t] { return t->localRotationZ(); }, [t](float v) { t->setLocalRotationZ(v); }, degrees,
      duration);
}

Tween Tweens::localRotate(Transform* t, Quat q, float duration) {
  return localRotate(t, q.eulerZ(), duration);
}

// Drives z as well, so a z scale that differed from x and y also ends at `uniform`.
Tween Tweens::scale(Transform* t, float uniform, float duration) {
  return scale(t, Vec3{uniform, uniform, uniform}, duration);
}

Tween Tweens::scale(Transform* t, Vec3 s, float duration) {
  return value<Vec3>(
      t, [t] { return t->localScale(); }, [t](Vec3 v) { t->setLocalScale(v); }, s, duration);
}

Tween Tweens::scaleX(Transform* t, float x, float duration) {
  return value<float>(
      t, [t] { return t->localScale().x; },
      [t](float v) {
        Vec3 s = t->localScale();
        s.x = v;
        t->setLocalScale(s);
      },
      x, duration);
}

Tween Tweens::scaleY(Transform* t, float y, float duration) {
  return value<float>(
      t, [t] { return t->localScale().y; },
      [t](float v) {
        Vec3 s = t->localScale();
        s.y = v;
        t->setLocalScale(s);
      },
      y, duration);
}

Tween Tweens::shakePosition(Transform* t, float duration, Vec3 strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  return shake(t, false, duration, {strength.x, strength.y, 0}, vibrato, randomness, snapping,
               fadeOut);
}

// Equal strength on both axes keeps the unsnapped offsets within a circle of that radius; the Vec3
// overload gives an ellipse.
Tween Tweens::shakePosition(Transform* t, float duration, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  return shake(t, false, duration, {strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}

// The strength goes into z because that is the only component ShakeTween reads for a rotation.
// Snapping here means whole degrees.
Tween Tweens::shakeRotation(Transform* t, float duration, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut) {
  return shake(t, true, duration, {0, 0, strength}, vibrato, randomness, snapping, fadeOut);
}

}  // namespace engine
