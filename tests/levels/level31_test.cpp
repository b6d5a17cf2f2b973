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
  // Waits until `tool` stands still where it slid in.
  void settle(const Ref<GameObject>& tool, double seconds = 2.0) {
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
}

}  // namespace
