/*
 * Counts the placed items of the level twice over, once towards the total and once per tray. Each
 * item calls ItemPlaced() with its tray; the total decides when the level finishes and the tray
 * counts decide when step events go out.
 */
#include "game/levels/level06/Level6.h"

#include "engine/data/Fields.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level6)

namespace {
constexpr float kFinishDelay = 1.0f;
}

void Level6::fields(Fields& f) {
  Super::fields(f);
  f("itemsTotal", itemsTotal);
  f("allPartsCounts", allPartsCounts);
  f("allPartsStatus", allPartsStatus);
}

void Level6::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (allPartsStatus.size() != allPartsCounts.size())
    problems.push_back("allPartsStatus has " + std::to_string(allPartsStatus.size()) +
                       " entries but allPartsCounts has " + std::to_string(allPartsCounts.size()));
  if (itemsTotal <= 0) problems.push_back("itemsTotal is " + std::to_string(itemsTotal));
}

void Level6::awake() {
  Super::awake();
  // Set in awake() so that items without their own thisLevel can find the level through it.
  instance = this;
}

void Level6::start() {
  beginLevel();
}

void Level6::ItemPlaced(int part) {
  // Once the total is reached, further calls change no count and send no event.
  if (itemsDone) return;
  // The finish first: on the last item the level locks, and its tray's event still goes out.
  if (kit::countUp(itemsPlaced, itemsTotal, itemsDone)) finishLevel(kFinishDelay);
  // Trays count from 0 and steps from 1: the last item of tray 0 sends "1".
  if (kit::countDownPart(allPartsCounts, allPartsStatus, part, "Level6", "allPartsCounts"))
    sendStepEvent(std::to_string(part + 1));
}

}  // namespace spruce
