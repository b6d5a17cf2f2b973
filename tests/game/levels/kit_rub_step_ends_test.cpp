// How a rub step ends: the send-away to a point, along x only or not at all, an object switched
// off on arrival, the release settings run by the finish, the scrub-off cards faded with the
// clear of the paint-on layers, and the slide-in along x only.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/data/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "support/Harness.h"

using namespace engine;

namespace spruce {
namespace {

// The scratch test scene binds its sponge's completion to a recorder of its own.
class ScratchStepRecorder : public Component {
  SPRUCE_COMPONENT(ScratchStepRecorder, Component)
 public:
  // Does nothing; it exists so that the completion bound by name in the template finds a method to
  // call.
  void StepDone() {}
};
SPRUCE_REGISTER(ScratchStepRecorder, m("StepDone", &ScratchStepRecorder::StepDone);)

using kit::scratch::Away;
using kit::scratch::RubStep;
using kit::scratch::RubSteps;

// Two stains and the sponge of the scratch test scene.
class RubStepEndTest : public test::EngineTest {
 protected:
  // Builds the template twice to get two separate stains. Both copies bring a sponge, and the tool
  // is the one from the first copy, so the tests drive both stains with a single tool.
  void SetUp() override {
    EngineTest::SetUp();
    for (ScratchSurface* s : {&first, &second}) {
      GameObject* scene = Templates::instantiateOne(*world, "scratch/ScrubStain");
      ASSERT_TRUE(scene);
      step();
      GameObject* stain = scene->find("Stain");
      *s = {stain->getComponent<RubsheetManager>(), stain->getComponent<Rubsheet>()};
      if (!tool) tool = scene->find("Sponge")->getComponent<PaintDragNew>();
    }
    ASSERT_TRUE(tool && first.manager && second.manager);
  }
  // Reads the card's opacity through SpriteCard, so it needs a surface whose card is still set.
  // The test that resets the card does not call it.
  static float alphaOf(const ScratchSurface& s) {
    return s.manager->SpriteCard->getComponent<SpriteRenderer>()->color().a;
  }
  PaintDragNew* tool = nullptr;
  ScratchSurface first, second;
};

TEST_F(RubStepEndTest, ADoneToolGoesToAPointAlongXOrStaysAndItsHolderGoesOffOnArrival) {
  struct Case {
    const char* name;
    Away to;
    Vec3 point;
    Vec2 end;  // local x and y once arrived; the tool stands at (0.5, -2)
  } cases[] = {
      {"to a point", Away::MoveTo, {12, 0, 0}, {12, 0}},
      {"along x only", Away::MoveX, {7, 99, 0}, {7, -2}},
      {"nowhere", Away::Stay, {12, 0, 0}, {0.5f, -2}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One tool serves all the cases and the previous end moved it, so its place and enabled state
    // are set again before each.
    tool->transform().setLocalPosition({0.5f, -2, 0});
    tool->setEnabled(true);
    GameObject* holder = world->createObject("holder");
    RubSteps steps;
    steps.steps.push_back({});
    steps.steps[0].tool = tool;
    // A delay of 0.3 s and a move of 0.5 s, so the tool arrives at 0.8 s. The check after 0.5 s
    // falls within the move and the one after 0.9 s comes past its end.
    steps.steps[0].away = {0.3f, 0.5f, c.to};
    steps.steps[0].awayPoint = c.point;
    steps.steps[0].offOnArrival = holder;
    bool latch = false;
    // This form of done also closes the caller's own latch. The second call finds the step ended
    // and returns false.
    EXPECT_TRUE(steps.done(0, latch));
    EXPECT_TRUE(latch);
    EXPECT_FALSE(steps.done(0, latch)) << "a second completion does nothing";
    EXPECT_FALSE(tool->canDrag);
    stepSeconds(0.5);
    EXPECT_TRUE(holder->activeSelf()) << "on its way";
    stepSeconds(0.4);
    EXPECT_NEAR(tool->transform().localPosition().x, c.end.x, 1e-4);
    EXPECT_NEAR(tool->transform().localPosition().y, c.end.y, 1e-4);
    // With Stay there is no move and so no arrival: the holder keeps its state although
    // offOnArrival names it.
    EXPECT_EQ(holder->activeSelf(), c.to == Away::Stay) << "switched off when the move ends";
  }
}

TEST_F(RubStepEndTest, AToolThatStaysKeepsItsOwnWayHome) {
  tool->transform().setLocalPosition({0.5f, -2, 0});
  // This move is already running when the step ends. Ending with Stay must leave it alone;
  // stopping the tool's tweens there would strand it short of (1.5, -3).
  Tweens::localMove(&tool->transform(), {1.5f, -3, 0}, 0.2f);  // its return after the release
  RubSteps steps;
  steps.steps.push_back({});
  steps.steps[0].tool = tool;
  steps.steps[0].away.to = Away::Stay;
  EXPECT_TRUE(steps.done(0));
  stepSeconds(0.4);
  EXPECT_NEAR(tool->transform().localPosition().x, 1.5f, 1e-4);
  EXPECT_NEAR(tool->transform().localPosition().y, -3, 1e-4);
}

TEST_F(RubStepEndTest, TheEndRunsTheReleaseSettingsAndFadesScrubOffCardsWithTheClearOfPaintOnOnes) {
  RubStep row;
  row.tool = tool;
  row.slides = false;
  row.away.to = Away::Stay;
  row.surfaces = {kit::scratch::armedSurface(first.manager, SurfaceKind::ScrubOff, {1, 1}),
                  kit::scratch::armedSurface(second.manager, SurfaceKind::PaintOn, {1, 1})};
  row.fadeScrubOffWhenDone = 1.0f;
  row.releaseWhenDone = true;
  RubSteps steps;
  // The list holds a copy of the row, so the calls below work on that copy and later changes to
  // row would not reach it.
  steps.steps = {row};
  kit::scratch::prepareAll(steps.steps);
  steps.start(0);
  EXPECT_TRUE(first.painter->InputEnabled && !first.painter->IsScratching) << "armed";
  // Set by hand with no release event after it, so flags that are off below were cleared by the
  // end of the step itself.
  first.painter->IsScratching = second.painter->IsScratching = true;  // held when it ends
  EXPECT_TRUE(steps.done(0));
  for (const ScratchSurface* s : {&first, &second}) {
    EXPECT_FALSE(s->painter->InputEnabled) << "the release settings ran";
    EXPECT_FALSE(s->painter->IsScratching);
  }
  EXPECT_FLOAT_EQ(second.manager->Progress->GiveProgress(), 0) << "the paint-on layer whole";
  // Half of the 1 s fade. The bounds are wide so that the test asks for a card partly faded, not
  // for one exact curve; the next wait brings the total to 1.1 s, past the end.
  stepSeconds(0.5);
  EXPECT_GT(alphaOf(first), 0.05f) << "the scrub-off card fading over 1 s";
  EXPECT_LT(alphaOf(first), 0.95f);
  EXPECT_NEAR(alphaOf(second), 1, 1e-4) << "a paint-on card is not faded";
  stepSeconds(0.6);
  EXPECT_NEAR(alphaOf(first), 0, 1e-4);
}

TEST_F(RubStepEndTest, AScrubOffSurfaceWithoutACardPictureLogsAndStopsTheBlock) {
  // The cardless surface comes first in the row. The paint-on surface behind it then shows whether
  // the block went on after the log line.
  first.manager->SpriteCard.reset();
  RubStep row;
  row.tool = tool;
  row.slides = false;
  row.surfaces = {kit::scratch::armedSurface(first.manager, SurfaceKind::ScrubOff, {1, 1}),
                  kit::scratch::armedSurface(second.manager, SurfaceKind::PaintOn, {1, 1})};
  row.fadeScrubOffWhenDone = 1.0f;
  RubSteps steps;
  steps.steps = {row};
  kit::scratch::prepareAll(steps.steps);
  // Cleared here so that a line found below was written by the end of the step and not by the
  // preparation.
  Log::clear();
  EXPECT_TRUE(steps.done(0)) << "the step still ends";
  bool logged = false;
  for (const LogLine& l : Log::lines())
    logged = logged || l.text.find("no SpriteCard picture") != std::string::npos;
  EXPECT_TRUE(logged);
  // Progress 1 is the value a paint-on layer is prepared with. A block that had run to its end
  // would have brought it to 0, as in the test before.
  EXPECT_FLOAT_EQ(second.manager->Progress->GiveProgress(), 1) << "the rest of the block skipped";
}

TEST_F(RubStepEndTest, ASlideInAlongXOnlyKeepsTheToolsHeight) {
  tool->transform().setLocalPosition({8, -2, 0});
  RubStep row;
  row.tool = tool;
  // The height of 50 is far from the tool's own -2, so a slide that used the target's y would be
  // plain to see.
  row.slide.to = {3.45f, 50, 0};
  row.slide.delay = 0.2f;
  row.slideXOnly = true;
  RubSteps steps;
  steps.steps = {row};
  steps.start(0);
  stepSeconds(0.8);
  EXPECT_NEAR(tool->transform().localPosition().x, 3.45f, 1e-4);
  EXPECT_NEAR(tool->transform().localPosition().y, -2, 1e-4);
}

}  // namespace
}  // namespace spruce
