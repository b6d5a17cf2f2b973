// The first touch, the step-done heart and the flip-book.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/FirstTouch.h"
#include "game/core/GameManager.h"
#include "support/Harness.h"
#include "support/PointerScript.h"

using namespace engine;
using namespace spruce;

namespace {

// Runs three small scene helpers on a bare test world and compares the scene with what is expected
// at chosen moments of simulated time. A test makes its objects, steps once so the components
// start, and then drives them with stepSeconds or a pointer.
class HelpersTest : public test::EngineTest {};

TEST_F(HelpersTest, TheHeartPopsUpAndAwayOnTheGivenSchedule) {
  GameObject* copy = make("heart copy");
  GameObject* picture = make("heart", copy);
  picture->setActive(false);
  auto* heart = copy->addComponent<CompletionHeart>();
  heart->HeartCompletion = picture;
  // Times count from the copy's start, so the loop steps by differences. The pop ends at 0.1 + 0.2
  // = 0.3 s, the hold lasts to 0.8 s and the shrink ends at 1.0 s; 0.05 s is still before the pop.
  struct Sample {
    double at;  // seconds after the copy starts
    float scale;
  };
  // up to 0.4 over 0.2 s after 0.1 s; then down to 0 over 0.2 s after a further 0.5 s
  std::vector<Sample> samples = {{0.05, 0}, {0.3, 0.4f}, {0.75, 0.4f}, {1.0, 0}};
  step();  // start: the pop begins
  EXPECT_TRUE(picture->activeSelf());
  double t = 0;
  for (auto& s : samples) {
    stepSeconds(s.at - t);
    t = s.at;
    EXPECT_NEAR(picture->transform().localScale().x, s.scale, 0.02) << "at " << s.at;
  }
}

TEST_F(HelpersTest, TheFirstPressStartsTheTimerAndTheWatcherGoesOff) {
  test::addMainCamera(*world);
  auto* gm = make("gm")->addComponent<GameManager>();
  GameObject* pause = make("pause");
  // Switched off beforehand, so that finding it active later shows the tap did it.
  pause->setActive(false);
  gm->MainBtns = {pause};
  GameObject* watcher = make("watcher");
  watcher->addComponent<EnableMainBtns>();
  step();
  test::Pointer p(*world);
  p.tap({0, 0, 0});
  EXPECT_TRUE(gm->isTimerStarted);
  EXPECT_TRUE(pause->activeSelf());
  EXPECT_FALSE(watcher->activeSelf());
}

TEST_F(HelpersTest, TheFlipBookShowsEachPictureInTurnAndKeepsTheLast) {
  std::string err;
  std::vector<std::shared_ptr<Sprite>> pics;
  for (int i = 0; i < 3; ++i)
    pics.push_back(
        Sprite::fromSvgText("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect "
                            "width='10' height='10'/></svg>",
                            "pic" + std::to_string(i), err));
  GameObject* go = make("flip");
  auto* sr = go->addComponent<SpriteRenderer>();
  auto* flip = go->addComponent<SpriteChanger>();
  flip->sprites = pics;
  step();
  // The pictures follow 0.5 s apart, so 0.45 s has none and 0.55 s the first; 3.0 s, long after
  // the last at 1.5 s, would show a wrap back to the start.
  struct Sample {
    double at;
    int shown;  // -1: none yet
  } samples[] = {{0.45, -1}, {0.55, 0}, {1.05, 1}, {1.55, 2}, {3.0, 2}};
  double t = 0;
  for (auto& s : samples) {
    stepSeconds(s.at - t);
    t = s.at;
    int shown = -1;
    for (int i = 0; i < 3; ++i)
      if (sr->sprite() == pics[size_t(i)]) shown = i;
    EXPECT_EQ(shown, s.shown) << "at " << s.at;
  }
}

}  // namespace
