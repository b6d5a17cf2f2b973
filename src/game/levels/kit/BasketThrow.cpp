/*
 * Drives a basket through a cycle of sliding in, throwing one item per tap and sliding out.
 * `itemsDone` is both the count of throws and the index of the next item; after each throw it is
 * compared with the departure entries, and the level answers a finished row with `rowPlaced`,
 * which brings the basket back. `canTap` opens when a slide in ends and closes when a departure
 * begins. Separately, `landed_` records which items have become draggable, so the last throw can
 * release what is still unplaced.
 */
#include "game/levels/kit/BasketThrow.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/core/GameManager.h"
#include "game/levels/kit/LevelBase.h"
#include "game/levels/kit/LevelKit.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(BasketItemPlacement)
SPRUCE_REGISTER(BasketThrow, m("MoveInBasket", &BasketThrow::MoveInBasket);
                m("MoveOutBasket", &BasketThrow::MoveOutBasket);
                m("DisableAllItems", &BasketThrow::DisableAllItems);
                m("ItemsPlaced", &BasketThrow::ItemsPlaced);)

namespace {
// The rows whose end sends the basket away; the last row ends with the last throw.
constexpr int kRowsWithDeparture = BasketThrow::kRows - 1;

// Prefers the collider the drag component holds; while that is unset, looks for one on the item
// itself.
Collider2D* colliderOf(BasicDrag& d) {
  Collider2D* c = d.thisCollider.get();
  return c ? c : d.getComponent<Collider2D>();
}

// Reversible, unlike `switchOffDrag`: the drag component stays enabled, so `makeLive` can turn the
// item on again after `begin` has turned it off.
void setDraggable(BasicDrag& d, bool on) {
  d.canDrag = on;
  kit::safely("item collider", [&] {
    if (Collider2D* c = colliderOf(d)) c->setEnabled(on);
  });
}
}  // namespace

void kit::switchOffDrag(BasicDrag& drag) {
  if (Collider2D* c = colliderOf(drag)) c->setEnabled(false);
  drag.isDragging = false;
  drag.setEnabled(false);
  drag.canDrag = false;
}

void BasketThrow::fields(Fields& f) {
  Super::fields(f);
  f("AllItems", AllItems);
  f("itemsNumberToMoveBasketOut", itemsNumberToMoveBasketOut);
  const char* names[kRows] = {"Row1Items", "Row2Items", "Row3Items", "Row4Items", "Row5Items"};
  for (int r = 0; r < kRows; ++r) f(names[r], rows[size_t(r)]);
}

void BasketThrow::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  std::vector<const GameObject*> inRows;
  for (int r = 0; r < kRows; ++r)
    for (auto& o : rows[size_t(r)]) {
      if (!o) problems.push_back("Row" + std::to_string(r + 1) + "Items has an unset entry");
      // An unset entry is stored as null too, so that the positions after it still line up with
      // AllItems.
      inRows.push_back(o.get());
    }
  if (inRows.size() != AllItems.size())
    problems.push_back("the rows hold " + std::to_string(inRows.size()) +
                       " items but AllItems has " + std::to_string(AllItems.size()));
  // Runs over the shorter of the two lists, as a difference in length has been reported above.
  for (size_t k = 0; k < AllItems.size() && k < inRows.size(); ++k) {
    const BasicDrag* d = AllItems[k].get();
    if (!d) {
      problems.push_back("AllItems[" + std::to_string(k) + "] is not set");
      continue;
    }
    if (&d->gameObject() != inRows[k]) {
      problems.push_back("AllItems[" + std::to_string(k) + "] '" + d->gameObject().name +
                         "' is not item " + std::to_string(k) + " of the rows in order");
      // One missing or extra item shifts every later one, so the first mismatch is enough to
      // report.
      break;
    }
  }
  if (int(itemsNumberToMoveBasketOut.size()) != kRowsWithDeparture)
    problems.push_back("itemsNumberToMoveBasketOut has " +
                       std::to_string(itemsNumberToMoveBasketOut.size()) + " entries, not " +
                       std::to_string(kRowsWithDeparture));
  int sum = 0;
  for (size_t i = 0; i < itemsNumberToMoveBasketOut.size() && i < kRows; ++i) {
    sum += int(rows[i].size());
    // Rows of 3, 4 and 2 items need the entries 4, 8 and 10: the running sums 3, 7 and 9, plus
    // one.
    if (itemsNumberToMoveBasketOut[i] != sum + 1)
      problems.push_back("itemsNumberToMoveBasketOut[" + std::to_string(i) + "] is " +
                         std::to_string(itemsNumberToMoveBasketOut[i]) + ", not " +
                         std::to_string(sum + 1) + " (the items of rows 1 to " +
                         std::to_string(i + 1) + ", plus one)");
  }
}

void BasketThrow::checkRows(
    std::vector<std::string>& problems, const std::array<int, kRows>& counts,
    const std::function<void(const GameObject&, int, const std::string&)>& item) const {
  for (int r = 0; r < kRows; ++r) {
    const auto& row = rows[size_t(r)];
    std::string n = std::to_string(r + 1);
    if (counts[size_t(r)] != int(row.size()))
      problems.push_back("row" + n + "ItemsPlaced is " + std::to_string(counts[size_t(r)]) +
                         " but row " + n + " has " + std::to_string(row.size()) + " items");
    for (auto& o : row)
      if (o) item(*o, r + 1, "item '" + o->name + "' of row " + n);
  }
}

int BasketThrow::itemCount() const {
  int n = 0;
  for (auto& row : rows) n += int(row.size());
  return n;
}

std::string BasketThrow::who() const {
  return "Basket '" + gameObject().name + "'";
}

void BasketThrow::start() {
  canTap = false;
  // Sized like AllItems, so that item k and its landed flag share an index.
  landed_.assign(AllItems.size(), false);
  if (style.startDelay > 0)
    startRoutine(startLater());
  else
    begin();
}

Routine BasketThrow::startLater() {
  co_await wait(style.startDelay);
  begin();
}

// Nothing can be picked up before it has been thrown: otherwise a later tap would throw an item
// the player has already placed.
void BasketThrow::begin() {
  if (style.placeOutAtStart) {
    // Keeps the basket's y, but sets z to 0.
    Vec3 p = transform().localPosition();
    transform().setLocalPosition({style.outX, p.y, 0});
  }
  for (auto& d : AllItems)
    if (d) setDraggable(*d, false);
  // Everything goes off before row 1 goes on, so rows left active in the scene don't show early.
  DisableAllItems();
  EnableRowItem(1);
  MoveInBasket();
}

void BasketThrow::MoveInBasket() {
  Transform* t = &transform();
  Tweens::kill(t);
  Ref<BasketThrow> self = this;
  // Taps count from the end of the slide, so nothing is thrown from a basket still on its way in.
  Tweens::localMoveX(t, style.inX, style.slideTime).setEase(style.inEase).onComplete([self] {
    if (BasketThrow* b = self.get()) b->canTap = true;
  });
  playClip(style.inClip);
}

void BasketThrow::MoveOutBasket() {
  // Closed before the slide starts, so a tap on the leaving basket can't throw an item of the next
  // row.
  canTap = false;
  Transform* t = &transform();
  Tweens::kill(t);
  Tweens::localMoveX(t, style.outX, style.slideTime).setEase(style.outEase);
  playClip(style.outClip);
}

void BasketThrow::EnableRowItem(int row) {
  // Rows are numbered from 1 but stored from 0.
  auto* list = kit::at(rows, row - 1, who(), "the rows");
  if (!list) return;
  for (auto& o : *list) kit::setActive(o, true);
}

void BasketThrow::DisableAllItems() {
  for (auto& row : rows)
    for (auto& o : row) kit::setActive(o, false);
}

bool BasketThrow::hasLanded(int k) const {
  // Any index outside the list, or any asked for before `start`, reads as not landed.
  return k >= 0 && k < int(landed_.size()) && landed_[size_t(k)];
}

void BasketThrow::onPointerDown() {
  if (kit::inputRefused() || itemsComplete || !canTap) return;
  throwNext();
}

void BasketThrow::pulse() {
  Transform* t = &transform();
  Tweens::kill(t);
  // Quick taps would otherwise start a pulse from a half-grown size. With the default two yoyo
  // loops the scale goes 0.466, 0.5, 0.466 and so ends where it began.
  t->setLocalScale({style.tapScale, style.tapScale, style.tapScale});
  Tweens::scale(t, style.pulseScale, style.pulseTime).setLoops(style.pulseLoops, LoopType::Yoyo);
}

void BasketThrow::throwNext() {
  int k = itemsDone;
  pulse();
  if (auto* entry = kit::at(AllItems, k, who(), "AllItems"); entry && *entry) {
    BasicDrag& d = **entry;
    Transform* item = &d.transform();
    // The new parent comes first: the landing spot, including the z read for it below, is local to
    // that parent.
    if (Transform* parent = landingParent()) item->setParent(parent, true);
    Tweens::kill(item);
    Random& rnd = world().random();
    float tilt = rnd.range(-style.maxTilt, style.maxTilt);
    Vec3 spot{rnd.range(style.minX, style.maxX), rnd.range(style.minY, style.maxY),
              item->localPosition().z};
    Tweens::scale(item, style.landScale, style.flightTime);
    item->setLocalRotationZ(tilt);
    Tween flight = Tweens::localMove(item, spot, style.flightTime);
    Ref<BasketThrow> self = this;
    // With a negative delay the item becomes draggable when its flight ends; otherwise a timer
    // started now decides, which may run out while the item is still in the air.
    if (style.liveDelay < 0)
      flight.onComplete([self, k] {
        if (BasketThrow* b = self.get()) b->makeLive(k);
      });
    else
      EnableDrag(k);
    if (style.itemsLieAtThrowTilt)
      kit::safely("thrown item's tilt", [&] {
        if (auto* p = d.getComponent<BasketItemPlacement>()) p->lieAt(Quat::fromEulerZ(tilt));
      });
  }
  if (!style.throwSoundLast) playClip(style.throwClip);
  // An unset entry throws nothing but still counts, which keeps the departure entries in step with
  // the list.
  ++itemsDone;
  if (itemsDone >= int(AllItems.size())) {
    // Set before the call, so further taps are refused whatever an override of `ItemsPlaced` does.
    itemsComplete = true;
    ItemsPlaced();
  } else {
    // The throw is already counted here: with 3 items in row 1, the third throw makes `itemsDone`
    // 3, and entry 4 matches.
    for (size_t i = 0; i < itemsNumberToMoveBasketOut.size(); ++i)
      if (itemsNumberToMoveBasketOut[i] == itemsDone + 1) rowThrown(int(i));
  }
  if (style.throwSoundLast) playClip(style.throwClip);
}

// The row of entry i is out: the basket leaves and the level's odd step ends.
void BasketThrow::rowThrown(int entry) {
  MoveOutBasket();
  if (entry >= kRowsWithDeparture) return;
  // Entry 0, the end of row 1's throws, sends step "1" and sets step number 2; entry 3 sends "7"
  // and sets 8.
  if (LevelBase* l = level()) kit::sendStepEvent(l->themeWord(), std::to_string(2 * entry + 1));
  if (style.setsStepNumber)
    if (GameManager* g = kit::gm()) g->StepNumber = 2 * entry + 2;
}

// Row 1 placed sends step "2" and sets step number 3; row 4 sends "8" and sets 9. Row 5 has no
// successor, so it just sends its event and the basket stays away. Other numbers do nothing.
void BasketThrow::rowPlaced(int row) {
  LevelBase* l = level();
  if (row < 1 || row >= kRows) {
    if (row == kRows && l) kit::sendStepEvent(l->themeWord(), "10");
    return;
  }
  MoveInBasket();
  EnableRowItem(row + 1);
  if (l) kit::sendStepEvent(l->themeWord(), std::to_string(2 * row));
  if (style.setsStepNumber)
    if (GameManager* g = kit::gm()) g->StepNumber = 2 * row + 1;
}

// A negative delay counts as 0 here, so a direct call works with any style.
void BasketThrow::EnableDrag(int k) {
  Ref<BasketThrow> self = this;
  Tweens::delayedCall(
      style.liveDelay < 0 ? 0 : style.liveDelay,
      [self, k] {
        if (BasketThrow* b = self.get()) b->makeLive(k);
      },
      this);
}

void BasketThrow::makeLive(int k) {
  auto* entry = kit::at(AllItems, k, who(), "AllItems");
  if (!entry || !*entry) return;
  // Marked even when the item has already been placed: landing and being draggable are separate
  // facts.
  if (size_t(k) < landed_.size()) landed_[size_t(k)] = true;
  BasicDrag& d = **entry;
  // A placed item must stay put, so a late landing or timer can't make it draggable again.
  if (!d.isPlacedCannotMove) setDraggable(d, true);
}

// Takes the place of `rowThrown` for the last throw, which has no departure entry. The basket's
// tweens are not killed here, so the pulse of the final tap plays on during the wait before the
// slide.
void BasketThrow::ItemsPlaced() {
  Transform* t = &transform();
  Tweens::localMoveX(t, style.outX, style.slideTime)
      .setDelay(style.lastLeaveDelay)
      .setEase(style.lastLeaveEase);
  // The slide out may start seconds later, but the basket is closed to taps from now on.
  canTap = false;
  // Every item that has landed and is not yet placed; the last one, still in the air, follows
  // when it lands.
  for (int k = 0; k < int(AllItems.size()); ++k)
    if (hasLanded(k)) makeLive(k);
  playClip(style.outClip, style.lastOutClipDelay);
  if (LevelBase* l = level()) kit::sendStepEvent(l->themeWord(), "9");
  if (style.setsStepNumber)
    if (GameManager* g = kit::gm()) g->StepNumber = 10;
}

void BasketThrow::playClip(int clip, float delay) const {
  if (LevelBase* l = level()) l->playClip(style.clipSource, clip, delay);
}

void BasketItemPlacement::fields(Fields& f) {
  Super::fields(f);
  f("startRot", startRot);
  f("targetRot", targetRot);
  f("rowNo", rowNo);
}

void BasketItemPlacement::start() {
  hookCarry(false);
}

void BasketItemPlacement::lieAt(Quat tilt) {
  // Replaces the rotation read from the level data, so the item returns to the angle it was thrown
  // at.
  targetRot = tilt;
  hookCarry(true);
}

void BasketItemPlacement::hookCarry(bool replace) {
  CarryRule rule;
  // Just the z angles of the two rotations enter the rule; an x or y turn in the data has no
  // effect on it.
  rule.uprightZ = startRot.eulerZ();
  rule.lyingZ = targetRot.eulerZ();
  rule.turnTime = turnTime;
  rule.local = true;
  rule.lieBackOverTarget = true;
  rule.assign = replace;
  carry(rule);
  addReleaseAction([this] { PlacementCheck(); });
}

}  // namespace spruce
