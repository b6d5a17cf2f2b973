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

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/level33/Level33.h"
#include "game/levels/level33/Level33_Ice.h"
#include "game/levels/level33/Level33_Placeitem.h"
#include "game/levels/level33/Level33_ScratchSurface.h"
#include "game/levels/level33/Level33_Shelf.h"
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
  play->game->stepSeconds(1.1);
  play->shot("issue38-level33-web");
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
  play->game->stepSeconds(0.6);
  play->shot("issue38-level33-cart");
  placeFood();
  noteHint();
  waitFor(Step::closeDoor);
  play->game->stepSeconds(0.6);
  // The cart has left; the food without a settled picture stays where it was put.
  GameObject* juice = level->cart_items[4].get();
  EXPECT_TRUE(juice->activeInHierarchy());
  EXPECT_NEAR(juice->transform().position().x,
              level->cart_items_targets[4]->transform().position().x, 0.05f);
  EXPECT_FALSE(level->cart_items[0]->activeSelf()) << "the milk gave way to its settled picture";
  EXPECT_TRUE(level->cart_animation[0]->activeSelf());
  closeDoors();
  waitFor(Step::applySticker);
  play->game->stepSeconds(0.6);
  play->shot("issue38-level33-stickers");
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

// Each handler called outside its own step changes nothing: no step event, no counter, no hint,
// the step stays, and nothing of the scene moves on.
TEST_F(Level33Play, EachHandlerOutsideItsStepChangesNothing) {
  struct Case {
    const char* name;
    std::function<void()> call;
  };
  std::vector<Case> cases{
      {"IceCleaned", [&] { level->IceCleaned(); }},
      {"ScrapeComplete", [&] { level->ScrapeComplete(); }},
      {"OnShelfTapped", [&] { level->OnShelfTapped(*level->shelves[0]); }},
      {"WebCleanComplete", [&] { level->WebCleanComplete(); }},
      {"SoapApplyComplete", [&] { level->SoapApplyComplete(); }},
      {"SoapFoamComplete", [&] { level->SoapFoamComplete(); }},
      {"SoapFoamCleanComplete", [&] { level->SoapFoamCleanComplete(); }},
      {"SprayFoamCleanComplete", [&] { level->SprayFoamCleanComplete(); }},
      {"Foam2CleanComplete", [&] { level->Foam2CleanComplete(); }},
      {"Towel2CleanComplete", [&] { level->Towel2CleanComplete(); }},
      {"TrayCleaningComplete", [&] { level->TrayCleaningComplete(); }},
      {"DoorClosed_R", [&] { level->DoorClosed_R(); }},
      {"DoorClosed_L", [&] { level->DoorClosed_L(); }},
      {"PlaceTrays", [&] { level->PlaceTrays(); }},
      {"PlaceFood", [&] { level->PlaceFood(); }},
      {"PlaceStickers", [&] { level->PlaceStickers(); }},
      {"a tray's drop in the rubbish step",
       [&] { level->OnItemPlaced(*Level33::placeitemOf(level->trays_clean[0]), "trash"); }},
      {"a piece of rubbish of another type",
       [&] { level->OnItemPlaced(*Level33::placeitemOf(level->trashItems[0]), "food"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.call();
    play->game->stepSeconds(0.7);
    EXPECT_EQ(events(), std::vector<std::string>{"FridgeStart"});
    EXPECT_EQ(level->currentStep(), Step::ItemCollection);
    EXPECT_EQ(play->gm()->HintNumber, 0);
    EXPECT_EQ(level->itemsPlaced + level->shelvesTapped + level->iceCleaned + level->trayPlaced +
                  level->foodPlaced + level->doorClosed + level->stickerApplied,
              0);
    EXPECT_TRUE(level->shelves[0]->activeSelf());
    EXPECT_TRUE(level->door_open_r->activeSelf() && level->door_open_l->activeSelf());
    EXPECT_FALSE(level->trays_clean[0]->activeSelf());
  }
}

// The counters end their step on the call that reaches their list's length, once: N lumps,
// foods or stickers on the N-th call, the trays on the call after the last tray came in (the
// step's own start is the first). A call past it sends nothing and starts nothing again.
TEST_F(Level33Play, EachCounterEndsItsStepOnceOnTheCallThatReachesItsLength) {
  struct Case {
    const char* name;
    Step step;
    std::function<size_t()> calls;  // how many calls end the step, counting the step's own
    size_t madeByTheStep;
    std::function<void()> call;
    const char* event;
    std::optional<Step> next;
  };
  const std::vector<Case> cases{
      {"ice", Step::IceRemoval, [&] { return level->ice_objects.size(); }, 0,
       [&] { level->IceCleaned(); }, "Fridge_Step2_Comp", Step::ShelfRemoval},
      {"trays", Step::placeTray, [&] { return level->trays_clean.size() + 1; }, 1,
       [&] { level->PlaceTrays(); }, "Fridge_Step13_Comp", Step::placeFood},
      {"food", Step::placeFood, [&] { return level->cart_items.size(); }, 0,
       [&] { level->PlaceFood(); }, "Fridge_Step14_Comp", Step::closeDoor},
      {"stickers", Step::applySticker, [&] { return level->stickers_items.size(); }, 0,
       [&] { level->PlaceStickers(); }, "Fridge_Step16_Comp", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    jumpTo(c.step);
    const size_t n = c.calls();
    for (size_t k = c.madeByTheStep; k + 1 < n; ++k) c.call();
    play->game->stepSeconds(0.1);
    EXPECT_FALSE(sent(c.event)) << "one call short";
    c.call();
    EXPECT_EQ(count(c.event), 1);
    c.call();
    c.call();
    play->game->stepSeconds(0.7);
    EXPECT_EQ(count(c.event), 1) << "a call past the end sends nothing";
    if (c.next) {
      EXPECT_EQ(level->currentStep(), *c.next);
      play->game->stepSeconds(1.0);
      EXPECT_EQ(level->currentStep(), *c.next) << "the next step starts once";
    } else {
      EXPECT_TRUE(play->gm()->isComplete);
      EXPECT_EQ(count("FridgeComplete"), 1);
    }
  }
}

// The door step ends only with both doors shut; a shut door takes no more taps.
TEST_F(Level33Play, TheDoorStepNeedsBothDoors) {
  jumpTo(Step::closeDoor);
  Vec3 right = at("doorOpenR");
  play->game->tap(right);
  play->game->step(2);
  EXPECT_EQ(level->doorClosed, 1);
  EXPECT_TRUE(level->door_close_r->activeSelf());
  EXPECT_FALSE(level->door_open_r->activeSelf());
  play->game->tap(right);
  play->game->step(2);
  level->DoorClosed_R();
  play->game->stepSeconds(0.7);
  EXPECT_EQ(level->doorClosed, 1) << "the right door again counts nothing";
  EXPECT_FALSE(sent("Fridge_Step15_Comp"));
  EXPECT_EQ(level->currentStep(), Step::closeDoor);
  tap("doorOpenL");
  EXPECT_EQ(level->doorClosed, 2);
  EXPECT_EQ(count("Fridge_Step15_Comp"), 1);
  waitFor(Step::applySticker, 1);
}

// After the second foam the coffee break of remote toggle 1 is asked for; a missing or short
// list, or a false toggle, means none, and the towel step comes either way with hint 3.
TEST_F(Level33Play, TheCoffeeBreakAfterTheSecondFoamFollowsToggleOne) {
  struct Case {
    const char* name;
    std::optional<std::vector<bool>> toggles;
    bool asked;
  } cases[] = {
      {"no list", std::nullopt, false},
      {"a short list", std::vector<bool>{true}, false},
      {"toggle 1 off", std::vector<bool>{true, false, true}, false},
      {"toggle 1 on", std::vector<bool>{false, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    if (c.toggles) RemoteManager::Instance->setStepAdList({*c.toggles});
    jumpTo(Step::foam2);
    level->Foam2CleanComplete();
    EXPECT_TRUE(sent("Fridge_Step9_Comp"));
    EXPECT_EQ(AdCaller::instance && AdCaller::instance->coffeeBreakOn(), c.asked);
    EXPECT_EQ(play->gm()->HintNumber, 3);
    waitFor(Step::cleanFoam2, 1);
  }
}

// With fadeDuringDrag the foam's surface fades the grease out from the first sound-due frame at
// which a quarter or less of it is left to paint, not before.
TEST_F(Level33Play, TheGreaseFadesOnceAQuarterOfTheFoamIsLeft) {
  jumpTo(Step::foamSoap);
  auto* surface = find("foamStep")->getComponent<Level33_ScratchSurface>();
  ASSERT_TRUE(surface && surface->fadeDuringDrag);
  PaintDragNew* t = tool("foamTool");
  ASSERT_TRUE(play->stepUntil([&] { return std::abs(t->transform().position().x) < 0.02f; }, 2));
  play->game->stepSeconds(0.1);
  bool sawAbove = false;
  test::rubRows(
      *play->game, *t, test::areaOf(t->PaintManager.get()), 0.6f, [] { return false; },
      [&](int) {
        float left = surface->eraseProgress->GiveProgress();
        if (left > Level33_ScratchSurface::kFadeBelow + 0.05f) {
          sawAbove = true;
          EXPECT_FALSE(surface->fadesStarted()) << "with " << left << " left";
        }
      },
      4, 0.2f);
  EXPECT_TRUE(sawAbove);
  EXPECT_TRUE(surface->fadesStarted());
  play->game->stepSeconds(0.5);
  EXPECT_LT(level->grease->color().a, 0.95f);
}

// A surface hidden and shown again keeps its tool: the cobweb switched off and on before it is
// rubbed still arms with the duster and ends its step.
TEST_F(Level33Play, ARubSurfaceHiddenAndShownAgainStaysBound) {
  jumpTo(Step::WebCleaning);
  play->game->stepSeconds(1.2);
  level->spiderWeb->setActive(false);
  play->game->step(3);
  level->spiderWeb->setActive(true);
  play->game->stepSeconds(0.6);
  rub("cleaner");
  EXPECT_EQ(count("Fridge_Step4_Comp"), 1);
  waitFor(Step::soapApply, 1);
}

// A paint-on surface's picture is not drawn before its set-up has hidden it, and is drawn (hidden
// by its mask, to be painted into view) from then on.
TEST_F(Level33Play, APaintOnSurfaceIsNotDrawnWholeBeforeItsSetUp) {
  jumpTo(Step::soapApply);
  SpriteRenderer* soap = level->soapLayer.get();
  auto* surface = find("soapStep")->getComponent<Level33_ScratchSurface>();
  play->game->stepSeconds(0.2);
  EXPECT_FALSE(soap->enabled());
  EXPECT_GT(soap->color().a, 0.9f) << "faded in meanwhile";
  ASSERT_TRUE(play->stepUntil([&] { return soap->enabled(); }, 0.6));
  EXPECT_TRUE(surface->prepared());
  EXPECT_GT(surface->eraseProgress->GiveProgress(), 0.99f) << "all of it still to paint";
}

// The held scraper's first touch knocks a lump loose; touching it again as it falls counts
// nothing, and the scraper not held knocks nothing.
TEST_F(Level33Play, ALumpTouchedAgainWhileItFallsDoesNothing) {
  jumpTo(Step::IceRemoval);
  ASSERT_TRUE(play->stepUntil([&] { return std::abs(at("scraper").x) < 0.01f; }, 2));
  GameObject* lump = level->ice_objects[0].get();
  Vec3 p = lump->transform().position();
  // The scraper not in the hand knocks nothing (put down over a lump, it rests there).
  GameObject* scraper = level->scraper.get();
  Vec3 rest = scraper->transform().position();
  GameObject* other = level->ice_objects[3].get();
  scraper->transform().setPosition(other->transform().position());
  play->game->stepSeconds(0.2);
  EXPECT_FALSE(other->getComponent<Level33_Ice>()->isDone);
  scraper->transform().setPosition(rest);
  play->game->stepSeconds(0.2);
  Vec3 away{p.x + 1.2f, p.y - 1.4f, 0};
  play->game->dragPath({at("scraper"), p, away, lump->transform().position(), away}, 0.15);
  play->game->step(2);
  EXPECT_TRUE(lump->getComponent<Level33_Ice>()->isDone);
  play->game->stepSeconds(1.5);
  EXPECT_EQ(level->iceCleaned, 1);
  EXPECT_FALSE(lump->activeSelf()) << "it fell out of the view";
  EXPECT_FALSE(sent("Fridge_Step2_Comp"));
}

// Rubbish let go away from the bin turns back to its start and is not counted.
TEST_F(Level33Play, RubbishLetGoOutsideTheBinTurnsBackAndIsNotCounted) {
  GameObject* banana = level->trashItems[0].get();
  Vec3 home = banana->transform().position();
  float turn = banana->transform().rotationZ();
  carry(home, {0.4f, -1.7f, 0});
  play->game->stepSeconds(0.8);
  EXPECT_EQ(level->itemsPlaced, 0);
  EXPECT_FALSE(Level33::placeitemOf(level->trashItems[0])->isPlaced);
  EXPECT_NEAR(banana->transform().position().x, home.x, 0.05f);
  EXPECT_NEAR(banana->transform().position().y, home.y, 0.05f);
  EXPECT_NEAR(banana->transform().rotationZ(), turn, 0.5f);
  carry(home, at("binMouth"));
  EXPECT_EQ(level->itemsPlaced, 1);
}

// At the time-out nothing is placed: the last sticker let go under the revive offer does not
// complete the level, and a shelf pressed there is not used up.
TEST_F(Level33Play, AtTheTimeOutTheLastStickerIsNotPlacedAndAShelfIsNotUsedUp) {
  jumpTo(Step::applySticker);
  play->game->stepSeconds(0.6);
  carry(level->stickers_items[0]->transform().position(),
        level->stickers_targets[0]->transform().position());
  ASSERT_EQ(level->stickerApplied, 1);
  Vec3 from = level->stickers_items[1]->transform().position();
  Vec3 spot = level->stickers_targets[1]->transform().position();
  play->game->press(from);
  for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(from, spot, f / 20.0f));
  play->gm()->timeLeft = 1;
  ASSERT_TRUE(play->stepUntil([&] { return play->gm()->isPaused; }, 2.5)) << "the time-out";
  play->game->move(spot);
  play->game->release(spot);
  play->game->stepSeconds(1.0);
  EXPECT_FALSE(Level33::placeitemOf(level->stickers_items[1])->isPlaced);
  EXPECT_EQ(level->stickerApplied, 1);
  EXPECT_FALSE(sent("Fridge_Step16_Comp"));
  EXPECT_FALSE(level->levelCompleteRan());
  auto* shelf = level->shelves[0]->getComponent<Level33_Shelf>();
  shelf->onPointerDown();
  EXPECT_FALSE(shelf->isDone);
}

// The rubbish and the scraper are gone from the tray step on, and the game still lets go of a
// tray held when time runs out (they are the last entries of the drag list, which the game
// walks up to the first empty one).
TEST_F(Level33Play, AHeldTrayIsLetGoAtTheTimeOutAfterTheRubbishAndScraperAreGone) {
  jumpTo(Step::IceRemoval);
  play->game->stepSeconds(1.2);
  jumpTo(Step::ShelfRemoval);
  play->game->stepSeconds(1.0);
  EXPECT_FALSE(level->scraper);
  EXPECT_FALSE(level->trashItems[0]);
  jumpTo(Step::placeTray);
  GameObject* tray = level->trays_clean[0].get();
  ASSERT_TRUE(play->stepUntil([&] { return std::abs(tray->transform().position().x) < 0.01f; }, 2));
  Vec3 p = tray->transform().position();
  play->game->press(p);
  for (int f = 1; f <= 10; ++f) play->game->move({p.x, p.y + 0.1f * f, 0});
  auto* drag = tray->getComponent<BasicDrag>();
  ASSERT_TRUE(drag->isDragging);
  play->gm()->timeLeft = 1;
  ASSERT_TRUE(play->stepUntil([&] { return play->gm()->isPaused; }, 2.5)) << "the time-out";
  play->game->step(2);
  EXPECT_FALSE(drag->isDragging);
}

// The duster's wipe sounds while it rubs the cobweb, and stops when time runs out with it lying
// on the web.
TEST_F(Level33Play, TheRubSoundStopsWhenTimeRunsOutWithTheToolOnItsSurface) {
  jumpTo(Step::WebCleaning);
  PaintDragNew* duster = tool("cleaner");
  ASSERT_TRUE(play->stepUntil([&] { return duster->canDrag && duster->enabled(); }, 2));
  play->game->stepSeconds(0.2);
  auto wipes = [] {
    int n = 0;
    for (const AudioLogEntry& e : AudioSystem::get().log())
      n += e.kind == AudioLogEntry::Kind::Play && e.clip == "audio/wipe.wav";
    return n;
  };
  Vec3 from = duster->transform().position();
  Vec3 web = level->spiderWeb->transform().position();
  Vec3 tip = duster->PaintManager->Card->ToolTip->transform().position();
  Vec3 onWeb = web - (tip - from);
  play->game->press(from);
  for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(from, onWeb, f / 20.0f));
  AudioSystem::get().clearLog();
  for (int f = 0; f < 60; ++f) play->game->move(onWeb + Vec3{0.2f * float(f % 2), 0, 0});
  EXPECT_GT(wipes(), 0) << "rubbing sounds";
  play->gm()->timeLeft = 1;
  ASSERT_TRUE(play->stepUntil([&] { return play->gm()->isPaused; }, 2.5)) << "the time-out";
  AudioSystem::get().clearLog();
  for (int f = 0; f < 90; ++f) play->game->move(onWeb + Vec3{0.2f * float(f % 2), 0, 0});
  EXPECT_EQ(wipes(), 0);
  play->game->release(onWeb);
}

}  // namespace

// The checks the steps count on, each broken on the shipped level in turn.
class Level33Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(33);
  }
  nlohmann::json& levelData(nlohmann::json& t) { return *component(t, "level", "Level33"); }
};

TEST_F(Level33Template, TheValidatorRefusesATemplateTheStepsCannotFinish) {
  EXPECT_TRUE(problems(shipped).empty()) << testing::PrintToString(problems(shipped));
  expectEachReported({
      {"rubbish before the trays in AllDrags",
       [&](nlohmann::json& t) {
         auto& d = levelData(t)["AllDrags"];
         d.insert(d.begin(), d.back());
         d.erase(d.size() - 1);
       },
       "among the last entries of AllDrags"},
      {"the scraper after the rubbish",
       [&](nlohmann::json& t) {
         auto& d = levelData(t)["AllDrags"];
         auto it = std::find(d.begin(), d.end(), "scraper");
         d.erase(it);
         d.push_back("scraper");
       },
       "must end with the scraper"},
      {"three stickers",
       [&](nlohmann::json& t) { levelData(t)["stickers_items"].push_back("food_milk"); },
       "stickers_items has 3 entries, not 2"},
      {"one sticker place", [&](nlohmann::json& t) { levelData(t)["stickers_targets"].erase(1); },
       "stickers_targets has 1 entries, not 2"},
      {"a lump listed twice", [&](nlohmann::json& t) { levelData(t)["ice_objects"][1] = "ice0"; },
       "listed twice in ice_objects"},
      {"a lump not listed", [&](nlohmann::json& t) { levelData(t)["ice_objects"].erase(4); },
       "'ice4' is missing from ice_objects"},
      {"a food not listed",
       [&](nlohmann::json& t) {
         levelData(t)["cart_items"].erase(4);
         levelData(t)["cart_items_targets"].erase(4);
       },
       "'food_juice' on the cart is missing from cart_items"},
      {"three trays",
       [&](nlohmann::json& t) {
         levelData(t)["trays_clean"].erase(3);
         levelData(t)["trays_targets"].erase(3);
       },
       "trays_clean has 3 trays, not at least 4"},
      {"no settled picture for the fourth food",
       [&](nlohmann::json& t) { levelData(t)["cart_animation"].erase(3); },
       "cart_animation has no entry"},
      {"a shelf that takes presses early",
       [&](nlohmann::json& t) { (*object(t, "shelf1"))["components"][1]["enabled"] = true; },
       "'shelf1' needs a collider switched off"},
      {"a door that takes presses early",
       [&](nlohmann::json& t) { (*object(t, "doorOpenL"))["components"][1]["enabled"] = true; },
       "door_col_l must be switched off"},
      {"a door tap bound elsewhere",
       [&](nlohmann::json& t) {
         (*component(t, "doorOpenR", "OnClickAction"))["OnClick"][0]["method"] = "DoorClosed_L";
       },
       "its OnClick does not reach DoorClosed_R"},
      {"a rub surface bound to another step",
       [&](nlohmann::json& t) {
         (*component(t, "foamStep2", "Level33_ScratchSurface"))["OnComplete"][0]["method"] =
             "SoapFoamComplete";
       },
       "foamStep2: its OnComplete does not reach SoapFoamCleanComplete"},
      {"a rub surface switched on before its step",
       [&](nlohmann::json& t) { (*object(t, "towelStep2")).erase("active"); },
       "towelStep2: its surface object must wait switched off"},
      {"the tray view switched on",
       [&](nlohmann::json& t) { (*object(t, "trayView")).erase("active"); },
       "trayClean_obj (the tray view) must start switched off"},
      {"a tray tool's surface bound to the wrong handler",
       [&](nlohmann::json& t) {
         (*component(t, "trayTowel2Surf", "Level33_ScratchSurface"))["OnComplete"][0]["method"] =
             "Tray2Foamed";
       },
       "before Tray2Cleaned must raise it"},
      {"a drop of another type",
       [&](nlohmann::json& t) {
         (*component(t, "food_cheeseDrop", "Level33_Placeitem"))["itemType"] = "food";
       },
       "reacts only to \"trash\""},
      {"a drop with no place",
       [&](nlohmann::json& t) {
         component(t, "sticker_starDrop", "Level33_Placeitem")->erase("dustbin");
       },
       "has no place (dustbin)"},
      {"a hint picture missing", [&](nlohmann::json& t) { levelData(t)["HintSprites"].erase(6); },
       "HintSprites has 6 pictures, not 7"},
      {"a tray missing from AllDrags",
       [&](nlohmann::json& t) { levelData(t)["AllDrags"].erase(0); }, "AllDrags"},
  });
}
