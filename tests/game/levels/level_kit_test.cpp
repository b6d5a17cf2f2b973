// The level kit in the running game: once-per-install theme events, the skip hook, the finish
// that runs once per play, step events that never stop a step, coffee breaks, checked clip
// indices, hearts, the use-me-next shake, tap guards and counters; and the rub-step helpers on a
// real tool and surface.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/data/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/DragPlacement.h"
#include "game/levels/kit/HeldEffects.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/kit/ScratchStep.h"
#include "game/levels/kit/TapTarget.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "game/services/AdCaller.h"
#include "game/services/RemoteManager.h"
#include "game/services/sdk/AnalyticsServices.h"
#include "game/services/sdk/GameAnalyticsSdk.h"
#include "support/Harness.h"
#include "support/SpineLevel.h"

using namespace engine;
using namespace spruce;

namespace spruce {

// A level with nothing but the kit: its theme word is set by the test.
class KitTestLevel : public LevelBase {
  // The theme and key are plain fields, so one class can stand for several levels. Both must be
  // set before the first step after the component is added, because start() begins the level and
  // sends its start event with them.
  SPRUCE_COMPONENT(KitTestLevel, LevelBase)
 public:
  std::string theme = "Kit";
  std::string key;
  std::string themeWord() const override { return theme; }
  // The word used in the stored keys. An empty key falls back to the theme, so a level made
  // without one stores under its theme word.
  std::string keyWord() const override { return key.empty() ? theme : key; }
  void start() override { beginLevel(); }
  // Step and finish pass straight on to the base level, so a test can end a step or the level when
  // it likes.
  void step(const std::string& part) { sendStepEvent(part); }
  void finish(float delay) { finishLevel(delay); }
};
SPRUCE_REGISTER(KitTestLevel)

class KitTestTap : public TapTarget {
  SPRUCE_COMPONENT(KitTestTap, TapTarget)
 public:
  int taps = 0;

 protected:
  // Reached only by a tap that the base class accepts, so taps counts accepted taps and not
  // presses.
  void tapped() override { ++taps; }
};
SPRUCE_REGISTER(KitTestTap)

// Counted taps whose animation ends when the test says.
class KitTestCountedTap : public CountedTap {
  SPRUCE_COMPONENT(KitTestCountedTap, CountedTap)
 public:
  int counted = 0, last = 0;
  // Stands in for the end of a tap animation. Until it is called, further taps on the object are
  // ignored.
  void endAnimation() { tapAnimationDone(); }

 protected:
  // Called for the taps before the total; the tap that reaches the total goes to lastTap instead.
  // A total of 3 gives two calls here and one there.
  void tapCounted() override { ++counted; }
  void lastTap() override { ++last; }
};
SPRUCE_REGISTER(KitTestCountedTap)

// An item carried by the kit's rule whose placement check only marks it placed.
class KitTestPlacement : public DragPlacement {
  SPRUCE_COMPONENT(KitTestPlacement, DragPlacement)
 public:
  using DragPlacement::carry;
  using DragPlacement::CarryRule;
  void PlacementCheck() {
    // The base's rule decides: in the cases below a release over the target places the item while
    // the game runs and does not while it is paused.
    if (mayPlace()) isPlaced = true;
  }

 protected:
  // No collider counts as a target, so the tests set isInsideCollider by hand instead of moving
  // the item over something.
  bool isTarget(engine::Collider2D&) const override { return false; }
};
SPRUCE_REGISTER(KitTestPlacement)

}  // namespace spruce

namespace {

// Boots the whole game at scene 2 for each test, because the kit calls reach the game manager, the
// ads and the analytics through their shared instances.
class LevelKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::registerSpineLevel();
    AppOptions o;
    o.scene = 2;
    o.assets = {test::testAssets() + "/spine", test::testAssets()};
    game = std::make_unique<test::Game>(o);
    ASSERT_TRUE(game->boot()) << game->bootError();
    // The managers get 0.2 s of running time before their instances are read. A failed assertion
    // in SetUp ends it there, and the test body is then not run.
    game->stepSeconds(0.2);
    gm = GameManager::instance.get();
    ASSERT_TRUE(gm);
    ga = sdk::AnalyticsServices::standIns().gameAnalytics;
    ASSERT_TRUE(ga);
  }
  // Adds a level and lets it start. The fields are filled between adding the component and the
  // step, since start() runs in that step and already uses them. Making a level therefore sends
  // its start event.
  KitTestLevel* makeLevel(const std::string& theme, const std::string& key = "") {
    GameObject* go = game->world().createObject("kit level " + theme);
    auto* l = go->addComponent<KitTestLevel>();
    l->theme = theme;
    l->key = key;
    // One empty entry: the list has a size of 1 but no sound, which is the count the bad-index
    // test expects in its log line.
    l->AllClips = {nullptr};
    game->step();  // it starts
    return l;
  }
  // Counts the design events whose id matches exactly. A call without an id reads as an empty
  // string, and each comparison adds 1 or 0.
  int designCount(const std::string& id) {
    int n = 0;
    for (auto& c : ga->calls("design")) n += c.value("id", "") == id;
    return n;
  }
  int logCount(const std::string& fragment) {
    int n = 0;
    for (auto& l : Log::lines()) n += l.text.find(fragment) != std::string::npos;
    return n;
  }

  std::unique_ptr<test::Game> game;
  GameManager* gm = nullptr;
  sdk::StandInGameAnalytics* ga = nullptr;
};

TEST_F(LevelKitTest, ThemeEventsGoOutOncePerInstallAndAFailedSendIsTriedAgain) {
  // The failure is set up before the level exists because the level sends its start event as soon
  // as it starts.
  ga->failCalls("design");
  KitTestLevel* level = makeLevel("Kit", "KitKey");  // its start sends the start event
  EXPECT_EQ(Prefs::getInt("LevelStatusKitKeyStart1"), 0) << "a failed send leaves the key unset";
  ga->stopFailing();
  // The first call sends, since the failed try left the key at 0; the second finds the key at 1
  // and sends nothing. The event is named by the theme word, KitStart, while the stored key
  // carries the key word, KitKey.
  level->RecordLevelStartEvent();
  level->RecordLevelStartEvent();
  EXPECT_EQ(designCount("KitStart"), 1);
  EXPECT_EQ(Prefs::getInt("LevelStatusKitKeyStart1"), 1) << "stored under the key word";
  level->RecordLevelCompleteEvent();
  level->RecordLevelCompleteEvent();
  EXPECT_EQ(designCount("KitComplete"), 1);
  EXPECT_EQ(Prefs::getInt("LevelStatusKitKeyComplete1"), 1);
}

TEST_F(LevelKitTest, TheSkipHookHoldsOnlyTheNewestLevel) {
  makeLevel("First");
  makeLevel("Second");
  // Both levels hooked the skip event at their start. With the second replacing the first, one
  // skip completes the newest level and leaves the older one alone.
  ASSERT_EQ(gm->OnSkipCalledEvent.size(), 1u) << "assigned, not added";
  gm->OnSkipCalledEvent.invoke();
  EXPECT_EQ(designCount("SecondComplete"), 1);
  EXPECT_EQ(designCount("FirstComplete"), 0);
}

TEST_F(LevelKitTest, TheFinishLocksPlayAtOnceAndCompletesOncePerPlay) {
  KitTestLevel* level = makeLevel("Kit");
  level->finish(0.5f);
  // The two flags are read before any step has run: play must be locked from the call itself,
  // while the completion waits out the 0.5 s.
  EXPECT_TRUE(gm->isComplete);
  EXPECT_TRUE(gm->isPaused);
  EXPECT_FALSE(level->levelCompleteRan());
  game->stepSeconds(0.55);
  EXPECT_TRUE(level->levelCompleteRan());
  EXPECT_EQ(designCount("KitComplete"), 1);
  // Whatever calls it again within the play (a second finish, a delayed call) changes nothing,
  // even where the per-install guard would let the event through.
  Prefs::setInt("LevelStatusKitComplete1", 0);
  level->finish(0.1f);
  level->LevelComplete();
  // Longer than the 0.1 s delay of the second finish, so its delayed call has also had its chance
  // to run.
  game->stepSeconds(0.2);
  EXPECT_EQ(designCount("KitComplete"), 1);
}

TEST_F(LevelKitTest, AFailingStepEventNeverStopsTheStep) {
  KitTestLevel* level = makeLevel("Kit");
  // The part is text, not a number, so a sub-step can have an event of its own: theme Kit and part
  // 3c give Kit_Step3c_Comp.
  level->step("3c");
  EXPECT_EQ(designCount("Kit_Step3c_Comp"), 1);
  ga->failCalls("design");
  EXPECT_NO_THROW(level->step("4"));
  EXPECT_TRUE(Log::contains("step event Kit_Step4_Comp failed"));
}

TEST_F(LevelKitTest, CoffeeBreaksFollowTheRemoteToggles) {
  // Here k is an index into the toggles counted from 0, so k = 4 needs a list of at least five. A
  // list that does not reach it, or a negative k, must ask for no break and must not throw.
  struct Case {
    const char* name;
    std::vector<bool> toggles;
    int k;
    bool asked;
  } cases[] = {
      {"no list", {}, 4, false},
      {"a list too short", {true, true}, 4, false},
      {"switched off", {true, true, true, true, false}, 4, false},
      {"switched on", {false, false, false, false, true}, 4, true},
      {"a bad index", {true}, -1, false},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    RemoteManager::Instance->setStepAdList({c.toggles});
    AdCaller* ads = AdCaller::instance.get();
    ASSERT_TRUE(ads);
    // Clears what an earlier case may have left, so an overlay seen after the request belongs to
    // this case.
    ads->stopAllRoutines();
    ads->coffeeBreak->setActive(false);
    EXPECT_NO_THROW(kit::requestCoffeeBreak(c.k));
    EXPECT_EQ(ads->coffeeBreakOn(), c.asked) << "the break's overlay";
  }
}

TEST_F(LevelKitTest, ABadIndexFromTemplateDataLogsAndIsSkipped) {
  KitTestLevel* level = makeLevel("Kit");
  // The clip index is 5 and the list from makeLevel has one entry. The call logs the index with
  // the list's size and plays nothing.
  EXPECT_NO_THROW(level->playClip(0, 5, 0));
  EXPECT_TRUE(Log::contains("AllClips has no entry 5 (it has 1)"));
  std::vector<int> list = {1, 2};
  // For two entries the valid indices are 0 and 1, so 2 is the first one past the end. The helper
  // returns a pointer to the entry, or null, which callers must check before they use it.
  EXPECT_EQ(kit::at(list, 2, "Test", "list"), nullptr);
  EXPECT_EQ(kit::at(list, -1, "Test", "list"), nullptr);
  EXPECT_EQ(*kit::at(list, 1, "Test", "list"), 2);
}

TEST_F(LevelKitTest, HeartsPopWhereTheyAreAsked) {
  kit::showCompletionHeart({1.0f, 2.0f, 0});
  game->step();
  GameObject* copy = game->world().find("completionHeart");
  ASSERT_TRUE(copy) << "a copy of the game manager's heart";
  EXPECT_NEAR(copy->transform().position().x, 1.0f, 1e-5);
  EXPECT_NEAR(copy->transform().position().y, 2.0f, 1e-5);
  GameObject* a = game->world().createObject("heart a");
  GameObject* b = game->world().createObject("heart b");
  a->setActive(false);
  b->setActive(false);
  // The null entry must be passed over without stopping the list. The hearts become active at once
  // but at scale 0, and grow to 0.33 over the following half second.
  kit::popHearts({a, b, nullptr});
  EXPECT_TRUE(a->activeSelf() && b->activeSelf());
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 0.0f);
  game->stepSeconds(0.55);
  EXPECT_NEAR(b->transform().localScale().x, 0.33f, 1e-4);

  ParticleSystem* shine = gm->shineParticle.get();
  ASSERT_TRUE(shine) << "the game scene has its shine";
  // The shine is not copied as the heart is: the game manager's own particle system is moved to
  // the point and played, so a second call would move the same one.
  kit::playShine({-1.0f, 3.0f, 0});
  EXPECT_NEAR(shine->transform().position().x, -1.0f, 1e-5);
  EXPECT_NEAR(shine->transform().position().y, 3.0f, 1e-5);
  EXPECT_TRUE(shine->isPlaying());
}

TEST_F(LevelKitTest, TheUseMeNextShakeStaysInPlaceAndEnds) {
  GameObject* item = game->world().createObject("item");
  item->transform().setPosition({1, -2, 0});
  kit::shakeUseMeNext(&item->transform(), 6);
  float furthest = 0;
  // 180 steps make 3 s at sixty steps a second. The largest distance from the rest point is kept,
  // because a single sample could catch the item as it passes through the middle.
  for (int i = 0; i < 60 * 3; ++i) {
    game->step();
    furthest = std::max(furthest, (item->transform().position() - Vec3{1, -2, 0}).length());
  }
  EXPECT_GT(furthest, 0.001f) << "it shakes";
  EXPECT_LT(furthest, 0.05f) << "in place";
  // Together with the 3 s above this makes 6.2 s, just past the six loops, so the tween must have
  // ended and left the item where it stood.
  game->stepSeconds(3.2);
  EXPECT_FALSE(Tweens::isTweening(&item->transform())) << "six loops of 1 s";
  EXPECT_NEAR((item->transform().position() - Vec3{1, -2, 0}).length(), 0, 1e-3);
}

TEST_F(LevelKitTest, ATapCountsOnlyUnpausedOnceAndWithOneFinger) {
  // The first four flags set up the tap and taps is the expected count. The last two cases both
  // hold a second finger down and differ only in requireSingleTouch, which shows that this setting
  // is what refuses the tap.
  struct Case {
    const char* name;
    bool paused, done, secondFinger, singleTouchOnly;
    int taps;
  } cases[] = {
      {"a plain tap", false, false, false, true, 1},
      {"while paused", true, false, false, true, 0},
      {"when already done", false, true, false, true, 0},
      {"with a second finger down", false, false, true, true, 0},
      {"a second finger where the level allows it", false, false, true, false, 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = game->world().createObject(std::string("tap ") + c.name);
    go->transform().setPosition({2.0f, -4.0f, 0});
    go->addComponent<BoxCollider2D>()->size = {0.6f, 0.6f};
    auto* tap = go->addComponent<KitTestTap>();
    tap->isDone = c.done;
    tap->requireSingleTouch = c.singleTouchOnly;
    game->stepSeconds(0.1);  // the collider is in the physics world from the next fixed step
    // The engine drops presses made with two fingers down unless multi-touch is on; with it on,
    // the tap's own guard decides.
    Input::get().multiTouchEnabled = c.secondFinger;
    gm->isPaused = c.paused;
    if (c.secondFinger) {
      // The second finger goes down elsewhere on the screen, as pointer 1, and gets a step of its
      // own, so it is already held when the tap arrives.
      Input::get().queue({PointerEvent::Type::Down, {100, 100}, 1});
      game->step();
    }
    game->tap({2.0f, -4.0f, 0});
    if (c.secondFinger) {
      // Lifted again, so that the next case does not start with a finger still down.
      Input::get().queue({PointerEvent::Type::Up, {100, 100}, 1});
      game->step();
    }
    // The pause is lifted before the wait below; a tap that had merely been put off until play
    // resumed would then show up in the count.
    gm->isPaused = false;
    Input::get().multiTouchEnabled = false;
    // A refused tap is not remembered: nothing counts later either.
    game->stepSeconds(0.1);
    EXPECT_EQ(tap->taps, c.taps);
    // All the cases use the same spot, so each object is switched off before the next one is
    // placed there.
    go->setActive(false);
  }
}

// A tap counts only when no animation is running and the total has not been reached. In the script
// ttet with a total of 3, the first tap counts, the second is lost, e ends the animation and the
// last tap makes two: tapsDone is 2 and the target is not finished.
TEST_F(LevelKitTest, CountedTapsIgnoreTapsDuringTheAnimationAndFinishOnTheTotal) {
  // Each script: 't' a tap, 'e' the running animation ends.
  struct Case {
    const char* name;
    int totalTaps;
    const char* script;
    int counted, last, tapsDone;
  } cases[] = {
      {"taps with their animations", 3, "tetet", 2, 1, 3},
      {"a tap during the animation is lost", 3, "ttet", 2, 0, 2},
      {"taps after the last change nothing", 2, "tettet", 1, 1, 2},
      {"a total of one finishes on the first tap", 1, "t", 0, 1, 1},
      {"a total of zero too", 0, "tet", 0, 1, 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = game->world().createObject(std::string("counted ") + c.name);
    go->transform().setPosition({-2.0f, -4.0f, 0});
    go->addComponent<BoxCollider2D>()->size = {0.6f, 0.6f};
    auto* tap = go->addComponent<KitTestCountedTap>();
    tap->totalTaps = c.totalTaps;
    int events = 0;
    // Counts how often the event bound to the target fires. It goes with the finishing tap alone,
    // so it must equal last and not the number of taps.
    tap->OnTapEvent.addListener([&] { ++events; });
    game->stepSeconds(0.1);
    for (const char* s = c.script; *s; ++s) {
      if (*s == 't') game->tap({-2.0f, -4.0f, 0});
      if (*s == 'e') tap->endAnimation();
    }
    EXPECT_EQ(tap->counted, c.counted);
    EXPECT_EQ(tap->last, c.last);
    EXPECT_EQ(tap->tapsDone, c.tapsDone);
    EXPECT_EQ(events, c.last) << "the bound tap event goes with the finishing tap";
    // Done follows the last tap, not the end of its animation: with a total of 1 the script is a
    // single tap, no animation end comes, and the target is done all the same.
    EXPECT_EQ(tap->isDone, c.last > 0);
    go->setActive(false);
  }
}

TEST_F(LevelKitTest, ACarriedItemStandsUpAndLiesBackUnlessItIsPlaced) {
  // The item lies at 30 degrees and stands at 0 while carried. Let go unplaced, it lies back at
  // 30; placed, it stays upright unless lieBackOverTarget is set, and then it rests at 30 although
  // it is placed.
  struct Case {
    const char* name;
    bool overTarget, paused, lieBackOverTarget;
    float restingZ;  // degrees once let go
    bool placed;
  } cases[] = {
      {"let go away from its target", false, false, false, 30, false},
      {"let go over its target", true, false, false, 0, true},
      {"let go over its target while the game is paused", true, true, false, 30, false},
      {"an item that settles lying", true, false, true, 30, true},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = game->world().createObject(std::string("carried ") + c.name);
    go->transform().setRotationZ(30);
    auto* drag = go->addComponent<BasicDrag>();
    auto* item = go->addComponent<KitTestPlacement>();
    item->Tool = drag;
    std::vector<bool> raised;
    KitTestPlacement::CarryRule rule;
    rule.lyingZ = 30;
    rule.lieBackOverTarget = c.lieBackOverTarget;
    rule.raise = [&](bool carried) { raised.push_back(carried); };
    item->carry(rule);
    // The placement check is bound to the release by hand, as a level would bind it. Nothing else
    // in this test marks the item placed.
    drag->OnMouseUpEvent.add([item] { item->PlacementCheck(); });
    drag->OnMouseDownEvent.invoke();
    game->stepSeconds(0.5);
    EXPECT_NEAR(go->transform().rotationZ(), 0, 1e-3) << "upright while carried";
    item->isInsideCollider = c.overTarget;
    // The pause covers only the release itself, so the refusal has to be decided at that moment;
    // the game runs again while the item lies back.
    gm->isPaused = c.paused;
    drag->OnMouseUpEvent.invoke();
    gm->isPaused = false;
    game->stepSeconds(0.5);
    EXPECT_NEAR(go->transform().rotationZ(), c.restingZ, 1e-3);
    EXPECT_EQ(item->isPlaced, c.placed);
    EXPECT_EQ(raised, (std::vector<bool>{true, false})) << "raised on press, lowered on release";
    go->setActive(false);
  }
}

TEST_F(LevelKitTest, APressWhileTheGameIsPausedStartsNoRubbingAndNoHeldEffect) {
  GameObject* scene = Templates::instantiateOne(game->world(), "scratch/ScrubStain");
  ASSERT_TRUE(scene);
  game->step();
  GameObject* stain = scene->find("Stain");
  auto* tool = scene->find("Sponge")->getComponent<PaintDragNew>();
  ScratchSurface surface{stain->getComponent<RubsheetManager>(), stain->getComponent<Rubsheet>()};
  kit::scratch::RubStep step;
  step.tool = tool;
  kit::scratch::StepSurface s;
  s.surface = surface;
  // Input is off from the start and a press switches it on with scratching. No release setting is
  // given, so a release leaves these two flags as they are.
  s.atStart = SurfaceInput::Off;
  s.onPress = SurfaceInput::OnAndScratching;
  step.surfaces.push_back(s);
  HeldEffects::Spec spec;
  spec.particles = tool->thisParticles;
  // The handle is kept in the step so that the test can ask whether the effects are running.
  step.held = HeldEffects::attach(tool->OnMouseDownEvent, tool->OnMouseUpEvent, spec);
  kit::scratch::startStep(step);
  struct Case {
    const char* name;
    // The paused case has to come first. The running case leaves input and scratching on after its
    // release, and a paused press after it would then find them on.
    bool paused;
  } cases[] = {{"paused by the time-out's offer", true}, {"running", false}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    gm->isPaused = c.paused;
    tool->OnMouseDownEvent.invoke();
    EXPECT_EQ(surface.painter->InputEnabled, !c.paused);
    EXPECT_EQ(surface.painter->IsScratching, !c.paused);
    EXPECT_EQ(step.held->running(), !c.paused);
    tool->OnMouseUpEvent.invoke();
    EXPECT_FALSE(step.held->running()) << "a release always stops the effects";
  }
  gm->isPaused = false;
}

TEST(LevelKitCounters, PartsCountDownAndEachFinishesOnce) {
  std::vector<int> missing = {2, 1};
  std::vector<bool> done;  // too short: it grows to one entry a part
  std::vector<bool> finished;
  // Traced from {2, 1}: part 0 leaves {1, 1}, part 1 leaves {1, 0} and finishes, part 0 leaves {0,
  // 0} and finishes. The next two calls name finished parts, and 5 and -1 name no part, so all
  // four return false and change nothing.
  for (int part : {0, 1, 0, 0, 1, 5, -1})
    finished.push_back(kit::countDownPart(missing, done, part, "Test", "missing"));
  EXPECT_EQ(finished, (std::vector<bool>{false, true, true, false, false, false, false}));
  EXPECT_EQ(done, (std::vector<bool>{true, true}));
  EXPECT_EQ(missing, (std::vector<int>{0, 0})) << "a finished part counts no more";
  EXPECT_TRUE(Log::contains("Test: missing has no entry 5 (it has 2)"));
}

TEST(LevelKitCounters, CountUpReportsTheOnePlacementThatReachesTheTotal) {
  int count = 0;
  bool done = false;
  std::vector<bool> reached;
  // The count goes 1, 2, 3 and the third call alone returns true, closing the latch. The fourth
  // finds it closed and returns false without counting.
  for (int i = 0; i < 4; ++i) reached.push_back(kit::countUp(count, 3, done));
  EXPECT_EQ(reached, (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(count, 3) << "nothing counts once the latch is closed";
  EXPECT_TRUE(done);
}

// The scratch test scene binds its sponge's completion to a recorder of its own.
class ScratchStepRecorder : public Component {
  SPRUCE_COMPONENT(ScratchStepRecorder, Component)
 public:
  // Empty on purpose: the template's completion is bound to this name and needs something to call.
  void StepDone() {}
};
SPRUCE_REGISTER(ScratchStepRecorder, m("StepDone", &ScratchStepRecorder::StepDone);)

// The rub-step helpers on the scratch test scene (a stain and a sponge).
class RubStepTest : public test::EngineTest {
 protected:
  // The surface is a pair, the manager and the painter, both taken from the stain. The assertion
  // checks them with the tool and the progress, so the tests use all four without checking again.
  void SetUp() override {
    EngineTest::SetUp();
    scene = Templates::instantiateOne(*world, "scratch/ScrubStain");
    ASSERT_TRUE(scene);
    step();
    GameObject* stain = scene->find("Stain");
    tool = scene->find("Sponge")->getComponent<PaintDragNew>();
    surface = {stain->getComponent<RubsheetManager>(), stain->getComponent<Rubsheet>()};
    progress = stain->getComponent<EraseProgress>();
    ASSERT_TRUE(tool && surface.manager && surface.painter && progress);
  }
  GameObject* scene = nullptr;
  PaintDragNew* tool = nullptr;
  ScratchSurface surface;
  EraseProgress* progress = nullptr;
};

TEST_F(RubStepTest, SurfacesArePreparedForTheirKind) {
  // Progress runs in opposite directions for the two kinds. A paint-on surface starts at 1 in
  // Restore mode and stands at 0 when its layer shows whole; a scrub-off surface starts at 0 in
  // Erase mode.
  kit::scratch::prepare(surface, SurfaceKind::PaintOn);
  EXPECT_EQ(surface.painter->Mode(), Rubsheet::ScratchMode::Restore);
  EXPECT_FLOAT_EQ(progress->GiveProgress(), 1.0f) << "prepared full";
  kit::scratch::prepare(surface, SurfaceKind::ScrubOff);
  EXPECT_EQ(surface.painter->Mode(), Rubsheet::ScratchMode::Erase);
  EXPECT_FLOAT_EQ(progress->GiveProgress(), 0.0f) << "prepared clear";
  // A surface has two input switches, one on the manager and one on the painter, and setInput must
  // move both.
  kit::scratch::setInput(surface, false);
  EXPECT_FALSE(surface.manager->InputEnabled);
  EXPECT_FALSE(surface.painter->InputEnabled);
}

TEST_F(RubStepTest, AStepSlidesTheToolInAndADoneStepSendsItAway) {
  // Input is switched off first, so that finding it on after the start proves that startStep did
  // it.
  kit::scratch::setInput(surface, false);
  // A slide of 0.5 s after a delay of 0.5 s. At 0.45 s the tool is still at its first x, 1.6, and
  // at 1.05 s it has arrived.
  kit::scratch::startStep(*tool, surface, {{0.5f, -2.0f, 0}, 0.5f, 0.5f});
  EXPECT_TRUE(surface.painter->InputEnabled) << "the surface's input is on at the step start";
  stepSeconds(0.45);
  EXPECT_NEAR(tool->transform().localPosition().x, 1.6f, 1e-4) << "it waits its delay";
  stepSeconds(0.6);
  EXPECT_NEAR(tool->transform().localPosition().x, 0.5f, 1e-4);
  EXPECT_NEAR(tool->transform().localPosition().y, -2.0f, 1e-4);

  kit::scratch::prepare(surface, SurfaceKind::PaintOn);
  kit::scratch::finishStep(*tool, surface, SurfaceKind::PaintOn, {0.2f, 0.5f});
  // These are read before any step runs: the tool is locked at once, with dragging, component and
  // collider all off, so it cannot be picked up again during its way out.
  EXPECT_FALSE(tool->canDrag);
  EXPECT_FALSE(tool->enabled());
  EXPECT_FALSE(tool->getComponent<Collider2D>()->enabled());
  EXPECT_FLOAT_EQ(progress->GiveProgress(), 0.0f) << "a paint-on layer shows whole";
  // The 0.2 s delay and the 0.5 s move end at 0.7 s. No variant is named here, and the tool goes
  // to x 10.
  stepSeconds(0.8);
  EXPECT_NEAR(tool->transform().localPosition().x, 10.0f, 1e-4);
  EXPECT_NEAR(tool->transform().localPosition().y, -2.0f, 1e-4) << "at its own height";
}

TEST_F(RubStepTest, TheToolTakesItsActionsAndSubCompletion) {
  int presses = 0, releases = 0, hearts = 0;
  kit::scratch::addPressRelease(
      *tool, [&] { ++presses; }, [&] { ++releases; });
  // The release action may be null, for a tool that needs only a press action.
  kit::scratch::addPressRelease(
      *tool, [&] { ++presses; }, nullptr);
  tool->OnMouseDownEvent.invoke();
  EXPECT_EQ(presses, 2) << "added";
  // Assigning drops both earlier press actions and the earlier release action. The press count
  // goes from 2 to 12, where adding would give 14, and the releases come to 10 instead of 11.
  kit::scratch::assignPressRelease(
      *tool, [&] { presses += 10; }, [&] { releases += 10; });
  tool->OnMouseDownEvent.invoke();
  tool->OnMouseUpEvent.invoke();
  EXPECT_EQ(presses, 12) << "assigned, replacing";
  EXPECT_EQ(releases, 10);
  kit::scratch::setSubComplete(*tool, [&] { ++hearts; });
  // A tool has one sub-completion, so the second replaces the first: the hearts come to 5, not 6.
  kit::scratch::setSubComplete(*tool, [&] { hearts += 5; });
  tool->SubCompleteEvent.invoke();
  EXPECT_EQ(hearts, 5);
  kit::scratch::setCannotBrush(*tool, true);
  EXPECT_TRUE(tool->cannotBrush);
}

// A second stain and sponge beside the first, for steps with two surfaces.
class RubStepTableTest : public RubStepTest {
 protected:
  // The base set-up runs first and supplies the tool and the first surface. Only the stain is
  // taken from the second copy, so one sponge serves both surfaces.
  void SetUp() override {
    RubStepTest::SetUp();
    GameObject* second = Templates::instantiateOne(*world, "scratch/ScrubStain");
    ASSERT_TRUE(second);
    step();
    GameObject* stain = second->find("Stain");
    other = {stain->getComponent<RubsheetManager>(), stain->getComponent<Rubsheet>()};
    ASSERT_TRUE(other.manager && other.painter);
  }
  // Returns the painter's two flags after checking that the manager's switch agrees with it. A
  // mismatch is reported, but the test goes on.
  static std::pair<bool, bool> inputOf(const ScratchSurface& s) {
    EXPECT_EQ(s.manager->InputEnabled, s.painter->InputEnabled) << "the switches go together";
    return {s.painter->InputEnabled, s.painter->IsScratching};
  }
  ScratchSurface other;
};

TEST_F(RubStepTableTest, EachInputSettingAtStartPressAndRelease) {
  using kit::scratch::StepSurface;
  using In = SurfaceInput;
  using Flags = std::pair<bool, bool>;  // InputEnabled, IsScratching
  struct Case {
    const char* name;
    // An empty setting means that this moment changes nothing, so the flags carry over from the
    // one before.
    std::optional<In> atStart, onPress, onRelease;
    // The flags expected after each moment. In the third case Off keeps scratching set, giving
    // {false, true}; the press gives {true, true}; the release clears both.
    Flags afterStart, afterPress, afterRelease;
  } cases[] = {
      // Every case starts from input off and IsScratching set.
      {"input on leaves scratching alone",
       In::On,
       std::nullopt,
       std::nullopt,
       {true, true},
       {true, true},
       {true, true}},
      {"input on, scratching off",
       In::OnScratchingOff,
       std::nullopt,
       std::nullopt,
       {true, false},
       {true, false},
       {true, false}},
      {"input only on press, off on release",
       In::Off,
       In::OnAndScratching,
       In::OffAndScratchingOff,
       {false, true},
       {true, true},
       {false, false}},
      {"input off leaves scratching alone",
       std::nullopt,
       In::On,
       In::Off,
       {false, true},
       {true, true},
       {false, true}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto* s : {&surface, &other}) {
      // Input off with scratching on is a mixed start: a setting that leaves scratching alone can
      // be told from one that clears it.
      kit::scratch::setInput(*s, false);
      s->painter->IsScratching = true;
    }
    // The tool is shared by the cases and a step's press and release settings act through its
    // events, so the handlers of the case before must go first.
    tool->OnMouseDownEvent.clear();
    tool->OnMouseUpEvent.clear();
    kit::scratch::RubStep step;
    step.tool = tool;
    // Both surfaces get the same settings, so a step that served only the first of its surfaces
    // would fail on the other.
    for (auto* s : {&surface, &other}) {
      StepSurface ss;
      ss.surface = *s;
      ss.atStart = c.atStart;
      ss.onPress = c.onPress;
      ss.onRelease = c.onRelease;
      step.surfaces.push_back(ss);
    }
    kit::scratch::startStep(step);
    for (auto* s : {&surface, &other}) EXPECT_EQ(inputOf(*s), c.afterStart) << "at the start";
    tool->OnMouseDownEvent.invoke();
    for (auto* s : {&surface, &other}) EXPECT_EQ(inputOf(*s), c.afterPress) << "on press";
    tool->OnMouseUpEvent.invoke();
    for (auto* s : {&surface, &other}) EXPECT_EQ(inputOf(*s), c.afterRelease) << "on release";
  }
}

TEST_F(RubStepTableTest, EachSurfaceTakesItsOwnBrushOnPress) {
  kit::scratch::RubStep step;
  step.tool = tool;
  kit::scratch::StepSurface a, b;
  a.surface = surface;
  b.surface = other;
  a.atStart = b.atStart = SurfaceInput::Off;
  a.onPress = b.onPress = SurfaceInput::On;
  // Both brushes start at 2. After the press the first is still 2 and the second is 3, so each
  // size must come from the surface's own entry and not from one shared by the step.
  a.brushAtStart = b.brushAtStart = Vec2{2, 2};
  a.brushOnPress = Vec2{2, 2};
  b.brushOnPress = Vec2{3, 3};  // the second surface's brush one unit larger once pressed
  step.surfaces = {a, b};
  kit::scratch::startStep(step);
  EXPECT_EQ(other.painter->BrushScale, (Vec2{2, 2})) << "before the first press";
  tool->OnMouseDownEvent.invoke();
  EXPECT_EQ(surface.painter->BrushScale, (Vec2{2, 2}));
  EXPECT_EQ(other.painter->BrushScale, (Vec2{3, 3}));
  EXPECT_TRUE(other.painter->InputEnabled);
}

TEST_F(RubStepTableTest, ADoneToolGoesAwayByItsVariantAfterItsDelay) {
  struct Case {
    const char* name;
    kit::scratch::Away to;
    // The jumps change x and keep the tool's height, the move down sets both x and y, and Stop
    // leaves the tool where it was.
    Vec2 end;  // local x and y once gone; the tool stands at (0.5, -2)
  } cases[] = {
      {"a jump to x 10", kit::scratch::Away::JumpToX10, {10, -2}},
      {"a jump to x 15", kit::scratch::Away::JumpToX15, {15, -2}},
      {"a move down", kit::scratch::Away::DownToY15, {0, -15}},
      {"left where it is, for its holder to carry off", kit::scratch::Away::Stop, {0.5f, -2}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    tool->transform().setLocalPosition({0.5f, -2, 0});
    tool->setEnabled(true);
    kit::scratch::RubSteps steps;
    steps.steps.push_back({});
    steps.steps[0].tool = tool;
    // A delay of 0.3 s, then 0.5 s for the move. The check at 0.25 s falls inside the delay and
    // the one at 0.85 s after the end.
    steps.steps[0].away = {0.3f, 0.5f, c.to};
    EXPECT_TRUE(steps.done(0));
    EXPECT_FALSE(steps.done(0)) << "a second completion does nothing";
    EXPECT_FALSE(tool->canDrag);
    stepSeconds(0.25);
    EXPECT_NEAR(tool->transform().localPosition().x, 0.5f, 1e-4) << "it waits its delay";
    stepSeconds(0.6);
    EXPECT_NEAR(tool->transform().localPosition().x, c.end.x, 1e-4);
    EXPECT_NEAR(tool->transform().localPosition().y, c.end.y, 1e-4);
  }
}

TEST_F(RubStepTableTest, AllSurfacesArePreparedJustAfterTheStartAndLaterObjectsGoOff) {
  kit::scratch::RubSteps steps;
  steps.steps.resize(2);
  kit::scratch::StepSurface paintOn, scrubOff;
  paintOn.surface = surface;
  paintOn.kind = SurfaceKind::PaintOn;
  scrubOff.surface = other;
  scrubOff.kind = SurfaceKind::ScrubOff;
  steps.steps[0].surfaces.push_back(paintOn);
  steps.steps[1].surfaces.push_back(scrubOff);
  GameObject* later = make("step 2 foam");
  // The second surface is first prepared as the wrong kind, so the Erase mode found below can only
  // come from the later preparation. Its row is the second step, which shows that surfaces of
  // steps not yet reached are prepared too.
  kit::scratch::prepare(other, SurfaceKind::PaintOn);
  steps.prepareAfterStart(scene, {later});
  // One step is too early for the preparation and a further 0.06 s is enough. Code that needs the
  // surfaces ready has to wait for that moment, not just for the call to return.
  step();
  EXPECT_TRUE(later->activeSelf()) << "not yet";
  stepSeconds(0.06);
  EXPECT_FALSE(later->activeSelf());
  EXPECT_EQ(surface.painter->Mode(), Rubsheet::ScratchMode::Restore);
  EXPECT_FLOAT_EQ(progress->GiveProgress(), 1.0f) << "paint-on: full";
  EXPECT_EQ(other.painter->Mode(), Rubsheet::ScratchMode::Erase);
  EXPECT_FALSE(surface.painter->InputEnabled || other.manager->InputEnabled) << "input off";
}

TEST_F(RubStepTest, HeldEffectsRunWhileHeldAndStopOnReleaseAndOnRetirement) {
  auto* sprite = tool->getComponent<SpriteRenderer>();
  auto* sound = tool->getComponent<AudioSource>();
  GameObject* jet = make("water jet");
  GameObject* disc = make("disc");
  jet->setActive(false);
  auto heldPicture = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> restPicture = sprite->sprite();
  int restOrder = sprite->sortingOrder;
  // The effects have two ways to stop: the release of the tool, or the end of the step while it is
  // still held, when no release has come yet. Both must leave the same state behind.
  enum class Stop { Release, Retirement };
  for (Stop how : {Stop::Release, Stop::Retirement}) {
    SCOPED_TRACE(how == Stop::Release ? "released" : "retired while held");
    HeldEffects::Spec spec;
    spec.picture = sprite;
    spec.heldPicture = heldPicture;
    spec.particles = tool->thisParticles;
    spec.sound = sound;
    spec.fadeIn = spec.fadeOut = 0.2f;
    spec.tilted = &tool->transform();
    spec.tiltZ = 20;
    spec.turned = &disc->transform();
    spec.turnZ = -50;
    spec.raised = sprite;
    spec.shown = {jet};
    // Drops the handlers attached in the pass before, so that one set of effects answers the
    // press.
    tool->OnMouseDownEvent.clear();
    tool->OnMouseUpEvent.clear();
    kit::scratch::RubStep rub;
    rub.tool = tool;
    // Storing the handle in the step is what lets finishStep stop the effects in the second pass.
    rub.held = HeldEffects::attach(tool->OnMouseDownEvent, tool->OnMouseUpEvent, spec);
    tool->OnMouseDownEvent.invoke();
    stepSeconds(0.3);
    EXPECT_EQ(sprite->sprite(), heldPicture);
    EXPECT_TRUE(tool->thisParticles->isEmitting());
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_NEAR(sound->volume, 1.0f, 1e-4) << "faded in";
    EXPECT_NEAR(tool->transform().localRotationZ(), 20, 1e-3);
    float turned = disc->transform().localRotationZ();
    // The turn is set to -50 degrees, yet the disc is past -100 after 0.3 s: the turn is repeated
    // for as long as the tool is held and is not a single tilt.
    EXPECT_LT(turned, -100) << "it spins on while held";
    EXPECT_EQ(sprite->sortingOrder, 100);
    EXPECT_TRUE(jet->activeSelf());
    if (how == Stop::Release)
      tool->OnMouseUpEvent.invoke();
    else
      kit::scratch::finishStep(rub);
    // Running goes false at once, while the sound and the tilt still need time to settle. The 0.3
    // s that follows covers the 0.2 s fade.
    EXPECT_FALSE(rub.held->running());
    stepSeconds(0.3);
    EXPECT_EQ(sprite->sprite(), restPicture);
    EXPECT_FALSE(tool->thisParticles->isEmitting());
    EXPECT_NEAR(sound->volume, 0.0f, 1e-4) << "faded out";
    EXPECT_FALSE(sound->isPlaying()) << "and held";
    EXPECT_NEAR(tool->transform().localRotationZ(), 0, 1e-3);
    // Unlike the tilt, the spin has no rest angle to go back to. Two readings 0.2 s apart must be
    // exactly equal, so no tween may still be turning the disc.
    float stopped = disc->transform().localRotationZ();
    stepSeconds(0.2);
    EXPECT_EQ(disc->transform().localRotationZ(), stopped) << "the spin stops where it is";
    EXPECT_EQ(sprite->sortingOrder, restOrder);
    EXPECT_FALSE(jet->activeSelf());
    // The player lifts the finger after the step has ended, so this event does come after a
    // retirement and has to be harmless.
    tool->OnMouseUpEvent.invoke();  // a release after the retirement changes nothing
    EXPECT_FALSE(rub.held->running());
  }
}

// A tool whose idle picture gives way to a held one, and whose tilt goes back to an angle of its
// own rather than where the template left it.
TEST_F(RubStepTest, AnIdlePictureHidesWhileHeldAndTheTiltGoesBackToItsOwnAngle) {
  GameObject* idle = make("idle");
  GameObject* held = make("held");
  held->setActive(false);
  // The tool starts at 30 and tilts to 15 while held. With tiltBackZ set to 0 the release takes it
  // to 0, an angle it has not had before in this test.
  tool->transform().setLocalRotationZ(30);
  HeldEffects::Spec spec;
  spec.shown = {held};
  spec.hidden = {idle};
  spec.tilted = &tool->transform();
  spec.tiltZ = 15;
  spec.tiltBackZ = 0;
  auto fx = HeldEffects::attach(tool->OnMouseDownEvent, tool->OnMouseUpEvent, spec);
  tool->OnMouseDownEvent.invoke();
  stepSeconds(0.3);
  EXPECT_FALSE(idle->activeSelf());
  EXPECT_TRUE(held->activeSelf());
  EXPECT_NEAR(tool->transform().localRotationZ(), 15, 1e-3);
  tool->OnMouseUpEvent.invoke();
  stepSeconds(0.3);
  EXPECT_TRUE(idle->activeSelf());
  EXPECT_FALSE(held->activeSelf());
  EXPECT_NEAR(tool->transform().localRotationZ(), 0, 1e-3) << "its own angle, not 30";
}

TEST_F(RubStepTest, AWobbleSwingsAboutItsRestAndComesBackToIt) {
  GameObject* pipe = make("pipe");
  pipe->transform().setLocalRotationZ(10);
  HeldEffects::Spec spec;
  spec.turned = &pipe->transform();
  spec.turnZ = 3;
  spec.turnTime = 0.06f;
  // With wobble set, turnZ is the swing to each side of the rest angle: a rest of 10 and a turn of
  // 3 give a range from 7 to 13.
  spec.wobble = true;
  auto fx = HeldEffects::attach(tool->OnMouseDownEvent, tool->OnMouseUpEvent, spec);
  tool->OnMouseDownEvent.invoke();
  // Both limits start far outside the range, so the first sample replaces them. The thirty steps
  // cover several swings of 0.06 s, and the tolerance of 0.2 allows for samples that fall just
  // beside a peak.
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 30; ++i) {
    step();
    lo = std::min(lo, pipe->transform().localRotationZ());
    hi = std::max(hi, pipe->transform().localRotationZ());
  }
  EXPECT_NEAR(lo, 7, 0.2);
  EXPECT_NEAR(hi, 13, 0.2);
  tool->OnMouseUpEvent.invoke();
  // Read with no step after the release, so the pipe must be set back to its rest angle at once
  // and not eased there.
  EXPECT_FLOAT_EQ(pipe->transform().localRotationZ(), 10);
}

}  // namespace
