/*
 * Steps level 9 from the jug to the pouring. Each fruit in the jug calls FruitPlacedInJug; the
 * last one schedules StartBlending, which shows the cap and the blender's switch. When the blender
 * has finished, BlendingDone switches on ObjsEnable, which has to include the pouring manager.
 */
#include "game/levels/level09/Level9.h"

#include "engine/data/Fields.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level09/Lvl9Juice.h"
#include "game/levels/level09/Lvl9Pouring.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level9, m("StartBlending", &Level9::StartBlending);
                m("BlendingDone", &Level9::BlendingDone);
                m("FruitPlacedInJug", &Level9::FruitPlacedInJug);)

namespace {
constexpr float kBlendingDelay = 1.0f;
const Vec3 kJugHeart{-1, 0.15f, 0};
}  // namespace

void Level9::fields(Fields& f) {
  Super::fields(f);
  f("fruitInJugTotal", fruitInJugTotal);
  f("FruitJug", FruitJug);
  f("FruitJugCap", FruitJugCap);
  f("ToggleEnable", ToggleEnable);
  f("ObjsEnable", ObjsEnable);
  f("ObjsDisable", ObjsDisable);
}

void Level9::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!FruitJugCap || !ToggleEnable) problems.push_back("FruitJugCap or ToggleEnable is not set");
  kit::requireSet(problems, "ObjsEnable", ObjsEnable);
  kit::requireSet(problems, "ObjsDisable", ObjsDisable);
  // Searches with true so that switched-off objects are found too, since the manager is expected
  // to start switched off.
  auto managers = gameObject().getComponentsInChildren<Lvl9PouringManager>(true);
  if (managers.size() != 1) {
    problems.push_back("the level has " + std::to_string(managers.size()) +
                       " pouring managers, not one");
  } else {
    const GameObject& m = managers[0]->gameObject();
    if (kit::activeUnder(m, gameObject()))
      problems.push_back(
          "the pouring manager starts switched on: a glass could be pressed "
          "before the juice is made");
    bool listed = false;
    // Compares objects, so ObjsEnable must hold the manager's own object; listing a parent of it
    // does not pass.
    for (auto& o : ObjsEnable) listed = listed || o.get() == &m;
    if (!listed)
      problems.push_back("the pouring manager is not in ObjsEnable: the pouring would never start");
  }
  auto baskets = gameObject().getComponentsInChildren<Lvl9TapBasket>(true);
  if (baskets.size() != 1)
    problems.push_back("the level has " + std::to_string(baskets.size()) + " baskets, not one");
  else if (fruitInJugTotal > int(baskets[0]->Fruits.size()))
    problems.push_back("fruitInJugTotal " + std::to_string(fruitInJugTotal) + " is more than the " +
                       std::to_string(baskets[0]->Fruits.size()) + " fruits of the basket");
}

void Level9::awake() {
  Super::awake();
  instance = this;
}

void Level9::onDestroy() {
  // Clears the shared instance only if it is still this level, so a level that has already taken
  // the slot in awake keeps it.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

void Level9::start() {
  beginLevel();
}

// Calls before the total is reached only raise the count. With a total of 6, the sixth fruit gets
// past this test, shows the heart, sends step 2 and has the cap and switch appear 1 s later.
void Level9::FruitPlacedInJug() {
  if (!kit::countUp(fruitInJugPlaced, fruitInJugTotal, fruitInJugDone)) return;
  // The name must match the one registered above, as the call is made by string.
  invoke("StartBlending", kBlendingDelay);
  kit::showCompletionHeart(kJugHeart);
  sendStepEvent("2");
}

void Level9::StartBlending() {
  kit::setActive(FruitJugCap, true);
  kit::setActive(ToggleEnable, true);
}

void Level9::BlendingDone() {
  for (auto& o : ObjsEnable) kit::setActive(o, true);
  for (auto& o : ObjsDisable) kit::setActive(o, false);
}

}  // namespace spruce
