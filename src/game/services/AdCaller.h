#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace spruce {

// Interstitial pacing and coffee breaks. For now requests are logged and nothing shows;
// the coffee-break overlay is a scene object, enabled only during a break.
class AdCaller : public engine::Component {
  SPRUCE_COMPONENT(AdCaller, engine::Component)

  static inline engine::Ref<AdCaller> instance;
  engine::Ref<engine::GameObject> coffeeBreak;

  void fields(engine::Fields& f) override;
  void awake() override { instance = this; }
  void ShowIntersitial();
  void ShowCoffeeInter();
  // The overlay is on: drags and tools ignore presses meanwhile.
  bool coffeeBreakOn() const { return coffeeBreak && coffeeBreak->activeInHierarchy(); }
};

}  // namespace spruce
