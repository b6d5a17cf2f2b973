#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace spruce {

class BasicDrag;

// The spoon: dragged into the oil (`target_1`) it takes some up, and only then does the spot
// over the beaker (`target_2`) appear; touched to that spot the spoon leaves the hand, settles
// there, pours and goes away, and `OnComplete` is raised once. Contact is asked of the physics
// every frame (the spoon's own collider against each spot's).
class Level32_Spoon : public engine::Component {
  SPRUCE_COMPONENT(Level32_Spoon, engine::Component)

  engine::Ref<BasicDrag> parentTool;
  engine::Ref<engine::GameObject> target_1, target_2;
  engine::Ref<engine::SpriteRenderer> oilRender, oilInBeaker;
  bool hasHitTarget1 = false, hasHitTarget2 = false;
  engine::Event OnComplete;
  std::shared_ptr<engine::AudioClip> oilPicked_sfx;

  void fields(engine::Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;
  void start() override;
  void update() override;

 private:
  bool touches(const engine::Ref<engine::GameObject>& target) const;
  void pour();
};

}  // namespace spruce
