// Routines, delayed calls by name and actions.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// Exercises work that is spread over time: coroutines on a component, calls made later by method
// name, and Action handlers that change their own list. A Ticker's routines run inside
// startRoutine up to their first wait and are resumed by later frames, and each appends to the log
// that the tests compare. That log dies with the component, so tests that destroy a Ticker hold a
// Ref or read an outside vector instead.
class Ticker : public Component {
  SPRUCE_COMPONENT(Ticker, Component)
  std::vector<std::string> log;
  int ticks = 0;
  bool flag = false;

  // Never returns by itself: it ends only when something stops it. "begin" is logged before the
  // first wait, so it shows that the start ran synchronously.
  Routine counter(double every) {
    log.push_back("begin");
    while (true) {
      co_await wait(every);
      ++ticks;
      // Game time in sixtieths of a second, so 0.5 gives "tick@30". Rounding hides the small error
      // of adding up frame times.
      log.push_back("tick@" + std::to_string(int(std::lround(Time::time() * 60))));
    }
  }
  Routine realtimeOnce(double s) {
    co_await waitRealtime(s);
    log.push_back("real");
  }
  Routine untilFlag() {
    // The predicate reads the member through this on every check, so a test can release the
    // routine by setting flag from outside.
    co_await waitUntil([this] { return flag; });
    log.push_back("flag");
  }
  Routine zeroWait() {
    co_await wait(0);
    log.push_back("zero@" + std::to_string(Time::frameCount()));
  }
  Routine deactivateSelf() {
    co_await nextFrame();
    // This stops the very routine that is executing, so its frame must stay alive until the next
    // wait is reached.
    gameObject().setActive(false);
    log.push_back("after-deactivate");  // the current step finishes
    co_await nextFrame();
    log.push_back("never");
  }
  void Ping() {
    // Hundredths of a second here, not sixtieths: a call at 0.25 gives "ping@25".
    log.push_back("ping@" + std::to_string(int(std::lround(Time::time() * 100))));
    if (outside) outside->push_back("ping");
  }
  void Pong() {
    log.push_back("pong");
    if (outside) outside->push_back("pong");
  }
  // Calls seen from outside the component, which a destroyed component cannot keep.
  std::vector<std::string>* outside = nullptr;
};
SPRUCE_REGISTER(Ticker, m("Ping", &Ticker::Ping); m("Pong", &Ticker::Pong);)

class RoutineTest : public spruce::test::EngineTest {
 protected:
  Ticker* ticker() {
    // Made on first use and then shared by the whole test, so repeated calls give the same
    // component.
    if (!t_) t_ = make("ticker")->addComponent<Ticker>();
    return t_;
  }
  Ticker* t_ = nullptr;
};

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWaitThenOnGameTime) {
  Ticker* t = ticker();
  t->startRoutine(t->counter(0.5));
  EXPECT_EQ(t->log, (std::vector<std::string>{"begin"}));
  stepSeconds(1.0);
  EXPECT_EQ(t->ticks, 2);
  EXPECT_EQ(t->log[1], "tick@30");
  EXPECT_EQ(t->log[2], "tick@60");
}

TEST_F(RoutineTest, AWaitOfZeroResumesNextFrame) {
  Ticker* t = ticker();
  // Taken before the start, so that the expected entry can name the very next frame, now + 1.
  uint64_t now = world->time().frameCount;
  t->startRoutine(t->zeroWait());
  EXPECT_TRUE(t->log.empty());
  step();
  EXPECT_EQ(t->log, (std::vector<std::string>{"zero@" + std::to_string(now + 1)}));
}

TEST_F(RoutineTest, StopsOnDeactivationAndDestroyButNotOnDisable) {
  struct Case {
    const char* name;
    std::function<void(Ticker*)> act;
    int ticksAfter;  // over two more seconds at one tick per 0.5 s
  };
  std::vector<Case> cases = {
      {"disable", [](Ticker* t) { t->setEnabled(false); }, 4},
      {"deactivate", [](Ticker* t) { t->gameObject().setActive(false); }, 0},
      {"destroy", [](Ticker* t) { t->world().destroy(&t->gameObject()); }, 0},
      {"stopAll", [](Ticker* t) { t->stopAllRoutines(); }, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = make(c.name);
    auto* t = go->addComponent<Ticker>();
    t->startRoutine(t->counter(0.5));
    // Acts while the routine sits in its first wait, before any tick.
    c.act(t);
    // A destroyed Ticker is still alive here, since destruction waits for the end of the frame.
    // The handle turns null during the steps below, and the branch on it tells the cases apart.
    Ref<Ticker> ref = t;
    stepSeconds(2.0);
    if (ref) {
      EXPECT_EQ(ref->ticks, c.ticksAfter);
      // Reactivating does not bring a stopped routine back.
      if (!ref->gameObject().activeSelf()) {
        ref->gameObject().setActive(true);
        // A routine that came back would tick twice in this second.
        stepSeconds(1.0);
        EXPECT_EQ(ref->ticks, 0);
      }
    } else {
      EXPECT_EQ(c.ticksAfter, 0);
    }
  }
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectFinishesItsStepSafely) {
  Ticker* t = ticker();
  t->startRoutine(t->deactivateSelf());
  step(5);
  EXPECT_EQ(t->log, (std::vector<std::string>{"after-deactivate"}));
  // The stopped routine has left the scheduler altogether and is not merely parked.
  EXPECT_EQ(world->scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameTimeButNotRealtimeWaits) {
  Ticker* t = ticker();
  t->startRoutine(t->counter(0.5));
  t->startRoutine(t->realtimeOnce(0.5));
  Time::setTimeScale(0);
  stepSeconds(1.0);
  EXPECT_EQ(t->ticks, 0);
  EXPECT_EQ(std::count(t->log.begin(), t->log.end(), "real"), 1);
  EXPECT_DOUBLE_EQ(world->time().time, 0.0);
  Time::setTimeScale(1);
  // The frozen second counted for nothing, so the counter still needs its whole 0.5 s and ticks
  // exactly once.
  stepSeconds(0.5);
  EXPECT_EQ(t->ticks, 1);
}

TEST_F(RoutineTest, WaitUntilResumesWhenThePredicateHolds) {
  Ticker* t = ticker();
  t->startRoutine(t->untilFlag());
  step(3);
  EXPECT_TRUE(t->log.empty());
  t->flag = true;
  step();
  EXPECT_EQ(t->log, (std::vector<std::string>{"flag"}));
}

TEST_F(RoutineTest, InvokeFiresAtItsDueTimeAndKeepsRunningWhileInactive) {
  Ticker* t = ticker();
  t->invoke("Ping", 0.25f);
  // Unlike a routine, a call that is already pending outlives the deactivation.
  t->gameObject().setActive(false);
  stepSeconds(0.2);
  EXPECT_TRUE(t->log.empty());
  stepSeconds(0.1);
  // The time in the entry shows that the call ran when it was due at 0.25, not at 0.3 where the
  // second stretch ended.
  EXPECT_EQ(t->log, (std::vector<std::string>{"ping@25"}));
}

TEST_F(RoutineTest, InvokeRepeatingAndCancelByName) {
  Ticker* t = ticker();
  t->invokeRepeating("Pong", 0.1f, 0.1f);
  t->invoke("Ping", 0.5f);
  EXPECT_TRUE(t->isInvoking("Pong"));
  // Long enough for the calls due at 0.1, 0.2 and 0.3, and too short for the Ping due at 0.5.
  stepSeconds(0.35);
  t->cancelInvoke("Pong");
  t->cancelInvoke("Ping");
  EXPECT_FALSE(t->isInvoking("Pong"));
  stepSeconds(1.0);
  EXPECT_EQ(t->log, (std::vector<std::string>{"pong", "pong", "pong"}));
}

TEST_F(RoutineTest, DestroyCancelsDelayedCalls) {
  // The kept case is the control: it shows that the same calls do run when nothing cancels them.
  for (bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "destroyed" : "kept");
    std::vector<std::string> calls;
    Ticker* t = make("ticker")->addComponent<Ticker>();
    t->outside = &calls;
    t->invoke("Ping", 0.1f);
    t->invokeRepeating("Pong", 0.1f, 0.1f);
    if (destroyed) world->destroy(&t->gameObject());
    stepSeconds(0.5);
    if (destroyed) {
      EXPECT_TRUE(calls.empty()) << "a cancelled call ran: " << calls.front();
      EXPECT_EQ(world->objectCount(), 0u);
    } else {
      EXPECT_EQ(std::count(calls.begin(), calls.end(), "ping"), 1);
      // A lower bound, because the fifth call is due at 0.5, right on the edge of the stretch.
      EXPECT_GE(std::count(calls.begin(), calls.end(), "pong"), 4);
      // The vector ends with this turn of the loop, so the component lets go of it before the last
      // step.
      t->outside = nullptr;
      world->destroy(&t->gameObject());
      step();
    }
  }
}

TEST_F(RoutineTest, AnUnknownMethodNameLogsAnErrorAndDoesNotCrash) {
  Ticker* t = ticker();
  t->invoke("NoSuchStep", 0.1f);
  stepSeconds(0.3);
  EXPECT_TRUE(Log::contains("no method 'NoSuchStep'", LogLevel::Error));
  EXPECT_FALSE(t->callMethod("Missing"));
}

TEST(ActionTest, HandlersMayChangeTheActionDuringTheCall) {
  Action a;
  std::vector<int> calls;
  // Declared ahead of add because the handler captures it by reference: the token is known only
  // once add returns, which is still before the first call.
  Action::Token self = 0;
  self = a.add([&] {
    calls.push_back(1);
    a.remove(self);
    a.add([&] { calls.push_back(3); });
  });
  a.add([&] { calls.push_back(2); });
  a.invoke();  // snapshot: 1, 2 (3 joins for the next call)
  a.invoke();  // 2, 3
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 3}));
  auto t = a.add([&] { calls.push_back(9); });
  EXPECT_TRUE(a.remove(t));
  EXPECT_FALSE(a.remove(t));
  // Replaces every handler present, 2 and 3 among them, which is why the size is 1 afterwards.
  a.assign([&] { calls.push_back(7); });
  a.invoke();
  EXPECT_EQ(calls.back(), 7);
  EXPECT_EQ(a.size(), 1u);
  a.clear();
  EXPECT_TRUE(a.empty());
}

}  // namespace
