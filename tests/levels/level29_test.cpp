// Level 29, vegetables, played in the whole game by pointer input alone: the rate-us pop-up of
// the first play answered, the plug into the drain, the tap on, six vegetables washed in the
// sink, then each carried to the board, peeled, cut with the knife (sharpened once) and its
// peel and pieces carried off, to the complete panel with three stars. Also the sink's, the
// peeler's and the knife's own rules, and the validator's checks on the shipped template.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level29/Knife_Controller.h"
#include "game/levels/level29/Level29.h"
#include "game/levels/level29/Level29CutItem.h"
#include "game/levels/level29/Level29_Bin.h"
#include "game/levels/level29/Lvl29FadeItem.h"
#include "game/levels/level29/Lvl29PlaceItem.h"
#include "game/levels/level29/Lvl29TapTo.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/RubsheetManager.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 28;  // level 29 with no remote level order
const std::vector<std::string> kVeg = {"onion",  "tomato",   "chillies",
                                       "carrot", "capsicum", "radish"};

class Level29Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level29>() != nullptr; }, 6));
    level = play->level<Level29>();
    ASSERT_TRUE(level);
    play->game->stepSeconds(0.2);
  }
  // Any object of the level by name, switched on or not.
  GameObject* find(const std::string& n) {
    for (Transform* t : level->gameObject().getComponentsInChildren<Transform>(true))
      if (t->gameObject().name == n) return &t->gameObject();
    return play->find(n);
  }
  Vec3 pos(const std::string& n) { return find(n)->transform().position(); }
  Lvl29PlaceItem* item(const std::string& n) { return find(n)->getComponent<Lvl29PlaceItem>(); }
  Lvl29FadeItem* peelOf(const std::string& v) {
    return find(v + "Board")->getComponent<Lvl29FadeItem>();
  }
  Level29CutItem* cutOf(const std::string& v) {
    return find(v + "Board")->getComponent<Level29CutItem>();
  }
  PaintDragNew* peeler() { return find("peeler")->getComponent<PaintDragNew>(); }
  Knife_Controller* knife() { return find("knife")->getComponent<Knife_Controller>(); }
  std::vector<std::string> events() { return test::LevelPlay::designEvents("VegCut"); }
  bool rateUsOpen() {
    GameObject* p = find("rateUsPanel");
    return p && p->activeInHierarchy();
  }
  void closeRateUs() {
    ASSERT_TRUE(rateUsOpen()) << "level number 29 asks for a rating on its first play";
    play->game->tapScreen(test::referencePointOf(find("CloseRateUsX")));
    ASSERT_TRUE(play->stepUntil([&] { return !rateUsOpen(); }, 1.5));
    play->game->stepSeconds(0.3);
  }
  void plugIn() {
    Vec3 from = pos("plug"), to = pos("drainTarget");
    play->game->dragPath({from, {(from.x + to.x) / 2, 2.2f, 0}, to}, 0.25);
    play->game->stepSeconds(0.7);
  }
  void tapTheTap() {
    play->game->tap(pos(find("tapOn")->activeSelf() ? "tapOn" : "tapOff") + Vec3{0.3f, 0, 0});
    play->game->step();
  }
  void fillSink() {
    plugIn();
    tapTheTap();
    play->game->stepSeconds(2.3);
  }
  // From the counter into the basin, let go over the vegetable's own spot.
  void dropInSink(const std::string& v) {
    Vec3 from = pos(v);
    Vec3 to = pos(v + "Sink");
    play->game->dragPath({from, {from.x, 0.9f, 0}, to}, 0.2);
    play->game->step();
  }
  bool washed(const std::string& v) {
    Lvl29PlaceItem* p = item(v);
    return p->newTargetSet && !p->isPlaced && p->TargetObj == level->CuttingBoardTarget;
  }
  void toBoard(const std::string& v) {
    Vec3 from = pos(v);
    play->game->dragPath({from, {from.x, 0.2f, 0}, pos("boardZone")}, 0.25);
    play->game->stepSeconds(0.2);
  }
  // The peeler drawn back and forth over the skin, row by row, then let go; `shotName`, when
  // given, is taken halfway with the peeler still held.
  void peel(const std::string& v, const std::string& shotName = "") {
    Vec3 c = pos(v + "Board");
    // Held by its blade, the peeler's tip sits 0.05 above the finger.
    Vec3 at = pos("peeler") + Vec3{0, 0.45f, 0};
    play->game->press(at);
    play->game->step();
    const int rows = 9;
    for (int row = 0; row < rows; ++row) {
      float y = c.y - 0.62f + 0.14f * float(row) - 0.05f;
      for (float x : {c.x - 0.62f, c.x + 0.62f}) {
        Vec3 to{x, y, 0};
        for (int i = 1; i <= 7; ++i) {
          float u = float(i) / 7.0f;
          play->game->move(at + (to - at) * u);
          play->game->step();
        }
        at = to;
      }
      if (row == rows / 2 && !shotName.empty()) play->shot(shotName);
    }
    play->game->release(at);
    play->game->stepSeconds(0.8);
  }
  void sharpen() {
    play->game->tap(pos("sharpSpot"));
    ASSERT_TRUE(
        play->stepUntil([&] { return knife()->isCleaned && knife()->BasicDrag_->canDrag; }, 4));
    play->game->stepSeconds(0.1);
  }
  // The knife laid over the vegetable and let go: on its way home it leaves the vegetable.
  void cut(const std::string& v) {
    Vec3 home = pos("knife");
    play->game->dragPath({home, {home.x - 0.8f, -0.4f, 0}, pos(v + "Board")}, 0.25);
    play->game->stepSeconds(0.1);
  }
  void waitForPieces(const std::string& v) {
    ASSERT_TRUE(play->stepUntil([&] { return find(v + "Pieces")->activeSelf(); }, 3)) << v;
    play->game->stepSeconds(0.1);
  }
  void peelToBin(const std::string& v) {
    Vec3 from = pos(v + "Peel");
    play->game->dragPath({from, {from.x + 0.4f, -2.3f, 0}, pos("binZone")}, 0.25);
    play->game->stepSeconds(0.5);
  }
  void piecesToDish(const std::string& v, int k) {
    Vec3 from = pos(v + "Pieces");
    Vec3 to = pos(item(v + "Pieces")->TargetObj->name);
    (void)k;
    play->game->dragPath({from, {(from.x + to.x) / 2, -2.2f, 0}, to}, 0.25);
    play->game->step();
  }

  std::unique_ptr<test::LevelPlay> play;
  Level29* level = nullptr;
};

TEST_F(Level29Play, SixVegetablesWashedPeeledCutAndCarriedByPointerReachTheCompletePanel) {
  GameManager* gm = play->gm();
  const double start = play->now();
  closeRateUs();
  EXPECT_EQ(gm->HintNumber, 0);
  play->shot("issue35-start");

  fillSink();
  EXPECT_TRUE(level->isWaterActive);
  EXPECT_EQ(events(), (std::vector<std::string>{"VegCutStart", "VegCut_Step1_Comp"}));

  // Washing order: as they lie on the counter.
  for (const auto& v : kVeg) {
    dropInSink(v);
    ASSERT_TRUE(item(v)->isPlaced) << v << " is in the water";
    EXPECT_FALSE(find(v + "Sink")->activeSelf());
  }
  ASSERT_TRUE(play->stepUntil([&] { return washed(kVeg.back()); }, 2.5));
  play->game->stepSeconds(0.5);  // the last dirt fades
  EXPECT_EQ(gm->HintNumber, 1);
  for (const auto& v : kVeg) {
    EXPECT_FALSE(find(v + "Dirt")->activeSelf()) << v << "'s dirt is washed off";
    EXPECT_TRUE(washed(v)) << v;
    EXPECT_NEAR(item(v)->Tool->startPos.x, pos(v + "Sink").x, 1e-3)
        << v << " lives in the sink now";
  }
  std::vector<std::string> want{"VegCutStart", "VegCut_Step1_Comp"};
  for (char c = 'a'; c <= 'f'; ++c) want.push_back(std::string("VegCut_Step2") + c + "_Comp");
  EXPECT_EQ(events(), want);

  // Cutting order differs from washing order: the level keeps no global order.
  const std::vector<int> order{3, 0, 1, 2, 5, 4};
  bool first = true;
  for (int k : order) {
    const std::string& v = kVeg[size_t(k)];
    const std::string letter(1, char('a' + k));
    toBoard(v);
    ASSERT_FALSE(find(v)->activeSelf()) << v << " gives way to its board form";
    ASSERT_TRUE(find(v + "Board")->activeSelf()) << v;
    EXPECT_FALSE(find("boardZone")->activeSelf()) << "one vegetable on the board at a time";
    EXPECT_EQ(gm->HintNumber, first ? 2 : 3);
    play->game->stepSeconds(1.1);  // the skin is ready and the whole picture gone
    // Peels with waits between them: the peeler, re-armed on the spare, stays usable.
    peel(v, first ? "issue35-peeling" : "");
    ASSERT_TRUE(play->stepUntil([&] { return peelOf(v)->fadeCompleted; }, 2)) << v << " is peeled";
    EXPECT_EQ(peeler()->PaintManager, level->rubsheetManager2) << "the peeler holds the spare";
    play->game->stepSeconds(3.0);
    EXPECT_FALSE(peeler()->isDone) << "re-armed and not used up on the spare";
    if (first) {
      EXPECT_FALSE(knife()->BasicDrag_->enabled()) << "the knife waits for the sharpener";
      sharpen();
    }
    cut(v);
    if (first) {
      play->game->stepSeconds(0.6);
      play->shot("issue35-cutting");
    }
    waitForPieces(v);
    if (first) play->shot("issue35-pieces");
    EXPECT_FALSE(find(v + "Board")->activeSelf());
    EXPECT_TRUE(find(v + "Peel")->activeSelf());
    EXPECT_EQ(gm->HintNumber, 3);
    EXPECT_TRUE(knife()->isCleaned && knife()->BasicDrag_->canDrag) << "sharp and free again";
    play->game->stepSeconds(0.3);
    EXPECT_NEAR(find("knife")->transform().localPosition().x, knife()->s_pos_knife.x, 1e-3);
    EXPECT_EQ(events().back(), "VegCut_Step3" + letter + "_Comp");
    peelToBin(v);
    ASSERT_TRUE(item(v + "Peel")->isPlaced) << v << "'s peel is in the bin";
    ASSERT_TRUE(play->stepUntil([&] { return find("binZone")->activeSelf(); }, 1))
        << "the bin takes the next peel";
    const bool last = k == order.back();
    const int countBefore = level->completeCounter;
    piecesToDish(v, k);
    ASSERT_TRUE(item(v + "Pieces")->isPlaced) << v << "'s pieces are in their dish";
    EXPECT_EQ(level->completeCounter, countBefore + 1);
    EXPECT_EQ(events()[events().size() - (last ? 2 : 1)], "VegCut_Step4" + letter + "_Comp");
    if (last) {
      EXPECT_TRUE(level->levelCompleteRan()) << "the sixth count completes at once";
      EXPECT_TRUE(gm->isComplete);
    } else {
      EXPECT_FALSE(level->levelCompleteRan());
      EXPECT_TRUE(find("boardZone")->activeSelf()) << "the board takes the next vegetable";
      play->game->stepSeconds(0.6);
      EXPECT_TRUE(find(v + "Final")->getComponent<SpriteRenderer>()->enabled());
    }
    first = false;
  }
  std::cout << "[ scripted ] level 29 from load to the last pieces: " << play->now() - start
            << " s\n";
  play->expectTimeToSpare(start);

  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 4));
  play->game->stepSeconds(0.8);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("issue35-complete");
  auto all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "VegCutStart"), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), "VegCutComplete"), 1);
  EXPECT_EQ(all.back(), "VegCutComplete");
  std::vector<std::string> cuts;
  for (auto& e : all)
    if (e.rfind("VegCut_Step3", 0) == 0 || e.rfind("VegCut_Step4", 0) == 0) cuts.push_back(e);
  std::vector<std::string> wantCuts;
  for (int k : order) {
    wantCuts.push_back(std::string("VegCut_Step3") + char('a' + k) + "_Comp");
    wantCuts.push_back(std::string("VegCut_Step4") + char('a' + k) + "_Comp");
  }
  EXPECT_EQ(cuts, wantCuts);

  // A replay asks for no rating and sends no theme event again.
  Ref<Level29> played = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !played && play->levelInView<Level29>(); }, 6));
  level = play->level<Level29>();
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(rateUsOpen());
  all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "VegCutStart"), 1);
}

// The tap does nothing before the plug is in; off with the plug in, the sink keeps its water;
// vegetables wait until the water has faded in, 2.15 s after the tap.
TEST_F(Level29Play, TheTapNeedsThePlugAndTheVegetablesWaitForTheWater) {
  closeRateUs();
  tapTheTap();
  play->game->stepSeconds(1.2);
  EXPECT_FALSE(level->isWaterActive);
  EXPECT_FALSE(find("tapOn")->activeSelf());
  EXPECT_EQ(events(), (std::vector<std::string>{"VegCutStart"}));

  plugIn();
  EXPECT_FALSE(level->lid_drag->enabled()) << "the plug is locked in";
  const double on = play->now();
  tapTheTap();
  EXPECT_TRUE(level->isWaterActive);
  BasicDrag* carrot = level->vegetables[3].get();
  play->stepUntil([&] { return play->now() >= on + 2.05; }, 3);
  EXPECT_FALSE(carrot->canDrag) << "the water is still coming in";
  Vec3 before = carrot->transform().position();
  play->game->drag(before, before + Vec3{0, 0.6f, 0}, 0.1);
  EXPECT_NEAR(carrot->transform().position().y, before.y, 1e-3);
  play->stepUntil([&] { return play->now() >= on + 2.25; }, 1);
  EXPECT_TRUE(carrot->canDrag);

  play->game->stepSeconds(1.0);
  tapTheTap();  // off
  play->game->stepSeconds(1.5);
  EXPECT_FALSE(find("tapStream")->activeSelf());
  EXPECT_TRUE(find("tapOff")->activeSelf());
  EXPECT_TRUE(level->isWaterActive) << "the plug keeps the water in";
  EXPECT_TRUE(find("sinkWater")->activeSelf());
}

// The plug's own rule (in play the level locks it): leaving the drain turns the tap off and the
// sink drains over 1 s after 0.25 s.
TEST_F(Level29Play, PullingThePlugOutTurnsTheTapOffAndDrains) {
  closeRateUs();
  Lvl29PlaceItem* plug = level->lidDetect.get();
  plug->isInsideCollider = true;  // in the drain, not yet placed
  level->TapOn();
  play->game->stepSeconds(2.3);
  ASSERT_TRUE(level->isWaterActive);
  plug->isInsideCollider = false;
  plug->onTriggerExit2D(*find("drainTarget")->getComponent<Collider2D>());
  EXPECT_FALSE(level->isWaterActive);
  EXPECT_FALSE(find("tapOn")->activeSelf());
  play->game->stepSeconds(0.2);
  EXPECT_TRUE(find("sinkWater")->activeSelf());
  play->game->stepSeconds(1.2);
  EXPECT_FALSE(find("sinkWater")->activeSelf()) << "drained";
}

// A wash within 1.1 s of the first sends the wash event again, as the rule has it; after the
// vegetable is aimed at the board no wash counts.
TEST_F(Level29Play, AWashTwiceWithinItsTimeSendsTwiceAndNoneAfter) {
  closeRateUs();
  fillSink();
  dropInSink("tomato");
  Lvl29PlaceItem* tomato = item("tomato");
  play->game->stepSeconds(0.5);
  tomato->ObjectCleaned();
  play->game->stepSeconds(1.2);
  auto all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "VegCut_Step2b_Comp"), 2);
  play->game->stepSeconds(1.0);
  tomato->ObjectCleaned();
  play->game->stepSeconds(1.5);
  all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "VegCut_Step2b_Comp"), 2);
  EXPECT_EQ(tomato->stepToMove, 0) << "the second wash spent the board step too";
}

// One press per second of real time, also while the game clock is stopped.
TEST_F(Level29Play, AButtonTakesOnePressPerSecondOfRealTimeAlsoWithTheClockStopped) {
  closeRateUs();
  auto* tap = find("tapOff")->getComponent<Lvl29TapTo>();
  int raised = 0;
  tap->OnCompleteEvent.addListener([&] { ++raised; });
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    play->game->stepSeconds(1.1);
    Time::setTimeScale(scale);
    const int before = raised;
    tap->onPointerDown();
    play->game->stepSeconds(0.9);
    tap->onPointerDown();
    EXPECT_EQ(raised, before + 1);
    play->game->stepSeconds(0.15);
    tap->onPointerDown();
    EXPECT_EQ(raised, before + 2);
    Time::setTimeScale(1);
  }
  play->gm()->isPaused = true;
  play->game->stepSeconds(1.1);
  const int before = raised;
  tap->onPointerDown();
  EXPECT_EQ(raised, before) << "not while paused";
  play->gm()->isPaused = false;
}

// The knife cuts only when it is sharp, let go, and leaving a peeled vegetable; the sharpener
// works once and never while paused.
TEST_F(Level29Play, TheKnifeCutsOnlyWhenSharpReleasedAndLeavingAPeeledVegetable) {
  closeRateUs();
  fillSink();
  dropInSink("carrot");
  ASSERT_TRUE(play->stepUntil([&] { return washed("carrot"); }, 3));
  toBoard("carrot");
  play->game->stepSeconds(1.1);
  Level29CutItem* c = cutOf("carrot");
  Collider2D& knifeCollider = *find("knife")->getComponent<Collider2D>();

  c->onTriggerExit2D(knifeCollider);
  EXPECT_FALSE(c->isCutCompletd) << "blunt";

  play->gm()->isPaused = true;
  knife()->MoveToSharper();
  EXPECT_FALSE(knife()->isSharped) << "not while paused";
  play->gm()->isPaused = false;
  sharpen();
  const Vec3 home = find("knife")->transform().localPosition();
  knife()->MoveToSharper();
  play->game->stepSeconds(0.6);
  EXPECT_NEAR(find("knife")->transform().localPosition().x, home.x, 1e-3) << "only once";

  // Over the unpeeled carrot, let go: nothing.
  cut("carrot");
  play->game->stepSeconds(1.0);
  EXPECT_FALSE(c->isCutCompletd) << "not peeled";

  peelOf("carrot")->CompletePealing();
  c->mouseDown();
  c->onTriggerExit2D(knifeCollider);
  EXPECT_FALSE(c->isCutCompletd) << "held";
  c->mouseUp();
  cut("carrot");
  waitForPieces("carrot");
  EXPECT_TRUE(c->isCutCompletd);
}

// The fade at the limit and the tool's own completion may both end a peel: the first acts.
TEST_F(Level29Play, APeelEndsOnceAndTheSoundStaysQuietWhilePaused) {
  closeRateUs();
  fillSink();
  dropInSink("onion");
  ASSERT_TRUE(play->stepUntil([&] { return washed("onion"); }, 3));
  toBoard("onion");
  play->game->stepSeconds(1.1);
  Lvl29FadeItem* p = peelOf("onion");
  ASSERT_EQ(peeler()->PaintManager, p->PaintManager) << "the onion's skin is handed over";

  // Held on the vegetable: the peel sound, at most one every 0.45 s.
  auto peelSounds = [] {
    int n = 0;
    for (auto& e : AudioSystem::get().log())
      if (e.kind == AudioLogEntry::Kind::Play && e.clip == "audio/peel.wav") ++n;
    return n;
  };
  Vec3 grip = pos("peeler") + Vec3{0, 0.45f, 0};
  Vec3 on = pos("onionBoard") + Vec3{0.45f, 0.3f, 0};  // on the skin's edge, hardly peeling
  play->game->press(grip);
  for (int i = 1; i <= 20; ++i) {
    play->game->move(grip + (on - grip) * (float(i) / 20.0f));
    play->game->step();
  }
  AudioSystem::get().clearLog();
  play->game->step(70);
  EXPECT_EQ(peelSounds(), 3) << "three in 70 frames";
  // Time runs out with the peeler still on the vegetable: the game ends the hold where it is,
  // and nothing buzzes under the revive offer.
  play->gm()->timeLeft = 1;
  ASSERT_TRUE(play->stepUntil([&] { return play->find("revivePanel") != nullptr; }, 4));
  AudioSystem::get().clearLog();
  play->game->stepSeconds(2);
  EXPECT_EQ(peelSounds(), 0) << "a peel sound under the revive offer";
  play->game->release(on);
  play->game->step();

  p->CompletePealing();
  EXPECT_TRUE(p->fadeCompleted);
  EXPECT_EQ(peeler()->PaintManager, level->rubsheetManager2);
  peeler()->PaintManager = {};
  p->CompletePealing();
  EXPECT_FALSE(peeler()->PaintManager) << "the second call did nothing";
}

// An item let go under the revive offer is not placed (the time-out refuses it).
TEST_F(Level29Play, AnItemLetGoUnderTheReviveOfferIsNotPlaced) {
  closeRateUs();
  Vec3 from = pos("plug"), to = pos("drainTarget");
  play->game->press(from);
  for (int i = 1; i <= 20; ++i) {
    play->game->move(from + (to - from) * (float(i) / 20.0f));
    play->game->step();
  }
  play->gm()->timeLeft = 1;
  ASSERT_TRUE(play->stepUntil([&] { return play->find("revivePanel") != nullptr; }, 4));
  play->game->release(to);
  play->game->stepSeconds(1.0);
  EXPECT_FALSE(level->lidDetect->isPlaced);
  EXPECT_TRUE(find("drainTarget")->activeSelf());
}

// Counts after the sixth ask for the finish again; it runs once.
TEST_F(Level29Play, ASeventhCountCompletesNoMore) {
  closeRateUs();
  for (int i = 0; i < 7; ++i) level->AddCompleteCounter();
  play->game->stepSeconds(0.5);
  auto all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "VegCutComplete"), 1);
  EXPECT_TRUE(level->levelCompleteRan());
}

class Level29Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    test::LevelTemplateTest::SetUp();
    load(29);
  }
};

TEST_F(Level29Template, TheShippedTemplateIsClean) {
  EXPECT_EQ(problems(shipped), std::vector<std::string>{});
}

TEST_F(Level29Template, EachDamageIsReported) {
  struct Case {
    std::string what;
    std::function<void(nlohmann::json&)> damage;
    std::string reported;
  };
  const std::vector<Case> cases = {
      {"two pieces with one letter",
       [&](nlohmann::json& t) {
         (*component(t, "tomatoPieces", "Lvl29PlaceItem"))["eventIndex"] = 0;
       },
       "vegetable b has 0 final pieces"},
      {"a cut with a bad letter",
       [&](nlohmann::json& t) {
         (*component(t, "radishBoard", "Level29CutItem"))["eventIndex"] = 9;
       },
       "is not 0-5"},
      {"a vegetable draggable at start",
       [&](nlohmann::json& t) { (*component(t, "carrot", "BasicDrag"))["canDrag"] = true; },
       "must not be draggable"},
      {"two vegetables in one sink zone",
       [&](nlohmann::json& t) {
         (*component(t, "onion", "Lvl29PlaceItem"))["TargetObj"] = "tomatoSink";
       },
       "shares its sink zone"},
      {"pieces that do not count",
       [&](nlohmann::json& t) {
         (*component(t, "onionPieces", "Lvl29PlaceItem"))["OnCompleteEvent"] =
             nlohmann::json::array();
       },
       "must give exactly one completion count"},
      {"a peel that counts",
       [&](nlohmann::json& t) {
         (*component(t, "onionPeel", "Lvl29PlaceItem"))["OnCompleteEvent"].push_back(
             {{"target", "level"}, {"method", "AddCompleteCounter"}});
       },
       "gives a completion count"},
      {"a peel that leaves the bin shut",
       [&](nlohmann::json& t) {
         (*component(t, "capsicumPeel", "Lvl29PlaceItem"))["OnCompleteEvent"] =
             nlohmann::json::array();
       },
       "must show the bin's zone again"},
      {"the water sound not silenced",
       [&](nlohmann::json& t) {
         (*component(t, "level", "Level29"))["DisableSfxOnCompleteFail"] = nlohmann::json::array();
       },
       "waterClip is not in DisableSfxOnCompleteFail"},
      {"one ripple",
       [&](nlohmann::json& t) { (*component(t, "ripples", "WaveAnim"))["Waves"] = {"ripple0"}; },
       "WaveAnim.Waves has 1 entries"},
      {"the spare taking input",
       [&](nlohmann::json& t) {
         (*component(t, "spareSurface", "RubsheetManager"))["InputEnabled"] = true;
       },
       "the spare surface must start with its input off"},
      {"the knife free at start",
       [&](nlohmann::json& t) { (*component(t, "knife", "BasicDrag"))["canDrag"] = true; },
       "the knife must not be draggable"},
      {"pieces that need washing",
       [&](nlohmann::json& t) {
         (*component(t, "tomatoPieces", "Lvl29PlaceItem"))["objectCleaned"] = false;
       },
       "must start objectCleaned"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    nlohmann::json t = shipped;
    c.damage(t);
    EXPECT_TRUE(reports(t, c.reported));
  }
}

}  // namespace
