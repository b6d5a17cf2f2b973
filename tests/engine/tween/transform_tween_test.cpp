// The transform tweens: single-axis moves, rotations, jumps and shakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "TweenTestSupport.h"

namespace engine {
namespace {

TEST_F(TweenTest, SingleAxisTweensLeaveTheOtherAxesToOtherTweens) {
  // With the parent at y 5 and scale 2, the world y of 9 asked for below means a local y of (9 -
  // 5) / 2 = 2. The z of 0.5 has no tween and must come through untouched.
  Transform* parent = object("Parent", {10, 5, 0});
  parent->setLocalScale({2, 2, 1});
  Transform* t = object("Child");
  t->setParent(parent, false);
  t->setLocalPosition({0, 0, 0.5f});
  Transform* loose = object("Loose", {1, 1, 0});
  // Four tweens with different durations run on one transform at once. Each may write its own axis
  // only: one that wrote back a whole vector read at its start would undo the others.
  Tweens::localMoveX(t, 1, 1);
  Tweens::moveY(t, 9, 0.5f);  // world y, under a parent that doubles
  Tweens::scaleX(t, 3, 1);
  Tweens::scaleY(t, 0.5f, 0.25f);
  Tweens::moveX(loose, -4, 1);
  Tweens::localMoveY(loose, 2, 0.5f);
  startFrame();
  playTo(1);
  EXPECT_EQ(t->localPosition().x, 1);
  // The world value goes through the parent's scale and offset, so it is compared with a
  // tolerance. The values written directly are compared exactly.
  EXPECT_NEAR(t->position().y, 9, 1e-4f);
  EXPECT_EQ(t->localPosition().z, 0.5f);
  EXPECT_EQ(t->localScale(), Vec3(3, 0.5f, 1));
  EXPECT_EQ(loose->position(), Vec3(-4, 2, 0));
}

// The angles are raw, not wrapped to one turn, so a case can tell which way the object turned: 360
// halfway from 350 means forwards, where 180 would mean the long way back.
struct TurnCase {
  std::string name;
  float from;
  float to;
  bool relative;
  float halfway;  // raw degrees
  float last;
};

TEST_F(TweenTest, RotationsTurnTheShortWayUnlessRelative) {
  // From 350 to 10 the short way is +20, so halfway is 360, and the end holds the 10 that was
  // asked for, not 370. From 10 to 350 it is -20, so halfway is 0 and the end is 350. A relative
  // turn is not shortened: 30 + 450 ends at 480 with 30 + 225 = 255 halfway.
  const std::vector<TurnCase> cases = {
      {"forwards across zero", 350, 10, false, 360, 10},
      {"backwards across zero", 10, 350, false, 0, 350},
      {"to a negative angle", 0, -74, false, -37, -74},
      {"half a turn", 90, 270, false, 180, 270},
      {"relative turns the whole amount", 30, 450, true, 255, 480},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* t = object(c.name);
    t->setLocalRotationZ(c.from);
    Tweens::localRotate(t, c.to, 1).setEase(Ease::Linear).setRelative(c.relative);
    startFrame();
    playTo(0.5);
    EXPECT_NEAR(t->localRotationZ(), c.halfway, 1e-3f);
    playTo(1);
    EXPECT_EQ(t->localRotationZ(), c.last);
  }
}

TEST_F(TweenTest, WorldRotationIsReachedUnderATurnedParent) {
  Transform* parent = object("Parent");
  parent->setLocalRotationZ(30);
  Transform* t = object("Child");
  t->setParent(parent, false);
  // The target angle is in world space, so under a parent turned by 30 the child must come to rest
  // at 90 - 30 = 60 in local space.
  Tweens::rotate(t, Quat::fromEulerZ(90), 0.5f);
  startFrame();
  playTo(0.5);
  EXPECT_NEAR(t->rotationZ(), 90, 1e-3f);
  EXPECT_NEAR(t->localRotationZ(), 60, 1e-3f);
}

TEST_F(TweenTest, IncrementalRotationKeepsTurning) {
  // The hose: a turn by -50 degrees every 0.5 s, forever.
  Transform* byOffset = object("ByOffset");
  Transform* toAngle = object("ToAngle");
  Tweens::localRotate(byOffset, -50, 0.5f)
      .setRelative()
      .setEase(Ease::Linear)
      .setLoops(-1, LoopType::Incremental);
  // This one is given an end angle, not an offset. Starting from 0, its first loop covers -50, and
  // each further loop adds that same difference again instead of returning to -50.
  Tweens::localRotate(toAngle, -50, 0.5f).setLoops(-1, LoopType::Incremental);
  startFrame();
  playTo(2);
  // Two seconds are four whole loops, 4 x -50. The tweens stand at a loop boundary here, so their
  // different eases do not show until the check at 2.25 s.
  EXPECT_NEAR(byOffset->localRotationZ(), -200, 1e-2f);
  EXPECT_NEAR(toAngle->localRotationZ(), -200, 1e-2f);
  playTo(2.25);
  EXPECT_NEAR(byOffset->localRotationZ(), -225, 1e-2f);
  EXPECT_NEAR(toAngle->localRotationZ(), -200 - 50 * 0.75f, 1e-2f);  // OutQuad within each turn
  EXPECT_TRUE(Tweens::isTweening(byOffset));
}

// ---- Jumps

struct JumpCase {
  std::string name;
  Vec3 from, to;
  float power;
  int jumps;
  Ease ease;
  std::vector<std::pair<double, Vec3>> samples;
  float highest;  // NaN: not checked
};

TEST_F(TweenTest, JumpsArcOnYAndLandExactlyOnTheirEnd) {
  const float unchecked = std::numeric_limits<float>::quiet_NaN();
  // With u the eased progress within a hop, the expected height above the line is 4 x power x u x
  // (1 - u): 0.75 at a quarter of a hop of power 1. Uphill, the line is at y 1 halfway and the arc
  // adds 1, giving 2. With OutQuad, half the time is progress 0.75, so x is 3 and the height is 4
  // x 0.75 x 0.25 = 0.75.
  const std::vector<JumpCase> cases = {
      {"one hop",
       {0, 0, 0},
       {4, 0, 0},
       1,
       1,
       Ease::Linear,
       {{0.25, {1, 0.75f, 0}}, {0.5, {2, 1, 0}}},
       1},
      {"two hops touch down halfway",
       {0, 0, 0},
       {4, 0, 0},
       0.5f,
       2,
       Ease::Linear,
       {{0.25, {1, 0.5f, 0}}, {0.5, {2, 0, 0}}, {0.75, {3, 0.5f, 0}}},
       0.5f},
      {"uphill, the arc rides on the line",
       {0, 0, 1},
       {2, 2, 1},
       1,
       1,
       Ease::Linear,
       {{0.5, {1, 2, 1}}},
       unchecked},
      {"the ease drives the whole jump",
       {0, 0, 0},
       {4, 0, 0},
       1,
       1,
       Ease::OutQuad,
       {{0.5, {3, 0.75f, 0}}},
       1},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    Transform* t = object(c.name, c.from);
    int completed = 0;
    Tweens::jump(t, c.to, c.power, c.jumps, 1).setEase(c.ease).onComplete([&] { ++completed; });
    startFrame();
    // The highest point is tracked over all frames, starting with the first, so a hop that
    // overshoots between two samples is noticed as well.
    float highest = t->position().y;
    size_t next = 0;
    for (int frame = 1; frame <= 60; ++frame) {
      playTo(frame / 60.0);
      highest = std::max(highest, t->position().y);
      // The time played is a whole number of frames divided by 60, so a small tolerance is enough
      // to match a sample time such as 0.25, which is frame 15.
      if (next < c.samples.size() && std::abs(played() - c.samples[next].first) < 1e-9) {
        Vec3 want = c.samples[next].second, got = t->position();
        EXPECT_NEAR(got.x, want.x, 1e-3f) << "at " << played();
        EXPECT_NEAR(got.y, want.y, 1e-3f) << "at " << played();
        EXPECT_EQ(got.z, want.z) << "at " << played();
        ++next;
      }
    }
    // A sample whose time fell between frames would never be compared, and every sample after it
    // would be stuck behind it. This check makes that a failure.
    EXPECT_EQ(next, c.samples.size());
    if (!std::isnan(c.highest)) {
      EXPECT_LE(highest, c.highest + 1e-4f);
      // The top of an arc can lie between two frames, so the highest point seen may fall short by
      // up to 0.01.
      EXPECT_GT(highest, c.highest - 0.01f);
    }
    EXPECT_EQ(t->position(), c.to);
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweenTest, LocalJumpLandsOnItsLocalEndUnderAParent) {
  Transform* parent = object("JugHolder", {3, -1, 0});
  parent->setLocalRotationZ(40);
  Transform* jug = object("JugMain");
  jug->setParent(parent, false);
  Tweens::localJump(jug, {0, -1.8f, 0}, 0.5f, 1, 0.5f);
  startFrame();
  playTo(0.5);
  // The parent is moved and turned by 40 degrees, and the comparison is exact: the end must be the
  // given local position itself, without rounding from a trip through world space.
  EXPECT_EQ(jug->localPosition(), Vec3(0, -1.8f, 0));
}

// ---- Shakes

struct ShakeCase {
  std::string name;
  bool rotation;
  float duration;
  float strength;
  int vibrato;
  float randomness;
  bool snapping;
  bool fadeOut;
  int loops;
  float delay;
};

TEST_F(TweenTest, ShakesStayWithinTheirStrengthAndEndExactlyWhereTheyStarted) {
  const std::vector<ShakeCase> cases = {
      {"use-me-next shake", false, 1, 0.02f, 7, 10, false, true, 6, 0.5f},
      {"mud clump shake", false, 0.25f, 0.1f, 7, 10, false, true, 4, 0},
      {"without fading", false, 0.5f, 0.3f, 10, 90, false, false, 1, 0},
      {"snapping", false, 1, 3, 10, 90, true, true, 1, 0},
      {"rotation", true, 0.5f, 15, 10, 90, false, true, 2, 0},
  };
  for (const ShakeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 placed{1.5f, -2, 0.7f};
    Vec3 start = placed;
    const float turned = 20;
    Transform* t = object(c.name, placed);
    t->setLocalRotationZ(turned);
    int completed = 0;
    Tween shake = c.rotation ? Tweens::shakeRotation(t, c.duration, c.strength, c.vibrato,
                                                     c.randomness, c.snapping, c.fadeOut)
                             : Tweens::shakePosition(t, c.duration, c.strength, c.vibrato,
                                                     c.randomness, c.snapping, c.fadeOut);
    // The loops are yoyo, with odd and even counts among the cases. A pass played backwards must
    // end at the start as well, so the final pose is the same for all of them.
    shake.setDelay(c.delay).setLoops(c.loops, LoopType::Yoyo).onComplete([&] { ++completed; });
    startFrame();
    if (c.delay > 0) {
      // The shake is about where the item is when it starts, not where it was made.
      playTo(c.delay / 2);
      // The item is moved halfway through the delay, so the offsets below are measured from its
      // new place. They are also checked for the rest of the delay, where nothing may move yet.
      start = placed + Vec3{0.25f, 0, 0};
      t->setLocalPosition(start);
    }
    // The delay counts once and the duration once per loop: the first case lasts 0.5 + 6 x 1 = 6.5
    // s.
    double length = c.delay + double(c.duration) * c.loops;
    float largest = 0;
    // The loop stops on the last frame before the end. For a length of 60 frames it goes on while
    // fewer than 58.5 have played and so stops at 59; the spare half frame keeps rounding from
    // adding or dropping one.
    while (played() < length - 1.5 / 60.0) {
      playTo(played() + 1 / 60.0);
      if (c.rotation) {
        float off = t->localRotationZ() - turned;
        EXPECT_LE(std::abs(off), c.strength + 1e-3f);
        EXPECT_EQ(t->localPosition(), start);
        largest = std::max(largest, std::abs(off));
      } else {
        Vec3 off = t->localPosition() - start;
        EXPECT_LE(std::abs(off.x), c.strength + 1e-4f);
        EXPECT_LE(std::abs(off.y), c.strength + 1e-4f);
        EXPECT_EQ(t->localPosition().z, start.z);
        EXPECT_EQ(t->localRotationZ(), turned);
        if (c.snapping) {
          // Snapping rounds the offset, not the position: the item stands at x 1.5, so its
          // position is never a whole number while its offset is.
          EXPECT_NEAR(off.x, std::round(off.x), 1e-4f);
          EXPECT_NEAR(off.y, std::round(off.y), 1e-4f);
        }
        largest = std::max(largest, off.length());
      }
    }
    // The upper bounds alone would also pass for an item that never moved, so the shake must reach
    // at least 30 percent of its strength at some point.
    EXPECT_GT(largest, c.strength * 0.3f);
    EXPECT_EQ(completed, 0);
    playTo(length);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t->localPosition(), start);
    EXPECT_EQ(t->localRotationZ(), turned);
  }
}

TEST_F(TweenTest, ShakeDirectionsComeFromTheWorldsRandomNumbers) {
  // Each call seeds the world's generator right before making a shake on a new object, so draws
  // from an earlier call have no influence. Thirty frames cover the whole 0.5 s, so one shake is
  // over before the next seed is set.
  auto path = [&](uint64_t seed) {
    world->random().seed(seed);
    Transform* t = object("Shaken");
    Tweens::shakePosition(t, 0.5f, 1.0f);
    startFrame();
    std::vector<Vec3> points;
    for (int frame = 1; frame <= 30; ++frame) {
      playTo(frame / 60.0);
      points.push_back(t->localPosition());
    }
    return points;
  };
  std::vector<Vec3> first = path(7), again = path(7), other = path(8);
  EXPECT_EQ(first, again);
  // A different seed must give a different path. Without this, a shake that ignored the generator
  // would pass the check above.
  EXPECT_NE(first, other);
}

}  // namespace
}  // namespace engine
