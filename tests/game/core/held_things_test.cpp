// The core's one view of what the player can hold: the level's three lists walked through one
// interface, each list with its own rule, and a level's own held tool taking part unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/core/HeldThing.h"
#include "game/core/LevelData.h"
#include "game/scratch/PaintDragNew.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce;

namespace {

// A level's own tool, as a level folder would add one.
class TapTool : public Component, public HeldThing {
  SPRUCE_COMPONENT(TapTool, Component)
  bool held = false;
  int ended = 0;
  bool isHeld() const override { return held; }
  void endHold() override {
    held = false;
    ++ended;
  }
  const GameObject& heldObject() const override { return gameObject(); }
};

}  // namespace

SPRUCE_REGISTER(TapTool)

namespace {

class HeldThingsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gm = make("gm")->addComponent<GameManager>();
    gm->setEnabled(false);  // its lists and flags are all that is wanted
    level = make("level")->addComponent<LevelData>();
    gm->currentLevel = level;
    item = make("item")->addComponent<BasicDrag>();
    tool = make("tool")->addComponent<PaintDragNew>();
    tap = make("tap")->addComponent<TapTool>();
    step();
  }
  GameManager* gm = nullptr;
  LevelData* level = nullptr;
  BasicDrag* item = nullptr;
  PaintDragNew* tool = nullptr;
  TapTool* tap = nullptr;
};

TEST_F(HeldThingsTest, EachListKeepsItsOwnRuleForWhatCountsAsHeld) {
  struct Case {
    const char* name;
    bool itemHeld, itemOff, toolHeld, tapHeld, tapOff;
    bool emptyFirst[3];  // an empty entry at the head of AllDrags, AllDrags2, AllDrags3
    bool held;
  };
  const std::vector<Case> cases = {
      {"nothing held", false, false, false, false, false, {}, false},
      {"an item held", true, false, false, false, false, {}, true},
      {"an item held on a switched-off object", true, true, false, false, false, {}, false},
      {"a rub tool held", false, false, true, false, false, {}, true},
      {"a level's own tool held", false, false, false, true, false, {}, true},
      {"a level's own tool held on a switched-off object counts",
       false,
       false,
       false,
       true,
       true,
       {},
       true},
      {"an empty entry ends the items' walk only",
       true,
       false,
       true,
       false,
       false,
       {true, false, false},
       true},
      {"an empty entry hides the item behind it",
       true,
       false,
       false,
       false,
       false,
       {true, false, false},
       false},
      {"an empty last-list entry ends the check",
       false,
       false,
       false,
       true,
       false,
       {false, false, true},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    level->AllDrags = {item};
    level->AllDrags2 = {tool};
    level->AllDrags3 = {&tap->gameObject()};
    if (c.emptyFirst[0]) level->AllDrags.insert(level->AllDrags.begin(), nullptr);
    if (c.emptyFirst[1]) level->AllDrags2.insert(level->AllDrags2.begin(), nullptr);
    if (c.emptyFirst[2]) level->AllDrags3.insert(level->AllDrags3.begin(), make("scenery"));
    item->isDragging = c.itemHeld;
    item->gameObject().setActive(!c.itemOff);
    tool->isDragging = c.toolHeld;
    tap->held = c.tapHeld;
    tap->gameObject().setActive(!c.tapOff);
    EXPECT_EQ(gm->checkForDrag(), c.held);
  }
}

// The game ends every hold through the same call, each list's walk stopping at its own first
// empty entry while the next list is still walked.
TEST_F(HeldThingsTest, TheGameEndsEveryHoldThroughTheInterface) {
  BasicDrag* second = make("second")->addComponent<BasicDrag>();
  step();
  level->AllDrags = {item, nullptr, second};
  level->AllDrags2 = {tool};
  level->AllDrags3 = {&tap->gameObject()};
  for (BasicDrag* d : {item, second}) d->isDragging = true;
  tool->isDragging = true;
  tap->held = true;
  gm->DisableDragsOnComplete();
  EXPECT_FALSE(item->isDragging);
  EXPECT_TRUE(second->isDragging) << "behind an empty entry";
  EXPECT_FALSE(tool->isDragging);
  EXPECT_EQ(tap->ended, 1);
  EXPECT_FALSE(tap->held);
}

TEST_F(HeldThingsTest, AnObjectWithNothingToHoldInTheLastListIsAProblem) {
  level->AllDrags3 = {&tap->gameObject(), make("scenery")};
  std::vector<std::string> problems;
  level->validate(problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("AllDrags3[1]"), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("scenery"), std::string::npos) << problems[0];
}

}  // namespace
