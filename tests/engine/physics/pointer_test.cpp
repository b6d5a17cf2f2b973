// Pointer dispatch to colliders: picking, press, drag, release, the UI hook, a second finger.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PointerSystem.h"
#include "engine/render/Renderer.h"
#include "support/Harness.h"
#include "support/PointerScript.h"

using namespace engine;
using spruce::test::makeAt;

namespace {

// Stands in for a sprite: only its place in the draw order matters here.
class TestSprite : public Renderer {
  SPRUCE_COMPONENT(TestSprite, Renderer)
};

// Counts are kept per component, not per object, so two of these on one GameObject show which of
// them was called.
class Taps : public Component {
  SPRUCE_COMPONENT(Taps, Component)
  int downs = 0, drags = 0, ups = 0;
  void onPointerDown() override { ++downs; }
  void onPointerDrag() override { ++drags; }
  void onPointerUp() override { ++ups; }
};

}  // namespace

SPRUCE_REGISTER(TestSprite)
SPRUCE_REGISTER(Taps)

namespace {

class PointerTest : public spruce::test::EngineTest {
 protected:
  // The base set-up has to run first, because the lines after it dereference world.
  void SetUp() override {
    EngineTest::SetUp();
    spruce::test::addMainCamera(*world);
    pointer = std::make_unique<spruce::test::Pointer>(*world);
  }
  PointerSystem& pointers() { return PointerSystem::of(*world); }
  // An item: a 2 × 2 box at `at` with a tap counter.
  GameObject* item(const std::string& name, Vec3 at, bool trigger = false) {
    // The box reaches 1 unit to each side of `at`: an item at the origin is hit at (0.5, 0.5) and
    // missed at (1.5, 1.5).
    GameObject* go = makeAt(*world, name, at);
    auto* c = go->addComponent<BoxCollider2D>();
    c->size = {2, 2};
    c->isTrigger = trigger;
    go->addComponent<Taps>();
    return go;
  }
  // The object must carry a Taps, since the result is dereferenced unchecked. With two on one
  // object the tests rely on getting the one added first.
  static Taps& taps(GameObject* go) { return *go->getComponent<Taps>(); }
  std::unique_ptr<spruce::test::Pointer> pointer;
};

// An empty optional means that no renderer is added at all, which is a different case from one
// that is added and disabled. The layer goes to both renderers, while z moves only the object and
// disabled touches only its own renderer.
struct Look {
  std::optional<int> own;     // sorting order of the object's own renderer
  std::optional<int> parent;  // of a renderer on its parent
  int layer = 0;
  float z = 0;
  bool disabled = false;  // the own renderer is switched off
};

Look drawn(int order, int layer = 0, float z = 0) {
  return {order, std::nullopt, layer, z, false};
}
Look unrendered() {
  return {};
}
Look switchedOff(int order) {
  return {order, std::nullopt, 0, 0, true};
}
// The arguments run the other way round from the fields: underParent(10, 1) is a parent of order
// 10 over an own renderer of order 1.
Look underParent(int parentOrder, std::optional<int> own = std::nullopt) {
  return {own, parentOrder, 0, 0, false};
}

struct PickCase {
  const char* name;
  Look a, b;  // a is created first
  // 'A' names the first object; any other value is read as the second.
  char expected;
};

class PickOrder : public PointerTest, public ::testing::WithParamInterface<PickCase> {
 protected:
  GameObject* build(const char* name, const Look& look) {
    // Each object gets a holder, with or without a renderer on it, so that all cases share one
    // hierarchy. The holder stays at the origin, so parenting leaves the item's x, y and z as
    // given.
    GameObject* holder = makeAt(*world, std::string(name) + "Holder", {0, 0, 0});
    if (look.parent) {
      auto* r = holder->addComponent<TestSprite>();
      r->sortingOrder = *look.parent;
      r->sortingLayer = look.layer;
    }
    GameObject* go = item(name, {0, 0, look.z});
    go->setParent(holder);
    if (look.own) {
      auto* r = go->addComponent<TestSprite>();
      r->sortingOrder = *look.own;
      r->sortingLayer = look.layer;
      r->setEnabled(!look.disabled);
    }
    return go;
  }
};

TEST_P(PickOrder, PressGoesToTheTopmostCollider) {
  const PickCase& pc = GetParam();
  // A must be built before B: the tie cases expect the later created object to win.
  GameObject* a = build("A", pc.a);
  GameObject* b = build("B", pc.b);
  GameObject* want = pc.expected == 'A' ? a : b;
  GameObject* other = want == a ? b : a;
  // Both boxes cover -1 to 1 on each axis, so this point is inside both and only the draw order
  // can decide. The pick is checked on its own before the press goes through the same choice.
  EXPECT_EQ(&pointers().pick({0.3f, 0.2f})->gameObject(), want);
  pointer->press({0.3f, 0.2f, 0});
  EXPECT_EQ(pointers().pressedObject(), want);
  EXPECT_EQ(taps(want).downs, 1);
  EXPECT_EQ(taps(other).downs, 0);
  pointer->release({0.3f, 0.2f, 0});
  EXPECT_EQ(taps(want).ups, 1);
  EXPECT_EQ(taps(other).ups, 0);
  EXPECT_EQ(pointers().pressedObject(), nullptr);
}

// In NearestAncestorsRenderer, A has no renderer and takes its parent's order 3, which beats B's
// 2. In OwnRendererBeforeTheParents, A counts with its own 1 and not the parent's 10, so B's 5
// wins. Cases that expect 'A' can't pass by the tie rule, since that would pick B.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickOrder,
    ::testing::Values(PickCase{"HigherOrder", drawn(5), drawn(0), 'A'},
                      PickCase{"HigherLayerBeatsOrder", drawn(9, 1), drawn(0, 2), 'B'},
                      PickCase{"NearerZ", drawn(0, 0, -1), drawn(0, 0, 0), 'A'},
                      PickCase{"TieGoesToTheLaterCreated", drawn(0), drawn(0), 'B'},
                      PickCase{"RenderedAboveUnrendered", drawn(0), unrendered(), 'A'},
                      PickCase{"SwitchedOffRendererCountsAsNone", drawn(0), switchedOff(10), 'A'},
                      PickCase{"NearestAncestorsRenderer", underParent(3), drawn(2), 'A'},
                      PickCase{"OwnRendererBeforeTheParents", underParent(10, 1), drawn(5), 'B'},
                      PickCase{"NoRenderersLaterCreated", unrendered(), unrendered(), 'B'}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, InvisibleTargetTriggerNeverTakesTheItemsPress) {
  GameObject* it = item("Item", {0, 0, 0});
  it->addComponent<TestSprite>();
  // The drop target: a larger trigger without a renderer, made after the item.
  GameObject* target = makeAt(*world, "Target", {0, 0, 0});
  // This covers -2 to 2 around the item's -1 to 1, so the three taps below land on both, on the
  // target only, and on neither.
  target->addComponent<BoxCollider2D>()->size = {4, 4};
  target->getComponent<BoxCollider2D>()->isTrigger = true;
  target->addComponent<Taps>();
  pointer->tap({0.5f, 0.5f, 0});
  EXPECT_EQ(taps(it).downs, 1);
  EXPECT_EQ(taps(target).downs, 0);
  pointer->tap({1.5f, 1.5f, 0});  // off the item, on the target: triggers take presses
  EXPECT_EQ(taps(it).downs, 1);
  EXPECT_EQ(taps(target).downs, 1);
  EXPECT_EQ(taps(target).ups, 1);
  pointer->tap({2.5f, 2.5f, 0});  // nothing there
  EXPECT_EQ(taps(target).downs, 1);
}

TEST_F(PointerTest, DragEachFrameAndReleaseReachesTheItemWhoseColliderWasSwitchedOff) {
  GameObject* it = item("Item", {0, 0, 0});
  // The second Taps shares the object with the first, so it shows that delivery is decided per
  // component.
  Taps* late = it->addComponent<Taps>();  // switched off at the press: hears nothing
  late->setEnabled(false);
  pointer->press({0, 0, 0});
  EXPECT_EQ(taps(it).downs, 1);
  EXPECT_EQ(taps(it).drags, 0) << "no drag in the frame of the press";
  // The move runs one frame and the step below two more, which makes the three drags expected.
  pointer->move({0.5f, 0, 0});
  world->step(2);  // held still: still dragging
  EXPECT_EQ(taps(it).drags, 3);
  // Being on again during the hold doesn't let it join: its total must still be 0 after the
  // release, because who hears a press is settled when the press happens.
  late->setEnabled(true);
  it->getComponent<Collider2D>()->setEnabled(false);  // as a level locks a placed item
  // The pointer is now off the box and the collider is disabled, yet the drag arrives: a held
  // object is remembered, not picked again each frame.
  pointer->move({4, 4, 0});
  EXPECT_EQ(taps(it).drags, 4);
  EXPECT_EQ(pointers().pressedObject(), it);
  pointer->release({4, 4, 0});  // far from the item, and its collider is off
  EXPECT_EQ(taps(it).ups, 1);
  EXPECT_EQ(taps(it).drags, 4) << "no drag in the frame of the release";
  EXPECT_EQ(late->downs + late->drags + late->ups, 0);
  world->step(3);
  EXPECT_EQ(taps(it).drags, 4);
  // The object itself is still active; the disabled collider alone is enough to keep a new press
  // from finding it.
  pointer->tap({0, 0, 0});  // its collider is off now
  EXPECT_EQ(taps(it).downs, 1);
}

TEST_F(PointerTest, ComponentSwitchedOffAfterThePressStillGetsTheRelease) {
  GameObject* it = item("Item", {0, 0, 0});
  pointer->press({0, 0, 0});
  // The press has already been heard, so the component is owed its release. Checking the enabled
  // flag again at delivery would leave it with a down and no up.
  taps(it).setEnabled(false);
  pointer->release({0, 0, 0});
  EXPECT_EQ(taps(it).ups, 1);
}

TEST_F(PointerTest, ReleaseSkipsAnObjectDeactivatedOrDestroyedMeanwhile) {
  GameObject* a = item("A", {-2, 0, 0});
  pointer->press({-2, 0, 0});
  // Unlike a disabled component or collider, an inactive object gets neither drags nor the
  // release.
  a->setActive(false);
  world->step();
  EXPECT_EQ(taps(a).drags, 0) << "inactive: no drag";
  pointer->release({-2, 0, 0});
  EXPECT_EQ(taps(a).ups, 0);

  GameObject* b = item("B", {2, 0, 0});
  pointer->press({2, 0, 0});
  EXPECT_EQ(taps(b).downs, 1);
  world->destroy(b);
  // The step lets the requested destroy take effect while the finger is still down, so the held
  // object disappears in mid-press.
  world->step();
  EXPECT_EQ(pointers().pressedObject(), nullptr);
  pointer->release({2, 0, 0});  // under AddressSanitizer: the freed object is not touched
  a->setActive(true);
  pointer->tap({-2, 0, 0});
  // Two downs are the first press and this tap; the single up is the tap's, because the release
  // while inactive was skipped and is not made up for later.
  EXPECT_EQ(taps(a).downs, 2);
  EXPECT_EQ(taps(a).ups, 1);
}

TEST_F(PointerTest, SecondFingerIsCountedAndOtherwiseIgnored) {
  GameObject* a = item("A", {-2, 0, 0});
  GameObject* b = item("B", {2, 0, 0});
  pointer->press({-2, 0, 0});
  // The last argument is the finger; calls without it move the first one.
  pointer->press({2, 0, 0}, 1);
  EXPECT_EQ(pointer->input().touchCount(), 2);
  EXPECT_EQ(taps(b).downs, 0);
  EXPECT_EQ(pointers().pressedObject(), a);
  pointer->move({2.2f, 0, 0}, 1);
  pointer->release({2, 0, 0}, 1);
  EXPECT_EQ(pointer->input().touchCount(), 1);
  EXPECT_EQ(taps(a).ups, 0) << "the second finger's lift releases nothing";
  EXPECT_EQ(taps(b).ups + taps(b).drags, 0);
  // The second finger's press, move and release each run a frame, and the first finger is held
  // through all three.
  EXPECT_EQ(taps(a).drags, 3) << "the held item keeps getting its drags";
  pointer->release({-2, 0, 0});
  EXPECT_EQ(taps(a).ups, 1);
  world->step();
  EXPECT_EQ(pointer->input().touchCount(), 0);
}

class PressWithAnotherFingerDown : public PointerTest,
                                   public ::testing::WithParamInterface<bool> {};

TEST_P(PressWithAnotherFingerDown, GoesThroughOnlyWithMultiTouchOn) {
  bool multiTouch = GetParam();
  pointer->input().multiTouchEnabled = multiTouch;
  GameObject* a = item("A", {0, 0, 0});
  // This finger lands on empty space, 3 units out where the item ends at 1. It holds no object,
  // yet with multi-touch off its being down is enough to keep the next press from the item.
  pointer->press({3, 3, 0}, 1);
  pointer->press({0, 0, 0});
  EXPECT_EQ(pointer->input().touchCount(), 2);
  EXPECT_TRUE(pointer->input().pressedThisFrame()) << "polling still sees the press";
  EXPECT_EQ(taps(a).downs, multiTouch ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Switch, PressWithAnotherFingerDown, ::testing::Values(false, true),
                         [](const auto& info) {
                           return info.param ? "MultiTouchOn" : "MultiTouchOff";
                         });

TEST_F(PointerTest, UiHitTestIsAskedFirstAndKeepsThePressFromColliders) {
  GameObject* a = item("A", {0, 0, 0});
  Vec2 asked{-1, -1};
  pointers().setUiHitTest([&](Vec2 px) {
    asked = px;
    // Pixel y grows downwards, so values below 960 are the upper half.
    return px.y < 960;  // a panel over the upper half of the screen
  });
  pointer->press({0, 0.5f, 0});  // upper half
  EXPECT_TRUE(pointer->input().pressedThisFrame()) << "polling is not filtered";
  EXPECT_NEAR(asked.x, 540, 0.01);
  // Half the view is 5 units high and 960 pixels, so y 0.5 is 96 pixels above the centre, at 864.
  // The later tap at -0.5 comes out at 1056, where the hook answers false and the item is pressed.
  EXPECT_NEAR(asked.y, 960 - 0.5f / 5 * 960, 0.01) << "reference pixels";
  EXPECT_EQ(taps(a).downs, 0);
  // A press kept by the UI leaves no object held, so its release reaches no collider either.
  pointer->release({0, 0.5f, 0});
  EXPECT_EQ(taps(a).ups, 0);
  pointer->tap({0, -0.5f, 0});
  EXPECT_EQ(taps(a).downs, 1);
  EXPECT_EQ(taps(a).ups, 1);
}

TEST_F(PointerTest, PicksWhereTransformsAreNowEvenWithTimeStopped) {
  GameObject* a = item("A", {0, 0, 0});
  Time::setTimeScale(0);  // no fixed steps run
  // The box now covers x 2 to 4 and y -3 to -1, clear of its old place, so the press below can hit
  // only if picking reads the current transform.
  a->transform().setPosition({3, -2, 0});
  pointer->press({3, -2, 0});
  EXPECT_EQ(taps(a).downs, 1);
  pointer->move({1, 2, 0});
  // The argument comes back as z; x and y are where the pointer is.
  Vec3 w = pointers().pointerWorld(5);
  EXPECT_NEAR(w.x, 1, 1e-4);
  EXPECT_NEAR(w.y, 2, 1e-4);
  EXPECT_FLOAT_EQ(w.z, 5);
  pointer->release({1, 2, 0});
  EXPECT_EQ(taps(a).ups, 1);
}

}  // namespace
