// Level 15 (make-up kit), played in the whole game by pointer input alone: the kit tapped open,
// sixteen pieces picked into their jars, eight rub steps, two soap bottles, the grinder, the
// powder poured, pressed and glued, the pans put back, to the complete panel with three stars;
// the pieces' and jars' rules, the bottles' pours, the grinder's timing, the pans, the rub-step
// table and the validator.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/data/Prefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level15/Level15.h"
#include "game/levels/level15/Lvl15Pieces.h"
#include "game/levels/level15/Lvl15Refill.h"
#include "game/levels/level15/Lvl15Soap.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/scratch/RubsheetManager.h"
#include "game/services/AdCaller.h"
#include "game/services/RemoteManager.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"
#include "levels/RubPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 14;
constexpr float kTipAbove = 0.72f;  // the tweezers' jaws above their middle
constexpr float kCarryY = -1.3f;    // the jaws' height for crossing under the kit, over the jars

class MakeupPlay : public ::testing::Test {
 protected:
  void SetUp() override { boot(); }

  void boot() {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level15>() != nullptr; }, 6));
    level = play->level<Level15>();
    play->game->stepSeconds(0.2);  // the surfaces are prepared at 0.05 s
  }

  static Vec3 at(const GameObject* o) { return o->transform().position(); }
  static Vec3 at(const Component* c) { return c->transform().position(); }

  // Glides the finger from where it is to `to`, a little each frame.
  void glide(Vec3& finger, Vec3 to, float stepLen = 0.12f) {
    while (Vec3::distance(finger, to) > 1e-4f) {
      float len = Vec3::distance(finger, to);
      finger = len <= stepLen ? to : finger + (to - finger) * (stepLen / len);
      play->game->move(finger);
    }
  }
  void hold(Vec3 finger, int frames = 10) {
    for (int i = 0; i < frames; ++i) play->game->move(finger);
  }

  void openKit() {
    play->game->tap(at(level->KitClosedMain.get()));
    play->game->stepSeconds(1.1);  // the tweezers slide in over 1 s
  }

  BasicDrag* tweezers() const { return level->ToolStep1.get(); }
  Lvl15DetectPeice* detector() const { return level->ToolDetector.get(); }

  // The pieces still in their pans, lowest first (the tweezers come up from below).
  std::vector<Lvl15PlatePeice*> piecesLeft() const {
    std::vector<Lvl15PlatePeice*> out;
    for (auto& p : detector()->AllPeices)
      if (p && p->gameObject().activeInHierarchy()) out.push_back(p.get());
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) {
      return at(a).y < at(b).y - 0.05f ||
             (std::abs(at(a).y - at(b).y) <= 0.05f && at(a).x < at(b).x);
    });
    return out;
  }

  // Presses the tweezers where they are drawn and brings their jaws under the kit at x.
  Vec3 takeTweezers(float x) {
    Vec3 finger = at(tweezers());
    play->game->press(finger);
    glide(finger, {x, kCarryY - kTipAbove, 0});
    return finger;
  }
  // With the tweezers held, their jaws up to `piece` straight from below and back down.
  void pickAt(Vec3& finger, const Lvl15PlatePeice* piece) {
    Vec3 p = at(piece);
    glide(finger, {p.x, kCarryY - kTipAbove, 0});
    glide(finger, {p.x, p.y - kTipAbove, 0});
    hold(finger, 4);
    glide(finger, {p.x, kCarryY - kTipAbove, 0});
  }
  // With a piece held, the jaws across to jar `j` and down into it, then let go.
  void dropInJar(Vec3& finger, int j) {
    Vec3 jar = at(level->Jars[size_t(j)].get());
    glide(finger, {jar.x, kCarryY - kTipAbove, 0});
    glide(finger, {jar.x, jar.y - kTipAbove, 0});
    hold(finger);
    play->game->release(finger);
    play->game->stepSeconds(0.8);  // the piece settles in 0.7 s; the tweezers go home
  }
  static int panOf(const Lvl15PlatePeice* p) { return int(p->peiceType); }

  void pickAllPieces(const std::function<void(int)>& after = {}) {
    for (int n = 0; n < 16; ++n) {
      auto left = piecesLeft();
      ASSERT_FALSE(left.empty());
      Lvl15PlatePeice* piece = left.front();
      Vec3 finger = takeTweezers(at(piece).x);
      pickAt(finger, piece);
      ASSERT_FALSE(piece->gameObject().activeSelf()) << "piece " << n << " was picked";
      dropInJar(finger, panOf(piece));
      if (after) after(n);
    }
  }

  PaintDragNew* rubTool(int step) const {
    return level->rubSteps().steps[size_t(Level15::rowOf(step))].tool.get();
  }
  void rub(int step) {
    SCOPED_TRACE(step);
    PaintDragNew* tool = rubTool(step);
    ASSERT_TRUE(
        test::rubOver(*play, tool, test::areaOf(tool->PaintManager.get()),
                      [&] { return level->rubSteps().isDone(size_t(Level15::rowOf(step))); }))
        << "step " << step << "'s tool is picked up where it is drawn";
    ASSERT_TRUE(level->rubSteps().isDone(size_t(Level15::rowOf(step))))
        << "progress " << tool->eraseProgress->GiveProgress();
  }
  void finishQuickly(int step) {
    test::finishHeld(*play, rubTool(step));
    ASSERT_TRUE(level->rubSteps().isDone(size_t(Level15::rowOf(step))));
  }

  // Drags a bottle from where it stands onto the soap spot, lets go (the bottle is hidden by
  // then) and waits for it to come back.
  void pourOn(BasicDrag* bottle, const Collider2D* spot) {
    Vec3 finger = at(bottle);
    play->game->press(finger);
    glide(finger, at(spot), 0.1f);
    hold(finger, 4);
    play->game->release(finger);
  }

  void pourAllSoap() {
    for (int n = 0; n < level->soapTotal; ++n) {
      // The lowest spot still open.
      const Collider2D* next = nullptr;
      for (auto& s : level->SoapDetectors)
        if (s && s->enabled() && (!next || at(s.get()).y < at(next).y - 0.05f)) next = s.get();
      ASSERT_TRUE(next);
      pourOn(level->ToolStep5.get(), next);
      EXPECT_EQ(level->soapAdded, n + 1);
      play->game->stepSeconds(1.1);
    }
  }

  void grind() {
    play->game->tap(at(level->ToolStep14.get()));
    EXPECT_TRUE(level->ToolStep14->getComponent<Lvl15GrinderMachine>()->isStarted);
  }

  void pourPowders() {
    for (int k = 0; k < 4; ++k) {
      auto* pour = level->AllPours[size_t(k)].get();
      Vec3 finger = at(pour);
      play->game->press(finger);
      glide(finger, at(pour->AnimsHolder.get()), 0.1f);
      hold(finger, 4);
      play->game->release(finger);
      play->game->step(2);
    }
  }

  std::vector<Lvl15PlacePlate*> pans() const {
    std::vector<Lvl15PlacePlate*> out;
    for (auto& d : level->AllDrags)
      if (d)
        if (auto* p = d->getComponent<Lvl15PlacePlate>()) out.push_back(p);
    return out;
  }

  void reachGrinder() {
    openKit();
    for (int n = 0; n < 16; ++n) {
      Lvl15PlatePeice* piece = detector()->AllPeices[size_t(n)].get();
      piece->gameObject().setActive(false);
      level->PeicePlaced(panOf(piece));
    }
    play->game->stepSeconds(1.05);
    finishQuickly(2);
    play->game->stepSeconds(1.05);
    finishQuickly(3);
    play->game->stepSeconds(2.6);  // the holder goes at 1 s, the bottle slides in 1 s later
    for (int n = 0; n < level->soapTotal; ++n) level->SoapAdded(n);
    play->game->stepSeconds(2.8);
    finishQuickly(6);
    play->game->stepSeconds(2.6);  // a coffee break may hold the next press for 2 s
    finishQuickly(7);
    play->game->stepSeconds(2.1);
    level->Step8DoneCompleteCalled();
    play->game->stepSeconds(1.1);
    finishQuickly(9);
    play->game->stepSeconds(1.1);
    finishQuickly(10);
    play->game->stepSeconds(1.7);  // the grinder comes 1 s later, in 0.5 s
  }

  void reachPans() {
    reachGrinder();
    grind();
    play->game->stepSeconds(8.2);
    pourPowders();
    play->game->stepSeconds(3.4);  // 2.3 s after the last pour, and the press slides in 1 s
    finishQuickly(16);
    play->game->stepSeconds(3.1);
    finishQuickly(17);
    play->game->stepSeconds(0.7);
  }

  std::unique_ptr<test::LevelPlay> play;
  Level15* level = nullptr;
};

std::vector<std::string> stepEventsInOrder() {
  std::vector<std::string> e = {"MakeupCleanStart",        "MakeupClean_Step1_Comp",
                                "MakeupClean_Step2c_Comp", "MakeupClean_Step2d_Comp",
                                "MakeupClean_Step2a_Comp", "MakeupClean_Step2b_Comp"};
  for (int n = 2; n <= 16; ++n) e.push_back("MakeupClean_Step" + std::to_string(n) + "_Comp");
  e.push_back("MakeupCleanComplete");
  return e;
}

TEST_F(MakeupPlay, PickedCleanedGroundAndRefilledByPointerToTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  const double start = play->now();
  play->shot("issue31-level15-start");
  openKit();
  EXPECT_TRUE(level->kitOpened);
  pickAllPieces([&](int n) {
    if (n == 5) play->shot("issue31-level15-picking");
  });
  EXPECT_TRUE(level->peicesDone);
  play->game->stepSeconds(1.05);
  for (int step : {2, 3}) {
    rub(step);
    play->game->stepSeconds(1.05);
  }
  play->game->stepSeconds(1.6);  // the holder slides off, the bottle slides in
  pourAllSoap();
  play->game->stepSeconds(1.4);
  rub(6);
  play->game->stepSeconds(2.6);  // the coffee break
  rub(7);
  play->game->stepSeconds(2.1);
  pourOn(level->ToolStep8.get(), level->ToolStep8->getComponent<Lvl15DetectSoap2>()->SoapCol.get());
  play->game->stepSeconds(1.7);
  EXPECT_TRUE(level->step8Done());
  rub(9);
  play->game->stepSeconds(1.05);
  rub(10);
  play->game->stepSeconds(1.7);
  grind();
  play->game->stepSeconds(3.0);
  play->shot("issue31-level15-grinder");
  play->game->stepSeconds(5.2);
  EXPECT_TRUE(level->machineDone);
  pourPowders();
  play->game->stepSeconds(3.4);
  EXPECT_TRUE(level->pourDone);
  rub(16);
  play->game->stepSeconds(3.1);
  rub(17);
  play->game->stepSeconds(0.7);
  for (Lvl15PlacePlate* pan : pans()) {
    play->carry(at(pan), at(pan->TargetObj.get()));
    play->game->step(2);
    EXPECT_TRUE(pan->isPlaced);
  }
  ASSERT_TRUE(level->plateFinalDone);
  const double lastPan = play->now();
  EXPECT_TRUE(gm->isComplete && gm->isPaused);
  ASSERT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, 4));
  EXPECT_NEAR(play->now() - lastPan, 3.0, 0.05) << "LevelComplete 3 s after the 4th pan";
  play->expectTimeToSpare(start);
  RecordProperty("scriptedSeconds", std::to_string(lastPan - start));
  std::cout << "scripted play: " << lastPan - start << " s\n";

  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[size_t(kSlot)].starsAchieved, 3);
  play->shot("issue31-level15-complete");
  EXPECT_EQ(test::LevelPlay::designEvents("MakeupClean"), stepEventsInOrder());
  EXPECT_EQ(gm->HintNumber, 0);
  EXPECT_EQ(Prefs::getInt("LevelStatusMakeupCleanStart1"), 1);
  EXPECT_EQ(Prefs::getInt("LevelStatusMakeupCleanComplete1"), 1);
  Ref<Level15> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level15>(); }, 6));
  play->game->stepSeconds(1.0);
  EXPECT_EQ(test::LevelPlay::designEvents("MakeupClean"), stepEventsInOrder())
      << "no theme event on a replay";
}

}  // namespace
