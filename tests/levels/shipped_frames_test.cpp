// Every shipped level, at its start and with its complete panel, looks the same drawn through
// the software renderer's fast copies as through SDL's own scaling and turning of every copy
// (the path the accelerated renderers keep), pixel by pixel within rounding.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "levels/LevelPlay.h"
#include "support/ShippedLevels.h"

using namespace engine;

namespace {

struct Difference {
  int pixels = 0;   // pixels with a channel off by more than the tolerance
  int largest = 0;  // the largest channel difference anywhere
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // where those pixels are
};

Difference compare(const SDL_Surface& a, const SDL_Surface& b, int tolerance) {
  Difference d;
  for (int y = 0; y < a.h; ++y) {
    auto* pa = static_cast<const uint8_t*>(a.pixels) + y * a.pitch;
    auto* pb = static_cast<const uint8_t*>(b.pixels) + y * b.pitch;
    for (int x = 0; x < a.w * 4; x += 4) {
      int worst = 0;
      for (int k = 0; k < 3; ++k)
        worst = std::max(worst, std::abs(int(pa[x + k]) - int(pb[x + k])));
      d.largest = std::max(d.largest, worst);
      if (worst > tolerance) {
        ++d.pixels;
        d.x0 = std::min(d.x0, x / 4), d.x1 = std::max(d.x1, x / 4);
        d.y0 = std::min(d.y0, y), d.y1 = std::max(d.y1, y);
      }
    }
  }
  return d;
}

// Draws the world both ways and compares; keeps both pictures in /tmp when they differ. The
// fast way draws into a renderer kept across frames, as a window's is: pictures are stretched
// once a size has been asked for two frames in a row. Returns how many copies went the fast way
// (a frame whose pictures are all drawn at their own size has none).
int expectSameBothWays(World& w, const std::string& name) {
  SCOPED_TRACE(name);
  RenderSystem::setReferenceCopies(true);
  SDL_Surface* reference = RenderSystem::capture(w, 540, 960);
  RenderSystem::setReferenceCopies(false);
  EXPECT_TRUE(reference);
  if (!reference) return 0;
  int fastCopies = 0;
  {
    spruce::test::Canvas fast(w, 540, 960);
    for (int i = 0; i < 3; ++i) fast.draw();
    fastCopies = RenderSystem::of(w)->lastFastCopies();
    Difference d = compare(*reference, *fast.surface(), 2);
    EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest << " within x " << d.x0 << "-"
                           << d.x1 << ", y " << d.y0 << "-" << d.y1 << "; see /tmp/spruce-" << name
                           << "-{reference,fast}.png";
    if (d.pixels > 0) {
      IMG_SavePNG(reference, ("/tmp/spruce-" + name + "-reference.png").c_str());
      IMG_SavePNG(fast.surface(), ("/tmp/spruce-" + name + "-fast.png").c_str());
    }
  }
  SDL_FreeSurface(reference);
  return fastCopies;
}

TEST(ShippedFrames, FastSoftwareCopiesLookLikeSdlsOwnAtTheStartAndWithTheCompletePanel) {
  std::vector<int> levels = spruce::test::shippedLevels(spruce::test::gameAssets());
  ASSERT_FALSE(levels.empty());
  int fastCopies = 0;
  for (int level : levels) {
    SCOPED_TRACE("level " + std::to_string(level));
    spruce::test::LevelPlay play(level - 1);
    ASSERT_TRUE(play.booted) << play.game->bootError();
    play.game->stepSeconds(1.0);
    fastCopies +=
        expectSameBothWays(play.game->world(), "level" + std::to_string(level) + "-start");
    ASSERT_TRUE(play.gm());
    play.gm()->Complete();
    EXPECT_TRUE(play.stepUntil([&] { return play.find("completePanel") != nullptr; }, 4));
    play.game->stepSeconds(1.5);
    fastCopies +=
        expectSameBothWays(play.game->world(), "level" + std::to_string(level) + "-complete");
  }
  EXPECT_GT(fastCopies, 0) << "the fast path drew nothing";
}

}  // namespace
