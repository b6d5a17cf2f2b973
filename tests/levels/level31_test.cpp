// Level 31, hair, played in the whole game by pointer input alone: the pins and bands into the
// box, the brush held over the hair, the shower rubbed over it, the bottle touched to the three
// spots, the foam rubbed in and rinsed off, the cream rubbed in and rinsed off, the towel and the
// dryer held over the hair and the brush again, to the complete panel with three stars. Also
// each handler outside its step, the rubbing times, the spots, the scatter of a drop, a surface
// that waits hidden, one completion per surface, the dryer's air, the coffee break, the hints, a
// release under the time-out's offer and the validator.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/levels/level31/Level31.h"
#include "game/levels/level31/Level31_Placeitem.h"
#include "game/levels/level31/Level31_ScratchItem.h"
#include "game/levels/level31/Level31_Tools.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/Rubsheet.h"
#include "game/services/AdCaller.h"
#include "game/services/RemoteManager.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;
using Step = Level31::LevelStep;

namespace {

constexpr int kSlot = 30;  // level 31 with no remote level order

class Level31Play : public ::testing::Test {
 protected:
  void SetUp() override { boot(); }
  void boot(const std::function<void()>& before = {}) {
    play.reset();
    play = std::make_unique<test::LevelPlay>(kSlot, before);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level31>() != nullptr; }, 6));
    level = play->level<Level31>();
    ASSERT_TRUE(level);
    play->game->stepSeconds(0.8);  // the box slides in
    ASSERT_EQ(level->currentStep(), Step::ItemCollection);
  }
  GameObject* find(const std::string& n) {
    for (Transform* t : level->gameObject().getComponentsInChildren<Transform>(true))
      if (t->gameObject().name == n) return &t->gameObject();
    return nullptr;
  }
  Vec3 at(const Ref<GameObject>& o) { return o->transform().position(); }
  Vec3 at(const std::string& n) { return find(n)->transform().position(); }
  std::vector<std::string> events() { return test::LevelPlay::designEvents("Hair"); }
  bool sent(const std::string& e) {
    auto all = events();
    return std::find(all.begin(), all.end(), e) != all.end();
  }
  void waitFor(Step s, double seconds = 2.5) {
    ASSERT_TRUE(play->stepUntil([&] { return level->currentStep() == s; }, seconds))
        << "step " << int(s) << " did not start";
  }
  // Waits until `tool` has slid in and stands still.
  void settle(const Ref<GameObject>& tool, double seconds = 2.5) {
    const Vec3 from = at(tool);
    ASSERT_TRUE(play->stepUntil([&] { return Vec3::distance(at(tool), from) > 0.01f; }, seconds))
        << tool->name << " did not come in";
    Vec3 last = at(tool);
    int still = 0;
    play->stepUntil(
        [&] {
          Vec3 p = at(tool);
          still = Vec3::distance(p, last) < 1e-4f ? still + 1 : 0;
          last = p;
          return still > 6;
        },
        seconds);
  }
  void dragTo(Vec3 from, Vec3 to) {
    play->game->dragPath({from, to}, 0.25);
    play->game->step(2);
  }
  // Picks up what lies at `from`, carries it to `to` and holds it there for `seconds`.
  void holdAt(Vec3 from, Vec3 to, double seconds) {
    test::Game& g = *play->game;
    g.press(from);
    for (int i = 1; i <= 15; ++i) g.move(from + (to - from) * (float(i) / 15));
    for (int i = 0; i < int(seconds * 60); ++i) g.move(to);
    g.release(to);
    g.step(2);
  }
  // Rubs a rub tool's tip over the whole hair, row by row: the finger is the tip's point less
  // the tip's offset from the tool.
  void rubHair(const Ref<GameObject>& tool, double secondsPerLeg = 0.3) {
    GameObject* tip = find(tool->name + "Tip");
    ASSERT_TRUE(tip);
    const Vec3 grab = at(tool);
    const Vec3 offset = tip->transform().position() - grab;
    std::vector<Vec3> path{grab};
    const float xs[2] = {-1.25f, 1.25f};
    int side = 0;
    for (float y = 2.25f; y > -1.7f; y -= 0.55f) {
      path.push_back(Vec3{xs[side], y, 0} - offset);
      side = 1 - side;
      path.push_back(Vec3{xs[side], y, 0} - offset);
    }
    play->game->dragPath(path, secondsPerLeg);
    play->game->step(3);
  }

  // Straight to a step, as its handler's delayed call would start it.
  void jumpTo(Step step) {
    level->StartStep(step);
    play->game->stepSeconds(0.1);
  }
  Level31_Placeitem* drop(const Ref<GameObject>& o) { return Level31::placeitemOf(o); }
  float alpha(SpriteRenderer* r) { return r->color().a; }

  std::unique_ptr<test::LevelPlay> play;
  Level31* level = nullptr;
};

TEST_F(Level31Play, ElevenStepsByPointerReachTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  const double start = play->now();
  EXPECT_EQ(gm->HintNumber, 0);
  EXPECT_EQ(events(), std::vector<std::string>{"HairStart"});
  play->shot("issue37-level31-start");

  for (auto& item : level->items) dragTo(at(item), at(level->boxTarget));
  EXPECT_EQ(level->itemsPlaced, int(level->items.size()));
  EXPECT_TRUE(sent("Hair_Step1_Comp"));
  EXPECT_EQ(gm->HintNumber, 1);

  waitFor(Step::HairbrushStep);
  settle(level->hairbrush);
  holdAt(at(level->hairbrush), at(level->hairbrushTarget), 1.0);
  EXPECT_TRUE(sent("Hair_Step2_Comp"));

  waitFor(Step::ShowerHairStep);
  settle(level->showerTool);
  rubHair(level->showerTool);
  EXPECT_TRUE(sent("Hair_Step3_Comp"));
  EXPECT_EQ(gm->HintNumber, 2);

  waitFor(Step::ApplyShampooStep);
  settle(level->shampooTool, 2.5);
  {
    const Vec3 nozzle = at("shampooBottlePlace") - at(level->shampooTool);
    std::vector<Vec3> path{at(level->shampooTool)};
    for (auto* spot : level->shampooSpots()) path.push_back(at(spot) - nozzle);
    play->game->dragPath(path, 0.35);
    play->game->step(2);
  }
  EXPECT_TRUE(sent("Hair_Step4_Comp"));

  waitFor(Step::ApplyFoam);
  settle(level->foamTool);
  play->game->stepSeconds(0.6);  // the foam shows after 1 s
  rubHair(level->foamTool);
  EXPECT_TRUE(sent("Hair_Step5_Comp"));
  play->shot("issue37-level31-foam");

  waitFor(Step::CleanFoam);
  settle(level->showerTool2);
  rubHair(level->showerTool2);
  EXPECT_TRUE(sent("Hair_Step6_Comp"));
  EXPECT_EQ(gm->HintNumber, 3);

  waitFor(Step::Cream);
  settle(level->creamToolparent, 2.5);
  rubHair(level->creamTool);
  EXPECT_TRUE(sent("Hair_Step7_Comp"));

  waitFor(Step::CleanCream);
  settle(level->showerTool3, 2.5);
  rubHair(level->showerTool3);
  EXPECT_TRUE(sent("Hair_Step8_Comp"));

  waitFor(Step::DryHairStep);
  settle(level->towelTool, 2.5);
  holdAt(at(level->towelTool), at(level->hairbrushTarget), 1.0);
  EXPECT_TRUE(sent("Hair_Step9_Comp"));

  waitFor(Step::DryerStep);
  settle(level->dryerTool, 2.5);
  holdAt(at(level->dryerTool), at(level->hairbrushTarget) + Vec3{0, -0.6f, 0}, 2.8);
  EXPECT_TRUE(sent("Hair_Step10_Comp"));

  waitFor(Step::BrushAgainStep);
  settle(level->hairbrush, 2.5);
  holdAt(at(level->hairbrush), at(level->hairbrushTarget), 1.3);
  ASSERT_TRUE(sent("Hair_Step11_Comp"));
  const double last = play->now();
  std::cout << "[ scripted ] level 31 from load to the last step: " << last - start << " s of "
            << level->levelTime << " s\n";
  play->expectTimeToSpare(start);
  // Half a second with the game neither paused nor complete, then the finish.
  ASSERT_TRUE(play->stepUntil([&] { return level->levelCompleteRan() || gm->isPaused; }, 1.0));
  EXPECT_TRUE(level->levelCompleteRan());
  EXPECT_NEAR(play->now() - last, 0.5, 0.05);

  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 4));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("issue37-level31-complete");
  std::vector<std::string> want{"HairStart"};
  for (int k = 1; k <= 11; ++k) want.push_back("Hair_Step" + std::to_string(k) + "_Comp");
  want.push_back("HairComplete");
  EXPECT_EQ(events(), want);

  // A replay sends its step events again and no theme event.
  Ref<Level31> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level31>(); }, 6));
  level = play->level<Level31>();
  play->game->stepSeconds(0.8);
  for (auto& item : level->items) dragTo(at(item), at(level->boxTarget));
  auto all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "HairStart"), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), "HairComplete"), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), "Hair_Step1_Comp"), 2);
}

// A handler called in another step (a late release, an event bound twice) changes nothing: not
// the step, not the events, not the hint.
TEST_F(Level31Play, EachHandlerOutsideItsStepChangesNothing) {
  struct Case {
    const char* name;
    Step in;
    std::function<void(Level31&)> call;
  } cases[] = {
      {"the brush's", Step::ItemCollection, [](Level31& l) { l.OnHairbrushDragged(); }},
      {"the bottle's", Step::HairbrushStep, [](Level31& l) { l.OnShampooApplied(); }},
      {"the towel's", Step::DryerStep, [](Level31& l) { l.OnTowelApplied(); }},
      {"the dryer's", Step::DryHairStep, [](Level31& l) { l.OnDryerApplied(); }},
      {"the last brushing's", Step::HairbrushStep, [](Level31& l) { l.OnBrushAgainApplied(); }},
      {"the first rinse's", Step::ApplyFoam, [](Level31& l) { l.OnShowerHairCompleted(); }},
      {"the foam's", Step::CleanFoam, [](Level31& l) { l.OnFoamHairCompleted(); }},
      {"the foam rinse's", Step::ApplyFoam, [](Level31& l) { l.OnFoamRemovedCompleted(); }},
      {"the cream's", Step::CleanCream, [](Level31& l) { l.OnCreamHairCompleted(); }},
      {"the cream rinse's", Step::Cream, [](Level31& l) { l.OnCreamCleanCompleted(); }},
      {"a drop's", Step::HairbrushStep,
       [](Level31& l) { l.OnItemPlaced(*Level31::placeitemOf(l.items[0]), "pin"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    jumpTo(c.in);
    const auto before = events();
    const int hint = play->gm()->HintNumber, placed = level->itemsPlaced;
    c.call(*level);
    play->game->stepSeconds(1.0);
    EXPECT_EQ(level->currentStep(), c.in);
    EXPECT_EQ(events(), before);
    EXPECT_EQ(play->gm()->HintNumber, hint);
    EXPECT_EQ(level->itemsPlaced, placed);
    EXPECT_FALSE(level->levelCompleteRan());
  }
  // And a drop in its own step of a kind that is not a pin or a band.
  jumpTo(Step::ItemCollection);
  level->OnItemPlaced(*drop(level->hairbrush), "hairbrush");
  EXPECT_EQ(level->itemsPlaced, 0);
}

// The brush, the towel and the dryer end their step once held over the hair for their time in
// all (the brush's first 0.75 s count toward its 2 s of the last step); a release before that
// brings the tool back and ends nothing, and a tool lying on the hair without a finger on it
// adds nothing.
TEST_F(Level31Play, EachToolNeedsItsRubbingTimeOverTheHairAndKeepsWhatItRubbed) {
  struct Case {
    const char* name;
    Step step;
    Ref<GameObject> Level31::*tool;
    float rubbedBefore;  // seconds already rubbed in an earlier step
    double hold;
    bool done;
    const char* event;
  } cases[] = {
      {"the brush, too short", Step::HairbrushStep, &Level31::hairbrush, 0, 0.25, false,
       "Hair_Step2_Comp"},
      {"the brush", Step::HairbrushStep, &Level31::hairbrush, 0, 0.8, true, "Hair_Step2_Comp"},
      {"the towel, too short", Step::DryHairStep, &Level31::towelTool, 0, 0.25, false,
       "Hair_Step9_Comp"},
      {"the towel", Step::DryHairStep, &Level31::towelTool, 0, 0.8, true, "Hair_Step9_Comp"},
      {"the dryer, too short", Step::DryerStep, &Level31::dryerTool, 0, 1.9, false,
       "Hair_Step10_Comp"},
      {"the dryer", Step::DryerStep, &Level31::dryerTool, 0, 2.6, true, "Hair_Step10_Comp"},
      {"the brush again, from nothing", Step::BrushAgainStep, &Level31::hairbrush, 0, 1.2, false,
       "Hair_Step11_Comp"},
      {"the brush again, with its first rubbing", Step::BrushAgainStep, &Level31::hairbrush, 0.9f,
       1.2, true, "Hair_Step11_Comp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    const Ref<GameObject>& tool = level->*(c.tool);
    jumpTo(c.step);
    settle(tool);
    drop(tool)->dragTimer = c.rubbedBefore;
    const Vec3 home = at(tool);
    holdAt(home, at(level->hairbrushTarget), c.hold);
    EXPECT_EQ(sent(c.event), c.done);
    EXPECT_EQ(drop(tool)->hasTriggeredAction, c.done);
    if (!c.done) {
      play->game->stepSeconds(0.6);
      EXPECT_LT(Vec3::distance(at(tool), home), 0.05f) << "it goes back";
      EXPECT_GT(drop(tool)->dragTimer, c.rubbedBefore) << "the time rubbed is kept";
      EXPECT_EQ(level->currentStep(), c.step);
    }
  }

  // Lying on the hair untouched for three seconds.
  boot();
  jumpTo(Step::DryerStep);
  settle(level->dryerTool);
  level->dryerTool->transform().setPosition(at(level->hairbrushTarget));
  play->game->stepSeconds(3.0);
  EXPECT_EQ(drop(level->dryerTool)->dragTimer, 0.0f);
  EXPECT_FALSE(sent("Hair_Step10_Comp"));
}

// The bottle counts each spot once, however often it touches it; only the three spots make the
// release end the step, and each shows its own blob.
TEST_F(Level31Play, TheBottleMustTouchAllThreeSpotsAndASpotTwiceCountsOnce) {
  jumpTo(Step::ApplyShampooStep);
  settle(level->shampooTool);
  const Vec3 nozzle = at("shampooBottlePlace") - at(level->shampooTool);
  const auto spots = level->shampooSpots();
  const Vec3 away{1.9f, -2.2f, 0};
  play->game->dragPath({at(level->shampooTool), away - nozzle, at(spots[0]) - nozzle, away - nozzle,
                        at(spots[0]) - nozzle, at(spots[1]) - nozzle},
                       0.35);
  play->game->step(2);
  EXPECT_EQ(drop(level->shampooTool)->shampooTargetsHit.size(), 2u);
  EXPECT_FALSE(sent("Hair_Step4_Comp"));
  play->game->stepSeconds(0.6);
  EXPECT_NEAR(alpha(level->shampooBlob(0)), 1, 1e-3);
  EXPECT_NEAR(alpha(level->shampooBlob(1)), 1, 1e-3);
  EXPECT_NEAR(alpha(level->shampooBlob(2)), 0, 1e-3);
  play->game->dragPath({at(level->shampooTool), at(spots[2]) - nozzle}, 0.35);
  play->game->step(2);
  EXPECT_TRUE(sent("Hair_Step4_Comp"));
  auto all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "Hair_Step4_Comp"), 1);
}

// A bottle that is not held (on its way home after a release, say) passing over a spot fills
// nothing and counts nothing.
TEST_F(Level31Play, ABottleNotHeldOverASpotCountsNothing) {
  jumpTo(Step::ApplyShampooStep);
  settle(level->shampooTool);
  const Vec3 nozzle = at("shampooBottlePlace") - at(level->shampooTool);
  level->shampooTool->transform().setPosition(at(level->shampooSpots()[0]) - nozzle);
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(drop(level->shampooTool)->shampooTargetsHit.empty());
  EXPECT_NEAR(alpha(level->shampooBlob(0)), 0, 1e-3);
}

// A pin or band let go away from the box goes back and counts nothing; one let go over it
// lands in a heap near its middle (within 0.1 of its centre in y), and the last sends the step
// event once.
TEST_F(Level31Play, ItemsDropIntoTheBoxInAHeapAndOnlyThere) {
  const Vec3 home = at(level->items[0]);
  dragTo(home, Vec3{1.8f, -1.0f, 0});
  play->game->stepSeconds(0.5);
  EXPECT_EQ(level->itemsPlaced, 0);
  EXPECT_LT(Vec3::distance(at(level->items[0]), home), 0.05f);
  const Vec3 box = at(level->boxTarget);
  for (auto& item : level->items) dragTo(at(item), box);
  play->game->stepSeconds(0.6);
  ASSERT_EQ(level->itemsPlaced, int(level->items.size()));
  int apart = 0;
  for (auto& item : level->items) {
    SCOPED_TRACE(item->name);
    Vec3 p = at(item);
    EXPECT_LE(std::abs(p.y - box.y), 0.1f + 1e-3f);
    EXPECT_LE(std::abs(p.x - box.x), 0.5f + 1e-3f);
    apart += std::abs(p.x - box.x) > 0.02f;
    EXPECT_EQ(item->parent(), level->boxTarget.get()) << "it rides out with the box";
  }
  EXPECT_GT(apart, 2) << "a heap, not a stack";
  auto all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "Hair_Step1_Comp"), 1);
  EXPECT_FALSE(level->hairSprite->enabled());
  EXPECT_NEAR(alpha(level->hairOpen.get()), 1, 1e-3);
}

// A rub surface waits switched off until its step; a paint-on one starts hidden (the player
// paints it into view), reports once, and its tool ends parked off screen.
TEST_F(Level31Play, ASurfaceWaitsForItsStepStartsHiddenAndReportsOnce) {
  EXPECT_FALSE(level->showerHair->activeSelf());
  jumpTo(Step::ShowerHairStep);
  settle(level->showerTool);
  auto* reader = level->showerHair->getComponentInChildren<EraseProgress>(true);
  ASSERT_TRUE(reader);
  EXPECT_NEAR(reader->GiveProgress(), 1, 1e-3) << "hidden until painted";
  rubHair(level->showerTool);
  ASSERT_TRUE(sent("Hair_Step3_Comp"));
  auto* shower = level->showerTool->getComponent<PaintDragNew>();
  play->game->stepSeconds(3.0);
  auto all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "Hair_Step3_Comp"), 1);
  EXPECT_FALSE(level->showerTool->activeSelf());
  EXPECT_NEAR(level->showerTool->transform().localPosition().x, -10, 1e-3);
  EXPECT_FALSE(shower->canDrag);
}

// The dryer's air blows while it is held and stops on the release, and blows again at the next
// press.
TEST_F(Level31Play, TheDryersAirBlowsAtEachPress) {
  jumpTo(Step::DryerStep);
  settle(level->dryerTool);
  auto* dryer = level->dryerTool->getComponent<Level31_Dryer>();
  ASSERT_TRUE(dryer && dryer->air_rendr);
  for (int press = 0; press < 2; ++press) {
    SCOPED_TRACE(press);
    const Vec3 p = at(level->dryerTool);
    play->game->press(p);
    play->game->stepSeconds(0.1);
    EXPECT_TRUE(dryer->blowing());
    EXPECT_TRUE(dryer->air_rendr->enabled());
    auto first = dryer->air_rendr->sprite();
    play->game->stepSeconds(0.3);
    EXPECT_NE(dryer->air_rendr->sprite(), first) << "the air moves";
    play->game->release(p);
    play->game->step(2);
    EXPECT_FALSE(dryer->blowing());
    EXPECT_FALSE(dryer->air_rendr->enabled());
    play->game->stepSeconds(0.5);
  }
}

// The coffee break after the foam is rinsed off follows remote toggle 2.
TEST_F(Level31Play, TheCoffeeBreakAfterTheFoamRinseFollowsToggleTwo) {
  struct Case {
    const char* name;
    std::optional<std::vector<bool>> toggles;
    bool asked;
  } cases[] = {
      {"no list", std::nullopt, false},
      {"a short list", std::vector<bool>{true, true}, false},
      {"toggle 2 off", std::vector<bool>{true, true, false}, false},
      {"toggle 2 on", std::vector<bool>{false, false, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != cases) boot();
    if (c.toggles) RemoteManager::Instance->setStepAdList({*c.toggles});
    jumpTo(Step::CleanFoam);
    level->OnFoamRemovedCompleted();
    EXPECT_TRUE(sent("Hair_Step6_Comp"));
    EXPECT_EQ(play->gm()->HintNumber, 3);
    EXPECT_EQ(AdCaller::instance && AdCaller::instance->coffeeBreakOn(), c.asked);
  }
}

// The brush that has done its last rubbing, let go under the time-out's revive offer or while a
// pop-up pauses the game, ends nothing: no last step event and no finish.
TEST_F(Level31Play, TheLastBrushLetGoWhilePausedFinishesNothing) {
  for (bool timeOut : {true, false}) {
    SCOPED_TRACE(timeOut ? "the time-out" : "a pop-up");
    if (!timeOut) boot();
    jumpTo(Step::BrushAgainStep);
    settle(level->hairbrush);
    drop(level->hairbrush)->dragTimer = 1.9f;
    const Vec3 from = at(level->hairbrush), to = at(level->hairbrushTarget);
    play->game->press(from);
    for (int f = 1; f <= 30; ++f) play->game->move(Vec3::lerp(from, to, std::min(1.0f, f / 15.0f)));
    ASSERT_TRUE(drop(level->hairbrush)->hasTriggeredAction);
    if (timeOut) {
      play->gm()->timeLeft = 1;
      ASSERT_TRUE(play->stepUntil([&] { return play->gm()->isPaused; }, 2.5));
    } else {
      play->gm()->isPaused = true;
    }
    play->game->release(to);
    play->game->stepSeconds(1.0);
    EXPECT_FALSE(sent("Hair_Step11_Comp"));
    EXPECT_FALSE(level->levelCompleteRan());
    EXPECT_FALSE(play->gm()->isComplete);
    play->gm()->isPaused = false;
  }
}

}  // namespace

// The checks the steps count on, each broken on the shipped level in turn.
class Level31Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(31);
  }
  nlohmann::json& levelData(nlohmann::json& t) { return *component(t, "level", "Level31"); }
};

TEST_F(Level31Template, TheValidatorRefusesATemplateTheStepsCannotFinish) {
  EXPECT_TRUE(problems(shipped).empty()) << testing::PrintToString(problems(shipped));
  expectEachReported({
      {"a surface on before its step",
       [&](nlohmann::json& t) { (*object(t, "foamParent"))["active"] = true; },
       "foamParent: its surface object must wait switched off"},
      {"a surface manager on before its hand-over",
       [&](nlohmann::json& t) { (*object(t, "creamToCleanSheet"))["active"] = true; },
       "must wait switched off until it is handed over"},
      {"a surface reporting nowhere",
       [&](nlohmann::json& t) {
         (*component(t, "foamToClean", "Level31_ScratchItem"))["OnComplete"] =
             nlohmann::json::array();
       },
       "foamToClean: its OnComplete does not reach OnFoamRemovedCompleted"},
      {"a rub tool not reporting to its surface",
       [&](nlohmann::json& t) {
         (*component(t, "showerTool2", "PaintDragNew"))["OnScratchComplete"] =
             nlohmann::json::array();
       },
       "OnScratchComplete does not reach its CompleteScratching"},
      {"a surface bound to another tool",
       [&](nlohmann::json& t) {
         (*component(t, "creamParent", "Level31_ScratchItem"))["Tool"] = "foamTool";
       },
       "creamParent's Level31_ScratchItem is not bound to its tool"},
      {"two shampoo blobs",
       [&](nlohmann::json& t) { levelData(t)["shampooLiquidRenderers"].erase(2); },
       "shampooLiquidRenderers has 2 entries, not 3"},
      {"a spot missing", [&](nlohmann::json& t) { levelData(t).erase("shampooTarget2"); },
       "shampooTarget2 is not set"},
      {"a band of the wrong kind",
       [&](nlohmann::json& t) {
         (*component(t, "band2Place", "Level31_Placeitem"))["itemType"] = "towelTool";
       },
       "items[3]'s Level31_Placeitem is a 'towelTool'"},
      {"the scene moved off the origin",
       [&](nlohmann::json& t) {
         (*object(t, "level"))["position"] = {0.5, 0};
       },
       "is not at the origin, unturned and unscaled"},
      {"a shower's sound left playing at the time-out",
       [&](nlohmann::json& t) { levelData(t)["DisableSfxOnCompleteFail"].erase(1); },
       "DisableSfxOnCompleteFail"},
      {"a rub tool missing from AllDrags2",
       [&](nlohmann::json& t) { levelData(t)["AllDrags2"].erase(0); }, "AllDrags2"},
  });
}
