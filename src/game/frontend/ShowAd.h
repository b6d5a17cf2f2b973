#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace spruce {

// A button that reveals a text once a rewarded ad has been watched; without a reward (no ad, or
// the ad closed early) the text stays hidden.
class ShowAd : public engine::Component {
  SPRUCE_COMPONENT(ShowAd, engine::Component)
  engine::Ref<engine::GameObject> TxtMeshProOBJ;
  void fields(engine::Fields& f) override;
  void WatchAd();
  void Reward();
};

}  // namespace spruce
