// Object lifecycle: wake order, start, enable/disable, destroy, app events, handles, scenes.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/data/Template.h"
#include "support/Harness.h"

using namespace engine;

namespace {
// Checks which hooks a World calls on its components, in what order, and what survives
// destruction, scene loads and reparenting. The test components append "<object>.<hook>" strings
// to this one log, and most tests compare it with a full expected list, so an extra call fails as
// surely as a missing one. The fixture empties the log and the Keeper statics before each test,
// because these outlive any single World. Many tests clear the log again after building their
// objects, so that only the later hooks are compared. The last tests leave the log aside and check
// transforms and system lookup directly.
std::vector<std::string> g_events;

// Records every hook it gets as "<object>.<hook>".
class Recorder : public Component {
  SPRUCE_COMPONENT(Recorder, Component)
  std::string label;
  void fields(Fields& f) override { f("label", label); }
  // Without a label the object's name is used. A label tells two Recorders on one object apart, as
  // "root" and "root2" in the template test.
  std::string who() const { return label.empty() ? gameObject().name : label; }
  void awake() override { g_events.push_back(who() + ".awake"); }
  void onEnable() override { g_events.push_back(who() + ".onEnable"); }
  void start() override { g_events.push_back(who() + ".start"); }
  void update() override {
    // Updates are logged only on request, so that tests running several frames need not list one
    // entry per frame.
    if (logUpdates) g_events.push_back(who() + ".update");
  }
  void onDisable() override { g_events.push_back(who() + ".onDisable"); }
  void onDestroy() override { g_events.push_back(who() + ".onDestroy"); }
  void onApplicationPause(bool p) override {
    // One hook gives two different entries: true logs ".pause" and false logs ".resume".
    g_events.push_back(who() + (p ? ".pause" : ".resume"));
  }
  void onApplicationFocus(bool f) override { g_events.push_back(who() + (f ? ".focus" : ".blur")); }
  void onApplicationQuit() override { g_events.push_back(who() + ".quit"); }
  bool logUpdates = false;
};
SPRUCE_REGISTER(Recorder)

// A singleton that survives scene loads; a second copy removes itself. Copies are numbered.
class Keeper : public Component {
  SPRUCE_COMPONENT(Keeper, Component)
  static inline Ref<Keeper> instance;
  // Counts every Keeper that ever woke, not the living ones; tests that need known numbers set it
  // back to 0.
  static inline int copies = 0;
  int copy = 0;
  std::string who() const { return "keeper" + std::to_string(copy); }
  void awake() override {
    // The number is taken before the claim, so a copy that is about to be removed has one too. Any
    // hook that wrongly reached it would show in the log as "keeper2".
    copy = ++copies;
    claimPersistentSingleton(instance, *this);
  }
  void start() override { g_events.push_back(who() + ".start"); }
  void onApplicationPause(bool p) override {
    if (p) g_events.push_back(who() + ".pause");
  }
  void onApplicationQuit() override { g_events.push_back(who() + ".quit"); }
};
SPRUCE_REGISTER(Keeper)

// Frame hooks: one class with its own, one that takes them from it, one with none.
class Ticker : public Component {
  SPRUCE_COMPONENT(Ticker, Component)
  void fixedUpdate() override { g_events.push_back(gameObject().name + ".fixed"); }
  void update() override { g_events.push_back(gameObject().name + ".update"); }
};
SPRUCE_REGISTER(Ticker)
class LateTicker : public Ticker {
  SPRUCE_COMPONENT(LateTicker, Ticker)
  void lateUpdate() override { g_events.push_back(gameObject().name + ".late"); }
};
SPRUCE_REGISTER(LateTicker)
class QuietTicker : public LateTicker {
  // Overrides nothing itself: fixedUpdate and update come from Ticker two levels up and lateUpdate
  // from LateTicker, yet it has to be called in all three phases.
  SPRUCE_COMPONENT(QuietTicker, LateTicker)
};
SPRUCE_REGISTER(QuietTicker)

class LifecycleTest : public spruce::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_events.clear();
    // Statics carry over from test to test. Without this reset, names such as "keeper1" would
    // depend on which tests ran earlier in the same process.
    Keeper::instance.reset();
    Keeper::copies = 0;
  }
  GameObject* instantiate(const std::string& json) {
    std::string err;
    auto t = Template::parse(json, "test.json", &err);
    EXPECT_TRUE(t) << err;
    // A failed parse is reported by the expectation above and gives null, so the empty template is
    // never dereferenced here. A caller that uses the result has to allow for null.
    return t ? Templates::instantiateOne(*world, *t) : nullptr;
  }
};

TEST_F(LifecycleTest, NestedTemplateWakesDepthFirstParentFirstAndSkipsInactive) {
  instantiate(
      R"({"objects": [{"id": "root", "components": [{"type": "Recorder"}, {"type": "Recorder", "label": "root2"}],
    "children": [
      {"id": "a", "components": [{"type": "Recorder"}], "children": [{"id": "a1", "components": [{"type": "Recorder"}]}]},
      {"id": "off", "active": false, "components": [{"type": "Recorder"}]},
      {"id": "b", "components": [{"type": "Recorder", "enabled": false}]}]}]})");
  // Each component gets awake and onEnable together before the next one wakes: both of the root's,
  // then a, then a's child a1, and only then b. The inactive "off" is absent, and b, active but
  // disabled, wakes without onEnable.
  std::vector<std::string> expected = {"root.awake",     "root.onEnable", "root2.awake",
                                       "root2.onEnable", "a.awake",       "a.onEnable",
                                       "a1.awake",       "a1.onEnable",   "b.awake"};
  EXPECT_EQ(g_events, expected);
  g_events.clear();
  // Start waits for the first frame and goes to enabled components only, so b, which did wake, is
  // missing from this list.
  step();
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"root.start", "root2.start", "a.start", "a1.start"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartsBeforeFirstUpdate) {
  GameObject* go = make("late");
  // Deactivated before the component is added: on an active object addComponent would wake the
  // Recorder at once, and there would be no first activation left to observe.
  go->setActive(false);
  auto* r = go->addComponent<Recorder>();
  r->logUpdates = true;
  step(2);
  EXPECT_TRUE(g_events.empty());
  go->setActive(true);
  // Awake and onEnable run inside setActive itself, before any frame. Start is left to the next
  // step, where it comes just ahead of the first update.
  EXPECT_EQ(g_events, (std::vector<std::string>{"late.awake", "late.onEnable"}));
  step();
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"late.awake", "late.onEnable", "late.start", "late.update"}));
}

TEST_F(LifecycleTest, EnableAndDisableFollowEveryChangeOfEnabledAndActive) {
  GameObject* parent = make("parent");
  GameObject* child = make("child", parent);
  auto* r = child->addComponent<Recorder>();
  // Drops the awake and onEnable that addComponent caused, so the zero count of "child.awake" at
  // the end means that it was not called a second time.
  g_events.clear();
  r->setEnabled(false);
  r->setEnabled(false);  // no change, no call
  // The component is already disabled, so losing its active parent changes nothing and logs
  // nothing.
  parent->setActive(false);
  r->setEnabled(true);  // inactive: no call yet
  // The component was enabled while inactive, so this is the moment both conditions hold again and
  // the first onEnable comes. The two calls on the child below add one onDisable and one onEnable,
  // which makes four entries from seven calls.
  parent->setActive(true);
  child->setActive(false);
  child->setActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"child.onDisable", "child.onEnable",
                                                "child.onDisable", "child.onEnable"}));
  // Awake runs once only.
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "child.awake"), 0);
}

TEST_F(LifecycleTest, DestroyHappensAtTheEndOfTheFrameAndHandlesReadNullAfter) {
  GameObject* go = make("doomed");
  go->addComponent<Recorder>();
  GameObject* kid = make("kid", go);
  auto* kr = kid->addComponent<Recorder>();
  Ref<GameObject> ref = go;
  Ref<Recorder> kref = kr;
  g_events.clear();
  // Destruction is only requested here; the objects stay usable and no hook runs until the step
  // below ends the frame.
  world->destroy(go);
  EXPECT_TRUE(ref) << "still alive until the end of the frame";
  EXPECT_TRUE(g_events.empty());
  step();
  EXPECT_FALSE(ref);
  // The handle to a component on the child goes null too, although only the parent was named in
  // the destroy call.
  EXPECT_FALSE(kref);
  // Both objects still live through the frame, so their pending start runs first. Then the whole
  // tree is disabled, parent before child, and only after that does the first onDestroy come.
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"doomed.start", "kid.start", "doomed.onDisable",
                                      "kid.onDisable", "doomed.onDestroy", "kid.onDestroy"}));
  EXPECT_EQ(world->objectCount(), 0u);
}

TEST_F(LifecycleTest, AppEventsReachEveryActiveEnabledComponentInCreationOrder) {
  make("one")->addComponent<Recorder>();
  GameObject* off = make("off");
  off->addComponent<Recorder>();
  // Deactivated after its Recorder woke, so it is a component that has run before and must still
  // be passed over.
  off->setActive(false);
  make("two")->addComponent<Recorder>();
  g_events.clear();
  // The three events are delivered inside these calls, with no frame between them, and each one
  // reaches "one" and "two" before the next is raised.
  world->raiseApplicationPause(true);
  world->raiseApplicationFocus(false);
  world->raiseApplicationQuit();
  EXPECT_EQ(g_events, (std::vector<std::string>{"one.pause", "two.pause", "one.blur", "two.blur",
                                                "one.quit", "two.quit"}));
  EXPECT_TRUE(world->quitRequested());
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndASecondSingletonDestroysItself) {
  // The loader ignores the scene number and builds the same two objects each time, so the second
  // load brings a rival Keeper along with a second "scenery".
  world->setSceneLoader([](World& w, int) {
    GameObject* k = w.createObject("keeper");
    k->addComponent<Keeper>();
    w.createObject("scenery");
    return true;
  });
  ASSERT_TRUE(world->loadSceneNow(0));
  Ref<Keeper> first = Keeper::instance;
  ASSERT_TRUE(first);
  // The check comes after a step, unlike loadSceneNow above, whose result is tested at once.
  world->loadScene(1);
  step();
  EXPECT_EQ(first.get(), Keeper::instance.get());
  EXPECT_TRUE(first);
  // The first keeper survived, the new copy destroyed itself; the scenery was rebuilt once.
  EXPECT_EQ(world->findObjectsOfType<Keeper>().size(), 1u);
  // The kept keeper and the new scenery. A leftover old scenery or an undestroyed second keeper
  // would raise the count to 3 or 4.
  EXPECT_EQ(world->rootObjects().size(), 2u);
  EXPECT_EQ(world->activeScene(), 1);
}

TEST_F(LifecycleTest, ASecondSingletonMadeMidFrameLogsAndNeverStartsNorHearsAppEvents) {
  struct Case {
    const char* name;
    std::function<void(World&)> makeCopy;
  };
  std::vector<Case> cases = {
      {"added in code", [](World& w) { w.createObject("keeper")->addComponent<Keeper>(); }},
      {"from a template",
       [](World& w) {
         auto t = Template::parse(
             R"({"objects": [{"id": "keeper", "components": [{"type": "Keeper"}]}]})",
             "keeper.json");
         // ASSERT_TRUE leaves only this lambda, which it can do because the lambda returns void;
         // the loop below goes on with its checks.
         ASSERT_TRUE(t);
         ASSERT_TRUE(Templates::instantiate(w, *t).ok());
       }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    g_events.clear();
    // The Keeper of the previous case survived on purpose. Its claim is dropped, the count is set
    // back and its object is destroyed, so that the next one made is again the first and is named
    // "keeper1".
    Keeper::instance.reset();
    Keeper::copies = 0;
    for (GameObject* g : world->rootObjects()) world->destroy(g);
    step();
    make("keeper")->addComponent<Keeper>();
    // Lets the first Keeper start before the rival appears; the log is then cleared so that the
    // warning can only come from the copy made next.
    step();
    Log::clear();
    c.makeCopy(*world);
    EXPECT_TRUE(
        Log::contains("Keeper on 'keeper': a second copy removes itself; the first one is kept",
                      LogLevel::Warning));
    // Raised before the step, in the same frame in which the copy was made, so a copy still
    // waiting for its removal must be passed over as well.
    world->raiseApplicationPause(true);
    step();
    world->raiseApplicationQuit();
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"keeper1.start", "keeper1.pause", "keeper1.quit"}));
    EXPECT_EQ(Keeper::instance->copy, 1);
    EXPECT_EQ(world->findObjectsOfType<Keeper>().size(), 1u);
  }
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPose) {
  GameObject* a = make("a");
  a->transform().setPosition({2, 1, 0});
  a->transform().setLocalRotationZ(90);
  a->transform().setLocalScale({2, 2, 1});
  GameObject* b = make("b");
  b->transform().setPosition({3, 3, 0});
  b->transform().setRotationZ(30);
  // With no second argument the world pose is kept, so the local one has to change. The offset (1,
  // 2) turned back by 90 degrees is (2, -1), and divided by the scale 2 it is (1, -0.5). The local
  // scale becomes 0.5, which makes lossyScale 1 again.
  b->setParent(a);
  EXPECT_NEAR(b->transform().position().x, 3, 1e-5);
  EXPECT_NEAR(b->transform().position().y, 3, 1e-5);
  EXPECT_NEAR(b->transform().rotationZ(), 30, 1e-4);
  EXPECT_NEAR(b->transform().lossyScale().x, 1, 1e-5);
  // The same world point taken into a's space must equal b's new local position, which checks the
  // two conversions against each other.
  Vec3 local = a->transform().inverseTransformPoint({3, 3, 0});
  EXPECT_NEAR(local.x, b->transform().localPosition().x, 1e-5);
  EXPECT_NEAR(local.y, b->transform().localPosition().y, 1e-5);
  Quat q = b->transform().rotation();
  EXPECT_NEAR(q.eulerZ(), 30, 1e-3);
}

TEST_F(LifecycleTest, FrameHooksReachEveryClassThatHasThemInCreationOrder) {
  make("b")->addComponent<QuietTicker>();  // hooks taken from both bases
  make("a")->addComponent<Ticker>();
  make("plain")->addComponent<Recorder>();  // no frame hooks of its own
  GameObject* c = make("c");
  c->addComponent<LateTicker>();
  // Gets the start calls out of the way, so that the frame measured below holds frame hooks only.
  step();  // starts
  g_events.clear();
  world->time().timeScale = 1;
  world->frame(0.02);  // exactly one fixed step
  // The phases do not mix: every fixed comes before the first update, and every update before the
  // first late. Within a phase the order is that of creation, so "b" precedes "a" whatever its
  // class. "plain" is silent because its logUpdates stays false.
  EXPECT_EQ(g_events, (std::vector<std::string>{"b.fixed", "a.fixed", "c.fixed", "b.update",
                                                "a.update", "c.update", "b.late", "c.late"}));
  // Destroyed in the frame: still listed until the end of it, gone after; the order holds.
  g_events.clear();
  // Removes just the component; object c stays. The new Ticker on "d" is added in the same frame,
  // so removal and addition overlap in the lists of hooks.
  world->destroy(c->getComponent<LateTicker>());
  make("d")->addComponent<Ticker>();
  step();
  g_events.clear();
  world->frame(0.02);
  EXPECT_EQ(g_events, (std::vector<std::string>{"b.fixed", "a.fixed", "d.fixed", "b.update",
                                                "a.update", "d.update", "b.late"}));
  // By type: a class and everything derived from it, in creation order.
  std::vector<std::string> tickers;
  for (Ticker* t : world->findObjectsOfType<Ticker>()) tickers.push_back(t->gameObject().name);
  EXPECT_EQ(tickers, (std::vector<std::string>{"b", "a", "d"}));
  // The QuietTicker on "b" counts as a LateTicker, and it is the only one left now that c's is
  // gone.
  EXPECT_EQ(world->findObjectOfType<LateTicker>()->gameObject().name, "b");
  EXPECT_EQ(world->findObjectsOfType<QuietTicker>().size(), 1u);
}

TEST_F(LifecycleTest, AWorldPoseReadOnceFollowsEveryLaterChangeAboveIt) {
  struct Case {
    const char* name;
    std::function<void(GameObject* grand, GameObject* parent, GameObject* child, GameObject* other)>
        change;
  };
  std::vector<Case> cases = {
      {"parent moved",
       [](auto*, auto* p, auto*, auto*) {
         p->transform().setLocalPosition({1, 2, 0});
       }},
      {"grandparent turned",
       [](auto* g, auto*, auto*, auto*) { g->transform().setLocalRotationZ(30); }},
      {"parent scaled",
       [](auto*, auto* p, auto*, auto*) {
         p->transform().setLocalScale({2, 3, 1});
       }},
      {"child moved in world",
       [](auto*, auto*, auto* c, auto*) {
         c->transform().setPosition({-1, 1, 0});
       }},
      {"child taken elsewhere, keeping its local pose",
       [](auto*, auto*, auto* c, auto* o) { c->setParent(o, false); }},
      {"child taken elsewhere, keeping its world pose",
       [](auto*, auto*, auto* c, auto* o) { c->setParent(o, true); }},
      {"grandparent turned after the child was read through it",
       [](auto* g, auto* p, auto*, auto*) {
         (void)p->transform().localToWorld();
         // The parent's world pose was worked out just before this, so the change has to reach the
         // child past a parent that was up to date a moment ago.
         g->transform().setLocalRotationZ(-45);
       }},
      {"parent turned in world, then the child read",
       [](auto*, auto* p, auto* c, auto*) {
         p->transform().setRotationZ(10);
         (void)c->transform().rotationZ();
         p->transform().setLocalRotationZ(200);
       }},
      {"child turned in world under a turned parent",
       [](auto*, auto*, auto* c, auto*) { c->transform().setRotationZ(-30); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* grand = make("grand");
    grand->transform().setLocalPosition({3, 0, 0});
    GameObject* parent = make("parent", grand);
    parent->transform().setLocalRotationZ(90);
    GameObject* child = make("child", parent);
    // Under a parent turned by 90 degrees at x = 3, the local (1, 0) lands at world (3, 1). Moving
    // the parent to a local (1, 2) should then bring the child to (4, 3).
    child->transform().setLocalPosition({1, 0, 0});
    GameObject* other = make("other");
    // The scale of 0.5 makes the two ways of reparenting differ: keeping the local pose puts the
    // child at world (0.5, 0), while keeping the world pose needs a local position of (6, 2) and a
    // local scale of 2.
    other->transform().setLocalScale({0.5f, 0.5f, 1});
    // The early read is the point of the test: without it the pose would first be worked out after
    // the change, and a stale one could not show.
    const Affine2D before = child->transform().localToWorld();  // read and kept
    const float turnedBefore = child->transform().rotationZ();
    const uint64_t versionBefore = child->transform().worldVersion();
    c.change(grand, parent, child, other);
    // The pose made afresh from the chain of local poses.
    Affine2D fresh;
    std::vector<Transform*> chain;
    // Walks up from the child but inserts at the front, so the chain runs root first. The product
    // below needs that order, since matrix multiplication does not commute.
    for (GameObject* g = child; g; g = g->parent()) chain.insert(chain.begin(), &g->transform());
    for (Transform* t : chain)
      fresh = fresh * Affine2D::trs(t->localPosition(), t->localRotationZ(), t->localScale());
    Affine2D got = child->transform().localToWorld();
    EXPECT_NEAR(got.a, fresh.a, 1e-6);
    EXPECT_NEAR(got.b, fresh.b, 1e-6);
    EXPECT_NEAR(got.c, fresh.c, 1e-6);
    EXPECT_NEAR(got.d, fresh.d, 1e-6);
    EXPECT_NEAR(got.tx, fresh.tx, 1e-5);
    EXPECT_NEAR(got.ty, fresh.ty, 1e-5);
    // The world rotation is the sum of the local ones, root first.
    float turned = chain.front()->localRotationZ();
    for (size_t i = 1; i < chain.size(); ++i) turned = turned + chain[i]->localRotationZ();
    EXPECT_FLOAT_EQ(child->transform().rotationZ(), turned) << "was " << turnedBefore;
    // A pose worked out anew has a new version: one that stayed would pass it for the old.
    bool samePose = got.a == before.a && got.b == before.b && got.c == before.c &&
                    got.d == before.d && got.tx == before.tx && got.ty == before.ty;
    // The demand goes one way only. A case that keeps the world pose may leave everything equal,
    // and then the version is free to stay or to change.
    if (!samePose || turned != turnedBefore) {
      EXPECT_NE(child->transform().worldVersion(), versionBefore);
    }
    // The parent goes with grand, and the child with grand or with other, wherever the case left
    // it; the step carries this out before the next case.
    for (GameObject* g : {grand, other}) world->destroy(g);
    step();
  }
}

// The systems are empty because only their kinds matter: SpecialCounter also answers for Counter,
// while Clock is unrelated to both.
struct Counter : System {};
struct SpecialCounter : Counter {};
struct Clock : System {};

// A system is the first one added that is of the kind asked for (a derived one counts), in
// each world on its own; a kind looked for before it was added is found once it is.
TEST_F(LifecycleTest, ASystemIsTheFirstOfItsKindInItsOwnWorld) {
  // Asking first is deliberate: a remembered "not there" must not hide the system added on the
  // next line.
  EXPECT_EQ(world->system<Counter>(), nullptr);
  auto& special = world->ensureSystem<SpecialCounter>();
  EXPECT_EQ(world->system<Counter>(), &special);
  EXPECT_EQ(&world->ensureSystem<Counter>(), &special) << "no second counter";
  EXPECT_EQ(world->system<Clock>(), nullptr);
  auto& clock = world->ensureSystem<Clock>();
  EXPECT_EQ(world->system<Clock>(), &clock);
  EXPECT_EQ(world->system<Counter>(), &special);
  EXPECT_EQ(world->system<SpecialCounter>(), &special);
  {
    World other;  // current while it lives
    EXPECT_EQ(other.system<Counter>(), nullptr);
    EXPECT_EQ(other.system<Clock>(), nullptr);
    auto& plain = other.ensureSystem<Counter>();
    EXPECT_EQ(other.system<Counter>(), &plain);
    // A plain Counter does not count as the derived kind. So the next ensureSystem adds a second
    // system, and here the base comes first, the reverse of the order in the other world.
    EXPECT_EQ(other.system<SpecialCounter>(), nullptr);
    auto& later = other.ensureSystem<SpecialCounter>();
    EXPECT_EQ(other.system<SpecialCounter>(), &later);
    EXPECT_EQ(other.system<Counter>(), &plain) << "the first one added stays the first";
  }
  // Asked again after the second world is gone: its lookups of the same kinds must not have
  // changed the answers of this one.
  EXPECT_EQ(world->system<Counter>(), &special);
  EXPECT_EQ(world->system<Clock>(), &clock);
}

}  // namespace
