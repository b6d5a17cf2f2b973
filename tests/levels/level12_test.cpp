// Level 12, pizza, played in the whole game by pointer input alone: the dough tapped onto the
// board and rolled flat, sauce and cheese painted on from their bowls, tomatoes and olives
// dragged on, the pizza pressed into the oven, cut by three cutters (turned, tapped, turned) and
// boxed; and the rules of each step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Device.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/core/VibrationManager.h"
#include "game/levels/level12/Level12.h"
#include "game/levels/level12/Lvl12Cutters.h"
#include "game/levels/level12/Lvl12Dough.h"
#include "game/levels/level12/Lvl12Paint.h"
#include "game/levels/level12/Lvl12Toppings.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 11;  // level 12 with no remote level order

Vec3 around(Vec3 centre, float degrees, float r) {
  float a = degrees * kDeg2Rad;
  return centre + Vec3{r * std::cos(a), r * std::sin(a), 0};
}

class Level12Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level12>() != nullptr; }, 6));
    level = play->level<Level12>();
    ASSERT_TRUE(level) << "slot 11 plays Level12";
    play->game->stepSeconds(0.2);
  }
  test::Game& game() { return *play->game; }
  Vec3 at(const std::string& id) { return play->find(id)->transform().position(); }
  template <class C>
  C* comp(const std::string& id) {
    GameObject* g = play->find(id);
    return g ? g->getComponent<C>() : nullptr;
  }
  std::vector<std::string> events() { return test::LevelPlay::designEvents("Pizza"); }
  // Moves the finger in small steps to `to` (one frame a step).
  void glide(Vec3& finger, Vec3 to, float speed = 0.12f) {
    while (Vec3::distance(finger, to) > 1e-4f) {
      float len = Vec3::distance(finger, to);
      finger = len <= speed ? to : finger + (to - finger) * (speed / len);
      game().move(finger);
    }
  }

  void tapDough() {
    game().tap(at("doughBall"));
    game().stepSeconds(1.1);
  }
  // The pin picked up, rolled back and forth over the dough until it is flat, let go.
  void roll() {
    Vec3 finger = at("pin");
    game().press(finger);
    Vec3 c = at("doughArea");
    glide(finger, c);
    play->shot("level12-rolling");
    auto* spread = comp<Lvl12SpreadDough>("pinRoller");
    for (int pass = 0; pass < 40 && !spread->isAnimCompleted; ++pass) {
      glide(finger, c + Vec3{0.7f, 0.25f, 0}, 0.06f);
      glide(finger, c + Vec3{-0.7f, -0.25f, 0}, 0.06f);
    }
    game().release(finger);
    game().stepSeconds(0.6);
  }
  // The bowl tapped, the finger carried onto the pizza and rubbed in rows until the step can
  // finish, let go.
  void paint(const std::string& bowl, const std::string& tool,
             const std::function<void(int)>& afterRow = {}) {
    auto* painter = comp<Lvl12TapPainter>(tool);
    Vec3 finger = at(bowl);
    game().press(finger);
    Vec3 c = at("pizza") - Vec3{0, painter->ToolTipOffset.y, 0};
    int row = 0;
    for (int pass = 0; pass < 3 && !painter->canCallComplete; ++pass)
      for (float y = 0.9f; y > -0.95f && !painter->canCallComplete; y -= 0.3f) {
        glide(finger, c + Vec3{-0.9f, y, 0});
        glide(finger, c + Vec3{0.9f, y, 0});
        if (afterRow) afterRow(row++);
      }
    for (int i = 0; i < 15; ++i) game().move(finger);
    game().release(finger);
    game().stepSeconds(0.3);
  }
  void placeToppings() {
    for (const char* t : {"tomatoes1", "tomatoes2"}) {
      play->carry(at(t), at("pizza"));
      game().stepSeconds(0.7);
    }
    game().stepSeconds(0.2);
    for (int k = 1; k <= 3; ++k) {
      std::string o = "olive" + std::to_string(k);
      play->carry(at(o), at("oliveSpot" + std::to_string(k)));
      game().stepSeconds(0.7);
    }
  }
  // Waits for the hot grill, presses the pizza into the oven, waits for it to come out.
  void bake() {
    ASSERT_TRUE(play->stepUntil(
        [&] {
          auto* front = comp<BasicDrag>("pizzaFront");
          return front && front->canDrag;
        },
        6));
    play->shot("level12-oven");
    game().tap(at("pizzaFront"));
    ASSERT_TRUE(play->stepUntil([&] { return play->find("pizzaSliced") != nullptr; }, 10));
    game().stepSeconds(0.3);
  }
  // A finger pressed on the pizza beside the line, circled onto it and lifted.
  void cutLine(Vec3 centre, float degrees) {
    Vec3 p = around(centre, degrees - 50, 1.2f);
    game().press(p);
    for (int i = 1; i <= 10; ++i) game().move(around(centre, degrees - 50 + 5.0f * i, 1.2f));
    if (degrees == 70) play->shot("level12-turning");
    game().move(around(centre, degrees, 1.2f));
    game().release(around(centre, degrees, 1.2f));
    game().step(2);
  }
  void cutTurned(const std::string& id, std::initializer_list<float> lines) {
    ASSERT_TRUE(play->find(id)) << id << " is shown";
    Vec3 c = at(id);
    for (float deg : lines) cutLine(c, deg);
  }
  void cutTapped() {
    ASSERT_TRUE(play->find("cutter2Rest"));
    game().tap(at("cutter2Rest"));
    game().stepSeconds(3.5);
  }
  // Straight to the cutting, the work area slid to the cutting board as the bake leaves it.
  void toSlicing() {
    Transform& area = level->PreLevelAsset->transform();
    area.setLocalPosition({-11.7f, area.localPosition().y, 0});
    level->StartSlicing();
    game().step();
  }
  // From the load to the pizza out of the oven.
  void upToSlicing() {
    tapDough();
    roll();
    paint("sauceBowl", "sauceTool");
    paint("cheeseBowl", "cheeseTool");
    placeToppings();
    bake();
  }

  std::unique_ptr<test::LevelPlay> play;
  Level12* level = nullptr;
};

TEST_F(Level12Play, FromTheDoughToTheBoxByPointerReachesTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  double start = play->now();
  EXPECT_EQ(gm->HintNumber, 0);
  play->shot("level12-start");
  tapDough();
  EXPECT_TRUE(level->isDoughPlaced);
  roll();
  EXPECT_TRUE(comp<Lvl12SpreadDough>("pinRoller")->isAnimCompleted);
  Lvl12TapPainter* sauce = comp<Lvl12TapPainter>("sauceTool");
  paint("sauceBowl", "sauceTool", [&](int row) {
    if (row == 1) play->shot("level12-sauce-half");
  });
  EXPECT_TRUE(sauce->isDone);
  paint("cheeseBowl", "cheeseTool");
  placeToppings();
  EXPECT_TRUE(level->tomatoesDone && level->olivesDone);
  play->shot("level12-toppings");
  bake();
  EXPECT_EQ(gm->HintNumber, 1);
  cutTurned("cutter1", {10, 70, 130});
  play->shot("level12-slicing");
  cutTapped();
  cutTurned("cutter3", {50, 110, 170});
  EXPECT_TRUE(level->cutterDone);
  // The box closes by itself; Complete follows its last step by 1 s.
  ASSERT_TRUE(play->stepUntil([&] { return events().back() == "Pizza_Step9_Comp"; }, 8));
  double boxed = play->now();
  EXPECT_TRUE(gm->isComplete && gm->isPaused);
  EXPECT_FALSE(level->levelCompleteRan());
  ASSERT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, 2));
  EXPECT_NEAR(play->now() - boxed, 1.0, 0.05);
  std::cout << "[ scripted ] level 12 from load to Complete: " << play->now() - start << " s\n";
  play->expectTimeToSpare(start);
  EXPECT_EQ(events(),
            (std::vector<std::string>{"PizzaStart", "Pizza_Step1_Comp", "Pizza_Step2_Comp",
                                      "Pizza_Step3_Comp", "Pizza_Step4_Comp", "Pizza_Step5_Comp",
                                      "Pizza_Step6_Comp", "Pizza_Step7_Comp", "Pizza_Step8_Comp",
                                      "Pizza_Step9_Comp", "PizzaComplete"}));
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("level12-complete");

  // A replay: the step events again, no theme event.
  Ref<Level12> firstCopy = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !firstCopy && play->levelInView<Level12>(); }, 6));
  level = play->level<Level12>();
  game().stepSeconds(0.2);
  upToSlicing();
  cutTurned("cutter1", {10, 70, 130});
  cutTapped();
  cutTurned("cutter3", {50, 110, 170});
  ASSERT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, 8));
  auto all = events();
  ASSERT_EQ(all.size(), 20u);
  EXPECT_EQ(std::vector<std::string>(all.begin() + 11, all.end()),
            (std::vector<std::string>{"Pizza_Step1_Comp", "Pizza_Step2_Comp", "Pizza_Step3_Comp",
                                      "Pizza_Step4_Comp", "Pizza_Step5_Comp", "Pizza_Step6_Comp",
                                      "Pizza_Step7_Comp", "Pizza_Step8_Comp", "Pizza_Step9_Comp"}));
}

size_t failures() {
  size_t n = 0;
  for (const VibrationRecord& v : Device::vibrations()) n += v.pattern == "failure";
  return n;
}

bool logged(const std::string& what) {
  for (const LogLine& l : Log::lines())
    if (l.text.find(what) != std::string::npos) return true;
  return false;
}

// The pin drives the dough's rolling: while it is held still, or moved off the dough, both
// animations stand, the rolling sound fades and the pulses stop; moving over the dough again goes
// on from where it stood. However long the roll, one pulse loop runs.
TEST_F(Level12Play, TheDoughRollsOnlyWhileThePinMovesOverItWithOnePulseLoop) {
  tapDough();
  Animator* dough = comp<Animator>("doughFlat");
  auto* spread = comp<Lvl12SpreadDough>("pinRoller");
  AudioSource* sound = comp<AudioSource>("pin");
  VibrationManager* v = VibrationManager::instance.get();
  ASSERT_TRUE(dough && spread && sound && v);
  Vec3 c = at("doughArea");
  Vec3 finger = at("pin");
  game().press(finger);
  glide(finger, c);
  auto rollFor = [&](float seconds, Vec3 middle) {
    double until = play->now() + seconds;
    while (play->now() < until) {
      glide(finger, middle + Vec3{0.6f, 0.2f, 0}, 0.06f);
      glide(finger, middle + Vec3{-0.6f, -0.2f, 0}, 0.06f);
    }
  };
  size_t before = Device::vibrations().size();
  double from = play->now();
  rollFor(1.0f, c);
  double rolledFor = play->now() - from;
  size_t pulses = Device::vibrations().size() - before;
  EXPECT_TRUE(v->pulsing());
  // A pulse every 0.1 s while rolling: one loop gives one per tenth (a second would double it).
  EXPECT_GE(double(pulses), rolledFor * 10 * 0.6);
  EXPECT_LE(double(pulses), rolledFor * 10 + 2);
  float rolled = dough->normalizedTime();
  EXPECT_GT(rolled, 0.2f);
  EXPECT_LT(rolled, 1.0f);

  struct Case {
    const char* what;
    std::function<void()> hold;
  };
  const Case still[] = {
      {"held still over the dough", [&] { game().stepSeconds(0.6); }},
      {"moved about off the dough",
       [&] {
         rollFor(0.8f, Vec3{0, -3.3f, 0});
       }},
  };
  for (const Case& k : still) {
    SCOPED_TRACE(k.what);
    if (std::string(k.what).find("off") != std::string::npos) glide(finger, {0, -3.3f, 0});
    game().stepSeconds(0.25);  // the next check sees it
    float at0 = dough->normalizedTime();
    k.hold();
    EXPECT_NEAR(dough->normalizedTime(), at0, 1e-4);
    EXPECT_EQ(dough->speed, 0);
    EXPECT_EQ(comp<Animator>("pin")->speed, 0);
    EXPECT_FALSE(v->pulsing());
    EXPECT_LT(sound->volume, 0.01f);
    glide(finger, c);
    float resumedFrom = dough->normalizedTime();
    rollFor(0.3f, c);
    EXPECT_GT(dough->normalizedTime(), resumedFrom) << "rolling again goes on";
  }
  // Rolled flat while still held: the heart at once, the step only at the release.
  rollFor(3.0f, c);
  ASSERT_TRUE(spread->isAnimCompleted);
  EXPECT_TRUE(play->find("heart"));
  EXPECT_FALSE(v->pulsing());
  EXPECT_EQ(events().size(), 2u) << "PizzaStart and Pizza_Step1_Comp";
  game().release(finger);
  game().stepSeconds(0.7);
  EXPECT_EQ(events().back(), "Pizza_Step2_Comp");
  GameObject* pin = &level->Belna->gameObject();
  EXPECT_NEAR(pin->transform().localPosition().x, -6.57f, 1e-3);
  EXPECT_NEAR(pin->transform().localPosition().y, -1.537f, 1e-3);
  EXPECT_TRUE(level->SauceBowl->canSelectPaint);
}

// Nothing paints before the bowl is tapped; a release before enough is painted keeps the step
// open, and the release after it ends the step once, though both the tool's release handler and
// its per-frame check see that release.
TEST_F(Level12Play, PaintingTakesTheBowlFirstAndEndsOnceAtTheRelease) {
  tapDough();
  roll();
  auto* painter = comp<Lvl12TapPainter>("sauceTool");
  EraseProgress* progress = level->_SauceEraseProgress.get();
  Vec3 c = at("pizza");
  // Rubbing the dough with no bowl picked up.
  Vec3 finger = c + Vec3{-0.8f, 0.5f, 0};
  game().press(finger);
  for (float y = 0.5f; y > -0.6f; y -= 0.25f) {
    glide(finger, c + Vec3{0.8f, y, 0});
    glide(finger, c + Vec3{-0.8f, y - 0.1f, 0});
  }
  game().release(finger);
  EXPECT_FALSE(painter->isDragging);
  EXPECT_GE(progress->GiveProgress(), 0.999f) << "the sauce is still all hidden";

  // The cheese bowl is not the one yet.
  game().tap(at("cheeseBowl"));
  EXPECT_FALSE(level->PaneerTapPainter->isTapSelected);

  // A few strokes from the sauce bowl, let go early.
  finger = at("sauceBowl");
  game().press(finger);
  EXPECT_TRUE(painter->isDragging) << "the finger that tapped the bowl paints";
  glide(finger, c + Vec3{-0.3f, 0.3f, 0});
  glide(finger, c + Vec3{0.3f, 0.3f, 0});
  game().release(finger);
  game().step(2);
  float partial = progress->GiveProgress();
  EXPECT_LT(partial, 0.999f);
  EXPECT_GT(partial, painter->eraseLimit);
  EXPECT_FALSE(painter->isDragging);
  EXPECT_FALSE(bool(painter->Co)) << "the poll stops with the drag";
  EXPECT_FALSE(VibrationManager::instance->pulsing());
  EXPECT_TRUE(painter->isTapSelected) << "the tool stays picked up";

  // The rest pressed on the painting area itself, then one release.
  finger = c + Vec3{-0.9f, 0.4f, 0};
  game().press(finger);
  EXPECT_TRUE(painter->isDragging);
  for (float y = 0.4f; y > -1.3f && !painter->canCallComplete; y -= 0.25f) {
    glide(finger, c + Vec3{0.9f, y, 0});
    glide(finger, c + Vec3{-0.9f, y - 0.12f, 0});
  }
  ASSERT_TRUE(painter->canCallComplete);
  EXPECT_FALSE(painter->isDone) << "the step waits for the release";
  game().release(finger);
  game().stepSeconds(0.3);
  EXPECT_TRUE(painter->isDone);
  size_t step3 = 0;
  for (const std::string& e : events()) step3 += e == "Pizza_Step3_Comp";
  EXPECT_EQ(step3, 1u);
  EXPECT_TRUE(level->PaneerBowl->canSelectPaint);
  EXPECT_FALSE(VibrationManager::instance->pulsing());
}

// The painted share finishes at the limit or below it.
TEST_F(Level12Play, AShareAtTheLimitFinishesAndOneAboveItDoesNot) {
  tapDough();
  roll();
  auto* painter = comp<Lvl12TapPainter>("sauceTool");
  Rubsheet* sauce = level->_SaucePaintManager->Card.get();
  ASSERT_TRUE(sauce && sauce->maskTexture());
  struct Case {
    int maskByte;  // every texel of the surface
    bool finishes;
  };
  const Case cases[] = {{205, false}, {204, true}, {203, true}, {255, false}, {0, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.maskByte);
    painter->canCallComplete = false;
    sauce->maskTexture()->fill(std::uint8_t(k.maskByte));
    EXPECT_EQ(painter->checkProgress(), k.finishes);
    EXPECT_EQ(painter->canCallComplete, k.finishes);
  }
  EXPECT_FALSE(painter->isDone) << "only a release finishes";
}

// The timer runs out while the stroke begun at the bowl is under way: the game ends the hold,
// and with it the pulses and the poll; the release under the pop-up completes nothing.
TEST_F(Level12Play, ATimeOutMidStrokeEndsThePulsesAndThePoll) {
  tapDough();
  roll();
  auto* painter = comp<Lvl12TapPainter>("sauceTool");
  Vec3 finger = at("sauceBowl");
  game().press(finger);
  glide(finger, at("pizza"));
  ASSERT_TRUE(painter->isDragging);
  ASSERT_TRUE(VibrationManager::instance->pulsing());
  play->gm()->timeLeft = 1;
  ASSERT_TRUE(play->stepUntil([&] { return play->find("revivePanel") != nullptr; }, 4));
  game().stepSeconds(0.3);
  EXPECT_FALSE(painter->isDragging);
  EXPECT_FALSE(bool(painter->Co));
  EXPECT_FALSE(VibrationManager::instance->pulsing());
  EXPECT_FALSE(level->_SauceEraseProgress->Card->InputEnabled) << "the surface takes no brush";
  size_t before = Device::vibrations().size();
  game().stepSeconds(1.0);
  EXPECT_EQ(Device::vibrations().size(), before);
  painter->canCallComplete = true;  // as if enough had been painted
  game().release(finger);
  game().stepSeconds(0.3);
  EXPECT_FALSE(painter->isDone);
}

// The grill is hot 3.9 s after the bake starts (1 s wait and 1 s slide of the oven, three lamps
// 0.3 s apart, 1 s of grill): only then can the pizza be pressed in. The conveyor's two slides of
// the work area end with the later one, at -11.7.
TEST_F(Level12Play, TheOvenTakesThePizzaOnlyWhenHotAndTheConveyorEndsAtTheCuttingBoard) {
  double t0 = play->now();
  level->StartBaking();
  play->waitUntil(t0 + 3.8);
  auto* front = comp<BasicDrag>("pizzaFront");
  ASSERT_TRUE(front) << "the pizza stands in front of the oven";
  EXPECT_FALSE(front->canDrag);
  game().tap(at("pizzaFront"));
  EXPECT_FALSE(play->find("beltRide")) << "a press before the grill is hot does nothing";
  play->waitUntil(t0 + 4.0);
  EXPECT_TRUE(front->canDrag);
  EXPECT_TRUE(front->getComponent<Collider2D>()->enabled());
  EXPECT_TRUE(play->find("grillOn"));
  game().tap(at("pizzaFront"));
  ASSERT_TRUE(play->stepUntil([&] { return play->find("beltRide") != nullptr; }, 1));
  Transform& area = level->PreLevelAsset->transform();
  ASSERT_TRUE(play->stepUntil([&] { return play->find("pizzaSliced") != nullptr; }, 9));
  game().stepSeconds(0.5);
  EXPECT_NEAR(area.localPosition().x, -11.7f, 1e-4);
  EXPECT_NEAR(level->DoughBaked->transform().localScale().x, 1.5022f, 1e-4);
}

// Each release of the turned cutter cuts at most the one line whose window the guide is in;
// outside every window nothing is cut, and a window of a line already cut changes nothing.
TEST_F(Level12Play, TheTurnedCutterCutsTheLineWhoseWindowHoldsTheGuide) {
  toSlicing();
  auto* cutter = comp<Lvl12Cutter>("cutter1");
  ASSERT_TRUE(cutter);
  Vec3 c = at("cutter1");
  struct Case {
    float releaseAt;  // degrees of the finger round the pizza
    int cut;          // lines cut so far
    bool done1, done2, done3;
  };
  const Case cases[] = {
      {40, 0, false, false, false}, {300, 0, false, false, false},  {10, 1, true, false, false},
      {190, 1, true, false, false}, {18.5f, 1, true, false, false}, {250, 2, true, true, false},
      {70, 2, true, true, false},   {122, 3, true, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.releaseAt);
    cutLine(c, k.releaseAt);
    EXPECT_EQ(cutter->currentCnt, k.cut);
    EXPECT_EQ(cutter->isDone1, k.done1);
    EXPECT_EQ(cutter->isDone2, k.done2);
    EXPECT_EQ(cutter->isDone3, k.done3);
    if (k.cut < 3) {
      EXPECT_TRUE(play->find("cutter1Rest")) << "back at rest";
      EXPECT_FALSE(play->find("cutter1Guide"));
    }
  }
  EXPECT_TRUE(cutter->isDone);
  EXPECT_FALSE(play->find("cutter1")) << "the third cut ends the cutter";
  EXPECT_TRUE(play->find("cutter2")) << "and shows the next at once";
  EXPECT_EQ(level->currentCutter, 1);
  EXPECT_FALSE(level->cutterDone);
  EXPECT_FALSE(play->find("heart2")) << "the second heart waits for the last cutter";
}

// A line already cut is turned over: the guide keeps the colour of the open line it came from.
TEST_F(Level12Play, TurningOverACutLineLeavesTheGuideAsItWas) {
  toSlicing();
  auto* cutter = comp<Lvl12Cutter>("cutter1");
  Vec3 c = at("cutter1");
  cutLine(c, 10);
  ASSERT_TRUE(cutter->isDone1);
  game().press(around(c, 60, 1.2f));
  game().move(around(c, 70, 1.2f));
  ASSERT_TRUE(cutter->isReached2);
  Color reached = cutter->LineSR[0]->color();
  EXPECT_EQ(reached, cutter->Reached);
  // A quick flick straight into the first line's window.
  game().move(around(c, 12, 1.2f));
  EXPECT_TRUE(cutter->isReached2) << "the cut line's window clears nothing";
  EXPECT_EQ(cutter->LineSR[0]->color(), reached);
  game().release(around(c, 12, 1.2f));
  game().step();
  EXPECT_TRUE(cutter->isDone2) << "the release cuts the line still marked";
}

// A finger lifted under the time-out's offer cuts nothing.
TEST_F(Level12Play, ATurnedCutterLetGoUnderThePopUpCutsNothing) {
  toSlicing();
  auto* cutter = comp<Lvl12Cutter>("cutter1");
  Vec3 c = at("cutter1");
  game().press(around(c, -30, 1.2f));
  for (int i = 1; i <= 8; ++i) game().move(around(c, -30 + 5.0f * i, 1.2f));
  ASSERT_TRUE(cutter->isReached1);
  play->gm()->timeLeft = 1;
  ASSERT_TRUE(play->stepUntil([&] { return play->find("revivePanel") != nullptr; }, 4));
  game().release(around(c, 10, 1.2f));
  game().stepSeconds(0.5);
  EXPECT_FALSE(cutter->isDone1);
  EXPECT_EQ(cutter->currentCnt, 0);
  EXPECT_FALSE(level->cutterDone);
}

// The tapped cutter plays its three cuts after one press; presses while it plays are ignored
// (each would start the cuts again, hiding lines already cut, and finish the cutter twice), so it
// finishes once and the third cutter comes next.
TEST_F(Level12Play, ATappedCutterIgnoresPressesWhileItCuts) {
  toSlicing();
  cutTurned("cutter1", {10, 70, 130});
  ASSERT_TRUE(play->find("cutter2"));
  Vec3 knife = at("cutter2Rest");
  game().tap(knife);
  game().stepSeconds(0.4);
  game().tap(knife);
  game().stepSeconds(0.85);
  // The first cut has ended and the second runs: the press in between restarted nothing.
  EXPECT_FALSE(play->find("rock1"));
  EXPECT_TRUE(play->find("rock2"));
  ASSERT_TRUE(play->find("cut90")) << "the second line is being cut";
  game().tap(knife);
  EXPECT_TRUE(play->find("cut90")) << "a press while the cuts play takes nothing back";
  EXPECT_TRUE(play->find("rock2"));
  game().stepSeconds(2.5);
  EXPECT_EQ(level->currentCutter, 2);
  EXPECT_TRUE(play->find("cutter3"));
  EXPECT_FALSE(level->cutterDone);
  for (const char* id : {"cut30", "cut90", "cut150"}) {
    GameObject* line = play->find(id);
    ASSERT_TRUE(line) << id << " is cut";
    EXPECT_EQ(line->getComponent<SpriteRenderer>()->maskInteraction(), SpriteMaskInteraction::None);
  }
}

// A topping let go off the pizza goes back and can be carried again; placings after a step's
// count is reached change nothing.
TEST_F(Level12Play, AToppingDroppedOffThePizzaGoesBackAndLateCountsChangeNothing) {
  tapDough();
  roll();
  paint("sauceBowl", "sauceTool");
  paint("cheeseBowl", "cheeseTool");
  auto* fan = comp<Lvl12ItemPlaceAsWhole>("tomatoes1Place");
  Vec3 home = at("tomatoes1");
  play->carry(home, {1.8f, -1.6f, 0});
  game().stepSeconds(0.5);
  EXPECT_FALSE(fan->isPlaced);
  EXPECT_LT(Vec3::distance(at("tomatoes1"), home), 1e-3f) << "back where it was";
  play->carry(home, at("pizza"));
  game().stepSeconds(0.7);
  EXPECT_TRUE(fan->isPlaced);
  EXPECT_EQ(level->currentTomato, 1);
  play->carry(at("tomatoes2"), at("pizza"));
  game().stepSeconds(0.7);
  ASSERT_TRUE(level->tomatoesDone);
  size_t sent = events().size();
  level->TomatoPlaced();
  EXPECT_EQ(level->currentTomato, 2);
  EXPECT_EQ(events().size(), sent);
}

// Taps on the wrong thing pop the broken heart again and again, with the failure haptic, and
// change nothing else.
TEST_F(Level12Play, WrongTapsPopTheBrokenHeartEveryTime) {
  size_t before = failures();
  size_t eventsBefore = events().size();
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    game().tap(at("sauceBowl"));
    GameObject* heart = play->find("wrongSauceHeart");
    ASSERT_TRUE(heart);
    EXPECT_LT(heart->transform().localScale().x, 0.2f) << "popped again from nothing";
    game().stepSeconds(0.2);
    EXPECT_NEAR(heart->transform().localScale().x, 0.33f, 0.03f);
    EXPECT_EQ(failures() - before, size_t(k));
    game().stepSeconds(0.5);
  }
  EXPECT_FALSE(level->SauceTapPainter->isTapSelected);
  EXPECT_EQ(events().size(), eventsBefore);
  // The dough's own detector is off: the dough takes its tap.
  tapDough();
  EXPECT_TRUE(level->isDoughPlaced);
  EXPECT_EQ(failures() - before, 6u);
}

// A step's end called again (a second binding, a second caller) does nothing more.
TEST_F(Level12Play, EachStepEndRunsOnce) {
  tapDough();
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  const Case ends[] = {
      {"rolled", [&] { level->DoughSpread(); }},
      {"step 2", [&] { level->DoughSpreadCompleteCall(); }},
      {"sauce", [&] { level->SauceSpread(); }},
      {"cheese", [&] { level->PaneerSpread(); }},
  };
  for (const Case& k : ends) {
    SCOPED_TRACE(k.what);
    k.call();
    size_t sent = events().size();
    size_t listeners = level->Belna->CompleteEvent.size();
    k.call();
    EXPECT_EQ(events().size(), sent);
    EXPECT_EQ(level->Belna->CompleteEvent.size(), listeners);
  }
  EXPECT_EQ(events().back(), "Pizza_Step4_Comp");
}

// Indices from template data that point nowhere are logged and skipped.
TEST_F(Level12Play, ACutterCountAboveTheCuttersLogsAndStops) {
  toSlicing();
  level->totalCutter = 4;
  for (int k = 0; k < 3; ++k) level->CutterDone();
  EXPECT_TRUE(logged("AllCutters has no entry 3"));
  EXPECT_FALSE(level->cutterDone);
  level->DisableHeartDetector(7);
  for (auto& d : level->AllHeartDetectors)
    EXPECT_TRUE(d->activeSelf()) << "an index outside: all on";
}

class Level12Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(12);
  }
  nlohmann::json& of(nlohmann::json& t, const char* id, const char* type) {
    return *component(t, id, type);
  }
  nlohmann::json& levelOf(nlohmann::json& t) { return of(t, "level", "Level12"); }
};

TEST_F(Level12Template, WhatTheStepsCountOnIsChecked) {
  EXPECT_TRUE(problems(shipped).empty()) << testing::PrintToString(problems(shipped));
  auto dropFrom = [](nlohmann::json& list, const std::string& entry) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (*it == entry) {
        list.erase(it);
        return;
      }
  };
  expectEachReported({
      {"a tomato count above the placements",
       [&](nlohmann::json& t) { levelOf(t)["totalTomatoes"] = 3; }, "totalTomatoes is 3 but 2"},
      {"an olive count below them", [&](nlohmann::json& t) { levelOf(t)["totalOlives"] = 2; },
       "totalOlives is 2 but 3"},
      {"a cutter count other than the cutters",
       [&](nlohmann::json& t) { levelOf(t)["totalCutter"] = 2; },
       "totalCutter is 2 but AllCutters has 3"},
      {"the oven's pizza pressable from the start",
       [&](nlohmann::json& t) { of(t, "pizzaFront", "BasicDrag")["canDrag"] = true; },
       "PizzaHolderTarget starts with canDrag set"},
      {"its collider on from the start",
       [&](nlohmann::json& t) { of(t, "pizzaFront", "CircleCollider2D")["enabled"] = true; },
       "PizzaHolderTarget starts with its collider on"},
      {"a paint tool the core does not know",
       [&](nlohmann::json& t) { dropFrom(levelOf(t)["AllDrags3"], "cheeseTool"); },
       "'cheeseTool' is missing from AllDrags3"},
      {"a topping missing from AllDrags",
       [&](nlohmann::json& t) { dropFrom(levelOf(t)["AllDrags"], "olive2#BasicDrag"); },
       "'olive2' is missing from AllDrags"},
      {"a looping sound not silenced at the end",
       [&](nlohmann::json& t) {
         dropFrom(levelOf(t)["DisableSfxOnCompleteFail"], "ovenHum#AudioSource");
       },
       "'ovenHum' is missing from DisableSfxOnCompleteFail"},
      {"a sauce that takes the brush before its bowl",
       [&](nlohmann::json& t) { of(t, "sauceLayer", "RubsheetManager")["InputEnabled"] = true; },
       "takes the brush before its bowl is tapped"},
      {"the sauce tool finishing into nothing",
       [&](nlohmann::json& t) {
         of(t, "sauceTool", "Lvl12TapPainter")["OnScratchComplete"] = nlohmann::json::array();
       },
       "OnScratchComplete is not bound to SauceSpread"},
      {"a tomato fan with a piece and no spot",
       [&](nlohmann::json& t) {
         of(t, "tomatoes1Place", "Lvl12ItemPlaceAsWhole")["InnerItemTargets"].erase(2);
       },
       "3 pieces but 2 spots"},
      {"a cutter window past a full turn",
       [&](nlohmann::json& t) { of(t, "cutter3", "Lvl12Cutter")["Target3RotationMax2"] = 361; },
       "window 6 is not a range"},
      {"a cutter that is neither kind",
       [&](nlohmann::json& t) { levelOf(t)["AllCutters"][1] = "cutters"; },
       "neither a turned nor a tapped cutter"},
  });
}

}  // namespace
