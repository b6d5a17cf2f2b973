#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"

namespace spruce {

// Interstitial pacing and coffee breaks. A cooldown (game time) gates paced interstitial
// requests; every passing request, closed interstitial, closed rewarded ad of the second ads SDK
// and earned reward restarts it from `time`. A coffee break covers the screen for 2 s, gives the
// level 15 s and then asks for an interstitial whatever the cooldown. Creating one switches
// multi-touch off for the app. The newest copy is `instance`; the copy that lives for the whole
// run sits in the persistent objects.
class AdCaller : public engine::Component {
  SPRUCE_COMPONENT(AdCaller, engine::Component)

  static inline engine::Ref<AdCaller> instance;

  float time = 0;  // seconds: the cooldown length of the next restart
  bool TimerOn = false;
  float timeLeft = 0;  // seconds
  bool isShowAd = true;
  engine::Ref<engine::GameObject> coffeeBreak;  // the overlay, on only during a break
  engine::Ref<engine::Image> smoke;
  std::vector<std::shared_ptr<engine::Sprite>> smoke_sp;
  float changeInterval = 0.25f;  // seconds between two smoke frames
  int currentIndex = 0;
  float timer = 0;

  static constexpr float kCoffeeBreakSeconds = 2;
  static constexpr int kCoffeeBreakBonus = 15;  // seconds added to the level timer

  void fields(engine::Fields& f) override;
  void awake() override;
  void start() override;
  void update() override;

  void ShowIntersitial();
  void CallInterstitial();
  void ShowCoffeeInter();
  void TIME_UPDATE();
  void resetTime();
  // The overlay is on: drags and tools ignore presses meanwhile.
  bool coffeeBreakOn() const { return coffeeBreak && coffeeBreak->activeInHierarchy(); }

  // Restarts the cooldown of the current copy, if there is one (the ads' callbacks use it).
  static void restartCooldown();

 private:
  engine::Routine coffeeBreakRoutine();
};

}  // namespace spruce
