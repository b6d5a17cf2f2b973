// Text through SDL_ttf: the shared cache the UI also draws with, alignment in a rectangle,
// wrapping, and text placed in the world.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "RenderTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/render/TextRenderer.h"
#include "support/Harness.h"

namespace spruce::test {
namespace {

using engine::Rect;
using engine::TextAlign;
using engine::TextCache;

// A white software surface to draw text on, and the box around its ink.
class Paper {
 public:
  // The software renderer draws straight into the surface's memory, which lets ink() read the
  // pixels without copying them back.
  Paper(int w = 400, int h = 200) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
  }
  ~Paper() {
    // SDL destroys a renderer's textures along with it, so what the engine holds for this renderer
    // must be released while it still exists. The surface goes last because the renderer draws
    // into it.
    engine::Modules::releaseRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Renderer* r() const { return renderer_; }
  // The smallest rectangle holding every pixel darker than the paper.
  SDL_Rect ink() {
    // SDL queues draw calls; presenting carries them out, and before that the surface may lack the
    // latest text.
    SDL_RenderPresent(renderer_);
    // The box starts inside out, so the first dark pixel sets all four sides. If x1 is still -1 at
    // the end there was no ink and an empty rectangle is returned.
    int x0 = surface_->w, y0 = surface_->h, x1 = -1, y1 = -1;
    for (int y = 0; y < surface_->h; ++y)
      for (int x = 0; x < surface_->w; ++x) {
        // Rows are stepped by the pitch, which may be larger than four bytes times the width.
        const uint8_t* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
        if (p[0] < 200 || p[1] < 200 || p[2] < 200) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
      }
    // Both ends are dark pixels, hence the + 1: ink from 3 to 5 is 3 wide.
    return x1 < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

TEST(TextCacheTest, AlignsInItsRectangle) {
  const Rect box{50, 40, 300, 120};
  struct Case {
    TextAlign align;
    int h, v;  // 0 start, 1 centre, 2 end
  } cases[] = {
      {TextAlign::UpperLeft, 0, 0},    {TextAlign::UpperCenter, 1, 0},
      {TextAlign::UpperRight, 2, 0},   {TextAlign::MiddleLeft, 0, 1},
      {TextAlign::MiddleCenter, 1, 1}, {TextAlign::MiddleRight, 2, 1},
      {TextAlign::LowerLeft, 0, 2},    {TextAlign::LowerCenter, 1, 2},
      {TextAlign::LowerRight, 2, 2},
  };
  for (const Case& c : cases) {
    // A new paper for each case, so the ink found belongs to one alignment alone.
    Paper paper;
    TextCache::draw(paper.r(), "Level 10", 44, true, engine::Color::fromHex("#3B3F51"), box,
                    c.align);
    SDL_Rect ink = paper.ink();
    SCOPED_TRACE(int(c.align));
    // Checks that real text was drawn first; an empty ink box would make the position checks below
    // meaningless.
    ASSERT_GT(ink.w, 100);
    ASSERT_GT(ink.h, 20);
    EXPECT_GE(ink.x, box.x - 1);
    EXPECT_LE(ink.x + ink.w, box.x + box.w + 1);
    EXPECT_GE(ink.y, box.y - 1);
    EXPECT_LE(ink.y + ink.h, box.y + box.h + 1);
    // The ink sits a glyph's side bearing or line gap in from the edges it is aligned to.
    float cx = ink.x + ink.w / 2.0f, cy = ink.y + ink.h / 2.0f;
    if (c.h == 0) {
      EXPECT_LE(ink.x - box.x, 6);
    }
    if (c.h == 1) {
      EXPECT_NEAR(cx, box.x + box.w / 2, 3);
    }
    if (c.h == 2) {
      EXPECT_LE(box.x + box.w - (ink.x + ink.w), 6);
    }
    if (c.v == 0) {
      // Looser than the 6 pixels allowed sideways, because a line's height includes room above and
      // below these glyphs.
      EXPECT_LE(ink.y - box.y, 16);
    }
    if (c.v == 1) {
      EXPECT_NEAR(cy, box.y + box.h / 2, 8);
    }
    if (c.v == 2) {
      EXPECT_LE(box.y + box.h - (ink.y + ink.h), 16);
    }
  }
}

TEST(TextCacheTest, ReusesTexturesAcrossFramesAndColours) {
  Paper paper;
  // The count runs on across tests, so only differences from this value are compared.
  size_t before = TextCache::rendersMade();
  for (int i = 0; i < 5; ++i) {
    // The red changes on every pass while only one render is allowed, so colour must be applied
    // when drawing and cannot be part of what identifies a cached texture.
    engine::Color c{float(i) / 5, 0, 0, 1};
    TextCache::draw(paper.r(), "Stars: 12", 48, false, c, {0, 0, 400, 100},
                    TextAlign::MiddleCenter);
    TextCache::endFrame();
  }
  EXPECT_EQ(TextCache::rendersMade(), before + 1);
  TextCache::draw(paper.r(), "Stars: 13", 48, false, {0, 0, 0, 1}, {0, 0, 400, 100},
                  TextAlign::MiddleCenter);
  EXPECT_EQ(TextCache::rendersMade(), before + 2);
  // Unused for a few seconds of frames, textures are let go.
  size_t held = TextCache::size();
  for (int i = 0; i < 300; ++i) TextCache::endFrame();
  EXPECT_LT(TextCache::size(), held);
}

TEST(TextCacheTest, WrapsAtTheRectangleWidthAndMeasures) {
  const std::string text = "Drag every cookie into the jar before the timer runs out";
  engine::Vec2 oneLine = TextCache::measure(text, 44, false);
  engine::Vec2 wrapped = TextCache::measure(text, 44, false, 300);
  EXPECT_GT(oneLine.x, 300);
  EXPECT_LE(wrapped.x, 300);
  // The wrap width turns one line into at least three, and the height has to grow with them.
  EXPECT_GE(wrapped.y, oneLine.y * 3);
  Paper paper(400, 400);
  TextCache::draw(paper.r(), text, 44, false, {0, 0, 0, 1}, {50, 20, 300, 360},
                  TextAlign::UpperLeft);
  SDL_Rect ink = paper.ink();
  // The rectangle ends at 50 + 300 = 350; one pixel is allowed for soft edges.
  EXPECT_LE(ink.x + ink.w, 351);
  EXPECT_GT(ink.h, 3 * 40);
  EXPECT_EQ(TextCache::measure("", 44, false).x, 0);
  // Nothing is checked afterwards: drawing an empty string just has to return normally.
  TextCache::draw(paper.r(), "", 44, false, {0, 0, 0, 1}, {0, 0, 10, 10}, TextAlign::UpperLeft);
}

class WorldText : public EngineTest {};

TEST_F(WorldText, SitsOnItsObjectAndScalesWithTheView) {
  auto* cam = make("Main Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->addComponent<engine::Camera>();
  camera->backgroundColor = engine::Color::fromHex("#FFFFFF");
  auto* go = make("label");
  go->transform().setPosition({1, 2, 0});
  auto* text = go->addComponent<engine::TextRenderer>();
  text->text = "Jar";
  text->fontSize = 0.5f;
  text->color = engine::Color::fromHex("#3B3F51");
  int widths[2] = {0, 0};
  for (int zoom = 0; zoom < 2; ++zoom) {
    // Sizes 5 and 10 show 10 and 20 units over 960 pixels, hence the 96 and 48 pixels per unit
    // used below.
    camera->orthographicSize = zoom ? 10 : 5;
    Frame f(*world);
    int x0 = 540, y0 = 960, x1 = -1, y1 = -1;
    for (int y = 0; y < 960; ++y)
      for (int x = 0; x < 540; ++x)
        if (f.at(x, y).r < 200)
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    ASSERT_GE(x1, 0);
    float ppu = zoom ? 48 : 96;
    // The label at (1, 2) should be centred on pixel (366, 288) at the first zoom and (318, 384)
    // at the second. Rows count downward, so its height is subtracted.
    EXPECT_NEAR((x0 + x1) / 2.0f, 270 + 1 * ppu, 4);
    EXPECT_NEAR((y0 + y1) / 2.0f, 480 - 2 * ppu, 6);
    widths[zoom] = x1 - x0;
  }
  EXPECT_NEAR(widths[1], widths[0] / 2.0, 3) << "zoomed out twice as far, half the size";
  // Bounds are in world units: they stay centred on the object although the camera is still zoomed
  // out here.
  engine::Rect b = text->bounds();
  EXPECT_NEAR(b.x + b.w / 2, 1, 0.05f);
  EXPECT_NEAR(b.y + b.h / 2, 2, 0.05f);
  EXPECT_GT(b.w, 0.5f);
}

}  // namespace
}  // namespace spruce::test
