/*
 * Runs the kitchen level from the first thing put away to the last sip. Things report through
 * ItemPlaced() and ShelfItemPlaced(), which send steps 1 to 9 and close the cupboards. The juice
 * objects then drive the second half in order: FruitPlacedInJug() leads to StartBlending(), the
 * blender reports BlendingDone(), and the tapped glass reports SippingDone(), which ends the
 * level. Counters and done flags make each of these stages happen once, and validate() checks that
 * the level's data cannot break the order.
 */
#include "game/levels/level07/Level7.h"

#include "engine/data/Fields.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level07/Lvl7Juice.h"
#include "game/levels/level07/Lvl7Kitchen.h"

using namespace engine;

namespace spruce {

// StartBlending and AnimateGlass are started by these names through invoke() and
// invokeRepeating(), and Lvl7TapToSip cancels AnimateGlass by name. Renaming a method means
// changing those strings too.
SPRUCE_REGISTER(Level7, m("StartBlending", &Level7::StartBlending);
                m("BlendingDone", &Level7::BlendingDone);
                m("StartGlassSipping", &Level7::StartGlassSipping);
                m("AnimateGlass", &Level7::AnimateGlass); m("SippingDone", &Level7::SippingDone);
                m("FruitPlacedInJug", &Level7::FruitPlacedInJug);)

namespace {
constexpr float kFinishDelay = 1.0f;
constexpr float kShelfCountDelay = 1.0f;
constexpr float kBlendingDelay = 1.0f;
constexpr float kGlassEvery = 5.0f;
const Vec3 kJugHeart{-2, -0.7f, 0};
const Vec3 kSipHeart{-1.33f, -1.38f, 0};

// Whether `o` is `root` or lies under it.
bool within(const GameObject* o, const GameObject* root) {
  // Climbs from `o` itself through its parents, so an object counts as within itself; a null `o`
  // is within nothing.
  for (const Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == root) return true;
  return false;
}
}  // namespace

void Level7::fields(Fields& f) {
  Super::fields(f);
  f("itemsTotal", itemsTotal);
  f("PartsCount", PartsCount);
  f("PartsStatus", PartsStatus);
  // The data numbers the shelves from 1, the array from 0: "shelf1Total" fills shelves[0].
  f("shelf1Total", shelves[0].total);
  f("Shelf1Doors", shelves[0].doors);
  f("shelf2Total", shelves[1].total);
  f("Shelf2Doors", shelves[1].doors);
  f("fruitInJugTotal", fruitInJugTotal);
  f("FruitJug", FruitJug);
  f("FruitJugCap", FruitJugCap);
  f("ToggleEnable", ToggleEnable);
  f("Glass", Glass);
  f("GlassTapEnable", GlassTapEnable);
  f("starParticles", starParticles);
}

void Level7::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  auto need = [&](bool set, const char* name) {
    if (!set) problems.push_back(std::string(name) + " is not set");
  };
  need(FruitJug && FruitJugCap && ToggleEnable, "FruitJug, FruitJugCap or ToggleEnable");
  need(Glass && GlassTapEnable, "Glass or GlassTapEnable");
  // Fewer parts would send "Kitchen_Step10_Comp" after a gap in the step numbers.
  kit::requireCount(problems, "PartsCount", PartsCount, kParts);
  kit::requireCount(problems, "PartsStatus", PartsStatus, kParts);

  auto items = gameObject().getComponentsInChildren<Lvl7ItemPlace>(true);
  std::vector<int> perPart(kParts, 0);
  std::array<int, kShelves> perShelf{};
  for (auto* item : items) {
    // Checked before it is used as an index; a bad EventIndex is reported and counted for no part,
    // so that part's total below will probably be reported as well.
    if (item->EventIndex >= 0 && item->EventIndex < kParts)
      ++perPart[size_t(item->EventIndex)];
    else
      problems.push_back("the kitchen thing '" + item->gameObject().name + "' has EventIndex " +
                         std::to_string(item->EventIndex) + ", which names no part");
    if (item->isShelfItem) {
      if (item->shelfIndex >= 0 && item->shelfIndex < kShelves)
        ++perShelf[size_t(item->shelfIndex)];
      else
        problems.push_back("the shelf thing '" + item->gameObject().name + "' has shelfIndex " +
                           std::to_string(item->shelfIndex));
    }
  }
  // Stops at the shorter of the two lengths, since a PartsCount of the wrong size has been
  // reported but is still looped over here.
  for (int p = 0; p < kParts && p < int(PartsCount.size()); ++p)
    if (PartsCount[size_t(p)] != perPart[size_t(p)])
      problems.push_back("PartsCount[" + std::to_string(p) + "] is " +
                         std::to_string(PartsCount[size_t(p)]) + " but part " + std::to_string(p) +
                         " has " + std::to_string(perPart[size_t(p)]) + " kitchen things");
  for (int s = 0; s < kShelves; ++s) {
    const Shelf& shelf = shelves[size_t(s)];
    if (shelf.total != perShelf[size_t(s)])
      problems.push_back("shelf" + std::to_string(s + 1) + "Total is " +
                         std::to_string(shelf.total) + " but the shelf takes " +
                         std::to_string(perShelf[size_t(s)]) + " things");
    kit::requireCount(problems, "Shelf" + std::to_string(s + 1) + "Doors", shelf.doors, 2);
    kit::requireSet(problems, "Shelf" + std::to_string(s + 1) + "Doors", shelf.doors);
  }
  // The things alone must not finish the level before the juice.
  if (itemsTotal <= int(items.size()))
    problems.push_back("itemsTotal " + std::to_string(itemsTotal) + " is reached by the " +
                       std::to_string(items.size()) +
                       " kitchen things alone: the level would end before the juice");

  auto baskets = gameObject().getComponentsInChildren<Lvl7FruitBasketTap>(true);
  if (baskets.size() != 1) {
    problems.push_back("the level has " + std::to_string(baskets.size()) +
                       " fruit baskets, not one");
    // The checks below all read the one basket, so they are left out when there is none or it is
    // unclear which is meant.
    return;
  }
  const Lvl7FruitBasketTap& basket = *baskets[0];
  if (int(basket.Fruits.size()) < fruitInJugTotal || basket.Fruits.size() < 6)
    problems.push_back("the basket holds " + std::to_string(basket.Fruits.size()) +
                       " fruits: fewer than the jug's " + std::to_string(fruitInJugTotal));
  if (kit::activeUnder(basket.gameObject(), gameObject()))
    problems.push_back("the fruit basket starts switched on: it would come before the kitchen");
  // The basket comes through a kitchen thing's ObjToEnable, which only the jumping things
  // switch on.
  int starters = 0;
  // Looks for a thing that switches on the basket or any parent of it, as either one can bring it
  // into view.
  for (auto* item : items)
    for (auto& o : item->ObjToEnable)
      if (o && within(&basket.gameObject(), o.get())) {
        ++starters;
        if (!item->jumpAnim)
          problems.push_back("the kitchen thing '" + item->gameObject().name +
                             "' brings the basket but does not jump: its ObjToEnable would "
                             "never switch on");
      }
  if (starters == 0) problems.push_back("no kitchen thing's ObjToEnable brings the fruit basket");
}

void Level7::awake() {
  Super::awake();
  instance = this;
}

void Level7::onDestroy() {
  // Clears the shared reference only while it still points here. If a new Level7 has run awake()
  // before this one is destroyed, the reference is already the new level's and must stay.
  if (instance.get() == this) instance.reset();
  Super::onDestroy();
}

void Level7::start() {
  beginLevel();
}

void Level7::ItemPlaced(int part) {
  if (itemsDone) return;
  // Part 0 sends "1" and part 8 sends "9"; the juice half goes on with "10", "11" and "12".
  if (kit::countDownPart(PartsCount, PartsStatus, part, "Level7", "PartsCount"))
    sendStepEvent(std::to_string(part + 1));
  // Unlike the glass, this finish leaves the game running until the game manager's Complete.
  if (kit::countUp(itemsPlaced, itemsTotal, itemsDone)) finishLevel(kFinishDelay, false);
}

void Level7::ShelfItemPlaced(int shelf) {
  Ref<Level7> self = this;
  Tweens::delayedCall(
      kShelfCountDelay,
      [self, shelf] {
        // The level may be gone when the second is up, so the reference is tested before use.
        if (self) self->countShelfItem(shelf);
      },
      this);
}

void Level7::countShelfItem(int shelf) {
  Shelf* s = kit::at(shelves, shelf, "Level7", "shelves");
  if (!s || s->done) return;
  // With a total of 3, the first two things return here and the third closes the doors. `done`
  // then turns away any later call.
  if (++s->placed < s->total) return;
  s->done = true;
  if (auto* closed = kit::at(s->doors, 0, "Level7", "ShelfDoors")) kit::setActive(*closed, true);
  if (auto* open = kit::at(s->doors, 1, "Level7", "ShelfDoors")) kit::setActive(*open, false);
}

void Level7::FruitPlacedInJug() {
  // countUp() reports true when the jug's total is reached, so with six fruits the first five
  // calls end here.
  if (!kit::countUp(fruitInJugPlaced, fruitInJugTotal, fruitInJugDone)) return;
  kit::showCompletionHeart(kJugHeart);
  invoke("StartBlending", kBlendingDelay);
}

// Only brings out the cap and ToggleEnable. The end of the blending comes back later, when
// Lvl7TurnOnBlender has finished pouring and calls BlendingDone().
void Level7::StartBlending() {
  kit::setActive(FruitJugCap, true);
  kit::setActive(ToggleEnable, true);
}

void Level7::BlendingDone() {
  // A second call would start another repeating AnimateGlass and send step "11" twice.
  if (blendingDone_) return;
  blendingDone_ = true;
  StartGlassSipping();
  if (GameObject* jug = FruitJug.get())
    Tweens::localMoveX(&jug->transform(), -7, 1).setEase(Ease::InBack);
  kit::showCompletionHeart(kJugHeart);
  sendStepEvent("11");
}

void Level7::StartGlassSipping() {
  // Runs at once and then every 5 s until Lvl7TapToSip::tapped() cancels it.
  invokeRepeating("AnimateGlass", 0, kGlassEvery);
}

void Level7::AnimateGlass() {
  if (Transform* g = Glass.get()) {
    // Both loop counts are even, so each yoyo ends where it began; an odd count would lift the
    // glass by 0.1 more on every round, as the move is relative. The hop ends after 2 + 12 x 0.1 =
    // 3.2 s and the wobble after 0.2 + 16 x 0.1 = 1.8 s, both before the next round at 5 s.
    Tweens::localMoveY(g, 0.1f, 0.1f)
        .setRelative()
        .setDelay(2)
        .setLoops(12, LoopType::Yoyo)
        .setEase(Ease::Linear);
    Tweens::localRotate(g, -5.0f, 0.1f).setDelay(0.2f).setLoops(16, LoopType::Yoyo);
  }
  kit::setActive(GlassTapEnable, true);
}

void Level7::SippingDone() {
  if (sippingDone_) return;
  sippingDone_ = true;
  // This finish does not depend on itemsPlaced: validate() demands an itemsTotal larger than the
  // number of things, so the count alone stays short of it.
  finishLevel(kFinishDelay);
  kit::showCompletionHeart(kSipHeart);
  sendStepEvent("12");
}

}  // namespace spruce
