#include "game/core/SceneHelpers.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "support/Harness.h"

namespace spruce {
namespace {

using engine::GameObject;
using engine::Ref;

class SceneHelpersTest : public test::EngineTest {};

TEST_F(SceneHelpersTest, DestroyObjRemovesItsObjectAfterItsDelay) {
  struct Case {
    float delay;
    int framesAlive;  // frames after the one it starts in
  };
  for (const Case c : {Case{0, 0}, Case{0.5f, 29}, Case{1.0f, 59}}) {
    SCOPED_TRACE(c.delay);
    auto* go = make("Heart copy");
    make("child", go);
    go->addComponent<DestroyObj>()->destroyDelay = c.delay;
    Ref<GameObject> ref = go;
    step();  // starts
    step(c.framesAlive);
    EXPECT_TRUE(ref);
    step();
    EXPECT_FALSE(ref);
  }
}

TEST_F(SceneHelpersTest, DisableAfterDelaySwitchesOffAfterEachEnable) {
  auto* go = make("Popup text");
  auto* d = go->addComponent<DisableAfterDelay>();
  EXPECT_EQ(d->disableDelay, 1.5f);
  stepSeconds(1.4);
  EXPECT_TRUE(go->activeSelf());
  stepSeconds(0.2);
  EXPECT_FALSE(go->activeSelf());
  go->setActive(true);  // each time it is switched on
  stepSeconds(1.4);
  EXPECT_TRUE(go->activeSelf());
  stepSeconds(0.2);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(SceneHelpersTest, EnableObjAfterCountCountsEveryStartOfTheRun) {
  // A template with count 3 made again and again, as a level loaded on each play: its guarded
  // object comes on at the third start in the run and at every start after it.
  EnableObjAfterCount::countingVal = 0;
  std::string error;
  auto t = engine::Template::parse(R"({"objects": [
      {"id": "root", "components": [{"type": "EnableObjAfterCount", "count": 3,
                                     "objToEnable": "bonus"}],
       "children": [{"id": "bonus", "active": false}]}]})",
                                   "counted.json", &error);
  ASSERT_TRUE(t) << error;
  for (int play = 1; play <= 5; ++play) {
    SCOPED_TRACE(play);
    GameObject* root = engine::Templates::instantiateOne(*world, *t);
    ASSERT_TRUE(root);
    GameObject* bonus = root->find("bonus");
    ASSERT_TRUE(bonus);
    step();
    EXPECT_EQ(EnableObjAfterCount::countingVal, play);
    EXPECT_EQ(bonus->activeSelf(), play >= 3);
    world->destroy(root);
    step();
  }
}

TEST_F(SceneHelpersTest, EnableObjAfterCountSharesOneCounterAcrossCopies) {
  EnableObjAfterCount::countingVal = 0;
  auto* a = make("a")->addComponent<EnableObjAfterCount>();
  auto* b = make("b")->addComponent<EnableObjAfterCount>();
  auto* targetA = make("targetA");
  auto* targetB = make("targetB");
  targetA->setActive(false);
  targetB->setActive(false);
  a->count = 2;
  a->objToEnable = targetA;
  b->count = 3;
  b->objToEnable = targetB;
  step();  // both start: the counter reaches 2
  EXPECT_EQ(EnableObjAfterCount::countingVal, 2);
  EXPECT_FALSE(targetA->activeSelf());                        // a started first, at 1
  EXPECT_FALSE(targetB->activeSelf());                        // b at 2, below its 3
  make("c")->addComponent<EnableObjAfterCount>()->count = 1;  // no object: just counts
  step();
  EXPECT_EQ(EnableObjAfterCount::countingVal, 3);
}

}  // namespace
}  // namespace spruce
