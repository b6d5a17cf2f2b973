#pragma once
// The basket that brings a level's items in rows: it slides in, each tap throws the next item
// out onto the floor, and after a row's worth of throws it slides away while the player places
// that row; the level sends it back in for the next row. Levels configure it (`Style`) and say
// what a row's end means to them (events, step numbers, boxes).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "game/levels/kit/DragPlacement.h"

namespace spruce {

class BasicDrag;
class LevelBase;

class BasketThrow : public engine::Component {
  SPRUCE_COMPONENT(BasketThrow, engine::Component)

  static constexpr int kRows = 5;

  std::vector<engine::Ref<BasicDrag>> AllItems;  // in throwing order
  // The basket leaves after the throw whose count plus one equals an entry ("+1": an entry of
  // 8 sends it away after the seventh throw). Entry i ends row i + 1.
  std::vector<int> itemsNumberToMoveBasketOut;
  std::array<std::vector<engine::Ref<engine::GameObject>>, kRows> rows;  // Row1Items ...
  bool canTap = false;
  bool itemsComplete = false;
  int itemsDone = 0;  // items thrown

  void fields(engine::Fields& f) override;
  // The rule and the rows must agree: the rows, in order, are the items in throwing order, and
  // entry i is the items of rows 1 to i + 1, plus one.
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void onPointerDown() override;

  void MoveInBasket();
  void MoveOutBasket();
  // Switches row `row` (1-5) on; any other number logs and does nothing.
  void EnableRowItem(int row);
  void DisableAllItems();
  // After the level's delay item k can be picked up (unless it has been placed meanwhile).
  void EnableDrag(int k);
  // The last item is out: the basket leaves for good and every landed item can be picked up.
  virtual void ItemsPlaced();
  // Every item of row `row` (1-5) is in its place: rows 1-4 bring the basket back with the next
  // row (steps 2, 4, 6, 8), row 5 is step 10.
  void rowPlaced(int row);

  // A level's checks of its rows: its counts of items still to place (`row1ItemsPlaced` ...)
  // must be the rows' sizes, and `item` is called for every row item with its row (1-5) and a
  // name for messages ("item 'cap' of row 1"). The level's item total must be `itemCount()`.
  void checkRows(std::vector<std::string>& problems, const std::array<int, kRows>& counts,
                 const std::function<void(const engine::GameObject& item, int row,
                                          const std::string& who)>& item) const;
  int itemCount() const;

  // Whether item k has landed (or was never to be thrown) and may be picked up.
  bool hasLanded(int k) const;

 protected:
  struct Style {
    // Where the basket stands (local x) and where it waits away, and its slides.
    float inX = 0, outX = 10, slideTime = 1;
    engine::Ease inEase = engine::Ease::OutBack, outEase = engine::Ease::InBack;
    // The last departure, after the last throw.
    float lastLeaveDelay = 1;
    engine::Ease lastLeaveEase = engine::Ease::InBack;
    float lastOutClipDelay = 0;
    // The start: the basket first put out of view, after a wait.
    bool placeOutAtStart = true;
    float startDelay = 0;
    // A tap's pulse.
    float tapScale = 0.466f, pulseScale = 0.5f, pulseTime = 0.2f;
    int pulseLoops = 2;
    // A throw: where it lands (local to the parent it lands under), its scale, tilt and flight.
    float minX = -2.2f, maxX = 2.2f, minY = -1.91f, maxY = 5.2f;
    float maxTilt = 20, landScale = 0.466f, flightTime = 1;
    // Seconds after the tap before the item can be picked up; below 0, as it lands.
    float liveDelay = -1;
    // The level's AllClips, on effect source `clipSource`.
    int inClip = 0, throwClip = 1, outClip = 2, clipSource = 1;
    // The throw's sound after the basket's own departure sound, or before it.
    bool throwSoundLast = false;
    // Step numbers with the row events (the rows' events are the odd steps 1, 3, 5, 7, the
    // last departure step 9; step numbers 2, 4, 6, 8 and 10).
    bool setsStepNumber = false;
    // A thrown item lies back at the tilt it landed at (its BasketItemPlacement is told).
    bool itemsLieAtThrowTilt = false;
  };
  Style style;

  // The level whose clips and theme word the basket uses.
  virtual LevelBase* level() const = 0;
  // The parent a thrown item lands under (null: where it is).
  virtual engine::Transform* landingParent() const { return nullptr; }

 private:
  engine::Routine startLater();
  void begin();
  void throwNext();
  void pulse();
  void makeLive(int k);
  void playClip(int clip, float delay = 0) const;
  void rowThrown(int entry);
  std::string who() const;
  std::vector<bool> landed_;
};

// A thrown item headed for its place, for one of the basket's rows (`rowNo`): turned to
// `startRot` while carried and to `targetRot` when let go (local rotations), then checked by
// the subclass's PlacementCheck.
class BasketItemPlacement : public DragPlacement {
  SPRUCE_COMPONENT(BasketItemPlacement, DragPlacement)

  engine::Quat startRot;
  engine::Quat targetRot;
  int rowNo = 1;

  void fields(engine::Fields& f) override;
  void start() override;

  // From now on the item lies back at `tilt` (its throw's).
  void lieAt(engine::Quat tilt);
  // On release, after the item is turned back: over its place, it goes there.
  virtual void PlacementCheck() = 0;

 protected:
  float turnTime = 0.5f;  // seconds, both ways

 private:
  void hookCarry(bool replace);
};

namespace kit {
// A placed item's drag switched off (collider, component, `canDrag`, `isDragging`) while its
// tweens run on: it is still settling into its place.
void switchOffDrag(BasicDrag& drag);
}  // namespace kit

}  // namespace spruce
