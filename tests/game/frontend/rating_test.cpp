// The rate-us prompt, as level 29 opens it: one rating per prompt, the review request for four and
// five stars only, the closing 1.5 s later or at once by the close button, and its events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager.h"
#include "game/frontend/FrontGame.h"
#include "game/frontend/RatingScript.h"

using namespace engine;
using namespace spruce;

namespace {

// Plays the rate-us prompt with screen taps and stepped game time, then reads the component's
// fields, the objects on the screen and the recorded design events. Each test begins with
// openPrompt, which boots the game scene and sets the `rating` pointer that filled and the tests
// read. Nothing moves between steps, so the delays checked are game time and not the clock's.
class RatingTest : public test::FrontGame {
 protected:
  // A fresh install playing level 29, whose first load opens the prompt.
  void openPrompt() {
    boot(2);
    // The saved number counts from zero: 28 here becomes currentLevelNo 29 below. It is set before
    // the first step, so the load finds it.
    save().levelToPlay = 28;
    game->stepSeconds(0.9);
    ASSERT_EQ(GameManager::instance->currentLevelNo, 29);
    GameObject* popUp = find("rateUsPopUp");
    ASSERT_TRUE(popUp);
    rating = popUp->getComponent<RatingScript>();
    ASSERT_TRUE(rating);
  }
  int filled() {
    int n = 0;
    // Each comparison adds 0 or 1, so this tells how many stars are filled, not which ones.
    for (auto& s : rating->stars) n += s->sprite == rating->filledStar;
    return n;
  }
  void tapStar(int i) {
    game->tapScreen(screenOf("rateStar" + std::to_string(i)));
    game->step();
  }
  RatingScript* rating = nullptr;
};

TEST_F(RatingTest, ARatingClosesThePromptLaterAndOnlyAHighOneAsksForAReview) {
  struct Case {
    int star;  // the index tapped
    // Indexes 2 and 3 sit on either side of the limit: three stars ask for no review, four do.
    bool review;
  } cases[] = {{0, false}, {2, false}, {3, true}, {4, true}};
  for (auto c : cases) {
    SCOPED_TRACE("star " + std::to_string(c.star));
    openPrompt();
    EXPECT_EQ(test::designEvents("RateUsOpen").size(), 1u);
    EXPECT_EQ(filled(), 0) << "all stars unfilled at first";
    EXPECT_TRUE(GameManager::instance->isPaused);
    tapStar(c.star);
    EXPECT_EQ(filled(), c.star + 1);
    EXPECT_EQ(rating->rating, c.star + 1);
    EXPECT_EQ(test::designEvents("RatingGiven"),
              std::vector<std::string>{"RatingGiven" + std::to_string(c.star + 1)});
    EXPECT_EQ(shown("rateReview"), c.review) << "the review request starts at once";
    EXPECT_FALSE(shown("rateTap")) << "the objects to hide are hidden";
    EXPECT_FALSE(shown("CloseRateUsX"));
    // 1.4 s and then 0.2 s more put the closing between 1.4 and 1.6 s after the tap.
    game->stepSeconds(1.4);
    EXPECT_TRUE(test::designEvents("RateUsClose").empty());
    EXPECT_TRUE(shown("rateUsPanel"));
    game->stepSeconds(0.2);
    EXPECT_EQ(test::designEvents("RateUsClose").size(), 1u) << "1.5 s after the tap";
    EXPECT_FALSE(GameManager::instance->isPaused) << "play resumes";
    game->stepSeconds(0.6);
    EXPECT_FALSE(shown("rateUsPanel")) << "shrunk and gone";
  }
}

TEST_F(RatingTest, ASecondTapRecordsNothing) {
  openPrompt();
  EXPECT_TRUE(game->screenshot(test::shotPath("rate-us")));
  tapStar(1);
  EXPECT_TRUE(game->screenshot(test::shotPath("rate-us-rated")));
  tapStar(4);
  // Both later taps fall inside the 1.5 s before the closing, while the prompt is still up.
  game->stepSeconds(0.5);
  tapStar(3);
  EXPECT_EQ(rating->rating, 2);
  EXPECT_EQ(filled(), 2);
  EXPECT_EQ(test::designEvents("RatingGiven"), std::vector<std::string>{"RatingGiven2"});
  EXPECT_FALSE(shown("rateReview")) << "a later high star asks for no review";
  // Long enough that a second closing, started by the last tap, would have been recorded too.
  game->stepSeconds(2.2);
  EXPECT_EQ(test::designEvents("RateUsClose").size(), 1u) << "one closing";
}

TEST_F(RatingTest, TheCloseButtonClosesAtOnceAndAStarOutOfRangeIsRefused) {
  openPrompt();
  // Called directly, since the highest star a tap can reach is index 4.
  rating->OnStarClick(5);
  rating->OnStarClick(-1);
  EXPECT_EQ(rating->rating, 0);
  EXPECT_TRUE(test::designEvents("RatingGiven").empty());
  EXPECT_TRUE(Log::contains("no star 5", LogLevel::Error));
  game->tapScreen(screenOf("CloseRateUsX"));
  game->step();
  EXPECT_EQ(test::designEvents("RateUsClose").size(), 1u);
  EXPECT_FALSE(GameManager::instance->isPaused);
  EXPECT_FALSE(shown("rateReview"));
  game->stepSeconds(0.6);
  EXPECT_FALSE(shown("rateUsPanel"));
}

TEST_F(RatingTest, ATappedStarSpinsOnceAroundWithAnOvershoot) {
  openPrompt();
  Transform& star = find("rateStar2")->transform();
  tapStar(2);
  float peak = 0;
  // The overshoot is gone by the end, so the angle is sampled on every frame to catch its peak.
  for (int i = 0; i < 48; ++i) {  // 0.8 s
    game->step();
    peak = std::max(peak, star.localRotationZ());
  }
  game->stepSeconds(0.1);
  EXPECT_GT(peak, 360.0f) << "OutBack goes past the full turn";
  EXPECT_NEAR(star.localRotationZ(), 360.0f, 0.5f) << "a full turn, added to where it stood";
}

}  // namespace
