#include "game/services/AdCaller.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"

namespace spruce {

SPRUCE_REGISTER(AdCaller, m("ShowIntersitial", &AdCaller::ShowIntersitial);)

void AdCaller::fields(engine::Fields& f) {
  Super::fields(f);
  f("coffeeBreak", coffeeBreak);
}

void AdCaller::ShowIntersitial() {
  engine::Log::info("AdCaller: interstitial requested");
}
void AdCaller::ShowCoffeeInter() {
  engine::Log::info("AdCaller: coffee break requested");
}

}  // namespace spruce
