// The sample scene (SVG art, a jar mask with cookies in it, a masked scrolling puddle, world
// text and sparkles), drawn as the headless screenshot draws it. The picture is written to
// render_sample.png in the test's working folder for a person to look at.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "RenderTestSupport.h"
#include "engine/data/Template.h"
#include "engine/render/RenderSystem.h"
#include "support/Harness.h"

namespace spruce::test {
namespace {

using engine::Vec2;

Vec2 px(float x, float y) {
  return {270 + x * 96, 480 - y * 96};
}

int countPixels(const Frame& f, SDL_Rect area, bool (*match)(const Rgba&)) {
  int n = 0;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) n += match(f.at(x, y));
  return n;
}

void checkSample(const Frame& f) {
  // The shelf plank of the background.
  EXPECT_TRUE(near(f.at(20, 628), rgb("#C49A6C"), 16)) << f.at(20, 628);
  // The title's ink.
  EXPECT_GT(
      countPixels(f, {100, 130, 340, 70}, [](const Rgba& c) { return c.r < 100 && c.b < 120; }),
      800);
  // The cookie that leans out of the jar shows inside the glass only: beyond the glass is the
  // wall, as it is a little further along.
  EXPECT_TRUE(near(f.at(262, 557), f.at(300, 557), 6))
      << f.at(262, 557) << " vs " << f.at(300, 557);
  Rgba inGlass = f.at(240, 557);
  EXPECT_LT(inGlass.b, 190) << inGlass << " is a cookie behind the glass";
  // Sparkles around the jar's lid.
  EXPECT_GT(
      countPixels(f, {30, 260, 260, 200},
                  [](const Rgba& c) { return c.r > 230 && c.g > 160 && c.g < 235 && c.b < 150; }),
      40);
  // The puddle's water fills the ellipse of its mask and no more.
  Rgba water = f.at(px(-1.1f, -3.7f));
  EXPECT_GT(water.b, water.r + 60) << water;
  Rgba floor = f.at(px(0.3f, -3.25f));
  EXPECT_GT(floor.r, floor.b + 40) << floor;
}

class SampleScene : public EngineTest {};

TEST_F(SampleScene, DrawsCleanly) {
  auto t = engine::Template::load("render/sample");
  ASSERT_TRUE(t);
  auto r = engine::Templates::instantiate(*world, *t);
  ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
  EXPECT_TRUE(engine::Templates::validate(*t).empty());
  step(15);
  Frame f(*world);
  ASSERT_TRUE(f.ok());
  checkSample(f);
  ASSERT_EQ(IMG_SavePNG(f.surface(), "render_sample.png"), 0);
}

// The app's own screenshot path (`--screenshot`) draws the same picture.
TEST(SampleSceneApp, TheHeadlessScreenshotDrawsEverything) {
  spruce::AppOptions options;  // an empty scene, so the sample is all there is
  options.assets = {spruce::test::testAssets() + "/blank", spruce::test::testAssets()};
  Game game(options);
  ASSERT_TRUE(game.boot()) << game.bootError();
  auto t = engine::Template::load("render/sample");
  ASSERT_TRUE(t);
  ASSERT_TRUE(engine::Templates::instantiate(game.world(), *t).ok());
  game.step(15);
  TempDir dir;
  ASSERT_TRUE(game.screenshot(dir.file("shot.png")));
  SDL_Surface* loaded = IMG_Load(dir.file("shot.png").c_str());
  ASSERT_TRUE(loaded);
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_TRUE(shot);
  Frame f(game.world());
  ASSERT_EQ(shot->w, 540);
  ASSERT_EQ(shot->h, 960);
  int differing = 0;
  for (int y = 0; y < 960; ++y)
    differing += std::memcmp(static_cast<uint8_t*>(shot->pixels) + y * shot->pitch,
                             static_cast<uint8_t*>(f.surface()->pixels) + y * f.surface()->pitch,
                             540 * 4) != 0;
  SDL_FreeSurface(shot);
  EXPECT_EQ(differing, 0);
  checkSample(f);
}

}  // namespace
}  // namespace spruce::test
