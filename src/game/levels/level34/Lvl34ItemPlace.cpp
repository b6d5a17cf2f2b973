/*
 * Puts the pizza into the machine when it is released there, then hands control to the level. Each
 * release calls PlaceItemPizza; if placing is allowed, it locks the drag, tweens the pizza onto
 * the first target and, after the tween, calls PlacePizzaInMachine to close the grill.
 */
#include "game/levels/level34/Lvl34ItemPlace.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level34/Level34.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Lvl34ItemPlace, m("PlaceItemPizza", &Lvl34ItemPlace::PlaceItemPizza);)

namespace {
constexpr float kPlaceTime = 0.5f;
constexpr float kPlaceDelay = 0.05f;
// Equals kPlaceDelay plus kPlaceTime, 0.05 + 0.5; change them together, or the level hides the
// pizza before it lands.
constexpr float kHandOver = 0.55f;  // the level takes the pizza once it has landed
}  // namespace

void Lvl34ItemPlace::fields(Fields& f) {
  Super::fields(f);
  f("thisLevel", thisLevel);
  // The data key is ParentTool although the member is Tool, so renaming the member must leave the
  // key alone.
  f("ParentTool", Tool);
  f("TargetObj", TargetObj);
  f("isPlaced", isPlaced);
  f("isInsideCollider", isInsideCollider);
}

void Lvl34ItemPlace::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (TargetObj.empty() || !TargetObj[0])
    problems.push_back("Lvl34ItemPlace: TargetObj[0] (the drop point in the machine) is not set");
}

void Lvl34ItemPlace::start() {
  addReleaseAction([this] { PlaceItemPizza(); });
}

// Every set entry counts as being over the machine, but only the first gives the landing position.
bool Lvl34ItemPlace::isTarget(Collider2D& other) const {
  for (const auto& t : TargetObj)
    if (t && &other.gameObject() == t.get()) return true;
  return false;
}

// Let go over the machine (and not under a pop-up): into the machine's drop point.
void Lvl34ItemPlace::PlaceItemPizza() {
  if (!mayPlace()) return;
  isPlaced = true;
  isInsideCollider = false;
  auto* first = kit::at(TargetObj, 0, "Lvl34ItemPlace", "TargetObj");
  GameObject* drop = first ? first->get() : nullptr;
  kit::safely("pizza target collider", [drop] {
    if (drop)
      if (auto* c = drop->getComponent<Collider2D>()) c->setEnabled(false);
  });
  BasicDrag* d = Tool.get();
  if (d) kit::lockDrag(*d);
  Transform* t = &transform();
  // Without a drop point the pizza lands where it is, and the hand-over below still happens, so
  // the level goes on.
  Vec3 to = drop ? drop->transform().position() : t->position();
  if (drop) drop->setActive(false);
  Tweens::kill(t);
  kit::PlaceTween how;
  how.position = to;
  how.duration = kPlaceTime;
  how.delay = kPlaceDelay;
  if (d) how.scale = d->startScale;
  kit::tweenOnto(*t, how);
  playPlaceClip();
  Ref<Level34> level = thisLevel ? thisLevel : Level34::instance;
  Tweens::delayedCall(
      kHandOver,
      [level] {
        if (level) level->PlacePizzaInMachine();
      },
      this);
}

}  // namespace spruce
