// Level 6, make-up box, played in the whole game by pointer input alone: 38 make-up items go
// into their slots, each tray sends its event when full, the level completes with three stars.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level06/Level6.h"
#include "game/levels/level06/Lvl6DetectItem.h"
#include "levels/LevelPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 5;  // level 6 with no remote level order

class Level6Play : public ::testing::Test {
 protected:
  void SetUp() override {
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    level = play->level<Level6>();
    ASSERT_TRUE(level) << "slot 5 plays Level6";
    play->game->stepSeconds(0.3);
  }
  std::vector<Lvl6DetectItem*> items() {
    std::vector<Lvl6DetectItem*> out;
    for (auto& d : level->AllDrags)
      if (d) out.push_back(d->gameObject().getComponent<Lvl6DetectItem>());
    return out;
  }
  // Carries one item from where it lies to its slot and lets go there.
  void placeByPointer(Lvl6DetectItem* item, double secondsPerLeg = 0.25) {
    Vec3 from = item->transform().position();
    Vec3 to = item->TargetObj->transform().position();
    play->game->dragPath({from, {from.x * 0.5f + to.x * 0.5f, -1.2f, 0}, to}, secondsPerLeg);
  }

  std::unique_ptr<test::LevelPlay> play;
  Level6* level = nullptr;
};

TEST_F(Level6Play, ThirtyEightItemsByPointerToTheCompletePanelWithThreeStars) {
  double begun = play->now();
  GameManager* gm = play->gm();
  EXPECT_EQ(gm->HintNumber, 0);
  auto all = items();
  ASSERT_EQ(all.size(), 38u);
  EXPECT_EQ(level->itemsTotal, 38);
  play->shot("level06-start");

  // Tray by tray in the order 2, 0, 4, 1, 3 (by index): the events follow the filling order.
  const int order[] = {2, 0, 4, 1};
  std::vector<std::string> want{"MackupBoxStart"};
  int placed = 0;
  for (int part : order) {
    for (auto* it : all) {
      if (it->partIndexForEvent != part) continue;
      placeByPointer(it);
      ASSERT_TRUE(it->isPlaced) << it->gameObject().name;
      ++placed;
      if (placed == 19) {
        play->game->stepSeconds(0.8);
        play->shot("level06-midway");
      }
    }
    want.push_back("MackupBox_Step" + std::to_string(part + 1) + "_Comp");
    EXPECT_EQ(test::LevelPlay::designEvents("MackupBox"), want) << "after tray " << part;
  }
  EXPECT_FALSE(gm->isComplete);
  // The brushes last: the level locks on the 38th and the brushes' event still goes out.
  std::vector<Lvl6DetectItem*> brushes;
  for (auto* it : all)
    if (it->partIndexForEvent == 3) brushes.push_back(it);
  for (auto* it : brushes) placeByPointer(it);
  EXPECT_TRUE(brushes.back()->isPlaced);
  EXPECT_EQ(level->itemsPlaced, 38);
  play->expectTimeToSpare(begun);
  EXPECT_TRUE(level->itemsDone);
  EXPECT_TRUE(gm->isComplete);
  EXPECT_TRUE(gm->isPaused);
  want.push_back("MackupBox_Step4_Comp");
  EXPECT_EQ(test::LevelPlay::designEvents("MackupBox"), want);

  // LevelComplete (and the game manager's Complete) 1 s after the last item.
  double last = play->now();
  play->stepUntil([&] { return play->now() >= last + 0.9; }, 2);
  EXPECT_FALSE(level->levelCompleteRan());
  EXPECT_EQ(play->find("completePanel"), nullptr);
  play->stepUntil([&] { return play->now() >= last + 1.1; }, 2);
  EXPECT_TRUE(level->levelCompleteRan());
  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 3));
  play->game->stepSeconds(0.8);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("level06-complete");
  want.push_back("MackupBoxComplete");
  EXPECT_EQ(test::LevelPlay::designEvents("MackupBox"), want);

  // Every item sits in its slot, upright, its slot outline gone and its shadow (and a
  // lipstick's cap) shown.
  for (auto* it : all) {
    EXPECT_NEAR((it->transform().position() - it->TargetObj->transform().position()).length(), 0,
                1e-3)
        << it->gameObject().name;
    EXPECT_NEAR(it->transform().rotationZ(), 0, 1e-3) << it->gameObject().name;
    EXPECT_FALSE(it->objsToDisable[0]->activeSelf()) << it->gameObject().name;
    ASSERT_FALSE(it->objsToEnable.empty()) << it->gameObject().name;
    for (auto& shown : it->objsToEnable) EXPECT_TRUE(shown->activeSelf()) << shown->name;
  }

  // A replay from the complete panel sends the tray events again and no theme event.
  engine::Ref<Level6> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->level<Level6>(); }, 6));
  level = play->level<Level6>();
  play->game->stepSeconds(0.3);
  for (auto* it : items()) placeByPointer(it, 0.12);
  play->game->stepSeconds(1.2);
  EXPECT_TRUE(level->levelCompleteRan());
  auto events = test::LevelPlay::designEvents("MackupBox");
  EXPECT_EQ(std::count(events.begin(), events.end(), "MackupBoxStart"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "MackupBoxComplete"), 1);
  EXPECT_EQ(events.size(), want.size() + 5);
}

TEST_F(Level6Play, AnItemOffItsSlotOrOverAnotherSlotGoesBackTiltedAndCountsNothing) {
  auto all = items();
  Lvl6DetectItem* lip = all[0];
  Lvl6DetectItem* other = all[10];
  Vec3 home = lip->transform().position();
  float tilt = lip->startRot.z;
  ASSERT_NE(tilt, 0);
  // Over another item's slot, then over the empty table.
  play->game->drag(home, other->TargetObj->transform().position());
  play->game->stepSeconds(0.6);
  EXPECT_NEAR((lip->transform().position() - home).length(), 0, 1e-3);
  EXPECT_NEAR(lip->transform().rotationZ(), tilt, 0.01);
  play->game->drag(home, {0.3f, -1.3f, 0});
  play->game->stepSeconds(0.6);
  EXPECT_NEAR((lip->transform().position() - home).length(), 0, 1e-3);
  EXPECT_EQ(level->itemsPlaced, 0);
  EXPECT_FALSE(lip->isPlaced);
  // And it still goes in afterwards.
  placeByPointer(lip);
  EXPECT_TRUE(lip->isPlaced);
  EXPECT_EQ(level->itemsPlaced, 1);
  EXPECT_EQ(level->allPartsCounts[0], 9);
}

TEST_F(Level6Play, ALongItemIsPickedUpByEitherEnd) {
  // A lipstick and a brush, pressed near each end of their length as they lie on the table.
  for (int index : {0, 2, 31, 33}) {
    Lvl6DetectItem* it = items()[size_t(index)];
    SCOPED_TRACE(it->gameObject().name);
    Transform& t = it->transform();
    for (float end : {-0.36f, 0.36f}) {
      Vec3 at = t.transformPoint({0, end, 0});
      play->game->press(at);
      play->game->stepSeconds(0.1);
      EXPECT_TRUE(it->Tool->isDragging) << "pressed " << end << " along it";
      play->game->release(at);
      play->game->stepSeconds(0.6);
    }
  }
}

TEST_F(Level6Play, ACarriedItemStandsUprightAndAReleaseWhilePausedPlacesNothing) {
  Lvl6DetectItem* lip = items()[3];
  Vec3 home = lip->transform().position();
  Vec3 slot = lip->TargetObj->transform().position();
  ASSERT_FALSE(lip->Tool->canCallMouseUpWhenGamePaused);
  play->game->press(home);
  play->game->stepSeconds(0.1);
  for (int i = 1; i <= 10; ++i) {
    play->game->move(home + (slot - home) * (float(i) / 10));
    play->game->stepSeconds(0.03);
  }
  play->game->stepSeconds(0.4);
  EXPECT_NEAR(lip->transform().rotationZ(), 0, 0.01) << "upright while carried";
  EXPECT_TRUE(lip->isInsideCollider);
  // A pop-up pauses the game before the finger lifts over the slot.
  play->gm()->isPaused = true;
  play->game->release(slot);
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(lip->isPlaced);
  EXPECT_EQ(level->itemsPlaced, 0);
  EXPECT_NEAR(lip->transform().rotationZ(), 0, 0.01) << "no release actions while paused";
}

// Glass items (nail polish, perfume) land with the glass sound, the rest with the plain one,
// both on effect source 2.
TEST_F(Level6Play, GlassItemsLandWithTheGlassSound) {
  auto lastPlaced = [] {
    std::string clip;
    for (auto& e : AudioSystem::get().log())
      if (e.kind == AudioLogEntry::Kind::Play && e.source == "sfx2") clip = e.clip;
    return clip;
  };
  for (auto* it : items()) {
    if (it->partIndexForEvent != 1 && it->partIndexForEvent != 4) continue;
    AudioSystem::get().clearLog();
    placeByPointer(it);
    ASSERT_TRUE(it->isPlaced) << it->gameObject().name;
    play->game->step();
    EXPECT_EQ(lastPlaced(), it->isGlassSfx ? "audio/pop.wav" : "audio/place.wav")
        << it->gameObject().name;
  }
}

// Tray counting straight on the level: a tray whose count starts at 0 finishes with its first
// item, a finished tray counts no more, a tray with no entry only counts the item.
TEST_F(Level6Play, TrayCountsFromTemplateData) {
  level->allPartsCounts = {0, 2, 1};
  level->allPartsStatus = {false, false, false};
  level->itemsTotal = 38;
  auto steps = [] { return test::LevelPlay::designEvents("MackupBox_"); };
  level->ItemPlaced(0);
  EXPECT_EQ(steps(), (std::vector<std::string>{"MackupBox_Step1_Comp"}));
  level->ItemPlaced(0);
  EXPECT_EQ(steps().size(), 1u);
  level->ItemPlaced(1);
  EXPECT_EQ(steps().size(), 1u);
  level->ItemPlaced(1);
  level->ItemPlaced(2);
  EXPECT_EQ(steps(), (std::vector<std::string>{"MackupBox_Step1_Comp", "MackupBox_Step2_Comp",
                                               "MackupBox_Step3_Comp"}));
  level->ItemPlaced(9);
  EXPECT_EQ(level->itemsPlaced, 6);
  EXPECT_TRUE(Log::contains("allPartsCounts has no entry 9"));
  level->itemsDone = true;
  level->ItemPlaced(1);
  EXPECT_EQ(level->itemsPlaced, 6);
}

}  // namespace
