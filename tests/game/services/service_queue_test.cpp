// The stand-ins' callback queue and their full-screen cards: callbacks on a later frame on real
// time, the loop suspended under a card with the app's pause and focus events around it.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/services/sdk/ServiceCards.h"
#include "game/services/sdk/ServiceQueue.h"
#include "support/Harness.h"

using namespace engine;
using spruce::sdk::FullScreenRequest;
using spruce::sdk::ServiceQueue;

namespace {

// Tests the queue that delays service callbacks by real time and the full-screen card that
// suspends the world. Each test posts a callback or shows a card, steps frames of a sixtieth of a
// second and checks what has happened by then. A probe component in the world counts its updates
// and writes the app events to this shared list, which is emptied before each test.
std::vector<std::string> g_events;

class AppEventProbe : public Component {
  SPRUCE_COMPONENT(AppEventProbe, Component)
  void update() override { ++updates; }
  void onApplicationPause(bool p) override { g_events.push_back(p ? "pause" : "unpause"); }
  void onApplicationFocus(bool f) override { g_events.push_back(f ? "focus" : "blur"); }
  int updates = 0;
};
SPRUCE_REGISTER(AppEventProbe)

class ServiceQueueTest : public spruce::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_events.clear();
    probe = make("probe")->addComponent<AppEventProbe>();
  }
  ServiceQueue& queue() { return ServiceQueue::get(); }
  AppEventProbe* probe = nullptr;
};

TEST_F(ServiceQueueTest, ACallbackArrivesOnALaterFrameAfterItsRealTimeLatency) {
  struct Case {
    const char* what;
    double latency;
    float timeScale;
    // At 60 frames a second, 0.5 s is 30 frames: the callback is still pending after 29 and runs
    // on the 30th. The time scale doesn't change that count.
    int framesBefore;  // frames that pass with the callback still pending
  };
  const Case cases[] = {
      {"no latency: the next frame", 0, 1, 0},
      {"half a second", 0.5, 1, 29},
      {"game clock stopped: real time still counts", 0.5, 0, 29},
      {"game clock fast: real time is unchanged", 0.5, 4, 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Time::setTimeScale(c.timeScale);
    int runs = 0;
    queue().post(c.latency, "probe", [&] { ++runs; });
    EXPECT_EQ(runs, 0) << "never inside the call";
    step(c.framesBefore);
    EXPECT_EQ(runs, 0);
    step();
    EXPECT_EQ(runs, 1);
    step(5);
    EXPECT_EQ(runs, 1);
  }
  // The time scale is global, so it goes back to normal for whatever runs next.
  Time::setTimeScale(1);
}

TEST_F(ServiceQueueTest, CallbacksRunByDueTimeThenByPostingOrderAndAThrowingOneIsContained) {
  std::vector<int> order;
  // Posted first but due last. 0.01 s is shorter than one frame, so it can fall due together with
  // the posts of zero latency, and due time still puts it behind them.
  queue().post(0.01, "late", [&] { order.push_back(3); });
  queue().post(0, "first", [&] { order.push_back(1); });
  queue().post(0, "throws", [] { throw std::runtime_error("handler fault"); });
  queue().post(0, "second", [&] { order.push_back(2); });
  // A callback may post another while the queue is running. The nested one comes after everything
  // already due, hence 4 at the end.
  queue().post(0, "posts more", [&] { queue().post(0, "nested", [&] { order.push_back(4); }); });
  step(10);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(queue().pending(), 0u);
}

TEST_F(ServiceQueueTest, AFullScreenCardSuspendsTheLoopBetweenThePhonesAppEvents) {
  bool opened = false;
  std::vector<bool> closed;
  FullScreenRequest r;
  r.sdk = "test";
  r.format = "Interstitial";
  r.countdown = 1;
  r.opened = [&] { opened = true; };
  r.closed = [&](bool watched) { closed.push_back(watched); };
  ASSERT_TRUE(queue().showFullScreen(r));
  // The refused request must leave no trace: `closed` ends up with one entry, from the first card.
  EXPECT_FALSE(queue().showFullScreen(r)) << "one card at a time";
  EXPECT_FALSE(opened);
  step();
  ASSERT_TRUE(queue().fullScreenShowing());
  EXPECT_TRUE(opened);
  EXPECT_TRUE(world->suspended());
  EXPECT_EQ(g_events, (std::vector<std::string>{"blur", "pause"}));
  // Taken after the frame that opened the card, since the world is suspended from there on and
  // both values must stay the same.
  const double gameTime = world->time().time;
  const int updates = probe->updates;
  step(30);  // half the countdown
  EXPECT_EQ(world->time().time, gameTime) << "no game time passes under the card";
  EXPECT_EQ(probe->updates, updates);
  EXPECT_NE(world->find("AdCountdown"), nullptr);
  step(30);  // the countdown ends and the card closes by itself
  EXPECT_FALSE(queue().fullScreenShowing());
  EXPECT_FALSE(world->suspended());
  // The events nest: focus is lost before the pause and comes back after the unpause.
  EXPECT_EQ(g_events, (std::vector<std::string>{"blur", "pause", "unpause", "focus"}));
  EXPECT_TRUE(closed.empty()) << "the close callback comes on the next frame";
  step();
  EXPECT_EQ(closed, (std::vector<bool>{true}));
  // The card's object outlives the close callback, so one more frame passes before it is looked
  // up.
  step();
  EXPECT_EQ(world->find("AdCard"), nullptr);
}

TEST_F(ServiceQueueTest, ATapOnTheCloseButtonClosesTheCardEarlyAndOtherTapsDoNot) {
  std::vector<bool> closed;
  FullScreenRequest r;
  r.format = "Rewarded";
  r.countdown = 5;
  r.closed = [&](bool watched) { closed.push_back(watched); };
  queue().showFullScreen(r);
  step();
  Vec2 close = queue().card()->closeButtonPosition();
  // Press and release both land away from the close button, and the card must stay.
  Input::get().queue({PointerEvent::Type::Down, {540, 960}, 0});
  Input::get().queue({PointerEvent::Type::Up, {540, 960}, 0});
  step(3);
  EXPECT_TRUE(queue().fullScreenShowing()) << "a tap elsewhere on the card";
  Input::get().queue({PointerEvent::Type::Down, close, 0});
  step();
  Input::get().queue({PointerEvent::Type::Up, close, 0});
  // Two frames: the card closes first and its callback follows a frame later, with false because
  // the 5 s countdown was far from over.
  step(2);
  EXPECT_FALSE(queue().fullScreenShowing());
  EXPECT_EQ(closed, (std::vector<bool>{false})) << "closed before the countdown: not watched";
  EXPECT_FALSE(Input::get().held());
}

TEST_F(ServiceQueueTest, AReleaseOfAPressMadeBeforeTheCardReachesTheGameAfterIt) {
  Input::get().queue({PointerEvent::Type::Down, {300, 300}, 0});
  step();
  ASSERT_TRUE(Input::get().held());
  FullScreenRequest r;
  r.countdown = 0.5;
  queue().showFullScreen(r);
  step();
  // The release arrives while the card is up. It must be kept for the game, which would otherwise
  // go on believing the finger is down.
  Input::get().queue({PointerEvent::Type::Up, {300, 300}, 0});
  // A countdown of 0.5 s takes 30 frames, so 40 go past its end. This request sets no callbacks,
  // which the card has to accept.
  step(40);
  EXPECT_FALSE(queue().fullScreenShowing());
  step();
  EXPECT_FALSE(Input::get().held()) << "the game saw its release";
}

TEST_F(ServiceQueueTest, ACardScriptedToCloseEarlyEndsHalfwayUnwatched) {
  std::vector<bool> closed;
  FullScreenRequest r;
  r.countdown = 2;
  r.closedEarly = true;
  r.closed = [&](bool watched) { closed.push_back(watched); };
  queue().showFullScreen(r);
  // One frame opens the card and 61 more pass the halfway point, which is 60 frames into the 2 s
  // countdown.
  step(1 + 61);
  EXPECT_FALSE(queue().fullScreenShowing());
  step();
  EXPECT_EQ(closed, (std::vector<bool>{false}));
}

}  // namespace
