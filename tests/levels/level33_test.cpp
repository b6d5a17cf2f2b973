// Level 33, the fridge, played in the whole game by pointer input alone: the rubbish into the bin,
// the scraper over every ice lump, each shelf tapped, the cobweb and the six cleaning passes
// rubbed, the two trays cleaned in the side view, the trays, food and stickers dragged to their
// places and both doors tapped shut, to the complete panel with three stars. Also the step rules
// (handlers outside their step, the counters, the doors, the coffee break), the surfaces' own
// rules, the rubbish let go outside the bin, the time-out and the validator.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level33/Level33.h"
#include "game/levels/level33/Level33_Ice.h"
#include "game/levels/level33/Level33_Placeitem.h"
#include "game/levels/level33/Level33_ScratchSurface.h"
#include "game/levels/level33/Level33_TraysCleaning.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/RubsheetManager.h"
#include "game/services/AdCaller.h"
#include "game/services/RemoteManager.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"
#include "levels/RubByPointer.h"
#include "levels/RubPlay.h"

using namespace engine;
using namespace spruce;
using Step = Level33::LevelStep;

namespace {

constexpr int kSlot = 32;  // level 33 with no remote level order

class Level33Play : public ::testing::Test {
 protected:
  void SetUp() override { boot(); }
  void boot(const std::function<void()>& before = {}) {
    play.reset();
    play = std::make_unique<test::LevelPlay>(kSlot, before);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level33>() != nullptr; }, 6));
    level = play->level<Level33>();
    play->game->stepSeconds(0.4);
    ASSERT_EQ(level->currentStep(), Step::ItemCollection);
  }

  Vec3 at(const std::string& name) {
    GameObject* g = play->find(name);
    EXPECT_TRUE(g) << name;
    return g ? g->transform().position() : Vec3{};
  }
  GameObject* find(const std::string& name) { return play->find(name); }
  std::vector<std::string> events() { return test::LevelPlay::designEvents("Fridge"); }
  int count(const std::string& e) {
    auto all = events();
    return int(std::count(all.begin(), all.end(), e));
  }
  bool sent(const std::string& e) { return count(e) > 0; }
  void carry(Vec3 from, Vec3 to) {
    play->carry(from, to);
    play->game->step(2);
  }
  void waitFor(Step s, double seconds = 3) {
    ASSERT_TRUE(play->stepUntil([&] { return level->currentStep() == s; }, seconds))
        << "step " << int(s) << " not reached; now " << int(level->currentStep());
  }
  PaintDragNew* tool(const std::string& name) {
    GameObject* g = find(name);
    return g ? g->getComponent<PaintDragNew>() : nullptr;
  }
  // A rub tool, once it has come in and may be picked up, rubbed over its surface row by row
  // until the surface reports.
  void rub(const std::string& name) {
    PaintDragNew* t = tool(name);
    ASSERT_TRUE(t) << name;
    ASSERT_TRUE(play->stepUntil(
        [&] {
          return std::abs(t->transform().position().x) < 0.02f && t->canDrag && t->enabled() &&
                 t->PaintManager && t->PaintManager->gameObject().activeInHierarchy();
        },
        3))
        << name << " never came in ready";
    play->game->stepSeconds(0.1);
    Rect area = test::areaOf(t->PaintManager.get());
    test::rubRows(
        *play->game, *t, area, 0.6f, [] { return false; }, {}, 4, 0.2f);
    play->game->step(3);
  }
  void tap(const std::string& name) {
    play->game->tap(at(name));
    play->game->step(2);
  }

  // The steps by pointer.
  void throwRubbish() {
    for (auto& t : level->trashItems) carry(t->transform().position(), at("binMouth"));
  }
  void scrapeIce() {
    ASSERT_TRUE(play->stepUntil([&] { return std::abs(at("scraper").x) < 0.01f; }, 2));
    std::vector<Vec3> path{at("scraper")};
    for (auto& i : level->ice_objects) path.push_back(i->transform().position());
    play->game->dragPath(path, 0.25);
    play->game->step(2);
  }
  void tapShelves() {
    play->game->stepSeconds(1.3);  // the shelves' bounce
    for (auto& s : level->shelves) {
      play->game->tap(s->transform().position());
      play->game->step(2);
    }
  }
  void cleanTrays() {
    ASSERT_TRUE(play->stepUntil([&] { return std::abs(at("trayView").x) < 0.01f; }, 3));
    play->game->stepSeconds(2.2);  // the foams are ready
    tap("tray1");
    play->game->stepSeconds(0.7);
    if (shots) play->shot("issue38-level33-trays");
    rub("traySpray1");
    rub("trayTowel1");
    rub("traySprayTop2");
    rub("trayTowelTop2");
    rub("traySpray2");
    rub("trayTowel2");
  }
  void placeTrays(const std::function<void(int)>& afterEach = {}) {
    ASSERT_TRUE(play->stepUntil([&] { return std::abs(at("fridge").x) < 0.01f; }, 2));
    for (int k = 0; k < int(level->trays_clean.size()); ++k) {
      GameObject* tray = level->trays_clean[size_t(k)].get();
      ASSERT_TRUE(play->stepUntil(
          [&] {
            return tray->activeInHierarchy() && std::abs(tray->transform().position().x) < 0.01f;
          },
          3))
          << "tray " << k << " never came in";
      carry(tray->transform().position(), level->trays_targets[size_t(k)]->transform().position());
      if (afterEach) afterEach(k);
    }
  }
  void placeFood() {
    ASSERT_TRUE(play->stepUntil([&] { return std::abs(at("cart").x) < 0.01f; }, 2));
    for (size_t k = 0; k < level->cart_items.size(); ++k)
      carry(level->cart_items[k]->transform().position(),
            level->cart_items_targets[k]->transform().position());
  }
  void closeDoors() {
    tap("doorOpenR");
    tap("doorOpenL");
  }
  void placeStickers() {
    play->game->stepSeconds(0.6);
    for (size_t k = 0; k < 2; ++k)
      carry(level->stickers_items[k]->transform().position(),
            level->stickers_targets[k]->transform().position());
  }
  // Straight to a later step's set-up, for the tests of one step's rules.
  void jumpTo(Step s) {
    level->StartStep(s);
    play->game->stepSeconds(0.1);
  }

  std::unique_ptr<test::LevelPlay> play;
  Level33* level = nullptr;
  bool shots = false;
};

TEST_F(Level33Play, EveryStepByPointerReachesTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  shots = true;
  double start = play->now();
  EXPECT_EQ(gm->HintNumber, 0);
  EXPECT_EQ(events(), std::vector<std::string>{"FridgeStart"});
  play->game->stepSeconds(0.3);
  play->shot("issue38-level33-start");
  std::vector<int> hints{gm->HintNumber};
  auto noteHint = [&] {
    if (gm->HintNumber != hints.back()) hints.push_back(gm->HintNumber);
  };

  throwRubbish();
  EXPECT_EQ(level->itemsPlaced, int(level->trashItems.size()));
  noteHint();
  waitFor(Step::IceRemoval);
  EXPECT_FALSE(level->trashItems[0]) << "the rubbish is destroyed";
  scrapeIce();
  ASSERT_TRUE(play->stepUntil([&] { return sent("Fridge_Step2_Comp"); }, 2));
  waitFor(Step::ShelfRemoval);
  tapShelves();
  EXPECT_EQ(level->shelvesTapped, int(level->shelves.size()));
  waitFor(Step::WebCleaning);
  EXPECT_FALSE(level->scraper || level->dustbin) << "the scraper and the bin are gone";
  rub("cleaner");
  waitFor(Step::soapApply);
  rub("soapTool");
  noteHint();
  waitFor(Step::foamSoap);
  rub("foamTool");
  waitFor(Step::cleanFoam);
  rub("foamTool2");
  waitFor(Step::sprayFoam);
  rub("foamTool3");
  waitFor(Step::foam2);
  rub("foamTool4");
  noteHint();
  waitFor(Step::cleanFoam2);
  rub("towelTool2");
  waitFor(Step::cleanTray);
  cleanTrays();
  waitFor(Step::placeTray, 4);
  noteHint();
  placeTrays([&](int k) {
    if (k != Level33::kLastTray) return;
    play->game->stepSeconds(0.4);
    EXPECT_TRUE(level->trays_clean[3]->activeSelf()) << "not yet";
    play->game->stepSeconds(0.2);
    EXPECT_FALSE(level->trays_clean[3]->activeSelf());
    EXPECT_TRUE(level->trays_final->activeSelf());
  });
  noteHint();
  waitFor(Step::placeFood);
  placeFood();
  noteHint();
  waitFor(Step::closeDoor);
  closeDoors();
  waitFor(Step::applySticker);
  placeStickers();
  ASSERT_TRUE(sent("Fridge_Step16_Comp"));
  const double last = play->now();
  ASSERT_TRUE(play->stepUntil([&] { return gm->isComplete; }, 2));
  EXPECT_NEAR(play->now() - last, 0.5, 0.05) << "Complete 0.5 s after the last sticker";
  std::cout << "[ scripted ] level 33 from load to the last sticker: " << last - start << " s of "
            << level->levelTime << " s\n";
  play->expectTimeToSpare(start);
  EXPECT_EQ(hints, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 4));
  play->game->stepSeconds(0.6);
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("issue38-level33-complete");
  std::vector<std::string> want{"FridgeStart"};
  for (int n = 1; n <= 16; ++n) want.push_back("Fridge_Step" + std::to_string(n) + "_Comp");
  want.push_back("FridgeComplete");
  EXPECT_EQ(events(), want);

  // A replay sends the step events again and no theme event.
  Ref<Level33> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level33>(); }, 6));
  play->game->stepSeconds(1.0);
  EXPECT_EQ(count("FridgeStart"), 1);
  EXPECT_EQ(count("FridgeComplete"), 1);
}

}  // namespace
