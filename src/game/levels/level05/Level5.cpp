#include "game/levels/level05/Level5.h"

#include <set>

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/Statics.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level05/Lvl5DetectItem.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level5)

namespace {
constexpr float kFinishDelay = 1.0f;
constexpr float kBounceHeight = 0.05f;  // above the line's resting height
constexpr float kBounceLeg = 0.1f;
constexpr int kBounceLegs = 4;

void makeDraggable(BasicDrag& drag, bool on) {
  drag.canDrag = on;
  kit::safely("item collider", [&] {
    if (auto* c = drag.getComponent<Collider2D>()) c->setEnabled(on);
  });
}
}  // namespace

void Level5::fields(Fields& f) {
  Super::fields(f);
  f("targetActiveDelay", targetActiveDelay);
  f("ItemAnimator", ItemAnimator);
  f("ItemTarget", ItemTarget);
  f("AllItems", AllItems);
  f("Ropes", Ropes);
  f("itemsTotal", itemsTotal);
  const char* counts[] = {"rope1Cnt", "rope2Cnt", "rope3Cnt", "rope4Cnt"};
  const char* dones[] = {"rope1CntDone", "rope2CntDone", "rope3CntDone", "rope4CntDone"};
  for (int i = 0; i < kLines; ++i) {
    f(counts[i], ropeCnt[size_t(i)]);
    f(dones[i], ropeCntDone[size_t(i)]);
  }
}

// The counts the lines and the finish rely on: every item pegged to a line that exists, on a
// peg point of its own, enough items on each line for its event, and the total the items make.
void Level5::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (Ropes.size() != kLines)
    problems.push_back("Ropes has " + std::to_string(Ropes.size()) + " lines, not " +
                       std::to_string(kLines));
  for (size_t i = 0; i < Ropes.size(); ++i)
    if (!Ropes[i]) problems.push_back("Ropes[" + std::to_string(i) + "] is not set");
  if (!ItemTarget) problems.push_back("ItemTarget (the peg points' parent) is not set");
  std::array<int, kLines> perLine{};
  std::set<const GameObject*> pegs;
  int items = 0;
  for (size_t i = 0; i < AllItems.size(); ++i) {
    const BasicDrag* d = AllItems[i].get();
    if (!d) {
      problems.push_back("AllItems[" + std::to_string(i) + "] is not set");
      continue;
    }
    ++items;
    std::string who = "item '" + d->gameObject().name + "'";
    auto* item = d->gameObject().getComponent<Lvl5DetectItem>();
    if (!item) {
      problems.push_back(who + " has no Lvl5DetectItem");
      continue;
    }
    if (item->Tool.get() != d) problems.push_back(who + " drives another item's drag");
    if (item->ropeIndex < 0 || item->ropeIndex >= int(Ropes.size()))
      problems.push_back(who + " has ropeIndex " + std::to_string(item->ropeIndex) +
                         ", which names no line");
    else if (item->ropeIndex < kLines)
      ++perLine[size_t(item->ropeIndex)];
    if (item->TargetObj && !pegs.insert(item->TargetObj.get()).second)
      problems.push_back(who + " shares its peg point '" + item->TargetObj->name + "'");
  }
  for (int i = 0; i < kLines && i < int(Ropes.size()); ++i)
    if (perLine[size_t(i)] < kItemsForLineEvent)
      problems.push_back("line " + std::to_string(i + 1) + " has " +
                         std::to_string(perLine[size_t(i)]) + " items, fewer than the " +
                         std::to_string(kItemsForLineEvent) + " its event needs");
  if (itemsTotal != items)
    problems.push_back("itemsTotal is " + std::to_string(itemsTotal) + " but AllItems has " +
                       std::to_string(items) + " items");
}

void Level5::awake() {
  Super::awake();
  instance = this;
}

void Level5::start() {
  for (int i = 0; i < kLines && i < int(Ropes.size()); ++i)
    if (Ropes[size_t(i)]) restY_[size_t(i)] = Ropes[size_t(i)]->transform().localPosition().y;
  // Nothing can be picked up while the clothes come in.
  for (auto& d : AllItems)
    if (d) makeDraggable(*d, false);
  startRoutine(opening());
}

Routine Level5::opening() {
  beginLevel();
  co_await wait(targetActiveDelay);
  if (Animator* a = ItemAnimator.get()) a->setEnabled(false);
  kit::setActive(ItemTarget, true);
  for (auto& d : AllItems)
    if (d) makeDraggable(*d, true);
}

void Level5::ItemPlaced(int ropeIndex) {
  if (itemsDone) return;
  // The finish first: the last item completes the level while its line still bounces.
  if (kit::countUp(itemsPlaced, itemsTotal, itemsDone)) finishLevel(kFinishDelay);
  auto* line = kit::at(Ropes, ropeIndex, "Level5", "Ropes");
  if (!line || ropeIndex >= kLines) return;
  size_t i = size_t(ropeIndex);
  if (*line) bounce((*line)->transform(), restY_[i]);
  if (++ropeCnt[i] < kItemsForLineEvent || ropeCntDone[i]) return;
  ropeCntDone[i] = true;
  std::string event = "Hang_Rope" + std::to_string(ropeIndex + 1) + "_Comp";
  kit::safely("design event " + event, [&] { Statics::GA_CustomStringEvent(event); });
}

// The line jumps up and settles back twice. A bounce that starts while another runs takes over
// from the line's current height and still ends at rest, so the line never creeps upward.
void Level5::bounce(Transform& line, float rest) {
  Tweens::kill(&line);
  Sequence s = Tweens::sequence(&line);
  for (int leg = 0; leg < kBounceLegs; ++leg)
    s.append(Tweens::localMoveY(&line, leg % 2 == 0 ? rest + kBounceHeight : rest, kBounceLeg));
}

float Level5::restingY(int ropeIndex) const {
  return ropeIndex >= 0 && ropeIndex < kLines ? restY_[size_t(ropeIndex)] : 0.0f;
}

}  // namespace spruce
