/*
 * Counts tools into the case and finishes the level once the total is reached. Start zeroes the
 * tool count, begins the level and, a frame later, hooks the pick-ups of the cloth and the glove.
 * ToolPlaced drives the progress, with one count for the whole case and one per compartment; the
 * compartment data sits in three parallel lists sharing one index. DisableAnimator moves the hint
 * and step on when the case is open.
 */
#include "game/levels/level03/Level3.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/core/BasicDrag.h"
#include "game/core/Statics.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level03/Lvl3ToolPlace.h"

using namespace engine;

namespace spruce {

// DisableAnimator passes "stopKitAnimator" to invoke as text, so the name registered here has to
// stay the same as that string.
SPRUCE_REGISTER(Level3, m("DisableAnimator", &Level3::DisableAnimator);
                m("stopKitAnimator", &Level3::stopKitAnimator);
                m("RecordClothMovement", &Level3::RecordClothMovement);
                m("RecordGloveMovement", &Level3::RecordGloveMovement);)

namespace {
constexpr float kAnimatorOffDelay = 1.0f;
constexpr float kFinishDelay = 1.0f;

void sendDesignEvent(const std::string& name) {
  kit::safely("design event " + name, [&] { Statics::GA_CustomStringEvent(name); });
}
}  // namespace

void Level3::fields(Fields& f) {
  Super::fields(f);
  f("KitAnimator", KitAnimator);
  f("totalTools", totalTools);
  f("AllPortionsTotals", AllPortionsTotals);
  f("AllPortionsCurrents", AllPortionsCurrents);
  f("AllPortionsStatus", AllPortionsStatus);
  f("Cloth", Cloth);
  f("Glove", Glove);
}

// A template whose counts cannot add up would leave the level unable to finish.
void Level3::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  int sum = std::accumulate(AllPortionsTotals.begin(), AllPortionsTotals.end(), 0);
  // Compartments of 4, 3 and 5 add up to 12; with totalTools at 13 the count would stop one short
  // and finishLevel would not be called.
  if (sum != totalTools)
    problems.push_back("AllPortionsTotals add up to " + std::to_string(sum) + ", not totalTools " +
                       std::to_string(totalTools));
  if (AllPortionsCurrents.size() != AllPortionsTotals.size() ||
      AllPortionsStatus.size() != AllPortionsTotals.size())
    problems.push_back(
        "AllPortionsCurrents and AllPortionsStatus need one entry per compartment (" +
        std::to_string(AllPortionsTotals.size()) + ")");
  if (!Cloth) problems.push_back("Cloth is not set");
  if (!Glove) problems.push_back("Glove is not set");
}

void Level3::awake() {
  Super::awake();
  instance = this;
}

void Level3::start() {
  toolsDone = 0;
  beginLevel(true);
  startRoutine(watchFirstPickUps());
}

// The tools set their own press actions when they start (replacing any earlier ones), so the
// level adds its watchers once they have.
Routine Level3::watchFirstPickUps() {
  co_await nextFrame();
  // The actions hold a Ref and test it on each press, since the tools may outlive the level.
  Ref<Level3> self = this;
  if (BasicDrag* c = Cloth.get())
    c->OnMouseDownEvent.add([self] {
      if (Level3* l = self.get()) l->RecordClothMovement();
    });
  if (BasicDrag* g = Glove.get())
    g->OnMouseDownEvent.add([self] {
      if (Level3* l = self.get()) l->RecordGloveMovement();
    });
}

void Level3::DisableAnimator() {
  setHint(1);
  setStepNumber(2);
  invoke("stopKitAnimator", kAnimatorOffDelay);
}

void Level3::stopKitAnimator() {
  if (Animator* a = KitAnimator.get()) a->setEnabled(false);
}

void Level3::ToolPlaced(int portionIndex) {
  if (levelComplete) return;
  // There is no return after finishing, so the last tool still fills its compartment below and
  // that event is sent too. Calls after that stop at levelComplete.
  if (++toolsDone >= totalTools) {
    levelComplete = true;
    finishLevel(kFinishDelay);
    sendStepEvent("2");
  }
  auto* current = kit::at(AllPortionsCurrents, portionIndex, "Level3", "AllPortionsCurrents");
  auto* total = kit::at(AllPortionsTotals, portionIndex, "Level3", "AllPortionsTotals");
  // AllPortionsStatus is a vector<bool>, whose elements can't be pointed to, so its bound is
  // tested by hand.
  if (!current || !total || size_t(portionIndex) >= AllPortionsStatus.size()) return;
  if (AllPortionsStatus[size_t(portionIndex)]) return;
  // The count starts from the value loaded in fields, as start doesn't zero it. From 0 with a
  // total of 3, the third tool fills the compartment; index 1 then sends "3".
  if (++*current >= *total) {
    AllPortionsStatus[size_t(portionIndex)] = true;
    sendStepEvent(std::to_string(portionIndex + 2));
  }
}

void Level3::RecordClothMovement() {
  // The watcher runs at every press, so this flag keeps the event to the first one.
  if (clothRecorded) return;
  clothRecorded = true;
  sendDesignEvent("Toolbox_Cloth_Comp");
}

void Level3::RecordGloveMovement() {
  if (gloveRecorded) return;
  gloveRecorded = true;
  sendDesignEvent("Toolbox_Glove_Comp");
}

}  // namespace spruce
