// A level's own step enumeration: StartStep reached at once or after a delay with its step, a
// start still waiting dropped with its level, and the one handler call that ends a step.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/levels/kit/LevelSteps.h"
#include "support/Harness.h"

using namespace engine;

namespace {

enum class Step { First, Second, Third };

class StepsOwner : public Component {
  SPRUCE_COMPONENT(StepsOwner, Component)
 public:
  std::vector<Step> started;
  spruce::kit::LevelSteps<Step> steps{this, [this](Step s) {
                                        steps.enter(s);
                                        started.push_back(s);
                                      }};
};
SPRUCE_REGISTER(StepsOwner)

class LevelStepsTest : public spruce::test::EngineTest {};

TEST_F(LevelStepsTest, AStartAfterADelayRunsStartStepWithItsStepOnGameTime) {
  auto* owner = make("level")->addComponent<StepsOwner>();
  owner->steps.start(Step::First);
  EXPECT_EQ(owner->steps.current(), Step::First);
  owner->steps.startAfter(Step::Third, 0.5f);
  stepSeconds(0.45);
  EXPECT_EQ(owner->steps.current(), Step::First) << "not yet";
  stepSeconds(0.1);
  EXPECT_EQ(owner->steps.current(), Step::Third);
  EXPECT_EQ(owner->started, (std::vector<Step>{Step::First, Step::Third}));

  owner->steps.startAfter(Step::Second, 0.2f);
  world->destroy(&owner->gameObject());
  stepSeconds(0.5);  // the level is gone: its waiting start never runs (ASan would see it)
}

TEST_F(LevelStepsTest, AStepEndsOnceAndOnlyInItself) {
  auto* owner = make("level")->addComponent<StepsOwner>();
  auto& steps = owner->steps;
  struct Case {
    Step current, asked;
    bool ends;
  } cases[] = {
      {Step::First, Step::Second, false},  // another step's handler does nothing
      {Step::First, Step::First, true},    // its own: once
      {Step::First, Step::First, false},   // and not again
      {Step::Second, Step::First, false},  // nor after the level moved on
      {Step::Second, Step::Second, true},
  };
  for (const Case& c : cases) {
    steps.start(c.current);
    EXPECT_EQ(steps.finishOnce(c.asked), c.ends)
        << int(c.asked) << " asked in step " << int(c.current);
  }
  EXPECT_TRUE(steps.finished(Step::First));
  EXPECT_FALSE(steps.finished(Step::Third));
}

}  // namespace
