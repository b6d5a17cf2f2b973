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
#include "engine/ui/Ui.h"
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
#include "game/services/AdsManager.h"
#include "game/services/RemoteManager.h"
#include "game/services/sdk/ServiceQueue.h"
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

  void boot(const std::function<void()>& beforeLevel = {}) {
    play.reset();  // one game at a time: its lasting objects are one of a kind
    play = std::make_unique<test::LevelPlay>(kSlot, beforeLevel);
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
    play->game->stepSeconds(0.3);  // the tweezers go home; the piece settles on its own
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
      if (after) after(n);  // while it is held
      dropInJar(finger, panOf(piece));
    }
  }

  PaintDragNew* rubTool(int step) const {
    return level->rubSteps().steps[size_t(Level15::rowOf(step))].tool.get();
  }
  // The tool pressed where it is drawn and its tip swept once along each row of its surface's
  // picture, rows a little closer than the brush is wide, until the step is done.
  bool sweep(PaintDragNew* tool, const std::function<bool()>& done) {
    Rect area = test::areaOf(tool->PaintManager.get());
    Vec3 finger = at(tool);
    play->game->press(finger);
    if (!tool->isDragging) {
      play->game->release(finger);
      return false;
    }
    Vec3 off = tool->PaintManager->Card->ToolTip->transform().position() - at(tool);
    auto finished = [&] { return tool->canCallComplete || done(); };
    const float x0 = area.x + 0.15f, x1 = area.x + area.w - 0.15f;
    for (int pass = 0; pass < 3 && !finished(); ++pass) {
      bool right = true;
      for (float y = area.y + area.h - 0.2f; y > area.y && !finished(); y -= 0.45f) {
        glide(finger, Vec3{right ? x0 : x1, y, 0} - off, 0.15f);
        glide(finger, Vec3{right ? x1 : x0, y, 0} - off, 0.15f);
        right = !right;
      }
    }
    hold(finger, 15);  // the last checks while held
    play->game->release(finger);
    play->game->step();
    return true;
  }
  void rub(int step) {
    SCOPED_TRACE(step);
    PaintDragNew* tool = rubTool(step);
    ASSERT_TRUE(sweep(tool, [&] { return level->rubSteps().isDone(size_t(Level15::rowOf(step))); }))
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
      if (n == 1) play->shot("issue31-level15-soap");
    }
  }

  void grind() {
    play->game->tap(at(level->ToolStep14.get()));
    EXPECT_TRUE(level->ToolStep14->getComponent<Lvl15GrinderMachine>()->isStarted);
  }

  // Each jar of powder onto its pan; the time of the last pour.
  double pourPowders() {
    double last = 0;
    for (int k = 0; k < 4; ++k) {
      auto* pour = level->AllPours[size_t(k)].get();
      Vec3 finger = at(pour), to = at(pour->AnimsHolder.get());
      play->game->press(finger);
      while (!pour->poured && Vec3::distance(finger, to) > 1e-4f) {
        float len = Vec3::distance(finger, to);
        finger = len <= 0.1f ? to : finger + (to - finger) * (0.1f / len);
        play->game->move(finger);
      }
      last = play->now();
      play->game->release(finger);
      play->game->step(2);
      if (k == 1) play->shot("issue31-level15-powder");
    }
    return last;
  }

  std::vector<Lvl15PlacePlate*> pans() const {
    std::vector<Lvl15PlacePlate*> out;
    for (auto& d : level->AllDrags)
      if (d)
        if (auto* p = d->getComponent<Lvl15PlacePlate>()) out.push_back(p);
    return out;
  }

  // The kit open, the pieces in their jars, the pans scrubbed: the first bottle at rest.
  void reachSoap() {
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
  }

  void reachGrinder() {
    reachSoap();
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
    play->game->stepSeconds(3.9);  // 2.3 s after the last pour, and the press slides in 1 s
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
  play->game->stepSeconds(0.5);  // the last piece settles
  EXPECT_TRUE(level->peicesDone);
  play->game->stepSeconds(0.6);
  play->shot("issue31-level15-scrub");
  for (int step : {2, 3}) {
    rub(step);
    play->game->stepSeconds(1.05);
  }
  play->game->stepSeconds(1.6);  // the holder slides off, the bottle slides in
  pourAllSoap();
  play->game->stepSeconds(1.4);
  rub(6);
  play->game->stepSeconds(2.6);  // the coffee break
  play->shot("issue31-level15-foam");
  rub(7);
  play->game->stepSeconds(2.1);
  play->shot("issue31-level15-bottle2");
  pourOn(level->ToolStep8.get(), level->ToolStep8->getComponent<Lvl15DetectSoap2>()->SoapCol.get());
  play->game->stepSeconds(1.7);
  EXPECT_TRUE(level->step8Done());
  rub(9);
  play->game->stepSeconds(1.05);
  rub(10);
  play->game->stepSeconds(1.7);
  play->shot("issue31-level15-grinder-waits");
  grind();
  play->game->stepSeconds(3.0);
  play->shot("issue31-level15-grinder");
  play->game->stepSeconds(5.2);
  EXPECT_TRUE(level->machineDone);
  pourPowders();
  play->game->stepSeconds(3.9);
  EXPECT_TRUE(level->pourDone);
  play->shot("issue31-level15-press");
  rub(16);
  play->game->stepSeconds(3.1);
  rub(17);
  play->game->stepSeconds(0.7);
  for (Lvl15PlacePlate* pan : pans()) {
    play->carry(at(pan), at(pan->TargetObj.get()));
    play->game->step(2);
    EXPECT_TRUE(pan->isPlaced);
    if (pan == pans()[1]) play->shot("issue31-level15-pans");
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

// The closed kit takes no tap while the game is paused; a later tap opens it, once.
TEST_F(MakeupPlay, ThePausedKitStaysClosedAndALaterTapOpensItOnce) {
  Vec3 kit = at(level->KitClosedMain.get());
  play->gm()->isPaused = true;
  play->game->tap(kit);
  EXPECT_FALSE(level->kitOpened);
  EXPECT_TRUE(level->KitClosedMain->activeSelf());
  play->gm()->isPaused = false;
  play->game->tap(kit);
  EXPECT_TRUE(level->kitOpened);
  EXPECT_FALSE(level->KitClosedMain->activeSelf());
  for (auto& jar : level->Jars) EXPECT_TRUE(jar->activeSelf());
  level->EnableKit();
  EXPECT_EQ(test::LevelPlay::designEvents("MakeupClean_Step1").size(), 1u);
  play->game->stepSeconds(1.1);
  EXPECT_NEAR(Vec3::distance(tweezers()->transform().localPosition(), {0, -4.4f, 0}), 0, 1e-3);
}

// Holding a piece the tweezers pick no other; over another colour's jar the piece stays in the
// jaws; over its own jar it flies in and the tweezers may pick again at once.
TEST_F(MakeupPlay, TheTweezersHoldOnePieceAndOnlyItsOwnJarTakesIt) {
  openKit();
  auto left = piecesLeft();
  Lvl15PlatePeice* first = left[0];
  Lvl15PlatePeice* next = nullptr;
  for (auto* p : left)
    if (p != first && std::abs(at(p).x - at(first).x) < 0.05f) next = p;  // same column, above
  ASSERT_TRUE(next);
  Vec3 finger = takeTweezers(at(first).x);
  pickAt(finger, first);
  ASSERT_FALSE(detector()->canPick) << "the jaws closed on the piece";
  GameObject* held = detector()->heldCopy(first->peiceType, first->peiceIndex);
  ASSERT_TRUE(held && held->activeSelf());
  // Up to the piece above it: nothing more is picked.
  Vec3 p = at(next);
  glide(finger, {p.x, p.y - kTipAbove, 0});
  hold(finger, 4);
  EXPECT_TRUE(next->gameObject().activeSelf());
  glide(finger, {p.x, kCarryY - kTipAbove, 0});
  // Another colour's jar refuses it.
  // A wrong jar whose way home (the tweezers fly back when let go) does not cross its own jar.
  int own = panOf(first), wrong = own <= 1 ? 3 : 0;
  Vec3 jar = at(level->Jars[size_t(wrong)].get());
  glide(finger, {jar.x, kCarryY - kTipAbove, 0});
  glide(finger, {jar.x, jar.y - kTipAbove, 0});
  hold(finger);
  auto* copy = held->getComponent<Lvl15DetectJar>();
  EXPECT_FALSE(copy->isPlaced);
  EXPECT_EQ(held->transform().parent(), &tweezers()->transform()) << "still in the jaws";
  play->game->release(finger);
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(copy->isPlaced);
  EXPECT_EQ(level->currentPeice, 0);
  // Its own jar takes it.
  finger = takeTweezers(at(level->Jars[size_t(own)].get()).x);
  dropInJar(finger, own);
  EXPECT_TRUE(copy->isPlaced);
  EXPECT_EQ(held->transform().parent(), &level->Jars[size_t(own)]->transform());
  EXPECT_EQ(level->currentPeice, 1);
  EXPECT_EQ(level->JarNumbers[size_t(own)], 3);
  EXPECT_TRUE(detector()->canPick);
  EXPECT_NEAR(detector()->Back->localRotationZ(), 3, 1e-3) << "the jaws open again";
}

// A jar's event goes once, when its expected count reaches 0 from 1; the sixteenth piece ends
// the step whatever the jars expected.
TEST_F(MakeupPlay, AJarsEventGoesOnceAtZeroAndTheSixteenthPieceEndsTheStep) {
  struct Case {
    const char* name;
    std::vector<int> jarNumbers;
    std::vector<int> placed;  // jar of each piece, in order
    std::vector<std::string> events;
  } cases[] = {
      {"as shipped", {4, 4, 4, 4}, {0, 1, 0, 0, 0}, {"MakeupClean_Step2a_Comp"}},
      {"a jar expecting fewer", {2, 4, 4, 6}, {0, 0, 0, 0}, {"MakeupClean_Step2a_Comp"}},
      {"a jar expecting more", {5, 3, 4, 4}, {0, 0, 0, 0, 1, 1, 1}, {"MakeupClean_Step2b_Comp"}},
      {"a jar with no entry", {4, 4, 4, 4}, {7, 3, 3, 3, 3}, {"MakeupClean_Step2d_Comp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    openKit();
    level->JarNumbers = c.jarNumbers;
    for (int j : c.placed) level->PeicePlaced(j);
    EXPECT_EQ(test::LevelPlay::designEvents("MakeupClean_Step2"), c.events);
    EXPECT_EQ(level->currentPeice, int(c.placed.size()));
    EXPECT_FALSE(level->peicesDone);
  }
  // Sixteen pieces, with two jars' counts wrong, end the step once.
  boot();
  openKit();
  level->JarNumbers = {3, 5, 4, 4};
  for (int n = 0; n < 18; ++n) level->PeicePlaced(n % 4);
  EXPECT_TRUE(level->peicesDone);
  EXPECT_EQ(level->currentPeice, 16);
  EXPECT_EQ(test::LevelPlay::designEvents("MakeupClean_Step2_Comp").size(), 1u);
  EXPECT_FALSE(detector()->canPick);
}

// Each pour hides the bottle for 1 s; a release while it is hidden is dropped, so it comes back
// where it poured. The fifth pour ends the step 1.5 s later, after the bottle is back.
TEST_F(MakeupPlay, TheBottleComesBackWherePouredAndTheFifthPourEndsTheStepLater) {
  reachSoap();
  BasicDrag* bottle = level->ToolStep5.get();
  for (int n = 0; n < level->soapTotal; ++n) {
    SCOPED_TRACE(n);
    const Collider2D* spot = nullptr;
    for (auto& s : level->SoapDetectors)
      if (s && s->enabled() && (!spot || at(s.get()).y < at(spot).y - 0.05f)) spot = s.get();
    ASSERT_TRUE(spot);
    Vec3 finger = at(bottle);
    play->game->press(finger);
    Vec3 to = at(spot);
    while (bottle->gameObject().activeSelf() && Vec3::distance(finger, to) > 1e-4f) {
      float len = Vec3::distance(finger, to);
      finger = len <= 0.1f ? to : finger + (to - finger) * (0.1f / len);
      play->game->move(finger);
    }
    ASSERT_FALSE(bottle->gameObject().activeSelf()) << "hidden while it pours";
    const double poured = play->now();
    const Vec3 pouredAt = at(bottle);
    auto* soap = bottle->getComponent<Lvl15DetectSoap>();
    EXPECT_FALSE(level->SoapDetectors[size_t(soap->selectedPeice)]->enabled())
        << "the spot it poured on takes no more";
    play->game->move(finger + Vec3{0.5f, 0.5f, 0});
    play->game->release(finger + Vec3{0.5f, 0.5f, 0});  // while hidden
    play->waitUntil(poured + 0.95);
    EXPECT_FALSE(bottle->gameObject().activeSelf());
    play->waitUntil(poured + 1.05);
    EXPECT_TRUE(bottle->gameObject().activeSelf());
    play->game->stepSeconds(0.3);
    EXPECT_NEAR(Vec3::distance(at(bottle), pouredAt), 0, 1e-3) << "it did not fly home";
    if (n == level->soapTotal - 1) {
      play->waitUntil(poured + 1.45);
      EXPECT_TRUE(test::LevelPlay::designEvents("MakeupClean_Step6_Comp").empty());
      play->waitUntil(poured + 1.55);
      EXPECT_EQ(test::LevelPlay::designEvents("MakeupClean_Step6_Comp").size(), 1u);
      EXPECT_FALSE(bottle->canDrag) << "sent away";
    }
  }
  EXPECT_EQ(level->soapAdded, level->soapTotal);
  level->SoapAdded(0);
  EXPECT_EQ(level->soapAdded, level->soapTotal) << "no pour counts after the step";
}

// The coffee break is asked for after the spread soap's event, with the scrub already begun;
// the second bottle's step runs once however often its end is called.
TEST_F(MakeupPlay, TheCoffeeBreakFollowsTheSpreadAndTheSecondBottleEndsOnce) {
  RemoteManager::Instance->setStepAdList({{false, false, false, false, false, true}});
  reachSoap();
  for (int n = 0; n < level->soapTotal; ++n) level->SoapAdded(n);
  play->game->stepSeconds(2.8);
  ASSERT_FALSE(AdCaller::instance->coffeeBreakOn());
  size_t before = test::LevelPlay::designEvents("MakeupClean").size();
  finishQuickly(6);
  auto events = test::LevelPlay::designEvents("MakeupClean");
  ASSERT_EQ(events.size(), before + 1);
  EXPECT_EQ(events.back(), "MakeupClean_Step7_Comp");
  EXPECT_TRUE(AdCaller::instance->coffeeBreakOn());
  for (auto& s : level->rubSteps().steps[size_t(Level15::rowOf(7))].surfaces)
    EXPECT_TRUE(s.surface.manager->InputEnabled) << "the scrub started before the break";
  play->game->stepSeconds(2.6);
  finishQuickly(7);
  play->game->stepSeconds(2.1);
  level->Step8DoneCompleteCalled();
  level->Step8Done();
  level->Step8DoneCompleteCalled();
  play->game->stepSeconds(1.1);
  EXPECT_EQ(test::LevelPlay::designEvents("MakeupClean_Step9_Comp").size(), 1u);
  PaintDragNew* spreader = rubTool(9);
  EXPECT_NEAR(Vec3::distance(spreader->transform().localPosition(), {0.4f, -3.97f, 0}), 0, 1e-3);
  EXPECT_FALSE(level->Bottle2->activeSelf());
  EXPECT_FALSE(level->ToolStep8->canDrag);
}

// One row per rub step: its tool's resting place, the surfaces switched on at its start and off
// when done, the event, and when the next step begins.
TEST_F(MakeupPlay, EachRubStepOfTheTableSlidesInAndStartsTheNext) {
  struct Row {
    int step;
    Vec3 restsAt;  // local
    std::vector<SurfaceKind> kinds;
    const char* event;
  };
  const SurfaceKind off = SurfaceKind::ScrubOff, on = SurfaceKind::PaintOn;
  const Row rows[] = {
      {2, {0, -4.4f, 0}, {off}, "MakeupClean_Step3_Comp"},
      {3, {0, -4.4f, 0}, {off}, "MakeupClean_Step4_Comp"},
      {6, {0.4f, -3.97f, 0}, {on}, "MakeupClean_Step7_Comp"},
      {7, {0.4f, -3.97f, 0}, {off, off}, "MakeupClean_Step8_Comp"},
      {9, {0.4f, -3.97f, 0}, {on}, "MakeupClean_Step10_Comp"},
      {10, {0.4f, -3.97f, 0}, {off, off}, "MakeupClean_Step11_Comp"},
      {16, {0, -3.97f, 0}, {on}, "MakeupClean_Step14_Comp"},
      {17, {0, -3.97f, 0}, {on}, "MakeupClean_Step15_Comp"},
  };
  ASSERT_EQ(level->rubSteps().steps.size(), std::size(rows));
  auto begin = [&](int step) {
    if (step == 2) {
      openKit();
      for (int n = 0; n < 16; ++n) level->PeicePlaced(n / 4);
    }
    if (step == 6) {
      play->game->stepSeconds(2.6);
      for (int n = 0; n < level->soapTotal; ++n) level->SoapAdded(n);
      play->game->stepSeconds(1.6);
    }
    if (step == 9) level->Step8DoneCompleteCalled();
    if (step == 16) {
      play->game->tap(at(level->ToolStep14.get()));
      play->game->stepSeconds(8.0);
      for (auto& pour : level->AllPours) level->PourDoneStep15(pour->index);
      play->game->stepSeconds(2.6);
    }
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.step);
    begin(r.step);
    const kit::scratch::RubStep& row = level->rubSteps().steps[size_t(Level15::rowOf(r.step))];
    play->game->stepSeconds(1.3);
    EXPECT_NEAR(Vec3::distance(row.tool->transform().localPosition(), r.restsAt), 0, 1e-3);
    ASSERT_EQ(row.surfaces.size(), r.kinds.size());
    for (size_t k = 0; k < row.surfaces.size(); ++k) {
      EXPECT_EQ(row.surfaces[k].kind, r.kinds[k]);
      EXPECT_TRUE(row.surfaces[k].surface.manager->InputEnabled) << "on from the start";
      EXPECT_TRUE(row.surfaces[k].surface.painter->InputEnabled);
      EXPECT_EQ(row.surfaces[k].surface.painter->Mode(),
                r.kinds[k] == on ? Rubsheet::ScratchMode::Restore : Rubsheet::ScratchMode::Erase);
    }
    size_t sent = test::LevelPlay::designEvents(r.event).size();
    finishQuickly(r.step);
    EXPECT_EQ(test::LevelPlay::designEvents(r.event).size(), sent + 1);
    for (auto& s : row.surfaces) EXPECT_FALSE(s.surface.manager->InputEnabled) << "off when done";
    EXPECT_FALSE(row.tool->canDrag);
    if (r.step == 17) break;
    play->game->stepSeconds(2.7);  // every next step has begun (the soap, the bottle, the grinder)
  }
}

// The grinder's first press works through the four jars by itself, the fourth wiggle ending
// 7.9 s after the press; a second press does nothing.
TEST_F(MakeupPlay, TheGrinderGrindsFourJarsFromOnePressAndASecondPressDoesNothing) {
  reachGrinder();
  auto* grinder = level->ToolStep14->getComponent<Lvl15GrinderMachine>();
  Vec3 where = at(level->ToolStep14.get());
  play->game->tap(where);
  const double pressed = play->now();
  EXPECT_TRUE(grinder->isStarted);
  EXPECT_FALSE(level->ToolStep14->gameObject().activeSelf()) << "hidden at the first jar";
  play->game->tap(where);
  play->game->stepSeconds(0.2);
  grinder->StartAnim();
  EXPECT_EQ(grinder->selectedJar, 0) << "a second start does nothing";
  const double jarStarts[] = {0, 2.1, 4.2, 6.3};
  for (int s = 1; s < 4; ++s) {
    play->waitUntil(pressed + jarStarts[s] - 0.05);
    EXPECT_EQ(level->machineCurrent, s);
    EXPECT_FALSE(grinder->Anims[size_t(s)]->activeSelf());
    play->waitUntil(pressed + jarStarts[s] + 0.05);
    EXPECT_TRUE(grinder->Anims[size_t(s)]->activeSelf());
    EXPECT_FALSE(grinder->AllJars[size_t(s)]->gameObject().activeSelf());
  }
  play->waitUntil(pressed + 7.85);
  EXPECT_FALSE(level->machineDone);
  play->waitUntil(pressed + 7.95);
  EXPECT_TRUE(level->machineDone);
  EXPECT_EQ(level->machineCurrent, 4);
  EXPECT_EQ(test::LevelPlay::designEvents("MakeupClean_Step12_Comp").size(), 1u);
  for (auto& m : level->MachinesInJar) EXPECT_FALSE(m->activeSelf());
  for (int s = 0; s < 4; ++s)
    EXPECT_NEAR(grinder->jarPowder[size_t(s)]->color().a, 1, 1e-3) << "jar " << s << " ground";
}

// A jar of powder pours only over its own pan; the step ends 2.3 s after the fourth pour.
TEST_F(MakeupPlay, APowderJarPoursOnlyOnItsOwnPanAndTheStepEndsAfterTheFourth) {
  reachGrinder();
  grind();
  play->game->stepSeconds(8.2);
  auto* pour = level->AllPours[2].get();
  auto* other = level->AllPours[3].get();
  Vec3 home = at(pour);
  play->carry(home, at(other->AnimsHolder.get()));
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(pour->poured);
  EXPECT_NEAR(Vec3::distance(at(pour), home), 0, 1e-3) << "it went back";
  const double fourth = pourPowders();
  play->waitUntil(fourth + 2.25);
  EXPECT_FALSE(level->pourDone);
  play->waitUntil(fourth + 2.35);
  EXPECT_TRUE(level->pourDone);
  EXPECT_EQ(level->pourCurrent, 4);
  for (auto& p : level->AllPours) EXPECT_NEAR(p->PlatePowder->color().a, 1, 1e-3);
}

// A pan let go outside its place goes back with its orders restored; over its place it is laid
// there. After the time-out the last pan's release places nothing.
TEST_F(MakeupPlay, APanOutsideItsPlaceReturnsAndAfterTheTimeOutNoneIsPlaced) {
  reachPans();
  auto all = pans();
  ASSERT_EQ(all.size(), 4u);
  Lvl15PlacePlate* pan = all[0];
  BasicDrag* drag = pan->Tool.get();
  Vec3 home = at(pan);
  Vec3 wrongPlace = at(all[1]->TargetObj.get());
  play->game->press(home);
  play->game->step(2);
  EXPECT_EQ(drag->thisSR->sortingOrder, 100);
  EXPECT_EQ(pan->Layer2->sortingOrder, 101);
  play->game->release(home);
  play->carry(home, wrongPlace);
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(pan->isPlaced);
  EXPECT_NEAR(Vec3::distance(at(pan), home), 0, 1e-3);
  EXPECT_EQ(drag->thisSR->sortingOrder, drag->startOrder);
  EXPECT_EQ(pan->Layer2->sortingOrder, drag->startOrder + 1);
  for (int k = 0; k < 3; ++k) {
    play->carry(at(all[size_t(k)]), at(all[size_t(k)]->TargetObj.get()));
    play->game->stepSeconds(0.6);
    ASSERT_TRUE(all[size_t(k)]->isPlaced);
  }
  EXPECT_EQ(all[0]->Tool->thisSR->sortingOrder, 1);
  EXPECT_EQ(all[0]->Layer2->sortingOrder, 2);
  // The last pan held over its place when the time runs out.
  Lvl15PlacePlate* last = all[3];
  play->gm()->timeLeft = 2;
  Vec3 place = at(last->TargetObj.get());
  Vec3 finger = at(last);
  play->game->press(finger);
  glide(finger, place);
  hold(finger);
  ASSERT_TRUE(last->isInsideCollider);
  ASSERT_TRUE(play->stepUntil([&] { return play->find("revivePanel") != nullptr; }, 4));
  play->game->release(finger);
  play->game->stepSeconds(1.5);
  EXPECT_FALSE(last->isPlaced);
  EXPECT_EQ(level->plateFinalCurrent, 3);
  EXPECT_FALSE(level->plateFinalDone);
}

// The hint number stays 0 through the steps: the hint, paid for, shows the tweezers carrying a
// piece into its jar.
TEST_F(MakeupPlay, TheHintShowsThePickingPictureWhateverTheStep) {
  boot([] {  // the age gate accepted, so rewarded ads are served
    Prefs::setInt("isAgeConsentGiven", 1);
    AdsManager::instance->LoadAds();
  });
  reachGrinder();
  EXPECT_EQ(play->gm()->HintNumber, 0);
  play->tapUi("hintBtn");
  play->game->stepSeconds(0.6);
  ASSERT_TRUE(play->find("hintPopUp"));
  play->tapUi("hintWatch");
  ASSERT_TRUE(play->stepUntil([] { return sdk::ServiceQueue::get().fullScreenShowing(); }, 1));
  ASSERT_TRUE(play->stepUntil([&] { return play->find("hintRewardPanel") != nullptr; }, 8));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(play->find("hintPicture")->getComponent<Image>()->sprite, level->HintSprites[0]);
  play->shot("issue31-level15-hint");
}

class MakeupTemplate : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    test::LevelTemplateTest::SetUp();
    load(15);
  }
  nlohmann::json& levelOf(nlohmann::json& t) { return *component(t, "level", "Level15"); }
};

// Each count the steps rely on, broken on the shipped template in turn.
TEST_F(MakeupTemplate, TheValidatorRefusesTotalsThatDoNotMatchTheTemplate) {
  auto setLevel = [this](const char* key, nlohmann::json value) {
    return [this, key, value](nlohmann::json& t) { levelOf(t)[key] = value; };
  };
  expectEachReported({
      {"more jars to grind than machines", setLevel("machineTotal", 5), "machineTotal 5"},
      {"jars expecting other than the pieces",
       setLevel("JarNumbers", nlohmann::json::array({4, 4, 4, 3})), "JarNumbers add up to 15"},
      {"more pieces than the tweezers know", setLevel("totalPeices", 17), "totalPeices 17"},
      {"more pours of soap than spots", setLevel("soapTotal", 6), "soapTotal 6"},
      {"more pours of powder than jars", setLevel("pourTotal", 5), "pourTotal 5"},
      {"more pans than the kit takes", setLevel("plateFinalTotal", 5), "plateFinalTotal 5"},
      {"fewer jars to grind than machines", setLevel("machineTotal", 3), "machineTotal 3"},
      {"fewer pieces than the tweezers know", setLevel("totalPeices", 15), "totalPeices 15"},
      {"fewer pours of soap than spots", setLevel("soapTotal", 4), "soapTotal 4"},
      {"fewer pours of powder than jars", setLevel("pourTotal", 3), "pourTotal 3"},
      {"fewer pans than the kit takes", setLevel("plateFinalTotal", 3), "plateFinalTotal 3"},
      {"a pan not in AllDrags",
       [this](nlohmann::json& t) {
         auto& drags = levelOf(t)["AllDrags"];
         drags.erase(std::find(drags.begin(), drags.end(), "backPan0"));
       },
       "plateFinalTotal 4"},
      {"a pour out of its place",
       [this](nlohmann::json& t) { (*component(t, "powderJar2", "Lvl15PourPowder"))["index"] = 3; },
       "AllPours[2] has index 3"},
      {"a piece without its held copy",
       [this](nlohmann::json& t) {
         (*component(t, "tweezers", "Lvl15DetectPeice"))["Plate2Peices"].erase(3);
       },
       "has no held copy in Plate2Peices"},
      {"a rub tool unbound",
       [this](nlohmann::json& t) {
         (*component(t, "scrub7", "PaintDragNew"))["OnScratchComplete"] = nlohmann::json::array();
       },
       "ToolStep7's OnScratchComplete is not bound to Step7Done"},
      {"a clip short", setLevel("AllClips", nlohmann::json::array({"audio/pour.wav"})),
       "AllClips has 1"},
      {"a drag not listed",
       [this](nlohmann::json& t) {
         auto& drags = levelOf(t)["AllDrags"];
         drags.erase(std::find(drags.begin(), drags.end(), "bottle"));
       },
       "item 'bottle' is missing from AllDrags"},
      {"a rub tool not listed",
       [this](nlohmann::json& t) {
         auto& tools = levelOf(t)["AllDrags2"];
         tools.erase(std::find(tools.begin(), tools.end(), "scrub7"));
       },
       "rub tool 'scrub7' is missing from AllDrags2"},
      {"a looping sound not silenced at the end",
       [this](nlohmann::json& t) {
         for (auto& o : t["objects"][0]["children"])
           if (o["id"] == "grindScene")
             o["components"].push_back({{"type", "AudioSource"}, {"loop", true}});
       },
       "looping sound 'grindScene' is missing from DisableSfxOnCompleteFail"},
      {"a grinder missing a jar",
       [this](nlohmann::json& t) {
         (*component(t, "grinder", "Lvl15GrinderMachine"))["AllJars"].erase(3);
       },
       "AllJars has 3 entries"},
  });
}

}  // namespace
