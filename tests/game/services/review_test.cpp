// The in-app review request: one request per activation of the object carrying `R_Manager`, the
// launch with the request's ticket, and the request's and the launch's errors.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/services/R_Manager.h"
#include "game/services/sdk/ServiceQueue.h"
#include "game/services/sdk/Services.h"
#include "support/Harness.h"

using namespace engine;
using namespace spruce;
using sdk::Services;

namespace {

class ReviewTest : public test::EngineTest {
 protected:
  void TearDown() override {
    Services::setScript({});
    Services::useStandIns();
    EngineTest::TearDown();
  }
  R_Manager* start(const sdk::ReviewScript& review) {
    sdk::ServiceScript script;
    script.review = review;
    Services::setScript(script);
    // The script has to be set before this and the component added after it, so that R_Manager
    // meets the scripted service and `s` reads the calls of that same one.
    s = Services::useStandIns();
    holder = make("rateManager");
    return holder->addComponent<R_Manager>();
  }
  size_t calls(const char* name) { return s.review->calls(name).size(); }
  sdk::ServiceStandIns s;
  GameObject* holder = nullptr;
};

TEST_F(ReviewTest, EachActivationRequestsOnceAndLaunchesWithTheTicketUnlessTheRequestFails) {
  struct Case {
    const char* what;
    int requestError, launchError;
    size_t launches;
  } cases[] = {
      {"both steps answer", 0, 0, 1},
      {"the request fails: no launch", 4, 0, 0},
      {"the launch fails: the routine still ends", 0, 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sdk::ReviewScript review;
    review.requestError = c.requestError;
    review.launchError = c.launchError;
    review.latency = 0.3;
    review.cardSeconds = 1;
    R_Manager* r = start(review);
    step();
    EXPECT_EQ(calls("requestReviewFlow"), 1u);
    EXPECT_FALSE(r->requestDone()) << "waits for the service";
    // Half a second covers the 0.3 s latency of the request, yet ends while the one-second dialog
    // is still up. The 1.5 s further down outlast the dialog.
    stepSeconds(0.5);
    EXPECT_EQ(calls("launchReviewFlow"), c.launches);
    if (c.launches && !c.launchError) {
      ASSERT_TRUE(s.review->card()) << "the dialog is up";
      EXPECT_TRUE(r->_playReviewInfo) << "the ticket is held while the dialog is up";
      EXPECT_FALSE(r->requestDone());
    }
    stepSeconds(1.5);
    EXPECT_TRUE(r->requestDone());
    EXPECT_FALSE(r->_playReviewInfo) << "the ticket is dropped at the end, or never held";
    EXPECT_FALSE(s.review->card());
    EXPECT_EQ(calls("requestReviewFlow"), 1u) << "one request per start";
    if (c.launches) {
      auto launch = s.review->calls("launchReviewFlow");
      // The index needs the guard above: in the case without a launch the list of calls is empty.
      EXPECT_EQ(launch[0]["ticket"], 1) << "the request's ticket";
    }
    // start() overwrites `holder`, so this case's object must go while the pointer still leads to
    // it.
    world->destroy(holder);
    step();
  }
}

TEST_F(ReviewTest, ActivatingTheObjectAgainMakesAnotherRequest) {
  R_Manager* r = start({});
  stepSeconds(3);
  EXPECT_TRUE(r->requestDone());
  holder->setActive(false);
  step();
  holder->setActive(true);
  stepSeconds(3);
  EXPECT_EQ(r->requestsStarted(), 2);
  EXPECT_EQ(calls("requestReviewFlow"), 2u);
  EXPECT_EQ(calls("launchReviewFlow"), 2u);
}

TEST_F(ReviewTest, AServiceThatThrowsEndsTheRequestQuietly) {
  sdk::ReviewScript review;
  review.throwOnNextCall = true;
  R_Manager* r = start(review);
  stepSeconds(1);
  // The request must count as done after a throw too, with no launch following it.
  EXPECT_TRUE(r->requestDone());
  EXPECT_EQ(calls("launchReviewFlow"), 0u);
  EXPECT_TRUE(Log::contains("Review request could not be made", LogLevel::Warning));
}

}  // namespace
