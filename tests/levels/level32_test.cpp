// Level 32, lipstick, played in the whole game by pointer input alone: the tongs and the
// tweezer fill the beaker, the oil is spooned in, the beaker melts on the stove and is poured
// into the tube mould, the mould is heated, the case is taken from its carton and cleaned with
// the pad, the bud, the dropper and the brush, and the set lipstick goes from the freezer into
// its case, to the complete panel with three stars. Also the rules of the pickers, the stove,
// the spoon and the taps, the coffee break, the time-out and the validator's checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/OnClickAction.h"
#include "game/levels/level32/ItemPicker.h"
#include "game/levels/level32/Level32.h"
#include "game/levels/level32/Level32_Placeitem.h"
#include "game/levels/level32/Level32_Scratchable.h"
#include "game/levels/level32/Level32_Spoon.h"
#include "game/levels/level32/Level32_Step1.h"
#include "game/levels/level32/Level32_Step2.h"
#include "game/levels/level32/Level32_Step3.h"
#include "game/levels/level32/Level32_Step4.h"
#include "game/levels/level32/Level32_Step5.h"
#include "game/scratch/EraseProgress.h"
#include "game/scratch/PaintDragNew.h"
#include "game/scratch/RubsheetManager.h"
#include "game/services/AdCaller.h"
#include "game/services/RemoteManager.h"
#include "levels/LevelPlay.h"
#include "levels/LevelTemplate.h"
#include "levels/RubPlay.h"

using namespace engine;
using namespace spruce;

namespace {

constexpr int kSlot = 31;  // level 32 with no remote level order

class Level32Play : public ::testing::Test {
 protected:
  void SetUp() override { boot(); }
  void boot() {
    level = nullptr;
    play.reset();
    play = std::make_unique<test::LevelPlay>(kSlot);
    ASSERT_TRUE(play->booted) << play->game->bootError();
    ASSERT_TRUE(play->stepUntil([&] { return play->levelInView<Level32>() != nullptr; }, 6));
    level = play->level<Level32>();
    ASSERT_TRUE(level);
    play->game->stepSeconds(0.2);
  }

  // Any object of the level by name, switched on or not.
  GameObject* find(const std::string& n) {
    for (Transform* t : level->gameObject().getComponentsInChildren<Transform>(true))
      if (t->gameObject().name == n) return &t->gameObject();
    ADD_FAILURE() << "no object " << n;
    return nullptr;
  }
  Vec3 pos(const std::string& n) { return find(n)->transform().position(); }
  template <class T>
  T* get(const std::string& n) {
    return find(n)->getComponent<T>();
  }
  static Vec3 middle(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2, 0}; }
  Level32_Step1* stage1() { return get<Level32_Step1>("stage1"); }
  Level32_Step2* stage2() { return get<Level32_Step2>("stage2"); }
  Level32_Step3* stage3() { return get<Level32_Step3>("stage3"); }
  Level32_Step4* stage4() { return get<Level32_Step4>("stage4"); }
  Level32_Step5* stage5() { return get<Level32_Step5>("stage5"); }
  std::vector<std::string> events() { return test::LevelPlay::designEvents("Lipstick"); }
  bool sent(const std::string& e) {
    auto all = events();
    return std::find(all.begin(), all.end(), e) != all.end();
  }
  int hint() { return play->gm()->HintNumber; }
  bool inView(const std::string& stage) {
    GameObject* s = find(stage);
    return s->activeSelf() && std::abs(s->transform().localPosition().x) < 1e-3f;
  }
  void waitForStage(const std::string& stage, double seconds = 6) {
    ASSERT_TRUE(play->stepUntil([&] { return inView(stage); }, seconds)) << stage;
    play->game->step();
  }

  // Presses at `at` and moves the finger so that `point` (a part of what was picked up, such
  // as a picker's tip) goes to each waypoint in turn, a little each frame, as a finger would;
  // holds a moment there and lets go unless `keepHolding`.
  void steer(Vec3 at, Transform* point, const std::vector<Vec3>& waypoints,
             bool keepHolding = false) {
    play->game->press(at);
    Vec3 finger = at;
    for (Vec3 to : waypoints) {
      for (int i = 0; i < 240; ++i) {
        Vec3 gap = to - point->position();
        gap.z = 0;
        if (gap.length() < 0.02f) break;
        float len = gap.length();
        finger = finger + gap * (std::min(len, 0.1f) / len);
        play->game->move(finger);
      }
    }
    for (int i = 0; i < 10; ++i) play->game->move(finger);
    if (!keepHolding) play->game->release(finger);
    last = finger;
  }
  // Picks up the drag `name` where it is drawn (its collider's middle) and carries it so its
  // origin reaches the origin of `target`.
  void carryOnto(const std::string& name, const std::string& target) {
    GameObject* g = find(name);
    Vec3 grab = middle(g->getComponent<Collider2D>()->bounds());
    Vec3 lift = pos(name) + Vec3{0, 0.4f, 0};
    steer(grab, &g->transform(), {lift, pos(target)});
  }
  void tapOn(const std::string& name) {
    play->game->tap(middle(find(name)->getComponent<Collider2D>()->bounds()));
    play->game->step();
  }

  // Stage 1 by pointer.
  void pickAndPlace(const std::string& tool, const std::string& item, const std::string& spot) {
    Transform* tip = &find(tool + "Tip")->transform();
    Vec3 grab = pos(tool) + Vec3{0, 0.5f, 0};
    steer(grab, tip,
          {pos(item) + Vec3{0.2f, 0.6f, 0}, pos(item), pos(item) + Vec3{0, 0.7f, 0}, pos(spot)});
    play->game->stepSeconds(0.6);
  }
  void playStage1() {
    pickAndPlace("tongs", "wax", "waxSpot");
    play->game->stepSeconds(0.3);
    pickAndPlace("tongs", "shea", "sheaSpot");
    ASSERT_TRUE(play->stepUntil([&] { return std::abs(pos("tweezer").x - 1.76f) < 1e-3f; }, 2));
    play->game->step();
    pickAndPlace("tweezer", "flake", "flakeSpot");
  }

  // Stage 2 by pointer, up to the beaker on the stove.
  void spoonTheOil() {
    openLidAndWaitForSpoon();
    GameObject* spoon = find("spoon");
    steer(pos("spoon"), &spoon->transform(),
          {pos("oilMouth") + Vec3{0.5f, 0.6f, 0}, pos("oilMouth") + Vec3{0.55f, 0.1f, 0}}, true);
    Vec3 finger = last;
    play->game->release(finger);
    EXPECT_TRUE(get<Level32_Spoon>("spoon")->hasHitTarget1) << "the spoon took oil";
    steer(pos("spoon"), &spoon->transform(),
          {pos("oilMouth") + Vec3{1.0f, 0.9f, 0}, pos("beakerSpot")});
    ASSERT_TRUE(play->stepUntil([&] { return sent("Lipstick_Step3_Comp"); }, 4));
    play->game->stepSeconds(0.6);
  }
  void beakerOnStove() {
    carryOnto("beaker2", "stoveSpot");
    play->game->stepSeconds(0.3);
  }

  // A later stage brought in the way a finished stage brings in the next (for the tests of one
  // stage's rules).
  void jumpTo(const std::string& stage) {
    stage1()->changeStage(find(stage));
    waitForStage(stage);
  }
  // The spoon carried by pointer so it touches the oil.
  void spoonIntoOil() {
    GameObject* spoon = find("spoon");
    steer(pos("spoon"), &spoon->transform(),
          {pos("oilMouth") + Vec3{0.5f, 0.6f, 0}, pos("oilMouth") + Vec3{0.55f, 0.1f, 0}});
  }
  void openLidAndWaitForSpoon() {
    tapOn("oilLid");
    ASSERT_TRUE(play->stepUntil(
        [&] { return std::abs(find("spoon")->transform().localPosition().x - 2.89f) < 1e-3f; }, 3));
    play->game->step();
  }

  std::unique_ptr<test::LevelPlay> play;
  Level32* level = nullptr;
  Vec3 last;
};

TEST_F(Level32Play, FiveStagesByPointerReachTheCompletePanel) {
  GameManager* gm = play->gm();
  const double start = play->now();
  EXPECT_EQ(hint(), 0);
  play->shot("issue37-level32-start");

  playStage1();
  EXPECT_EQ(find("wax")->transform().parent(), &find("waxSpot")->transform());
  EXPECT_EQ(find("shea")->transform().parent(), &find("sheaSpot")->transform());
  EXPECT_EQ(find("flake")->transform().parent(), &find("flakeSpot")->transform());
  EXPECT_EQ(events(), (std::vector<std::string>{"LipstickStart", "Lipstick_Step1_Comp",
                                                "Lipstick_Step2_Comp"}));
  EXPECT_EQ(hint(), 1);
  waitForStage("stage2");
  EXPECT_FALSE(find("stage1")->activeSelf()) << "the finished stage slid away";

  spoonTheOil();
  beakerOnStove();
  tapOn("knobOff");
  EXPECT_TRUE(sent("Lipstick_Step4_Comp"));
  play->game->stepSeconds(3.0);
  play->shot("issue37-level32-melting");
  ASSERT_TRUE(play->stepUntil([&] { return get<Collider2D>("knobOn")->enabled(); }, 2.5));
  play->game->step();
  EXPECT_FALSE(find("beaker2Items")->activeSelf()) << "the solids have melted";
  tapOn("knobOn");
  ASSERT_TRUE(play->stepUntil([&] { return find("matSpot")->activeSelf(); }, 2));
  play->game->stepSeconds(0.2);
  carryOnto("beaker2", "matSpot");
  EXPECT_FALSE(sent("Lipstick_Step5_Comp")) << "not at the placement";
  waitForStage("stage3");
  play->shot("issue37-level32-stage3");
  EXPECT_TRUE(sent("Lipstick_Step5_Comp"));
  EXPECT_EQ(hint(), 2);

  // Stage 3.
  carryOnto("beaker3", "pourSpot");
  ASSERT_TRUE(play->stepUntil([&] { return sent("Lipstick_Step6_Comp"); }, 5));
  EXPECT_EQ(hint(), 3);
  play->game->stepSeconds(0.6);
  play->shot("issue37-level32-poured");
  tapOn("heaterClose");
  EXPECT_TRUE(find("heaterOpen")->activeSelf());
  play->game->stepSeconds(0.2);
  carryOnto("stand3", "heaterSlot");
  ASSERT_TRUE(play->stepUntil([&] { return get<Collider2D>("heaterSwitch")->enabled(); }, 2));
  play->game->step();
  EXPECT_TRUE(find("heaterClose")->activeSelf()) << "the heater closed over the stand";
  tapOn("heaterSwitch");
  EXPECT_TRUE(sent("Lipstick_Step7_Comp"));
  waitForStage("stage4");
  play->shot("issue37-level32-stage4");
  EXPECT_EQ(hint(), 4);

  // Stage 4: the carton, the two rubs, the drops, the brush.
  tapOn("carton");
  ASSERT_TRUE(play->stepUntil([&] { return !find("carton")->activeSelf(); }, 4));
  play->game->stepSeconds(0.4);
  auto* pad = get<PaintDragNew>("cottonPad");
  ASSERT_TRUE(test::rubOver(*play, pad, get<SpriteRenderer>("dustRemoverPicture")->bounds(),
                            [&] { return sent("Lipstick_Step8_Comp"); }));
  ASSERT_TRUE(play->stepUntil([&] { return sent("Lipstick_Step8_Comp"); }, 1));
  EXPECT_GT(get<SpriteRenderer>("cottonPadOuter")->color().a, 0.0f) << "the pad got dirty";
  play->game->stepSeconds(1.1);
  play->shot("issue37-level32-bud");
  auto* bud = get<PaintDragNew>("cottonBud");
  ASSERT_NEAR(bud->transform().position().x, 1.7f, 1e-3f);
  ASSERT_TRUE(test::rubOver(*play, bud, get<SpriteRenderer>("outbodyRemoverPicture")->bounds(),
                            [&] { return sent("Lipstick_Step9_Comp"); }));
  ASSERT_TRUE(play->stepUntil([&] { return sent("Lipstick_Step9_Comp"); }, 1));
  play->game->stepSeconds(1.1);
  EXPECT_FALSE(pad->canDrag);
  EXPECT_TRUE(get<Collider2D>("cottonPad")->enabled()) << "handed back live";
  EXPECT_NEAR(pad->transform().position().x, -10.0f, 1e-3f) << "the pad is parked";
  carryOnto("dropper", "dropperSpot");
  ASSERT_TRUE(play->stepUntil([&] { return sent("Lipstick_Step10_Comp"); }, 3));
  ASSERT_TRUE(play->stepUntil([&] { return std::abs(pos("washer").x - 1.7f) < 1e-3f; }, 3));
  play->game->step();
  carryOnto("washer", "washerSpot");
  EXPECT_EQ(hint(), 5);
  play->game->stepSeconds(1.5);
  play->shot("issue37-level32-washing");
  waitForStage("stage5");
  play->shot("issue37-level32-stage5");

  // Stage 5.
  tapOn("freezerButton");
  EXPECT_TRUE(sent("Lipstick_Step12_Comp"));
  play->game->stepSeconds(0.3);
  carryOnto("stand5", "stand5Spot");
  ASSERT_TRUE(play->stepUntil([&] { return get<Collider2D>("finalProduct")->enabled(); }, 3));
  EXPECT_TRUE(sent("Lipstick_Step13_Comp"));
  EXPECT_EQ(hint(), 6);
  play->game->step();
  play->shot("issue37-level32-product");
  carryOnto("finalProduct", "case5Spot");
  ASSERT_TRUE(get<Level32_Placeitem>("finalProduct")->isPlaced);
  const double placed = play->now();
  ASSERT_TRUE(play->stepUntil([&] { return level->levelCompleteRan(); }, 5));
  EXPECT_NEAR(play->now() - placed, 3.35, 0.03);
  EXPECT_FALSE(gm->isPaused && !gm->isComplete);
  play->expectTimeToSpare(start);
  std::cout << "scripted play: " << play->now() - start << " s\n";
  test::expectThreeStarsAndThemeEventsOnce(*play, level, kSlot, "Lipstick", 14);
}

// The tongs pick up only their own item, and only before they set one down: touching the place
// first, or the place again after the set-down, neither picks nor counts.
TEST_F(Level32Play, PickersTakeTheirItemBeforeItsPlaceAndSetItDownOnce) {
  Level32_Step1* s1 = stage1();
  auto* tongs = get<ItemPicker>("tongsTip");
  Transform* tip = &find("tongsTip")->transform();
  steer(pos("tongs") + Vec3{0, 0.5f, 0}, tip, {pos("waxSpot") + Vec3{0, 0.6f, 0}, pos("waxSpot")});
  play->game->stepSeconds(0.5);
  EXPECT_FALSE(tongs->itemPicked) << "the place before the item";
  EXPECT_EQ(s1->index, 0);

  pickAndPlace("tongs", "wax", "waxSpot");
  EXPECT_EQ(s1->index, 1);
  EXPECT_EQ(tongs->itemToPick, find("shea")) << "the tongs are given their second item";
  // Back into both places with nothing held: nothing is set down, nothing counted.
  play->game->stepSeconds(0.3);
  steer(pos("tongs") + Vec3{0, 0.5f, 0}, tip,
        {pos("waxSpot") + Vec3{0, 0.8f, 0}, pos("waxSpot"), pos("sheaSpot") + Vec3{0, 0.8f, 0},
         pos("sheaSpot")});
  play->game->stepSeconds(0.5);
  EXPECT_EQ(s1->index, 1);
  EXPECT_EQ(find("shea")->transform().parent(), &stage1()->transform())
      << "the butter is still on the tray";
  EXPECT_EQ(events(), std::vector<std::string>{"LipstickStart"});

  // Let go below the butter: on their way home the tongs pass over it and take nothing.
  steer(pos("tongs") + Vec3{0, 0.5f, 0}, tip,
        {Vec3{0.3f, -1.0f, 0}, Vec3{0.3f, -2.95f, 0}, Vec3{pos("shea").x, -2.95f, 0}});
  play->game->stepSeconds(0.8);
  EXPECT_FALSE(tongs->itemPicked) << "picked up by tongs nobody held";
  EXPECT_EQ(find("shea")->transform().parent(), &stage1()->transform());

  pickAndPlace("tongs", "shea", "sheaSpot");
  EXPECT_EQ(s1->index, 2);
  EXPECT_EQ(events(), (std::vector<std::string>{"LipstickStart", "Lipstick_Step1_Comp"}));
}

// The stove's knob takes the turn-on only once the beaker stands on it, the turn-off only 5 s
// into the heating; the second placement ends the stage 2 s later, with its event. The spoon
// must have touched the oil before the beaker's spot counts.
TEST_F(Level32Play, TheStoveAndTheSpoonTakeTheirTurnsInOrder) {
  jumpTo("stage2");
  tapOn("knobOff");
  EXPECT_FALSE(sent("Lipstick_Step4_Comp")) << "no beaker on the stove yet";
  EXPECT_FALSE(get<OnClickAction>("knobOff")->isClicked);

  openLidAndWaitForSpoon();
  auto* spoon = get<Level32_Spoon>("spoon");
  // Straight to the beaker: its spot is not even there yet.
  steer(pos("spoon"), &find("spoon")->transform(), {pos("beakerSpot")});
  play->game->stepSeconds(0.3);
  EXPECT_FALSE(spoon->hasHitTarget1);
  EXPECT_FALSE(spoon->hasHitTarget2);
  EXPECT_FALSE(find("beakerSpot")->activeSelf());
  spoonIntoOil();
  EXPECT_TRUE(spoon->hasHitTarget1);
  EXPECT_TRUE(find("beakerSpot")->activeSelf());
  steer(pos("spoon"), &find("spoon")->transform(),
        {pos("oilMouth") + Vec3{1.0f, 0.9f, 0}, pos("beakerSpot")});
  ASSERT_TRUE(play->stepUntil([&] { return sent("Lipstick_Step3_Comp"); }, 4));
  play->game->stepSeconds(0.6);

  beakerOnStove();
  tapOn("knobOff");
  ASSERT_TRUE(sent("Lipstick_Step4_Comp"));
  const double on = play->now();
  for (double at : {1.0, 4.8}) {
    play->waitUntil(on + at);
    tapOn("knobOn");
    EXPECT_FALSE(find("knobOff")->activeSelf()) << "still heating " << at << " s in";
  }
  play->waitUntil(on + 5.05);
  tapOn("knobOn");
  EXPECT_TRUE(find("knobOff")->activeSelf()) << "turned off";
  ASSERT_TRUE(play->stepUntil([&] { return find("matSpot")->activeSelf(); }, 2));
  play->game->stepSeconds(0.2);
  carryOnto("beaker2", "matSpot");
  ASSERT_TRUE(get<Level32_Placeitem>("beaker2")->isPlaced);
  const double placed = play->now();
  play->waitUntil(placed + 1.95);
  EXPECT_FALSE(sent("Lipstick_Step5_Comp"));
  EXPECT_TRUE(find("stage2")->activeSelf());
  play->waitUntil(placed + 2.05);
  EXPECT_TRUE(sent("Lipstick_Step5_Comp"));
  EXPECT_EQ(hint(), 2);
}

// A tap while the game is paused is lost and leaves the lid tappable; the first accepted tap
// opens it, a second does nothing more.
TEST_F(Level32Play, TapsWhilePausedAreLostAndEachTapWorksOnce) {
  jumpTo("stage2");
  auto* lid = get<OnClickAction>("oilLid");
  const Vec3 shut = find("oilLid")->transform().localPosition();
  play->gm()->isPaused = true;
  tapOn("oilLid");
  play->gm()->isPaused = false;
  play->game->stepSeconds(0.6);
  EXPECT_FALSE(lid->isClicked);
  EXPECT_NEAR(find("oilLid")->transform().localPosition().y, shut.y, 1e-4f);
  tapOn("oilLid");
  EXPECT_TRUE(lid->isClicked);
  play->game->stepSeconds(0.2);
  tapOn("oilLid");
  play->game->stepSeconds(2.0);
  const Vec3 open = find("oilLid")->transform().localPosition();
  EXPECT_NEAR(open.y, shut.y + 2.0f, 1e-3f) << "lifted once";
  EXPECT_NEAR(open.x, shut.x - 5.0f, 1e-3f) << "and put aside once";
}

// The coffee break at step 7 asks the remote toggle 0; a missing or empty list, or a false
// toggle, means none, and the stage changes either way.
TEST_F(Level32Play, TheCoffeeBreakAtTheHeaterFollowsToggleZero) {
  struct Case {
    const char* name;
    std::optional<std::vector<bool>> toggles;
    bool asked;
  } cases[] = {
      {"no list", std::nullopt, false},
      {"an empty list", std::vector<bool>{}, false},
      {"toggle 0 off", std::vector<bool>{false, true, true}, false},
      {"toggle 0 on", std::vector<bool>{true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    boot();
    if (c.toggles) RemoteManager::Instance->setStepAdList({*c.toggles});
    jumpTo("stage3");
    stage3()->OnHeater();
    EXPECT_TRUE(sent("Lipstick_Step7_Comp"));
    EXPECT_EQ(AdCaller::instance && AdCaller::instance->coffeeBreakOn(), c.asked);
  }
}

// The lipstick let go over its case while the game is paused (the time-out's offer) is not
// placed, and the level does not complete.
TEST_F(Level32Play, TheLipstickLetGoUnderThePauseCompletesNothing) {
  jumpTo("stage5");
  tapOn("freezerButton");
  play->game->stepSeconds(0.3);
  carryOnto("stand5", "stand5Spot");
  ASSERT_TRUE(play->stepUntil([&] { return get<Collider2D>("finalProduct")->enabled(); }, 3));
  play->game->step();
  GameObject* product = find("finalProduct");
  steer(middle(product->getComponent<Collider2D>()->bounds()), &product->transform(),
        {pos("finalProduct") + Vec3{0.3f, 0.5f, 0}, pos("case5Spot")}, true);
  ASSERT_TRUE(get<Level32_Placeitem>("finalProduct")->isInsideCollider);
  play->gm()->isPaused = true;
  play->game->release(last);
  play->game->stepSeconds(4.0);
  EXPECT_FALSE(get<Level32_Placeitem>("finalProduct")->isPlaced);
  EXPECT_FALSE(level->levelCompleteRan());
  EXPECT_FALSE(sent("Lipstick_Step14_Comp"));
}

class Level32Template : public test::LevelTemplateTest {
 protected:
  void SetUp() override {
    LevelTemplateTest::SetUp();
    load(32);
  }
  static nlohmann::json* object(nlohmann::json& node, const std::string& id) {
    if (node.is_object() && node.value("id", "") == id) return &node;
    if (node.is_structured())
      for (auto& [k, v] : node.items())
        if (auto* hit = object(v, id)) return hit;
    return nullptr;
  }
  nlohmann::json& comp(nlohmann::json& t, const std::string& id, const std::string& type) {
    return *component(t, id, type);
  }
};

TEST_F(Level32Template, TheValidatorRefusesATemplateTheStagesCannotFinish) {
  EXPECT_TRUE(problems(shipped).empty()) << testing::PrintToString(problems(shipped));
  expectEachReported({
      {"three items to pick",
       [&](nlohmann::json& t) {
         comp(t, "stage1", "Level32_Step1")["itemsToPick"].push_back("wax");
       },
       "itemsToPick has 3 entries, not 2"},
      {"three melt pictures",
       [&](nlohmann::json& t) {
         comp(t, "stage2", "Level32_Step2")["melt_Sp"].erase(4);
         comp(t, "stage2", "Level32_Step2")["melt_Sp"].erase(3);
       },
       "melt_Sp has 3 pictures, not at least 4"},
      {"a live knob",
       [&](nlohmann::json& t) { comp(t, "knobOn", "CircleCollider2D")["enabled"] = true; },
       "StoveBtn_on's collider must start switched off"},
      {"a live heater door",
       [&](nlohmann::json& t) { comp(t, "heaterClose", "BoxCollider2D")["enabled"] = true; },
       "heaterClose needs a collider that starts switched off"},
      {"stage 3 switched on", [&](nlohmann::json& t) { (*object(t, "stage3"))["active"] = true; },
       "stage 3 must start switched off"},
      {"a turned stage", [&](nlohmann::json& t) { (*object(t, "stage4"))["rotation"] = 10; },
       "stage 'stage4' must stand at y 0"},
      {"a rub surface switched on",
       [&](nlohmann::json& t) { (*object(t, "dustRemover")).erase("active"); },
       "dustRemover must start switched off"},
      {"a surface that reports to no one",
       [&](nlohmann::json& t) {
         comp(t, "outbodyRemover", "Level32_Scratchable")["OnComplete"] = nlohmann::json::array();
       },
       "outbodyRemover"},
      {"a tap that calls nothing",
       [&](nlohmann::json& t) {
         comp(t, "carton", "OnClickAction")["OnClick"] = nlohmann::json::array();
       },
       "the packet"},
      {"a spoon that reports to no one",
       [&](nlohmann::json& t) {
         comp(t, "spoon", "Level32_Spoon")["OnComplete"] = nlohmann::json::array();
       },
       "the spoon's OnComplete does not call OilPlaced"},
      {"a placement that tells no stage",
       [&](nlohmann::json& t) {
         comp(t, "stand3", "Level32_Placeitem")["OnCompleteEvent"] = nlohmann::json::array();
       },
       "stage 3's stand's OnCompleteEvent does not call StandPlaced"},
      {"the stand without its holder",
       [&](nlohmann::json& t) {
         nlohmann::json& holder = *object(t, "standHolder");
         nlohmann::json stand = holder["children"][0];
         holder["children"].erase(0);
         (*object(t, "stage5"))["children"].push_back(stand);
       },
       "needs a holder of its own"},
  });
}

}  // namespace
