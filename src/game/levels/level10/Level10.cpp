/*
 * Runs a level in which jars come in one after another and are filled with cookies. start sends in
 * the first jar, whose arrival opens its lid and shows its cookies; ItemPlaced drops a cookie onto
 * the jar's next resting point, and a full jar goes to closeJar, which brings the next. Completed
 * tweens chain these steps, so a jar does not come in before the one ahead of it is full.
 * Alongside, itemsPlaced is counted against itemsTotal across the jars to finish the level.
 */
#include "game/levels/level10/Level10.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level10/Lvl10ItemPlace.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level10)

namespace {
constexpr float kSlideTime = 1.0f;
constexpr float kLidJumpTime = 1.0f;
constexpr float kLidCloseDelay = 1.0f;
constexpr float kCloseClipDelay = 0.5f;
constexpr float kDropTime = 1.0f;
constexpr float kDropJumpPower = 1.5f;
constexpr float kCookieInJarScale = 0.35f;
// Half of kDropTime, so a cookie switches to masked drawing midway through its jump.
constexpr float kMaskDelay = 0.5f;
constexpr int kFirstOrderInJar = -69;  // + the jar's count: -68 for the first cookie
// Longer than the last lid's wait and jump, 1 + 1 = 2, so the jar is closed before the level
// finishes.
constexpr float kFinishDelay = 2.5f;
const Vec3 kHeartAboveJar{0, 0.8f, 0};

bool isInside(const GameObject* go, const GameObject* root) {
  for (; go; go = go->parent())
    if (go == root) return true;
  return false;
}
}  // namespace

void Level10::fields(Fields& f) {
  Super::fields(f);
  f("Cap", Cap);
  f("CapTargets", CapTargets);
  f("CapStarts", CapStarts);
  for (int j = 0; j < kJars; ++j) {
    // Field names count the jars from 1, the array from 0: CookieBottle1 is jars[0].
    const std::string n = std::to_string(j + 1);
    f(("CookieBottle" + n).c_str(), jars[size_t(j)].bottle);
    f(("CookieBox" + n + "Targets").c_str(), jars[size_t(j)].restingPoints);
    f(("Bottle" + n + "Cookies").c_str(), jars[size_t(j)].cookies);
  }
  f("itemsTotal", itemsTotal);
}

// A template that would leave a jar unable to fill, or the level unable to finish, is refused.
void Level10::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  auto allSet = [&](const std::vector<Ref<Transform>>& list, const std::string& name, size_t want) {
    kit::requireCount(problems, name, list, want);
    kit::requireSet(problems, name, list);
  };
  allSet(Cap, "Cap", kJars);
  allSet(CapTargets, "CapTargets", kJars);
  allSet(CapStarts, "CapStarts", kJars);
  int cookies = 0;
  for (int j = 0; j < kJars; ++j) {
    const Jar& jar = jars[size_t(j)];
    std::string n = std::to_string(j + 1);
    const Transform* jarT = jar.bottle.get();
    if (!jarT) problems.push_back("CookieBottle" + n + " is not set");
    allSet(jar.restingPoints, "CookieBox" + n + "Targets", kCookiesPerJar);
    allSet(jar.cookies, "Bottle" + n + "Cookies", kCookiesPerJar);
    for (auto& c : jar.cookies) {
      if (!c) continue;
      // Counted before the checks below, so a cookie with a missing component does not also upset
      // the comparison with itemsTotal.
      ++cookies;
      std::string who = "cookie '" + c->gameObject().name + "' of jar " + n;
      auto* place = c->gameObject().getComponent<Lvl10ItemPlace>();
      if (!place) {
        problems.push_back(who + " has no Lvl10ItemPlace");
        continue;
      }
      if (place->jarIndex != j)
        problems.push_back(who + " has jarIndex " + std::to_string(place->jarIndex));
      if (jarT && place->targetBox && !isInside(place->targetBox.get(), &jarT->gameObject()))
        problems.push_back(who + " is aimed at '" + place->targetBox->name + "', not its jar");
      // ItemPlaced moves the object of the drag it is given, so a Tool on another object would
      // send the wrong thing into the jar.
      if (place->Tool && &place->Tool->gameObject() != &c->gameObject())
        problems.push_back(who + " drives the drag of '" + place->Tool->gameObject().name + "'");
    }
  }
  if (itemsTotal != cookies)
    problems.push_back("itemsTotal is " + std::to_string(itemsTotal) + " but there are " +
                       std::to_string(cookies) + " cookies");
}

void Level10::awake() {
  Super::awake();
  instance = this;
}

void Level10::start() {
  beginLevel();
  MoveInBottle(1, 0);
}

// Whatever is not 1 or 2 gets the third place, so the range has to be checked first, as
// MoveInBottle does.
float Level10::jarX(int bottleNumber) {
  return bottleNumber == 1 ? -1.58f : bottleNumber == 2 ? 0.0f : 1.58f;
}

// Numbers count from 1 here, while openLid, closeJar and jars count from 0. A number out of range
// or an unset bottle ends the chain: no lid opens and no cookies appear.
void Level10::MoveInBottle(int bottleNumber, float delay) {
  if (bottleNumber < 1 || bottleNumber > kJars) return;
  Transform* bottle = jars[size_t(bottleNumber - 1)].bottle.get();
  if (!bottle) {
    Log::error("Level10: CookieBottle" + std::to_string(bottleNumber) + " is not set");
    return;
  }
  Tweens::kill(bottle);
  Ref<Level10> self = this;
  Tweens::moveX(bottle, jarX(bottleNumber), kSlideTime)
      .setDelay(delay)
      .setEase(Ease::OutQuad)
      .onComplete([self, bottleNumber] {
        if (Level10* l = self.get()) l->openLid(bottleNumber - 1);
      });
}

void Level10::openLid(int i) {
  auto* lid = kit::at(Cap, i, "Level10", "Cap");
  auto* open = kit::at(CapTargets, i, "Level10", "CapTargets");
  if (lid && *lid && open && *open) {
    Tweens::kill(lid->get());
    Tweens::localJump(lid->get(), (*open)->localPosition(), 1, 1, kLidJumpTime);
    Tweens::localRotate(lid->get(), (*open)->localRotationZ(), kLidJumpTime);
  }
  // Outside the lid test, so the jar can be filled even when its lid or open pose is not set.
  for (auto& c : jars[size_t(i)].cookies)
    if (c) c->gameObject().setActive(true);
}

// Until it is raised near the end, j.placed is the index of the next free resting point: the first
// cookie gets point 0, the second point 1.
void Level10::ItemPlaced(BasicDrag* Tool, int boxIndex) {
  if (itemsDone || !Tool) return;
  kit::lockDrag(*Tool);
  if (boxIndex >= 0 && boxIndex < kJars) {
    Jar& j = jars[size_t(boxIndex)];
    Transform* cookie = &Tool->transform();
    auto* point = kit::at(j.restingPoints, j.placed, "Level10",
                          "CookieBox" + std::to_string(boxIndex + 1) + "Targets");
    if (point && *point) {
      Tweens::kill(cookie);
      kit::PlaceTween drop;
      drop.position = (*point)->position();
      drop.duration = kDropTime;
      drop.jumpPower = kDropJumpPower;
      drop.scale = Vec3{kCookieInJarScale, kCookieInJarScale, kCookieInJarScale};
      drop.rotation = (*point)->rotationZ();
      // Once it has shrunk into place it is the jar's, and moves with it.
      Ref<Transform> cookieRef = cookie, jarRef = j.bottle;
      kit::tweenOnto(*cookie, drop).onComplete([cookieRef, jarRef] {
        if (cookieRef && jarRef) cookieRef->setParent(jarRef.get(), true);
      });
    }
    // The order is read when the wait ends, so two drops within it share the later count.
    Ref<Level10> self = this;
    Ref<SpriteRenderer> sr = cookie->getComponent<SpriteRenderer>();
    Tweens::delayedCall(
        kMaskDelay,
        [self, sr, boxIndex] {
          Level10* l = self.get();
          SpriteRenderer* r = sr.get();
          if (!l || !r) return;
          r->setMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
          // The count has been raised by now, so a third cookie dropped on its own gets 3 - 69 =
          // -66, above the second's -67.
          r->sortingOrder = l->jars[size_t(boxIndex)].placed + kFirstOrderInJar;
        },
        this);
    // The count rises even if the resting point was missing, so a gap in the list cannot keep the
    // jar open.
    if (++j.placed == kCookiesPerJar) closeJar(boxIndex);
  }
  // Comes after closeJar, so the last jar's step event goes out before finishLevel is called.
  if (kit::countUp(itemsPlaced, itemsTotal, itemsDone)) finishLevel(kFinishDelay);
}

void Level10::closeJar(int i) {
  Ref<Level10> self = this;
  auto nextJar = [self, i] {
    // The jar after index i has number i + 2: after index 0 comes bottle 2.
    if (Level10* l = self.get()) l->MoveInBottle(i + 2, 0);
  };
  auto* lid = kit::at(Cap, i, "Level10", "Cap");
  auto* closed = kit::at(CapStarts, i, "Level10", "CapStarts");
  if (lid && *lid && closed && *closed) {
    Tweens::kill(lid->get());
    // The delay equals kDropTime, so the lid sets off as the last cookie lands. The next jar waits
    // for this jump to complete.
    Tween t = Tweens::localJump(lid->get(), (*closed)->localPosition(), 1, 1, kLidJumpTime)
                  .setDelay(kLidCloseDelay);
    Tweens::localRotate(lid->get(), (*closed)->localRotationZ(), kLidJumpTime)
        .setDelay(kLidCloseDelay);
    if (i + 1 < kJars) t.onComplete(nextJar);
  } else if (i + 1 < kJars) {
    // No lid to wait for: the next jar still comes when the lid would have landed.
    Tweens::delayedCall(kLidCloseDelay + kLidJumpTime, nextJar, this);
  }
  playClip(2, 0, kCloseClipDelay);
  sendStepEvent(std::to_string(i + 1));
  if (Transform* bottle = jars[size_t(i)].bottle.get())
    kit::showCompletionHeart(bottle->position() + kHeartAboveJar);
}

}  // namespace spruce
