/*
 * Switches ads off on devices with little memory and stops the game while the network is
 * unreachable. `awake` writes the stored gates, then the one accepted copy starts the repeating
 * check. Both check methods end in `check`, which keeps `offline_`; ad callbacks that want the
 * clock running again ask through `setTimeScaleUnlessGated`, which obeys that flag.
 */
#include "game/services/AdsIds.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Device.h"
#include "game/core/Keys.h"
#include "game/services/AdsManager.h"
#include "game/services/sdk/ServiceQueue.h"

namespace spruce {

using engine::Prefs;

SPRUCE_REGISTER(AdsIds, m("CheckInternetStatus", &AdsIds::CheckInternetStatus);
                m("CheckInterNet", &AdsIds::CheckInterNet);)

void AdsIds::fields(engine::Fields& f) {
  Super::fields(f);
  f("InterNetPopUp", InterNetPopUp);
}

void AdsIds::writeDeviceGates(int memoryMB) {
  // The limits nest: 1024 MB sets all three keys, 1536 MB sets only MaxAdStop, 3072 MB sets none.
  if (memoryMB <= kNoAdsMB) {
    Prefs::setInt(keys::NoAds, 1);
    Prefs::setInt(keys::AdsStop, 1);
  }
  if (memoryMB <= kMaxAdStopMB) Prefs::setInt(keys::MaxAdStop, 1);
}

void AdsIds::awake() {
  writeDeviceGates(engine::Device::systemMemoryMB());
  if (!engine::claimPersistentSingleton(instance, *this)) return;
  if (engine::GameObject* notice = InterNetPopUp.get(); notice && !notice->persistent())
    engine::Log::warning("AdsIds: the offline notice '" + notice->name +
                         "' is not under a persistent owner: a scene load can destroy it");
  // Called directly so that the gate already stands when `awake` returns.
  CheckInternetStatus();
  invokeRepeating("CheckInternetStatus", 0, 5);
}

void AdsIds::onDestroy() {
  if (instance.get() == this) instance.reset();
}

bool AdsIds::holdsClock() {
  AdsIds* a = instance.get();
  return a && a->offline_;
}

void AdsIds::setTimeScaleUnlessGated(float scale) {
  if (!holdsClock()) engine::Time::setTimeScale(scale);
}

void AdsIds::CheckInternetStatus() {
  check(true);
}

void AdsIds::CheckInterNet() {
  check(false);
}

void AdsIds::check(bool hideMrec) {
  offline_ = !engine::Device::reachable();
  if (engine::GameObject* notice = InterNetPopUp.get()) notice->setActive(offline_);
  if (offline_) {
    // The notice's own control passes false and leaves the rectangle alone. The guard keeps an ads
    // failure from skipping the clock stop below.
    if (hideMrec)
      sdk::guarded("connectivity gate: hiding the medium rectangle", [] {
        if (AdsManager* a = AdsManager::instance.get()) a->HideMRECBanner();
      });
    engine::Time::setTimeScale(0);
  } else {
    engine::Time::setTimeScale(1);
  }
  engine::AudioSystem::get().setPaused(offline_);
}

}  // namespace spruce
