/*
 * Runs the gift box level from the tap to the finish. BoxOpened takes the lid away and brings out
 * the trays; each placed item then reports through ItemPlaced, which counts it for its part and
 * for the level. The last item starts three things at once: the finish timer, the lid's return and
 * the trays' exit. The other components of the level reach this one through their own reference or
 * through the shared `instance` set in awake.
 */
#include "game/levels/level23/Level23.h"

#include <array>

#include "engine/data/Fields.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level23/Lvl23ItemPlace.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level23, m("BoxOpened", &Level23::BoxOpened);)

namespace {
constexpr float kLidTime = 0.5f;
constexpr float kLidOpenScale = 0.55f;
constexpr float kLidOpenY = -1.45f;
constexpr float kLidDropScale = 0.56f;
const Vec3 kLidDropFrom{0, 10, -0.5f};
constexpr float kLidClosedY = 0.29f;
constexpr float kFinishDelay = 0.5f;
constexpr float kTrayTime = 0.5f;
constexpr float kTrayDelay = 0.1f;
constexpr std::array<float, Level23::kTraysMoved> kTrayExitX{-10, 10, -10};
}  // namespace

void Level23::fields(Fields& f) {
  Super::fields(f);
  f("Cap", Cap);
  f("Trays", Trays);
  f("Items", Items);
  f("Particles", Particles);
  f("itemsTotal", itemsTotal);
  f("Step2", Step2);
  f("Step3", Step3);
  f("Step4", Step4);
}

// A part whose countdown does not match its items would send its event early, late or again
// for every further item; a wrong total would end the level early or never.
void Level23::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (!Cap) problems.push_back("Cap (the lid) is not set");
  if (!Items) problems.push_back("Items (the parent of placed items) is not set");
  if (Trays.size() < size_t(kTraysMoved))
    problems.push_back("Trays has " + std::to_string(Trays.size()) + " entries, not at least " +
                       std::to_string(kTraysMoved));
  kit::requireSet(problems, "Trays", Trays);
  // Slot k holds the items of part k + 1 and is compared with Step(k + 2): four items with partNo
  // 1 need Step2 to be 4.
  std::array<int, 3> perPart{};
  int items = 0;
  for (Lvl23ItemPlace* p : gameObject().getComponentsInChildren<Lvl23ItemPlace>(true)) {
    ++items;
    if (p->partNo >= 1 && p->partNo <= 3)
      ++perPart[size_t(p->partNo - 1)];
    else
      problems.push_back("item '" + p->gameObject().name + "' has partNo " +
                         std::to_string(p->partNo) + ", not 1, 2 or 3");
  }
  const std::array<int, 3> countdowns{Step2, Step3, Step4};
  for (int k = 0; k < 3; ++k)
    if (countdowns[size_t(k)] != perPart[size_t(k)])
      problems.push_back("Step" + std::to_string(k + 2) + " is " +
                         std::to_string(countdowns[size_t(k)]) + " but part " +
                         std::to_string(k + 1) + " has " + std::to_string(perPart[size_t(k)]) +
                         " items");
  if (itemsTotal != items)
    problems.push_back("itemsTotal is " + std::to_string(itemsTotal) + " but there are " +
                       std::to_string(items) + " items");
}

void Level23::awake() {
  Super::awake();
  // Items and the tap target without a level reference of their own fall back on this.
  instance = this;
}

void Level23::start() {
  beginLevel();
}

void Level23::BoxOpened() {
  // The callback runs half a second later, when the level may be gone, so it holds a Ref and
  // checks it.
  Ref<Level23> self = this;
  auto opened = [self] {
    Level23* l = self.get();
    if (!l) return;
    if (l->Cap) l->Cap->gameObject().setActive(false);
    for (auto& t : l->Trays) kit::setActive(t, true);
    l->playClip(2, 1);
  };
  if (Transform* lid = Cap.get()) {
    Tweens::kill(lid);
    Tweens::scale(lid, kLidOpenScale, kLidTime);
    // Both tweens last kLidTime, so the end of this one marks the end of the shrinking too.
    Tweens::localMoveY(lid, kLidOpenY, kLidTime).onComplete(opened);
  } else {
    // Without a lid the trays still come out, after the same time.
    Tweens::delayedCall(kLidTime, opened, this);
  }
  kit::setActive(Particles, true);
  playClip(1, 0);
  sendStepEvent("1");
}

void Level23::ItemPlaced(int partNo) {
  // Once the last item is in, further calls must not send events or finish the level twice.
  if (itemsDone) return;
  ++itemsPlaced;
  // A countdown at zero or below sends its part's event again; the validator keeps the
  // shipped countdowns equal to their parts so that never happens there.
  switch (partNo) {
    case 1:
      if (--Step2 <= 0) sendStepEvent("2");
      break;
    case 2:
      if (--Step3 <= 0) sendStepEvent("3");
      break;
    case 3:
      if (--Step4 <= 0) sendStepEvent("4");
      break;
    default:
      break;
  }
  if (itemsPlaced < itemsTotal) return;
  itemsDone = true;
  // The lid comes down for kLidTime; the finish follows half a second after it lands.
  finishLevel(kLidTime + kFinishDelay);
  closeBox();
  traysLeave();
}

void Level23::closeBox() {
  Transform* lid = Cap.get();
  if (!lid) return;
  // BoxOpened switched the lid off when it had shrunk, so it has to be shown again before it can
  // drop.
  lid->gameObject().setActive(true);
  Tweens::kill(lid);
  lid->setLocalScale({kLidDropScale, kLidDropScale, kLidDropScale});
  lid->setLocalPosition(kLidDropFrom);
  Tweens::scale(lid, kLidOpenScale, kLidTime);
  // Only y is tweened, from 10 to 0.29; x and z stay as kLidDropFrom set them.
  Tweens::localMoveY(lid, kLidClosedY, kLidTime);
}

void Level23::traysLeave() {
  // Trays beyond the first three are shown by BoxOpened but stay where they are. These three are
  // out after 0.1 + 0.5 = 0.6 s, before the finish at 1.0 s.
  for (int i = 0; i < kTraysMoved; ++i) {
    auto* tray = kit::at(Trays, i, "Level23", "Trays");
    if (!tray || !*tray) continue;
    Transform* t = &(*tray)->transform();
    Tweens::kill(t);
    Tweens::localMoveX(t, kTrayExitX[size_t(i)], kTrayTime).setDelay(kTrayDelay);
  }
}

}  // namespace spruce
