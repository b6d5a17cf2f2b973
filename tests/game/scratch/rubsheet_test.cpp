// The scratch surface's painter: where and when the brush stamps (holes, lines, spread), fill,
// clear and the first frame, the input switch, the running sum, cut-off counting, and bad
// set-ups that must not crash.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <random>

#include "ScratchTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/scratch/RubsheetInput.h"
#include "game/scratch/RubsheetRenderer.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce;
using spruce::test::Surface;
using spruce::test::SurfacePlan;

namespace {

using Mode = Rubsheet::ScratchMode;
using Quality = Rubsheet::Quality;

class RubsheetTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test::addGameCamera(*world);
    pointer = std::make_unique<test::Finger>(*world);
  }
  Surface surface(SurfacePlan plan = {}) {
    Surface s = test::makeSurface(*world, plan);
    step();  // the painter starts and runs its first frame
    return s;
  }
  std::unique_ptr<test::Finger> pointer;
};

// ---- Where and when stamps land ----

struct StampCase {
  std::string name;
  Quality quality = Quality::High;
  float tipStep = 0;  // surface-texture pixels moved before each frame after the press
  bool pressMarks = true;
  int framesMarked = 0;  // of kFrames after the press
  std::function<void(Surface&)> setup;
};

TEST_F(RubsheetTest, StampsOnlyWhereTheRulesSay) {
  constexpr int kFrames = 6;
  const std::vector<StampCase> cases = {
      {"a still tip stamps a hole every frame", Quality::High, 0, true, kFrames, {}},
      {"under one texel of travel leaves no mark (High)", Quality::High, 0.9f, true, 0, {}},
      {"under one texel of travel leaves no mark (Medium)", Quality::Medium, 1.8f, true, 0, {}},
      {"under one texel of travel leaves no mark (Low)", Quality::Low, 3.6f, true, 0, {}},
      {"a texel and a half of travel draws a frame later (Low)",
       Quality::Low,
       6,
       true,
       kFrames - 1,
       {}},
      {"a brush larger than the whole mask, centred, draws nothing", Quality::High, 0, false, 0,
       [](Surface& s) {
         s.painter->setBrush(test::flatBrush(100, 10));
         s.painter->BrushScale = {3, 3};
       }},
      {"with input off a press changes nothing", Quality::High, 0, false, 0,
       [](Surface& s) { s.painter->InputEnabled = false; }},
      {"a hole painter stamps at the tip every frame while moving", Quality::High, 5, true, kFrames,
       [](Surface& s) { s.painter->shouldPaintHoles = true; }},
  };
  for (const StampCase& c : cases) {
    SCOPED_TRACE(c.name);
    SurfacePlan plan;
    plan.quality = c.quality;
    Surface s = surface(plan);
    if (c.setup) c.setup(s);
    float x = 30, y = 40;
    s.tipTo(x, y);
    std::uint64_t before = s.mask().sum();
    pointer->press({2, 4, 0});  // the finger is far from the surface: only the tip counts
    EXPECT_EQ(s.mask().sum() != before, c.pressMarks);
    int marked = 0;
    for (int f = 0; f < kFrames; ++f) {
      x += c.tipStep;
      s.tipTo(x, y);
      before = s.mask().sum();
      step();
      marked += s.mask().sum() != before ? 1 : 0;
    }
    EXPECT_EQ(marked, c.framesMarked);
    EXPECT_EQ(s.mask().sum(), s.mask().recount());
    pointer->release({2, 4, 0});
    world->destroy(s.object);
    world->destroy(s.tip);
    stepSeconds(0.3);
  }
}

TEST_F(RubsheetTest, AHeldStillTipDeepensItsHoleEachFrame) {
  Surface s = surface();
  s.tipTo(50.25f, 50.25f);  // the 10-texel brush covers texels 45 to 54 on both axes
  pointer->press({-2, -4, 0});
  EXPECT_EQ(s.mask().at(50, 50), 10);
  for (int f = 2; f <= 5; ++f) {
    step();
    EXPECT_EQ(s.mask().at(50, 50), 10 * f);
  }
  // The brush is 10 texels wide, centred on the tip: texels 45..54 are under it, 44 and 55 not.
  EXPECT_EQ(s.mask().at(45, 50), 50);
  EXPECT_EQ(s.mask().at(54, 54), 50);
  EXPECT_EQ(s.mask().at(44, 50), 0);
  EXPECT_EQ(s.mask().at(55, 50), 0);
}

TEST_F(RubsheetTest, PaintsAtTheTipNeverAtTheFinger) {
  Surface s = surface();
  s.tipTo(80, 80);
  pointer->press(s.worldAt(20, 20));
  pointer->move(s.worldAt(25, 22));
  EXPECT_GT(s.mask().at(80, 80), 0);
  EXPECT_EQ(s.mask().at(20, 20), 0);
  EXPECT_EQ(s.mask().at(25, 22), 0);
}

// A line's first stamp lands the frame after the movement; with spread on seven larger repeats
// follow 0.02 s apart, so one movement leaves eight stamps; without it, one.
TEST_F(RubsheetTest, SpreadRepeatsALineSevenTimesTwoHundredthsApart) {
  for (bool spread : {true, false}) {
    SCOPED_TRACE(spread ? "spread on" : "spread off");
    SurfacePlan plan;
    plan.spread = spread;
    Surface s = surface(plan);
    s.tipTo(40, 50);
    pointer->press({2, 4, 0}, false);
    world->frame(0.005);  // the press: a hole
    s.tipTo(43, 50);
    world->frame(0.005);  // the movement: the line waits a frame
    const double moved = Time::time();
    pointer->release({2, 4, 0}, false);  // no more input stamps after this
    std::vector<double> stamps;
    std::vector<MaskTexelRect> areas;
    for (int f = 0; f < 60; ++f) {
      const std::uint64_t before = s.mask().sum();
      s.mask().takeDirty();
      world->frame(0.005);
      if (s.mask().sum() != before) {
        stamps.push_back(Time::time());
        areas.push_back(s.mask().dirty());
      }
    }
    ASSERT_EQ(stamps.size(), spread ? 8u : 1u);
    EXPECT_NEAR(stamps[0] - moved, 0.005, 1e-6);
    for (size_t i = 1; i < stamps.size(); ++i) {
      EXPECT_NEAR(stamps[i] - stamps[i - 1], 0.02, 1e-6) << "stamp " << i;
      // Each repeat is a little larger than the one before, never smaller.
      EXPECT_GE(areas[i].width(), areas[i - 1].width());
    }
    if (spread) {
      EXPECT_GT(areas.back().width(), areas.front().width());
    }
    world->destroy(s.object);
    world->destroy(s.tip);
    step();
  }
}

// ---- Fill, clear and the first frame ----

class Preparer : public Component {
  SPRUCE_COMPONENT(Preparer, Component)
 public:
  Ref<Rubsheet> painter;
  void start() override {
    if (painter) painter->FillInstantly();
  }
};
SPRUCE_REGISTER(Preparer)

TEST_F(RubsheetTest, FillAndClearSetTheWholeMaskAndTheFirstFrameUndoesEarlierOnes) {
  struct Case {
    std::string name;
    std::function<void(Surface&)> act;
    int stepsAfter;
    std::uint8_t everywhere;
    bool marked;  // right after the action, before the painter's next frame
  };
  const std::vector<Case> cases = {
      {"fill", [](Surface& s) { s.painter->FillInstantly(); }, 0, 255, true},
      {"fill then clear",
       [](Surface& s) {
         s.painter->FillInstantly();
         s.painter->ClearInstantly();
       },
       0, 0, true},
      {"fill stays", [](Surface& s) { s.painter->FillInstantly(); }, 3, 255, false},
      {"Clearcurrent is a fill", [](Surface& s) { s.painter->Clearcurrent(); }, 0, 255, true},
      {"Clear re-runs the first frame",
       [](Surface& s) {
         s.painter->FillInstantly();
         s.painter->Clear();
       },
       1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Surface s = surface();
    c.act(s);
    if (c.stepsAfter == 0) {
      EXPECT_EQ(s.painter->GetCardrenderer()->IsScratched, c.marked);
    }
    step(c.stepsAfter);
    const MaskTexture& m = s.mask();
    EXPECT_EQ(m.sum(), std::uint64_t{c.everywhere} * 100 * 100);
    EXPECT_EQ(m.at(0, 0), c.everywhere);
    EXPECT_EQ(m.at(99, 99), c.everywhere);
    world->destroy(s.object);
    world->destroy(s.tip);
    step();
  }

  // A fill made before the surface's first frame (here by a component starting with it) is
  // undone: the surface starts fully shown.
  Surface late = test::makeSurface(*world, {});
  make("Level")->addComponent<Preparer>()->painter = late.painter;
  step();
  EXPECT_EQ(late.mask().sum(), 0u);
  late.painter->FillInstantly();
  step();
  EXPECT_EQ(late.mask().progress(), 1.0f);
}

// ---- The input switch and IsScratching ----

TEST_F(RubsheetTest, InputOffLeavesScratchingAsItWasAndAScratchingPainterKeepsStamping) {
  SurfacePlan plan;
  plan.spread = false;
  Surface s = surface(plan);
  s.tipTo(30, 50);
  pointer->press({2, 4, 0});
  s.tipTo(36, 50);
  step();
  ASSERT_TRUE(s.painter->IsScratching);

  // Input off while held: the release is not seen, so the painter keeps stamping its last line.
  s.painter->InputEnabled = false;
  pointer->release({2, 4, 0});
  EXPECT_TRUE(s.painter->IsScratching);
  s.tipTo(70, 70);  // the tip moves away; the input step no longer follows it
  for (int f = 0; f < 4; ++f) {
    const std::uint64_t before = s.mask().sum();
    step();
    EXPECT_GT(s.mask().sum(), before) << "frame " << f;
  }
  EXPECT_EQ(s.mask().at(70, 70), 0);

  // A press with input off changes nothing either.
  pointer->press({2, 4, 0});
  EXPECT_TRUE(s.painter->IsScratching);

  // The level clears it: the last pending line lands, then nothing more.
  s.painter->IsScratching = false;
  step(2);
  const std::uint64_t settled = s.mask().sum();
  step(5);
  EXPECT_EQ(s.mask().sum(), settled);
  EXPECT_EQ(s.mask().sum(), s.mask().recount());
}

// ---- A pinned stroke ----

// A zigzag stroke with a soft round brush and spread on, in both modes. The checksums pin the
// whole path: tip mapping, holes, line steps, the spread timing and the stamp rule.
TEST_F(RubsheetTest, AStrokeLeavesThePinnedMask) {
  struct Case {
    Mode mode;
    std::uint64_t checksum;
  };
  for (const Case& c :
       {Case{Mode::Erase, 0x3a88d82c785586dcull}, Case{Mode::Restore, 0xb434f1e165e4972cull}}) {
    SCOPED_TRACE(c.mode == Mode::Erase ? "Erase" : "Restore");
    SurfacePlan plan;
    plan.mode = c.mode;
    Surface s = surface(plan);
    s.painter->setBrush(BrushImage::softRound(24));
    if (c.mode == Mode::Restore) s.painter->FillInstantly();
    s.tipTo(20, 20);
    pointer->press({2, 4, 0});
    for (int f = 0; f < 60; ++f) {
      const float phase = std::fmod(f / 20.0f, 2.0f);
      const float tri = phase < 1 ? phase : 2 - phase;
      s.tipTo(20 + 60 * tri, 20 + f);
      step();
    }
    pointer->release({2, 4, 0});
    stepSeconds(0.3);
    const MaskTexture& m = s.mask();
    EXPECT_EQ(m.sum(), m.recount());
    const std::uint8_t untouched = c.mode == Mode::Erase ? 0 : 255;
    EXPECT_EQ(m.at(95, 5), untouched);
    EXPECT_NE(m.at(20, 20), untouched);
    EXPECT_EQ(test::fnv1a(m.bytes()), c.checksum) << std::hex << "0x" << test::fnv1a(m.bytes());
    world->destroy(s.object);
    world->destroy(s.tip);
    step();
  }
}

// ---- The running sum ----

// Random strokes, jumps off the surface, presses and releases, mode switches, fills, clears and
// brush scales: after every frame the kept sum equals a recount and the reader's value is the
// recounted mean, rounded half up, over 255.
TEST_F(RubsheetTest, TheRunningSumEqualsARecountAfterRandomStrokes) {
  const std::string blotch =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"90\" height=\"70\">"
      "<ellipse cx=\"45\" cy=\"35\" rx=\"40\" ry=\"28\" fill=\"#6B4423\"/></svg>";
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto uniform = [&](float lo, float hi) {
      return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    SurfacePlan plan;
    plan.width = 90;
    plan.height = 70;
    plan.svg = blotch;
    plan.cutOff = seed % 2 == 0;
    plan.quality = seed % 3 == 0 ? Quality::Medium : Quality::High;
    Surface s = surface(plan);
    s.painter->setBrush(BrushImage::softRound(6 + static_cast<int>(rng() % 20)));
    float x = uniform(0, 90), y = uniform(0, 70);
    bool held = false;
    for (int f = 0; f < 240; ++f) {
      const unsigned r = rng() % 100;
      if (r < 6) {
        held ? pointer->release({2, 4, 0}, false) : pointer->press({2, 4, 0}, false);
        held = !held;
      } else if (r < 9) {
        s.painter->setMode(s.painter->Mode() == Mode::Erase ? Mode::Restore : Mode::Erase);
      } else if (r < 10) {
        s.painter->FillInstantly();
      } else if (r < 11) {
        s.painter->ClearInstantly();
      } else if (r < 13) {
        s.painter->BrushScale = {uniform(0.3f, 2.5f), uniform(0.3f, 2.5f)};
      } else if (r < 16) {
        x = uniform(-40, 130), y = uniform(-40, 110);  // a jump, maybe off the surface
      }
      x += uniform(-12, 12);
      y += uniform(-12, 12);
      s.tipTo(x, y);
      step();
      const MaskTexture& m = s.mask();
      ASSERT_EQ(m.sum(), m.recount()) << "frame " << f;
      const std::uint64_t n = m.countedTexels();
      const float expected = float((2 * m.recount() + n) / (2 * n)) / 255.0f;
      ASSERT_EQ(s.reader->GiveProgress(), expected) << "frame " << f;
    }
    if (held) pointer->release({2, 4, 0});
    world->destroy(s.object);
    world->destroy(s.tip);
    stepSeconds(0.3);
  }
}

// ---- Cut-off surfaces ----

// A round stain on a transparent square: with the cut-off only the texels where the picture is
// at least a third opaque count, so rubbing its empty corners changes nothing and the stain
// alone decides the fraction.
TEST_F(RubsheetTest, CutOffSurfacesCountOnlyTheOpaquePicture) {
  const std::string round =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
      "<circle cx=\"50\" cy=\"50\" r=\"30\" fill=\"#6B4423\"/></svg>";
  auto picture = test::spriteFromSvg(round, "round.svg");
  const RasterImage* raster = picture->raster(1.0f);
  ASSERT_TRUE(raster);
  std::uint64_t opaque = 0;
  for (int y = 0; y < raster->height; ++y)
    for (int x = 0; x < raster->width; ++x)
      opaque += raster->pixels()[y * raster->pitch() + x * 4 + 3] >= 85 ? 1 : 0;
  ASSERT_NEAR(double(opaque), 3.14159 * 30 * 30, 120.0);

  for (bool cutOff : {true, false}) {
    SCOPED_TRACE(cutOff ? "cut-off" : "whole picture");
    SurfacePlan plan;
    plan.svg = round;
    plan.cutOff = cutOff;
    Surface s = surface(plan);
    EXPECT_EQ(s.mask().countedTexels(), cutOff ? opaque : 10000u);
    s.painter->setBrush(test::flatBrush(16, 255));
    s.tipTo(8, 8);
    pointer->press({2, 4, 0});
    for (auto [px, py] : {std::pair{92.f, 8.f}, {92.f, 92.f}, {8.f, 92.f}}) {
      s.tipTo(px, py);
      step();
    }
    pointer->release({2, 4, 0});
    stepSeconds(0.3);
    if (cutOff)
      EXPECT_EQ(s.reader->GiveProgress(), 0.0f);
    else
      EXPECT_GT(s.reader->GiveProgress(), 0.0f);
    s.painter->FillInstantly();
    EXPECT_EQ(s.reader->GiveProgress(), 1.0f);
    world->destroy(s.object);
    world->destroy(s.tip);
    step();
  }
}

// ---- Bad set-ups ----

// A PNG whose header is fine but whose pixels are not: it loads, and drawing it fails.
std::string writeBrokenPng(const std::string& path) {
  const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,  0, 0,
                                13,   'I', 'H', 'D', 'R',  0,    0,    0,    40, 0, 0,
                                0,    40,  8,   6,   0,    0,    0,    1,    2,  3, 4};
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(head), sizeof(head));
  out << "this is not compressed image data";
  return path;
}

TEST_F(RubsheetTest, BadSetUpsLogClearlyAndNeverCrash) {
  struct Case {
    std::string name;
    std::function<void(Surface&)> spoil;  // before the surface is switched on
    std::string logged;
    bool paints;
    std::shared_ptr<Sprite> brushPicture;
  };
  std::string error;
  auto brokenBrush = Sprite::fromFile(writeBrokenPng(data->file("broken_brush.png")), error);
  ASSERT_TRUE(brokenBrush) << error;
  const std::vector<Case> cases = {
      {"no painter", [](Surface& s) { s.manager->Card.reset(); }, "Rubsheet is null!", false,
       nullptr},
      {"a display object without a sprite renderer",
       [this](Surface& s) { s.manager->SpriteCard = make("Bare card"); },
       "Bare card has no SpriteRenderer", false, nullptr},
      {"no tool tip", [](Surface& s) { s.painter->ToolTip.reset(); }, "has no ToolTip", false,
       nullptr},
      {"no brush picture", [](Surface& s) { s.manager->EraseTexture.reset(); },
       "has no brush picture", false, test::spriteFromSvg(test::solidPictureSvg(8, 8), "b.svg")},
      {"a brush picture that cannot be drawn", [](Surface&) {},
       "using a soft round brush of 40 pixels", true, brokenBrush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::clear();
    SurfacePlan plan;
    plan.brushPicture = c.brushPicture;
    Surface s = test::makeSurface(*world, plan, false);
    c.spoil(s);
    s.object->setActive(true);
    step();
    pointer->press({2, 4, 0});
    step(3);
    pointer->release({2, 4, 0});
    EXPECT_TRUE(Log::contains(c.logged)) << "expected a log line with: " << c.logged;
    auto mask = s.painter->RenderTexture();
    const bool painted = mask && mask->sum() > 0;
    EXPECT_EQ(painted, c.paints);
    world->destroy(s.object);
    world->destroy(s.tip);
    step();
  }
}

}  // namespace
