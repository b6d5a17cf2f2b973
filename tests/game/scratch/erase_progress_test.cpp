// The erased-fraction reader: its value in both modes, the re-measure on frames the mask
// changed, and the once-only completion that a mode change re-arms.
#include <gtest/gtest.h>

#include "ScratchTestSupport.h"
#include "engine/core/Log.h"
#include "game/scratch/RubsheetRenderer.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce;
using spruce::test::Surface;
using spruce::test::SurfacePlan;

namespace {

using Mode = Rubsheet::ScratchMode;

// Runs a level-side action inside the frame (before the reader's late step), as level code
// does from its own updates and routines.
class LevelHand : public Component {
  SPRUCE_COMPONENT(LevelHand, Component)
 public:
  std::function<void()> next;
  void update() override {
    if (auto f = std::exchange(next, nullptr)) f();
  }
};
SPRUCE_REGISTER(LevelHand)

class EraseProgressTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    test::addGameCamera(*world);
    pointer = std::make_unique<test::Finger>(*world);
    s = test::makeSurface(*world, {});
    hand = make("Level")->addComponent<LevelHand>();
    s.reader->OnProgress.add([this](float v) { measured.push_back(v); });
    step();
  }
  // Does `f` inside the next frame.
  void inFrame(std::function<void()> f) {
    hand->next = std::move(f);
    step();
  }
  std::unique_ptr<test::Finger> pointer;
  Surface s;
  LevelHand* hand = nullptr;
  std::vector<float> measured;
};

TEST_F(EraseProgressTest, ScrubOffSurfacesStartAtZeroAndPaintOnSurfacesAtOne) {
  struct Case {
    std::string name;
    std::function<void(Rubsheet&)> prepare;
    float expected;
  };
  const std::vector<Case> cases = {
      {"scrub-off: cleared, mode Erase",
       [](Rubsheet& r) {
         r.ClearInstantly();
         r.setMode(Mode::Erase);
       },
       0.0f},
      {"paint-on: filled, mode Restore",
       [](Rubsheet& r) {
         r.FillInstantly();
         r.setMode(Mode::Restore);
       },
       1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    inFrame([&] { c.prepare(*s.painter); });
    // The frame's own re-measure already saw it; asking again gives the same.
    EXPECT_EQ(s.reader->GetProgress(), c.expected);
    EXPECT_EQ(s.reader->GiveProgress(), c.expected);
    EXPECT_EQ(s.reader->currentProgress, c.expected);
  }
}

TEST_F(EraseProgressTest, ReMeasuresOnlyOnFramesTheMaskChanged) {
  step(5);
  EXPECT_TRUE(measured.empty());  // an idle surface is not measured

  s.painter->setBrush(test::flatBrush(30, 255));
  s.tipTo(20, 50);
  pointer->press({2, 4, 0});  // a hole this frame
  ASSERT_EQ(measured.size(), 1u);
  EXPECT_EQ(measured.back(), s.mask().progress());
  EXPECT_GT(measured.back(), 0.0f);

  // While the tip moves, lines land a frame later and spread stamps keep landing: each of those
  // frames is measured, and each value is the mask's at that frame's end.
  int measuredFrames = 0;
  for (int f = 0; f < 10; ++f) {
    s.tipTo(20 + 3.0f * f, 50);
    const size_t before = measured.size();
    step();
    if (measured.size() > before) {
      ++measuredFrames;
      EXPECT_EQ(measured.back(), s.mask().progress());
    }
  }
  // All but the first moving frame: its line lands a frame later and nothing else is pending.
  EXPECT_EQ(measuredFrames, 9);
  pointer->release({2, 4, 0});
  stepSeconds(0.3);  // the last spread stamps land, and are measured
  EXPECT_EQ(s.reader->GetProgress(), s.mask().progress());
  const size_t settled = measured.size();
  step(10);
  EXPECT_EQ(measured.size(), settled);

  // GetProgress reads the last value without measuring; GiveProgress measures and reports.
  s.reader->GetProgress();
  EXPECT_EQ(measured.size(), settled);
  s.reader->GiveProgress();
  EXPECT_EQ(measured.size(), settled + 1);
}

TEST_F(EraseProgressTest, CompletesOnceAtTheModesEndValueUntilTheModeChanges) {
  std::vector<float> completed;
  s.reader->OnCompleted.add([&](float v) { completed.push_back(v); });

  // Quantised to 1/255: a mask one texel short of full reads 1 and completes.
  inFrame([&] {
    s.painter->FillInstantly();
    s.painter->GetCardrenderer()->ScratchHoleAddition({0.5f, 0.5f}, 0.1f);  // texel (0, 0)
  });
  EXPECT_EQ(s.mask().at(0, 0), 255);  // Erase on a full mask: nothing to add
  inFrame([&] {
    s.mask().fill(255);
    s.painter->setMode(Mode::Restore);
    s.painter->GetCardrenderer()->ScratchHoleAddition({0.5f, 0.5f}, 0.1f);
    s.painter->setMode(Mode::Erase);
  });
  EXPECT_EQ(s.mask().at(0, 0), 245);
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0], 1.0f);
  EXPECT_TRUE(s.reader->isCompleted);

  // Completed: marked frames no longer measure, but GiveProgress still does.
  const size_t before = measured.size();
  inFrame([&] { s.painter->FillInstantly(); });
  EXPECT_EQ(measured.size(), before);
  EXPECT_EQ(s.reader->GiveProgress(), 1.0f);
  EXPECT_EQ(completed.size(), 1u);

  // A mode change re-arms it: in Restore the end value is 0.
  inFrame([&] {
    s.painter->setMode(Mode::Restore);
    s.painter->ClearInstantly();
  });
  ASSERT_EQ(completed.size(), 2u);
  EXPECT_EQ(completed[1], 0.0f);

  // ResetProgress re-arms it too.
  s.reader->ResetProgress();
  inFrame([&] { s.painter->ClearInstantly(); });
  EXPECT_EQ(completed.size(), 3u);
}

TEST_F(EraseProgressTest, WithoutAListenerItNeverCompletesAndKeepsMeasuring) {
  for (int i = 0; i < 3; ++i) inFrame([&] { s.painter->FillInstantly(); });
  EXPECT_FALSE(s.reader->isCompleted);
  EXPECT_EQ(measured.size(), 3u);
}

TEST_F(EraseProgressTest, AReaderWithoutAPainterLogsAndKeepsItsLastValue) {
  auto* lone = make("Lone reader")->addComponent<EraseProgress>();
  step();
  lone->currentProgress = 0.25f;
  EXPECT_FALSE(lone->canMeasure());
  EXPECT_EQ(lone->GiveProgress(), 0.25f);
  EXPECT_TRUE(Log::contains("EraseProgress on Lone reader: has no painter"));
}

}  // namespace
