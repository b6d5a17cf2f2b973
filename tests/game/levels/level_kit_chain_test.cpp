// A level's steps as one chain in the running game: a step's end runs once however it is
// guarded (the level's flag, its rub row, or nothing but the chain), the next step starts at
// once or after its delay, the hints and step events follow the links, and a step the chain does
// not know changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/levels/kit/StepChain.h"
#include "support/Harness.h"
#include "support/SpineLevel.h"

using namespace engine;
using namespace spruce;

namespace spruce {

// A level of four steps: 1 a rub row, 2 flagged by the level, 3 guarded by the chain alone
// (a count ends it), 4 the last. Each start is recorded.
class ChainTestLevel : public LevelBase {
  SPRUCE_COMPONENT(ChainTestLevel, LevelBase)
 public:
  std::string themeWord() const override { return "Chain"; }
  void awake() override {
    Super::awake();
    kit::scratch::RubStep row;  // no tool: the row's start logs and its end retires nothing
    rubs.steps = {row};
    using Link = kit::StepChain::Link;
    chain.links = {
        Link(1).rub(0).then("StartStep2").hint(1),
        Link(2).flag(step2Done).then("StartStep3", 0.5f).hintAtEnd(2),
        Link(3).then("StartStep4").event("3b"),
        Link(4),
    };
  }
  void StartStep2() { started.push_back(2); }
  void StartStep3() { started.push_back(3); }
  void StartStep4() { started.push_back(4); }

  bool step2Done = false;
  std::vector<int> started;
  kit::scratch::RubSteps rubs;
  kit::StepChain chain{*this, rubs};
};
SPRUCE_REGISTER(ChainTestLevel, m("StartStep2", &ChainTestLevel::StartStep2);
                m("StartStep3", &ChainTestLevel::StartStep3);
                m("StartStep4", &ChainTestLevel::StartStep4);)

}  // namespace spruce

namespace {

class StepChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::registerSpineLevel();
    AppOptions o;
    o.scene = 2;
    o.assets = {test::testAssets() + "/spine", test::testAssets()};
    game = std::make_unique<test::Game>(o);
    ASSERT_TRUE(game->boot()) << game->bootError();
    game->stepSeconds(0.2);
    gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    level = game->world().createObject("chain level")->addComponent<ChainTestLevel>();
    game->step();
  }
  static size_t events(const std::string& name) { return test::designEvents(name).size(); }

  std::unique_ptr<test::Game> game;
  GameManager* gm = nullptr;
  ChainTestLevel* level = nullptr;
};

// The template may call a step's end again (a second completion, a count that overshoots): the
// event goes out once and the next step starts once, whatever guards the step.
TEST_F(StepChainTest, AStepEndsOnceWhateverGuardsIt) {
  struct Case {
    const char* guard;
    int step;
    const char* event;
    int next;
    double wait;  // for the next start
  } cases[] = {
      {"its rub row", 1, "Chain_Step1_Comp", 2, 0},
      {"the level's flag", 2, "Chain_Step2_Comp", 3, 0.6},
      {"the chain alone", 3, "Chain_Step3b_Comp", 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guard);
    level->started.clear();
    int own = 0;
    EXPECT_TRUE(level->chain.done(c.step, [&] { ++own; }));
    EXPECT_FALSE(level->chain.done(c.step, [&] { ++own; }));
    game->stepSeconds(c.wait);
    EXPECT_FALSE(level->chain.done(c.step, [&] { ++own; })) << "nor once the next has started";
    EXPECT_EQ(own, 1);
    EXPECT_EQ(events(c.event), 1u);
    EXPECT_EQ(level->started, std::vector<int>{c.next});
    EXPECT_TRUE(level->chain.isDone(c.step));
  }
  EXPECT_TRUE(level->step2Done);
  EXPECT_TRUE(level->rubs.isDone(0));
}

// A step the level ended by another way (its flag set, its rub row retired) ends no more, and a
// step with no link is refused with a log line.
TEST_F(StepChainTest, AStepEndedElsewhereOrUnknownChangesNothing) {
  level->step2Done = true;
  level->rubs.done(0);
  const size_t before = events("Chain_Step");
  for (int step : {1, 2, 9}) {
    SCOPED_TRACE(step);
    bool ran = false;
    EXPECT_FALSE(level->chain.done(step, [&] { ran = true; }));
    EXPECT_FALSE(ran);
  }
  level->chain.start(9);
  game->stepSeconds(0.6);
  EXPECT_EQ(events("Chain_Step"), before);
  EXPECT_TRUE(level->started.empty());
  EXPECT_TRUE(Log::contains("there is no step 9"));
}

// The next step starts at once or only after its delay; the hints are the links' own, the start
// hint at the start, the end hint at the end; the last step starts nothing.
TEST_F(StepChainTest, TheNextStartAndTheHintsFollowTheLinks) {
  gm->HintNumber = 0;
  level->chain.start(1);
  EXPECT_EQ(gm->HintNumber, 1);
  level->chain.done(1);
  EXPECT_EQ(level->started, std::vector<int>{2}) << "at once";
  level->chain.done(2);
  EXPECT_EQ(gm->HintNumber, 2);
  game->stepSeconds(0.4);
  EXPECT_EQ(level->started, std::vector<int>{2}) << "not before its delay";
  game->stepSeconds(0.2);
  EXPECT_EQ(level->started, (std::vector<int>{2, 3}));
  level->chain.done(3);
  EXPECT_TRUE(level->chain.done(4));
  game->stepSeconds(1);
  EXPECT_EQ(level->started, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(events("Chain_Step4_Comp"), 1u);
}

}  // namespace
