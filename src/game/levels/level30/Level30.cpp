/*
 * Drives the kitchen level as a chain of steps: StartStep() sets the scene, OnItemPlaced() counts
 * the drops that belong to the current step, and the last one finishes it and starts the next. The
 * order is trash, sink lid, utensils in the sink with the tap opened, back to their start places,
 * soap, rinse, final places; a remote switch leaves out the way back. The tap handlers share
 * tapActivated and utensilsInSink with OnItemPlaced(), so the tap and the last drop may come in
 * either order. validate() checks the template for what this chain relies on.
 */
#include "game/levels/level30/Level30.h"

#include <algorithm>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/BasicDrag.h"
#include "game/levels/kit/LevelKit.h"
#include "game/levels/level30/Animate_Selection.h"
#include "game/levels/level30/Level30_Cabnet.h"
#include "game/levels/level30/Level30_Placeitem.h"
#include "game/levels/level30/Level30_Soap.h"
#include "game/levels/level30/Level30_ToolSfx.h"
#include "game/levels/level30/Sponch_Detect.h"
#include "game/services/RemoteManager.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(Level30, m("OnTapActivated", &Level30::OnTapActivated);
                m("OnTapDeActivated", &Level30::OnTapDeActivated);
                m("AniamteBinLid", &Level30::AniamteBinLid);
                m("EnableUtensils", &Level30::EnableUtensils);
                m("EnableTrashItems", &Level30::EnableTrashItems);
                m("DisableTrashItems", &Level30::DisableTrashItems);
                m("LevelComplete", &Level30::LevelComplete);)

namespace {
using Step = Level30::LevelStep;

constexpr float kFirstStepDelay = 0.25f;
// Pauses in seconds between a finished step and the setup of the next; the later steps start at
// once.
constexpr float kAfterTrash = 0.5f, kAfterLid = 0.5f, kAfterSink = 0.25f;
constexpr float kWaterFadeTime = 0.5f;
constexpr int kSpongeOrder = 105;
constexpr float kBinLidX = -2.3f, kBinLidTime = 0.25f;

Collider2D* colliderOf(const Ref<GameObject>& o) {
  return o ? o->getComponent<Collider2D>() : nullptr;
}
void setCollider(const Ref<GameObject>& o, bool on) {
  if (Collider2D* c = colliderOf(o)) c->setEnabled(on);
}
void setAll(const std::vector<Ref<GameObject>>& list, bool on) {
  for (auto& o : list) kit::setActive(o, on);
}
}  // namespace

void Level30::fields(Fields& f) {
  Super::fields(f);
  f("bin_lid", bin_lid);
  f("dustbin", dustbin);
  f("sink_points", sink_points);
  f("sink_points_out", sink_points_out);
  f("SoapParent", SoapParent);
  f("Sponch", Sponch);
  f("Sponch_Foam", Sponch_Foam);
  f("sinkTap", sinkTap);
  f("sinkTapPressed", sinkTapPressed);
  f("waterEffect", waterEffect);
  f("waterWaves", waterWaves);
  f("waterTop", waterTop);
  f("sinkLid", sinkLid);
  f("sinkLidTarget", sinkLidTarget);
  f("trashItems", trashItems);
  f("utensils", utensils);
  f("finalPositions", finalPositions);
  f("cabnet", cabnet);
  f("sevenA", sevenA);
  f("sevenB", sevenB);
  f("sevenC", sevenC);
  f("sevenD", sevenD);
  f("m_PressDelay", m_PressDelay);
}

void Level30::awake() {
  Super::awake();
  instance = this;
  // No remote manager (a test, a direct load) means no skip.
  kit::safely("kitchen switch", [this] {
    RemoteManager* remote = RemoteManager::Instance.get();
    skipWaterStep = remote && remote->KitchenLevelControl();
  });
}

void Level30::start() {
  startRoutine(startRoutine_());
}

Routine Level30::startRoutine_() {
  beginLevel();
  co_await wait(kFirstStepDelay);
  steps_.start(Step::TrashCollection);
}

// ---------------------------------------------------------------- template checks

// What the steps count on: every utensil and its final spot by index, the four group counts
// equal to their groups (so each group event goes once), every placement switched off until
// its step switches it on (its first zone is that step's), zones that a switched-off collider
// would take from another item or step, final spots that can be reached, and the held sounds
// silenced at the time-out.
void Level30::validate(std::vector<std::string>& problems) const {
  Super::validate(problems);
  auto atLeast = [&](const char* name, size_t have) {
    if (have < size_t(kUtensilsAtLeast))
      problems.push_back(std::string(name) + " has " + std::to_string(have) +
                         " entries, not at least " + std::to_string(kUtensilsAtLeast));
  };
  atLeast("utensils", utensils.size());
  atLeast("finalPositions", finalPositions.size());
  kit::requireSet(problems, "utensils", utensils);
  kit::requireSet(problems, "finalPositions", finalPositions);
  kit::requireSet(problems, "trashItems", trashItems);
  kit::requireSet(problems, "sink_points", sink_points);
  if (trashItems.empty()) problems.push_back("trashItems is empty");
  if (!cabnet) problems.push_back("cabnet is not set");
  if (!SoapParent || !SoapParent->getComponent<Level30_Soap>())
    problems.push_back("SoapParent has no Level30_Soap");
  if (sevenA != 3) problems.push_back("sevenA is " + std::to_string(sevenA) + ", not 3");

  // A wrong type matters as much as a missing component: OnItemPlaced() ignores types its step
  // does not expect, so the count would stop short and the step would not finish.
  auto typed = [&](const Ref<GameObject>& o, const std::string& name, const char* type) {
    Level30_Placeitem* p = placeitemOf(o);
    if (!p)
      problems.push_back(name + " has no Level30_Placeitem");
    else if (p->itemType != type)
      problems.push_back(name + " is a '" + p->itemType + "', not a '" + type + "'");
  };
  for (size_t k = 0; k < trashItems.size(); ++k)
    typed(trashItems[k], "trashItems[" + std::to_string(k) + "]", "trash");
  typed(sinkLid, "sinkLid", "lid");
  typed(Sponch, "Sponch", "soap");

  // Cabinet utensils for each partNo. Slot 0 is filled but not compared, as sevenA is checked on
  // its own above.
  int perPart[4] = {0, 0, 0, 0};
  std::set<const GameObject*> hidden;  // what StartStep hides for good at the start
  for (auto& f : finalPositions) hidden.insert(f.get());
  // FinalPlacement switches the outside spots on again, so they do not count as hidden for good.
  for (int k : kOutsideSpots)
    if (size_t(k) < finalPositions.size()) hidden.erase(finalPositions[size_t(k)].get());
  for (size_t k = 0; k < utensils.size(); ++k) {
    std::string name = "utensils[" + std::to_string(k) + "]";
    typed(utensils[k], name, "utensil");
    Level30_Placeitem* p = placeitemOf(utensils[k]);
    if (!p) continue;
    bool outside = std::find(std::begin(kOutsideSpots), std::end(kOutsideSpots), int(k)) !=
                   std::end(kOutsideSpots);
    // The range test keeps a bad partNo from indexing outside perPart.
    if (!outside && p->partNo >= 0 && p->partNo <= 3) ++perPart[p->partNo];
    GameObject* spot = p->finalPositionTarget.get();
    if (!spot) continue;
    if (outside) {
      const GameObject* shown =
          size_t(k) < finalPositions.size() ? finalPositions[k].get() : nullptr;
      bool under = false;
      // Climbing the parents accepts the shown object itself or anything below it. If
      // finalPositions has no entry k, shown is null, nothing matches and the problem is reported.
      for (const GameObject* g = spot; g; g = g->parent()) under = under || g == shown;
      if (!under)
        problems.push_back(name + "'s final spot is not finalPositions[" + std::to_string(k) +
                           "], which step 6 shows");
    } else {
      bool reachable = true;
      // One inactive or hidden ancestor is enough to make the spot unreachable. The climb stops
      // below the level's own object, whose state is not looked at.
      for (const GameObject* g = spot; g && g != &gameObject(); g = g->parent())
        reachable = reachable && g->activeSelf() && !hidden.count(g);
      if (!reachable)
        problems.push_back(name + "'s final spot '" + spot->name +
                           "' is not active at step 6, so it can never be reached");
    }
  }
  const int counts[3] = {sevenB, sevenC, sevenD};
  const char* names[3] = {"sevenB", "sevenC", "sevenD"};
  // counts[g] belongs to partNo g + 1. If sevenB is 4 and three cabinet utensils have partNo 1,
  // the pass with g = 0 reports 4 against 3.
  for (int g = 0; g < 3; ++g)
    if (counts[g] != perPart[g + 1])
      problems.push_back(std::string(names[g]) + " is " + std::to_string(counts[g]) +
                         " but partNo " + std::to_string(g + 1) + " has " +
                         std::to_string(perPart[g + 1]) + " utensils in the cabinet");

  // Two utensils on one sink point, rack slot or final spot would lie one over the other, the
  // upper hiding the lower's collider.
  for (auto zone : {&Level30_Placeitem::sinkTarget, &Level30_Placeitem::startPositionTarget,
                    &Level30_Placeitem::finalPositionTarget}) {
    // A new set for each kind of zone: one object may be a sink point for one utensil and a final
    // spot for another, but not the same kind of zone for two.
    std::set<const GameObject*> taken;
    for (size_t k = 0; k < utensils.size(); ++k)
      if (Level30_Placeitem* p = placeitemOf(utensils[k]); p && (p->*zone))
        if (!taken.insert((p->*zone).get()).second)
          problems.push_back("utensils[" + std::to_string(k) + "] shares its zone '" +
                             (p->*zone)->name + "' with another utensil");
  }

  // Who aims at each zone: a zone switched off by one item's placement must serve nobody else.
  std::vector<Level30_Placeitem*> all =
      gameObject().getComponentsInChildren<Level30_Placeitem>(true);
  for (Level30_Placeitem* p : all) {
    std::string who =
        "'" + (p->gameObject().parent() ? p->gameObject().parent()->name : p->gameObject().name) +
        "'";
    // Taps are exempt because StartStep() enables no placement of that type.
    if (p->itemType != "tap" && p->enabled())
      problems.push_back(who +
                         "'s Level30_Placeitem is enabled in the template (its step "
                         "switches it on, so its first zone is that step's)");
    if (!p->tar_disable) continue;
    // Utensils go to the sink in SinkWaterAndPlacement and again in Rinse, so a zone switched off
    // by the first drop would be missing for the second.
    if (p->isUtensil() && p->sinkTarget)
      problems.push_back(who + " has tar_disable, but its sink zone serves two steps");
    // The break leaves only the inner loop, so a shared zone is reported once for the item that
    // switches it off, however many others use it.
    for (GameObject* zone : p->zones())
      for (Level30_Placeitem* other : all)
        if (other != p) {
          auto z = other->zones();
          if (std::find(z.begin(), z.end(), zone) != z.end()) {
            problems.push_back(who + " has tar_disable, but its zone '" + zone->name +
                               "' also serves another item");
            break;
          }
        }
  }

  // The held sounds stop at the time-out only if the game silences them there.
  auto listedSource = [&](const AudioSource* s, const std::string& who) {
    if (!s) return;
    bool listed = false;
    for (auto& l : DisableSfxOnCompleteFail) listed = listed || l.get() == s;
    if (!listed) problems.push_back(who + "'s sound is not in DisableSfxOnCompleteFail");
  };
  for (auto* t : gameObject().getComponentsInChildren<Level30_ToolSfx>(true))
    listedSource(t->m_AudioSource.get(), "Level30_ToolSfx on '" + t->gameObject().name + "'");
  for (auto* t : gameObject().getComponentsInChildren<Sponch_Detect>(true))
    listedSource(t->toolSfx.get(), "Sponch_Detect on '" + t->gameObject().name + "'");
}

// ---------------------------------------------------------------- lookups

Level30_Placeitem* Level30::placeitemOf(const Ref<GameObject>& item) {
  // The component may sit on a child of the listed object, hence the search below it. The result
  // is null for an unset item or one without a placement.
  return item ? item->getComponentInChildren<Level30_Placeitem>(true) : nullptr;
}

int Level30::utensilIndex(const GameObject* item) const {
  for (size_t k = 0; k < utensils.size(); ++k)
    if (utensils[k].get() == item) return int(k);
  return -1;
}

// Entries without a placement are skipped, so f gets only real ones. The step totals still use
// utensils.size(), so a skipped entry would be waited for in vain.
void Level30::forEachUtensil(const std::function<void(Level30_Placeitem&)>& f) const {
  for (auto& u : utensils)
    if (Level30_Placeitem* p = placeitemOf(u)) f(*p);
}

// ---------------------------------------------------------------- steps

void Level30::StartStep(LevelStep step) {
  steps_.enter(step);
  Level30_Soap* soap = SoapParent ? SoapParent->getComponent<Level30_Soap>() : nullptr;
  auto spongeSoaps = [soap](bool on) {
    if (soap && soap->sponchCol) soap->sponchCol->setEnabled(on);
  };
  switch (step) {
    case Step::TrashCollection:
      EnableTrashItems();
      if (bin_lid) bin_lid->gameObject().setActive(true);
      setAll(sink_points, false);
      kit::setActive(waterEffect, false);
      spongeSoaps(false);
      // The lid is in view from the start, but without a collider until PlaceSinkLid, so it cannot
      // be picked up early.
      kit::setActive(sinkLid, true);
      setCollider(sinkLid, false);
      kit::setActive(sinkLidTarget, false);
      setAll(finalPositions, false);
      forEachUtensil([](Level30_Placeitem& p) { p.EnableStartPositionTarget(false); });
      break;
    case Step::PlaceSinkLid:
      DisableTrashItems();
      setAll(sink_points, false);
      kit::setActive(waterEffect, false);
      kit::setActive(waterTop, false);
      kit::setActive(sinkLid, true);
      if (Level30_Placeitem* p = placeitemOf(sinkLid)) p->setEnabled(true);
      setCollider(sinkLid, true);
      if (sinkLid)
        if (auto* a = sinkLid->getComponent<Animate_Selection>()) a->AnimateItem();
      kit::setActive(sinkLidTarget, true);
      // The utensils stay locked while the lid is placed; the next step enables them.
      forEachUtensil([](Level30_Placeitem& p) {
        p.setEnabled(false);
        p.EnableStartPositionTarget(false);
      });
      lidPlaced = false;
      break;
    case Step::SinkWaterAndPlacement:
      kit::setActive(sinkLidTarget, false);
      setAll(sink_points, true);
      kit::setActive(sinkTap, true);
      kit::setActive(waterEffect, false);
      kit::setActive(waterTop, false);
      kit::setActive(waterWaves, false);
      spongeSoaps(false);
      forEachUtensil([](Level30_Placeitem& p) {
        p.setEnabled(true);
        // The first visit to the sink and the later rinse share this reset, as both have the sink
        // points for their goal.
        p.ResetForRinseStep();
        p.EnableStartPositionTarget(false);
      });
      // Both halves of this step's finish condition start afresh: the tap opened once, and all
      // utensils in.
      tapActivated = false;
      utensilsInSink = 0;
      break;
    case Step::ReturnToStart:
      // The zones change over: sink points go off and the start places come on.
      setAll(sink_points, false);
      kit::setActive(waterEffect, true);
      forEachUtensil([](Level30_Placeitem& p) {
        p.ResetForReturnToStart();
        p.EnableStartPositionTarget(true);
      });
      break;
    case Step::SoapApplication:
      setAll(sink_points, false);
      kit::setActive(waterEffect, true);
      forEachUtensil([this](Level30_Placeitem& p) {
        p.ResetForSoapStep();
        p.EnableStartPositionTarget(false);
        // fadeWaterIn() runs once per utensil here, but each call kills the fade before it, so a
        // single fade remains.
        if (skipWaterStep) {
          fadeWaterIn();
          p.SetUpSkipStep();
        }
      });
      kit::setActive(Sponch, true);
      if (Sponch)
        if (auto* sr = Sponch->getComponent<SpriteRenderer>()) sr->sortingOrder = kSpongeOrder;
      setCollider(SoapParent, true);
      if (soap) soap->AnimateItem();
      if (Level30_Placeitem* p = placeitemOf(Sponch)) p->setEnabled(true);
      break;
    case Step::Rinse:
      // These hearts reward the soaping just finished, since its last drop is what starts this
      // step.
      if (sink_points_out) HeartCompletion(sink_points_out->transform().position());
      setAll(sink_points, true);
      kit::setActive(waterEffect, true);
      forEachUtensil([](Level30_Placeitem& p) {
        p.setEnabled(true);
        p.ResetForRinseStep();
        p.EnableStartPositionTarget(false);
      });
      break;
    case Step::FinalPlacement:
      setAll(sink_points, false);
      // Only the outside spots come back on; the cabinet utensils aim at zones that validate()
      // expects to be active already. A null from kit::at() skips that spot.
      for (int k : kOutsideSpots)
        if (auto* spot = kit::at(finalPositions, k, "Level30", "finalPositions"))
          kit::setActive(*spot, true);
      forEachUtensil([](Level30_Placeitem& p) {
        p.ResetForFinalPlacement();
        p.EnableStartPositionTarget(false);
      });
      break;
  }
}

// The current step decides whether a drop counts; other types are ignored. In each count the total
// is compared before finishOnce() is tried, and that order must stay, or an early drop could
// finish the step. With 8 utensils, drops 1 to 7 only raise the counter and drop 8 moves the level
// on.
void Level30::OnItemPlaced(Level30_Placeitem& item, const std::string& type) {
  const int all = int(utensils.size());
  auto shineAtItem = [this, &item] { ShineCompletion(item.transform().position()); };
  switch (steps_.current()) {
    case Step::TrashCollection:
      if (type != "trash") return;
      if (++trashItemsPlaced == int(trashItems.size()) &&
          steps_.finishOnce(Step::TrashCollection)) {
        sendStep("1");
        steps_.startAfter(Step::PlaceSinkLid, kAfterTrash);
      }
      break;
    case Step::PlaceSinkLid:
      // The type is tested first, so a drop of another kind cannot finish the step.
      if (type != "lid" || !steps_.finishOnce(Step::PlaceSinkLid)) return;
      lidPlaced = true;
      shineAtItem();
      steps_.startAfter(Step::SinkWaterAndPlacement, kAfterLid);
      break;
    case Step::SinkWaterAndPlacement:
      if (type != "utensil") return;
      // If the tap was opened first, the last drop finishes the step here. If all utensils were in
      // first, tapActivated is still false, the count stays at the total and OnTapActivated()
      // finishes it.
      if (++utensilsInSink == all && tapActivated &&
          steps_.finishOnce(Step::SinkWaterAndPlacement)) {
        if (skipWaterStep) {
          steps_.startAfter(Step::SoapApplication, kAfterSink);
        } else {
          sendStep("3");
          setHint(1);
          steps_.startAfter(Step::ReturnToStart, kAfterSink);
        }
      }
      break;
    case Step::ReturnToStart:
      if (type != "utensil") return;
      if (++utensilsReturned == all && steps_.finishOnce(Step::ReturnToStart)) {
        utensilsReturned = 0;
        steps_.start(Step::SoapApplication);
        sendStep("4");
      }
      break;
    case Step::SoapApplication:
      if (type != "utensil") return;
      if (++utensilsSoaped == all && steps_.finishOnce(Step::SoapApplication)) {
        steps_.start(Step::Rinse);
        sendStep("5");
        kit::requestCoffeeBreak(kCoffeeBreakToggle);
      }
      break;
    case Step::Rinse:
      if (type != "utensil") return;
      if (++utensilsRinsed == all && steps_.finishOnce(Step::Rinse)) {
        steps_.start(Step::FinalPlacement);
        sendStep("6");
        setHint(2);
      }
      // Outside the if, so each rinsed utensil gets its shine, the last one after the next step
      // has been started.
      shineAtItem();
      break;
    case Step::FinalPlacement:
      if (type != "utensil") return;
      ++utensilsPlaced;
      shineAtItem();
      if (utensilsPlaced == all && steps_.finishOnce(Step::FinalPlacement)) LevelComplete();
      break;
  }
}

// ---------------------------------------------------------------- the tap

bool Level30::tapGatePasses() {
  // Opening and closing share this one gate, so a close that follows an open within m_PressDelay
  // is refused. m_LastPressTime changes only on an accepted press.
  tapGate_.delay = m_PressDelay;
  if (!tapGate_.pass()) return false;
  m_LastPressTime = float(tapGate_.lastPress());
  return true;
}

void Level30::fadeWaterIn() {
  if (SpriteRenderer* sr = waterEffect ? waterEffect->getComponent<SpriteRenderer>() : nullptr) {
    // Ends a fade still running on this renderer, so that two tweens do not drive its alpha
    // together.
    Tweens::kill(sr);
    Tweens::fade(sr, 1, kWaterFadeTime);
  }
}

void Level30::OnTapActivated() {
  if (!tapGatePasses()) return;
  // The gate has already been passed here, so a press in the wrong step, or with the tap running,
  // still starts the delay.
  if (steps_.current() != Step::SinkWaterAndPlacement || tapRunning_) return;
  // tapActivated stays true after the tap is closed, while tapRunning_ follows the tap. The step
  // therefore needs the tap to have been opened once, not to be running at the last drop.
  tapActivated = true;
  tapRunning_ = true;
  kit::setActive(sinkTap, false);
  kit::setActive(sinkTapPressed, true);
  kit::setActive(waterTop, true);
  kit::setActive(waterEffect, true);
  kit::setActive(waterWaves, true);
  fadeWaterIn();
  // With every utensil already in the sink no further drop will come to finish the step, so it is
  // done here. finishOnce() keeps this path and the one in OnItemPlaced() from both starting the
  // next step.
  if (utensilsInSink >= int(utensils.size()) && steps_.finishOnce(Step::SinkWaterAndPlacement)) {
    steps_.startAfter(skipWaterStep ? Step::SoapApplication : Step::ReturnToStart, kAfterSink);
    sendStep("3");
  }
  // Utensils dropped before the water ran get their dirt faded now.
  forEachUtensil([](Level30_Placeitem& p) {
    if (p.isPlaced) p.FadeDirtWater();
  });
  // The tap can be opened again within the step, but "2" is sent for the first time only.
  if (!oneTimeEvent) {
    oneTimeEvent = true;
    sendStep("2");
  }
}

void Level30::OnTapDeActivated() {
  if (!tapGatePasses()) return;
  // There is no test of the step, so a running tap can be closed in a later one too.
  if (!tapRunning_) return;
  tapRunning_ = false;
  kit::setActive(sinkTap, true);
  kit::setActive(sinkTapPressed, false);
  // waterEffect is left on: only the top water and the waves stop with the tap.
  kit::setActive(waterTop, false);
  kit::setActive(waterWaves, false);
}

// ---------------------------------------------------------------- small operations

void Level30::AniamteBinLid() {
  // Two yoyo loops make one trip out and back: 0.25 s to x = -2.3 and 0.25 s home, so the lid ends
  // where it began.
  if (Transform* lid = bin_lid.get())
    Tweens::localMoveX(lid, kBinLidX, kBinLidTime)
        .setEase(Ease::Linear)
        .setLoops(2, LoopType::Yoyo);
}

void Level30::EnableUtensils() {
  forEachUtensil([](Level30_Placeitem& p) {
    p.setEnabled(true);
    // The collider is looked for on the parent of the placement's object, and only a box collider
    // is switched on.
    if (GameObject* parent = p.gameObject().parent())
      if (auto* c = parent->getComponent<BoxCollider2D>()) c->setEnabled(true);
  });
}

void Level30::EnableTrashItems() {
  for (auto& t : trashItems)
    if (Level30_Placeitem* p = placeitemOf(t)) p->setEnabled(true);
}

void Level30::DisableTrashItems() {
  for (auto& t : trashItems)
    if (Level30_Placeitem* p = placeitemOf(t)) p->setEnabled(false);
}

void Level30::LevelComplete() {
  // Both the last drop and a template event can call this, so a repeat must return before it
  // touches the cabinet. The cabinet is closed ahead of the base class's completion.
  if (levelCompleteRan()) return;
  if (Level30_Cabnet* c = cabnet.get()) {
    c->isOpen = false;
    c->UpdateCabinetState();
  }
  Super::LevelComplete();
}

}  // namespace spruce
