// The kit's placement onto a zone: when its drag's releases begin to count, that a release off
// the zone counts nothing, and that one over it fits, locks and counts the item once.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/ZonePlacement.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce;

namespace spruce {

// A zone placement that counts what it tells its level.
class KitZoneItem : public ZonePlacement {
  SPRUCE_COMPONENT(KitZoneItem, ZonePlacement)
 public:
  int counted = 0;
  KitZoneItem() {
    // The first release comes four frames after the item is made, two in SetUp and two in moveTo,
    // and has to fall before this delay runs out; the later stepSeconds(0.15) outlasts it.
    holdsReturnOverTarget = true;
    hookDelay = 0.1f;
  }

 protected:
  void placed() override { ++counted; }
};
SPRUCE_REGISTER(KitZoneItem)

}  // namespace spruce

namespace {

class KitZonePlacementTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zone = make("zone");
    zone->transform().setPosition({0, 1, 0});
    zone->transform().setLocalScale({1.5f, 1.5f, 1});
    zoneCollider = zone->addComponent<CircleCollider2D>();
    zoneCollider->radius = 0.3f;
    zoneCollider->isTrigger = true;
    GameObject* go = make("item");
    // About 3.16 units from the zone's centre, far beyond the two 0.3 radii even with the zone
    // scaled by 1.5, so the item starts off its zone.
    go->transform().setPosition(away);
    // The item's turn and scale differ from the zone's, so the closing checks can tell a fitted
    // item from an untouched one.
    go->transform().setRotationZ(30);
    go->addComponent<CircleCollider2D>()->radius = 0.3f;
    renderer = go->addComponent<SpriteRenderer>();
    drag = go->addComponent<BasicDrag>();
    item = go->addComponent<KitZoneItem>();
    item->Tool = drag;
    item->TargetObj = zone;
    item->placeOrder = 7;
    step(2);
  }
  void moveTo(Vec3 p) {
    item->transform().setPosition(p);
    // The overlap is picked up while frames run, so a release straight after the move would be
    // judged on the old state.
    step(2);
  }
  void letGo() { drag->OnMouseUpEvent.invoke(); }

  const Vec3 away{3, 0, 0};
  GameObject* zone = nullptr;
  CircleCollider2D* zoneCollider = nullptr;
  SpriteRenderer* renderer = nullptr;
  BasicDrag* drag = nullptr;
  KitZoneItem* item = nullptr;
};

TEST_F(KitZonePlacementTest, OnlyAReleaseOverTheZoneAfterTheHookPlacesAndCountsTheItemOnce) {
  moveTo({0.1f, 1, 0});
  // Proves the item is over the zone, so the refusal that follows can only come from the timing.
  ASSERT_TRUE(item->isInsideCollider);
  letGo();
  EXPECT_FALSE(item->isPlaced) << "releases count only from the hook on";

  stepSeconds(0.15);
  moveTo(away);
  letGo();
  EXPECT_FALSE(item->isPlaced) << "let go off its zone";
  EXPECT_EQ(item->counted, 0);
  EXPECT_TRUE(zone->activeSelf());

  moveTo({0.1f, 1, 0});
  letGo();
  EXPECT_TRUE(item->isPlaced);
  EXPECT_FALSE(item->isInsideCollider);
  EXPECT_EQ(item->counted, 1);
  EXPECT_TRUE(drag->isPlacedCannotMove);
  EXPECT_FALSE(drag->canDrag);
  EXPECT_FALSE(zone->activeSelf());
  EXPECT_FALSE(zoneCollider->enabled());
  EXPECT_EQ(renderer->sortingOrder, 7);

  // The fit takes time; its result is read only once this wait is over.
  stepSeconds(0.6);
  Transform& t = item->transform();
  EXPECT_LT(Vec3::distance(t.position(), {0, 1, 0}), 1e-3f) << "fitted onto the zone";
  EXPECT_NEAR(t.localScale().x, 1.5f, 1e-3f);
  EXPECT_NEAR(t.localRotationZ(), 0.0f, 1e-3f);

  letGo();
  // Repeats the placement both ways, through the drag's event and by a direct call.
  item->PlaceItem();
  EXPECT_EQ(item->counted, 1) << "a placed item is counted once";
}

}  // namespace
