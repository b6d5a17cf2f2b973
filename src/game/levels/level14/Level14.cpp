/*
 * Runs a level of two counted steps: paintings are hung on the wall, then crooked ones are turned
 * straight. Each finished painting calls in through a registered method that advances its step's
 * counter, and the call that completes a count sends the step event. Completing the second count
 * also finishes the level.
 */
#include "game/levels/level14/Level14.h"

#include "engine/data/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level14/Lvl14PaintingPlace.h"
#include "game/levels/level14/Lvl14RotatePainting.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level14, m("PaintingPlacedOnWall", &Level14::PaintingPlacedOnWall);
                m("PaintingPlaced", &Level14::PaintingPlaced);)

namespace {
constexpr float kFinishDelay = 1.0f;
const Vec3 kStarsBelow{0, 1, 0};
}  // namespace

void Level14::fields(Fields& f) {
  Super::fields(f);
  f("starParticle", starParticle);
  f("paintingsTotalWALL", paintingsTotalWALL);
  f("paintingsTotal", paintingsTotal);
}

// A total above what the wall holds would leave a step, or the level, unable to finish. A
// painting that tweened home on release would leave its slot: the drop lowers it in place.
void Level14::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  auto hangings = gameObject().getComponentsInChildren<Lvl14PaintingPlace>(true);
  auto crooked = gameObject().getComponentsInChildren<Lvl14RotatePainting>(true);
  // The size is cast to int to keep the comparison signed. With a total of 4 and 3 paintings that
  // can hang, the count would stop at 3 and the first step would never complete.
  if (paintingsTotalWALL > int(hangings.size()))
    problems.push_back("paintingsTotalWALL is " + std::to_string(paintingsTotalWALL) +
                       " but only " + std::to_string(hangings.size()) + " paintings can hang");
  if (paintingsTotal > int(crooked.size()))
    problems.push_back("paintingsTotal is " + std::to_string(paintingsTotal) + " but only " +
                       std::to_string(crooked.size()) + " paintings can be turned");
  for (Lvl14PaintingPlace* p : hangings) {
    BasicDrag* d = p->Tool.get();
    // A place without a tool has no drag to check, so it is passed over here.
    if (!d) continue;
    std::string who = "painting '" + d->gameObject().name + "'";
    if (d->canReturn) problems.push_back(who + " has canReturn set; it must stay where dropped");
  }
}

void Level14::awake() {
  Super::awake();
  // Set in awake so that other components can already find the level in their start.
  instance = this;
}

void Level14::start() {
  beginLevel();
}

void Level14::PaintingPlacedOnWall() {
  // The total, the running count and the done flag belong together; the wall step keeps its own
  // three, apart from those of the turning step.
  if (kit::countUp(paintingsPlacedWALL, paintingsTotalWALL, paintingsDoneWALL)) sendStepEvent("1");
}

void Level14::PaintingPlaced() {
  if (!kit::countUp(paintingsThrown, paintingsTotal, paintingsDone)) return;
  // The level ends 1 s after the last painting is done, while the step event goes out immediately.
  finishLevel(kFinishDelay);
  sendStepEvent("2");
}

void Level14::playStars(Vec3 at) const {
  kit::safely("star particles", [&] {
    if (ParticleSystem* p = starParticle.get()) {
      // The burst starts one unit below the given point: for (2, 3, 0) it plays at (2, 2, 0). The
      // move comes before play so that the particles start from the new place.
      p->transform().setPosition(at - kStarsBelow);
      p->play();
    }
  });
}

}  // namespace spruce
