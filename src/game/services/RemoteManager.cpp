/*
 * Answers queries for remote values by choosing a source at the moment of the call: a value set in
 * code first, where a setter exists, then the selected provider. The choice rests on a static flag
 * of the first provider, so the source can change during a run once that flag is read. Records are
 * borrowed from the provider object and may be absent, while timers and the kitchen flag are
 * statics that need no provider object. A routine begun in start() later hands the ad timers to
 * AdCaller and the tags to the save.
 */
#include "game/services/RemoteManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/data/Prefs.h"
#include "game/core/Keys.h"
#include "game/core/Safely.h"
#include "game/core/SaveSystem.h"
#include "game/services/AdCaller.h"
#include "game/services/FirebaseManager.h"
#include "game/services/RemoteManagerGA.h"

namespace spruce {

SPRUCE_REGISTER(RemoteManager)

namespace {

// The record `field` of the selected provider, or null.
template <class Record>
const Record* selected(bool second, std::optional<Record> FirebaseManager::*first,
                       std::optional<Record> RemoteManagerGA::*ga) {
  if (second) {
    RemoteManagerGA* p = RemoteManagerGA::Instance.get();
    // Null stands both for a missing provider object and for a record it has not delivered.
    // Otherwise the pointer leads into the provider's own optional, so don't keep it beyond the
    // provider's life or across a new read.
    return p && (p->*ga) ? &*(p->*ga) : nullptr;
  }
  FirebaseManager* p = FirebaseManager::Instance.get();
  return p && (p->*first) ? &*(p->*first) : nullptr;
}

template <class Record>
const Record& orThrow(const Record* r, const char* what) {
  if (!r) throw std::runtime_error(std::string("no remote ") + what);
  return *r;
}

const LevelStepAd kNoSwitches;

}  // namespace

void RemoteManager::awake() {
  // The run's first manager: nothing is read yet in this run.
  if (!engine::claimPersistentSingleton(Instance, *this)) return;
  // The resets come after the claim: a copy whose claim fails has already returned and cannot zero
  // values that were read earlier in the run.
  FirebaseManager::resetStatics();
  RemoteManagerGA::resetStatics();
}

void RemoteManager::start() {
  if (Instance.get() == this) startRoutine(startUp());
}

void RemoteManager::onDestroy() {
  if (Instance.get() == this) Instance.reset();
}

bool RemoteManager::secondSelected() {
  // Starts out false, so the first provider is served until it has read the flag, even if the
  // second one has its values already.
  return FirebaseManager::RemoteController;
}

const spruce::LevelList* RemoteManager::levelListIfAny() const {
  if (levelList_) return &*levelList_;
  return selected(secondSelected(), &FirebaseManager::levelList, &RemoteManagerGA::levelList);
}

const TimerData* RemoteManager::timerListIfAny() const {
  if (timerList_) return &*timerList_;
  return selected(secondSelected(), &FirebaseManager::timerList, &RemoteManagerGA::timerList);
}

const spruce::LevelList& RemoteManager::LevelList() const {
  return orThrow(levelListIfAny(), "level order");
}

const TimerData& RemoteManager::TimerList() const {
  return orThrow(timerListIfAny(), "level times");
}

const BoolVals& RemoteManager::AllTags() const {
  return orThrow(selected(secondSelected(), &FirebaseManager::AllTags, &RemoteManagerGA::AllTags),
                 "tag list");
}

const LevelStepAd& RemoteManager::StepAdList() const {
  // Both fallbacks outlive the call, the member and the file-level empty record, so returning a
  // reference works here without a throw.
  if (stepAdList_) return *stepAdList_;
  const LevelStepAd* r =
      selected(secondSelected(), &FirebaseManager::stepAdlist, &RemoteManagerGA::stepAdlist);
  return r ? *r : kNoSwitches;
}

bool RemoteManager::KitchenLevelControl() const {
  return secondSelected() ? RemoteManagerGA::KitchenLevelControl
                          : FirebaseManager::KitchenLevelControl;
}

int RemoteManager::FirstAdsTimer() const {
  // A set of timers replaces the provider's as a whole: with only `first` given as 45, AdsTimer()
  // returns 0, not the provider's number.
  if (adTimers_) return adTimers_->first;
  return secondSelected() ? RemoteManagerGA::FirstAdsTimer : FirebaseManager::FirstAdsTimer;
}

int RemoteManager::AdsTimer() const {
  if (adTimers_) return adTimers_->base;
  return secondSelected() ? RemoteManagerGA::AdsTimer : FirebaseManager::AdsTimer;
}

int RemoteManager::AdsTimerAfter5Level() const {
  if (adTimers_) return adTimers_->after5;
  return secondSelected() ? RemoteManagerGA::AdsTimerAfter5Level
                          : FirebaseManager::AdsTimerAfter5Level;
}

int RemoteManager::AdsTimerAfter10Level() const {
  if (adTimers_) return adTimers_->after10;
  return secondSelected() ? RemoteManagerGA::AdsTimerAfter10Level
                          : FirebaseManager::AdsTimerAfter10Level;
}

engine::Routine RemoteManager::startUp() {
  co_await engine::wait(kStartUpDelay);
  // Looked up after the wait, so an AdCaller that appears during those seconds is still found.
  AdCaller* ads = AdCaller::instance.get();
  if (!ads) {
    engine::Log::warning("RemoteManager: no AdCaller 5 s after launch; no first cooldown");
    co_return;
  }
  if (engine::Prefs::getInt(keys::kFirstAdTimer, 0) == 0) {
    // The order matters: resetTime() must run while `time` holds the first cooldown, and the
    // regular length replaces it afterwards. With 45 and 25, resetTime() is called at 45 and
    // `time` is left at 25.
    ads->time = float(FirstAdsTimer());
    ads->resetTime();
    ads->time = float(AdsTimer());
    engine::Prefs::setInt(keys::kFirstAdTimer, 1);
  } else {
    ads->TIME_UPDATE();
    ads->resetTime();
  }
  safely("remote tags into the save", [this] {
    if (engine::Prefs::getInt(keys::kTagAssigned, 0) != 0) return;
    SaveSystem* save = SaveSystem::Instance.get();
    if (!save) throw std::runtime_error("no save system");
    // Only a delivered tag list is copied; without one the copy is tried at the next launch.
    const BoolVals* tags =
        selected(secondSelected(), &FirebaseManager::AllTags, &RemoteManagerGA::AllTags);
    if (!tags) {
      engine::Log::info("RemoteManager: no remote tag list yet; the tags wait for a later launch");
      return;
    }
    save->DataFields.AllTags = tags->Values;
    // Set after the copy, so a missing save or a failed copy leaves the mark at 0 and the next
    // launch tries again.
    engine::Prefs::setInt(keys::kTagAssigned, 1);
  });
}

}  // namespace spruce
