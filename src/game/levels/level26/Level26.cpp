/*
 * Runs a sorting puzzle of three shelves of pots. The opening shows the solved order, slides the
 * pots to their start slots and then opens dragging. Each pot has a detector at the same index,
 * whose currentPlace, RightPlace and alternateRightPlace are slot numbers on that shelf.
 * CheckForCompletion compares these numbers, locks solved shelves and ends the level once all
 * three are solved. The row method gives the other methods one view of a shelf's lists and flag.
 */
#include "game/levels/level26/Level26.h"

#include <set>

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/core/Statics.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level26/Level26PlacePot.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level26, m("ShuffleAllPots", &Level26::ShuffleAllPots);
                m("EnableDrags", &Level26::EnableDrags);
                m("CheckForCompletion", &Level26::CheckForCompletion);
                m("SortDone", &Level26::SortDone);
                m("StepCompletionSFX", &Level26::StepCompletionSFX);)

namespace {
constexpr float kSolvedShown = 1.0f;  // the solved order is shown this long
constexpr float kSlideTime = 0.5f;
// Must not be shorter than the opening show: 1.0 s solved plus 0.5 s of sliding is 1.5 s, which
// leaves 0.1 s before pots can be dragged.
constexpr float kDragsOpen = 1.6f;
constexpr float kFinishDelay = 1.0f;
// kRowFinish and kRowNames follow this same order, and all three are read with one index.
constexpr PotPosition kShelves[] = {PotPosition::Top, PotPosition::Mid, PotPosition::Bottom};
struct RowFinish {
  Vec3 heart;
  const char* event;
};
constexpr RowFinish kRowFinish[] = {{{0, 3, 0}, "Claypot_Row1_Comp"},
                                    {{0, 0.2f, 0}, "Claypot_Row2_Comp"},
                                    {{0, -3, 0}, "Claypot_Row3_Comp"}};
const char* kRowNames[] = {"Top", "Mid", "Bottom"};

// A slot's x and z with the pot's row height.
Vec3 slotPoint(const GameObject& slot, float y) {
  Vec3 p = slot.transform().position();
  return {p.x, y, p.z};
}
}  // namespace

void Level26::fields(Fields& f) {
  Super::fields(f);
  f("cameraOverridedFOV", cameraOverridedFOV);
  f("StarBurst", StarBurst);
  f("TopPots", TopPots);
  f("MidPots", MidPots);
  f("BottomPots", BottomPots);
  f("TopPotDetects", TopPotDetects);
  f("MidPotDetects", MidPotDetects);
  f("BottomPotDetects", BottomPotDetects);
  f("TopTargets", TopTargets);
  f("MidTargets", MidTargets);
  f("BottomTargets", BottomTargets);
  f("isSortDone", isSortDone);
  f("topEventDone", topEventDone);
  f("midEventDone", midEventDone);
  f("bottomEventDone", bottomEventDone);
}

// Hands out pointers to the level's own lists and flag, so a write through eventDone changes the
// level itself.
Level26::Row Level26::row(PotPosition p) {
  switch (p) {
    case PotPosition::Top:
      return {&TopPots, &TopPotDetects, &TopTargets, &topEventDone};
    case PotPosition::Mid:
      return {&MidPots, &MidPotDetects, &MidTargets, &midEventDone};
    case PotPosition::Bottom:
      return {&BottomPots, &BottomPotDetects, &BottomTargets, &bottomEventDone};
  }
  return {};
}

// What the shelves rely on: as many pots, detectors and slots on each shelf; each detector on
// its own shelf, at its own index, driving its own pot; and the right, alternate and start
// places each one slot per pot.
void Level26::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  if (cameraOverridedFOV <= 0) problems.push_back("cameraOverridedFOV is not positive");
  // row is not const because it gives out writable pointers; this method only reads through them.
  auto* self = const_cast<Level26*>(this);
  for (int r = 0; r < kRows; ++r) {
    Row rw = self->row(kShelves[r]);
    std::string name = kRowNames[r];
    size_t n = rw.pots->size();
    if (n == 0) problems.push_back(name + "Pots is empty");
    if (rw.detects->size() != n || rw.targets->size() != n) {
      problems.push_back(name + " shelf has " + std::to_string(n) + " pots, " +
                         std::to_string(rw.detects->size()) + " detectors and " +
                         std::to_string(rw.targets->size()) + " slots");
      // The checks below use one index for all three lists, so they cannot run when the lengths
      // differ.
      continue;
    }
    kit::requireSet(problems, name + "Pots", *rw.pots);
    kit::requireSet(problems, name + "Targets", *rw.targets);
    // Sets drop duplicates, which shows up two pots sharing a slot: on a shelf of 4, the places 0,
    // 1, 1, 3 leave only 3 entries.
    std::set<int> right, alternate, current;
    for (size_t i = 0; i < n; ++i) {
      const Level26PlacePot* d = (*rw.detects)[i].get();
      std::string who = name + "PotDetects[" + std::to_string(i) + "]";
      if (!d) {
        problems.push_back(who + " is not set");
        continue;
      }
      if (d->PotPos != kShelves[r]) problems.push_back(who + " names another shelf");
      if (d->posInLevelArray != int(i))
        problems.push_back(who + " has posInLevelArray " + std::to_string(d->posInLevelArray));
      if (d->ParentTool.get() != (*rw.pots)[i].get())
        problems.push_back(who + " drives another pot than " + name + "Pots[" + std::to_string(i) +
                           "]");
      if (d->TargetObjs.size() != n) problems.push_back(who + " does not know every slot");
      for (size_t s = 0; s < d->TargetObjs.size() && s < n; ++s)
        if (d->TargetObjs[s].get() != (*rw.targets)[s].get())
          problems.push_back(who + " TargetObjs[" + std::to_string(s) + "] is not slot " +
                             std::to_string(s));
      right.insert(d->RightPlace);
      alternate.insert(d->alternateRightPlace);
      current.insert(d->currentPlace);
    }
    auto onePerPot = [&](const std::set<int>& places, const char* what) {
      if (places.size() != n || *places.begin() != 0 || *places.rbegin() != int(n) - 1)
        problems.push_back(name + " shelf: the " + what + " places are not one slot per pot");
    };
    onePerPot(right, "right");
    onePerPot(alternate, "alternate right");
    onePerPot(current, "start");
  }
}

void Level26::awake() {
  Super::awake();
  instance = this;
}

void Level26::start() {
  startRoutine(opening());
}

Routine Level26::opening() {
  kit::safely("level camera", [this] {
    GameManager* g = kit::gm();
    // The game manager's camera comes first; the engine's main camera serves when there is no
    // manager or it has none.
    Camera* c = g && g->mainCamera ? g->mainCamera.get() : Camera::main();
    if (c) c->orthographicSize = cameraOverridedFOV;
  });
  beginLevel();
  ShuffleAllPots();
  co_await wait(kDragsOpen);
  EnableDrags();
}

void Level26::ShuffleAllPots() {
  for (PotPosition p : kShelves) {
    Row rw = row(p);
    for (size_t i = 0; i < rw.detects->size(); ++i) {
      Level26PlacePot* d = (*rw.detects)[i].get();
      BasicDrag* pot = i < rw.pots->size() ? (*rw.pots)[i].get() : nullptr;
      if (!d || !pot) continue;
      // Detectors and dragging stay off until EnableDrags, so the sliding pots cannot be picked
      // up.
      d->gameObject().setActive(false);
      pot->canDrag = false;
      Transform* t = &pot->transform();
      Tweens::kill(t);
      auto* solved = kit::at(*rw.targets, d->RightPlace, "Level26", "Targets");
      auto* start = kit::at(*rw.targets, d->currentPlace, "Level26", "Targets");
      if (solved && *solved) t->setPosition(slotPoint(**solved, d->Y_Val));
      Tweens::kill(t);
      if (start && *start)
        Tweens::move(t, slotPoint(**start, d->Y_Val), kSlideTime).setDelay(kSolvedShown);
    }
  }
}

void Level26::EnableDrags() {
  for (PotPosition p : kShelves) {
    Row rw = row(p);
    for (size_t i = 0; i < rw.detects->size(); ++i) {
      if (i < rw.pots->size())
        if (BasicDrag* pot = (*rw.pots)[i].get()) pot->canDrag = true;
      if (Level26PlacePot* d = (*rw.detects)[i].get()) d->gameObject().setActive(true);
    }
  }
}

// The whole shelf must follow one of the two orders; a mixture does not count. With right places
// 0, 1, 2, 3 and alternates 1, 0, 3, 2, pots now at 0, 1, 3, 2 each match one of their two places,
// yet both flags end false.
bool Level26::rowSolved(PotPosition p) {
  Row rw = row(p);
  if (!rw.detects || rw.detects->empty()) return false;
  bool right = true, alternate = true;
  for (auto& d : *rw.detects) {
    if (!d) return false;
    right = right && d->currentPlace == d->RightPlace;
    alternate = alternate && d->currentPlace == d->alternateRightPlace;
  }
  return right || alternate;
}

// Counts all shelves afresh on each call, so shelves solved earlier still add to the total: with
// two done before, solving the third gives 3 and ends the sort.
void Level26::CheckForCompletion() {
  int solved = 0;
  for (int r = 0; r < kRows; ++r) {
    if (!rowSolved(kShelves[r])) continue;
    ++solved;
    Row rw = row(kShelves[r]);
    for (auto& pot : *rw.pots) {
      if (!pot) continue;
      // A solved shelf is closed for good: dragging is refused, a drag in progress is ended and
      // the collider goes off.
      pot->canDrag = false;
      pot->isDragging = false;
      if (auto* c = pot->getComponent<Collider2D>()) c->setEnabled(false);
    }
    // The lock may be repeated on later calls, but the heart and the design event come once per
    // shelf.
    if (*rw.eventDone) continue;
    *rw.eventDone = true;
    kit::showCompletionHeart(kRowFinish[r].heart);
    std::string event = kRowFinish[r].event;
    kit::safely("design event " + event, [&] { Statics::GA_CustomStringEvent(event); });
  }
  if (solved == kRows) SortDone();
}

void Level26::SortDone() {
  // CheckForCompletion calls this whenever it finds all shelves solved, so the flag keeps the
  // level from being finished twice.
  if (isSortDone) return;
  isSortDone = true;
  finishLevel(kFinishDelay);
}

void Level26::StepCompletionSFX() {
  kit::showCompletionHeart({0, 0, 0});
}

}  // namespace spruce
