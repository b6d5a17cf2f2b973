/*
 * Checks the camera zoom by stepping the world and comparing position and size with a straight
 * line between start and target. The fixture sets up a tagged main camera and a zoom component
 * under a parent, then steps once so the component finds the camera. Expected fractions come from
 * the game time that really passed since the zoom was asked for, because steps advance in frames
 * and may not land on a round time.
 */
#include "game/core/CameraZooming.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "support/Harness.h"

namespace spruce {
namespace {

using engine::GameObject;
using engine::Vec3;

class CameraZoomingTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* camGo = make("Main Camera");
    // The tag must be set before the step below, in which the zoom component looks up its camera.
    camGo->tag = "MainCamera";
    camGo->transform().setPosition({0, 0, -10});
    cam = camGo->addComponent<engine::Camera>();
    cam->orthographicSize = 6.5f;
    // A separate parent lets a test deactivate the zoom from above without touching its own
    // object.
    parent = make("Zoom holder");
    zoom = make("Zoom", parent)->addComponent<CameraZooming>();
    step();
  }
  // Where a linear zoom from (p0, s0) to (p1, s1) is at fraction f.
  void expectAt(Vec3 p0, float s0, Vec3 p1, float s1, double f, const char* when) {
    // Halfway from size 6.5 to 8.75, for example, the camera must be at 6.5 + 2.25 * 0.5 = 7.625.
    SCOPED_TRACE(when);
    const float ff = float(f);
    Vec3 p = cam->transform().position();
    EXPECT_NEAR(p.x, p0.x + (p1.x - p0.x) * ff, 1e-4);
    EXPECT_NEAR(p.y, p0.y + (p1.y - p0.y) * ff, 1e-4);
    EXPECT_NEAR(p.z, p0.z + (p1.z - p0.z) * ff, 1e-4);
    EXPECT_NEAR(cam->orthographicSize, s0 + (s1 - s0) * ff, 1e-4);
    // currentFOV has to follow the camera's size in every frame, not just at the end.
    EXPECT_NEAR(zoom->currentFOV, cam->orthographicSize, 1e-6);
  }
  engine::Camera* cam = nullptr;
  engine::GameObject* parent = nullptr;
  CameraZooming* zoom = nullptr;
};

TEST_F(CameraZoomingTest, StartReadsTheMainCamera) {
  EXPECT_EQ(CameraZooming::instance.get(), zoom);
  EXPECT_EQ(zoom->targetCamera.get(), cam);
  EXPECT_EQ(zoom->initialFOV, 6.5f);
  EXPECT_EQ(zoom->currentFOV, 6.5f);
  EXPECT_EQ(zoom->defaultPosition.z, -10.0f);
}

TEST_F(CameraZoomingTest, ZoomMovesAndResizesLinearlyAndEndsOnTheTarget) {
  // Level 25's two zooms: in on the phone, then back out from where the first ended.
  const Vec3 home{0, 0, -10}, phone{1.35f, 0, -10};
  const double t0 = engine::Time::time();
  zoom->ZoomTo(phone, 8.75f);
  EXPECT_TRUE(zoom->isZooming);
  for (double at : {0.25, 0.5, 0.75}) {
    // Steps only what is missing to the next mark, so frame rounding does not add up over the
    // three checks.
    world->stepSeconds(at - (engine::Time::time() - t0));
    expectAt(home, 6.5f, phone, 8.75f, (engine::Time::time() - t0) / zoom->zoomDuration, "mid");
  }
  // Goes past the full second, so the camera must rest exactly on the target and not overshoot.
  stepSeconds(0.3);
  expectAt(home, 6.5f, phone, 8.75f, 1.0, "end");
  EXPECT_FALSE(zoom->isZooming);

  const double t1 = engine::Time::time();
  zoom->ZoomTo(home, 6.5f);
  stepSeconds(0.5);
  expectAt(phone, 8.75f, home, 6.5f, (engine::Time::time() - t1) / zoom->zoomDuration, "back");
  stepSeconds(0.6);
  expectAt(phone, 8.75f, home, 6.5f, 1.0, "home");
}

TEST_F(CameraZoomingTest, AZoomAskedForMidwayRetargetsOnTheRunningClock) {
  const Vec3 a{2, 1, -10}, b{-3, 0, -10};
  const double t0 = engine::Time::time();
  zoom->ZoomTo(a, 3);
  stepSeconds(0.5);
  // About (1, 0.5) with size 4.75, half of the way to the first target. The second call must take
  // this as its new start.
  const Vec3 mid = cam->transform().position();
  const float midSize = cam->orthographicSize;
  zoom->ZoomTo(b, 9);
  EXPECT_EQ(zoom->startPosition.x, mid.x);
  EXPECT_EQ(zoom->startFOV, midSize);
  step();
  // Not back to f = 0: the new leg is already as far along as the first zoom's clock.
  double f = (engine::Time::time() - t0) / zoom->zoomDuration;
  // One frame later f is about 0.517, so x is already near 1 - 4 * 0.517 = -1.07: the camera
  // covers over half of the new leg at once.
  EXPECT_GT(f, 0.5);
  expectAt(mid, midSize, b, 9, f, "next frame");
  // Arrives at the first zoom's end time, not a full duration after the second call.
  world->stepSeconds(1.0 - (engine::Time::time() - t0) + 1e-9);
  expectAt(mid, midSize, b, 9, 1.0, "first end time");
  // The extra frame lets the routine finish and clear its flag once the target is reached.
  step();
  EXPECT_FALSE(zoom->isZooming);
}

TEST_F(CameraZoomingTest, TheTwoPositionFormStartsFromTheGivenPoint) {
  zoom->zoomDuration = 2;
  const Vec3 from{5, 5, -10}, to{0, -1, -10};
  const double t0 = engine::Time::time();
  zoom->ZoomTo(from, to, 4);
  stepSeconds(1);
  // Half of the two seconds puts the camera at (2.5, 2) with size 5.25. Only the position starts
  // from the given point; the size starts from the camera's current 6.5.
  expectAt(from, 6.5f, to, 4, (engine::Time::time() - t0) / 2, "half");
  stepSeconds(1.1);
  expectAt(from, 6.5f, to, 4, 1.0, "end");
}

// Only leaving the hierarchy ends the zoom routine; switching the component off does not.
TEST_F(CameraZoomingTest, AZoomCutShortByDeactivationLetsTheNextZoomRun) {
  struct Case {
    const char* name;
    std::function<void()> off, on;
    bool cutShort;
  };
  GameObject* holder = &zoom->gameObject();
  const std::vector<Case> cases = {
      {"object deactivated", [&] { holder->setActive(false); }, [&] { holder->setActive(true); },
       true},
      {"parent deactivated", [&] { parent->setActive(false); }, [&] { parent->setActive(true); },
       true},
      {"component switched off", [&] { zoom->setEnabled(false); }, [&] { zoom->setEnabled(true); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before leaves the camera at its own target, so each one starts from the same view
    // again.
    cam->orthographicSize = 6.5f;
    cam->transform().setPosition({0, 0, -10});
    zoom->ZoomTo({2, 0, -10}, 3);
    stepSeconds(0.3);
    c.off();
    // A frame passes while it is off, so a routine that survives gets the chance to run on.
    step();
    c.on();
    if (c.cutShort) {
      // The flag must be down after the cut, or the next zoom would look like one still running.
      EXPECT_FALSE(zoom->isZooming);
      const double t0 = engine::Time::time();
      zoom->ZoomTo({-1, 1, -10}, 8);
      EXPECT_TRUE(zoom->isZooming);
      stepSeconds(0.5);
      // The new zoom runs on a fresh clock from where the old one was cut: from about 5.45, half a
      // second brings the size to about 6.73.
      EXPECT_NEAR(cam->orthographicSize,
                  zoom->startFOV + (8 - zoom->startFOV) * float((engine::Time::time() - t0) / 1.0),
                  1e-4);
    } else {
      EXPECT_TRUE(zoom->isZooming) << "the routine goes on while only the component is off";
    }
    // Enough for either zoom to end: the second one after a cut, or the first one that kept
    // running.
    stepSeconds(1.1);
    EXPECT_FALSE(zoom->isZooming);
  }
}

}  // namespace
}  // namespace spruce
