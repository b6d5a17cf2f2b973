// The kit's drag placement over its target: what the two target-inside settings do to the
// item's drag while it is over its target, once it leaves, and once it is placed.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/DragPlacement.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce;

namespace spruce {

// An item whose target is one object, with the target-inside settings chosen by the test.
class KitTargetPlacement : public DragPlacement {
  SPRUCE_COMPONENT(KitTargetPlacement, DragPlacement)
 public:
  Ref<GameObject> target;
  void settings(bool holdsReturn, bool keepsLook) {
    holdsReturnOverTarget = holdsReturn;
    keepsLookOverTarget = keepsLook;
  }

 protected:
  bool isTarget(Collider2D& other) const override {
    return target && &other.gameObject() == target.get();
  }
};
SPRUCE_REGISTER(KitTargetPlacement)

}  // namespace spruce

namespace {

class KitPlacementTest : public test::EngineTest {};

TEST_F(KitPlacementTest, TheTargetInsideSettingsHoldWhileOverTheTargetAndUndoOnLeaving) {
  struct Case {
    const char* name;
    bool holdsReturn, keepsLook;
    bool returnsOver, keepsLookOver;  // the drag's canReturn and dontResetItIsInCollider
  } cases[] = {
      {"neither", false, false, true, false},
      {"holds its return (no return, look kept)", true, false, false, true},
      {"keeps its look only (still returns)", false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* spot = make(std::string("spot ") + c.name);
    auto* zone = spot->addComponent<CircleCollider2D>();
    zone->radius = 0.3f;
    zone->isTrigger = true;
    GameObject* go = make(std::string("item ") + c.name);
    go->transform().setPosition({3, 0, 0});
    go->addComponent<CircleCollider2D>()->radius = 0.3f;
    auto* drag = go->addComponent<BasicDrag>();
    auto* item = go->addComponent<KitTargetPlacement>();
    item->Tool = drag;
    item->target = spot;
    item->settings(c.holdsReturn, c.keepsLook);
    step(2);
    ASSERT_TRUE(drag->canReturn);
    ASSERT_FALSE(drag->dontResetItIsInCollider);

    go->transform().setPosition({0.1f, 0, 0});
    step(2);
    EXPECT_TRUE(item->isInsideCollider);
    EXPECT_EQ(drag->canReturn, c.returnsOver);
    EXPECT_EQ(drag->dontResetItIsInCollider, c.keepsLookOver);

    go->transform().setPosition({3, 0, 0});
    step(2);
    EXPECT_FALSE(item->isInsideCollider);
    EXPECT_TRUE(drag->canReturn) << "leaving gives the return back";
    EXPECT_FALSE(drag->dontResetItIsInCollider);

    // Placed over the target, it keeps what it had there when the target goes.
    go->transform().setPosition({0.1f, 0, 0});
    step(2);
    item->isPlaced = true;
    zone->setEnabled(false);
    step(2);
    EXPECT_EQ(drag->canReturn, c.returnsOver);
    EXPECT_EQ(drag->dontResetItIsInCollider, c.keepsLookOver);
    spot->setActive(false);
    go->setActive(false);
  }
}

}  // namespace
