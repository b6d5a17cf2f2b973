/*
 * Keeps the score of a level whose items report one by one through ItemPlaced(). A report lowers
 * the missing count of its part, which may send a step event, and raises the level's total, which
 * ends the level when full.
 */
#include "game/levels/level11/Level11.h"

#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level11, m("LevelComlete", &Level11::LevelComlete);)

namespace {
constexpr float kFinishDelay = 1.0f;
}

void Level11::fields(Fields& f) {
  Super::fields(f);
  f("cameraOverridedFOV", cameraOverridedFOV);
  f("itemsPlaced", itemsPlaced);
  f("itemsTotal", itemsTotal);
  f("PartsCount", PartsCount);
  f("PartsStatus", PartsStatus);
}

// A template whose parts or items cannot add up to a finish is refused.
void Level11::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (PartsCount.empty()) problems.push_back("PartsCount is empty");
  if (!PartsStatus.empty() && PartsStatus.size() != PartsCount.size())
    problems.push_back("PartsStatus has " + std::to_string(PartsStatus.size()) +
                       " entries but PartsCount has " + std::to_string(PartsCount.size()));
  // Counts of 10, 12 and 6 add up to the default 28 and pass; 10, 12 and 5 give 27 and are
  // reported.
  int sum = 0;
  for (int c : PartsCount) sum += c;
  if (sum != itemsTotal)
    problems.push_back("PartsCount adds up to " + std::to_string(sum) + " but itemsTotal is " +
                       std::to_string(itemsTotal));
  if (cameraOverridedFOV <= 0) problems.push_back("cameraOverridedFOV is not positive");
}

void Level11::awake() {
  Super::awake();
  instance = this;
}

void Level11::start() {
  kit::safely("level camera", [this] {
    GameManager* g = kit::gm();
    Camera* c = g && g->mainCamera ? g->mainCamera.get() : Camera::main();
    if (c) c->orthographicSize = cameraOverridedFOV;
  });
  // Discards any status from the template and gives the list one entry per part, so one index
  // serves both lists.
  PartsStatus.assign(PartsCount.size(), false);
  beginLevel();
}

void Level11::ItemPlaced(int part) {
  if (itemsDone) return;
  // Parts count from 0 but step events from 1, so finishing part 2 sends "3".
  if (kit::countDownPart(PartsCount, PartsStatus, part, "Level11", "PartsCount"))
    sendStepEvent(std::to_string(part + 1));
  if (kit::countUp(itemsPlaced, itemsTotal, itemsDone))
    finishLevel(kFinishDelay, true, "LevelComlete");
}

// finishLevel() gets this method by name, so its string must match the registered one letter for
// letter.
void Level11::LevelComlete() {
  LevelComplete();
}

}  // namespace spruce
