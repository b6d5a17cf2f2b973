// The animator: clips from templates, normalised time under speeds, events calling methods by
// name, triggers, bools and exit times, and what it writes to objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace spruce::test {
namespace {

// Records the methods the animator's events call.
class AnimProbe : public engine::Component {
  // The events in the templates below reach this component by method name. Each entry in calls has
  // its frame number at the same index in frames.
  SPRUCE_COMPONENT(AnimProbe, engine::Component)
  std::vector<std::string> calls;
  std::vector<uint64_t> frames;
  void Hit() { record("Hit"); }
  void Say(std::string s) { record(s); }
  void record(const std::string& s) {
    calls.push_back(s);
    frames.push_back(engine::Time::frameCount());
  }
};

}  // namespace
}  // namespace spruce::test

namespace spruce::test {
// These strings are what a clip's "method" field has to match. Say takes the event's "arg" as its
// string.
SPRUCE_REGISTER(AnimProbe, m("Hit", &AnimProbe::Hit); m("Say", &AnimProbe::Say);)
}

namespace spruce::test {
namespace {

using engine::Animator;

// A lid that idles (a looping turn with an event half way) and opens on a trigger.
const char* kDoor = R"({"objects": [{"id": "door", "name": "Door", "components": [
  {"type": "AnimProbe"},
  {"type": "Animator", "defaultState": "Idle",
   "states": [
     {"name": "Idle", "clip": {"length": 1, "curves": [
        {"property": "rotation", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 90}]}],
        "events": [{"time": 0.51, "method": "Hit"}]}},
     {"name": "Open", "clip": {"loop": false, "curves": [
        {"path": "Lid", "property": "position", "keys": [{"t": 0, "v": [0, 0]}, {"t": 0.5, "v": [0, 1]}]},
        {"path": "Lid", "property": "color.a", "keys": [{"t": 0, "v": 1}, {"t": 0.5, "v": 0.2}]},
        {"path": "Lid/Knob", "property": "active", "keys": [{"t": 0, "v": true}, {"t": 0.25, "v": false}]},
        {"path": "Lid", "property": "sprite", "keys": [{"t": 0, "v": "render/cookie.svg"}, {"t": 0.4, "v": "render/bottle.svg"}]},
        {"property": "scale", "keys": [{"t": 0, "v": [1, 1]}, {"t": 0.5, "v": [2, 3]}]}],
        "events": [{"time": 0.5, "method": "Say", "arg": "opened"}]}},
     {"name": "Closed", "speed": 2, "clip": {"length": 1, "loop": false, "events": [{"time": 0, "method": "Say", "arg": "closing"}]}}],
   "transitions": [
     {"from": "Idle", "to": "Open", "trigger": "open"},
     {"from": "Open", "to": "Closed", "bool": "shut", "value": true, "exitTime": 1.1},
     {"from": "Closed", "to": "Idle"}]}],
  "children": [{"id": "lid", "name": "Lid", "components": [{"type": "SpriteRenderer"}],
                "children": [{"id": "knob", "name": "Knob"}]}]}]})";

// Both helpers go through the template path, so the tests cover reading the JSON as well as
// running the animator.
class Animators : public EngineTest {
 protected:
  // Returns the first root object, here the door itself. Errors while instantiating fail the test
  // but still return a root if there is one; null means that the JSON did not parse or made no
  // object.
  engine::GameObject* load(const char* json) {
    std::string error;
    auto t = engine::Template::parse(json, "anim.json", &error);
    EXPECT_TRUE(t) << error;
    if (!t) return nullptr;
    auto r = engine::Templates::instantiate(*world, *t);
    EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
    return r.roots.empty() ? nullptr : r.roots.front();
  }
  // Puts a parse failure and instantiation errors into the same list, so a caller need not know
  // which stage refused the text. An empty list means it was accepted.
  std::vector<std::string> errorsOf(const std::string& json) {
    std::string error;
    auto t = engine::Template::parse(json, "bad.json", &error);
    if (!t) return {error};
    return engine::Templates::instantiate(*world, *t).errors;
  }
};

// A step is 1/60 s and the Idle clip lasts 1 s, so normalised time is frames / 60 * speed: 90
// frames at 0.5 give 0.75. It counts whole loops too, as in the 1.5 case.
TEST_F(Animators, NormalisedTimeFollowsSpeed) {
  struct Case {
    float speed;
    int frames;
    float expected;
  } cases[] = {{1, 30, 0.5f}, {2, 30, 1.0f}, {0.5f, 90, 0.75f}, {1, 90, 1.5f}, {0, 60, 0}};
  for (const Case& c : cases) {
    auto* door = load(kDoor);
    auto* a = door->getComponent<Animator>();
    a->speed = c.speed;
    step(c.frames);
    EXPECT_NEAR(a->normalizedTime(), c.expected, 1e-4) << c.speed << " x " << c.frames;
    EXPECT_EQ(a->currentState(), "Idle");
    // The looping turn is at the same fraction of its loop.
    float loopFraction = c.expected - std::floor(c.expected + 1e-5f);
    // The turn runs from 0 to 90 degrees in each loop. 1.5 loops leave a fraction of 0.5 and so 45
    // degrees; exactly 1.0 leaves 0, the start of the next loop and not the end of the last.
    EXPECT_NEAR(door->transform().localRotationZ(), 90 * loopFraction, 0.01f);
    world->destroy(door);
    step();
  }
}

TEST_F(Animators, TimeStandsStillWhenGameTimeDoes) {
  auto* a = load(kDoor)->getComponent<Animator>();
  step(6);
  float before = a->normalizedTime();
  // Frames go on being stepped, but no game time passes in them.
  engine::Time::setTimeScale(0);
  step(30);
  EXPECT_FLOAT_EQ(a->normalizedTime(), before);
  // Time runs again before the component is disabled, so the second check depends on the enabled
  // flag alone.
  engine::Time::setTimeScale(1);
  a->setEnabled(false);
  step(30);
  EXPECT_FLOAT_EQ(a->normalizedTime(), before) << "a disabled animator stands still";
}

TEST_F(Animators, EventsFireOncePerPassOnTheFrameThatCrossesThem) {
  auto* door = load(kDoor);
  auto* probe = door->getComponent<AnimProbe>();
  auto* a = door->getComponent<Animator>();
  // Taken before the first step, so the nth step from here runs as frame start + n.
  uint64_t start = engine::Time::frameCount();
  step(30);  // t = 0.5: not yet
  EXPECT_TRUE(probe->calls.empty());
  step(1);  // t = 0.5167 crosses 0.51
  ASSERT_EQ(probe->calls.size(), 1u);
  EXPECT_EQ(probe->frames[0], start + 31);
  // 181 frames have now run. The later hits fall on frame 91 (91 / 60 = 1.5167, just past 1.51)
  // and frame 151 (2.5167, just past 2.51).
  step(150);  // to t = 3.0167: the loops at 1.51 and 2.51
  EXPECT_EQ(probe->calls.size(), 3u);
  EXPECT_EQ(probe->frames[1], start + 91);
  EXPECT_EQ(probe->frames[2], start + 151);

  // Time goes from 3.0167 to 7.0167 and passes 3.51, 4.51, 5.51 and 6.51: four more calls on top
  // of three.
  a->speed = 4;  // four loops a second
  step(60);
  EXPECT_EQ(probe->calls.size(), 7u);
  // One frame now covers 200 / 60 = 3.33 loops, from 7.0167 to 10.35. That passes 7.51, 8.51 and
  // 9.51 but stops short of 10.51, hence three calls.
  a->speed = 200;  // many loops in one frame: one call per loop passed
  probe->calls.clear();
  step(1);
  EXPECT_EQ(probe->calls.size(), 3u);
}

TEST_F(Animators, TriggersBoolsAndExitTimesMoveBetweenStates) {
  auto* door = load(kDoor);
  auto* a = door->getComponent<Animator>();
  auto* probe = door->getComponent<AnimProbe>();
  auto* lid = door->find("Lid");
  auto* knob = door->find("Lid/Knob");
  step(10);
  // The bool stays true from here on, so its condition is already met when Open is entered and the
  // exit time alone holds that transition back.
  a->setBool("shut", true);  // no transition from Idle uses it
  step(5);
  EXPECT_EQ(a->currentState(), "Idle");

  // The step that takes the transition leaves the new state at time 0; Open starts to advance on
  // the step after it.
  a->setTrigger("open");
  step(1);
  EXPECT_EQ(a->currentState(), "Open");
  EXPECT_NEAR(a->normalizedTime(), 0, 1e-6);
  // Half way between the keys at 0 and 0.5: y is 0.5 and alpha is 1 - 0.8 / 2 = 0.6. The knob's
  // key at 0.25 has just been reached, while the sprite's key at 0.4 has not.
  step(15);  // t = 0.25
  EXPECT_NEAR(lid->transform().localPosition().y, 0.5f, 1e-3);
  EXPECT_NEAR(lid->getComponent<engine::SpriteRenderer>()->color().a, 0.6f, 1e-3);
  EXPECT_FALSE(knob->activeSelf());
  EXPECT_EQ(lid->getComponent<engine::SpriteRenderer>()->sprite()->path, "render/cookie.svg");
  // 27 frames into Open. Sprites cannot be blended, so the picture changes whole once the key at
  // 0.4 is passed.
  step(12);  // t = 0.45
  EXPECT_EQ(lid->getComponent<engine::SpriteRenderer>()->sprite()->path, "render/bottle.svg");
  EXPECT_TRUE(probe->calls.empty());
  step(
      3);  // t = 0.5, the end of the clip: the event; the bool's transition waits for exit time 1.1
  EXPECT_EQ(probe->calls, std::vector<std::string>{"opened"});
  EXPECT_NEAR(door->transform().localScale().x, 2, 1e-4);
  EXPECT_NEAR(door->transform().localScale().y, 3, 1e-4);
  // Open names no length. Its last key and its event are at 0.5 s, which makes 31 frames 31 / 60 /
  // 0.5 = 1.033, still below 1.1.
  step(1);  // normalised time 1.03
  EXPECT_EQ(a->currentState(), "Open");
  // 34 frames give 1.133, past the exit time.
  step(3);  // 1.13
  EXPECT_EQ(a->currentState(), "Closed");
  // A clip that does not loop holds its last pose, and its normalised time goes past 1.
  EXPECT_NEAR(lid->transform().localPosition().y, 1, 1e-4);

  step(1);  // Closed's event at 0 fires on its first step
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"opened", "closing"}));
  // The transition out of Closed has no trigger, bool or exit time of its own, so it waits for the
  // end of the clip. With the step above, 31 frames have run at double speed: 1.033 clip lengths.
  step(30);  // Closed lasts 0.5 s at speed 2, then goes back to Idle by exit time
  EXPECT_EQ(a->currentState(), "Idle");
  a->setTrigger("open");
  // Both calls come before the next step, so the animator gets no chance to act on the trigger in
  // between.
  a->resetTrigger("open");
  step(3);
  EXPECT_EQ(a->currentState(), "Idle") << "a reset trigger moves nothing";
}

TEST_F(Animators, PlayJumpsToAStateAndTime) {
  auto* door = load(kDoor);
  auto* a = door->getComponent<Animator>();
  step(5);
  // The second argument is normalised: 0.5 of a clip of 0.5 s is 0.25 s in.
  EXPECT_TRUE(a->play("Open", 0.5f));
  EXPECT_EQ(a->currentState(), "Open");
  EXPECT_NEAR(a->normalizedTime(), 0.5f, 1e-5);
  step(1);
  // The lid climbs 1 unit in 0.5 s, so a single frame adds 2 / 60 to the 0.5 it starts from.
  EXPECT_NEAR(door->find("Lid")->transform().localPosition().y, 0.5f + 2.0f / 60, 1e-3);
  // An unknown name returns false and logs, and the current state is kept.
  EXPECT_FALSE(a->play("Nowhere"));
  EXPECT_TRUE(engine::Log::contains("no state 'Nowhere'"));
  EXPECT_EQ(a->currentState(), "Open");
  // Also by name, as template bindings and delayed calls reach it.
  EXPECT_TRUE(a->callMethod("play", std::string("Idle")));
  EXPECT_EQ(a->currentState(), "Idle");
}

TEST_F(Animators, ADisabledAnimatorWritesNothingAndAReactivatedOneStartsOver) {
  auto* door = load(kDoor);
  auto* a = door->getComponent<Animator>();
  a->setTrigger("open");
  step(10);
  ASSERT_EQ(a->currentState(), "Open");
  a->setEnabled(false);
  // Open's position curve holds x at 0, so an animator still writing would pull the lid back from
  // 3.
  door->find("Lid")->transform().setLocalPosition({3, 3, 0});
  step(10);
  EXPECT_FLOAT_EQ(door->find("Lid")->transform().localPosition().x, 3);
  a->setEnabled(true);
  step(1);
  EXPECT_EQ(a->currentState(), "Open") << "switching the component keeps its state";

  // Unlike the component's own switch above, turning the object off discards the current state.
  door->setActive(false);
  step(1);
  door->setActive(true);
  step(1);
  EXPECT_EQ(a->currentState(), "Idle") << "switching the object starts from the default state";
  // One frame of Idle has run since the restart, so the time spent before it is not carried over.
  EXPECT_NEAR(a->normalizedTime(), 1.0f / 60, 1e-4);
}

TEST_F(Animators, EventsWithoutAReceiverAreReported) {
  auto* go = load(R"({"objects": [{"id": "a", "components": [{"type": "Animator", "states": [
      {"name": "S", "clip": {"length": 1, "events": [{"time": 0.1, "method": "Nobody"}]}}]}]}]})");
  ASSERT_TRUE(go);
  // 10 frames reach 0.167 s, past the event at 0.1. The template names no default state, yet its
  // one state plays.
  step(10);
  EXPECT_TRUE(engine::Log::contains("no component has a method 'Nobody'"));
}

TEST_F(Animators, DamagedClipsAreRefusedWithAReason) {
  // A key's value has to have the shape its property needs: one number for rotation, a pair for
  // position, a true or false for active. The number 1 does not pass for true.
  struct Case {
    const char* states;
    const char* reason;
  } cases[] = {
      {R"([{"name": "S", "clip": {"curves": [{"property": "wobble", "keys": []}]}}])",
       "unknown animated property 'wobble'"},
      {R"([{"name": "S", "clip": {"curves": [{"property": "rotation", "keys": [{"t": 0, "v": [1, 2]}]}]}}])",
       "does not fit the property"},
      {R"([{"name": "S", "clip": {"curves": [{"property": "position", "keys": [{"t": 0, "v": 3}]}]}}])",
       "does not fit the property"},
      {R"([{"name": "S", "clip": {"curves": [{"property": "active", "keys": [{"t": 0, "v": 1}]}]}}])",
       "does not fit the property"},
      {R"([{"name": "S", "clip": {"curves": [{"property": "rotation", "keys": [{"t": 1, "v": 0}, {"t": 0.5, "v": 1}]}]}}])",
       "in order"},
      {R"([{"name": "S", "clip": {"curves": [{"property": "sprite", "keys": [{"t": 0, "v": "render/none.svg"}]}]}}])",
       "render/none.svg"},
      {R"([{"name": "S", "clip": {"curves": [{"keys": []}]}}])", "needs a property"},
      {R"([{"name": "S", "clip": {"events": [{"time": 0}]}}])", "needs a method"},
      {R"([{"name": "S", "clip": {"lenght": 2}}])", "unknown field 'lenght'"},
  };
  for (const Case& c : cases) {
    auto errors = errorsOf(
        std::string(R"({"objects": [{"id": "a", "components": [{"type": "Animator", "states": )") +
        c.states + "}]}]}");
    ASSERT_FALSE(errors.empty()) << c.states;
    // The first error has to hold the reason; the match is on part of the text, so the message may
    // say more around it.
    EXPECT_NE(errors.front().find(c.reason), std::string::npos) << errors.front();
  }
}

TEST_F(Animators, ValidationFindsBrokenStateMachines) {
  std::string error;
  auto t = engine::Template::parse(
      R"({"objects": [{"id": "a", "name": "Jar", "components": [{"type": "Animator",
      "defaultState": "Shut",
      "states": [{"name": "Open", "clip": {"curves": [{"path": "Lid", "property": "rotation", "keys": []}]}},
                 {"name": "Open"}],
      "transitions": [{"from": "Open", "to": "Gone", "trigger": "x"}, {"from": "Ajar", "to": "Open"}]}]}]})",
      "machine.json", &error);
  ASSERT_TRUE(t) << error;
  // The JSON is well formed and parses; the faults lie in how names refer to each other, and
  // validate finds them without making any objects.
  auto problems = engine::Templates::validate(*t);
  // Looks through the whole list, so the order of the problems does not matter.
  auto has = [&](const char* text) {
    for (auto& p : problems)
      if (p.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("no default state 'Shut'"));
  EXPECT_TRUE(has("two states are named 'Open'"));
  EXPECT_TRUE(has("unknown state 'Gone'"));
  EXPECT_TRUE(has("unknown state 'Ajar'"));
  // The curve's path is looked up below the animator's object, and Jar has no child named Lid.
  EXPECT_TRUE(has("animates 'Lid'"));
}

}  // namespace
}  // namespace spruce::test
