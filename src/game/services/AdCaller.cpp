/*
 * Paces interstitial ads with a countdown and runs the coffee break. `update` counts `timeLeft`
 * down and then opens the gate `isShowAd`, which `ShowIntersitial` checks. `CallInterstitial`
 * checks no gate: it picks the cooldown length, restarts the countdown and hands over to
 * AdsManager, and the coffee break goes straight to it after its wait. Ad callbacks restart the
 * countdown through the static `restartCooldown`.
 */
#include "game/services/AdCaller.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Input.h"
#include "game/core/GameManager.h"
#include "game/core/Keys.h"
#include "game/core/SaveSystem.h"
#include "game/services/AdsManager.h"
#include "game/services/RemoteManager.h"
#include "game/services/sdk/ServiceQueue.h"

namespace spruce {

SPRUCE_REGISTER(AdCaller, m("ShowIntersitial", &AdCaller::ShowIntersitial);
                m("ShowCoffeeInter", &AdCaller::ShowCoffeeInter);
                m("CallInterstitial", &AdCaller::CallInterstitial);)

void AdCaller::fields(engine::Fields& f) {
  Super::fields(f);
  f("coffeeBreak", coffeeBreak);
  f("smoke", smoke);
  f("smoke_sp", smoke_sp);
  f("changeInterval", changeInterval);
}

void AdCaller::awake() {
  instance = this;
  // The game reads a single pointer.
  engine::Input::get().multiTouchEnabled = false;
}

// The cooldown set up at launch lives in the run's one copy, and a break's overlay must outlast
// the scene that asked for it; a scene that places either elsewhere is told so as it loads.
void AdCaller::start() {
  if (!gameObject().persistent())
    engine::Log::warning("AdCaller on '" + gameObject().name +
                         "' is not under a persistent owner: a scene load destroys it, and a "
                         "copy made afresh starts with a cooldown of 0");
  if (engine::GameObject* o = coffeeBreak.get(); o && !o->persistent())
    engine::Log::warning(
        "AdCaller: the coffee-break overlay '" + o->name +
        "' is not under a persistent owner: a scene load can destroy it mid-break");
}

void AdCaller::update() {
  const float dt = engine::Time::deltaTime();
  if (TimerOn) {
    // The gate opens a frame after the countdown runs out: with `timeLeft` 0.01 and a step of
    // 0.02, this frame leaves -0.01 and the next one takes the other branch. A `time` of 0
    // therefore still blocks requests until the next update.
    if (timeLeft > 0) {
      timeLeft -= dt;
      isShowAd = false;
    } else {
      timeLeft = 0;
      TimerOn = false;
      isShowAd = true;
    }
  }
  if (coffeeBreakOn() && !smoke_sp.empty()) {
    timer += dt;
    if (timer >= changeInterval) {
      // The surplus over `changeInterval` is dropped, and one update moves on by one sprite at
      // most; with 4 sprites the index runs 0, 1, 2, 3, 0.
      timer = 0;
      currentIndex = (currentIndex + 1) % int(smoke_sp.size());
      if (engine::Image* img = smoke.get()) img->sprite = smoke_sp[size_t(currentIndex)];
    }
  }
}

void AdCaller::resetTime() {
  isShowAd = false;
  TimerOn = true;
  timeLeft = time;
}

void AdCaller::restartCooldown() {
  if (AdCaller* a = instance.get()) a->resetTime();
}

void AdCaller::ShowIntersitial() {
  if (engine::Prefs::getInt(keys::NoAds) == 1 || !isShowAd) return;
  sdk::guarded("interstitial request", [this] { CallInterstitial(); });
}

void AdCaller::TIME_UPDATE() {
  sdk::guarded("cooldown length", [this] {
    SaveSystem* save = SaveSystem::Instance.get();
    RemoteManager* remote = RemoteManager::Instance.get();
    // Thrown before any assignment, so `time` keeps its last length.
    if (!save || !remote) throw std::runtime_error("no save system or remote manager");
    if (save->CheckFirstTenLevelsArePlayed())
      time = float(remote->AdsTimerAfter10Level());
    else if (save->CheckFirstFiveLevelsArePlayed())
      time = float(remote->AdsTimerAfter5Level());
    else
      time = float(remote->AdsTimer());
  });
}

void AdCaller::CallInterstitial() {
  // The length comes first because `resetTime` copies `time` into `timeLeft`; swapped, a new
  // length would wait for the restart after this one. The countdown restarts even if no ad
  // appears.
  TIME_UPDATE();
  resetTime();
  if (AdsManager* a = AdsManager::instance.get()) a->ShowInterstitial();
}

void AdCaller::ShowCoffeeInter() {
  // With "NoAds" at 1 there is no break at all, so the 15 s bonus is not given either.
  if (engine::Prefs::getInt(keys::NoAds) == 1) return;
  if (engine::GameObject* o = coffeeBreak.get()) o->setActive(true);
  startRoutine(coffeeBreakRoutine());
}

engine::Routine AdCaller::coffeeBreakRoutine() {
  co_await engine::wait(kCoffeeBreakSeconds);
  if (engine::GameObject* o = coffeeBreak.get()) o->setActive(false);
  // The time is granted before the ad is asked for, so it is given even without an ad.
  if (GameManager* gm = GameManager::instance.get()) gm->timeLeft += kCoffeeBreakBonus;
  sdk::guarded("coffee-break interstitial", [this] { CallInterstitial(); });
}

}  // namespace spruce
