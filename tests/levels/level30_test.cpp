// Level 30, dish washing, played in the whole game by pointer input alone: the trash into the bin,
// the plug onto the drain, every utensil into the sink and the tap turned on, back to the rack,
// the bottle tapped and the sponge rubbed over every utensil, into the sink again and then to its
// spot, the cabinet closing before the complete panel with three stars. Also the step rules
// (the kitchen switch and the order of tap and last utensil), the tap's gate, soaping, the free
// put-away, the cabinet's hiding, the group counts, the coffee break and the validator.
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
#include "game/levels/level30/Level30.h"
#include "game/levels/level30/Level30_Cabnet.h"
#include "game/levels/level30/Level30_Placeitem.h"
#include "game/services/AdCaller.h"
#include "game/services/RemoteManager.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"

using namespace engine;
using namespace spruce;
using Step = Level30::LevelStep;

namespace {

constexpr int kSlot = 29;  // level 30 with no remote level order

class Level30Play : public ::testing::Test {
 protected:
  void SetUp() override { boot(); }
  void boot(const std::function<void()>& before = {}) {
    play.reset();  // the earlier game goes first, with the instances it published
    play = std::make_unique<test::LevelPlay>(kSlot, before);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level30>() != nullptr; }, 6));
    level = play->level<Level30>();
    play->game->stepSeconds(0.4);
    ASSERT_EQ(level->currentStep(), Step::TrashCollection);
  }

  Vec3 at(const std::string& name) { return play->find(name)->transform().position(); }
  Vec3 at(const Ref<GameObject>& o) { return o->transform().position(); }
  Level30_Placeitem* placeitem(int utensil) {
    return Level30::placeitemOf(level->utensils[size_t(utensil)]);
  }
  std::vector<std::string> events() { return test::LevelPlay::designEvents("Dishwash"); }
  bool sent(const std::string& e) {
    auto all = events();
    return std::find(all.begin(), all.end(), e) != all.end();
  }
  void dragTo(Vec3 from, Vec3 to) {
    play->game->dragPath({from, to}, 0.2);
    play->game->step(2);
  }
  void dragUtensilTo(int k, Vec3 to) { dragTo(at(level->utensils[size_t(k)]), to); }

  void clearTrashAndPlug() {
    for (auto& t : level->trashItems) dragTo(at(t), at("binZone"));
    ASSERT_TRUE(play->stepUntil([&] { return level->currentStep() == Step::PlaceSinkLid; }, 1.5));
    play->game->stepSeconds(0.1);
    dragTo(at("plug"), at("drain"));
    ASSERT_TRUE(
        play->stepUntil([&] { return level->currentStep() == Step::SinkWaterAndPlacement; }, 1.5));
    play->game->stepSeconds(0.1);
  }
  void tapTheTap() {
    play->game->tap(at("sinkTap"));
    play->game->step(2);
  }
  // Utensils [from, to) into their sink points.
  void intoSink(int from, int to) {
    for (int k = from; k < to; ++k) dragUtensilTo(k, at(placeitem(k)->sinkTarget));
  }
  void backToRack() {
    for (int k = 0; k < int(level->utensils.size()); ++k)
      dragUtensilTo(k, at(placeitem(k)->startPositionTarget));
  }
  // The bottle tapped, then the sponge carried along each rack row over every utensil.
  void soapAll() {
    ASSERT_TRUE(play->stepUntil([&] { return placeitem(0)->isPlaced; }, 2.0)) << "locked";
    play->game->tap(at("soapBottle"));
    play->game->stepSeconds(1.0);
    std::vector<Vec3> path{at("sponge")};
    const int n = int(level->utensils.size());
    for (int row = 0; row * 9 < n; ++row)
      for (int c = 0; c < 9; ++c) {
        int k = row * 9 + (row % 2 ? 8 - c : c);
        if (k < n) path.push_back(at(level->utensils[size_t(k)]));
      }
    play->game->dragPath(path, 0.12);
    play->game->step(2);
  }
  // The put-away order of a player who hangs the pans first, then fills the cabinet shelf by
  // shelf: the groups empty in the order a, b, c, d.
  std::vector<int> putAwayOrder() const {
    std::vector<int> order{0, 1, 26};
    for (int k = 2; k < 26; ++k) order.push_back(k);
    return order;
  }
  void toFinalSpots(size_t from, size_t to) {
    auto order = putAwayOrder();
    for (size_t i = from; i < to; ++i)
      dragUtensilTo(order[i], at(placeitem(order[i])->finalPositionTarget));
  }

  // Straight to a later step, for the tests of one step's rules: the utensils' drops switched
  // on and started as step 2 would, then the step's own set-up.
  void jumpTo(Step step) {
    level->EnableUtensils();
    play->game->step(2);
    level->StartStep(step);
    play->game->stepSeconds(step == Step::SoapApplication ? 1.1 : 0.1);
  }
  bool shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
  float alpha(const Ref<GameObject>& layer) {
    return layer->getComponent<SpriteRenderer>()->color().a;
  }

  std::unique_ptr<test::LevelPlay> play;
  Level30* level = nullptr;
};

TEST_F(Level30Play, EveryStepByPointerReachesTheCompletePanelWithThreeStars) {
  GameManager* gm = play->gm();
  const int n = int(level->utensils.size());
  double start = play->now();
  EXPECT_EQ(gm->HintNumber, 0);
  EXPECT_EQ(events(), std::vector<std::string>{"DishwashStart"});
  play->shot("issue36-start");

  clearTrashAndPlug();
  EXPECT_EQ(events(), (std::vector<std::string>{"DishwashStart", "Dishwash_Step1_Comp"}));
  EXPECT_TRUE(level->lidPlaced);

  intoSink(0, n - 1);
  tapTheTap();
  EXPECT_TRUE(level->tapActivated);
  EXPECT_TRUE(sent("Dishwash_Step2_Comp"));
  EXPECT_FALSE(sent("Dishwash_Step3_Comp")) << "one utensil is still on the rack";
  intoSink(n - 1, n);
  EXPECT_TRUE(sent("Dishwash_Step3_Comp"));
  EXPECT_EQ(gm->HintNumber, 1);
  ASSERT_TRUE(play->stepUntil([&] { return level->currentStep() == Step::ReturnToStart; }, 1));
  play->game->stepSeconds(0.1);
  play->shot("issue36-rack");

  backToRack();
  EXPECT_EQ(level->currentStep(), Step::SoapApplication);
  EXPECT_TRUE(sent("Dishwash_Step4_Comp"));
  soapAll();
  play->shot("issue36-soaping");
  EXPECT_EQ(level->utensilsSoaped, n);
  EXPECT_EQ(level->currentStep(), Step::Rinse);
  EXPECT_TRUE(sent("Dishwash_Step5_Comp"));
  play->game->stepSeconds(0.3);

  for (int k = 0; k < n; ++k) dragUtensilTo(k, at(placeitem(k)->sinkTarget));
  EXPECT_EQ(level->currentStep(), Step::FinalPlacement);
  EXPECT_EQ(gm->HintNumber, 2);
  play->game->stepSeconds(0.3);

  toFinalSpots(0, size_t(n - 1));
  EXPECT_FALSE(level->levelCompleteRan());
  play->shot("issue36-putaway");
  toFinalSpots(size_t(n - 1), size_t(n));
  EXPECT_TRUE(level->levelCompleteRan()) << "the last utensil's release completes at once";
  EXPECT_TRUE(gm->isComplete);
  std::cout << "[ scripted ] level 30 from load to the last utensil: " << play->now() - start
            << " s of " << level->levelTime << " s\n";
  play->expectTimeToSpare(start);
  EXPECT_FALSE(level->cabnet->isOpen);
  EXPECT_TRUE(level->cabnet->cabnetDoorClose[0]->activeSelf());
  EXPECT_FALSE(level->cabnet->cabnetDoorOpen[0]->activeSelf());
  // What the closing doors hide: every utensil put away in the cabinet but the last, which
  // joins the cabinet's list 0.2 s after its placement, when the doors have already closed; it
  // stays drawn under the closed door. The pans and the saucepan on their hooks stay in view.
  const int last = putAwayOrder().back();
  for (int k = 0; k < n; ++k) {
    SCOPED_TRACE(k);
    bool hook = k == 0 || k == 1 || k == 26;
    EXPECT_EQ(level->utensils[size_t(k)]->activeSelf(), hook || k == last);
  }
  EXPECT_LT(level->utensils[size_t(last)]->getComponent<SpriteRenderer>()->sortingOrder,
            level->cabnet->cabnetDoorClose[0]->getComponent<SpriteRenderer>()->sortingOrder);

  ASSERT_TRUE(play->stepUntil([&] { return play->find("completePanel") != nullptr; }, 4));
  play->game->stepSeconds(0.6);
  EXPECT_TRUE(play->find("star0") && play->find("star1") && play->find("star2"));
  EXPECT_EQ(SaveSystem::Instance->DataFields.totalLevels[kSlot].starsAchieved, 3);
  play->shot("issue36-complete");
  auto all = events();
  const std::vector<std::string> want{
      "DishwashStart",        "Dishwash_Step1_Comp",  "Dishwash_Step2_Comp",
      "Dishwash_Step3_Comp",  "Dishwash_Step4_Comp",  "Dishwash_Step5_Comp",
      "Dishwash_Step6_Comp",  "Dishwash_Step7a_Comp", "Dishwash_Step7b_Comp",
      "Dishwash_Step7c_Comp", "DishwashComplete",     "Dishwash_Step7d_Comp"};
  EXPECT_EQ(all, want);

  // A replay sends the step events again and no theme event.
  Ref<Level30> first = level;
  play->tapRestartOnCompletePanel();
  ASSERT_TRUE(play->stepUntil([&] { return !first && play->levelInView<Level30>(); }, 6));
  level = play->level<Level30>();
  play->game->stepSeconds(0.4);
  jumpTo(Step::FinalPlacement);
  toFinalSpots(0, size_t(n));
  EXPECT_TRUE(level->levelCompleteRan());
  all = events();
  EXPECT_EQ(std::count(all.begin(), all.end(), "DishwashStart"), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), "DishwashComplete"), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), "Dishwash_Step7d_Comp"), 2);
}

// The sink step ends 0.25 s after whichever comes last, the tap or the last utensil; the
// kitchen switch skips the rack; the tap coming last sends the sink event before the tap's own,
// and only the last utensil's way raises the hint.
TEST_F(Level30Play, TheSinkStepEndsByEitherOrderWithOrWithoutTheKitchenSwitch) {
  struct Case {
    const char* name;
    bool skip, tapFirst;
    Step next;
    std::vector<std::string> sinkEvents;
    int hint;
  } cases[] = {
      {"tap first",
       false,
       true,
       Step::ReturnToStart,
       {"Dishwash_Step2_Comp", "Dishwash_Step3_Comp"},
       1},
      {"tap last",
       false,
       false,
       Step::ReturnToStart,
       {"Dishwash_Step3_Comp", "Dishwash_Step2_Comp"},
       0},
      {"switch on, tap first", true, true, Step::SoapApplication, {"Dishwash_Step2_Comp"}, 0},
      {"switch on, tap last",
       true,
       false,
       Step::SoapApplication,
       {"Dishwash_Step3_Comp", "Dishwash_Step2_Comp"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    level->skipWaterStep = c.skip;
    clearTrashAndPlug();
    const int n = int(level->utensils.size());
    if (c.tapFirst) tapTheTap();
    intoSink(0, n);
    if (!c.tapFirst) tapTheTap();
    double last = play->now();
    ASSERT_TRUE(
        play->stepUntil([&] { return level->currentStep() != Step::SinkWaterAndPlacement; }, 1));
    EXPECT_NEAR(play->now() - last, 0.25, 0.1) << "0.25 s after the last of the two";
    EXPECT_EQ(level->currentStep(), c.next);
    EXPECT_EQ(test::LevelPlay::designEvents("Dishwash_Step2"),
              std::vector<std::string>{"Dishwash_Step2_Comp"});
    auto all = events();
    std::vector<std::string> sink;
    for (auto& e : all)
      if (e == "Dishwash_Step2_Comp" || e == "Dishwash_Step3_Comp") sink.push_back(e);
    EXPECT_EQ(sink, c.sinkEvents);
    EXPECT_EQ(play->gm()->HintNumber, c.hint);
    if (c.skip) {
      // Soaping starts with the water shown and every utensil dirty again, its foam hidden.
      play->game->stepSeconds(0.6);
      EXPECT_TRUE(shown(level->waterEffect));
      EXPECT_NEAR(level->waterEffect->getComponent<SpriteRenderer>()->color().a, 1.0f, 1e-3f);
      for (int k : {0, 13, 26}) {
        EXPECT_NEAR(alpha(placeitem(k)->foamSprite), 0.0f, 1e-3f) << k;
        EXPECT_NEAR(alpha(placeitem(k)->dirtSprite), 1.0f, 1e-3f) << k;
      }
    }
  }
}

// Tap calls less than 0.5 s of unscaled time apart: the second is lost, turning on or off.
// Turned off, the tap still counts as having run: the last utensil ends the step.
TEST_F(Level30Play, TheTapTakesOneCallPerHalfSecondAndTurningItOffKeepsTheStepGoing) {
  clearTrashAndPlug();
  tapTheTap();
  EXPECT_TRUE(shown(level->sinkTapPressed) && shown(level->waterTop));
  play->game->stepSeconds(0.2);
  play->game->tap(at("sinkTapPressed"));  // 0.25 s after: ignored
  play->game->step(2);
  EXPECT_TRUE(shown(level->sinkTapPressed)) << "still running";
  play->game->stepSeconds(0.4);
  play->game->tap(at("sinkTapPressed"));  // past the gate: off
  play->game->step(2);
  EXPECT_FALSE(shown(level->sinkTapPressed));
  EXPECT_FALSE(shown(level->waterTop));
  EXPECT_TRUE(shown(level->sinkTap));
  EXPECT_TRUE(level->tapActivated) << "turning it off keeps it";
  EXPECT_TRUE(shown(level->waterEffect)) << "the sink keeps its water";
  play->game->stepSeconds(0.1);
  tapTheTap();  // 0.15 s after: ignored
  EXPECT_FALSE(shown(level->sinkTapPressed));
  play->game->stepSeconds(0.5);
  tapTheTap();
  EXPECT_TRUE(shown(level->sinkTapPressed)) << "on again past the gate";
  play->game->stepSeconds(0.6);
  play->game->tap(at("sinkTapPressed"));
  play->game->step(2);
  EXPECT_FALSE(shown(level->sinkTapPressed));
  EXPECT_EQ(test::LevelPlay::designEvents("Dishwash_Step2"),
            std::vector<std::string>{"Dishwash_Step2_Comp"})
      << "the tap's event goes once";

  intoSink(0, int(level->utensils.size()));
  EXPECT_TRUE(sent("Dishwash_Step3_Comp"));
  EXPECT_TRUE(play->stepUntil([&] { return level->currentStep() == Step::ReturnToStart; }, 1));
}

// The sponge soaps a utensil once, however often it passes over it, and nothing else.
TEST_F(Level30Play, TheSpongeSoapsEachUtensilOnceAndIgnoresTrashAndThePlug) {
  jumpTo(Step::SoapApplication);
  // Along the counter between the sink and the rack, down onto one utensil and back, so the
  // sponge touches no other.
  const float lane = -2.0f;
  Vec3 sponge = at("sponge");
  Vec3 cup = at(level->utensils[4]);
  auto overCup = [&](Vec3 from) {
    // Each corner held for a leg, so the sponge has caught up with the finger before it turns.
    Vec3 a{from.x, lane, 0}, b{cup.x, lane, 0};
    return std::vector<Vec3>{from, a, a, b, b, cup, cup, b, b};
  };
  play->game->dragPath(overCup(sponge), 0.3);
  play->game->stepSeconds(0.3);
  EXPECT_EQ(level->utensilsSoaped, 0) << "the sponge soaps only once the bottle was tapped";
  play->game->tap(at("soapBottle"));
  play->game->stepSeconds(1.0);
  std::vector<Vec3> path = overCup(at("sponge"));
  for (Vec3 p : {at(level->trashItems[1]), at(level->trashItems[3]), at("plug")}) path.push_back(p);
  for (Vec3 p : overCup({at("plug").x, lane, 0})) path.push_back(p);
  play->game->dragPath(path, 0.3);
  play->game->stepSeconds(0.2);
  EXPECT_EQ(level->utensilsSoaped, 1);
  EXPECT_TRUE(placeitem(4)->isSoaped);
  EXPECT_FALSE(placeitem(3)->isSoaped);
  EXPECT_FALSE(placeitem(5)->isSoaped);
  EXPECT_FALSE(Level30::placeitemOf(level->sinkLid)->isSoaped);
  EXPECT_FALSE(Level30::placeitemOf(level->trashItems[1])->isSoaped);
  play->game->stepSeconds(2.0);
  EXPECT_NEAR(alpha(placeitem(4)->foamSprite), 1.0f, 1e-3f);
  EXPECT_NEAR(alpha(placeitem(4)->dirtSprite), 0.0f, 1e-3f);
  EXPECT_EQ(level->currentStep(), Step::SoapApplication);
}

// In the put-away a utensil let go away from its spot stays where it was let go and can be
// taken up again; in the soaping step (no zone) one let go on a zone is not placed.
TEST_F(Level30Play, AUtensilLetGoAwayFromItsSpotStaysAndOneWithNoZoneIsNotPlaced) {
  jumpTo(Step::FinalPlacement);
  Vec3 loose{-0.5f, -1.0f, 0};
  dragUtensilTo(5, loose);
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(placeitem(5)->isPlaced);
  EXPECT_NEAR(at(level->utensils[5]).x, loose.x, 0.05f);
  EXPECT_NEAR(at(level->utensils[5]).y, loose.y, 0.05f);
  dragUtensilTo(5, at(placeitem(5)->finalPositionTarget));
  EXPECT_TRUE(placeitem(5)->isPlaced);
  EXPECT_EQ(level->utensilsPlaced, 1);

  boot();
  jumpTo(Step::SoapApplication);
  Level30_Placeitem* p = placeitem(7);
  ASSERT_TRUE(p->isPlaced) << "locked where it stands";
  p->ResetForReturnToStart();  // freed, but the soaping step gives it no zone
  Vec3 home = at(level->utensils[7]);
  dragUtensilTo(7, at(p->sinkTarget));
  play->game->stepSeconds(0.4);
  EXPECT_FALSE(p->isPlaced);
  EXPECT_EQ(level->utensilsInSink + level->utensilsReturned + level->utensilsSoaped, 0);
  EXPECT_NEAR(at(level->utensils[7]).y, home.y, 0.05f) << "it goes back to the rack";
}

// A final group's count sends its event at the placement that empties it: a count of 0 never,
// a count of n at the n-th utensil of the group.
TEST_F(Level30Play, AGroupSendsItsEventAtThePlacementThatEmptiesIt) {
  jumpTo(Step::FinalPlacement);
  level->sevenB = 0;  // plates 2..9
  level->sevenC = 1;  // bowls and cups 10..17
  level->sevenD = 3;  // spoons and forks 18..25
  struct Case {
    int utensil;
    std::vector<std::string> sentAfter;
  } cases[] = {
      {2, {}},
      {3, {}},
      {10, {"Dishwash_Step7c_Comp"}},
      {11, {"Dishwash_Step7c_Comp"}},
      {18, {"Dishwash_Step7c_Comp"}},
      {19, {"Dishwash_Step7c_Comp"}},
      {20, {"Dishwash_Step7c_Comp", "Dishwash_Step7d_Comp"}},
      {21, {"Dishwash_Step7c_Comp", "Dishwash_Step7d_Comp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utensil);
    dragUtensilTo(c.utensil, at(placeitem(c.utensil)->finalPositionTarget));
    ASSERT_TRUE(placeitem(c.utensil)->isPlaced);
    EXPECT_EQ(test::LevelPlay::designEvents("Dishwash_Step7"), c.sentAfter);
  }
}

// The coffee break after the soaping asks the remote toggle 3; a missing or short list, or a
// false toggle, means none, and the rinse starts either way.
TEST_F(Level30Play, TheCoffeeBreakAfterSoapingFollowsToggleThree) {
  struct Case {
    const char* name;
    std::optional<std::vector<bool>> toggles;
    bool asked;
  } cases[] = {
      {"no list", std::nullopt, false},
      {"a short list", std::vector<bool>{true, true, true}, false},
      {"toggle 3 off", std::vector<bool>{true, true, true, false}, false},
      {"toggle 3 on", std::vector<bool>{false, false, false, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    if (c.toggles) RemoteManager::Instance->setStepAdList({*c.toggles});
    jumpTo(Step::SoapApplication);
    for (int k = 0; k < int(level->utensils.size()); ++k) placeitem(k)->ApplySoap();
    EXPECT_EQ(level->currentStep(), Step::Rinse);
    EXPECT_TRUE(sent("Dishwash_Step5_Comp"));
    EXPECT_EQ(AdCaller::instance && AdCaller::instance->coffeeBreakOn(), c.asked);
  }
}

// Without a remote manager (a test, a direct load) the level starts with no skip.
TEST_F(Level30Play, WithoutARemoteManagerTheLevelHasNoSkip) {
  boot([] {
    if (RemoteManager* r = RemoteManager::Instance.get()) World::get().destroy(&r->gameObject());
  });
  EXPECT_FALSE(RemoteManager::Instance);
  EXPECT_FALSE(level->skipWaterStep);
  clearTrashAndPlug();
  EXPECT_EQ(level->currentStep(), Step::SinkWaterAndPlacement);
}

// Under the time-out's revive offer nothing is placed and no tap runs: the last utensil held
// when time ran out is let go, not put away.
TEST_F(Level30Play, AtTheTimeOutTheHeldUtensilIsNotPlacedAndTheTapIsRefused) {
  jumpTo(Step::FinalPlacement);
  const int n = int(level->utensils.size());
  for (int k = 0; k < n - 1; ++k) dragUtensilTo(k, at(placeitem(k)->finalPositionTarget));
  ASSERT_EQ(level->utensilsPlaced, n - 1);
  Vec3 from = at(level->utensils[size_t(n - 1)]);
  Vec3 spot = at(placeitem(n - 1)->finalPositionTarget);
  play->game->press(from);
  for (int f = 1; f <= 20; ++f) play->game->move(Vec3::lerp(from, spot, f / 20.0f));
  play->gm()->timeLeft = 1;
  ASSERT_TRUE(play->stepUntil([&] { return play->gm()->isPaused; }, 2.5)) << "the time-out";
  play->game->move(spot);
  play->game->release(spot);
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(placeitem(n - 1)->isPlaced);
  EXPECT_FALSE(level->levelCompleteRan());
  EXPECT_FALSE(play->gm()->isComplete);
}

}  // namespace

// The checks the steps count on, each broken on the shipped level in turn.
class Level30Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(30);
  }
  nlohmann::json& levelData(nlohmann::json& t) { return *component(t, "level", "Level30"); }
  nlohmann::json& drop(nlohmann::json& t, const std::string& id) {
    return *component(t, id, "Level30_Placeitem");
  }
  // The object with id `id`, anywhere in `node`.
  static nlohmann::json* object(nlohmann::json& node, const std::string& id) {
    if (node.is_object() && node.value("id", "") == id) return &node;
    if (node.is_structured())
      for (auto& [k, v] : node.items())
        if (auto* hit = object(v, id)) return hit;
    return nullptr;
  }
};

TEST_F(Level30Template, TheValidatorRefusesATemplateTheStepsCannotFinish) {
  EXPECT_TRUE(problems(shipped).empty()) << testing::PrintToString(problems(shipped));
  expectEachReported({
      {"26 utensils", [&](nlohmann::json& t) { levelData(t)["utensils"].erase(26); },
       "utensils has 26 entries, not at least 27"},
      {"26 final spots", [&](nlohmann::json& t) { levelData(t)["finalPositions"].erase(5); },
       "finalPositions has 26 entries"},
      {"sevenA not 3", [&](nlohmann::json& t) { levelData(t)["sevenA"] = 2; }, "sevenA is 2"},
      {"a group count one short", [&](nlohmann::json& t) { levelData(t)["sevenC"] = 7; },
       "sevenC is 7 but partNo 2 has 8"},
      {"a utensil moved to another group",
       [&](nlohmann::json& t) { drop(t, "plate0Place")["partNo"] = 3; },
       "sevenD is 8 but partNo 3 has 9"},
      {"tar_disable on a utensil",
       [&](nlohmann::json& t) { drop(t, "cup1Place")["tar_disable"] = true; },
       "sink zone serves two steps"},
      {"tar_disable on trash sharing the bin",
       [&](nlohmann::json& t) { drop(t, "trash_canPlace")["tar_disable"] = true; },
       "also serves another item"},
      {"a drop switched on in the template",
       [&](nlohmann::json& t) { drop(t, "bowl2Place")["enabled"] = true; },
       "is enabled in the template"},
      {"a cabinet spot switched off",
       [&](nlohmann::json& t) { (*object(t, "shelf2_3"))["active"] = false; },
       "can never be reached"},
      {"two utensils on one sink point",
       [&](nlohmann::json& t) { drop(t, "fork1Place")["sinkTarget"] = "sinkPoint5"; },
       "shares its zone 'sinkPoint5'"},
      {"a utensil listed as trash",
       [&](nlohmann::json& t) { levelData(t)["utensils"][3] = "trash_can"; },
       "is a 'trash', not a 'utensil'"},
      {"the sponge's sound left playing at the time-out",
       [&](nlohmann::json& t) { levelData(t)["DisableSfxOnCompleteFail"].erase(0); },
       "DisableSfxOnCompleteFail"},
      {"an item missing from AllDrags",
       [&](nlohmann::json& t) { levelData(t)["AllDrags"].erase(0); }, "AllDrags"},
  });
}
