// Sprite masks (visible inside, outside, none; sorting ranges) and scratch-surface masks, read
// back pixel by pixel from the software renderer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RenderTestSupport.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/MaskTexture.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace spruce::test {
namespace {

using engine::SpriteMask;
using engine::SpriteMaskInteraction;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

// At 100 picture pixels to the unit, this 100-pixel circle becomes a disc of radius 0.5, small
// enough to leave the corners of the 2 x 2 square outside it.
const char* kCircle =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
    "<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"#FFFFFF\"/></svg>";
const char* kFaintSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
    "<rect width=\"100\" height=\"100\" fill=\"#FFFFFF\" fill-opacity=\"0.1\"/></svg>";

// Each test builds its objects in the fixture's world, then draws a Frame or Canvas and reads
// pixels at world positions turned into screen positions by px(). The background is white and the
// default square green, so a hidden sprite and a shown one can't be confused.
class Masks : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* cam = make("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<engine::Camera>()->backgroundColor = engine::Color::fromHex("#FFFFFF");
  }
  // A green square, 2 x 2 units, at the centre.
  SpriteRenderer* square(SpriteMaskInteraction m, int order = 0, const char* fill = "#00A000") {
    auto* sr = make("square")->addComponent<SpriteRenderer>();
    sr->setSprite(svgSprite(solidSvg(fill, 200, 200)));
    sr->setMaskInteraction(m);
    sr->sortingOrder = order;
    return sr;
  }
  // The mask is returned so that a test can go on to turn it, change its cutoff or limit its
  // range. With no position given it lies centred on the square.
  SpriteMask* mask(const char* svg, Vec3 at = {0, 0, 0}) {
    auto* go = make("mask");
    go->transform().setPosition(at);
    auto* m = go->addComponent<SpriteMask>();
    m->sprite = svgSprite(svg, "mask.svg");
    return m;
  }
  // World units to pixels of the 540 x 960 picture: the origin is at its middle, a unit is 96
  // pixels, and y is negated because rows count downwards. For example (0.8, 0.8) gives (346.8,
  // 403.2).
  static Vec2 px(float x, float y) { return {270 + x * 96, 480 - y * 96}; }
  const Rgba white = rgb("#FFFFFF"), green = rgb("#00A000");
};

TEST_F(Masks, InsideOutsideAndNone) {
  struct Case {
    SpriteMaskInteraction interaction;
    Rgba centre, corner, beyond;  // in the circle, in the square only, outside both
  } cases[] = {
      {SpriteMaskInteraction::None, green, green, white},
      {SpriteMaskInteraction::VisibleInsideMask, green, white, white},
      {SpriteMaskInteraction::VisibleOutsideMask, white, green, white},
  };
  mask(kCircle);
  SpriteRenderer* sr = square(SpriteMaskInteraction::None);
  // One renderer goes through all three modes, so a mode set after an earlier frame must take
  // effect in the next one.
  for (const Case& c : cases) {
    sr->setMaskInteraction(c.interaction);
    Frame f(*world);
    SCOPED_TRACE(int(c.interaction));
    EXPECT_EQ(f.at(px(0, 0)), c.centre);
    // This point is 0.42 from the centre, still within the radius of 0.5, while (0.8, 0.8) is
    // outside the circle but inside the square, whose edges are at 1.
    EXPECT_EQ(f.at(px(0.3f, -0.3f)), c.centre);
    EXPECT_EQ(f.at(px(0.8f, 0.8f)), c.corner);
    EXPECT_EQ(f.at(px(-0.9f, 0.1f)), c.corner);
    EXPECT_EQ(f.at(px(1.5f, 0)), c.beyond);
    // Just either side of the circle's rim (radius 0.5 = 48 pixels).
    EXPECT_EQ(f.at(px(0, 0.46f)), c.centre);
    EXPECT_EQ(f.at(px(0, 0.54f)), c.corner);
  }
}

TEST_F(Masks, FollowTheMaskPoseAndUniteSeveralMasks) {
  square(SpriteMaskInteraction::VisibleInsideMask);
  // A unit square turned 45 degrees: a diamond reaching 0.707 along the axes.
  auto* diamond = mask(solidSvg("#FFFFFF").c_str(), {-0.6f, 0.2f, 0});
  diamond->transform().setLocalRotationZ(45);
  mask(kCircle, {0.6f, -0.5f, 0});
  Frame f(*world);
  // The point is 0.6 from the diamond's centre along x, less than 0.707, and 0.92 from the
  // circle's centre, so the diamond alone reveals it.
  EXPECT_EQ(f.at(px(-0.6f + 0.6f, 0.2f)), green) << "inside the diamond's point";
  // Offsets of 0.4 and 0.4 add up to 0.8, more than 0.707, so the point is past the slanted edge.
  // A mask tested by its bounding box would wrongly show green here.
  EXPECT_EQ(f.at(px(-0.6f + 0.4f, 0.2f + 0.4f)), white) << "inside its bounds but not the diamond";
  EXPECT_EQ(f.at(px(0.6f, -0.5f)), green) << "inside the second mask";
  EXPECT_EQ(f.at(px(0.6f, 0.6f)), white);
}

TEST_F(Masks, AlphaCutoffDecidesWhatIsInside) {
  square(SpriteMaskInteraction::VisibleInsideMask);
  SpriteMask* m = mask(kFaintSquare);  // alpha 0.1 everywhere
  {
    Frame f(*world);
    EXPECT_EQ(f.at(px(0, 0)), white) << "0.1 is below the default cutoff";
  }
  m->alphaCutoff = 0.05f;
  Frame f(*world);
  // The full green is expected, not a tenth of it: the mask's alpha only decides whether a pixel
  // is inside and doesn't fade the sprite.
  EXPECT_EQ(f.at(px(0, 0)), green);
}

TEST_F(Masks, CustomRangeLimitsWhichSpritesAreMasked) {
  SpriteMask* m = mask(kCircle);
  m->isCustomRangeActive = true;
  m->backSortingOrder = 0;   // exclusive
  m->frontSortingOrder = 5;  // inclusive
  // The orders sit on and just beyond both ends of the range: 0 is left out and 1 taken in, 5 is
  // taken in and 6 left out.
  struct Case {
    int order;
    bool maskedByIt;
  } cases[] = {{0, false}, {1, true}, {5, true}, {6, false}, {-3, false}};
  SpriteRenderer* sr = square(SpriteMaskInteraction::VisibleInsideMask);
  for (const Case& c : cases) {
    sr->sortingOrder = c.order;
    Frame f(*world);
    // A sprite out of every mask's range shows nowhere when it is visible only inside.
    EXPECT_EQ(f.at(px(0, 0)), c.maskedByIt ? green : white) << c.order;
    EXPECT_EQ(f.at(px(0.8f, 0.8f)), white) << c.order;
  }
  sr->setMaskInteraction(SpriteMaskInteraction::VisibleOutsideMask);
  sr->sortingOrder = 9;
  Frame f(*world);
  EXPECT_EQ(f.at(px(0, 0)), green) << "outside of every mask in its range: shown in full";

  m->gameObject().setActive(false);
  sr->setMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  // Order 3 is back inside the range, so the white pixel can only come from the mask being
  // inactive.
  sr->sortingOrder = 3;
  Frame off(*world);
  EXPECT_EQ(off.at(px(0, 0)), white) << "an inactive mask masks nothing";
}

TEST_F(Masks, MaskedSpritesKeepTheirTintAndDrawOrder) {
  mask(kCircle);
  auto* under = square(SpriteMaskInteraction::None, 0, "#0000FF");
  auto* masked = square(SpriteMaskInteraction::VisibleInsideMask, 1, "#FFFFFF");
  // The picture is white, so the tint alone makes it red; losing the tint on the masked path would
  // leave white.
  masked->setColor({1, 0, 0, 1});
  auto* over = make("over")->addComponent<SpriteRenderer>();
  over->setSprite(svgSprite(solidSvg("#000000", 20, 20)));
  over->sortingOrder = 2;
  Frame f(*world);
  EXPECT_EQ(f.at(px(0, 0)), rgb("#000000")) << "drawn over the masked sprite";
  // The black square is 20 pixels wide and reaches only 0.1 from the centre, so at 0.3 the masked
  // sprite is on top and still inside the circle.
  EXPECT_EQ(f.at(px(0.3f, 0)), rgb("#FF0000")) << "the masked sprite over the one below it";
  EXPECT_EQ(f.at(px(0.8f, 0.8f)), rgb("#0000FF"));
  (void)under;
}

TEST_F(Masks, FromTemplates) {
  std::string error;
  auto t = engine::Template::parse(R"({"objects": [
      {"id": "m", "components": [{"type": "SpriteMask", "sprite": "render/jar_mask.svg", "alphaCutoff": 0.5,
        "isCustomRangeActive": true, "backSortingLayer": "Default", "backSortingOrder": -5,
        "frontSortingLayer": "Items", "frontSortingOrder": 7}]}]})",
                                   "mask.json", &error);
  ASSERT_TRUE(t) << error;
  auto r = engine::Templates::instantiate(*world, *t);
  ASSERT_TRUE(r.ok()) << r.errors.front();
  auto* m = r.roots.front()->getComponent<SpriteMask>();
  EXPECT_FLOAT_EQ(m->alphaCutoff, 0.5f);
  EXPECT_TRUE(m->affects(engine::SortingLayers::rank("Default"), -4));
  EXPECT_FALSE(m->affects(engine::SortingLayers::rank("Default"), -5));
  EXPECT_TRUE(m->affects(engine::SortingLayers::rank("Items"), 7));
  EXPECT_FALSE(m->affects(engine::SortingLayers::rank("Items"), 8));
  // The layer counts as well as the order: -100 is below the front order of 7, yet a sprite on
  // this layer isn't affected.
  EXPECT_FALSE(m->affects(engine::SortingLayers::rank("Foreground"), -100));
}

// A scratch surface: the picture shows with alpha x (255 - mask) / 255.
TEST_F(Masks, ScratchMaskHidesThePictureWhereItIsRaised) {
  auto* sr = square(SpriteMaskInteraction::None);
  auto mask = std::make_shared<engine::MaskTexture>(200, 200);
  sr->setScratchMask(mask);
  const engine::BrushImage solid =
      engine::BrushImage::fromCoverage(1, 1, std::vector<uint8_t>{255});
  mask->stampRect({0, 0, 0.5f, 1}, solid, engine::BlendOp::Add);  // the left half hidden
  Canvas canvas(*world);
  canvas.draw();
  EXPECT_EQ(canvas.at(px(-0.5f, 0)), white);
  EXPECT_EQ(canvas.at(px(0.5f, 0)), green);
  // The upload is counted in screen pixels, 2 units x 96 = 192 a side, not in the mask's 200
  // texels.
  EXPECT_EQ(sr->lastScratchUpload(), 192 * 192) << "the first draw uploads the whole picture";
  EXPECT_TRUE(mask->changed()) << "drawing leaves the mask's own dirty rectangle to its owner";
  // Without this the next stamp would be united with the left half still recorded here, and the
  // dirty rectangle would span the whole mask.
  mask->takeDirty();

  // Rubbing the top-right corner re-uploads about that corner only.
  mask->stampRect({0.75f, 0.75f, 0.25f, 0.25f}, solid, engine::BlendOp::Add);
  canvas.draw();
  EXPECT_EQ(canvas.at(px(0.85f, 0.85f)), white);
  EXPECT_EQ(canvas.at(px(0.5f, 0)), green);
  EXPECT_EQ(canvas.at(px(-0.5f, 0)), white);
  EXPECT_GT(sr->lastScratchUpload(), 0);
  // A quarter of 192 is 48 pixels a side; the limit leaves room for a pixel of margin on each
  // edge.
  EXPECT_LE(sr->lastScratchUpload(), 50 * 50);
  // The dirty rectangle hasn't been taken since the last stamp, so the renderer must not upload
  // again merely because the mask still reports a change.
  canvas.draw();
  EXPECT_EQ(sr->lastScratchUpload(), 0) << "nothing changed, nothing uploaded";

  // A mask of 128 shows the picture at alpha 127/255 over the white background (within the
  // software blender's rounding).
  mask->fill(128);
  canvas.draw();
  // Over white, red and blue come to 255 x 128 / 255 = 128, and green to 160 x 127 / 255 + 128,
  // about 208. The fill replaces the earlier stamps, so the points hidden before now look the same
  // as the rest.
  EXPECT_TRUE(near(canvas.at(px(-0.5f, 0)), {128, 208, 128, 255}, 3)) << canvas.at(px(-0.5f, 0));
  EXPECT_TRUE(near(canvas.at(px(0.85f, 0.85f)), {128, 208, 128, 255}, 3));
  // A new renderer (a screenshot) gets the whole picture as it is now.
  Frame shot(*world);
  EXPECT_TRUE(near(shot.at(px(0.5f, 0)), {128, 208, 128, 255}, 3));

  sr->setScratchMask(nullptr);
  canvas.draw();
  EXPECT_EQ(canvas.at(px(-0.5f, 0)), green);
}

// Drawn scaled and turned, a scratch surface goes through pictures made once while it stays
// the same: every frame after a rub must still be the frame SDL's own scaling and turning
// draws from the surface as it is now.
TEST_F(Masks, AScaledOrTurnedScratchSurfaceShowsEveryRubInEveryFrame) {
  auto* sr = square(SpriteMaskInteraction::None);
  auto mask = std::make_shared<engine::MaskTexture>(200, 200);
  sr->setScratchMask(mask);
  const engine::BrushImage solid =
      engine::BrushImage::fromCoverage(1, 1, std::vector<uint8_t>{255});
  struct Pose {
    const char* name;
    Vec3 scale;
    float degrees;
  };
  for (const Pose& pose : {Pose{"scaled", {1.07f, 0.93f, 1}, 0}, Pose{"turned", {1, 1, 1}, 17}}) {
    SCOPED_TRACE(pose.name);
    sr->transform().setLocalScale(pose.scale);
    sr->transform().setLocalEulerAngles({0, 0, pose.degrees});
    // The canvas lives through all the rubs of a pose, so whatever it keeps from earlier frames
    // has to be brought up to date after each one.
    Canvas canvas(*world);
    for (int rub = 0; rub < 4; ++rub) {
      // The first round checks the untouched surface. The later strips start at 0.2, 0.4 and 0.6
      // and are 0.15 wide, so they don't overlap and each rub changes new texels.
      if (rub > 0)
        mask->stampRect({0.2f * float(rub), 0.1f, 0.15f, 0.6f}, solid, engine::BlendOp::Add);
      // The switch is static and would affect the canvas too, so it is on only while the reference
      // frame is drawn and goes off before the canvas draws.
      engine::RenderSystem::setReferenceCopies(true);
      Frame reference(*world);
      engine::RenderSystem::setReferenceCopies(false);
      // The first frame follows the rub directly; the next two draw an unchanged surface, where
      // kept pictures can be used again.
      for (int frame = 0; frame < 3; ++frame) {
        canvas.draw();
        int differing = 0;
        for (int y = 0; y < 960; y += 2)
          for (int x = 0; x < 540; x += 2) {
            Rgba a = canvas.at(x, y), b = reference.at(x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
          }
        ASSERT_EQ(differing, 0) << "rub " << rub << ", frame " << frame;
      }
    }
  }
}

// Both kinds of mask must let a pixel through: one point passes both, one is in the circle but
// rubbed away, and one is unrubbed but outside the circle.
TEST_F(Masks, ScratchSurfacesCanAlsoBeMasked) {
  mask(kCircle);
  auto* sr = square(SpriteMaskInteraction::VisibleInsideMask);
  auto scratch = std::make_shared<engine::MaskTexture>(100, 100);
  sr->setScratchMask(scratch);
  scratch->stampRect({0.5f, 0, 0.5f, 1},
                     engine::BrushImage::fromCoverage(1, 1, std::vector<uint8_t>{255}),
                     engine::BlendOp::Add);  // the right half rubbed away
  Frame f(*world);
  EXPECT_EQ(f.at(px(-0.3f, 0)), green);
  EXPECT_EQ(f.at(px(0.3f, 0)), white);
  EXPECT_EQ(f.at(px(-0.8f, 0.8f)), white);
}

}  // namespace
}  // namespace spruce::test
