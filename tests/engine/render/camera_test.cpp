// The camera and the letterboxed viewport: output pixels -> reference pixels -> world and
// back, for window shapes that letterbox on either side, and where the world lands on screen.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace spruce::test {
namespace {

using engine::Camera;
using engine::Screen;
using engine::Vec2;
using engine::Vec3;

// Each test gets a world with one tagged camera on a white background, so a pixel showing neither
// a sprite nor a bar is white.
class CameraView : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* go = make("Main Camera");
    go->tag = "MainCamera";
    cam = go->addComponent<Camera>();
    cam->backgroundColor = engine::Color::fromHex("#FFFFFF");
  }
  void TearDown() override {
    // The output size belongs to Screen and not to the world, so it would otherwise carry over
    // into the next test.
    Screen::setOutputSize(540, 960);
    EngineTest::TearDown();
  }
  Camera* cam = nullptr;
};

struct Window {
  int w, h;
  engine::Rect viewport;  // expected
};
// The 540 x 960 shape is scaled by the smaller ratio and centred. For 1280 x 800 that is 800 / 960
// = 0.833, so 450 wide with bars of (1280 - 450) / 2 = 415. For 1000 x 2000 it is 1000 / 540 =
// 1.852, so 1777.8 high with bars of 111.1.
const Window kWindows[] = {
    {540, 960, {0, 0, 540, 960}},                  // the reference shape
    {1280, 800, {415, 0, 450, 800}},               // wide: bars left and right
    {1000, 2000, {0, 111.111f, 1000, 1777.778f}},  // tall: bars above and below
};

TEST_F(CameraView, ScreenToWorldRoundTrip) {
  cam->transform().setPosition({1.35f, -0.4f, -10});
  for (float size : {5.0f, 8.75f}) {
    cam->orthographicSize = size;
    for (const Window& win : kWindows) {
      SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h) + " size " +
                   std::to_string(size));
      Screen::setOutputSize(win.w, win.h);
      engine::Rect v = Screen::viewport();
      EXPECT_NEAR(v.x, win.viewport.x, 0.01f);
      EXPECT_NEAR(v.y, win.viewport.y, 0.01f);
      EXPECT_NEAR(v.w, win.viewport.w, 0.01f);
      EXPECT_NEAR(v.h, win.viewport.h, 0.01f);
      for (Vec2 out :
           {Vec2{v.x, v.y}, Vec2{v.x + v.w, v.y + v.h}, Vec2{v.x + v.w * 0.3f, v.y + v.h * 0.8f}}) {
        Vec2 ref = Screen::outputToReference(out);
        // The second argument is the z of the returned point; it must not affect the way back to
        // the screen.
        Vec3 world = cam->screenToWorld(ref, 2.5f);
        EXPECT_FLOAT_EQ(world.z, 2.5f);
        Vec2 back = Screen::referenceToOutput(cam->worldToScreen(world));
        EXPECT_NEAR(back.x, out.x, 1e-3f);
        EXPECT_NEAR(back.y, out.y, 1e-3f);
      }
      // The viewport's corners are the corners of the camera's view.
      Vec3 topLeft = cam->screenToWorld(Screen::outputToReference({v.x, v.y}));
      engine::Rect view = cam->worldView();
      EXPECT_NEAR(topLeft.x, view.x, 1e-4f);
      // Screen y grows downwards and world y upwards, so the top edge is the view's y plus its
      // height.
      EXPECT_NEAR(topLeft.y, view.y + view.h, 1e-4f);
      // The orthographic size is half the height of the view: 5 shows 10 units by 5.625.
      EXPECT_NEAR(view.h, 2 * size, 1e-4f);
      EXPECT_NEAR(view.w, 2 * size * 9 / 16, 1e-4f);
    }
  }
}

TEST_F(CameraView, TheWorldLandsWhereTheCameraSaysInEveryWindow) {
  cam->transform().setPosition({0.5f, 0.5f, -10});
  cam->orthographicSize = 4;
  auto* go = make("dot");
  go->transform().setPosition({1, 2, 0});
  auto* sr = go->addComponent<engine::SpriteRenderer>();
  sr->setSprite(svgSprite(solidSvg("#E9573F", 40, 40)));  // 0.4 units across
  for (const Window& win : kWindows) {
    SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
    Frame f(*world, win.w, win.h);
    ASSERT_TRUE(f.ok());
    // referenceToOutput and viewport answer for the size set last, which has to be that of the
    // frame being read.
    Screen::setOutputSize(win.w, win.h);
    Vec2 at = Screen::referenceToOutput(cam->worldToScreen({1, 2, 0}));
    EXPECT_EQ(f.at(at), rgb("#E9573F"));
    // The dot reaches 0.2 units from its centre, so a point 0.3 to the side is clear of it.
    Vec2 beside = Screen::referenceToOutput(cam->worldToScreen({1.3f, 2, 0}));
    EXPECT_EQ(f.at(beside), rgb("#FFFFFF")) << "the camera's background";
    engine::Rect v = Screen::viewport();
    // The reference shape has no bars, so there is no pixel to test. Elsewhere the pixel one
    // before the viewport's edge lies wholly inside the bar: 110 for an edge at 111.1.
    if (v.x >= 1) {
      EXPECT_EQ(f.at(int(v.x) - 1, win.h / 2), rgb("#D9D5CE")) << "a letterbox bar";
    }
    if (v.y >= 1) {
      EXPECT_EQ(f.at(win.w / 2, int(v.y) - 1), rgb("#D9D5CE")) << "a letterbox bar";
    }
  }
}

TEST_F(CameraView, TheMainCameraIsTheTaggedOne) {
  auto* other = make("other")->addComponent<Camera>();
  EXPECT_EQ(Camera::main(), cam);
  cam->gameObject().tag = "";
  other->gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), other);
  EXPECT_EQ(Camera::mainOf(*world), other);
  // The tag stays on the disabled camera, so being enabled counts before being tagged.
  other->setEnabled(false);
  EXPECT_EQ(Camera::main(), cam) << "the first enabled camera when none enabled is tagged";
}

}  // namespace
}  // namespace spruce::test
