// Sprites: the picture size read from the file alone, pixels made at the size the display
// needs, and how a sprite renderer places, flips, turns, tints and scrolls its picture.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "RenderTestSupport.h"
#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace spruce::test {
namespace {

using engine::Sprite;
using engine::SpriteRenderer;
using engine::Vec2;

// The unit cases use 96 pixels to the inch: 30pt is 30 * 96 / 72 = 40 pixels and 1in is 96. Where
// width and height are percentages the viewBox gives the size instead, with its numbers split by
// spaces or commas. The last two cases end right after the opening tag, so the size must not
// depend on the rest of the file.
TEST(SpriteFile, SvgSizeComesFromTheRootTag) {
  struct Case {
    const char* svg;
    float w, h;
  } cases[] = {
      {R"(<svg width="200" height="50"></svg>)", 200, 50},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 340"/>)", 120, 340},
      {R"(<svg width="100%" height="100%" viewBox="10,10,64,32"></svg>)", 64, 32},
      {R"(<svg width="30pt" height="1in"></svg>)", 40, 96},
      {"<?xml version=\"1.0\"?>\n<!-- a cookie -->\n<!DOCTYPE svg>\n<svg height='20' width='10'>",
       10, 20},
      {"<svg\n  width = \"7px\"\n  height=\"9\" >", 7, 9},
  };
  for (const Case& c : cases) {
    std::string error;
    auto s = Sprite::fromSvgText(c.svg, "case.svg", error);
    ASSERT_TRUE(s) << c.svg << ": " << error;
    EXPECT_FLOAT_EQ(s->pictureSize().x, c.w) << c.svg;
    EXPECT_FLOAT_EQ(s->pictureSize().y, c.h) << c.svg;
    // A world unit is 100 picture pixels, so the 200 pixel wide case is 2 units wide.
    EXPECT_FLOAT_EQ(s->size().x, c.w / 100) << c.svg;
    EXPECT_EQ(s->rasterCount(), 0u) << "loading never rasterises";
  }
}

// A refusal returns nothing and fills the error text, which has to carry both the name that was
// passed in and the reason. The reasons are matched as parts of the message, so rewording them in
// the loader breaks this test.
TEST(SpriteFile, DamagedSvgHeadersAreRefusedWithAReason) {
  struct Case {
    const char* svg;
    const char* reason;
  } cases[] = {
      {"", "no <svg> element"},
      {"<html><body/></html>", "not <svg>"},
      {R"(<svg width="100%" height="50%">)", "no usable width and height"},
      {R"(<svg width="10" height="-5">)", "no usable width and height"},
      {R"(<svg width="10" height="5)", "cut short"},
      {R"(<svg width="1e9" height="5">)", "out of range"},
  };
  for (const Case& c : cases) {
    // Declared inside the loop so that a message left by an earlier case cannot satisfy a later
    // one.
    std::string error;
    EXPECT_FALSE(Sprite::fromSvgText(c.svg, "bad.svg", error)) << c.svg;
    EXPECT_NE(error.find("bad.svg"), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.svg << " -> " << error;
  }
}

TEST(SpriteFile, PngSizeFromItsHeaderAndDamagedFilesNamed) {
  TempDir dir;
  // Width and height differ, so a loader that swapped them would be caught.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(s);
  ASSERT_EQ(IMG_SavePNG(s, dir.file("good.png").c_str()), 0);
  SDL_FreeSurface(s);
  std::string error;
  auto good = Sprite::fromFile(dir.file("good.png"), error);
  ASSERT_TRUE(good) << error;
  EXPECT_EQ(good->format(), Sprite::Format::Png);
  EXPECT_FLOAT_EQ(good->pictureSize().x, 37);
  EXPECT_FLOAT_EQ(good->size().y, 0.21f);
  // Three times the picture's size is asked for, yet the raster stays 37 pixels wide: unlike an
  // SVG, a PNG is not redrawn for the scale.
  const engine::RasterImage* r = good->raster(3.0f);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->width, 37) << "a PNG is drawn from its own pixels";

  // These four bytes begin the PNG signature and stop before it is complete. The next file is long
  // enough to hold a signature and header, but its bytes are not a PNG's.
  ASSERT_TRUE(engine::Files::writeAtomic(dir.file("short.png"), "\x89PNG"));
  ASSERT_TRUE(engine::Files::writeAtomic(dir.file("text.png"), std::string(40, 'x')));
  ASSERT_TRUE(engine::Files::writeAtomic(dir.file("art.gif"), "GIF89a"));
  for (const char* name : {"short.png", "text.png", "art.gif", "missing.svg"}) {
    // Cleared because the string is shared by the four files; each refusal must write its own file
    // name.
    error.clear();
    EXPECT_FALSE(Sprite::fromFile(dir.file(name), error)) << name;
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }
}

// The argument of raster is output pixels per picture pixel: 200 x 100 at 0.96 gives 192 x 96, and
// at 0.5 gives 100 x 50. Asking again at the same scale must return the same pointer, not just
// equal pixels.
TEST(SpriteFile, RastersAreMadeOncePerSize) {
  auto s = svgSprite(solidSvg("#FF0000", 200, 100));
  const engine::RasterImage* a = s->raster(0.96f);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->width, 192);
  EXPECT_EQ(a->height, 96);
  EXPECT_EQ(s->raster(0.96f), a);
  // The first raster is read again further down, so making a second size must leave the earlier
  // one valid at its address.
  const engine::RasterImage* b = s->raster(0.5f);
  ASSERT_TRUE(b);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->width, 100);
  EXPECT_EQ(s->rasterCount(), 2u);
  // Pixels are RGBA bytes, rows top first.
  EXPECT_EQ(a->pixels()[0], 255);
  EXPECT_EQ(a->pixels()[1], 0);
  EXPECT_EQ(a->pixels()[3], 255);
}

TEST(SpriteFile, RegionsShareThePictureWithTheirOwnPivot) {
  auto whole = svgSprite(quadrantSvg());
  // The rectangle is in picture pixels with y counted down from the top, so this is the top right
  // quadrant. The pivot is a lower-left based point of the region, and at {0, 0} the local bounds
  // start at the origin.
  auto corner = Sprite::region(whole, {50, 0, 50, 50}, {0, 0});
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->pictureId(), whole->pictureId());
  // 50 of the picture's pixels at 100 to the unit.
  EXPECT_FLOAT_EQ(corner->size().x, 0.5f);
  engine::Rect b = corner->localBounds();
  EXPECT_FLOAT_EQ(b.x, 0);
  EXPECT_FLOAT_EQ(b.y, 0);
  // The picture is 100 pixels wide, so a region starting at x 120 has nothing to show and the
  // result is null.
  EXPECT_FALSE(Sprite::region(whole, {120, 0, 10, 10})) << "a region outside the picture";
}

// Drawn SVGs are kept in the data folder by their text and size; a kept file that is damaged
// is drawn anew and replaced, and the pixels are the same every way.
class SpriteCache : public EngineTest {};

TEST_F(SpriteCache, ADrawnPictureIsReadBackFromTheDataFolderAndADamagedCopyIsRedrawn) {
  std::string svg = quadrantSvg();
  // Copies the bytes out, because the sprite is a temporary at each call and its raster may go
  // with it. A null raster is recorded as a failure and gives an empty vector, so the comparison
  // that follows fails too instead of crashing.
  auto pixelsOf = [](const engine::RasterImage* r) {
    EXPECT_TRUE(r);
    return r ? std::vector<uint8_t>(r->pixels(), r->pixels() + size_t(r->pitch()) * r->height)
             : std::vector<uint8_t>{};
  };
  std::vector<uint8_t> drawn = pixelsOf(svgSprite(svg)->raster(0.8f));
  std::vector<std::filesystem::path> kept;
  for (auto& e : std::filesystem::directory_iterator(data->path() + "/svg-cache"))
    kept.push_back(e.path());
  // Every case below damages this one file, so there must be exactly one before they start.
  ASSERT_EQ(kept.size(), 1u);
  auto size = std::filesystem::file_size(kept[0]);
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
  };
  // The first case does no damage and checks the plain read back. The others run on the same path
  // in turn, each relying on the one before having left a whole file behind.
  std::vector<Case> cases = {
      {"kept whole", [](const std::filesystem::path&) {}},
      {"cut short", [](const std::filesystem::path& p) { std::filesystem::resize_file(p, 100); }},
      {"not a kept picture", [](const std::filesystem::path& p) { std::ofstream(p) << "{}"; }},
      {"a size that does not match its length",
       [](const std::filesystem::path& p) {
         // Opening for both reading and writing keeps the contents; an output stream alone would
         // empty the file. One byte is then overwritten in place, so the length stays the same
         // while the contents change.
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(8);
         f.put(char(7));
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage(kept[0]);
    EXPECT_EQ(pixelsOf(svgSprite(svg)->raster(0.8f)), drawn);
    // A file cut to 100 bytes or overwritten with two must be back at its full length after the
    // raster is asked for.
    EXPECT_EQ(std::filesystem::file_size(kept[0]), size) << "replaced by a whole copy";
  }
  // Another text or another size is another file.
  svgSprite(solidSvg("#00FF00"))->raster(0.8f);
  svgSprite(svg)->raster(0.5f);
  size_t files = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(data->path() + "/svg-cache"))
    ++files;
  // The quadrants at 0.8, the green picture at 0.8 and the quadrants at 0.5.
  EXPECT_EQ(files, 3u);
}

class SpriteDrawing : public EngineTest {
 protected:
  // The base fixture is set up before any object is made. The white background lets the tests tell
  // an uncovered pixel from the sprite colours.
  void SetUp() override {
    EngineTest::SetUp();
    auto* cam = make("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<engine::Camera>()->backgroundColor = engine::Color::fromHex("#FFFFFF");
  }
  // The four quadrants, 2 x 2 world units, at the centre of the view.
  SpriteRenderer* quadrants() {
    auto* sr = make("quad")->addComponent<SpriteRenderer>();
    sr->setSprite(svgSprite(quadrantSvg()));
    sr->transform().setLocalScale({2, 2, 1});
    return sr;
  }
  // The output pixel at a world point (540 x 960: 96 pixels per unit, centre 270, 480).
  static Vec2 px(float x, float y) { return {270 + x * 96, 480 - y * 96}; }
};

// Flips and a negative scale act before the turn. In the last case mirroring gives green, red over
// yellow, blue, and the quarter turn anticlockwise then brings the top right to the top left: red,
// blue over green, yellow. Turning first would give yellow, green over blue, red.
TEST_F(SpriteDrawing, FlipsTurnsAndOffsetsMoveTheQuadrants) {
  const Rgba red = rgb("#FF0000"), green = rgb("#00FF00"), blue = rgb("#0000FF"),
             yellow = rgb("#FFFF00");
  struct Case {
    const char* what;
    bool flipX, flipY;
    float degrees;
    float scaleX;
    Vec2 offset;
    Rgba topLeft, topRight, bottomLeft, bottomRight;
  } cases[] = {
      {"plain", false, false, 0, 2, {0, 0}, red, green, blue, yellow},
      {"flip x", true, false, 0, 2, {0, 0}, green, red, yellow, blue},
      {"flip y", false, true, 0, 2, {0, 0}, blue, yellow, red, green},
      {"both flips", true, true, 0, 2, {0, 0}, yellow, blue, green, red},
      {"a quarter turn anticlockwise", false, false, 90, 2, {0, 0}, green, yellow, red, blue},
      {"half a turn", false, false, 180, 2, {0, 0}, yellow, blue, green, red},
      {"offset half across", false, false, 0, 2, {0.5f, 0}, green, red, yellow, blue},
      {"offset half up", false, false, 0, 2, {0, 0.5f}, blue, yellow, red, green},
      {"offset wraps past 1", false, false, 0, 2, {1.5f, -2.5f}, yellow, blue, green, red},
      {"a mirrored scale", false, false, 0, -2, {0, 0}, green, red, yellow, blue},
      {"a mirrored scale flipped back", true, false, 0, -2, {0, 0}, red, green, blue, yellow},
      {"mirrored and turned", false, false, 90, -2, {0, 0}, red, blue, green, yellow},
  };
  // One renderer serves all the cases, so each pass sets both flips, the turn, the scale and the
  // offset; leaving one out would carry the previous pose into the next case.
  SpriteRenderer* sr = quadrants();
  for (const Case& c : cases) {
    sr->setFlipX(c.flipX);
    sr->setFlipY(c.flipY);
    sr->transform().setLocalRotationZ(c.degrees);
    sr->transform().setLocalScale({c.scaleX, 2, 1});
    // Only the fraction of the offset counts: 1.5 and -2.5 both amount to half a picture, which
    // swaps the quadrants across and up.
    sr->material().mainTextureOffset = c.offset;
    Frame f(*world);
    // Samples are taken half a unit from the centre, the middle of each quadrant, so smoothing
    // along the edges cannot affect them.
    EXPECT_EQ(f.at(px(-0.5f, 0.5f)), c.topLeft) << c.what;
    EXPECT_EQ(f.at(px(0.5f, 0.5f)), c.topRight) << c.what;
    EXPECT_EQ(f.at(px(-0.5f, -0.5f)), c.bottomLeft) << c.what;
    EXPECT_EQ(f.at(px(0.5f, -0.5f)), c.bottomRight) << c.what;
    // Whatever the pose, the picture covers exactly its 2 x 2 units.
    EXPECT_EQ(f.at(px(-1.1f, 0)), rgb("#FFFFFF")) << c.what;
    EXPECT_EQ(f.at(px(0, 1.1f)), rgb("#FFFFFF")) << c.what;
  }
}

TEST_F(SpriteDrawing, ScrollingOffsetMovesThePictureByTextureUnits) {
  // A quarter offset shifts the picture a quarter of its width: the left edge shows what was
  // a quarter in.
  SpriteRenderer* sr = quadrants();
  // The sprite is 2 units wide, so a point at x 0.6 lies 0.8 of the way across. With the offset it
  // reads the picture at 1.05, which wraps to 0.05, in the red left half; x 0.3 reads 0.65 + 0.25
  // = 0.9, still green.
  sr->material().mainTextureOffset = {0.25f, 0};
  Frame f(*world);
  EXPECT_EQ(f.at(px(-0.9f, 0.5f)), rgb("#FF0000"));
  EXPECT_EQ(f.at(px(-0.1f, 0.5f)), rgb("#00FF00"));
  EXPECT_EQ(f.at(px(0.3f, 0.5f)), rgb("#00FF00"));
  EXPECT_EQ(f.at(px(0.6f, 0.5f)), rgb("#FF0000")) << "the left quarter wrapped round";
  EXPECT_EQ(f.at(px(0.9f, 0.5f)), rgb("#FF0000"));
}

TEST_F(SpriteDrawing, ColourTintsAndAlphaBlends) {
  auto* sr = make("white")->addComponent<SpriteRenderer>();
  sr->setSprite(svgSprite(solidSvg("#FFFFFF")));
  sr->setColor({1, 0.5f, 0, 1});
  {
    Frame f(*world);
    // The tint multiplies the picture: white times 0.5 is 127.5, so a difference of one level is
    // allowed for rounding.
    EXPECT_TRUE(near(f.at(px(0, 0)), {255, 128, 0, 255}, 1)) << f.at(px(0, 0));
  }
  auto* cam = world->findObjectOfType<engine::Camera>();
  // White blended over white stays white at any alpha, so the background is made black: a quarter
  // of 255 is about 64.
  cam->backgroundColor = engine::Color::fromHex("#000000");
  sr->setColor({1, 1, 1, 0.25f});
  Frame f(*world);
  EXPECT_TRUE(near(f.at(px(0, 0)), {64, 64, 64, 255}, 1)) << f.at(px(0, 0));
}

TEST_F(SpriteDrawing, PivotAndParentPlaceThePicture) {
  auto whole = svgSprite(quadrantSvg());
  auto* parent = make("parent");
  parent->transform().setPosition({1, 1, 0});
  // The quarter turn carries the child's local (1, 0) to (0, 1), which added to the parent's (1,
  // 1) gives (1, 2).
  parent->transform().setLocalRotationZ(90);
  auto* child = make("child", parent);
  child->transform().setLocalPosition({1, 0, 0});  // at world (1, 2) after the turn
  auto* sr = child->addComponent<SpriteRenderer>();
  sr->setSprite(
      Sprite::region(whole, {0, 0, 50, 50}, {0, 0}));  // the red corner, pivot at its lower-left
  sr->transform().setLocalRotationZ(-90);              // upright again
  Frame f(*world);
  // The pivot is the region's lower-left corner, so the red half-unit square covers x 1 to 1.5 and
  // y 2 to 2.5. This is its middle; the next two points lie just left of it and just below it.
  EXPECT_EQ(f.at(px(1.25f, 2.25f)), rgb("#FF0000"));
  EXPECT_EQ(f.at(px(0.75f, 2.25f)), rgb("#FFFFFF"));
  EXPECT_EQ(f.at(px(1.25f, 1.75f)), rgb("#FFFFFF"));
  engine::Rect b = sr->bounds();
  EXPECT_NEAR(b.x, 1, 1e-4);
  EXPECT_NEAR(b.y, 2, 1e-4);
  EXPECT_NEAR(b.w, 0.5f, 1e-4);
}

TEST_F(SpriteDrawing, ScaledSpritesAreRasterisedNearTheirDrawnSize) {
  auto* sr = make("small")->addComponent<SpriteRenderer>();
  sr->setSprite(svgSprite(solidSvg("#FF0000", 400, 400)));
  sr->transform().setLocalScale({0.25f, 0.25f, 1});
  Frame f(*world);
  // Checked before the test itself asks for a raster, so the one counted here was made by drawing
  // the frame.
  ASSERT_EQ(sr->sprite()->rasterCount(), 1u);
  // 4 units at 96 pixels a unit, drawn a quarter the size: made at 96 pixels, not 384.
  EXPECT_EQ(sr->sprite()->raster(0.96f * 0.25f)->width, 96);
  // Still one: the scale asked for above is the scale the frame used, so it was found rather than
  // made.
  EXPECT_EQ(sr->sprite()->rasterCount(), 1u);
  EXPECT_EQ(f.at(px(0.45f, 0)), rgb("#FF0000"));
  EXPECT_EQ(f.at(px(0.55f, 0)), rgb("#FFFFFF"));
}

TEST_F(SpriteDrawing, ZoomScalesTheSamePixels) {
  auto* sr = quadrants();
  auto* cam = world->findObjectOfType<engine::Camera>();
  // The size is half the view's height in units, so 960 pixels now show 20 units, 48 pixels each.
  // The 2 unit sprite spans 96 pixels, which px, still counting 96 to a unit, sees as -0.5 to 0.5.
  cam->orthographicSize = 10;  // zoomed out twice as far
  Frame f(*world);
  EXPECT_EQ(sr->sprite()->rasterCount(), 1u);
  EXPECT_EQ(f.at(px(-0.4f, 0.4f)), rgb("#FF0000"));
  EXPECT_EQ(f.at(px(0.4f, -0.4f)), rgb("#FFFF00"));
  EXPECT_EQ(f.at(px(0.6f, 0)), rgb("#FFFFFF"));
}

TEST_F(SpriteDrawing, TemplatesNameSpritesByPath) {
  std::string error;
  auto t = engine::Template::parse(R"({"objects": [{"id": "a", "components": [
      {"type": "SpriteRenderer", "sprite": "render/cookie.svg", "color": "#FF000080", "flipX": true,
       "maskInteraction": "VisibleOutsideMask", "material": {"mainTextureOffset": [0, 0.15]}}]}]})",
                                   "sprite.json", &error);
  ASSERT_TRUE(t) << error;
  auto r = engine::Templates::instantiate(*world, *t);
  // The message is only built when the check fails, so the first error is not read from an empty
  // list.
  ASSERT_TRUE(r.ok()) << r.errors.front();
  auto* sr = r.roots.front()->getComponent<SpriteRenderer>();
  ASSERT_TRUE(sr && sr->sprite());
  EXPECT_EQ(sr->sprite()->path, "render/cookie.svg");
  // Compares pointers: the template and a direct load by the same path must share one sprite.
  EXPECT_EQ(sr->sprite(), engine::Resources::load<Sprite>("render/cookie.svg")) << "loaded once";
  EXPECT_TRUE(sr->flipX());
  // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
  EXPECT_NEAR(sr->color().a, 128 / 255.0f, 1e-3);
  EXPECT_EQ(sr->maskInteraction(), engine::SpriteMaskInteraction::VisibleOutsideMask);
  EXPECT_FLOAT_EQ(sr->material().mainTextureOffset.y, 0.15f);
}

}  // namespace
}  // namespace spruce::test
