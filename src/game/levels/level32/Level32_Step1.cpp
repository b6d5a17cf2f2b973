/*
 * Counts set-downs from two tools and prepares the next one after each. Both tools' Completed
 * events lead to StepCompletd(), where index tells which set-down it is: the first rearms the
 * picker, the second swaps the picker for the tweezer, and the third sends the tweezer off and
 * changes the stage. A tool gets its new item at once but becomes draggable only after a delay or
 * on arrival.
 */
#include "game/levels/level32/Level32_Step1.h"

#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level32/ItemPicker.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level32_Step1, m("StepCompletd", &Level32_Step1::StepCompletd);)

namespace {
constexpr float kPickerLiveDelay = 0.15f;
constexpr float kAwayX = -10.0f;
constexpr float kPickerAwayDelay = 0.6f, kAwayTime = 0.5f;
constexpr float kTweezerInX = 1.76f, kTweezerInDelay = 0.5f, kTweezerInTime = 0.5f;
constexpr float kTweezerAwayDelay = 0.5f;

// Null for an unset picker as well as for one without a tool, so callers need a single check.
BasicDrag* dragOf(const Ref<ItemPicker>& p) {
  return p ? p->parentTool.get() : nullptr;
}
void setCollider(BasicDrag* d, bool on) {
  if (!d) return;
  if (Collider2D* c = d->thisCollider ? d->thisCollider.get() : d->getComponent<Collider2D>())
    c->setEnabled(on);
}
}  // namespace

void Level32_Step1::fields(Fields& f) {
  Super::fields(f);
  f("picker", picker);
  f("tweezer", tweezer);
  f("itemsToPick", itemsToPick);
  f("newTarget", newTarget);
  f("index", index);
  f("totalSubSteps", totalSubSteps);
  f("step2", step2);
}

void Level32_Step1::validate(std::vector<std::string>& problems) const {
  // With any other count the third placement would not end the stage.
  kit::requireCount(problems, "itemsToPick", itemsToPick, 2);
  kit::requireSet(problems, "itemsToPick", itemsToPick);
  kit::requireEach(problems, {{"picker", bool(picker)},
                              {"tweezer", bool(tweezer)},
                              {"newTarget", bool(newTarget)},
                              {"step2", bool(step2)}});
  if (picker && (!picker->itemToPick || !picker->targetPos))
    problems.push_back("the picker's first item and place are not set");
  if (tweezer && !tweezer->targetPos) problems.push_back("the tweezer's place is not set");
  // StepCompletd() makes it draggable once it has slid in; draggable earlier, it could bring in a
  // set-down out of turn and upset the count.
  if (BasicDrag* t = dragOf(tweezer); t && t->canDrag)
    problems.push_back("the tweezer must not be draggable before its turn");
}

void Level32_Step1::start() {
  // The count has to be 2. With three items the third set-down would raise index to 3, match no
  // branch, and leave the stage waiting for a fourth; with one, the second set-down would end the
  // stage before the tweezer came in.
  totalSubSteps = int(itemsToPick.size());
  Ref<Level32_Step1> self = this;
  for (ItemPicker* p : {picker.get(), tweezer.get()})
    if (p)
      p->Completed.add([self] {
        if (Level32_Step1* s = self.get()) s->StepCompletd();
      });
}

void Level32_Step1::StepCompletd() {
  BasicDrag* pick = dragOf(picker);
  BasicDrag* tweez = dragOf(tweezer);
  // index runs 0, 1, 2: the first two calls enter here and raise it, and the third finds it equal
  // to totalSubSteps and goes on to the ending below.
  if (index != totalSubSteps) {
    if (tweez) {
      tweez->canDrag = false;
      tweez->isDragging = false;
    }
    ++index;
    if (index == 1) {
      auto* item = kit::at(itemsToPick, 0, "Level32_Step1", "itemsToPick");
      if (!item || !picker) return;
      // Item, place and picked flag change together, before the drag comes alive 0.15 s later, so
      // the tool is not carried with half of the old setup.
      picker->itemToPick = *item;
      picker->targetPos = newTarget;
      picker->itemPicked = false;
      Ref<BasicDrag> p = pick;
      Tweens::delayedCall(
          kPickerLiveDelay,
          [p] {
            if (BasicDrag* d = p.get()) {
              d->canDrag = true;
              setCollider(d, true);
            }
          },
          this);
    } else if (index == 2) {
      if (pick) {
        // Everything that lets the player hold the tool is switched off before it slides out, from
        // 0.6 s to 1.1 s after the set-down.
        pick->setEnabled(false);
        pick->canDrag = false;
        setCollider(pick, false);
        pick->isDragging = false;
        Tweens::moveX(&pick->transform(), kAwayX, kAwayTime).setDelay(kPickerAwayDelay);
      }
      if (tweez) {
        Ref<BasicDrag> t = tweez;
        // The tweezer arrives 0.5 + 0.5 = 1.0 s after the set-down and is draggable only then, so
        // a drag cannot fight the slide. Its item, assigned below, is in place long before.
        Tweens::moveX(&tweez->transform(), kTweezerInX, kTweezerInTime)
            .setDelay(kTweezerInDelay)
            .onComplete([t] {
              if (BasicDrag* d = t.get()) {
                d->setEnabled(true);
                d->canDrag = true;
                setCollider(d, true);
              }
            });
      }
      auto* item = kit::at(itemsToPick, 1, "Level32_Step1", "itemsToPick");
      if (item && tweezer) tweezer->itemToPick = *item;
      sendStep(1);
    }
    return;
  }
  if (tweez) {
    tweez->canDrag = false;
    tweez->isDragging = false;
    setCollider(tweez, false);
    // Clears whatever still moves the tool; placed after the next tween, it would cancel the exit.
    Tweens::kill(&tweez->transform());
    Ref<Level32_Step1> self = this;
    // The stage change hangs on the end of this tween, about 1.0 s after the set-down, so it
    // depends on the tweezer having a drag. The step event and the hint below do not wait for it.
    Tweens::moveX(&tweez->transform(), kAwayX, kAwayTime)
        .setDelay(kTweezerAwayDelay)
        .onComplete([self] {
          if (Level32_Step1* s = self.get()) s->changeStage(s->step2);
        });
  }
  sendStep(2);
  setHint(1);
}

}  // namespace spruce
