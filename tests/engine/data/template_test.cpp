// Templates: fields, references, nested prefabs, bindings and the errors of damaged files.
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/data/Template.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Builds objects from JSON written in the tests and checks what ends up in the world or which
// error comes back. Probe has fields of the kinds a template can fill and records the calls its
// event bindings make. The fixture's load parses a text and then instantiates it, and gives
// failures of both steps in one result, so a table of damaged templates can be checked the same
// way throughout. Templates that parse are also given to the validator, which must report the same
// fault without creating objects.
enum class Mode { Erase = 0, Restore = 1 };

// The entry type of a list field. Each entry is read through its own fields(), and errors name the
// entry by position, as in 'slots[0]'.
struct Slot {
  int index = 0;
  Vec3 where;
  // The names given here are the keys an entry accepts: "colour" is refused as an unknown field.
  void fields(Fields& f) {
    f("index", index);
    f("where", where);
  }
};

class Probe : public Component {
  SPRUCE_COMPONENT(Probe, Component)
  int count = 0;
  float speed = 1;
  bool flag = false;
  std::string label;
  Color tint;
  // Written in JSON as a whole number: 1 gives Mode::Restore.
  Mode mode = Mode::Erase;
  // The type of a Ref decides what a plain id means. The same "b" gives the object here, its Probe
  // in peer and its Transform in spot. "b#Probe" names the component outright.
  Ref<GameObject> target;
  Ref<Probe> peer;
  Ref<Transform> spot;
  std::vector<Ref<Probe>> others;
  std::vector<Slot> slots;
  // std::vector<bool> hands out proxy objects instead of bool references, so code that reads a
  // list straight into its elements needs another way for this one.
  std::vector<bool> switches;
  Event onDone;
  // Keeps the order and the arguments of the calls made through onDone.
  std::vector<std::string> calls;
  // Starts false, so it also shows when awake() never ran.
  bool awokeWithPeer = false;

  void fields(Fields& f) override {
    f("count", count);
    f("speed", speed);
    f("flag", flag);
    f("label", label);
    f("tint", tint);
    f("mode", mode);
    f("target", target);
    f("peer", peer);
    f("spot", spot);
    f("others", others);
    f("slots", slots);
    f("switches", switches);
    f("onDone", onDone);
  }
  // Records whether a peer given in the template already leads to a live component at this moment.
  // A Probe without a peer counts as fine.
  void awake() override { awokeWithPeer = peer.wasSet() ? bool(peer) : true; }
  void Hit() { calls.push_back("Hit"); }
  void Add(int n) { calls.push_back("Add" + std::to_string(n)); }
};
// Bindings find methods by the names registered here. "Jump" is not among them, so a binding to it
// is an error.
SPRUCE_REGISTER(Probe, m("Hit", &Probe::Hit); m("Add", &Probe::Add);)

class TemplateTest : public spruce::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Roots are searched in order, so a file under data wins over one with the same path in the
    // second folder. "Prefabs/Badge" is looked up through them.
    Resources::setRoots({spruce::test::testAssets() + "/data", spruce::test::testAssets()});
  }
  // The text comes from the argument; "Levels/Sample.json" is the name that error messages begin
  // with.
  InstantiateResult load(const std::string& json) {
    std::string err;
    auto t = Template::parse(json, "Levels/Sample.json", &err);
    if (!t) {
      // A parse failure gives no template to instantiate, so its message goes into an otherwise
      // empty result. Callers then need only ok() and errors.
      InstantiateResult r;
      r.errors.push_back(err);
      return r;
    }
    return Templates::instantiate(*world, *t);
  }
};

TEST_F(TemplateTest, FieldsAndReferencesAreResolvedBeforeTheFirstAwake) {
  // Object "a" refers to "b", which comes later in the list, so references can be resolved only
  // once both objects exist.
  auto r = load(R"({"objects": [
    {"id": "a", "position": [1, 2], "rotation": 45, "scale": 2,
     "components": [{"type": "Probe", "count": 3, "speed": 2.5, "flag": true, "label": "jar", "tint": "#E9573F",
       "mode": 1, "target": "b", "peer": "b", "spot": "b", "others": ["b#Probe", "a"],
       "slots": [{"index": 4, "where": [1, 1]}], "switches": [true, false],
       "onDone": [{"target": "b#Probe", "method": "Hit"}, {"target": "b", "method": "Add", "arg": 7}]}]},
    {"id": "b", "active": false, "components": [{"type": "Probe"}]}]})");
  // The message is evaluated only when the assertion fails, so errors.front() is not touched on an
  // empty list.
  ASSERT_TRUE(r.ok()) << r.errors.front();
  ASSERT_EQ(r.roots.size(), 2u);
  auto* p = r.roots[0]->getComponent<Probe>();
  auto* q = r.roots[1]->getComponent<Probe>();
  EXPECT_EQ(p->count, 3);
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->label, "jar");
  // Two hex digits make one channel: E9 is 233, and 233 / 255 is about 0.914.
  EXPECT_NEAR(p->tint.r, 0xE9 / 255.0f, 1e-6);
  EXPECT_EQ(p->mode, Mode::Restore);
  EXPECT_EQ(p->target.get(), r.roots[1]);
  EXPECT_EQ(p->peer.get(), q);
  EXPECT_EQ(p->spot.get(), &r.roots[1]->transform());
  ASSERT_EQ(p->others.size(), 2u);
  // The entry is just "a", without a component name; the list holds Ref<Probe>, so it leads to the
  // Probe on "a".
  EXPECT_EQ(p->others[1].get(), p);
  EXPECT_EQ(p->slots.at(0).index, 4);
  EXPECT_EQ(p->switches, (std::vector<bool>{true, false}));
  // Its peer sits on "b", which is later in the list and inactive, and was resolved all the same
  // before this awake.
  EXPECT_TRUE(p->awokeWithPeer);
  EXPECT_FALSE(r.roots[1]->activeSelf());
  EXPECT_FALSE(q->isAwake()) << "an inactive object is woken only when first activated";
  EXPECT_NEAR(r.roots[0]->transform().rotationZ(), 45, 1e-4);
  EXPECT_NEAR(r.roots[0]->transform().lossyScale().x, 2, 1e-6);
  p->onDone.invoke();
  // Bindings run in the order of the list. The first names the component; the second names only
  // the object, and its Probe is found by the method "Add" and receives 7. The calls arrive
  // although "b" is inactive and has not been woken.
  EXPECT_EQ(q->calls, (std::vector<std::string>{"Hit", "Add7"}));
}

TEST_F(TemplateTest, NestedPrefabsWithOverridesAndInnerReferences) {
  // An override key is an id inside the prefab, either of an object ("glow") or of a component on
  // it ("glow#Probe"). Its values may refer to ids of the outer file, such as "root". In the other
  // direction, "b1/glow" reaches from the outer file into one instance.
  auto r = load(R"({"objects": [{"id": "root", "children": [
      {"id": "b1", "prefab": "Prefabs/Badge", "position": [2, 0],
       "overrides": {"glow": {"active": false}, "glow#Probe": {"count": 9, "target": "root"}}},
      {"id": "b2", "prefab": "Prefabs/Badge"}],
    "components": [{"type": "Probe", "peer": "b1/glow"}]}]})");
  ASSERT_TRUE(r.ok()) << r.errors.front();
  GameObject* root = r.roots[0];
  ASSERT_EQ(root->children().size(), 2u);
  GameObject* b1 = root->children()[0];
  GameObject* glow1 = b1->find("glow");
  ASSERT_TRUE(glow1);
  EXPECT_FALSE(glow1->activeSelf());
  auto* g = glow1->getComponent<Probe>();
  EXPECT_EQ(g->count, 9);
  EXPECT_EQ(g->target.get(), root);
  EXPECT_EQ(g->peer.get(), b1->getComponent<Probe>()) << "inside the prefab, ids are its own";
  EXPECT_EQ(root->getComponent<Probe>()->peer.get(), g);
  EXPECT_NEAR(b1->transform().position().x, 2, 1e-6);
  // The second badge has no overrides and keeps the prefab's own count of 2, so the 9 given to
  // "b1" has not leaked into the shared prefab.
  EXPECT_EQ(root->children()[1]->find("glow")->getComponent<Probe>()->count, 2);
}

TEST_F(TemplateTest, DamagedTemplatesFailWithOneClearMessageNamingFileObjectAndField) {
  struct Case {
    const char* name;
    const char* json;
    // Looked for as a part of the first message, so a case may leave out the beginning.
    const char* expected;
  };
  // Several numbers are chosen because a careless conversion would hide them: 4294967296 is 2 to
  // the power 32 and becomes 0 when cut to 32 bits, and 18446744073709551615 becomes -1. 4e38 is
  // just above the float limit of about 3.4e38.
  std::vector<Case> cases = {
      {"malformed", R"({"objects": [ {"id": )", "Levels/Sample.json: malformed JSON"},
      {"no objects", R"({"things": []})", "needs an \"objects\" list"},
      {"missing reference",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "peer": "ghost"}]}]})",
       "Levels/Sample.json: object 'a' component 'Probe' field 'peer': missing reference 'ghost'"},
      {"unknown field",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "colour": 1}]}]})",
       "object 'a' component 'Probe': unknown field 'colour'"},
      {"unknown field in a list entry",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "slots": [{"index": 1, "colour": 2}]}]}]})",
       "object 'a' component 'Probe' field 'slots[0]': unknown field 'colour'"},
      {"unknown field in an override",
       R"({"objects": [{"id": "b1", "prefab": "Prefabs/Badge", "overrides": {"glow#Probe": {"count": 9, "colour": 1}}}]})",
       "object 'b1' override 'glow#Probe': unknown field 'colour'"},
      {"a key of the object given as a component's field",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "count": 1, "name": "x", "comment": "ok"}]}]})",
       "object 'a' component 'Probe': unknown field 'name'"},
      {"wrong type",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "count": "three"}]}]})",
       "object 'a' component 'Probe' field 'count': expects a whole number"},
      {"unknown component", R"({"objects": [{"id": "a", "components": [{"type": "Nope"}]}]})",
       "object 'a' component 'Nope': unknown component type 'Nope'"},
      {"reference of the wrong type",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "peer": "a#Transform"}]}]})",
       "field 'peer': reference 'a#Transform' is a Transform, not a Probe"},
      {"unknown method",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "onDone": [{"target": "a#Probe", "method": "Jump"}]}]}]})",
       "field 'onDone[0]': unknown method 'Jump' on Probe"},
      {"no component has the method",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "onDone": [{"target": "a", "method": "Jump"}]}]}]})",
       "field 'onDone[0]': no component of 'a' has a method 'Jump'"},
      {"duplicate id", R"({"objects": [{"id": "a"}, {"id": "a"}]})", "duplicate id 'a'"},
      {"missing prefab", R"({"objects": [{"id": "x", "prefab": "Prefabs/Missing"}]})",
       "template 'Prefabs/Missing' not found"},
      {"asset outside the roots", R"({"objects": [{"id": "x", "prefab": "../secret"}]})",
       "must be relative and stay inside"},
      {"id of the wrong type", R"({"objects": [{"id": 5}]})",
       "object '(no id)': \"id\" must be a string"},
      {"name of the wrong type", R"({"objects": [{"id": "a", "name": {}}]})",
       "object 'a': \"name\" must be a string"},
      {"abstract component type",
       R"({"objects": [{"id": "a", "components": [{"type": "Collider2D"}]}]})",
       "object 'a' component 'Collider2D': unknown component type 'Collider2D'"},
      {"colour with digits that are not hex",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "tint": "#GG0011"}]}]})",
       "object 'a' component 'Probe' field 'tint': expects \"#RRGGBB(AA)\""},
      {"colour without its #",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "tint": "x1234567"}]}]})",
       "field 'tint': expects"},
      {"whole number beyond int",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "count": 10000000000}]}]})",
       "field 'count': expects a whole number"},
      {"whole number beyond int in a list entry",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "slots": [{"index": -3000000000}]}]}]})",
       "field 'slots[0]' field 'index': expects a whole number"},
      {"enum beyond int",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "mode": 18446744073709551615}]}]})",
       "field 'mode': expects a whole number"},
      {"number beyond float",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "speed": 1e39}]}]})",
       "field 'speed': expects a number"},
      {"position beyond float", R"({"objects": [{"id": "a", "position": [0, 1e300]}]})",
       "object 'a' field 'position': expects [x, y]"},
      {"scale beyond float", R"({"objects": [{"id": "a", "scale": -1e300}]})",
       "object 'a' field 'scale'"},
      {"rotation beyond float", R"({"objects": [{"id": "a", "rotation": 4e38}]})",
       "object 'a' field 'rotation': expects a number"},
      {"layer beyond int", R"({"objects": [{"id": "a", "layer": 4294967296}]})",
       "object 'a': \"layer\" must be a whole number"},
      {"binding argument beyond int",
       R"({"objects": [{"id": "a", "components": [{"type": "Probe", "onDone": [{"target": "a#Probe", "method": "Add", "arg": 99999999999}]}]}]})",
       "field 'onDone[0]': the argument must be a boolean, number or string"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken anew for each case, as all cases share one world.
    size_t before = world->objectCount();
    auto r = load(c.json);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.errors.front().find(c.expected), std::string::npos) << r.errors.front();
    EXPECT_TRUE(r.roots.empty());
    // The count is compared after a step, so that objects whose removal waits for the frame to
    // advance are gone by then.
    step();
    EXPECT_EQ(world->objectCount(), before) << "a failed template leaves nothing behind";
    // The validator, which the level checks run, reports the same fault.
    if (auto t = Template::parse(c.json, "Levels/Sample.json")) {
      // Texts that do not parse, such as the malformed one, give no template and skip this part.
      auto problems = Templates::validate(*t);
      // Must stop the test here, since front() on an empty list is undefined.
      ASSERT_FALSE(problems.empty());
      EXPECT_NE(problems.front().find(c.expected), std::string::npos) << problems.front();
    }
  }
}

TEST_F(TemplateTest, EveryClassThatCannotBeCreatedIsAnUnknownType) {
  int abstract = 0;
  for (const ClassInfo* info : ClassRegistry::all()) {
    // Classes with a create function can be made from a template and are passed over. So are
    // Transform and classes derived from it, which this test says nothing about.
    if (info->create || info->isA(Transform::staticClass())) continue;
    SCOPED_TRACE(info->name);
    ++abstract;
    auto r =
        load(R"({"objects": [{"id": "a", "components": [{"type": ")" + info->name + R"("}]}]})");
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.errors.front().find("unknown component type '" + info->name + "'"),
              std::string::npos)
        << r.errors.front();
  }
  // Without this the test would pass even if the loop had skipped every class.
  EXPECT_GT(abstract, 0) << "the registry has base classes (Component, Collider2D, ...)";
}

TEST_F(TemplateTest, NestingIsRefusedPastItsLimitWithoutExhaustingTheStack) {
  // Objects nested through "children", as a damaged or hostile file might be.
  auto nested = [](int depth) {
    // Builds the text in a loop, so a depth of 20000 costs no stack here. A depth of 2 gives "o0"
    // holding "o1" holding "leaf": the leaf lies below as many objects as the depth says.
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
      open += R"({"id": "o)" + std::to_string(i) + R"(", "children": [)";
      close += "]}";
    }
    return R"({"objects": [)" + open + R"({"id": "leaf"})" + close + "]}";
  };
  struct Case {
    int depth;
    bool ok;
  };
  // 64 and 65 are the last depth accepted and the first refused. 20000 must end in the same
  // message and not in a crash from deep recursion.
  for (Case c : {Case{10, true}, Case{64, true}, Case{65, false}, Case{20000, false}}) {
    SCOPED_TRACE(c.depth);
    auto r = load(nested(c.depth));
    EXPECT_EQ(r.ok(), c.ok);
    if (!c.ok) {
      ASSERT_FALSE(r.errors.empty());
      EXPECT_NE(r.errors.front().find("nest more than 64 levels"), std::string::npos)
          << r.errors.front();
    }
    // A refused template has no roots, so this clears up only after the depths that loaded.
    for (GameObject* root : r.roots) world->destroy(root);
    step();
  }
}

TEST_F(TemplateTest, ValidateReadsEveryFieldWithoutWakingAnything) {
  std::string err;
  auto t = Template::parse(
      R"({"objects": [{"id": "a", "components": [{"type": "Probe", "peer": "zz"}]}]})",
      "Levels/Check.json", &err);
  // Parsing succeeds although "zz" does not exist: references are checked by validate, not by
  // parse.
  ASSERT_TRUE(t);
  auto problems = Templates::validate(*t);
  // Exactly one problem: the bad reference is reported once and brings no further errors with it.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("missing reference 'zz'"), std::string::npos);
  // The fixture's world is still empty, so validating has left no object behind.
  EXPECT_EQ(world->objectCount(), 0u);
}

}  // namespace
